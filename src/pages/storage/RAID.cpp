/*
 * Shows the RAID controller's firmware version, its arrays and its disks in two tables, and runs
 * array and hot-spare operations on the device. A load reads the disk list in loadExtra into
 * m_readDisks, then the RAID info in readFromDevice; afterFill copies the disk list into m_disks
 * and rebuilds both tables with one button per row. Every operation passes through runOperation,
 * which asks, sends the call, sets m_following and then polls the controller status through m_poll
 * until it leaves Running. updateActions keeps the action buttons disabled while an operation is
 * followed, while the page is not editable, without a loaded object, or without disks.
 */
#include "pages/storage/RAID.h"

#include "pages/storage/CreateRAID.h"
#include "pages/storage/DiskTables.h"
#include "pages/storage/HDDBaseCfg.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "ui_RAID.h"

#include <QEvent>
#include <QToolButton>

namespace {

// Columns of the arrays table: the six texts fill ColId to ColModel in this order, the delete
// button sits in ColDelete, and ArrayColumns is the column count given to the table.
enum ArrayColumn { ColId, ColTotal, ColMembers, ColSpares, ColArrayStatus, ColModel, ColDelete, ArrayColumns };
// Columns of the disks table: five texts from ColPosition to ColDiskModel, the spare button in
// ColSpare, and DiskColumns as the column count.
enum DiskColumn { ColPosition, ColDiskTotal, ColKind, ColDiskStatus, ColDiskModel, ColSpare, DiskColumns };

// Device texts within their field.
QString orDash(const QString &text)
{
    return DiskTables::orDash(text, CZRRaidInfo::MaxTextLength);
}

} // namespace

RAID::RAID(QWidget *parent) : SettingsPage(parent), m_ui(std::make_unique<Ui::RAID>())
{
    m_ui->setupUi(this);
    DiskTables::setup(m_ui->tableWidget_RAID, ArrayColumns);
    DiskTables::setup(m_ui->tableWidget_HDD, DiskColumns);
    setHeaders();
    // The timer is only prepared here; pollStatus starts it when an operation is still running and
    // endFollowing stops it.
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &RAID::pollStatus);
    // Read only: every change is an operation of its own.
    setObject<CZRRaidInfo>(ZR_CGI_GET_RAID_INFO, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btn_refresh);
}

// The web-interface session goes with the page.
RAID::~RAID() = default;

void RAID::setHeaders()
{
    m_ui->tableWidget_RAID->setHorizontalHeaderLabels({QStringLiteral("ID"), tr("K6501_Total"), QStringLiteral("HDD"),
                                                       tr("K6765_SpareDisk"), tr("K6208_Status"), tr("K6405_Model"),
                                                       tr("K0008_Delete")});
    m_ui->tableWidget_HDD->setHorizontalHeaderLabels({tr("K6764_DiskPosition"), tr("K6501_Total"), tr("K2211_HvType"),
                                                      tr("K6208_Status"), tr("K6405_Model"), tr("K6765_SpareDisk")});
}

// Bits are walked from 0 upwards, so the numbers come out ascending, e.g. 0x80000001 gives "1,32";
// a mask of 0 gives "--" rather than an empty cell.
QString RAID::diskNumbers(uint32_t mask)
{
    QStringList numbers;
    for (int bit = 0; bit < 32; ++bit)
        if (mask & (1u << bit))
            numbers << QString::number(bit + 1);
    return numbers.isEmpty() ? QStringLiteral("--") : numbers.join(QLatin1Char(','));
}

// The disk list goes into m_readDisks, not m_disks, so the shown disk table and the ids on its
// buttons stay in step until afterFill copies the new list over; false when the session call does
// not return ZR_OK.
bool RAID::loadExtra()
{
    return m_cgi.run(loginInfo(), [this](ZRHandle cgi) { return ZRCGIConfigGetHDD(cgi, &m_readDisks); }) == ZR_OK;
}

// Returns the session's result code unchanged; the cast relies on the object registered in the
// constructor being a CZRRaidInfo.
int RAID::readFromDevice(IZRConfig &fresh)
{
    auto *info = zrconfig_cast<CZRRaidInfo>(&fresh);
    return m_cgi.run(loginInfo(), [info](ZRHandle cgi) { return ZRCGIConfigGetHDDVersionRaid(cgi, info); });
}

