#pragma once

#include "infra/FrameLessDialog.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRFishEye.h"

#include <memory>

namespace Ui {
class FishEyeCfgDialog;
}

// Edits how one fish-eye camera is mounted and which view the recorder makes of it: the display
// modes offered follow the chosen mount. Save writes the camera (command 173) and closes with
// one of the results below; a mount that offers no display mode cannot be saved.
class FishEyeCfgDialog final : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    enum Result : int {
        Cancelled = 0,        // cancelled, or the restart question answered No: nothing sent
        Saved = 1,            // the device took it
        SaveFailed = 2,       // the device refused it or did not answer
        SavedRestarting = 3,  // the device took it and restarts, as the operator confirmed
    };

    FishEyeCfgDialog(const CZRFishEyeSingle &camera, ZRHandle device, QWidget *parent = nullptr);
    ~FishEyeCfgDialog() override;

    // What the operator sees for a mount or a display mode; empty for a value the camera does
    // not know.
    static QString mountText(int mountMode);
    static QString displayText(int displayMode);

    void on_change_mount_mode(int index);
    void on_change_fisheye_mode(int index);
    void on_save_data();
    void on_cancel();

    void OnConfirm() override { on_save_data(); }
    void OnCancel() override { on_cancel(); }

    static constexpr int WriteTimeoutMs = 5000;

private:
    void updateSaving();

    std::unique_ptr<Ui::FishEyeCfgDialog> m_ui;
    CZRFishEyeSingle m_camera;
    ZRHandle m_device;
};
