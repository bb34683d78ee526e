#pragma once

#include "sdk/ZRErrors.h"
#include "sdk/ZRTypes.h"

class IZRConfig;

// Face-library sessions, bound like CGI handles to the login record's address and account.
int ZRFaceSearchCreate(ZRHandle *search, const void *loginRecord);
int ZRFaceSearchDelete(ZRHandle search);

// The get/set pattern the face-library calls build on (codes in the emulator's command table).
int ZRFaceSearchGet(ZRHandle search, int code, IZRConfig *record);
int ZRFaceSearchSet(ZRHandle search, int code, const IZRConfig *record);
