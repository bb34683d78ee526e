#include "sdk/ZRStream.h"

#include "sdk/ZRBackend.h"

int ZRStreamOpen(const char *streamUrl, const char *accessKey, ZRHandle *stream)
{
    ZRBackend *backend = ZRBackendForScheme(ZRAddressScheme(streamUrl));
    if (!backend) {
        if (stream)
            *stream = 0;
        return ZR_ERR_NOT_SUPPORTED;
    }
    const QByteArray key = accessKey ? QByteArray(accessKey, int(qstrnlen(accessKey, ZRAccessKeySize))) : QByteArray();
    return backend->streamOpen(streamUrl, key, stream);
}

int ZRStreamGetFrame(ZRHandle stream, QImage *out)
{
    ZRBackend *backend = ZRBackendForHandle(stream);
    return backend ? backend->streamFrame(stream, out) : ZR_ERR_BAD_HANDLE;
}

int ZRStreamClose(ZRHandle stream)
{
    return ZRBackendClose(ZRBackend::Kind::Stream, stream);
}
