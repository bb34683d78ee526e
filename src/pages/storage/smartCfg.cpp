/*
 * Shows SMART health per disk and runs self-tests. A load copies ZR_CMD_GET_HDSMART into m_disks
 * and builds the disk table. Clicking a row selects that disk and fetches its attributes with
 * ZR_CMD_GET_HDSMART_ATTR, while Start and Stop send ZR_CMD_SET_HDSMART for the selected disk.
 * Each row with a running test owns one Qt timer in m_timers (row to timer id). Every tick rereads
 * the whole list and updates that row until its test stops. The button states depend on m_editing,
 * the selection and the selected disk's test state.
 */
#include "pages/storage/smartCfg.h"

#include "pages/storage/DiskTables.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_smartCfg.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimerEvent>

namespace {

// Column order must match the labels in setHeaders. The last enumerator of each enum is its column
// count.
enum DiskColumn { ColDisk, ColSerial, ColStatus, ColLastTest, ColTemperature, ColLifetime, ColTest, DiskColumns };
enum AttrColumn { ColId, ColName, ColValue, ColWorst, ColThreshold, ColRaw, AttrColumns };
constexpr int kTimeoutMs = 5000;

// Device texts within their field.
QString orDash(const QString &text)
{
    return DiskTables::orDash(text, CZRHDSmartInfo::MaxTextLength);
}

} // namespace

smartCfg::smartCfg(QWidget *parent) : SettingsPage(parent), m_ui(std::make_unique<Ui::smartCfg>())
{
    m_ui->setupUi(this);
    DiskTables::setup(m_ui->tabWidget_smartinfo, DiskColumns);
    DiskTables::setup(m_ui->tabWidget_smartAttr, AttrColumns);
    // The disk's name and the test time are shown whole.
    for (int col : {ColDisk, ColLastTest})
        m_ui->tabWidget_smartinfo->horizontalHeader()->setSectionResizeMode(col, QHeaderView::ResizeToContents);
    setHeaders();
    fillTypes();
    // Read only: a test is started and stopped by its buttons.
    setObject<CZRHDSmartCfg>(ZR_CMD_GET_HDSMART, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btn_refresh);
    // Nothing is loaded yet, so this disables Start and Stop.
    updateButtons();
}

// Every test's timer goes with the page.
smartCfg::~smartCfg()
{
    stopAll();
}

void smartCfg::setHeaders()
{
    m_ui->tabWidget_smartinfo->setHorizontalHeaderLabels(
        {QStringLiteral("HDD"), tr("K3526_SerialNumber"), tr("K6208_Status"), tr("K6800_LastTestTime"),
         tr("K6801_Temperature"), tr("K6802_LifeTime"), tr("K9034_SelfTest")});
    m_ui->tabWidget_smartAttr->setHorizontalHeaderLabels({tr("K4779_ID"), tr("K6803_AttributeName"), tr("K6804_Value"),
                                                          tr("K6805_Worst"), tr("K6806_Threshold"), tr("K6807_RawValue")});
}

void smartCfg::fillTypes()
{
    const QSignalBlocker block(m_ui->cb_smarttype);
    m_ui->cb_smarttype->clear();
    m_ui->cb_smarttype->addItem(typeText(CZRHDSmartInfo::Short), int(CZRHDSmartInfo::Short));
    m_ui->cb_smarttype->addItem(typeText(CZRHDSmartInfo::Extended), int(CZRHDSmartInfo::Extended));
    // Reselects the chosen test type after a rebuild, such as on a language change.
    m_ui->cb_smarttype->setCurrentIndex(m_ui->cb_smarttype->findData(m_testType));
}

QString smartCfg::typeText(int type) const
{
    switch (type) {
    case CZRHDSmartInfo::Short: return tr("K6515_Short");
    case CZRHDSmartInfo::Extended: return tr("K6516_Extended");
    default: return QStringLiteral("--");
    }
}

QString smartCfg::testText(const CZRHDSmartInfo &disk) const
{
    switch (disk.testState) {
    case CZRHDSmartInfo::Running:
        // Progress is clamped to 0..100. For example, 42 with a short test shows "42%" followed by
        // the short label in brackets.
        return QStringLiteral("%1%(%2)").arg(qBound(0, disk.progress, 100)).arg(typeText(disk.testType));
    case CZRHDSmartInfo::Passed: return tr("K6520_Passed");
    case CZRHDSmartInfo::Failed: return tr("K6521_Failed");
    case CZRHDSmartInfo::Stopped: return tr("K9026_SelftestStopped");
    default: return QStringLiteral("--");
    }
}

