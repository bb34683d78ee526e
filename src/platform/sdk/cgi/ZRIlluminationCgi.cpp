#include "sdk/ZRNetCGI.h"

#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRIlluminationCfg.h"

int ZRCGIConfigGetIlluminationSchedule(ZRHandle cgi, int channel, CZRIlluminationCfg *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_ILLUMINATION_GET, channel, record);
}

int ZRCGIConfigSetIlluminationSchedule(ZRHandle cgi, int channel, const CZRIlluminationCfg *record)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_ILLUMINATION_SET, channel, record);
}

int ZRCGIConfigIlluminationDefault(ZRHandle cgi, int channel)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_ILLUMINATION_DEFAULT, channel, nullptr);
}
