/*
 * Reads, writes and restores a channel's fill-light timetable, each through m_session.run with the
 * stored login, which returns the open's error or the device call's result.
 */
#include "pages/channel/IlluminationCgi.h"

#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/config/CZRIlluminationCfg.h"

int IlluminationCgi::read(int channel, CZRIlluminationCfg *record)
{
    // The record is filled only by a successful read.
    CZRIlluminationCfg fresh(channel);
    // The lambda captures by reference, so the device call writes into fresh while run executes;
    // the caller's record is touched only in the ZR_OK branch below.
    const int got = m_session.run(m_login, [&](ZRHandle cgi) { return ZRCGIConfigGetIlluminationSchedule(cgi, channel, &fresh); });
    if (got == ZR_OK)
        *record = fresh;
    return got;
}

int IlluminationCgi::write(int channel, const CZRIlluminationCfg &record)
{
    return m_session.run(m_login, [&](ZRHandle cgi) { return ZRCGIConfigSetIlluminationSchedule(cgi, channel, &record); });
}

int IlluminationCgi::restoreDefault(int channel)
{
    return m_session.run(m_login, [&](ZRHandle cgi) { return ZRCGIConfigIlluminationDefault(cgi, channel); });
}
