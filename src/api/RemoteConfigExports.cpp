// The module's published entry points. They stay thin: the container does the work.

#include "api/RemoteConfigExport.h"
#include "api/RemoteConfigLoginInfo.h"
#include "shell/RemoteConfigContainer.h"

#include <cstdint>

extern "C" {

RC_EXPORT intptr_t CreateRemoteConfigWidget()
{
    return reinterpret_cast<intptr_t>(RemoteConfigContainer::create());
}

RC_EXPORT bool initRemoteConfig(const RemoteConfigLoginInfo *info)
{
    RemoteConfigContainer *c = RemoteConfigContainer::instance();
    if (!c)
        return false;
    return c->initSession(info);
}

RC_EXPORT int32_t RemoteConfigSetCallback(RemoteConfigCallback callback, uint64_t user)
{
    RemoteConfigContainer *c = RemoteConfigContainer::instance();
    if (!c)
        return -1;
    c->setCallback(callback, user);
    return 0;
}

RC_EXPORT int32_t RemoteConfigShow()
{
    RemoteConfigContainer *c = RemoteConfigContainer::instance();
    if (!c)
        return -1;
    c->requestShow();
    return 0;
}

RC_EXPORT int32_t RemoteConfigDeviceClose()
{
    // Called before any container exists, there is nothing to close.
    RemoteConfigContainer *c = RemoteConfigContainer::instance();
    if (!c)
        return 0;
    c->closeDevice();
    return 0;
}

} // extern "C"