void RAID::afterFill(const IZRConfig &cfg)
{
    const auto &info = static_cast<const CZRRaidInfo &>(cfg);
    m_ui->label_versionvalue->setText(orDash(info.GetVersion()));
    // Copied before fillDisks, which reads only m_disks; updateActions runs last because it
    // enables the buttons the two fills have just created.
    m_disks = m_readDisks;
    fillArrays(info);
    fillDisks();
    updateActions();
}

void RAID::fillArrays(const CZRRaidInfo &info)
{
    QTableWidget *table = m_ui->tableWidget_RAID;
    table->clearContents();
    // The row count is capped at MaxArrays, so a device reporting more arrays than that shows only
    // the first MaxArrays of them.
    table->setRowCount(qMin(info.GetArrayCount(), int(CZRRaidInfo::MaxArrays)));
    for (int row = 0; row < table->rowCount(); ++row) {
        const CZRRaidArray &a = *info.GetArray(row);
        const QStringList cells{QString::number(a.id), HDDBaseCfg::capacityText(a.totalMB), diskNumbers(a.memberMask),
                                diskNumbers(a.spareMask), orDash(a.status), orDash(a.model)};
        for (int col = 0; col < cells.size(); ++col)
            table->setItem(row, col, new QTableWidgetItem(cells.at(col)));
        auto *remove = new QToolButton(table);
        remove->setObjectName(QStringLiteral("btn_delete_%1").arg(row));
        remove->setText(tr("K0008_Delete"));
        // OnBtn_delete_Clicked reads the array id back from this property through sender(), so the
        // id must be set before the button can be clicked.
        remove->setProperty("id", a.id);
        remove->setProperty("row", row);
        connect(remove, &QToolButton::clicked, this, &RAID::OnBtn_delete_Clicked);
        table->setCellWidget(row, ColDelete, remove);
    }
}

void RAID::fillDisks()
{
    QTableWidget *table = m_ui->tableWidget_HDD;
    table->clearContents();
    table->setRowCount(m_disks.GetDiskCount());
    for (int row = 0; row < m_disks.GetDiskCount(); ++row) {
        const CZRRaidDisk &d = *m_disks.GetDisk(row);
        QString status = QStringLiteral("--");
        switch (d.status) {
        case CZRRaidDisk::Free: status = tr("K9022_RaidDiskFree"); break;
        case CZRRaidDisk::Member: status = tr("K9023_RaidDiskInArray"); break;
        case CZRRaidDisk::Spare: status = tr("K6765_SpareDisk"); break;
        default: break;
        }
        // The position is the disk id plus one, widened to qint64 before adding so the largest id
        // cannot wrap.
        const QStringList cells{QString::number(qint64(d.id) + 1), HDDBaseCfg::capacityText(d.totalMB), orDash(d.kind),
                                status, orDash(d.model)};
        for (int col = 0; col < cells.size(); ++col)
            table->setItem(row, col, new QTableWidgetItem(cells.at(col)));
        // A free disk can become a hot spare, a spare can be released; array members cannot.
        auto *spare = new QToolButton(table);
        spare->setObjectName(QStringLiteral("btn_spare_%1").arg(row));
        spare->setText(d.IsSpare() ? tr("K9024_ReleaseSpare") : tr("K9025_MakeSpare"));
        spare->setProperty("id", d.id);
        spare->setProperty("row", row);
        // Passed unchanged as the operation of ZRCGIConfigSetHDDSpare: 0 when the disk is a spare
        // and is to be released, 1 when it is to be made one.
        spare->setProperty("operator", d.IsSpare() ? 0 : 1);
        // Only free disks and spares get true; updateActions reads this property so member disks
        // keep a disabled button even while editing.
        spare->setProperty("usable", d.status == CZRRaidDisk::Free || d.IsSpare());
        connect(spare, &QToolButton::clicked, this, &RAID::OnBtn_edit_Clicked);
        table->setCellWidget(row, ColSpare, spare);
    }
}

void RAID::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    // Kept here because updateActions combines it with the follow state and the load state each
    // time either changes.
    m_editing = enabled;
    updateActions();
}

