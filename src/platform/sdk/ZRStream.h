#pragma once

#include "sdk/ZRErrors.h"
#include "sdk/ZRTypes.h"

class QImage;

// Live pictures for the video widgets.
// ZRStreamOpen takes "<device address>/mode=real&idc=<channel 1..n>&ids=<stream 0..3>" (the
// address the preview builds, or the one command 39 gives a web login). The device must be open
// in this process; the channel must exist. Errors: ZR_ERR_BAD_DATA (not a stream address),
// ZR_ERR_NO_DEVICE (no open session on that device), ZR_ERR_NOT_FOUND (no such channel),
// ZR_ERR_BAD_ARGUMENT (stream number), ZR_ERR_OFFLINE. The access key is carried, not checked.
int ZRStreamOpen(const char *streamUrl, const char *accessKey, ZRHandle *stream);
// The current picture (640x360): shapes moving with time, the clock and the channel number.
// ZR_ERR_OFFLINE once the device session is closed or the device went offline.
int ZRStreamGetFrame(ZRHandle stream, QImage *out);
int ZRStreamClose(ZRHandle stream);
