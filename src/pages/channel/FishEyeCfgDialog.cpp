/*
 * Edits the mount and display mode of one fish-eye camera, copied into m_camera. Each time the
 * mount changes, the mode list is rebuilt from the camera's display mask for that mount, keeping
 * the shown mode when the new mount also offers it. updateSaving enables Save only while both
 * combos have a choice. on_save_data checks the pair with Offers, asks about a restart when the
 * camera needs one and the pair changed, then writes a changed copy through ZRDeviceIoControl;
 * every path ends the dialog with a Result value.
 */
#include "pages/channel/FishEyeCfgDialog.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "shell/CommonWidget.h"
#include "shell/FieldBinding.h"
#include "ui_FishEyeCfgDialog.h"

#include <QCoreApplication>
#include <QPushButton>

#include <iterator>

namespace {

// Display modes 2..5 put up to four PTZ windows beside the whole picture.
const char *const kDisplayKeys[CZRFishEyeSingle::DisplayModeCount] = {
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K6730_FishEye"),
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K6731_Panoramic"),
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K9163_FishEyeFourPtz"),
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K9164_FishEyeWithThreePtz"),
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K9165_PanoramicWithThreePtz"),
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K9166_FishEyeWithFourPtz"),
};

// The index is the mount value: the mount combo lists one item per key, with the index as its item
// data.
const char *const kMountKeys[] = {
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K6727_Desktop"),
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K6728_Ceiling"),
    QT_TRANSLATE_NOOP("FishEyeCfgDialog", "K6729_Wall"),
};

} // namespace

FishEyeCfgDialog::FishEyeCfgDialog(const CZRFishEyeSingle &camera, ZRHandle device, QWidget *parent)
    : INFRA::FrameLessDialog(parent), m_ui(std::make_unique<Ui::FishEyeCfgDialog>()), m_camera(camera), m_device(device)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6058_FishEye"));
    m_ui->lineEdit_Address->setText(fitUtf8(camera.GetAddress(), CZRFishEyeSingle::MaxAddressBytes));
    m_ui->lineEdit_Angle->setText(QString::number(camera.GetAngle()));
    for (int mount = 0; mount < int(std::size(kMountKeys)); ++mount)
        m_ui->comboBox_Mount->addItem(mountText(mount), mount);
    // A mount the camera reports that is not one of these shows no selection.
    PageForm::selectData(m_ui->comboBox_Mount, camera.GetMountMode());
    // Run by hand, before the signals are connected, so that the mode list for the starting mount
    // exists before the camera's display mode is selected in it.
    on_change_mount_mode(m_ui->comboBox_Mount->currentIndex());
    PageForm::selectData(m_ui->comboBox_Mode, camera.GetDisplayMode());
    updateSaving();
    connect(m_ui->comboBox_Mount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FishEyeCfgDialog::on_change_mount_mode);
    connect(m_ui->comboBox_Mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FishEyeCfgDialog::on_change_fisheye_mode);
    connect(m_ui->pushButton_Save, &QPushButton::clicked, this, &FishEyeCfgDialog::on_save_data);
    connect(m_ui->pushButton_Cancel, &QPushButton::clicked, this, &FishEyeCfgDialog::on_cancel);
    SetDefaultButton(m_ui->pushButton_Save);
}

FishEyeCfgDialog::~FishEyeCfgDialog() = default;

QString FishEyeCfgDialog::mountText(int mountMode)
{
    if (mountMode < 0 || mountMode >= int(std::size(kMountKeys)))
        return QString();
    return QCoreApplication::translate("FishEyeCfgDialog", kMountKeys[mountMode]);
}

QString FishEyeCfgDialog::displayText(int displayMode)
{
    if (displayMode < 0 || displayMode >= CZRFishEyeSingle::DisplayModeCount)
        return QString();
    return QCoreApplication::translate("FishEyeCfgDialog", kDisplayKeys[displayMode]);
}

void FishEyeCfgDialog::on_change_mount_mode(int index)
{
    // The display modes follow the mount: only those it offers are listed.
    const int mount = m_ui->comboBox_Mount->itemData(index).toInt();
    // No mount chosen (index -1) gives mask 0 and an empty list. Bit n offers mode n, so a mask of
    // 0b000011 lists only the fish-eye and panoramic views.
    const int mask = index >= 0 ? m_camera.get_fisheye_display_mask(mount) : 0;
    // Read before the clear, so that a mode the new mount also offers stays selected; otherwise
    // the first offered mode is selected.
    const int shown = m_ui->comboBox_Mode->currentData().toInt();
    // Clearing and refilling fire currentIndexChanged. With the signal blocked,
    // on_change_fisheye_mode does not run on half-built lists, and updateSaving runs once at the
    // end.
    const QSignalBlocker block(m_ui->comboBox_Mode);
    m_ui->comboBox_Mode->clear();
    for (int mode = 0; mode < CZRFishEyeSingle::DisplayModeCount; ++mode)
        if ((mask >> mode) & 1)
            m_ui->comboBox_Mode->addItem(displayText(mode), mode);
    if (!PageForm::selectData(m_ui->comboBox_Mode, shown))
        m_ui->comboBox_Mode->setCurrentIndex(m_ui->comboBox_Mode->count() > 0 ? 0 : -1);
    updateSaving();
}

void FishEyeCfgDialog::on_change_fisheye_mode(int)
{
    updateSaving();
}

void FishEyeCfgDialog::updateSaving()
{
    const bool mountChosen = m_ui->comboBox_Mount->currentIndex() >= 0;
    const bool modeChosen = m_ui->comboBox_Mode->currentIndex() >= 0;
    m_ui->pushButton_Save->setEnabled(mountChosen && modeChosen);
    m_ui->label_hint->setText(mountChosen && !modeChosen ? tr("K9167_NoDisplayModeForMount") : QString());
}

void FishEyeCfgDialog::on_save_data()
{
    int mount = -1, mode = -1;
    // Both combos need a choice and the camera must offer the pair, so a pair the camera does not
    // list is never sent.
    if (!PageForm::readData(m_ui->comboBox_Mount, &mount) || !PageForm::readData(m_ui->comboBox_Mode, &mode)
        || !m_camera.Offers(mount, mode)) {
        updateSaving();
        return; // nothing valid to send
    }
    const bool changed = mount != m_camera.GetMountMode() || mode != m_camera.GetDisplayMode();
    bool restarts = false;
    // The restart question comes only when the camera needs a restart and the mount or mode
    // changed; No closes the dialog as Cancelled without sending anything.
    if (m_camera.GetNeedRestart() && changed) {
        if (INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6113_NeedRestartDevice"),
                                       INFRA::MessageBox::Yes | INFRA::MessageBox::No)
            != INFRA::MessageBox::Yes) {
            done(Cancelled);
            return;
        }
        restarts = true;
    }
    // The change goes onto a copy, so the camera's other fields are sent unchanged and m_camera
    // stays as read if the write fails.
    CZRFishEyeSingle sent = m_camera;
    sent.SetMountMode(mount);
    sent.SetDisplayMode(mode);
    if (ZRDeviceIoControl(m_device, ZR_CMD_SET_FISHEYE, &sent, nullptr, WriteTimeoutMs) != ZR_OK) {
        done(SaveFailed);
        return;
    }
    m_camera = sent;
    done(restarts ? SavedRestarting : Saved);
}

void FishEyeCfgDialog::on_cancel()
{
    done(Cancelled);
}
