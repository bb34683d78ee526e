#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRPTZTimingTask.h"

int ZRCGIConfigGetTimingTask(ZRHandle cgi, int channel, CZRPTZTimingTask *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_TIMING_TASK, channel, record);
}

int ZRCGIConfigSetTimingTask(ZRHandle cgi, int channel, const CZRPTZTimingTask *record)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_SET_TIMING_TASK, channel, record);
}
