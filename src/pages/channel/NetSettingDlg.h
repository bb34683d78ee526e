#pragma once

#include "infra/CustomFrame.h"
#include "sdk/config/CZRSearchIPCInfo.h"

#include <memory>

namespace Ui {
class NetSettingDlg;
}

// What the dialog hands the IP channel page for a found camera, field by field.
struct CameraAddressing
{
    QString address;
    QString user;
    QString password;
    int port = 0;
    int protocol = 0;
    int remoteChannel = -1; // the lens of a fish-eye camera (0-based); -1 for a plain camera
};

// Takes a found camera into the channel form: the address the recorder reaches it at and the
// login it will use. A fish-eye camera with several channels also asks which one to add. The
// camera itself is not re-addressed. Save checks the address and hands it over (sendData, or
// SendFisheyeData for a fish-eye camera), then closes with Accepted; Cancel closes with Rejected.
class NetSettingDlg final : public CustomFrame
{
    Q_OBJECT
public:
    explicit NetSettingDlg(const CZRIPCInfo &camera, QWidget *parent = nullptr);
    ~NetSettingDlg() override;

    // A fish-eye camera whose lenses are separate channels.
    static bool isFisheye(const CZRIPCInfo &camera) { return camera.IsFisheye() && camera.GetChannelCount() > 1; }

signals:
    void sendData(const CameraAddressing &camera);
    void SendFisheyeData(const CameraAddressing &camera);

private slots:
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

private:
    std::unique_ptr<Ui::NetSettingDlg> m_ui;
    CZRIPCInfo m_camera;
};