void smartCfg::afterFill(const IZRConfig &cfg)
{
    // The table and the buttons work from this copy, which Start, Stop and the timers update.
    m_disks = static_cast<const CZRHDSmartCfg &>(cfg);
    QTableWidget *table = m_ui->tabWidget_smartinfo;
    table->clearContents();
    table->setRowCount(m_disks.GetSmartCount());
    for (int row = 0; row < m_disks.GetSmartCount(); ++row) {
        const CZRHDSmartInfo &d = *m_disks.GetSmartInfo(row);
        QString status = QStringLiteral("--");
        switch (d.status) {
        case CZRHDSmartInfo::Good: status = tr("K9027_SmartGood"); break;
        case CZRHDSmartInfo::Warning: status = tr("K9028_SmartWarning"); break;
        case CZRHDSmartInfo::Bad: status = tr("K9029_SmartBad"); break;
        default: break;
        }
        // Slots are shown one-based, so slot 0 reads "[1]" followed by the model. The qint64
        // widening keeps the +1 from overflowing.
        const QStringList cells{QStringLiteral("[%1]%2").arg(qint64(d.slot) + 1).arg(d.model.left(CZRHDSmartInfo::MaxTextLength)),
                                orDash(d.serial), status, orDash(d.lastTestTime),
                                QStringLiteral("%1 °C").arg(d.temperature), QStringLiteral("%1 h").arg(d.lifetimeHours),
                                testText(d)};
        for (int col = 0; col < cells.size(); ++col)
            table->setItem(row, col, new QTableWidgetItem(cells.at(col)));
        // Each row's timer is started or stopped to match its test state, and follow never adds a
        // second timer.
        if (d.testState == CZRHDSmartInfo::Running)
            follow(row);
        else
            stopFollowing(row);
    }
    // Timers of rows the list no longer has.
    for (int row : m_timers.keys())
        if (row >= m_disks.GetSmartCount())
            stopFollowing(row);
    // A selection beyond the new list is dropped.
    if (m_selected >= m_disks.GetSmartCount())
        m_selected = -1;
    if (m_selected >= 0)
        table->selectRow(m_selected);
    updateButtons();
}

void smartCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    m_editing = enabled;
    updateButtons();
}

void smartCfg::updateButtons()
{
    // Without a loaded object no disk counts as selected.
    const CZRHDSmartInfo *disk = object() ? m_disks.GetSmartInfo(m_selected) : nullptr;
    const bool running = disk && disk->testState == CZRHDSmartInfo::Running;
    // Start needs editing, a selected testable disk and no running test. Stop needs editing and a
    // running test.
    m_ui->btn_start->setEnabled(m_editing && disk && !disk->notTestable && !running);
    m_ui->btn_stop->setEnabled(m_editing && running);
    m_ui->cb_smarttype->setEnabled(m_editing);
}

void smartCfg::on_tabWidget_smartinfo_clicked(const QModelIndex &index)
{
    // Only rows backed by a disk record can be selected.
    if (!index.isValid() || !m_disks.GetSmartInfo(index.row()))
        return;
    m_selected = index.row();
    updateButtons();
    showDisk(m_selected);
}

void smartCfg::showDisk(int row)
{
    QTableWidget *table = m_ui->tabWidget_smartAttr;
    table->clearContents();
    table->setRowCount(0);
    // The device fills the current disk's attributes into the record it is given.
    CZRHDSmartCfg asked = m_disks;
    asked.SetCurSmartInfo(row);
    // The same record is both sent and filled. On failure the attribute table stays empty and a
    // note is shown.
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_HDSMART_ATTR, &asked, &asked, kTimeoutMs) != ZR_OK) {
        showNote(m_ui->label_note, tr("K9032_SmartAttrFailed"));
        return;
    }
    const CZRHDSmartInfo *disk = asked.GetSmartInfo(row);
    if (!disk)
        return;
    table->setRowCount(disk->GetAttrCount());
    for (int i = 0; i < disk->GetAttrCount(); ++i) {
        const CZRHDSmartAttr &a = *disk->GetAttr(i);
        const QStringList cells{QString::number(a.id), orDash(a.name), QString::number(a.value),
                                QString::number(a.worst), QString::number(a.threshold), QString::number(a.raw)};
        for (int col = 0; col < cells.size(); ++col)
            table->setItem(i, col, new QTableWidgetItem(cells.at(col)));
    }
}

