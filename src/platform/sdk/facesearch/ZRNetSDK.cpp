#include "sdk/ZRNetSDK.h"

#include "sdk/ZRBackend.h"

namespace {
constexpr int FaceTimeoutMs = 30000;
} // namespace

int ZRFaceSearchCreate(ZRHandle *search, const void *loginRecord)
{
    return ZRBackendOpenFromLoginRecord(ZRBackend::Kind::FaceSearch, search, loginRecord);
}

int ZRFaceSearchDelete(ZRHandle search)
{
    return ZRBackendClose(ZRBackend::Kind::FaceSearch, search);
}

int ZRFaceSearchGet(ZRHandle search, int code, IZRConfig *record)
{
    return ZRBackendIoControl(ZRBackend::Kind::FaceSearch, search, code, -1, nullptr, record, FaceTimeoutMs);
}

int ZRFaceSearchSet(ZRHandle search, int code, const IZRConfig *record)
{
    return ZRBackendIoControl(ZRBackend::Kind::FaceSearch, search, code, -1, const_cast<IZRConfig *>(record),
                              nullptr, FaceTimeoutMs);
}
