#pragma once

#include "sdk/config/IZRConfig.h"

#include <QString>
#include <QVector>

// How a recorder weighs recording against playback (commands 138 and 139): the current mode and
// the modes it offers. Another mode takes effect after a restart.
class CZRDeviceModeCfg final : public ZRConfigValue<CZRDeviceModeCfg, ZR_CFG_DEVICE_MODE>
{
public:
    enum Mode : int { RecordFirst = 0x1, PlaybackFirst = 0x2 };

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    int GetModeMask() const { return m_mask; }
    void SetModeMask(int mask) { m_mask = mask; }
    bool Offers(int mode) const { return (mode == RecordFirst || mode == PlaybackFirst) && (m_mask & mode); }

    bool operator==(const CZRDeviceModeCfg &o) const { return m_mode == o.m_mode && m_mask == o.m_mask; }
    const char *GetTypeName() const override { return "CZRDeviceModeCfg"; }
    FieldList Fields() const override;

private:
    int m_mode = RecordFirst;
    int m_mask = RecordFirst;
};

// The input resolutions a channel can take, as resolution types.
struct CZRSupportMode
{
    QVector<int> types;
    int GetCount() const { return types.size(); }
    int GetType(int i) const { return i >= 0 && i < types.size() ? types.at(i) : -1; }
    bool Offers(int type) const { return types.contains(type); }
    bool operator==(const CZRSupportMode &o) const { return types == o.types; }
};

// What an analog channel runs: its input resolution (or an IP channel in its place, or nothing)
// and the signal protocol it expects.
struct CZRChannelMode
{
    int resolution = 255;
    int protocol = 0;
    bool operator==(const CZRChannelMode &o) const { return resolution == o.resolution && protocol == o.protocol; }
};

// A signal protocol an analog channel can be set to, with the name the device gives it.
struct CZRSettingType
{
    int type = 0;
    QString name;
    bool operator==(const CZRSettingType &o) const { return type == o.type && name == o.name; }
};

// The channel modes of a hybrid recorder (commands 81 and 82): per analog channel the offered
// input resolutions and its mode, per digital channel the offered resolutions, and the signal
// protocols analog channels can be set to. Another channel mode takes effect after a restart.
class CZRChnModeCfgEx final : public ZRConfigValue<CZRChnModeCfgEx, ZR_CFG_CHN_MODE_EX>
{
public:
    // An IP channel takes the analog channel's place; the channel runs nothing.
    static constexpr int IpChannel = 254;
    static constexpr int NoResolution = 255;
    static constexpr int MaxChannels = 64;
    static constexpr int MaxModes = 16;
    static constexpr int MaxSettingTypes = 16;
    static constexpr int NameBytes = 32;

    int GetAnalogCount() const { return m_analog.size(); }
    int GetDigitCount() const { return m_digit.size(); }
    // Sets the number of analog channels (at most MaxChannels); new ones offer nothing.
    void SetAnalogCount(int count);
    void SetDigitCount(int count);
    const CZRSupportMode *GetAnalogResolution(int channel) const;
    // Keeps at most MaxModes types.
    void SetAnalogResolution(int channel, const CZRSupportMode &modes);
    const CZRSupportMode *GetDigitResolution(int channel) const;
    void SetDigitResolution(int channel, const CZRSupportMode &modes);
    const CZRChannelMode *GetChannelMode(int channel) const;
    void SetChannelMode(int channel, const CZRChannelMode &mode);

    int GetSettingTypeCount() const { return m_settingTypes.size(); }
    const CZRSettingType *GetSettingType(int i) const;
    bool OffersSettingType(int type) const;
    // Keeps at most MaxSettingTypes types, each name within its field.
    void SetSettingTypes(const QVector<CZRSettingType> &types);

    bool operator==(const CZRChnModeCfgEx &o) const
    {
        return m_analog == o.m_analog && m_digit == o.m_digit && m_modes == o.m_modes && m_settingTypes == o.m_settingTypes;
    }
    const char *GetTypeName() const override { return "CZRChnModeCfgEx"; }
    FieldList Fields() const override;

private:
    QVector<CZRSupportMode> m_analog;
    QVector<CZRSupportMode> m_digit;
    QVector<CZRChannelMode> m_modes; // one per analog channel
    QVector<CZRSettingType> m_settingTypes;
};

// Which channels run a smart function (smart analysis, face detection or human body detection,
// each its own pair of commands) and how many analog channels may. Bit c is channel c.
class CZRSmartChannel final : public ZRConfigValue<CZRSmartChannel, ZR_CFG_SMART_CHANNEL>
{
public:
    static constexpr int MaxChannels = 64;

    int GetSmartAnalogChannelMaxCount() const { return m_maxAnalog; }
    void SetSmartAnalogChannelMaxCount(int count) { m_maxAnalog = count; }
    int GetChannelCount() const { return m_channels; }
    void SetChannelCount(int count) { m_channels = qBound(0, count, MaxChannels); }
    bool IsSmartChannel(int channel) const { return bit(channel) & m_mask; }
    // A channel beyond the record is ignored.
    void SetSmartChannel(int channel, bool on);
    quint64 GetSmartMask() const { return m_mask; }
    // The smart channels among `count` channels from `first`.
    int CountSmart(int first, int count) const;

    bool operator==(const CZRSmartChannel &o) const
    {
        return m_maxAnalog == o.m_maxAnalog && m_channels == o.m_channels && m_mask == o.m_mask;
    }
    const char *GetTypeName() const override { return "CZRSmartChannel"; }
    FieldList Fields() const override;

private:
    quint64 bit(int channel) const { return channel >= 0 && channel < m_channels ? quint64(1) << channel : 0; }

    int m_maxAnalog = 0;
    int m_channels = 0;
    quint64 m_mask = 0;
};
