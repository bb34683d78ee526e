#include "pages/channel/IlluminationCgi.h"

#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/config/CZRIlluminationCfg.h"

IlluminationCgi::~IlluminationCgi()
{
    if (m_handle)
        ZRCGIConfigDelete(m_handle);
}

int IlluminationCgi::open()
{
    if (m_handle)
        return ZR_OK;
    ZRHandle handle = 0;
    const int rc = ZRCGIConfigCreate(&handle, &m_login);
    if (rc == ZR_OK)
        m_handle = handle;
    return rc == ZR_OK && !handle ? ZR_ERR_FAILED : rc;
}

int IlluminationCgi::read(int channel, CZRIlluminationCfg *record)
{
    const int rc = open();
    if (rc != ZR_OK)
        return rc;
    // The record is filled only by a successful read.
    CZRIlluminationCfg fresh(channel);
    const int got = ZRCGIConfigGetIlluminationSchedule(m_handle, channel, &fresh);
    if (got == ZR_OK)
        *record = fresh;
    return got;
}

int IlluminationCgi::write(int channel, const CZRIlluminationCfg &record)
{
    const int rc = open();
    return rc != ZR_OK ? rc : ZRCGIConfigSetIlluminationSchedule(m_handle, channel, &record);
}

int IlluminationCgi::restoreDefault(int channel)
{
    const int rc = open();
    return rc != ZR_OK ? rc : ZRCGIConfigIlluminationDefault(m_handle, channel);
}
