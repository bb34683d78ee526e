#pragma once

#include "sdk/ZRErrors.h"
#include "sdk/ZRTypes.h"

class CZRUrl;
class IZRConfig;

// Opens a device session. Addresses: "emu://USER:PASSWORD@PROFILE/" opens a built-in emulated
// device (nvr, dvr, ipc, fisheye, web) or, with an empty host, the profile file named by the path;
// "http(s)://USER:PASSWORD@PROFILE/" opens a built-in one as a web login. Returns ZR_OK and a
// handle, or ZR_ERR_AUTH (wrong name or password), ZR_ERR_NO_DEVICE (unknown device),
// ZR_ERR_NOT_SUPPORTED (other schemes), ZR_ERR_BAD_DATA (malformed profile file),
// ZR_ERR_OFFLINE. `field` and `accessKey` are carried, not read. *handle is 0 on failure.
int ZRDeviceOpen(ZRHandle *handle, const CZRUrl &url, void *field, void *accessKey);
// Ends a session; ZR_ERR_BAD_HANDLE for a closed or unknown handle.
int ZRDeviceClose(ZRHandle handle);
// One command exchange (codes in sdk/ZRCommands.h). Each code takes its object in a fixed
// position: a read passes no input and the object to fill; a write passes the object and no
// output; some codes differ. A wrong position or object type gives ZR_ERR_BAD_ARGUMENT, an
// unknown code ZR_ERR_NOT_SUPPORTED, a missing right ZR_ERR_NO_RIGHT. When the device takes longer
// than timeoutMs the call returns ZR_ERR_TIMEOUT after timeoutMs.
int ZRDeviceIoControl(ZRHandle handle, int code, IZRConfig *in, IZRConfig *out, int timeoutMs);
// One PTZ action: command, channel (0-based), parameter, speed (0..255 each) and two further
// values (0..65535; the PTZ pages use the last one as the stop flag).
int ZRDevicePTZControl(ZRHandle handle, int command, int channel, int param, int speed, int x, int y);
