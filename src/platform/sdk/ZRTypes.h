#pragma once

#include <cstdint>

// Opaque id of an open device, CGI or face-search session; 0 means none. Never a pointer.
using ZRHandle = uint64_t;
