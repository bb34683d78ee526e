#include "sdk/ZRNetCGI.h"

#include "sdk/ZRBackend.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRRaidCfg.h"

namespace {
constexpr int CgiTimeoutMs = 30000;
} // namespace

int ZRCGIConfigCreate(ZRHandle *cgi, const void *loginRecord)
{
    return ZRBackendOpenFromLoginRecord(ZRBackend::Kind::Cgi, cgi, loginRecord);
}

int ZRCGIConfigDelete(ZRHandle cgi)
{
    return ZRBackendClose(ZRBackend::Kind::Cgi, cgi);
}

int ZRCGIConfigGet(ZRHandle cgi, int code, int channel, IZRConfig *record)
{
    return ZRBackendIoControl(ZRBackend::Kind::Cgi, cgi, code, channel, nullptr, record, CgiTimeoutMs);
}

int ZRCGIConfigSet(ZRHandle cgi, int code, int channel, const IZRConfig *record)
{
    // The device only reads the record; the table's In position passes it as input.
    return ZRBackendIoControl(ZRBackend::Kind::Cgi, cgi, code, channel, const_cast<IZRConfig *>(record), nullptr,
                              CgiTimeoutMs);
}

int ZRCGIConfigGetHDDVersionRaid(ZRHandle cgi, CZRRaidInfo *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_RAID_INFO, -1, record);
}

int ZRCGIConfigGetHDD(ZRHandle cgi, CZRRaidDisks *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_RAID_DISKS, -1, record);
}

namespace {

int raidOperation(ZRHandle cgi, const CZRRaidOperation &op)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_RAID_OPERATION, -1, &op);
}

} // namespace

int ZRCGIConfigSetRaidCreate(ZRHandle cgi, int type, int diskMask)
{
    CZRRaidOperation op;
    op.kind = CZRRaidOperation::Create;
    op.type = type;
    op.diskMask = uint32_t(diskMask);
    return raidOperation(cgi, op);
}

int ZRCGIConfigSetRaidQuickCreate(ZRHandle cgi)
{
    CZRRaidOperation op;
    op.kind = CZRRaidOperation::QuickCreate;
    return raidOperation(cgi, op);
}

int ZRCGIConfigSetRaidDelete(ZRHandle cgi, int arrayId)
{
    CZRRaidOperation op;
    op.kind = CZRRaidOperation::Delete;
    op.arrayId = arrayId;
    return raidOperation(cgi, op);
}

int ZRCGIConfigSetHDDSpare(ZRHandle cgi, int diskId, int operation)
{
    CZRRaidOperation op;
    op.kind = CZRRaidOperation::Spare;
    op.diskId = diskId;
    op.operation = operation;
    return raidOperation(cgi, op);
}

int ZRCGIConfigGetRaidStatus(ZRHandle cgi, int *state, int *exceptionFlag)
{
    CZRRaidStatus status;
    const int rc = ZRCGIConfigGet(cgi, ZR_CGI_GET_RAID_STATUS, -1, &status);
    if (rc == ZR_OK) {
        if (state)
            *state = status.state;
        if (exceptionFlag)
            *exceptionFlag = status.exception;
    }
    return rc;
}
