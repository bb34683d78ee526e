/*
 * Runs the maintenance page. The reboot day is bound to the saved object, while the hour and
 * minute are moved by hand in afterFill and collectExtra. Restore groups are checkboxes, each
 * paired with a bit; a fill hides the ones whose bit is missing from the device's supported mask
 * and lays out the rest. Reboot, restore, import, export and upgrade are each sent as a separate
 * device command with the 5 s timeout and are not part of the page's save. Actions that may
 * restart the device end in a reboot notice to the client.
 */
#include "pages/system/SystemMaintain.h"

#include "infra/MessageBox.h"
#include "pages/system/upgradeDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRSystemMaintain.h"
#include "shell/FileChoice.h"
#include "shell/TextConversions.h"
#include "ui_SystemMaintain.h"

#include <QDateTime>
#include <QGridLayout>

namespace {

// Timeout for every device command on this page.
constexpr int kTimeoutMs = 5000;
// How long the import result box stays open.
constexpr int kImportBoxMs = 10000;
using M = CZRSystemMaintain;

} // namespace

SystemMaintain::SystemMaintain(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::SystemMaintain>())
{
    m_ui->setupUi(this);
    // The order fixes each item's data as its index (0 to 8), and that index is the bound reboot
    // day compared with M::Never below; QT_TR_NOOP only marks the keys, and tr() translates them
    // when they are added.
    const char *days[] = {QT_TR_NOOP("K6333_Never"),    QT_TR_NOOP("K6334_Everyday"),  QT_TR_NOOP("K3748_Sunday"),
                          QT_TR_NOOP("K3749_Monday"),   QT_TR_NOOP("K3750_Tuesday"),   QT_TR_NOOP("K3751_Wednesday"),
                          QT_TR_NOOP("K3752_Thursday"), QT_TR_NOOP("K3753_Friday"),    QT_TR_NOOP("K3754_Saturday")};
    for (int day = 0; day < 9; ++day)
        m_ui->comboBox_Week->addItem(tr(days[day]), day);
    // Pairs each restore checkbox with its group bit; this order is also the order in which
    // arrangeCategories fills the grid.
    m_categories = {{m_ui->checkBox_General, M::General},         {m_ui->checkBox_Encode, M::Encode},
                    {m_ui->checkBox_Record, M::Record},           {m_ui->checkBox_Network, M::Network},
                    {m_ui->checkBox_Alarm, M::Alarm},             {m_ui->checkBox_Detect, M::Detect},
                    {m_ui->checkBox_PTZ, M::Ptz},                 {m_ui->checkBox_OutputMode, M::OutputMode},
                    {m_ui->checkBox_channelName, M::ChannelName}, {m_ui->checkBox_Exception, M::Exception},
                    {m_ui->checkBox_Image, M::Image},             {m_ui->checkBox_DigitChannel, M::DigitChannel},
                    {m_ui->checkBox_SnapShot, M::Snapshot},       {m_ui->checkBox_Smart, M::Smart},
                    {m_ui->checkBox_DeviceActivate, M::DeviceActivate}, {m_ui->checkBox_Storage, M::Storage},
                    {m_ui->checkBox_ChannelMode, M::ChannelMode}, {m_ui->checkBox_Ip, M::Ip},
                    {m_ui->checkBox_cloudpassword, M::CloudPassword}};
    // clicked fires only for the operator's clicks, not for setChecked, so the "all" box is
    // recomputed once per click.
    for (const Category &c : m_categories)
        connect(c.box, &QCheckBox::clicked, this, &SystemMaintain::showAllState);
    // The time edit is not bound, so its changes mark the page modified here.
    connect(m_ui->timeEdit, &QTimeEdit::timeChanged, this, &SystemMaintain::updateModified);

    setObject<M>(ZR_CMD_GET_MAINTAIN, ZR_CMD_SET_MAINTAIN);
    bind(m_ui->comboBox_Week, &M::GetRebootDay, &M::SetRebootDay);
    // The day list stands first in its group, with no label of its own.
    m_ui->comboBox_Week->setAccessibleName(tr("K6207_Auto-RebootSystem"));
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
}

