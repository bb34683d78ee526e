// The emulated devices as the SDK's backend for "emu://" addresses and the web logins of the
// built-in devices; it also answers every address and handle no other backend takes, refusing
// them as the emulated device does.
#include "emulator/Emulator.h"
#include "sdk/ZRBackend.h"

namespace {

using Emu::Emulator;

Emulator::HandleKind handleKindOf(ZRBackend::Kind kind)
{
    switch (kind) {
    case ZRBackend::Kind::Device: return Emulator::HandleKind::Device;
    case ZRBackend::Kind::Cgi: return Emulator::HandleKind::Cgi;
    case ZRBackend::Kind::FaceSearch: return Emulator::HandleKind::FaceSearch;
    case ZRBackend::Kind::Stream: break;
    }
    return Emulator::HandleKind::Stream;
}

class EmulatedBackend final : public ZRBackend
{
public:
    bool owns(ZRHandle handle) const override { return Emulator::instance().isOpen(handle); }
    int open(ZRHandle *handle, const CZRUrl &url, const QByteArray &accessKey) override
    {
        return Emulator::instance().open(handle, url, accessKey);
    }
    int openFromLoginRecord(Kind kind, ZRHandle *handle, const void *loginRecord) override
    {
        return Emulator::instance().openFromLoginRecord(handleKindOf(kind), handle, loginRecord);
    }
    int close(ZRHandle handle, Kind kind) override { return Emulator::instance().close(handle, handleKindOf(kind)); }
    int ioControl(ZRHandle handle, Kind kind, int code, int channel, IZRConfig *in, IZRConfig *out,
                  int timeoutMs) override
    {
        return Emulator::instance().ioControl(handle, handleKindOf(kind), code, channel, in, out, timeoutMs);
    }
    int ptzControl(ZRHandle handle, int command, int channel, int param, int speed, int x, int y) override
    {
        return Emulator::instance().ptzControl(handle, command, channel, param, speed, x, y);
    }
    int streamOpen(const char *streamUrl, const QByteArray &accessKey, ZRHandle *stream) override
    {
        return Emulator::instance().streamOpen(streamUrl, accessKey, stream);
    }
    int streamFrame(ZRHandle stream, QImage *out) override { return Emulator::instance().streamFrame(stream, out); }
};

// Registered when the library loads, before any SDK call can run.
struct Registration
{
    Registration()
    {
        static EmulatedBackend backend;
        ZRRegisterBackend({QStringLiteral("emu"), QStringLiteral("http"), QStringLiteral("https")}, &backend);
        ZRSetFallbackBackend(&backend);
    }
} const registration;

} // namespace
