#pragma once

#include "sdk/ZRErrors.h"
#include "sdk/ZRTypes.h"

#include <cstdint>

class IZRConfig;

// Face-library sessions, bound like CGI handles to the login record's address and account.
int ZRFaceSearchCreate(ZRHandle *search, const void *loginRecord);
int ZRFaceSearchDelete(ZRHandle search);

// The get/set pattern the face-library calls build on (codes in the emulator's command table).
int ZRFaceSearchGet(ZRHandle search, int code, IZRConfig *record);
int ZRFaceSearchSet(ZRHandle search, int code, const IZRConfig *record);

// ---- The face libraries of a device ------------------------------------------------------------
// Texts are UTF-8 in fixed fields, NUL-terminated when shorter than the field. What the device
// fills is outside input: a reader bounds each text by its field and each count by its array.

constexpr int ZR_FACE_MAX_DATABASES = 4;
constexpr int ZR_FACE_DATABASE_NAME_FIELD = 36;
// A library name the device takes: at most this many UTF-8 bytes (the field keeps its NUL).
constexpr int ZR_FACE_DATABASE_NAME_BYTES = 31;

struct ZRFaceDatabaseEntry
{
    uint32_t id;
    char name[ZR_FACE_DATABASE_NAME_FIELD];
};

// What ZRFaceSearchDatabaseSearch fills: the device's count, then at most four entries.
struct ZRFaceDatabaseList
{
    uint32_t count;
    ZRFaceDatabaseEntry entries[ZR_FACE_MAX_DATABASES];
};
static_assert(sizeof(ZRFaceDatabaseList) == 164, "the library block is 164 bytes");

// A library renamed: its id and new name.
using ZRFaceDatabaseRecord = ZRFaceDatabaseEntry;

enum ZRFaceSex : int32_t { ZR_FACE_SEX_UNKNOWN = 0, ZR_FACE_SEX_MALE = 1, ZR_FACE_SEX_FEMALE = 2 };
// Certificate types 0..4: uncertain, officer card, ID card, passport, other.
constexpr int ZR_FACE_CERTIFICATE_TYPES = 5;
enum ZRFaceModelState : int32_t { ZR_FACE_NOT_MODELED = 0, ZR_FACE_MODELED = 1, ZR_FACE_MODEL_FAILED = 2 };

constexpr int ZR_FACE_NAME_FIELD = 64;
constexpr int ZR_FACE_TEXT_FIELD = 32;

// One person, with the library the picture goes into. A birthday of 0/0/0 means none.
struct ZRFacePersonInfo
{
    char name[ZR_FACE_NAME_FIELD];
    int32_t sex; // ZRFaceSex
    int32_t year;
    int32_t month;
    int32_t day;
    char province[ZR_FACE_TEXT_FIELD];
    char city[ZR_FACE_TEXT_FIELD];
    int32_t certificateType;
    char certificateNumber[ZR_FACE_TEXT_FIELD];
    char contact[ZR_FACE_TEXT_FIELD];
    uint32_t database;
};

// One entry of a picture search.
struct ZRFacePictureEntry
{
    uint32_t pictureId;
    int32_t modelState; // ZRFaceModelState
    ZRFacePersonInfo person;
    char reserved[32];
};
static_assert(sizeof(ZRFacePictureEntry) == 256, "a picture entry is 256 bytes");

// What a picture search matches: texts are matched as contained (empty: any); sex 0, model
// state -1 and certificate type -1 match any; a birthday bound of 0/0/0 is open.
struct ZRFaceSearchCriteria
{
    char name[ZR_FACE_NAME_FIELD];
    int32_t sex;
    char contact[ZR_FACE_TEXT_FIELD];
    int32_t modelState;
    char province[ZR_FACE_TEXT_FIELD];
    char city[ZR_FACE_TEXT_FIELD];
    int32_t certificateType;
    char certificateNumber[ZR_FACE_TEXT_FIELD];
    int32_t startYear, startMonth, startDay;
    int32_t endYear, endMonth, endDay;
};

// The running or last modelling job: pictures it takes, modelled, failed, and whether it ended.
struct ZRFaceModelingStatus
{
    int32_t total;
    int32_t success;
    int32_t failure;
    int32_t finished;
};

// A picture the device takes: JPEG, within these bounds.
constexpr int ZR_FACE_PICTURE_MAX_BYTES = 512 * 1024;
constexpr int ZR_FACE_PICTURE_MIN_SIDE = 32;
constexpr int ZR_FACE_PICTURE_MAX_SIDE = 4096;

int ZRFaceSearchDatabaseSearch(ZRHandle search, ZRFaceDatabaseList *list);
// *flag 0: the libraries' models come from an older algorithm and should be built again.
int ZRFaceSearchDatabaseVersionCheck(ZRHandle search, int *flag);
// Models the `count` libraries named (whole libraries when `whole` is 1) as one job.
int ZRFaceSearchDatabaseModelingEx(ZRHandle search, int count, const uint32_t *databases, int whole);
int ZRFaceSearchDatabaseAdd(ZRHandle search, const char *nameUtf8, int threshold);
int ZRFaceSearchDatabaseModify(ZRHandle search, const ZRFaceDatabaseRecord *record);
int ZRFaceSearchDatabaseDelete(ZRHandle search, uint32_t database);
// The pictures of the libraries in the mask (bit id % 32) that match. *list is allocated by the
// SDK and released with ZRFaceSearchFree; *count entries, 0 and a null list when none matched.
int ZRFaceSearchDatabasePictureListSearch(ZRHandle search, uint32_t databaseMask, const ZRFaceSearchCriteria *criteria,
                                          ZRFacePictureEntry **list, int *count);
// The picture's bytes (JPEG), allocated by the SDK and released with ZRFaceSearchFree.
int ZRFaceSearchDatabaseGetPicture(ZRHandle search, uint32_t pictureId, char **data, int *size);
void ZRFaceSearchFree(void *buffer);
int ZRFaceSearchFacePictureAdd(ZRHandle search, const ZRFacePersonInfo *person, int size, const char *picture,
                               int flags);
// A null picture keeps the stored one. The person's library must be the picture's.
int ZRFaceSearchFacePictureModify(ZRHandle search, uint32_t pictureId, const ZRFacePersonInfo *person, int size,
                                  const char *picture);
int ZRFaceSearchFacePictureDelete(ZRHandle search, uint32_t database, const uint32_t *pictures, int count);
// Models the pictures named, or the whole library when count is 0; one job at a time (ZR_ERR_BUSY).
int ZRFaceSearchDatabaseModeling(ZRHandle search, uint32_t database, const uint32_t *pictures, int count);
int ZRFaceSearchDatabaseModelingStatus(ZRHandle search, ZRFaceModelingStatus *status);
int ZRFaceSearchDatabaseModelingStop(ZRHandle search);