SystemMaintain::~SystemMaintain() = default;

// --- the reboot schedule ------------------------------------------------------------------------

void SystemMaintain::afterFill(const IZRConfig &cfg)
{
    const auto &maintain = static_cast<const M &>(cfg);
    m_ui->timeEdit->setTime(QTime(maintain.GetRebootHour(), maintain.GetRebootMinute()));
    // The index slot runs only when the index changes, so it is called here to show or hide the
    // time for the day just loaded.
    on_comboBox_Week_currentIndexChanged(m_ui->comboBox_Week->currentIndex());
    bool any = false;
    for (const Category &c : m_categories) {
        // Unsupported groups are hidden and unchecked, so they can never enter a restore mask.
        const bool shown = maintain.GetSupportedMask() & c.bit;
        c.box->setVisible(shown);
        if (!shown)
            c.box->setChecked(false);
        any = any || shown;
    }
    // The "all" box is shown only when at least one group is.
    m_ui->checkBox_ALL->setVisible(any);
    arrangeCategories(maintain.GetSupportedMask());
    showAllState();
}

// Example with six supported groups: they take (0,0) to (0,3), then (1,0) and (1,1); at = 6 gives
// row (6+3)/4 = 2, so "all" goes to (2,0), Execute to (2,2) and Restore to (2,3). With none
// supported the row is 0.
void SystemMaintain::arrangeCategories(unsigned supported)
{
    // The device's groups side by side, four a row, without gaps for the ones it lacks.
    auto *grid = qobject_cast<QGridLayout *>(m_ui->group_restore->layout());
    // A layout other than a grid is left as the form built it.
    if (!grid)
        return;
    constexpr int kColumns = 4;
    int at = 0;
    for (const Category &c : m_categories) {
        // Every box is taken out first, so unsupported ones leave no gap; visibility itself is set
        // in afterFill.
        grid->removeWidget(c.box);
        if (supported & c.bit) {
            grid->addWidget(c.box, at / kColumns, at % kColumns);
            ++at;
        }
    }
    const int row = (at + kColumns - 1) / kColumns;
    for (QWidget *w : {static_cast<QWidget *>(m_ui->checkBox_ALL), static_cast<QWidget *>(m_ui->pushButton_Execute),
                       static_cast<QWidget *>(m_ui->pushButton_Restore)})
        grid->removeWidget(w);
    grid->addWidget(m_ui->checkBox_ALL, row, 0);
    grid->addWidget(m_ui->pushButton_Execute, row, kColumns - 2);
    grid->addWidget(m_ui->pushButton_Restore, row, kColumns - 1);
}

void SystemMaintain::on_comboBox_Week_currentIndexChanged(int index)
{
    // "Never" needs no time, so the label and the time edit are hidden.
    const bool timed = m_ui->comboBox_Week->itemData(index).toInt() != M::Never;
    m_ui->label_Time->setVisible(timed);
    m_ui->timeEdit->setVisible(timed);
}

void SystemMaintain::on_timeEdit_editingFinished()
{
    const auto *maintain = static_cast<const M *>(object());
    // When the device takes whole hours only, the minutes are dropped: 07:45 becomes 07:00. Before
    // a load there is no object, so nothing is changed.
    if (maintain && !maintain->GetMinutesAllowed() && m_ui->timeEdit->time().minute() != 0)
        m_ui->timeEdit->setTime(QTime(m_ui->timeEdit->time().hour(), 0));
}

bool SystemMaintain::collectExtra(IZRConfig &cfg)
{
    auto &maintain = static_cast<M &>(cfg);
    // Runs the hour rule first, so a time still being edited is saved in the form the device
    // accepts.
    on_timeEdit_editingFinished();
    const QTime time = m_ui->timeEdit->time();
    maintain.SetRebootHour(time.hour());
    maintain.SetRebootMinute(time.minute());
    return true;
}

