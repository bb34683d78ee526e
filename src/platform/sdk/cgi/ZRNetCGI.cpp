#include "sdk/ZRNetCGI.h"

#include "emulator/Emulator.h"

using Emu::Emulator;

namespace {
constexpr int CgiTimeoutMs = 30000;
} // namespace

int ZRCGIConfigCreate(ZRHandle *cgi, const void *loginRecord)
{
    return Emulator::instance().openFromLoginRecord(Emulator::HandleKind::Cgi, cgi, loginRecord);
}

int ZRCGIConfigDelete(ZRHandle cgi)
{
    return Emulator::instance().close(cgi, Emulator::HandleKind::Cgi);
}

int ZRCGIConfigGet(ZRHandle cgi, int code, int channel, IZRConfig *record)
{
    return Emulator::instance().ioControl(cgi, Emulator::HandleKind::Cgi, code, channel, nullptr, record,
                                          CgiTimeoutMs);
}

int ZRCGIConfigSet(ZRHandle cgi, int code, int channel, const IZRConfig *record)
{
    // The device only reads the record; the table's In position passes it as input.
    return Emulator::instance().ioControl(cgi, Emulator::HandleKind::Cgi, code, channel,
                                          const_cast<IZRConfig *>(record), nullptr, CgiTimeoutMs);
}
