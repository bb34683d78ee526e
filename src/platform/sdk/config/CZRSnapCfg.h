#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/ZRRange.h"

#include <QVector>

#include <array>

// The time units a snapshot interval is given in.
enum ZREmTimeUnit : int {
    ZR_TIMEUNIT_DAY = 0,
    ZR_TIMEUNIT_HOUR = 1,
    ZR_TIMEUNIT_MINUTE = 2,
    ZR_TIMEUNIT_SECOND = 3,
    ZR_TIMEUNIT_MS = 4,
    ZR_TIMEUNIT_COUNT = 5
};

// How snapshots of a channel are triggered.
enum ZREmSnapMode : int {
    ZR_SNAPMODE_MANUAL = 0,
    ZR_SNAPMODE_PERIOD = 1,
    ZR_SNAPMODE_EVENT = 2,
    ZR_SNAPMODE_ALARM = 3,
    ZR_SNAPMODE_TIMED = 4,
    ZR_SNAPMODE_INIT = 5,
    ZR_SNAPMODE_COUNT = 6
};

// One snapshot mode of a channel: on or off, the interval between pictures in the unit the
// operator chose (each unit the mode offers has its own value and bounds), how many pictures a
// trigger takes (where the mode has a count), and the weekly periods it is armed in.
class CZRSnapMode
{
public:
    static constexpr ZRRange SnapNumRange{1, 10};

    explicit CZRSnapMode(int mode = ZR_SNAPMODE_MANUAL) : m_mode(mode) {}

    int GetMode() const { return m_mode; }
    bool IsEnable() const { return m_enabled; }
    void SetEnable(bool on) { m_enabled = on; }

    static bool IsValidUnit(int unit) { return unit >= 0 && unit < ZR_TIMEUNIT_COUNT; }
    bool IsSupportTimeUnit(int unit) const { return IsValidUnit(unit) && m_units[unit].offered; }
    // The unit the device counts the interval in.
    int GetTimeUnit() const { return m_unit; }
    void SetTimeUnit(int unit) { m_unit = unit; }
    // 0 for a unit the mode does not offer.
    int GetInterval(int unit) const { return IsValidUnit(unit) ? m_units[unit].value : 0; }
    void SetInterval(int unit, int value)
    {
        if (IsValidUnit(unit))
            m_units[unit].value = value;
    }
    int GetMinInterval(int unit) const { return IsValidUnit(unit) ? m_units[unit].min : 0; }
    int GetMaxInterval(int unit) const { return IsValidUnit(unit) ? m_units[unit].max : 0; }
    ZRRange IntervalRange(int unit) const { return {GetMinInterval(unit), GetMaxInterval(unit)}; }
    // Offers a unit with its bounds (the device's side).
    void OfferTimeUnit(int unit, int min, int max, int value)
    {
        if (IsValidUnit(unit))
            m_units[unit] = {true, value, min, max};
    }

    bool HasSnapNum() const { return m_hasCount; }
    void SetHasSnapNum(bool has) { m_hasCount = has; }
    int GetSnapNum() const { return m_count; }
    void SetSnapNum(int count) { m_count = count; }

    CZRAlarmScheduleCfg &Schedule() { return m_schedule; }
    const CZRAlarmScheduleCfg &Schedule() const { return m_schedule; }

    bool operator==(const CZRSnapMode &o) const;
    bool operator!=(const CZRSnapMode &o) const { return !(*this == o); }
    void AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const;

private:
    struct Unit
    {
        bool offered = false;
        int value = 0;
        int min = 0;
        int max = 0;
        bool operator==(const Unit &o) const { return offered == o.offered && value == o.value && min == o.min && max == o.max; }
    };
    int m_mode;
    bool m_enabled = false;
    int m_unit = ZR_TIMEUNIT_SECOND;
    std::array<Unit, ZR_TIMEUNIT_COUNT> m_units{};
    bool m_hasCount = false;
    int m_count = 1;
    CZRAlarmScheduleCfg m_schedule;
};

// A channel's snapshots: picture format, resolution type and quality, with what the channel
// offers of each, and its snapshot modes.
class CZRSnapChannelInfo
{
public:
    static constexpr int JpegFormat = 0;
    static constexpr int QualityCount = 6;
    // Resolution types the offer mask covers; larger types exist only as a stored value.
    static constexpr int MaskedResolutionTypes = 32;

    int GetPicFormat() const { return m_format; }
    void SetPicFormat(int format) { m_format = format; }
    bool IsSupportPicFormat(int format) const { return bit(m_formats, format); }
    int GetResolution() const { return m_resolution; }
    void SetResolution(int type) { m_resolution = type; }
    bool IsSupportResolution(int type) const { return bit(m_resolutions, type); }
    int GetPicQuality() const { return m_quality; }
    void SetPicQuality(int quality) { m_quality = quality; }
    bool IsSupportPicQuality(int quality) const { return quality < QualityCount && bit(m_qualities, quality); }

    // What the channel offers (the device's side), one bit per value.
    quint32 GetFormatMask() const { return m_formats; }
    quint32 GetResolutionMask() const { return m_resolutions; }
    quint32 GetQualityMask() const { return m_qualities; }
    void SetOffer(quint32 formats, quint32 resolutions, quint32 qualities)
    {
        m_formats = formats;
        m_resolutions = resolutions;
        m_qualities = qualities;
    }

    int GetSnapModeCount() const { return m_modes.size(); }
    CZRSnapMode *GetSnapMode(int i) { return i >= 0 && i < m_modes.size() ? &m_modes[i] : nullptr; }
    const CZRSnapMode *GetSnapMode(int i) const { return i >= 0 && i < m_modes.size() ? &m_modes[i] : nullptr; }
    CZRSnapMode *FindSnapMode(int mode);
    const CZRSnapMode *FindSnapMode(int mode) const;
    // False for a full list or a mode already held.
    bool AddSnapMode(const CZRSnapMode &mode);

    bool operator==(const CZRSnapChannelInfo &o) const;
    bool operator!=(const CZRSnapChannelInfo &o) const { return !(*this == o); }
    void AppendFields(IZRConfig::FieldList &fields) const;

private:
    static bool bit(quint32 mask, int n) { return n >= 0 && n < 32 && (mask >> n) & 1u; }

    int m_format = JpegFormat;
    int m_resolution = 0;
    int m_quality = 0;
    quint32 m_formats = 1;
    quint32 m_resolutions = 0;
    quint32 m_qualities = 0;
    QVector<CZRSnapMode> m_modes;
};

// The snapshot settings of one channel (command 97 read and 98 write, the channel set first).
class CZRSnapCfg final : public ZRConfigValue<CZRSnapCfg, ZR_CFG_SNAP>
{
public:
    void SetCurChannel(int channel) { m_channel = channel; }
    int GetCurChannel() const { return m_channel; }
    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    // The current channel's settings; null for any other channel.
    CZRSnapChannelInfo *FindSnapChannel(int channel) { return channel == m_channel && channel >= 0 ? &m_info : nullptr; }
    const CZRSnapChannelInfo *FindSnapChannel(int channel) const
    {
        return channel == m_channel && channel >= 0 ? &m_info : nullptr;
    }

    bool operator==(const CZRSnapCfg &o) const { return m_channel == o.m_channel && m_info == o.m_info; }
    bool operator!=(const CZRSnapCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRSnapCfg"; }
    FieldList Fields() const override;

private:
    int m_channel = 0;
    CZRSnapChannelInfo m_info;
};