bool SystemMaintain::hasPendingEdits() const
{
    const auto *maintain = static_cast<const M *>(object());
    // Only the time is compared here; the bound day is tracked by the base page.
    return maintain && m_ui->timeEdit->time() != QTime(maintain->GetRebootHour(), maintain->GetRebootMinute());
}

// --- reboot -------------------------------------------------------------------------------------

void SystemMaintain::on_pushButton_Reboot_clicked()
{
    if (!askToConfirm(tr("K8626_TipRebootDevice")))
        return;
    // The reboot command takes no input and gives no output.
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_REBOOT, nullptr, nullptr, kTimeoutMs) != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        return;
    }
    showNote(noteLabel(), tr("K6403_OperationSuccess"));
    emit noteRebootDevice();
}

// --- restoring ----------------------------------------------------------------------------------

bool SystemMaintain::isChecked(unsigned bit) const
{
    return checkedCategories() & bit;
}

unsigned SystemMaintain::checkedCategories() const
{
    unsigned mask = 0;
    for (const Category &c : m_categories)
        if (c.box->isVisibleTo(this) && c.box->isChecked())
            mask |= c.bit;
    return mask;
}

void SystemMaintain::on_checkBox_ALL_toggled(bool checked)
{
    // showAllState() sets the box with its signals blocked; this runs for the operator's change.
    for (const Category &c : m_categories)
        if (c.box->isVisibleTo(this))
            c.box->setChecked(checked);
}

void SystemMaintain::showAllState()
{
    // With no visible box, all stays true; the any check keeps "all" unchecked in that case.
    bool all = true, any = false;
    for (const Category &c : m_categories)
        if (c.box->isVisibleTo(this)) {
            all = all && c.box->isChecked();
            any = true;
        }
    // Blocks the toggled slot, which would otherwise check or uncheck every box again.
    const QSignalBlocker blocker(m_ui->checkBox_ALL);
    m_ui->checkBox_ALL->setChecked(any && all);
}

void SystemMaintain::on_pushButton_Execute_clicked()
{
    const unsigned chosen = checkedCategories();
    // Does nothing before a load or when no group is checked.
    if (!object() || !chosen)
        return;
    // Restoring any of these groups needs confirmation and may restart the device.
    const bool asked = chosen & (M::Network | M::ChannelMode | M::General | M::OutputMode | M::Encode);
    if (asked && !askToConfirm(tr("K6798_RestoreDefaultConfigTip")))
        return;
    // Starts from a copy of the loaded object, so every field other than the mask goes as loaded.
    M request = loaded<M>();
    request.SetChosenMask(chosen); // the groups checked now, and nothing left from before
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_RESTORE, &request, nullptr, kTimeoutMs) != ZR_OK) {
        // A refused restore changed nothing, whichever groups were chosen: no restart follows.
        showNote(noteLabel(), saveFailedText());
        return;
    }
    showNote(noteLabel(), saveSucceededText());
    if (!asked)
        return;
    // Network and channel mode restart the device; the others do when it stops answering.
    if (!(chosen & (M::Network | M::ChannelMode)) && readStored())
        return;
    emit noteReboot();
}

void SystemMaintain::on_pushButton_Restore_clicked()
{
    if (!object())
        return;
    // Checked groups are kept: their bits go with the factory reset bit, so with Network checked
    // the mask is FactoryReset | Network.
    const unsigned keep = checkedCategories();
    QString question = tr("K6814_RestoreFactoryTip");
    if (keep)
        question += QLatin1Char('\n') + tr("K9607_FactoryKeepsChecked");
    if (!askToConfirm(question))
        return;
    M request = loaded<M>();
    request.SetChosenMask(M::FactoryReset | keep);
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_RESTORE, &request, nullptr, kTimeoutMs) != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        return;
    }
    showNote(noteLabel(), tr("K6403_OperationSuccess"));
    // A successful factory restore is always followed by the reboot notice.
    emit noteReboot();
}

