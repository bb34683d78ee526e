#include "sdk/ZRBackend.h"

#include "sdk/ZRErrors.h"
#include "sdk/base/CZRUrl.h"

#include <QHash>
#include <QVector>

#include <mutex>

namespace {

struct Backends
{
    std::mutex lock;
    QHash<QString, ZRBackend *> byScheme;
    QVector<ZRBackend *> all;
    ZRBackend *fallback = nullptr;
};

Backends &backends()
{
    static Backends b;
    return b;
}

} // namespace

void ZRRegisterBackend(const QStringList &schemes, ZRBackend *backend)
{
    if (!backend)
        return;
    Backends &b = backends();
    std::lock_guard<std::mutex> guard(b.lock);
    for (const QString &scheme : schemes) {
        const QString key = scheme.toLower();
        if (!b.byScheme.contains(key))
            b.byScheme.insert(key, backend);
    }
    if (!b.all.contains(backend))
        b.all.append(backend);
}

void ZRSetFallbackBackend(ZRBackend *backend)
{
    Backends &b = backends();
    std::lock_guard<std::mutex> guard(b.lock);
    if (!b.fallback)
        b.fallback = backend;
}

ZRBackend *ZRBackendForScheme(const QString &scheme)
{
    Backends &b = backends();
    std::lock_guard<std::mutex> guard(b.lock);
    return b.byScheme.value(scheme.toLower(), b.fallback);
}

ZRBackend *ZRBackendForHandle(ZRHandle handle)
{
    Backends &b = backends();
    std::lock_guard<std::mutex> guard(b.lock);
    for (ZRBackend *backend : qAsConst(b.all)) {
        if (backend != b.fallback && backend->owns(handle))
            return backend;
    }
    return b.fallback;
}

QString ZRLoginRecordAddress(const void *loginRecord)
{
    constexpr int AddressOffset = 8;
    constexpr int AddressSize = 768;
    if (!loginRecord)
        return QString();
    const char *address = static_cast<const char *>(loginRecord) + AddressOffset;
    return QString::fromUtf8(address, int(qstrnlen(address, AddressSize)));
}

QString ZRAddressScheme(const char *address)
{
    if (!address)
        return QString();
    const int length = int(qstrnlen(address, CZRUrl::MaxLength + 1));
    if (length > CZRUrl::MaxLength)
        return QString();
    return CZRUrl(QString::fromUtf8(address, length)).GetScheme().toQString();
}

int ZRBackendOpenFromLoginRecord(ZRBackend::Kind kind, ZRHandle *handle, const void *loginRecord)
{
    ZRBackend *backend = ZRBackendForScheme(CZRUrl(ZRLoginRecordAddress(loginRecord)).GetScheme());
    if (backend)
        return backend->openFromLoginRecord(kind, handle, loginRecord);
    if (handle)
        *handle = 0;
    return ZR_ERR_NOT_SUPPORTED;
}

int ZRBackendClose(ZRBackend::Kind kind, ZRHandle handle)
{
    ZRBackend *backend = ZRBackendForHandle(handle);
    return backend ? backend->close(handle, kind) : ZR_ERR_BAD_HANDLE;
}

int ZRBackendIoControl(ZRBackend::Kind kind, ZRHandle handle, int code, int channel, IZRConfig *in,
                       IZRConfig *out, int timeoutMs)
{
    ZRBackend *backend = ZRBackendForHandle(handle);
    return backend ? backend->ioControl(handle, kind, code, channel, in, out, timeoutMs) : ZR_ERR_BAD_HANDLE;
}
