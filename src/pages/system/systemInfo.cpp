/*
 * Shows the device's facts in a two-column table and drives the cloud firmware upgrade. initData
 * reads the device and network information and rebuilds the rows. When the device can upgrade from
 * the cloud, it adds a status row and starts the query timer. queryCloudVersion turns each answer
 * into a status text and either offers the upgrade button or hands over to the progress timer.
 * Each progress tick polls the download percentage until success, failure or timeout. Status and
 * progress labels are set by key so changeEvent can translate them again; m_statusCell and
 * m_progressCell point into the table and are reset whenever rows are rebuilt or removed.
 */
#include "pages/system/systemInfo.h"

#include "pages/system/UpgradeNote.h"
#include "sdk/ZRAbilities.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_systemInfo.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimerEvent>

namespace {

constexpr int kTimeoutMs = 5000;
// A label cell keeps its untranslated key in this role; changeEvent re-translates every cell that
// has it, and value cells have none.
constexpr int kKeyRole = Qt::UserRole + 1; // the text key of a translated cell
// Firmware text is split at this mark: the part before it is the system version, the part after it
// the release date.
const QString kBuildMark = QStringLiteral("Build:");

// The module version text, or empty when the device has no such module ("0").
QString moduleVersion(const CZRDeviceInfo &info, int which)
{
    const QString v = info.GetVersion(which).trimmed();
    // The text is trimmed first, so " 0 " also counts as no module.
    return v == QLatin1String("0") ? QString() : v;
}

} // namespace

systemInfo::systemInfo(QWidget *parent)
    : CommonWidget(parent)
    , m_ui(new Ui::systemInfo)
{
    m_ui->setupUi(this);
    QTableWidget *table = m_ui->tableWidget_SystemInfo;
    table->setColumnCount(2);
    table->setColumnWidth(0, 160);
    table->setColumnWidth(1, 400);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setDefaultSectionSize(31);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setHorizontalHeaderLabels({tr("K6002_Item"), tr("K6003_Information")});
    // The upgrade button appears only when a query answers with a new version.
    m_ui->btn_Upgrade->hide();
}

systemInfo::~systemInfo() = default;

