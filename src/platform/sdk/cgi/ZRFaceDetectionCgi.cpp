#include "sdk/ZRNetCGI.h"

#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRFaceDetection.h"

int ZRCGIConfigGetFaceDetectionStream(ZRHandle cgi, CZRFaceStream *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_FACE_STREAM, -1, record);
}

int ZRCGIConfigSetFaceDetectionStream(ZRHandle cgi, const CZRFaceStream *record)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_SET_FACE_STREAM, -1, record);
}

int ZRCGIConfigGetFaceDetectionStreamState(ZRHandle cgi, CZRFaceStreamState *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_FACE_STREAM_STATE, -1, record);
}

int ZRCGIConfigPreviewSnapshot(ZRHandle cgi, int channel, CZRPreviewSnapshot *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_PREVIEW_SNAPSHOT, channel, record);
}

int ZRCGIConfigGetFaceDetectionOverlay(ZRHandle cgi, int channel, CZRFaceOverlay *record)
{
    return ZRCGIConfigGet(cgi, ZR_CGI_GET_FACE_OVERLAY, channel, record);
}

int ZRCGIConfigSetFaceDetectionOverlay(ZRHandle cgi, int channel, const CZRFaceOverlay *record)
{
    return ZRCGIConfigSet(cgi, ZR_CGI_SET_FACE_OVERLAY, channel, record);
}
