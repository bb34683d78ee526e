#include "sdk/ZRNetCGI.h"

#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRCodeCfg.h"

int ZRCGIConfigGetCoaxAudio(ZRHandle cgi, int channel, CZRCoaxAudio *record)
{
    if (record)
        record->SetChannel(channel);
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_COAX_AUDIO, channel, record);
}

int ZRCGIConfigSetCoaxAudio(ZRHandle cgi, int channel, const CZRCoaxAudio *record)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_SET_COAX_AUDIO, channel, record);
}
