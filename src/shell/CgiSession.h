#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "sdk/ZRTypes.h"

#include <functional>

// Opens a session once: *held keeps the handle `create` gives; a create that answers ZR_OK
// without a handle fails. ZR_OK at once when *held is open already.
int openSessionOnce(ZRHandle *held, const std::function<int(ZRHandle *)> &create);

// A page's session on the device's web interface: opened from the page's login record on first
// use, released with its owner. A device that restarted has dropped the session: a call that
// finds it offline opens a fresh session and tries once more.
class CgiSession
{
public:
    CgiSession() = default;
    ~CgiSession();
    CgiSession(const CgiSession &) = delete;
    CgiSession &operator=(const CgiSession &) = delete;

    // ZR_OK or the error of the open or of the call.
    int run(const RemoteConfigLoginInfo &login, const std::function<int(ZRHandle)> &call);
    bool isOpen() const { return m_handle != 0; }

private:
    int open(const RemoteConfigLoginInfo &login);
    void close();

    ZRHandle m_handle = 0;
};
