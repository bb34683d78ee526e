#pragma once

// Device command codes for ZRDeviceIoControl. Mostly read/write pairs; from 0x70001 upward a
// family sits in the high 16 bits with an operation number below. Pages use these names, never
// bare numbers. The object each code takes, and where, is in the emulator's command table.
enum ZRCommand : int {
    ZR_CMD_GET_DEVICEINFO = 1,        // out: CZRDeviceInfo
    // Alarm events
    ZR_CMD_GET_ALARMCFG = 17,         // out: CZRAlarmCfg (event type and related channel set first)
    ZR_CMD_SET_ALARMCFG = 18,         // in: CZRAlarmCfg
    ZR_CMD_GET_MOTIONFILTER = 190,    // out: CZRMotionFilterCfg (channel set first)
    ZR_CMD_SET_MOTIONFILTER = 191,    // in: CZRMotionFilterCfg
    ZR_CMD_GET_LIGHTDETER = 0x7C0001, // out: CZRLightDeterCfg (channel set first)
    ZR_CMD_SET_LIGHTDETER = 0x7C0002, // in: CZRLightDeterCfg
    ZR_CMD_GET_ALARMDEFAULT = 0x7C0003, // out: CZRAlarmCfg, the factory settings (as for 17)
    ZR_CMD_GET_USERACCOUNT = 19,      // out: CZRUserAccount
    ZR_CMD_GET_URLINFO = 39,          // out: CZRUrlInfo (live stream address of a web login)
    ZR_CMD_GET_ABILITY = 49,          // out: CZRAbilityFunctionOption
    ZR_CMD_GET_USERAUTH = 119,        // out: CZRUserAuth (rights of the logged-in user)
    ZR_CMD_GET_FISHEYE_CHNSHOW = 185, // out: CZRFishEyeChnShow (channel + function in, answer out)
    // Fish-eye cameras: the table is slow to answer; a write addresses one camera by its channel
    ZR_CMD_GET_FISHEYE = 172, // out: CZRFishEye
    ZR_CMD_SET_FISHEYE = 173, // in: CZRFishEyeSingle
    ZR_CMD_GET_DISPLAYCFG = 201,      // out: CZRDisplayCfg (video outputs)
    ZR_CMD_GET_CLOUDCFG = 203,        // out: CZRCloudCfg (cloud binding)
    // System information and general settings
    ZR_CMD_GET_GENERALCFG = 3,      // out: CZRGeneralCfg
    ZR_CMD_SET_GENERALCFG = 4,      // in: CZRGeneralCfg
    ZR_CMD_GET_NETCFG = 7,          // out: CZRNetCfg
    ZR_CMD_GET_HDDCFG = 57,         // out: CZRHDDCfg
    ZR_CMD_CLOUD_QUERY = 131,       // in and out: CZRCloudUpgradeInfo (the state filled in)
    ZR_CMD_CLOUD_PROGRESS = 132,    // out: CZRCloudUpgradeInfo (percentage or end state)
    ZR_CMD_CLOUD_UPGRADE = 133,     // in: CZRCloudUpgradeInfo (starts the offered upgrade)
    // Network services
    ZR_CMD_GET_UPNPTM = 45,  // out: CZRUpnpTmCfg
    ZR_CMD_SET_UPNPTM = 46,  // in: CZRUpnpTmCfg
    ZR_CMD_GET_BONJOUR = 136, // out: CZRBonjourCfg
    ZR_CMD_SET_BONJOUR = 137, // in: CZRBonjourCfg
    // User accounts: each change carries a CZRGroupInfo of the group concerned; a user command's
    // group holds only the user concerned.
    ZR_CMD_ADD_GROUP = 0x140001,      // in: CZRGroupInfo
    ZR_CMD_DELETE_GROUP = 0x140002,   // in: CZRGroupInfo
    ZR_CMD_MODIFY_GROUP = 0x140003,   // in: CZRGroupInfo
    ZR_CMD_ADD_USER = 0x140004,       // in: CZRGroupInfo with the new user (its password in clear)
    ZR_CMD_DELETE_USER = 0x140005,    // in: CZRGroupInfo with the user
    ZR_CMD_MODIFY_USER = 0x140006,    // in: CZRGroupInfo with the user (its password is kept)
    ZR_CMD_MODIFY_PASSWORD = 0x140007, // in: CZRGroupInfo with the user (the new password in clear); out: CZRPasswordResult
    ZR_CMD_GET_PASSWORDRULE = 180,    // out: CZRPasswordRule (with function ability 110)
    // TCP/IP
    ZR_CMD_SET_NETCFG = 8,                // in: CZRNetCfg
    ZR_CMD_TEST_IP_CONFLICT = 0x70001,    // in and out: CZRTestIPConflict (the result filled in)
    ZR_CMD_REBOOT = 120,                  // no object: the device restarts
    ZR_CMD_GET_NTP = 41,        // out: CZRNtpCfg
    ZR_CMD_SET_NTP = 42,        // in: CZRNtpCfg
    ZR_CMD_GET_PPPOE = 29,      // out: CZRPppoeCfg
    ZR_CMD_SET_PPPOE = 30,      // in: CZRPppoeCfg
    ZR_CMD_GET_UPNP = 43,       // out: CZRUpnpCfg
    ZR_CMD_SET_UPNP = 44,       // in: CZRUpnpCfg
    ZR_CMD_GET_MULTICAST = 134, // out: CZRMulticastCfg
    ZR_CMD_SET_MULTICAST = 135, // in: CZRMulticastCfg (-4: the port is taken by another service)
    ZR_CMD_GET_IPV6 = 140,      // out: CZRIPv6Cfg
    ZR_CMD_SET_IPV6 = 141,      // in: CZRIPv6Cfg
    ZR_CMD_GET_SNMP = 117,      // out: CZRSnmpCfg
    ZR_CMD_SET_SNMP = 118,      // in: CZRSnmpCfg
    // E-mail, FTP, DDNS and access control
    ZR_CMD_GET_EMAIL = 35,            // out: CZREmailCfg
    ZR_CMD_SET_EMAIL = 36,            // in: CZREmailCfg
    ZR_CMD_EMAIL_TEST = 0x230001,     // in and out: CZREmailCfg (starts or follows a test; state out)
    ZR_CMD_GET_FTP = 55,              // out: CZRFtpCfg
    ZR_CMD_SET_FTP = 56,              // in: CZRFtpCfg
    ZR_CMD_FTP_TEST = 0x370001,       // in: CZRFtpServerInfo; returns 0 available, 1 no connection, 2 refused login
    ZR_CMD_GET_DDNS = 37,             // out: CZRDdnsCfg
    ZR_CMD_SET_DDNS = 38,             // in: CZRDdnsCfg
    ZR_CMD_DDNS_TEST_STATE = 0x250001, // out: CZRDDNSTESTInfo (the running test's state)
    ZR_CMD_DDNS_TEST_START = 0x250002, // in: CZRDDNSTESTInfo (domain, user, password)
    ZR_CMD_GET_IPACCESS = 47,         // out: CZRIpAccessCfg
    ZR_CMD_SET_IPACCESS = 48,         // in: CZRIpAccessCfg
    // Wireless links and the patrol
    ZR_CMD_GET_WIFI = 27,   // out: CZRWifiCfg (with the networks in reach; the scan takes long)
    ZR_CMD_SET_WIFI = 28,   // in: CZRWifiCfg
    ZR_CMD_GET_MOBILE = 31, // out: CZRMobileCfg
    ZR_CMD_SET_MOBILE = 32, // in: CZRMobileCfg
    ZR_CMD_GET_PATROL = 164, // in (the record is filled in place): CZRPatrol
    ZR_CMD_SET_PATROL = 165, // out (the record goes as the output argument): CZRPatrol
    // Maintenance
    ZR_CMD_GET_MAINTAIN = 23,            // out: CZRSystemMaintain
    ZR_CMD_SET_MAINTAIN = 24,            // in: CZRSystemMaintain (the reboot schedule)
    ZR_CMD_RESTORE = 0x180003,           // in: CZRSystemMaintain (the chosen categories)
    ZR_CMD_EXPORT_CONFIG = 0x170001,     // in: CZRSystemMaintain (the export file)
    ZR_CMD_IMPORT_CONFIG = 0x180002,     // in: CZRSystemMaintain (the import file)
    ZR_CMD_UPGRADE_START = 0x180001,     // in and out: CZRSystemMaintain (file, progress callback)
    ZR_CMD_UPGRADE_END = 184,            // in and out: CZRSystemMaintain (ends the exchange)
    // Disks
    ZR_CMD_SET_HDDCFG = 58,              // in: CZRHDDCfg (attributes, groups, general storage settings)
    ZR_CMD_HDD_FORMAT = 0x3a0003,        // in: CZRHDDCfg (the current disk is formatted)
    ZR_CMD_HDD_ADD = 0x3a0002,           // in: CZRHDDCfg (a disk is added in the current slot)
    ZR_CMD_HDD_DELETE = 0x3a0001,        // in: CZRHDDCfg (the current disk is removed)
    ZR_CMD_GET_HDDADVANCED = 0x390001,   // out: CZRHDDAdvancedCfg (disks, channel shares, storage mode)
    ZR_CMD_SET_HDDADVANCED = 0x3a0004,   // in: CZRHDDAdvancedCfg (another mode restarts the device)
    ZR_CMD_GET_HDSMART = 101,            // out: CZRHDSmartCfg (disk health and self-test state, no attributes)
    ZR_CMD_SET_HDSMART = 102,            // in: CZRHDSmartCfg (starts or stops the current disk's self-test)
    ZR_CMD_GET_HDSMART_ATTR = 0x650001,  // in and out: CZRHDSmartCfg (the current disk's attributes)
    ZR_CMD_GET_NASCFG = 91,              // out: CZRNasCfg (the network disk slots)
    ZR_CMD_SET_NASCFG = 92,              // in: CZRNasCfg
    ZR_CMD_NAS_TEST = 0x5b0001,          // in: CZRNasInfo (the slot record mounted once as a test)
    ZR_CMD_GET_CLOUDSTORAGE = 93,        // out: CZRCloudStorageCfg (current channel set first)
    ZR_CMD_SET_CLOUDSTORAGE = 94,        // in: CZRCloudStorageCfg (the channel's upload settings)
    ZR_CMD_COPY_CLOUDSTORAGE = 0x5e0003, // in: CZRCloudStorageCfg (the upload settings of several channels)
    ZR_CMD_GET_CLOUDBIND = 0x5d0001,     // out: CZRCloudBindInfo (the bound type and its state)
    ZR_CMD_SET_CLOUDBIND = 0x5e0001,     // in: CZRCloudBindInfo
    ZR_CMD_CLOUD_BIND = 0x5e0002,        // in: CZRCloudBindRequest (starts binding a type)
    ZR_CMD_CLOUD_UNBIND = 0x5e0004,      // in: CZRCloudBindInfo (the bound type is removed)
    ZR_CMD_GET_CLOUDBIND_STATE = 0x5d0002, // out: CZRCloudBindState (how the binding goes)
    ZR_CMD_GET_SNAPCFG = 97,             // out: CZRSnapCfg (current channel set first)
    ZR_CMD_SET_SNAPCFG = 98,             // in: CZRSnapCfg
    // Device clock, online clients, record state
    ZR_CMD_GET_TIMECFG = 5,          // out: CZRTimeCfg
    ZR_CMD_SET_TIMECFG = 6,          // in: CZRTimeCfg
    ZR_CMD_GET_ONLINEUSER = 126,     // out: CZROnlineUserCfg
    ZR_CMD_ONLINEUSER_ACTION = 127,  // out: the whole CZROnlineUserCfg, one entry marked by its action
    ZR_CMD_GET_RECORDSTATUS = 128,   // out: CZRRecordStatusCfg
    // Recording
    ZR_CMD_GET_RECORDCTRL = 95,  // out: CZRRecordCtrl
    ZR_CMD_SET_RECORDCTRL = 96,  // in: CZRRecordCtrl
    ZR_CMD_GET_RECORDCFG = 99,   // out: CZRRecordCfg (related channel set first)
    ZR_CMD_SET_RECORDCFG = 100,  // in: CZRRecordCfg (with the channel's record mode)
    // Encoding
    ZR_CMD_GET_CODECFG = 103,     // out: CZRCodeCfg (channel set first)
    ZR_CMD_SET_CODECFG = 104,     // in: CZRCodeCfg (a size of another group restarts the device)
    // Zero channel
    ZR_CMD_GET_CHANNELZERO = 150,     // out: CZRChannelZeroCfg
    ZR_CMD_SET_CHANNELZERO = 151,     // in: CZRChannelZeroCfg
    ZR_CMD_CHANNELZERO_DEFAULT = 163, // no object: the zero channel back to its factory settings
    // Channel management
    ZR_CMD_GET_CHANNELSETTING = 83, // out: CZRChannelSetting (every IP channel)
    ZR_CMD_SET_CHANNELSETTING = 84, // in: CZRChannelSetting (its channel field: the channel, -1 all)
    ZR_CMD_SEARCH_IPC = 85,         // out: CZRSearchIPCInfo (the cameras on the recorder's network)
    ZR_CMD_AUTO_IPC_ADDRESS = 86,   // in: CZRSearchIPCInfo (cameras to move into the recorder's network)
    ZR_CMD_GET_CHANNELSTATE = 90,   // out: CZRChannelsState
    ZR_CMD_GET_CHNMODE = 53,        // out: CZRChnModeCfg
    ZR_CMD_SET_CHNMODE = 54,        // in: CZRChnModeCfg (another mode restarts the recorder)
    ZR_CMD_GET_CHNMODE_EX = 81,     // out: CZRChnModeCfgEx
    ZR_CMD_SET_CHNMODE_EX = 82,     // in: CZRChnModeCfgEx (another channel mode restarts the recorder)
    ZR_CMD_GET_CVBS = 129,          // out: CZRCVBSCfg
    ZR_CMD_SET_CVBS = 130,          // in: CZRCVBSCfg
    ZR_CMD_GET_DEVICEMODE = 138,    // out: CZRDeviceModeCfg
    ZR_CMD_SET_DEVICEMODE = 139,    // in: CZRDeviceModeCfg (another mode restarts the recorder)
    ZR_CMD_GET_SMARTCHANNEL = 161,  // out: CZRSmartChannel (smart analysis)
    ZR_CMD_SET_SMARTCHANNEL = 162,  // in: CZRSmartChannel (a change restarts the recorder)
    ZR_CMD_GET_FACECHANNEL = 186,   // out: CZRSmartChannel (face detection)
    ZR_CMD_SET_FACECHANNEL = 187,   // in: CZRSmartChannel (a change restarts the recorder)
    ZR_CMD_GET_HUMANCHANNEL = 188,  // out: CZRSmartChannel (human body detection)
    ZR_CMD_SET_HUMANCHANNEL = 189,  // in: CZRSmartChannel (a change restarts the recorder)
    ZR_CMD_GET_CROPCFG = 115,       // out: CZRCropCfg (its channel field set first: an analog channel, -1 all)
    ZR_CMD_SET_CROPCFG = 116,       // in: CZRCropCfg (its channel field: the channel, -1 every analog channel)
    // Smart analytics events
    ZR_CMD_GET_SMART_CROSSLINE = 59,   // out: CZRSmartEvent of line crossing (channel set first)
    ZR_CMD_SET_SMART_CROSSLINE = 60,   // in: CZRSmartEvent (its channel field: the channel written)
    // The other kinds read and write a CZRSmartEvent of their kind the same way.
    ZR_CMD_GET_SMART_AREALEFT = 61,
    ZR_CMD_SET_SMART_AREALEFT = 62,
    ZR_CMD_GET_SMART_AREALOSE = 63,
    ZR_CMD_SET_SMART_AREALOSE = 64,
    ZR_CMD_GET_SMART_AREAIN = 65,
    ZR_CMD_SET_SMART_AREAIN = 66,
    ZR_CMD_GET_SMART_AREAOUT = 67,
    ZR_CMD_SET_SMART_AREAOUT = 68,
    ZR_CMD_GET_SMART_AREAMOVE = 69,
    ZR_CMD_SET_SMART_AREAMOVE = 70,
    ZR_CMD_GET_SMART_WANDER = 71,
    ZR_CMD_SET_SMART_WANDER = 72,
    ZR_CMD_GET_SMART_GATHER = 73,
    ZR_CMD_SET_SMART_GATHER = 74,
    ZR_CMD_GET_SMART_PARKING = 75,
    ZR_CMD_SET_SMART_PARKING = 76,
    ZR_CMD_GET_SMART_INTRUSION = 77,
    ZR_CMD_SET_SMART_INTRUSION = 78,
    ZR_CMD_GET_SMART_PASSLINE = 152,
    ZR_CMD_SET_SMART_PASSLINE = 153,
    ZR_CMD_GET_SMART_VIRTUALFOCAL = 154,
    ZR_CMD_SET_SMART_VIRTUALFOCAL = 155,
    ZR_CMD_GET_SMART_AUDIOEXCEPTION = 156,
    ZR_CMD_SET_SMART_AUDIOEXCEPTION = 157,
    ZR_CMD_GET_SMART_AUDIO_LEVEL = 158,  // in and out: CZRSmartAudioSurveillance (channel set first)
    ZR_CMD_GET_SMART_SCENECHANGE = 159,
    ZR_CMD_SET_SMART_SCENECHANGE = 160,
    ZR_CMD_GET_PASSLINE_REPORT = 166,    // in and out: CZRPassLineReportCfg (the query set first)
    ZR_CMD_GET_PTZ_ADV = 174,            // out: CZRPtzAdvCfg (channel set first)
    ZR_CMD_GET_PTZ_PRESETS = 125,        // out: CZRPtzPresetPointCfg (channel set first)
    ZR_CMD_GET_PTZ_CURRENT_PRESET = 193, // out: CZRPTZSmartCurrentPreset (channel set first)
    // PTZ
    ZR_CMD_GET_PTZ_CLEAR_ABILITY = 144, // out: CZRPTZCfgClearAbility
    ZR_CMD_PTZ_CLEAR = 145,             // out (the record goes as the output argument): CZRPTZCfgClear
    ZR_CMD_GET_PTZ_WATCH = 146,         // out: CZRPTZWatchCfg (every channel)
    ZR_CMD_SET_PTZ_WATCH = 147,         // out (the record goes as the output argument): CZRPTZWatchCfg
    ZR_CMD_GET_PTZ_OSD = 148,           // out: CZRPTZOSDCfg
    ZR_CMD_SET_PTZ_OSD = 149,           // out (the record goes as the output argument): CZRPTZOSDCfg
    ZR_CMD_GET_PTZ_SMART_TRACK = 176,   // out: CZRPtzSmartObjectTrack (channel set first)
    ZR_CMD_SET_PTZ_SMART_TRACK = 177,   // in: CZRPtzSmartObjectTrack
    ZR_CMD_GET_CHANNELPTZ = 109,        // out: CZRChannelPTZCfg (channel set first)
    ZR_CMD_SET_CHANNELPTZ = 110,        // in: CZRChannelPTZCfg
    // Image settings: the whole configuration of every channel, and the group commands, each
    // taking one channel's CZRCameraImageChnCfg as input and applying the group it names
    ZR_CMD_GET_IMAGECFG = 105,               // out: CZRCameraImageCfg
    ZR_CMD_SET_IMAGECFG = 106,               // in: CZRCameraImageCfg
    ZR_CMD_IMAGE_COLOUR = 0x6a0002,          // brightness, contrast, saturation, hue, sharpness
    ZR_CMD_IMAGE_COLOUR_SECTION = 0x6a0003,  // the colours with their periods of the day
    ZR_CMD_IMAGE_IRIS = 0x6a0004,
    ZR_CMD_IMAGE_EXPOSURE = 0x6a0005,
    ZR_CMD_IMAGE_NOISE = 0x6a0007,
    ZR_CMD_IMAGE_BACKLIGHT = 0x6a0008,
    ZR_CMD_IMAGE_VIDEO = 0x6a0009,           // mirror and rotation
    ZR_CMD_IMAGE_WDR = 0x6a000a,
    ZR_CMD_IMAGE_DAYNIGHT = 0x6a000b,
    ZR_CMD_IMAGE_DEFOG = 0x6a000d,
    ZR_CMD_IMAGE_FILLLIGHT = 0x6a000e,       // infrared fill light
    ZR_CMD_IMAGE_SMARTLIGHT = 0x6a000f,
    ZR_CMD_IMAGE_WHITEBALANCE = 0x6a0010,
    ZR_CMD_IMAGE_MODE = 0x6a0011,
    ZR_CMD_IMAGE_DEFAULT = 0x6a0012,         // the channel's image settings back to the factory's
    ZR_CMD_IMAGE_INPUTMODE = 0x6a0013,
    ZR_CMD_IMAGE_WARMLIGHT = 0x6a0014,       // warm (white) fill light, without its delay
    ZR_CMD_IMAGE_EIS = 0x6a0015,
    ZR_CMD_IMAGE_ILLDELAY = 0x6a0016,        // the illuminator delay
    ZR_CMD_IMAGE_ILLSCHEDULE = 0x6a0017,     // the weekly fill-light timetable
    // On-screen display and privacy masks
    ZR_CMD_GET_CHNOSD = 15,      // out: CZRChnOSDCfg (channel set first)
    ZR_CMD_SET_CHNOSD = 16,      // in: CZRChnOSDCfg
    ZR_CMD_GET_AREACOVER = 107,  // out: CZRChannelAreaCover (channel set first)
    ZR_CMD_SET_AREACOVER = 108,  // in: CZRChannelAreaCover
    // Device log
    ZR_CMD_LOG_QUERY = 0x150001, // in: CZRLogQueryConditions, out: CZRLogList
    ZR_CMD_LOG_CLEAR = 0x160001, // no object: empties the device's log
    ZR_CMD_GET_LOGCFG = 21,      // out: CZRLogCfg (what the device records)
    ZR_CMD_SET_LOGCFG = 22,      // in: CZRLogCfg
    // HTTPS and certificates
    ZR_CMD_GET_HTTPSCFG = 121,   // out: CZRHttpsCfg
    ZR_CMD_SET_HTTPSCFG = 122,   // in: CZRHttpsCfg (the enabled state)
    ZR_CMD_HTTPS_CERT = 123,     // out: CZRHttpsCtfInfo, its operation set (the answer in the same record)
    // Audio and regions of interest
    ZR_CMD_GET_AUDIOCFG = 111,   // out: CZRChannelAudioCfg (channel set first)
    ZR_CMD_SET_AUDIOCFG = 112,   // in: CZRChannelAudioCfg
    ZR_CMD_GET_ROICFG = 113,     // out: CZRChannelROICfg (channel set first)
    ZR_CMD_SET_ROICFG = 114,     // in: CZRChannelROICfg
};

// Commands of ZRDevicePTZControl beyond the movements the PTZ pages send.
enum ZRPtzCommand : int {
    ZR_PTZ_GOTO_PRESET = 10, // the preset number goes in the speed argument
};

