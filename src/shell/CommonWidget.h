#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "sdk/ZRTypes.h"

#include <QWidget>

#include <atomic>

namespace INFRA {
class VideoDisplayPanel;
}

// Base of every configuration page: what the container hands over (device handle, login record),
// the page's reboot notices and an optional live preview.
class CommonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CommonWidget(QWidget *parent = nullptr);
    ~CommonWidget() override;

    // Reads the page's settings from the device and fills its widgets. The container calls it
    // every time the page's entry is selected.
    virtual void initData() = 0;

    // The session may clear the handle from its worker thread while the page is shown.
    ZRHandle deviceHandle() const { return m_handle.load(); }
    void setDeviceHandle(ZRHandle handle) { m_handle.store(handle); }

    const RemoteConfigLoginInfo &loginInfo() const { return m_loginInfo; }
    void setLoginInfo(const RemoteConfigLoginInfo &info) { m_loginInfo = info; }

signals:
    void noteReboot();
    void noteRebootDevice();
    void notePreview(int channel, bool enable);

public slots:
    void doPreview(int channel, bool enable);

protected:
    std::atomic<ZRHandle> m_handle{0};
    RemoteConfigLoginInfo m_loginInfo{};
    INFRA::VideoDisplayPanel *m_previewPanel = nullptr;
    int m_userValue = 0;
};
