#include "sdk/ZRCore.h"

#include "sdk/ZRBackend.h"
#include "sdk/base/CZRUrl.h"

int ZRDeviceOpen(ZRHandle *handle, const CZRUrl &url, void *, void *accessKey)
{
    ZRBackend *backend = ZRBackendForScheme(url.GetScheme());
    if (!backend) {
        if (handle)
            *handle = 0;
        return ZR_ERR_NOT_SUPPORTED;
    }
    // The key in the client's access-key field, read within its 256 bytes.
    const char *key = static_cast<const char *>(accessKey);
    return backend->open(handle, url, key ? QByteArray(key, int(qstrnlen(key, ZRAccessKeySize))) : QByteArray());
}

int ZRDeviceClose(ZRHandle handle)
{
    return ZRBackendClose(ZRBackend::Kind::Device, handle);
}

int ZRDeviceIoControl(ZRHandle handle, int code, IZRConfig *in, IZRConfig *out, int timeoutMs)
{
    return ZRBackendIoControl(ZRBackend::Kind::Device, handle, code, -1, in, out, timeoutMs);
}

int ZRDevicePTZControl(ZRHandle handle, int command, int channel, int param, int speed, int x, int y)
{
    ZRBackend *backend = ZRBackendForHandle(handle);
    return backend ? backend->ptzControl(handle, command, channel, param, speed, x, y) : ZR_ERR_BAD_HANDLE;
}
