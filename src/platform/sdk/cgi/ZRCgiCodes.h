#pragma once

// Codes of the web-interface features in the emulator's command table. They live in their own
// range, apart from the device command codes, so that both share one table.
enum ZRCgiCode : int {
    ZR_CGI_BASE = 0x7E000000,
    ZR_CGI_SMART_EXCLUDE = ZR_CGI_BASE + 1, // read: CZRSmartExclude per channel
    ZR_CGI_SMART_PLAN = ZR_CGI_BASE + 2,    // read: CZRSmartPlan per channel
    ZR_CGI_SMART_REJECT = ZR_CGI_BASE + 3,  // read: CZRSmartReject per channel
    ZR_CGI_GET_COAX_AUDIO = ZR_CGI_BASE + 0x1F01, // read: CZRCoaxAudio per analog channel
    ZR_CGI_SET_COAX_AUDIO = ZR_CGI_BASE + 0x1F02, // write: CZRCoaxAudio
    ZR_CGI_GET_TIMING_TASK = ZR_CGI_BASE + 230, // read: CZRPTZTimingTask per channel
    ZR_CGI_SET_TIMING_TASK = ZR_CGI_BASE + 231, // write: CZRPTZTimingTask per channel
    // The fill-light timetable of a channel (CZRIlluminationCfg) and its factory reset
    ZR_CGI_ILLUMINATION_GET = ZR_CGI_BASE + 0x3401,
    ZR_CGI_ILLUMINATION_SET = ZR_CGI_BASE + 0x3402,
    ZR_CGI_ILLUMINATION_DEFAULT = ZR_CGI_BASE + 0x3403,
    // The demanding function a channel runs (CZRSmartChoice per channel); a change restarts
    ZR_CGI_GET_SMART_CHOICE = ZR_CGI_BASE + 0x5301,
    ZR_CGI_SET_SMART_CHOICE = ZR_CGI_BASE + 0x5302,
    // The stitching distance of a multi-sensor channel (CZRImageStitching per channel)
    ZR_CGI_GET_IMAGE_STITCHING = ZR_CGI_BASE + 0x5501,
    ZR_CGI_SET_IMAGE_STITCHING = ZR_CGI_BASE + 0x5502,
    // The RAID controller: its arrays (CZRRaidInfo), its disks (CZRRaidDisks), one operation
    // (CZRRaidOperation, a job on the device) and the state of the last operation (CZRRaidStatus)
    ZR_CGI_GET_RAID_INFO = ZR_CGI_BASE + 0x4801,
    ZR_CGI_GET_RAID_DISKS = ZR_CGI_BASE + 0x4802,
    ZR_CGI_RAID_OPERATION = ZR_CGI_BASE + 0x4803,
    ZR_CGI_GET_RAID_STATUS = ZR_CGI_BASE + 0x4804,
    // Licence-plate libraries: the list (CZRLPLibraries), one change of it (CZRLPLibraryOp), a
    // library's plates searched (CZRLPPlates, query in and answer out), added and deleted
    ZR_CGI_LP_GET_DATABASES = ZR_CGI_BASE + 0x6201,
    ZR_CGI_LP_DATABASE_OP = ZR_CGI_BASE + 0x6202,
    ZR_CGI_LP_SEARCH = ZR_CGI_BASE + 0x6203,
    ZR_CGI_LP_ADD = ZR_CGI_BASE + 0x6204,
    ZR_CGI_LP_DELETE = ZR_CGI_BASE + 0x6205,
    // Face analysis: the streams each channel feeds it (CZRFaceStream), their state
    // (CZRFaceStreamState), a face snapshot of a channel's live picture (CZRPreviewSnapshot per
    // channel) and the text a face snapshot carries (CZRFaceOverlay per channel)
    ZR_CGI_GET_FACE_STREAM = ZR_CGI_BASE + 0x8401,
    ZR_CGI_SET_FACE_STREAM = ZR_CGI_BASE + 0x8402,
    ZR_CGI_GET_FACE_STREAM_STATE = ZR_CGI_BASE + 0x8403,
    ZR_CGI_PREVIEW_SNAPSHOT = ZR_CGI_BASE + 0x8404,
    ZR_CGI_GET_FACE_OVERLAY = ZR_CGI_BASE + 0x8405,
    ZR_CGI_SET_FACE_OVERLAY = ZR_CGI_BASE + 0x8406,
};
