#include "sdk/ZRNetSDK.h"

#include "emulator/Emulator.h"

using Emu::Emulator;

namespace {
constexpr int FaceTimeoutMs = 30000;
} // namespace

int ZRFaceSearchCreate(ZRHandle *search, const void *loginRecord)
{
    return Emulator::instance().openFromLoginRecord(Emulator::HandleKind::FaceSearch, search, loginRecord);
}

int ZRFaceSearchDelete(ZRHandle search)
{
    return Emulator::instance().close(search, Emulator::HandleKind::FaceSearch);
}

int ZRFaceSearchGet(ZRHandle search, int code, IZRConfig *record)
{
    return Emulator::instance().ioControl(search, Emulator::HandleKind::FaceSearch, code, -1, nullptr, record,
                                          FaceTimeoutMs);
}

int ZRFaceSearchSet(ZRHandle search, int code, const IZRConfig *record)
{
    return Emulator::instance().ioControl(search, Emulator::HandleKind::FaceSearch, code, -1,
                                          const_cast<IZRConfig *>(record), nullptr, FaceTimeoutMs);
}
