/*
 * Keeps one device configuration handle per session: it is created on first use through
 * openSessionOnce and deleted by close or the destructor. run opens the handle if needed and
 * passes it to the caller's function. If a handle that already existed answers ZR_ERR_OFFLINE, run
 * drops it, opens a fresh one and calls once more.
 */
#include "shell/CgiSession.h"

#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"

CgiSession::~CgiSession()
{
    close();
}

void CgiSession::close()
{
    if (m_handle)
        ZRCGIConfigDelete(m_handle);
    m_handle = 0;
}

int openSessionOnce(ZRHandle *held, const std::function<int(ZRHandle *)> &create)
{
    if (*held)
        return ZR_OK;
    ZRHandle handle = 0;
    const int rc = create(&handle);
    if (rc != ZR_OK)
        return rc;
    if (!handle)
        return ZR_ERR_FAILED;
    *held = handle;
    return ZR_OK;
}

int CgiSession::open(const RemoteConfigLoginInfo &login)
{
    return openSessionOnce(&m_handle, [&login](ZRHandle *handle) { return ZRCGIConfigCreate(handle, &login); });
}

int CgiSession::run(const RemoteConfigLoginInfo &login, const std::function<int(ZRHandle)> &call)
{
    // This is read before open, so only a handle kept from an earlier run earns the retry; a
    // handle opened just now that reports offline returns its error at once.
    const bool reused = m_handle != 0;
    int rc = open(login);
    if (rc != ZR_OK)
        return rc;
    rc = call(m_handle);
    if (rc == ZR_ERR_OFFLINE && reused) {
        close();
        rc = open(login);
        if (rc == ZR_OK)
            rc = call(m_handle);
    }
    return rc;
}