void smartCfg::on_cb_smarttype_currentIndexChanged(int index)
{
    const QVariant type = m_ui->cb_smarttype->itemData(index);
    // Invalid item data keeps the previous test type.
    if (type.isValid())
        m_testType = type.toInt();
}

bool smartCfg::sendTest(int start)
{
    // Sends a copy of the list with the start flag and the selected disk set, leaving m_disks
    // untouched.
    if (!m_disks.GetSmartInfo(m_selected))
        return false;
    CZRHDSmartCfg sent = m_disks;
    sent.SetStart(start);
    sent.SetCurSmartInfo(m_selected);
    // The test type travels in the current disk's record.
    if (start)
        sent.GetSmartInfo(m_selected)->testType = m_testType;
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_HDSMART, &sent, nullptr, kTimeoutMs) != ZR_OK) {
        showNote(m_ui->label_note, tr("K6404_OperationFail"));
        return false;
    }
    return true;
}

void smartCfg::on_btn_start_clicked()
{
    const CZRHDSmartInfo *disk = m_disks.GetSmartInfo(m_selected);
    // sendTest is called last, so nothing is sent for a disk that cannot start.
    if (!disk || disk->notTestable || disk->testState == CZRHDSmartInfo::Running || !sendTest(1))
        return;
    // The row shows the test running at 0% straight away, and the first timer tick replaces this
    // with the device's state.
    CZRHDSmartInfo *shown = m_disks.GetSmartInfo(m_selected);
    shown->testType = m_testType;
    shown->testState = CZRHDSmartInfo::Running;
    shown->progress = 0;
    m_ui->tabWidget_smartinfo->item(m_selected, ColTest)->setText(testText(*shown));
    follow(m_selected);
    updateButtons();
}

void smartCfg::on_btn_stop_clicked()
{
    const CZRHDSmartInfo *disk = m_disks.GetSmartInfo(m_selected);
    if (!disk || disk->testState != CZRHDSmartInfo::Running || !sendTest(0))
        return;
    CZRHDSmartInfo *shown = m_disks.GetSmartInfo(m_selected);
    shown->testState = CZRHDSmartInfo::Stopped;
    m_ui->tabWidget_smartinfo->item(m_selected, ColTest)->setText(testText(*shown));
    // Stop marks the row stopped locally, and no further polling happens for it.
    stopFollowing(m_selected);
    updateButtons();
}

void smartCfg::follow(int row)
{
    if (!m_timers.contains(row))
        m_timers.insert(row, startTimer(PollMs));
}

void smartCfg::stopFollowing(int row)
{
    if (m_timers.contains(row))
        killTimer(m_timers.take(row));
}

void smartCfg::stopAll()
{
    for (int id : m_timers)
        killTimer(id);
    m_timers.clear();
}

void smartCfg::timerEvent(QTimerEvent *event)
{
    // A timer id not in m_timers belongs to something else and goes to the base class.
    const int row = m_timers.key(event->timerId(), -1);
    if (row < 0) {
        SettingsPage::timerEvent(event);
        return;
    }
    CZRHDSmartCfg fresh;
    // A failed read leaves the timer running, so the next tick tries again.
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_HDSMART, nullptr, &fresh, kTimeoutMs) != ZR_OK) {
        showNote(m_ui->label_note, tr("K9033_SmartReadFailed"));
        return;
    }
    const CZRHDSmartInfo *now = fresh.GetSmartInfo(row);
    CZRHDSmartInfo *shown = m_disks.GetSmartInfo(row);
    // If the disk is gone from either list, following it ends.
    if (!now || !shown) {
        stopFollowing(row);
        return;
    }
    *shown = *now;
    if (QTableWidgetItem *item = m_ui->tabWidget_smartinfo->item(row, ColTest))
        item->setText(testText(*now));
    if (QTableWidgetItem *item = m_ui->tabWidget_smartinfo->item(row, ColLastTest))
        item->setText(orDash(now->lastTestTime));
    if (now->testState != CZRHDSmartInfo::Running)
        stopFollowing(row);
    updateButtons();
}

void smartCfg::changeEvent(QEvent *event)
{
    // Cell texts are translated, so the headers, the type list and the disk table are rebuilt from
    // the loaded record.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setHeaders();
        fillTypes();
        if (object())
            afterFill(*object());
    }
    SettingsPage::changeEvent(event);
}