void systemInfo::initData()
{
    // Read first: a failed read leaves what the page shows.
    CZRNetCfg net;
    // Both objects must read; otherwise the method returns before any row, timer or button
    // changes.
    if (!readObject(ZR_CMD_GET_DEVICEINFO, m_deviceInfo) || !readObject(ZR_CMD_GET_NETCFG, net))
        return;

    // Both timers stop and both cell pointers are cleared because setRowCount(0) deletes the items
    // they point at.
    stopPolling(&m_queryTimer);
    stopPolling(&m_progressTimer);
    m_ui->tableWidget_SystemInfo->setRowCount(0);
    m_statusRow = -1;
    m_statusCell = m_progressCell = nullptr;
    m_lastPercent = 0;
    m_ticks = 0;
    m_ui->btn_Upgrade->hide();
    m_ui->pushButton_Reflush->setEnabled(true);

    const CZRDeviceInfo &info = m_deviceInfo;
    // The rows of the device's facts follow the session: a device whose information the session
    // could not read shows only its address and what its abilities tell.
    const bool known = session().deviceInfoValid;
    const QString pair = QStringLiteral("%1/%2");

    // The MAC row comes from the network configuration and is shown even when the session's device
    // information is not valid.
    addRow(QT_TR_NOOP("K6000_MACAddress"), net.GetMac(0));
    // When bIsUvr() is false one channel count is shown; otherwise it is split into analog and
    // digital counts.
    if (known && !info.bIsUvr()) {
        addRow(QT_TR_NOOP("K6001_Channels"), QString::number(info.GetChannelCount()));
    } else if (known) {
        addRow(QT_TR_NOOP("K6005_AnalogChannels"), QString::number(info.GetAnalogChannelCount()));
        addRow(QT_TR_NOOP("K6006_DigitalChannel"), QString::number(info.GetDigitalChannelCount()));
    }
    const QString firmware = info.GetFirmwareVersion();
    // build is -1 when the firmware text has no mark, which the version and release date rows
    // below both handle.
    const int build = firmware.indexOf(kBuildMark);
    if (known) {
        // Each pair reads "in/out", e.g. 4 audio inputs and 1 output show "4/1".
        addRow(QT_TR_NOOP("K0509_DevAudio"), pair.arg(info.GetAudioCount()).arg(info.GetAudioOutCount()));
        addRow(QT_TR_NOOP("K0510_DevAlarm"), pair.arg(info.GetAlarmInCount()).arg(info.GetAlarmOutCount()));
        // left(-1) returns the whole text, so firmware without a mark shows entirely as the
        // version; "V2 Build:X" shows "V2", and the release date row below gets "X".
        addRow(QT_TR_NOOP("K6007_SystemVersion"), firmware.left(build).trimmed());
    }
    // The face module rows depend on the ability alone, not on known; a module that reports "0"
    // gets no row.
    if (session().hasAbility(ZRFUNCTION_OPTIONAL_SMART, ZRSMART_FACE)) {
        const QString recognition = moduleVersion(info, ZR_VERSION_FACE_RECOGNITION);
        const QString capture = moduleVersion(info, ZR_VERSION_FACE_CAPTURE);
        if (!recognition.isEmpty())
            addRow(QT_TR_NOOP("K6022_FaceRecognitionVersion"), recognition);
        if (!capture.isEmpty())
            addRow(QT_TR_NOOP("K6023_FaceCaptureVersion"), capture);
    }
    // Without a build mark there is no release date to show.
    if (known && build >= 0)
        addRow(QT_TR_NOOP("K6008_ReleaseDate"), firmware.mid(build + kBuildMark.size()).trimmed());
    if (known && info.HasModelSerial()) {
        if (!info.GetModel().isEmpty())
            addRow(QT_TR_NOOP("K0425_DevMode"), info.GetModel());
        // "S/N" also goes through tr and is stored as a key, so a translation of it would apply.
        if (!info.GetSerial().isEmpty())
            addRow("S/N", info.GetSerial());
    }
    if (session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_CLOUD_UPGRADE)) {
        // The index is taken before addRow appends the row, so it is the status row's own index.
        m_statusRow = m_ui->tableWidget_SystemInfo->rowCount();
        addRow(QT_TR_NOOP("K6009_UpdatedVersion"), QString());
        m_statusCell = m_ui->tableWidget_SystemInfo->item(m_statusRow, 1);
        // The first cloud query runs one poll interval later, from timerEvent.
        startPolling(&m_queryTimer);
    }
}

void systemInfo::on_pushButton_Reflush_clicked()
{
    // A full reload: timers stop, rows are rebuilt and the cloud state is asked again.
    initData();
}

void systemInfo::on_btn_Upgrade_clicked()
{
    // If the note is not accepted, nothing on the page changes.
    UpgradeNote note(this);
    note.setVersion(m_upgrade.GetNewVersion(), m_upgrade.GetReleaseDate());
    if (note.exec() != QDialog::Accepted)
        return;
    // The button is hidden and reload disabled while the upgrade is decided; queryCloudVersion
    // re-enables reload on a failed call or on any state other than querying or downloading.
    m_ui->btn_Upgrade->hide();
    m_ui->pushButton_Reflush->setEnabled(false);
    // Ask once more: the offer may have gone, or an upgrade may already run.
    if (!queryCloudVersion())
        return;
    const int state = m_upgrade.GetState();
    // queryCloudVersion has itself started the progress polling of a download already running;
    // with no change there is nothing to order.
    if (state == ZR_CLOUD_DOWNLOADING || state == ZR_CLOUD_NO_CHANGE)
        return;
    // The order is sent from a copy, so a failed call leaves the queried offer in m_upgrade.
    CZRCloudUpgradeInfo order = m_upgrade;
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_CLOUD_UPGRADE, &order, nullptr, kTimeoutMs) != ZR_OK) {
        showStatus(QT_TR_NOOP("K4723_UpFail"));
        m_ui->pushButton_Reflush->setEnabled(true);
        return;
    }
    // A QUERYING answer restarted the query timer; it stops here so that only the progress timer
    // runs during the download.
    stopPolling(&m_queryTimer);
    showStatus(QT_TR_NOOP("K6012_Downloading"));
    m_ui->pushButton_Reflush->setEnabled(false); // a reload now would lose sight of the download
    // Resets the counters and inserts the Progress row below the status row.
    showProgressRow();
    startPolling(&m_progressTimer);
}

