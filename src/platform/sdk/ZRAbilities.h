#pragma once

// The device abilities the client reads, by name (as ZRCommands.h names the commands). A device
// reports them through command 49 (CZRAbilityFunctionOption), each within its family. Pages,
// the shell and the backends use these names, never bare numbers.

// Function abilities (family ZRFUNCTION_OPTIONAL).
enum ZRFunctionAbility : int {
    ZRABILITY_MOBILE_3G = 0,
    ZRABILITY_WIFI = 1,
    ZRABILITY_PPPOE = 2,
    ZRABILITY_EMAIL = 4,
    ZRABILITY_NTP = 6,
    ZRABILITY_ROI = 11,
    ZRABILITY_NAS = 12,
    ZRABILITY_DISKS = 14,
    ZRABILITY_AUDIO = 17,
    ZRABILITY_UPNP_TM = 19,
    ZRABILITY_NAT = 20,
    ZRABILITY_MOBILE_4G = 22,
    ZRABILITY_CLOUD_STORAGE = 24,
    ZRABILITY_CHANNEL_MODE = 25,
    ZRABILITY_RECORD_STATUS = 28,
    ZRABILITY_ONLINE_USERS = 29,
    ZRABILITY_HTTPS = 30,
    ZRABILITY_AUX_OUTPUT = 31,
    ZRABILITY_EXCEPTIONS = 34,
    ZRABILITY_CLOUD = 40,
    ZRABILITY_IP_CONFLICT_TEST = 64,
    ZRABILITY_ETHERNET_MODE = 71,
    ZRABILITY_SNMP = 72,
    ZRABILITY_BONJOUR = 74,
    ZRABILITY_DEVICE_MODE = 75,
    ZRABILITY_MULTICAST = 76,
    ZRABILITY_CLOUD_UPGRADE = 77,
    ZRABILITY_CHANNEL_ZERO = 94,
    ZRABILITY_PATROL = 96,
    ZRABILITY_FISH_EYE = 99,
    ZRABILITY_ANR = 100,              // the device fills recording gaps
    ZRABILITY_PREVIEW_STRATEGY = 108,
    ZRABILITY_PASSWORD_RULE = 110,
    ZRABILITY_PTZ_SMART_TRACK = 113,
    ZRABILITY_TWO_PERIODS = 115,      // schedules keep two periods a day
    ZRABILITY_FACE_STREAM = 125,
    ZRABILITY_FACE_DATABASE = 126,
    ZRABILITY_PREVIEW_SNAPSHOT = 127,
    ZRABILITY_NETWORK_ALARM = 130,
    ZRABILITY_SMART_ENCODING = 136,
    ZRABILITY_POE = 138,
    ZRABILITY_SMART_EVENT_A = 142,    // a camera's smart event needs this and ZRABILITY_SMART_EVENT_B
    ZRABILITY_TARGET_FILTER = 144,
    ZRABILITY_PEOPLE_FILTER = 151,
    ZRABILITY_VEHICLE_FILTER = 153,
    ZRABILITY_SMART_EVENT_B = 161,
    ZRABILITY_SMART_CHANNEL = 168,
    ZRABILITY_MOTION_FILTER = 170,
    ZRABILITY_ILLUMINATION = 171,
    ZRABILITY_SMART_PLAN = 181,
    ZRABILITY_NO_SCREEN_MESSAGE = 183,
    ZRABILITY_NO_ACCESS_CONTROL = 184,
    ZRABILITY_NO_ILLUMINATION_PAGE = 188,
    ZRABILITY_NO_CROP = 193,
    ZRABILITY_NO_CHANNEL_STATUS = 196,
    // Abilities of this SDK for features whose devices report no number of their own; they sit
    // above the numbers devices use.
    ZRABILITY_IMAGE_STITCHING = 230,  // the camera joins the pictures of several sensors
};

// Smart abilities (family ZRFUNCTION_OPTIONAL_SMART).
enum ZRSmartAbility : int {
    ZRSMART_FACE = 16,                // face modules
};
