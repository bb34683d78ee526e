#include "sdk/ZRNetCGI.h"

#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRImageStitching.h"

int ZRCGIConfigGetImageStitchingConfig(ZRHandle cgi, int channel, CZRImageStitching *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_IMAGE_STITCHING, channel, record);
}

int ZRCGIConfigSetImageStitchingConfig(ZRHandle cgi, int channel, const CZRImageStitching *record)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_SET_IMAGE_STITCHING, channel, record);
}
