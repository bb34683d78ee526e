#include "sdk/ZRStream.h"

#include "emulator/Emulator.h"

using Emu::Emulator;

int ZRStreamOpen(const char *streamUrl, const char *accessKey, ZRHandle *stream)
{
    return Emulator::instance().streamOpen(streamUrl, Emu::accessKeyOf(accessKey), stream);
}

int ZRStreamGetFrame(ZRHandle stream, QImage *out)
{
    return Emulator::instance().streamFrame(stream, out);
}

int ZRStreamClose(ZRHandle stream)
{
    return Emulator::instance().close(stream, Emulator::HandleKind::Stream);
}
