#include "sdk/ZRCore.h"

#include "emulator/Emulator.h"
#include "sdk/base/CZRUrl.h"

using Emu::Emulator;

int ZRDeviceOpen(ZRHandle *handle, const CZRUrl &url, void *, void *accessKey)
{
    return Emulator::instance().open(handle, url, Emu::accessKeyOf(static_cast<const char *>(accessKey)));
}

int ZRDeviceClose(ZRHandle handle)
{
    return Emulator::instance().close(handle, Emulator::HandleKind::Device);
}

int ZRDeviceIoControl(ZRHandle handle, int code, IZRConfig *in, IZRConfig *out, int timeoutMs)
{
    return Emulator::instance().ioControl(handle, Emulator::HandleKind::Device, code, -1, in, out, timeoutMs);
}

int ZRDevicePTZControl(ZRHandle handle, int command, int channel, int param, int speed, int x, int y)
{
    return Emulator::instance().ptzControl(handle, command, channel, param, speed, x, y);
}
