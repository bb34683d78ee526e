#pragma once

#include "sdk/ZRTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CZRUrl;
class IZRConfig;
class QImage;

// One way of reaching devices. The SDK calls (ZRDeviceOpen, ZRCGIConfigCreate, ZRFaceSearchCreate,
// ZRStreamOpen) pick a backend by the scheme of the device address; every later call on a handle
// goes to the backend that owns the handle. Pages and shell never see which one answers.
//
// Each backend hands out its own handles and must never hand out one another backend owns.
// Every member may be called from any thread.
class ZRBackend
{
public:
    enum class Kind { Device, Cgi, FaceSearch, Stream };

    virtual ~ZRBackend() = default;

    // True while `handle` is one of this backend's (open or closed, as long as it remembers it).
    virtual bool owns(ZRHandle handle) const = 0;
    // Device sessions (ZRDeviceOpen): `accessKey` is the key the client's live streams present.
    virtual int open(ZRHandle *handle, const CZRUrl &url, const QByteArray &accessKey) = 0;
    // CGI and face-search sessions from a client's login record (see ZRLoginRecordAddress).
    virtual int openFromLoginRecord(Kind kind, ZRHandle *handle, const void *loginRecord) = 0;
    virtual int close(ZRHandle handle, Kind kind) = 0;
    // `channel` >= 0 names the channel explicitly (CGI calls); -1 takes it from the object.
    virtual int ioControl(ZRHandle handle, Kind kind, int code, int channel, IZRConfig *in, IZRConfig *out,
                          int timeoutMs) = 0;
    virtual int ptzControl(ZRHandle handle, int command, int channel, int param, int speed, int x, int y) = 0;
    virtual int streamOpen(const char *streamUrl, const QByteArray &accessKey, ZRHandle *stream) = 0;
    virtual int streamFrame(ZRHandle stream, QImage *out) = 0;
};

// Registers `backend` for the address schemes it serves (lower case). The backend lives as long
// as the process. A scheme registered twice keeps its first backend.
void ZRRegisterBackend(const QStringList &schemes, ZRBackend *backend);
// The backend that answers addresses of no registered scheme and handles no backend owns (it
// refuses them the way a device does). Set once.
void ZRSetFallbackBackend(ZRBackend *backend);
// The backend for an address scheme (any case), the fallback when none registered it. Null only
// while no backend is set up at all.
ZRBackend *ZRBackendForScheme(const QString &scheme);
ZRBackend *ZRBackendForHandle(ZRHandle handle);

// The SDK calls route through these: open by the address's scheme, the rest by the handle.
// Without any backend, opens answer ZR_ERR_NOT_SUPPORTED and the rest ZR_ERR_BAD_HANDLE.
int ZRBackendOpenFromLoginRecord(ZRBackend::Kind kind, ZRHandle *handle, const void *loginRecord);
int ZRBackendClose(ZRBackend::Kind kind, ZRHandle handle);
int ZRBackendIoControl(ZRBackend::Kind kind, ZRHandle handle, int code, int channel, IZRConfig *in,
                       IZRConfig *out, int timeoutMs);

// The device address in a client's 1416-byte login record: at offset 8, read within its 768
// bytes (the field may lack its terminator). Empty for a null record.
QString ZRLoginRecordAddress(const void *loginRecord);
// The scheme of a device or stream address (lower case), read within CZRUrl::MaxLength + 1
// bytes; empty for a null or over-long text.
QString ZRAddressScheme(const char *address);
