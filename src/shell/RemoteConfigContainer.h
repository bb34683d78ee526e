#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "api/remoteConfigWidget.h"

#include <QMutex>

// The one process-wide container: it owns the device session and shows the current page.
class RemoteConfigContainer final : public remoteConfigWidget
{
    Q_OBJECT
public:
    static RemoteConfigContainer *create();
    static RemoteConfigContainer *instance();

    void initSession(const RemoteConfigLoginInfo *info);
    void setCallback(RemoteConfigCallback callback, uint64_t user);
    void requestShow();
    void closeDevice();

signals:
    void initDataFinish();

private slots:
    void doInitDataFinish();

private:
    RemoteConfigContainer();
    ~RemoteConfigContainer() override;

    RemoteConfigLoginInfo m_loginInfo{};
    QMutex m_callbackLock;
    RemoteConfigCallback m_callback = nullptr;
    uint64_t m_callbackUser = 0;
};