void systemInfo::timerEvent(QTimerEvent *event)
{
    // A stored id of 0 means stopped, so an event is handled only for a timer still recorded as
    // running.
    if (event->timerId() == m_queryTimer && m_queryTimer)
        queryCloudVersion();
    else if (event->timerId() == m_progressTimer && m_progressTimer)
        onProgressTick();
    else
        CommonWidget::timerEvent(event);
}

void systemInfo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi redoes only the designer texts; the header labels and keyed cells are set
        // again below.
        m_ui->retranslateUi(this);
        QTableWidget *table = m_ui->tableWidget_SystemInfo;
        table->setHorizontalHeaderLabels({tr("K6002_Item"), tr("K6003_Information")});
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (QTableWidgetItem *item = table->item(row, column))
                    if (item->data(kKeyRole).isValid())
                        item->setText(tr(item->data(kKeyRole).toByteArray().constData()));
    }
    CommonWidget::changeEvent(event);
}

// --- table ---------------------------------------------------------------------------------------

void systemInfo::addRow(const char *key, const QString &value)
{
    QTableWidget *table = m_ui->tableWidget_SystemInfo;
    const int row = table->rowCount();
    // Rows are always appended at the end; the value cell has no key, so a language change leaves
    // its text alone.
    table->insertRow(row);
    auto *label = new QTableWidgetItem;
    setKeyText(label, key);
    table->setItem(row, 0, label);
    table->setItem(row, 1, new QTableWidgetItem(value));
}

void systemInfo::setKeyText(QTableWidgetItem *item, const char *key)
{
    // The key is stored as bytes and passed to tr again on a language change.
    item->setData(kKeyRole, QByteArray(key));
    item->setText(tr(key));
}

void systemInfo::showStatus(const char *key)
{
    // Without a status row (no cloud ability) status changes are dropped.
    if (m_statusCell)
        setKeyText(m_statusCell, key);
}

void systemInfo::showProgressRow()
{
    // Every download is watched from its start.
    m_lastPercent = 0;
    m_ticks = 0;
    // The counters are reset even when the row exists, so a resumed download is timed from this
    // moment; no second row is inserted, and none at all without a status row.
    if (m_progressCell || m_statusRow < 0)
        return;
    QTableWidget *table = m_ui->tableWidget_SystemInfo;
    // Inserting below the status row keeps m_statusRow and m_statusCell valid.
    const int row = m_statusRow + 1;
    table->insertRow(row);
    auto *label = new QTableWidgetItem;
    setKeyText(label, QT_TR_NOOP("K6020_Progress"));
    table->setItem(row, 0, label);
    m_progressCell = new QTableWidgetItem(QStringLiteral("0%"));
    table->setItem(row, 1, m_progressCell);
}

void systemInfo::removeProgressRow()
{
    if (!m_progressCell)
        return;
    // The cell's current row is used, so the right row is removed even after other rows moved.
    m_ui->tableWidget_SystemInfo->removeRow(m_progressCell->row());
    m_progressCell = nullptr;
}

void systemInfo::startPolling(int *timerId)
{
    // Stopping first keeps at most one timer per field.
    stopPolling(timerId);
    *timerId = startTimer(PollIntervalMs);
}

void systemInfo::stopPolling(int *timerId)
{
    // killTimer is skipped for 0, which marks a stopped timer.
    if (*timerId)
        killTimer(*timerId);
    *timerId = 0;
}

// --- cloud upgrade -------------------------------------------------------------------------------