// --- configuration files ------------------------------------------------------------------------

QString SystemMaintain::exportName(const QString &firmware, const QDateTime &now)
{
    // Builds the name in the shared file chooser with the ".coi" suffix.
    return FileChoice::exportFileName(firmware, now, QStringLiteral(".coi"));
}

bool SystemMaintain::withPath(const QString &path, bool (M::*set)(const char *), M *out)
{
    char field[M::PathSize];
    *out = loaded<M>();
    // Fails when the path does not convert into PathSize bytes or when the setter refuses it;
    // either way the operator gets the failure box.
    if (toDevicePath(path, field, sizeof field) && (out->*set)(field))
        return true;
    INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6404_OperationFail"));
    return false;
}

void SystemMaintain::on_pushButton_Export_clicked()
{
    if (!object())
        return;
    CZRDeviceInfo info;
    // If the device info cannot be read, the firmware part is empty and a name is still proposed.
    const QString firmware = ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_DEVICEINFO, nullptr, &info, kTimeoutMs) == ZR_OK
        ? info.GetFirmwareVersion()
        : QString();
    const QString path = FileChoice::save(this, tr("K9608_ExportFile"), tr("K9609_ConfigFiles"),
                                          exportName(firmware, QDateTime::currentDateTime()));
    M request;
    // An empty path means the operator cancelled the save dialog.
    if (path.isEmpty() || !withPath(path, &M::SetCfgExportFile, &request))
        return;
    const bool ok = ZRDeviceIoControl(deviceHandle(), ZR_CMD_EXPORT_CONFIG, &request, nullptr, kTimeoutMs) == ZR_OK;
    INFRA::MessageBox::Information(this, tr("K4705_Message"), ok ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
}

void SystemMaintain::on_pushButton_Import_clicked()
{
    if (!object())
        return;
    const QString path = FileChoice::open(this, tr("K9610_ImportFile"), tr("K9609_ConfigFiles"));
    // Asks first, because the import is followed by a reboot notice on success.
    if (path.isEmpty() || !askYesNo(tr("K6793_ImportRebootTip")))
        return;
    M request;
    if (!withPath(path, &M::SetCfgImportFile, &request))
        return;
    const bool ok = ZRDeviceIoControl(deviceHandle(), ZR_CMD_IMPORT_CONFIG, &request, nullptr, kTimeoutMs) == ZR_OK;
    INFRA::MessageBox::InformationTimed(this, tr("K4705_Message"),
                                        ok ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"), kImportBoxMs);
    if (ok)
        emit noteReboot();
}

// --- upgrade ------------------------------------------------------------------------------------

void SystemMaintain::on_pushButton_Select_clicked()
{
    const QString path = FileChoice::open(this, tr("K9611_Open"), tr("K9612_UpgradeFiles"));
    if (!path.isEmpty())
        m_ui->lineEdit_UpgradeFile->setText(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void SystemMaintain::on_pushButton_Upgrade_clicked()
{
    const QString path = m_ui->lineEdit_UpgradeFile->text();
    if (path.isEmpty() || !object())
        return;
    if (!askYesNo(tr("K6792_BeSureUpdate")))
        return;
    char field[M::PathSize];
    // The path must fit the device's path field, or the upgrade is not started.
    if (!toDevicePath(path, field, sizeof field)) {
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K4723_UpFail"));
        return;
    }
    bool restarts = false;
    {
        upgradeDlg dialog(QByteArray(field), deviceHandle(), loaded<M>(), this);
        // The lambda only sets a local flag; the notice waits until after the block below.
        connect(&dialog, &upgradeDlg::callReboot, this, [&restarts] { restarts = true; });
        dialog.exec();
    }
    // The client may close the device on this notice: it goes once the dialog is gone.
    if (restarts)
        emit noteReboot();
}
