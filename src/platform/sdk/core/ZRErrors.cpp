#include "sdk/ZRErrors.h"

#include <cstdio>

const char *ZRErrorName(int code)
{
    switch (code) {
    case ZR_OK: return "ZR_OK";
    case ZR_ERR_FAILED: return "ZR_ERR_FAILED";
    case ZR_ERR_TIMEOUT: return "ZR_ERR_TIMEOUT";
    case ZR_ERR_BAD_HANDLE: return "ZR_ERR_BAD_HANDLE";
    case ZR_ERR_NOT_SUPPORTED: return "ZR_ERR_NOT_SUPPORTED";
    case ZR_ERR_BAD_ARGUMENT: return "ZR_ERR_BAD_ARGUMENT";
    case ZR_ERR_AUTH: return "ZR_ERR_AUTH";
    case ZR_ERR_BUSY: return "ZR_ERR_BUSY";
    case ZR_ERR_NO_RIGHT: return "ZR_ERR_NO_RIGHT";
    case ZR_ERR_OFFLINE: return "ZR_ERR_OFFLINE";
    case ZR_ERR_NO_DEVICE: return "ZR_ERR_NO_DEVICE";
    case ZR_ERR_BAD_DATA: return "ZR_ERR_BAD_DATA";
    case ZR_ERR_NOT_FOUND: return "ZR_ERR_NOT_FOUND";
    case ZR_ERR_PORT_CONFLICT: return "ZR_ERR_PORT_CONFLICT";
    case ZR_ERR_SMART_FILTER_ABILITY: return "ZR_ERR_SMART_FILTER_ABILITY";
    default: break;
    }
    // One buffer per thread, so concurrent callers never see each other's text.
    thread_local char text[40];
    std::snprintf(text, sizeof text, "ZR_ERR_UNKNOWN(%d)", code);
    return text;
}