void RAID::updateActions()
{
    // Nothing starts while an operation is followed or after a failed load.
    // Without disks on a controller there is nothing to operate on.
    const bool free = m_editing && !m_following && object() && m_disks.GetDiskCount() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->btn_createRaid, m_ui->btn_set, m_ui->btn_deleteall})
        w->setEnabled(free);
    for (int row = 0; row < m_ui->tableWidget_RAID->rowCount(); ++row)
        if (QWidget *w = m_ui->tableWidget_RAID->cellWidget(row, ColDelete))
            w->setEnabled(free);
    for (int row = 0; row < m_ui->tableWidget_HDD->rowCount(); ++row)
        if (QWidget *w = m_ui->tableWidget_HDD->cellWidget(row, ColSpare))
            w->setEnabled(free && w->property("usable").toBool());
}

void RAID::on_btn_createRaid_clicked()
{
    if (m_following || !object())
        return;
    // The dialog gets the current disk list to choose members from; only an exec result of 1 goes
    // on to the device.
    CreateRAID dialog(m_disks, this);
    if (dialog.exec() != 1)
        return;
    const int type = dialog.raidType();
    const int mask = dialog.diskMask();
    // Type and mask are captured by value because runOperation may still refuse, e.g. when the
    // operator declines to confirm.
    runOperation([type, mask](ZRHandle cgi) { return ZRCGIConfigSetRaidCreate(cgi, type, mask); });
}

void RAID::on_btn_set_clicked()
{
    runOperation([](ZRHandle cgi) { return ZRCGIConfigSetRaidQuickCreate(cgi); });
}

void RAID::on_btn_deleteall_clicked()
{
    // AllArrays takes the place of an array id, so one call removes every array.
    runOperation([](ZRHandle cgi) { return ZRCGIConfigSetRaidDelete(cgi, CZRRaidOperation::AllArrays); });
}

void RAID::OnBtn_delete_Clicked()
{
    // sender() is the row's button; a direct call with no sender does nothing.
    const QObject *button = sender();
    if (!button)
        return;
    const int id = button->property("id").toInt();
    runOperation([id](ZRHandle cgi) { return ZRCGIConfigSetRaidDelete(cgi, id); });
}

void RAID::OnBtn_edit_Clicked()
{
    const QObject *button = sender();
    if (!button)
        return;
    const int id = button->property("id").toInt();
    const int operation = button->property("operator").toInt();
    runOperation([id, operation](ZRHandle cgi) { return ZRCGIConfigSetHDDSpare(cgi, id, operation); });
}

// Order matters: the guard, then the confirmation, then the call; a failed call shows a note and
// leaves the page unfollowed, so the buttons stay as they were.
void RAID::runOperation(const std::function<int(ZRHandle)> &call)
{
    if (m_following || !object())
        return;
    if (!askToConfirm(tr("K6768_CreatingRAIDTip"), tr("K4705_Message")))
        return;
    if (m_cgi.run(loginInfo(), call) != ZR_OK) {
        showNote(m_ui->label_note, tr("K6404_OperationFail"));
        return;
    }
    // Set before the first poll so updateActions disables everything even if the controller is
    // already finished when asked.
    m_following = true;
    updateActions();
    pollStatus();
}

void RAID::pollStatus()
{
    // A call that fails without writing the state leaves -1, which is neither Running nor Finished
    // and so ends as a failure.
    int state = -1;
    int exception = 0;
    const int rc = m_cgi.run(loginInfo(), [&](ZRHandle cgi) { return ZRCGIConfigGetRaidStatus(cgi, &state, &exception); });
    if (rc == ZR_OK && state == CZRRaidStatus::Running) {
        // Checked because start on a running timer would restart its interval on every poll.
        if (!m_poll.isActive())
            m_poll.start();
        return;
    }
    endFollowing();
    // Any state other than Running or Finished counts as a failed operation, as does a failed
    // status call.
    if (rc != ZR_OK || state != CZRRaidStatus::Finished) {
        showNote(m_ui->label_note, tr("K6404_OperationFail"));
        return;
    }
    // Finished at once or after a while: the same outcome, with the tables read again.
    initData();
    showNote(m_ui->label_note, exception ? tr("K6345_Except") : tr("K6779_Finish"));
}

void RAID::endFollowing()
{
    // Stopped first, so no further timeout can call pollStatus after following has ended.
    m_poll.stop();
    m_following = false;
    updateActions();
}

void RAID::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Headers are set again after retranslateUi and the tables are rebuilt, because the button
        // texts are translated only when the buttons are created.
        setHeaders();
        if (const auto *info = zrconfig_cast<CZRRaidInfo>(object())) {
            fillArrays(*info);
            fillDisks();
            updateActions();
        }
    }
    SettingsPage::changeEvent(event);
}
