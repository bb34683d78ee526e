#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

class ZRSecret;

// Type ids of the configuration objects; the emulator's command table checks them.
// A new value class adds one id here.
enum ZRConfigType : int {
    ZR_CFG_NONE = 0,
    ZR_CFG_ABILITY_OPTION = 1,
    ZR_CFG_DEVICE_INFO = 2,
    ZR_CFG_USER_AUTH = 3,
    ZR_CFG_USER_ACCOUNT = 4,
    ZR_CFG_FISHEYE_CHNSHOW = 5,
    ZR_CFG_URL_INFO = 6,
    // User accounts
    ZR_CFG_GROUP_INFO = 7,
    ZR_CFG_PASSWORD_RULE = 8,
    ZR_CFG_PASSWORD_RESULT = 9,
    ZR_CFG_ALARM_SCHEDULE = 30,
    ZR_CFG_ALARM_LINK = 31,
    // Page services
    ZR_CFG_SMART_EXCLUDE = 40,
    ZR_CFG_SMART_PLAN = 41,
    ZR_CFG_SMART_REJECT = 42,
    ZR_CFG_ALARM_REGION = 43,
    ZR_CFG_DISPLAY = 44,
    ZR_CFG_CLOUD = 45,
    // Alarm events
    ZR_CFG_ALARM_CFG = 120,
    ZR_CFG_MOTION_FILTER = 121,
    ZR_CFG_LIGHT_DETER = 122,
    // System information and general settings
    ZR_CFG_NET_CFG = 100,
    ZR_CFG_GENERAL_CFG = 101,
    ZR_CFG_HDD_CFG = 102,
    ZR_CFG_CLOUD_UPGRADE = 103,
    ZR_CFG_EMU_CLOUD_SERVER = 119, // the emulated device's own record, never sent
    // Network services
    ZR_CFG_UPNPTM = 130,
    ZR_CFG_BONJOUR = 131,
    ZR_CFG_TEST_IP_CONFLICT = 138,
    ZR_CFG_NTP = 132,
    ZR_CFG_PPPOE = 133,
    ZR_CFG_UPNP = 134,
    ZR_CFG_MULTICAST = 135,
    ZR_CFG_IPV6 = 136,
    ZR_CFG_SNMP = 137,
    // E-mail, FTP, DDNS and access control
    ZR_CFG_EMAIL = 150,
    ZR_CFG_FTP = 151,
    ZR_CFG_FTP_SERVER = 152,
    ZR_CFG_DDNS = 153,
    ZR_CFG_DDNS_TEST = 154,
    ZR_CFG_IP_ACCESS = 155,
    ZR_CFG_EMU_SERVER_TESTS = 156, // the emulated device's own record, never sent
    // Wireless links and the patrol
    ZR_CFG_WIFI = 170,
    ZR_CFG_MOBILE = 171,
    ZR_CFG_PATROL = 172,
    // Maintenance
    ZR_CFG_SYSTEM_MAINTAIN = 173,
    // Disks
    ZR_CFG_HDD_ADVANCED = 180,
    // Network disks and snapshots
    ZR_CFG_NAS = 181,
    ZR_CFG_NAS_INFO = 182,
    ZR_CFG_SNAP = 183,
    // Device clock, online clients, record state
    ZR_CFG_TIME = 176,
    ZR_CFG_ONLINE_USER = 177,
    ZR_CFG_RECORD_STATUS = 178,
    ZR_CFG_EMU_CLOCK_MARK = 179, // the emulated device's own record, never sent
    // Recording
    ZR_CFG_RECORD_CTRL = 174,
    ZR_CFG_RECORD = 175,
    // Encoding
    ZR_CFG_CODE_CFG = 240,
    ZR_CFG_COAX_AUDIO = 242,
    ZR_CFG_CHANNEL_ZERO = 248,
    // Channel management
    ZR_CFG_CHANNEL_SETTING = 210,
    ZR_CFG_SEARCH_IPC = 211,
    ZR_CFG_CHANNELS_STATE = 212,
    ZR_CFG_CHN_MODE = 213,
    // PTZ
    ZR_CFG_PTZ_CLEAR_ABILITY = 230,
    ZR_CFG_PTZ_CLEAR = 231,
    ZR_CFG_PTZ_WATCH = 232,
    ZR_CFG_PTZ_OSD = 233,
    ZR_CFG_PTZ_SMART_TRACK = 234,
    ZR_CFG_PTZ_TIMING_TASK = 235,
    ZR_CFG_EMU_PTZ_MOTION = 236, // the emulated device's own record, never sent
    ZR_CFG_CHANNEL_PTZ = 237,
    // Image settings and illumination
    ZR_CFG_CAMERA_IMAGE = 220,
    ZR_CFG_CAMERA_IMAGE_CHN = 221,
    ZR_CFG_ILLUMINATION = 222,
    // On-screen display and privacy masks
    ZR_CFG_CHN_OSD = 260,
    ZR_CFG_AREA_COVER = 261,
    // Device log
    ZR_CFG_LOG_QUERY = 190,
    ZR_CFG_LOG_LIST = 191,
    ZR_CFG_LOG_CFG = 192,
    // HTTPS and certificates
    ZR_CFG_HTTPS_CTF_INFO = 200,
    ZR_CFG_HTTPS = 201,
    ZR_CFG_EMU_CERT_STORE = 202, // the emulated device's own record, never sent
    // Picture crop and smart function choice
    ZR_CFG_CROP = 530,
    ZR_CFG_SMART_CHOICE = 531,
    // Image stitching and fish-eye cameras
    ZR_CFG_IMAGE_STITCHING = 660,
    ZR_CFG_FISHEYE = 661,
    ZR_CFG_FISHEYE_SINGLE = 662,
    // Cloud storage
    ZR_CFG_CLOUD_TYPE = 620,
    ZR_CFG_CLOUD_CHANNEL = 621,
    ZR_CFG_CLOUD_STORAGE = 622,
    ZR_CFG_CLOUD_BIND_INFO = 623,
    ZR_CFG_CLOUD_BIND_REQUEST = 624,
    ZR_CFG_CLOUD_BIND_STATE = 625,
    // Auxiliary output, device and channel modes, smart channels
    ZR_CFG_CVBS = 640,
    ZR_CFG_DEVICE_MODE = 641,
    ZR_CFG_CHN_MODE_EX = 642,
    ZR_CFG_SMART_CHANNEL = 643,
    // RAID controller and disk health
    ZR_CFG_RAID_INFO = 600,
    ZR_CFG_RAID_DISKS = 601,
    ZR_CFG_RAID_OPERATION = 602,
    ZR_CFG_RAID_STATUS = 603,
    ZR_CFG_HD_SMART = 604,
    // Audio and regions of interest
    ZR_CFG_CHANNEL_AUDIO = 720,
    ZR_CFG_CHANNEL_ROI = 721,
    // Face libraries
    ZR_CFG_FACE_DATABASES = 700,
    ZR_CFG_FACE_DATABASE = 701,
    ZR_CFG_FACE_PERSON = 702,
    ZR_CFG_FACE_QUERY = 703,
    ZR_CFG_FACE_PICTURE_SET = 704,
    ZR_CFG_FACE_MODELING = 705,
    ZR_CFG_EMU_FACE_STORE = 706, // the emulated device's own record, never sent
    // Smart analytics events
    ZR_CFG_SMART_EVENT = 680,
    // Presets of a dome, as the smart event pages read them
    ZR_CFG_PTZ_ADV = 682,
    ZR_CFG_PTZ_PRESET_POINTS = 683,
    ZR_CFG_PTZ_CURRENT_PRESET = 684,
    // The sound level of the audio exception and the counting line's report
    ZR_CFG_SMART_AUDIO_LEVEL = 800,
    ZR_CFG_PASSLINE_REPORT = 801,
    // Licence plates: the libraries, one library operation, a library's plates, and the
    // detection and compare records with their alarms
    ZR_CFG_LP_LIBRARIES = 820,
    ZR_CFG_LP_LIBRARY_OP = 821,
    ZR_CFG_LP_PLATES = 822,
    ZR_CFG_LP_BASE = 823,
    ZR_CFG_LP_ALARM = 824,
    ZR_CFG_LP_COMPARE_BASE = 825,
    ZR_CFG_LP_COMPARE_ALARM = 826,
    // Face analysis: the streams it takes, their state, live snapshots and the snapshot overlay
    ZR_CFG_FACE_STREAM = 840,
    ZR_CFG_FACE_STREAM_STATE = 841,
    ZR_CFG_PREVIEW_SNAPSHOT = 842,
    ZR_CFG_FACE_OVERLAY = 843,
    ZR_CFG_EMU_FACE_STREAM_CLOCK = 844, // the emulated device's own record, never sent
};