bool systemInfo::queryCloudVersion()
{
    // The query timer stops on every answer and only a QUERYING answer restarts it, giving one
    // query per poll interval while the device asks.
    stopPolling(&m_queryTimer);
    m_ui->btn_Upgrade->hide();
    // The call works on a copy, so a failed call leaves the previous answer in m_upgrade.
    CZRCloudUpgradeInfo answer = m_upgrade;
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_CLOUD_QUERY, &answer, &answer, kTimeoutMs) != ZR_OK) {
        showStatus(QT_TR_NOOP("K6010_QueryVersionFailed"));
        m_ui->pushButton_Reflush->setEnabled(true); // never leave the operator without a way on
        return false;
    }
    m_upgrade = answer;
    const int state = m_upgrade.GetState();
    switch (state) {
    case ZR_CLOUD_QUERYING:
        showStatus(QT_TR_NOOP("K6011_Querying"));
        startPolling(&m_queryTimer);
        break;
    case ZR_CLOUD_DOWNLOADING:
        showStatus(QT_TR_NOOP("K6012_Downloading"));
        // When the progress timer already runs, the row and its counters stay as they are.
        if (!m_progressTimer) {
            showProgressRow();
            startPolling(&m_progressTimer);
        }
        break;
    case ZR_CLOUD_NET_ERROR: showStatus(QT_TR_NOOP("K6014_NetAbnormity")); break;
    case ZR_CLOUD_NEW_VERSION:
        showStatus(QT_TR_NOOP("K6015_FindNewVersion"));
        m_ui->btn_Upgrade->show();
        break;
    case ZR_CLOUD_UP_TO_DATE: showStatus(QT_TR_NOOP("K6016_CurrentVersionNew")); break;
    case ZR_CLOUD_OTHER_ERROR: showStatus(QT_TR_NOOP("K6017_OtherErrors")); break;
    // No change leaves the status text as it was.
    case ZR_CLOUD_NO_CHANGE: break;
    default: showStatus(QT_TR_NOOP("K0804_Error")); break; // 8, and anything the device should not say
    }
    // Reload stays disabled exactly while the device is querying or downloading.
    m_ui->pushButton_Reflush->setEnabled(state != ZR_CLOUD_QUERYING && state != ZR_CLOUD_DOWNLOADING);
    return true;
}

void systemInfo::onProgressTick()
{
    // Example: with MaxSlowTicks 16 and PollIntervalMs 1000, a download whose previous poll read
    // 30% on the 16th tick after showProgressRow fails here. One that had reached 50% keeps going,
    // since progress never resets the counter.
    ++m_ticks;
    // The check uses the percentage of the previous poll.
    if (m_ticks >= MaxSlowTicks && m_lastPercent < 50) {
        m_ticks = 0;
        // Unlike failUpgrade, this path does not restart the query timer; the operator can reload.
        stopPolling(&m_progressTimer);
        removeProgressRow();
        showStatus(QT_TR_NOOP("K4723_UpFail"));
        m_ui->pushButton_Reflush->setEnabled(true);
        return;
    }
    // Each tick keeps the button hidden and reload disabled while the download is watched.
    m_ui->btn_Upgrade->hide();
    m_ui->pushButton_Reflush->setEnabled(false);
    pollProgress();
}

void systemInfo::pollProgress()
{
    // The timer stops during the read and restarts only after a usable reading, so slow reads do
    // not pile up ticks and every failure ends polling.
    stopPolling(&m_progressTimer);
    if (!readObject(ZR_CMD_CLOUD_PROGRESS, m_upgrade)) {
        failUpgrade();
        return;
    }
    const int value = m_upgrade.GetState();
    // The finished value is tested before the range check below, so that check never applies to
    // it.
    if (value == ZR_CLOUD_PROGRESS_DONE) {
        m_lastPercent = 0;
        m_ticks = 0;
        removeProgressRow();
        showStatus(QT_TR_NOOP("K6018_UpdateSuccess"));
        m_ui->pushButton_Reflush->setEnabled(true);
        return;
    }
    if (value < 0 || value > 100) { // -1, -3, or nonsense from the device
        m_ticks = 0;
        failUpgrade();
        return;
    }
    // Only a changed percentage updates the cell and status; m_lastPercent is also what
    // onProgressTick checks on the next tick.
    if (value != m_lastPercent) {
        m_lastPercent = value;
        if (m_progressCell)
            m_progressCell->setText(QStringLiteral("%1%").arg(value));
        // For example, 50 shows downloaded, 73 shows upgrading, and below 50 only the percentage
        // changes.
        if (value == 50)
            showStatus(QT_TR_NOOP("K6013_Downloaded"));
        else if (value > 50)
            showStatus(QT_TR_NOOP("K6019_Upgrading"));
    }
    startPolling(&m_progressTimer);
}

void systemInfo::failUpgrade()
{
    removeProgressRow();
    showStatus(QT_TR_NOOP("K4723_UpFail"));
    // The query timer takes over, so the next poll asks the device what state the upgrade ended
    // in.
    startPolling(&m_queryTimer);
}
