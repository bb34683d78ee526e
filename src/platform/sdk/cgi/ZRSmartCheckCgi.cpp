#include "sdk/ZRNetCGI.h"

#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRSmartCheck.h"

int ZRCGIConfigGetSmartExclude(ZRHandle cgi, int channel, CZRSmartExclude *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_SMART_EXCLUDE, channel, record);
}

int ZRCGIConfigGetSmartPlan(ZRHandle cgi, int channel, CZRSmartPlan *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_SMART_PLAN, channel, record);
}

int ZRCGIConfigGetSmartReject(ZRHandle cgi, int channel, CZRSmartReject *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_SMART_REJECT, channel, record);
}
