#include "sdk/ZRNetCGI.h"

#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRSmartChoice.h"

int ZRCGIConfigGetSmartChoice(ZRHandle cgi, int channel, CZRSmartChoice *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_SMART_CHOICE, channel, record);
}

int ZRCGIConfigSetSmartChoice(ZRHandle cgi, int channel, const CZRSmartChoice *record)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_SET_SMART_CHOICE, channel, record);
}
