#pragma once

#include <cstddef>
#include <cstdint>

// The client's login record, passed whole to initRemoteConfig and copied into every page.
// Only the fields below are read; the rest is carried as it came.
struct RemoteConfigLoginInfo
{
    uint64_t existingHandle;      // not 0: use this handle, do not open or own a session
    char address[768];            // NUL-terminated device address
    uint8_t webAbilities[10];     // web-interface ability flags 0..9
    uint8_t reserved1[118];
    uint8_t openField[256];       // third argument of ZRDeviceOpen, unread here
    uint8_t accessKey[256];       // fourth argument of ZRDeviceOpen, and the stream access key
};

static_assert(sizeof(RemoteConfigLoginInfo) == 1416, "the client's record is 1416 bytes");
static_assert(offsetof(RemoteConfigLoginInfo, existingHandle) == 0, "layout");
static_assert(offsetof(RemoteConfigLoginInfo, address) == 8, "layout");
static_assert(offsetof(RemoteConfigLoginInfo, webAbilities) == 776, "layout");
static_assert(offsetof(RemoteConfigLoginInfo, openField) == 904, "layout");
static_assert(offsetof(RemoteConfigLoginInfo, accessKey) == 1160, "layout");

// The status callback: (user value, event 10, status 1 ready / 0 failed, 0, 0).
using RemoteConfigCallback = int (*)(uint64_t user, int32_t event, int32_t status, int32_t reserved1,
                                     int64_t reserved2);
