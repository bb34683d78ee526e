#pragma once

#include <cstdint>

// Opaque id of an open device, CGI or face-search session; 0 means none. Never a pointer.
using ZRHandle = uint64_t;

// The access key field of the login record is 256 bytes, NUL-terminated when shorter.
constexpr int ZRAccessKeySize = 256;
