#pragma once

#include "sdk/ZRErrors.h"
#include "sdk/ZRTypes.h"

class IZRConfig;

// Newer feature settings reached through the device's web interface. A CGI handle is bound to
// the device address at offset 8 of the 1416-byte login record (read with its 768-byte bound)
// and logs in with the same user and password; ZR_ERR_AUTH and friends as for ZRDeviceOpen.
int ZRCGIConfigCreate(ZRHandle *cgi, const void *loginRecord);
int ZRCGIConfigDelete(ZRHandle cgi);

// Every CGI read and write goes through these two (feature calls such as
// ZRCGIConfigGetTimingTask(cgi, channel, record) are one-line wrappers): `code` is the feature's
// code in the emulator's command table (ZR_CGI_... in sdk/cgi/ZRCgiCodes.h), `channel` the channel
// or -1. 30 s time-out, as the web interface allows.
int ZRCGIConfigGet(ZRHandle cgi, int code, int channel, IZRConfig *record);
int ZRCGIConfigSet(ZRHandle cgi, int code, int channel, const IZRConfig *record);

class CZRSmartExclude;
class CZRSmartPlan;
class CZRSmartReject;

// Smart-function checks. The exclusion read may answer -5..-2 for conflicts the device names
// itself (see SmartExclusionCheck), -1 when it cannot tell.
int ZRCGIConfigGetSmartExclude(ZRHandle cgi, int channel, CZRSmartExclude *record);
int ZRCGIConfigGetSmartPlan(ZRHandle cgi, int channel, CZRSmartPlan *record);
int ZRCGIConfigGetSmartReject(ZRHandle cgi, int channel, CZRSmartReject *record);

class CZRCoaxAudio;

// The sound source of an analog channel of a recorder.
int ZRCGIConfigGetCoaxAudio(ZRHandle cgi, int channel, CZRCoaxAudio *record);
int ZRCGIConfigSetCoaxAudio(ZRHandle cgi, int channel, const CZRCoaxAudio *record);
class CZRPTZTimingTask;

// The weekly PTZ program of a dome channel.
int ZRCGIConfigGetTimingTask(ZRHandle cgi, int channel, CZRPTZTimingTask *record);
int ZRCGIConfigSetTimingTask(ZRHandle cgi, int channel, const CZRPTZTimingTask *record);
class CZRIlluminationCfg;

// The fill-light timetable of a channel, and its factory state.
int ZRCGIConfigGetIlluminationSchedule(ZRHandle cgi, int channel, CZRIlluminationCfg *record);
int ZRCGIConfigSetIlluminationSchedule(ZRHandle cgi, int channel, const CZRIlluminationCfg *record);
int ZRCGIConfigIlluminationDefault(ZRHandle cgi, int channel);
class CZRSmartChoice;

// The one demanding function a channel runs, and those it offers; another choice restarts the
// device.
int ZRCGIConfigGetSmartChoice(ZRHandle cgi, int channel, CZRSmartChoice *record);
int ZRCGIConfigSetSmartChoice(ZRHandle cgi, int channel, const CZRSmartChoice *record);
class CZRImageStitching;

// The distance at which a multi-sensor channel joins its pictures, with the range it allows.
int ZRCGIConfigGetImageStitchingConfig(ZRHandle cgi, int channel, CZRImageStitching *record);
int ZRCGIConfigSetImageStitchingConfig(ZRHandle cgi, int channel, const CZRImageStitching *record);

class CZRRaidInfo;
class CZRRaidDisks;

// The RAID controller of a recorder: firmware version and arrays, the physical disks, and the
// operations, each of which runs on the device for a while; GetRaidStatus follows the last one
// (state 1 running, 0 finished, anything else failed; exception set when it ended abnormally).
int ZRCGIConfigGetHDDVersionRaid(ZRHandle cgi, CZRRaidInfo *record);
int ZRCGIConfigGetHDD(ZRHandle cgi, CZRRaidDisks *record);
int ZRCGIConfigSetRaidCreate(ZRHandle cgi, int type, int diskMask);
int ZRCGIConfigSetRaidQuickCreate(ZRHandle cgi);
// arrayId -1 deletes every array.
int ZRCGIConfigSetRaidDelete(ZRHandle cgi, int arrayId);
// operation 1 makes the disk a hot spare, 0 releases it.
int ZRCGIConfigSetHDDSpare(ZRHandle cgi, int diskId, int operation);
int ZRCGIConfigGetRaidStatus(ZRHandle cgi, int *state, int *exceptionFlag);

class CZRLPLibraries;
class CZRLPPlates;

// The licence-plate libraries. Names are UTF-8 of at most 31 bytes; a full device answers -6 to
// an add. Plates travel as `count` consecutive 32-byte fields (CZRLPPlates::FieldBytes), each
// a NUL-terminated UTF-8 plate; an empty field adds nothing. The search fills `list` with the
// plates of `library` that contain `text`.
int ZRCGIConfigGetLicencePlateDatabase(ZRHandle cgi, CZRLPLibraries *list);
int ZRCGIConfigLicencePlateDatabaseAdd(ZRHandle cgi, const char *name);
int ZRCGIConfigLicencePlateDatabaseModify(ZRHandle cgi, int library, const char *name);
int ZRCGIConfigLicencePlateDatabaseDelete(ZRHandle cgi, int library);
int ZRCGIConfigLicencePlateDatabaseLPSearch(ZRHandle cgi, int library, const char *text, CZRLPPlates *list);
int ZRCGIConfigLicencePlateDatabaseLPAdd(ZRHandle cgi, int library, const char *plates, int count);
int ZRCGIConfigLicencePlateDatabaseLPDelete(ZRHandle cgi, int library, const char *plates, int count);
class CZRFaceStream;
class CZRFaceStreamState;
class CZRPreviewSnapshot;
class CZRFaceOverlay;

// Face analysis. The streams each channel feeds it and how they run (one bit per channel); a
// face snapshot of a channel's live picture; the text and upload settings of a channel's face
// snapshots. A write of the overlay with its clear flag set also resets its statistics.
int ZRCGIConfigGetFaceDetectionStream(ZRHandle cgi, CZRFaceStream *record);
int ZRCGIConfigSetFaceDetectionStream(ZRHandle cgi, const CZRFaceStream *record);
int ZRCGIConfigGetFaceDetectionStreamState(ZRHandle cgi, CZRFaceStreamState *record);
int ZRCGIConfigPreviewSnapshot(ZRHandle cgi, int channel, CZRPreviewSnapshot *record);
int ZRCGIConfigGetFaceDetectionOverlay(ZRHandle cgi, int channel, CZRFaceOverlay *record);
int ZRCGIConfigSetFaceDetectionOverlay(ZRHandle cgi, int channel, const CZRFaceOverlay *record);