// Base of the configuration objects passed to ZRDeviceIoControl. Plain copyable values.
// Dump() and ToXml() give a readable text of the fields (for logs and test failure messages);
// both are built from Fields(), so a value class lists its fields once.
class IZRConfig
{
public:
    using FieldList = QVector<QPair<QString, QString>>;

    virtual ~IZRConfig() = default;
    virtual int GetType() const = 0;
    virtual const char *GetTypeName() const = 0;
    virtual IZRConfig *clone() const = 0;
    virtual FieldList Fields() const = 0;
    // The channel the object addresses, or -1 when it addresses none.
    virtual int GetChannel() const { return -1; }
    // Addresses the object to a channel; an object that addresses none ignores it.
    virtual void SetChannel(int) {}
    // Copies another object of the same type into this one; false on a type mismatch.
    virtual bool assignFrom(const IZRConfig &other) = 0;
    // Each secret the object holds (passwords, keys, community strings), nested ones included;
    // an object that holds none visits nothing.
    virtual void VisitSecrets(const std::function<void(ZRSecret &)> &) {}

    QString Dump() const;  // "CZRDeviceInfo{type=102, model=NVR-16, ...}"
    QString ToXml() const; // <CZRDeviceInfo><type>102</type>...</CZRDeviceInfo>, escaped

protected:
    IZRConfig() = default;
    IZRConfig(const IZRConfig &) = default;
    IZRConfig &operator=(const IZRConfig &) = default;
};

// Supplies GetType, GetTypeName and clone for a value class D.
template<typename D, int TypeId>
class ZRConfigValue : public IZRConfig
{
public:
    static constexpr int Type = TypeId;
    int GetType() const override { return TypeId; }
    IZRConfig *clone() const override { return new D(static_cast<const D &>(*this)); }
    bool assignFrom(const IZRConfig &other) override
    {
        if (other.GetType() != TypeId)
            return false;
        static_cast<D &>(*this) = static_cast<const D &>(other);
        return true;
    }
};

// Casts a configuration object to its value class when the type id matches, else nullptr.
template<typename T>
T *zrconfig_cast(IZRConfig *cfg)
{
    return cfg && cfg->GetType() == T::Type ? static_cast<T *>(cfg) : nullptr;
}
template<typename T>
const T *zrconfig_cast(const IZRConfig *cfg)
{
    return cfg && cfg->GetType() == T::Type ? static_cast<const T *>(cfg) : nullptr;
}
