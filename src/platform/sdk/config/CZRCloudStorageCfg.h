#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// Cloud storage: the services a device offers, what each channel uploads, the binding to one
// service and the request that binds it.

// One cloud service the device offers: its type value and name, whether it is an object-storage
// service (bound with access keys) and the address where an operator authorises the device.
#define CZR_CLOUD_TYPE_FIELDS(FIELD, RANGED)                                                                           \
    FIELD(int, Type, type, 0)                                                                                          \
    FIELD(QString, Name, name, {})                                                                                     \
    FIELD(bool, ObjectStorage, objectStorage, false)                                                                   \
    FIELD(QString, AuthUrl, authUrl, {})

class CZRCloudType final : public ZRConfigValue<CZRCloudType, ZR_CFG_CLOUD_TYPE>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRCloudType, CZR_CLOUD_TYPE_FIELDS)
};

// What one channel uploads: pictures (general, event), recordings (general, event; main and
// sub stream), into which directory and in files of how many minutes.
#define CZR_CLOUD_CHANNEL_FIELDS(FIELD, RANGED)                                                                        \
    FIELD(int, Channel, channel, 0)                                                                                    \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(bool, PicGeneral, picGeneral, false)                                                                         \
    FIELD(bool, PicEvent, picEvent, false)                                                                             \
    FIELD(bool, RecGeneral, recGeneral, false)                                                                         \
    FIELD(bool, RecEvent, recEvent, false)                                                                             \
    FIELD(bool, RecMainStream, recMainStream, false)                                                                   \
    FIELD(bool, RecSubStream, recSubStream, false)                                                                     \
    FIELD(QString, UploadDir, uploadDir, {})                                                                           \
    RANGED(int, FileLength, fileLength, 10, 1, 60)

class CZRCloudChannel final : public ZRConfigValue<CZRCloudChannel, ZR_CFG_CLOUD_CHANNEL>
{
public:
    // The directory field of the device, in characters.
    static constexpr int MaxUploadDirChars = 63;

    ZR_DECLARE_PLAIN_VALUE(CZRCloudChannel, CZR_CLOUD_CHANNEL_FIELDS)

    // The enable flag and the six upload choices of another channel.
    void CopyChoices(const CZRCloudChannel &from)
    {
        SetEnabled(from.GetEnabled());
        SetPicGeneral(from.GetPicGeneral());
        SetPicEvent(from.GetPicEvent());
        SetRecGeneral(from.GetRecGeneral());
        SetRecEvent(from.GetRecEvent());
        SetRecMainStream(from.GetRecMainStream());
        SetRecSubStream(from.GetRecSubStream());
    }
};

// The cloud types the device offers and the upload settings of the addressed channel (commands
// 93 read, 94 write); the copy command (0x5e0003) carries several channels' settings.
class CZRCloudStorageCfg final : public ZRConfigValue<CZRCloudStorageCfg, ZR_CFG_CLOUD_STORAGE>
{
public:
    static constexpr int MaxCloudTypes = 16;

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    int GetCloudTypeCount() const { return m_types.size(); }
    const CZRCloudType *GetCloudType(int i) const { return i >= 0 && i < m_types.size() ? &m_types[i] : nullptr; }
    const CZRCloudType *FindCloudType(int type) const;
    // False beyond MaxCloudTypes.
    bool AddCloudType(const CZRCloudType &type);
    void ClearCloudTypes() { m_types.clear(); }

    int GetChannelCount() const { return m_channels.size(); }
    const CZRCloudChannel *GetChannelInfo(int i) const { return i >= 0 && i < m_channels.size() ? &m_channels[i] : nullptr; }
    // The settings of a channel, or null when the record does not carry it.
    const CZRCloudChannel *FindChannel(int channel) const;
    CZRCloudChannel *FindChannel(int channel);
    // Adds a channel's settings or replaces those the record carries.
    void SetChannelInfo(const CZRCloudChannel &info);
    void ClearChannels() { m_channels.clear(); }

    bool operator==(const CZRCloudStorageCfg &o) const
    {
        return m_channel == o.m_channel && m_types == o.m_types && m_channels == o.m_channels;
    }
    bool operator!=(const CZRCloudStorageCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRCloudStorageCfg"; }
    FieldList Fields() const override;

private:
    int m_channel = 0;
    QVector<CZRCloudType> m_types;
    QVector<CZRCloudChannel> m_channels;
};

// The device's binding (0x5d0001 read, 0x5e0001 write, 0x5e0004 removes the bound type).
enum ZRCloudBindState : int { ZR_CLOUD_UNBOUND = 0, ZR_CLOUD_BINDING = 1, ZR_CLOUD_BOUND = 2 };

#define CZR_CLOUD_BIND_INFO_FIELDS(FIELD, RANGED)                                                                      \
    FIELD(int, CloudType, cloudType, 0)                                                                                \
    RANGED(int, State, state, 0, 0, 2)                                                                                 \
    FIELD(QString, Account, account, {})                                                                               \
    FIELD(bool, SpaceFull, spaceFull, false)                                                                           \
    FIELD(bool, NetworkFault, networkFault, false)

class CZRCloudBindInfo final : public ZRConfigValue<CZRCloudBindInfo, ZR_CFG_CLOUD_BIND_INFO>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRCloudBindInfo, CZR_CLOUD_BIND_INFO_FIELDS)
};

// A bind request (0x5e0002): the type and the authorisation code, or for an object-storage type
// the access key id, the secret access key, the bucket and the region. The code and the secret
// never appear in the record's text.
#define CZR_CLOUD_BIND_REQUEST_FIELDS(FIELD, RANGED)                                                                   \
    FIELD(int, CloudType, cloudType, 0)                                                                                \
    FIELD(ZRSecret, AuthCode, authCode, {})                                                                            \
    FIELD(QString, KeyId, keyId, {})                                                                                   \
    FIELD(ZRSecret, SecretKey, secretKey, {})                                                                          \
    FIELD(QString, Bucket, bucket, {})                                                                                 \
    FIELD(QString, Region, region, {})

class CZRCloudBindRequest final : public ZRConfigValue<CZRCloudBindRequest, ZR_CFG_CLOUD_BIND_REQUEST>
{
public:
    static constexpr int MaxTextBytes = 127;

    ZR_DECLARE_PLAIN_VALUE(CZRCloudBindRequest, CZR_CLOUD_BIND_REQUEST_FIELDS)
};

// How the last bind request goes (0x5d0002): the type asked for and its progress.
enum ZRCloudBindProgress : int { ZR_CLOUD_BIND_IDLE = 0, ZR_CLOUD_BIND_RUNNING = 1, ZR_CLOUD_BIND_DONE = 2, ZR_CLOUD_BIND_FAILED = 3 };

#define CZR_CLOUD_BIND_STATE_FIELDS(FIELD, RANGED)                                                                     \
    FIELD(int, CloudType, cloudType, 0)                                                                                \
    RANGED(int, Progress, progress, 0, 0, 3)

class CZRCloudBindState final : public ZRConfigValue<CZRCloudBindState, ZR_CFG_CLOUD_BIND_STATE>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRCloudBindState, CZR_CLOUD_BIND_STATE_FIELDS)
};
