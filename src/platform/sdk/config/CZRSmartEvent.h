#pragma once

#include "sdk/config/CZRAlarmLinkCfg.h"
#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/IZRConfig.h"

#include <QPoint>
#include <QStringList>
#include <QVector>

// The device's picture coordinates of the smart analytics: both axes run 0..8192 over the whole
// picture, whatever its size.
namespace ZRSmartSpace {
constexpr int Side = 8192;
inline bool contains(const QPoint &p) { return p.x() >= 0 && p.x() <= Side && p.y() >= 0 && p.y() <= Side; }
} // namespace ZRSmartSpace

// The geometry of one rule when it is a line: start and end, the points of a multi-segment line,
// and the direction a target must cross it in.
class CZRSmartEventSub
{
public:
    QPoint GetStartPoint() const { return m_start; }
    QPoint GetEndPoint() const { return m_end; }
    void SetStartPoint(const QPoint &p) { m_start = p; }
    void SetEndPoint(const QPoint &p) { m_end = p; }
    int GetLineExPointCount() const { return m_lineEx.size(); }
    QPoint GetLineExPoint(int i) const { return i >= 0 && i < m_lineEx.size() ? m_lineEx.at(i) : QPoint(); }
    void AddLineExPoints(const QPoint &p) { m_lineEx.append(p); }
    void RemoveAllLineExPoints() { m_lineEx.clear(); }
    int GetDirection() const { return m_direction; }
    void SetDirection(int d) { m_direction = d; }

    bool operator==(const CZRSmartEventSub &o) const
    {
        return m_start == o.m_start && m_end == o.m_end && m_lineEx == o.m_lineEx && m_direction == o.m_direction;
    }

private:
    QPoint m_start, m_end;
    QVector<QPoint> m_lineEx;
    int m_direction = 0;
};

// One rule of an event: whether it exists, its sensitivity within the device's range, its area
// (a polygon) or its line, and the crossing directions the device allows for it.
struct CZRSmartEventRule
{
    bool exist = false;
    int sensitive = 50, sensitiveMin = 1, sensitiveMax = 100;
    QVector<QPoint> area;
    CZRSmartEventSub sub;
    int directions = 0b111; // bit d: direction d allowed
    // How long a target must stay (seconds) and which share of the area it must fill (percent),
    // for the kinds that have them; the loitering kind's three measures.
    int threshold = 0, thresholdMin = 0, thresholdMax = 0;
    int percent = 0, percentMin = 0, percentMax = 0;
    bool journey = false, offsets = false, weight = false;

    bool operator==(const CZRSmartEventRule &o) const
    {
        return exist == o.exist && sensitive == o.sensitive && sensitiveMin == o.sensitiveMin
            && sensitiveMax == o.sensitiveMax && area == o.area && sub == o.sub && directions == o.directions
            && threshold == o.threshold && thresholdMin == o.thresholdMin && thresholdMax == o.thresholdMax
            && percent == o.percent && percentMin == o.percentMin && percentMax == o.percentMax
            && journey == o.journey && offsets == o.offsets && weight == o.weight;
    }
};

// A value with the device's range for it.
struct CZRSmartLevel
{
    int value = 0, min = 0, max = 0;
    bool operator==(const CZRSmartLevel &o) const { return value == o.value && min == o.min && max == o.max; }
    bool contains(int v) const { return v >= min && v <= max; }
};

// One channel's smart event of one kind: the rules, the target filters, the schedules and the
// linkage. A plain value; the kinds differ in what their rules mean.
class CZRSmartEventBase
{
public:
    enum Kind {
        CrossLine = 0,
        AreaIntrusion,
        AreaIn,
        AreaOut,
        AreaMove,
        AreaLeft,
        AreaLose,
        WanderDetect,
        PersonGether,
        ParkingDetect,
        VirtualFocal,
        AudioException,
        PassLine,
        SceneChange,
        KindCount
    };
    enum Direction { Both = 0, AToB = 1, BToA = 2 };
    // Bits of the ability byte.
    enum Ability { PedestrianFilter = 0x1, VehicleFilter = 0x2, FilterRequired = 0x8 };
    static constexpr int MaxRules = 8;
    static constexpr int MaxAreaPoints = 32;

    explicit CZRSmartEventBase(int kind = CrossLine, int channel = 0) : m_kind(kind), m_channel(channel) {}

    int GetKind() const { return m_kind; }
    int GetChannel() const { return m_channel; }
    void SetChannel(int c) { m_channel = c; }
    bool GetEnable() const { return m_enable; }
    void SetEnable(bool on) { m_enable = on; }
    bool GetTrack() const { return m_track; }
    void SetTrack(bool on) { m_track = on; }

    // ---- rules; an index outside 0..count-1 reads as a rule that does not exist ----
    int GetRuleCount() const { return m_rules.size(); }
    void SetRuleCount(int n);
    bool IsRule(int i) const { return i >= 0 && i < m_rules.size(); }
    bool GetIsExist(int i) const { return IsRule(i) && m_rules[i].exist; }
    void SetExist(int i, bool on);
    int GetSensitive(int i) const { return IsRule(i) ? m_rules[i].sensitive : 0; }
    int GetSensitiveMin(int i) const { return IsRule(i) ? m_rules[i].sensitiveMin : 0; }
    int GetSensitiveMax(int i) const { return IsRule(i) ? m_rules[i].sensitiveMax : 0; }
    void SetSensitive(int i, int v);
    void SetSensitiveRange(int i, int min, int max);
    int GetAreaPointCount(int i) const { return IsRule(i) ? m_rules[i].area.size() : 0; }
    QPoint GetAreaPoint(int i, int p) const;
    void AddAreaPoint(int i, const QPoint &p);
    void SetAreaPoint(int i, int p, const QPoint &point);
    void RemoveAreaAllPoint(int i);
    const CZRSmartEventSub *GetSub(int i) const { return IsRule(i) ? &m_rules[i].sub : nullptr; }
    CZRSmartEventSub *GetSub(int i) { return IsRule(i) ? &m_rules[i].sub : nullptr; }
    const CZRSmartEventRule *GetRule(int i) const { return IsRule(i) ? &m_rules[i] : nullptr; }
    // Which crossing directions the device allows for a rule (bit d: direction d).
    int GetAllowedDirections(int i) const { return IsRule(i) ? m_rules[i].directions : 0; }
    void SetAllowedDirections(int i, int mask);
    bool GetMultiSegment() const { return m_multiSegment; }
    void SetMultiSegment(bool on) { m_multiSegment = on; }
    // Time threshold and proportion of a rule, with the device's ranges.
    int GetTimeThreshold(int i) const { return IsRule(i) ? m_rules[i].threshold : 0; }
    int GetTimeThresholdMin(int i) const { return IsRule(i) ? m_rules[i].thresholdMin : 0; }
    int GetTimeThresholdMax(int i) const { return IsRule(i) ? m_rules[i].thresholdMax : 0; }
    void SetTimeThreshold(int i, int v);
    void SetTimeThresholdRange(int i, int min, int max);
    int GetPercent(int i) const { return IsRule(i) ? m_rules[i].percent : 0; }
    int GetPercentMin(int i) const { return IsRule(i) ? m_rules[i].percentMin : 0; }
    int GetPercentMax(int i) const { return IsRule(i) ? m_rules[i].percentMax : 0; }
    void SetPercent(int i, int v);
    void SetPercentRange(int i, int min, int max);
    bool GetJourneyEnable(int i) const { return IsRule(i) && m_rules[i].journey; }
    void SetJourneyEnable(int i, bool on);
    bool GetOffsetsEnable(int i) const { return IsRule(i) && m_rules[i].offsets; }
    void SetOffsetsEnable(int i, bool on);
    bool GetWeightEnable(int i) const { return IsRule(i) && m_rules[i].weight; }
    void SetWeightEnable(int i, bool on);

    // ---- the counting line: the corner of the box the device writes its counts in (one box per
    // event), and whether it shows them; a rule's head and tail are its start and end point ----
    QPoint GetCaptionPosition() const { return m_caption; }
    void SetCaptionPosition(const QPoint &p) { m_caption = p; }
    bool GetStatisticsOverlay() const { return m_statistics; }
    void SetStatisticsOverlay(bool on) { m_statistics = on; }

    // ---- the audio exception: abnormal input, sudden rise and drop of the sound intensity with
    // their sensitivities, and the intensity threshold ----
    bool GetAudioInputException() const { return m_audioInput; }
    void SetAudioInputException(bool on) { m_audioInput = on; }
    bool GetAudioRiseEnable() const { return m_riseOn; }
    void SetAudioRiseEnable(bool on) { m_riseOn = on; }
    bool GetAudioDropEnable() const { return m_dropOn; }
    void SetAudioDropEnable(bool on) { m_dropOn = on; }
    const CZRSmartLevel &GetAudioRise() const { return m_rise; }
    void SetAudioRise(const CZRSmartLevel &l) { m_rise = l; }
    const CZRSmartLevel &GetAudioDrop() const { return m_drop; }
    void SetAudioDrop(const CZRSmartLevel &l) { m_drop = l; }
    const CZRSmartLevel &GetAudioThreshold() const { return m_audioThreshold; }
    void SetAudioThreshold(const CZRSmartLevel &l) { m_audioThreshold = l; }

    // ---- schedules and linkage ----
    const CZRAlarmScheduleCfg &GetSchedule() const { return m_schedule; }
    void SetSchedule(const CZRAlarmScheduleCfg &s) { m_schedule = s; }
    const CZRAlarmLinkCfg &GetLink() const { return m_link; }
    CZRAlarmLinkCfg &Link() { return m_link; }
    void SetLink(const CZRAlarmLinkCfg &l) { m_link = l; }

    // ---- target filters ----
    bool GetPedestrianFilter() const { return m_peds; }
    void SetPedestrianFilter(bool on) { m_peds = on; }
    bool GetVehicleFilter() const { return m_vehc; }
    void SetVehicleFilter(bool on) { m_vehc = on; }
    int GetCommonSensitive() const { return m_commonSensitive; }
    void SetCommonSensitive(int v) { m_commonSensitive = v; }
    int GetAbility() const { return m_ability; }
    void SetAbility(int bits) { m_ability = bits & 0xFF; }
    bool HasAbility(Ability a) const { return (m_ability & a) != 0; }

    // ---- the devices the event can drive besides the linkage record's own ----
    // Bits of the light and sound ability: which of these the device has.
    enum LightAbility { SmartFillLight = 0x1, WarningLight = 0x2, Whistle = 0x4 };
    int GetLightAbility() const { return m_lightAbility; }
    void SetLightAbility(int bits) { m_lightAbility = bits & 0x7; }
    bool HasLight(LightAbility a) const { return (m_lightAbility & a) != 0; }
    const CZRAlarmScheduleCfg &GetWarningLightSchedule() const { return m_warningLightSchedule; }
    void SetWarningLightSchedule(const CZRAlarmScheduleCfg &s) { m_warningLightSchedule = s; }
    const CZRAlarmScheduleCfg &GetWhistleSchedule() const { return m_whistleSchedule; }
    void SetWhistleSchedule(const CZRAlarmScheduleCfg &s) { m_whistleSchedule = s; }
    // The audio files the whistle may play; the linkage record names the chosen one.
    QStringList GetAudioFiles() const { return m_audioFiles; }
    void SetAudioFiles(const QStringList &files) { m_audioFiles = files; }

    // ---- PTZ: the preset the rules belong to, auto-tracking ----
    bool GetPresetOffered() const { return m_presetOffered; }
    void SetPresetOffered(bool on) { m_presetOffered = on; }
    int GetPreset() const { return m_preset; }
    void SetPreset(int number) { m_preset = number; }
    bool GetAutoTrackOffered() const { return m_autoTrackOffered; }
    void SetAutoTrackOffered(bool on) { m_autoTrackOffered = on; }
    bool GetAutoTrackOn() const { return m_autoTrackOn; }
    void SetAutoTrackOn(bool on) { m_autoTrackOn = on; }
    int GetAutoTrackTime() const { return m_autoTrackTime; }
    void SetAutoTrackTime(int seconds) { m_autoTrackTime = seconds; }

    // ---- alarm interval (seconds) ----
    int GetInterval() const { return m_interval; }
    void SetInterval(int s) { m_interval = s; }

    bool operator==(const CZRSmartEventBase &o) const;
    bool operator!=(const CZRSmartEventBase &o) const { return !(*this == o); }
    IZRConfig::FieldList Fields() const;

protected:
    int m_kind;
    int m_channel;
    bool m_enable = false, m_track = false, m_multiSegment = false, m_peds = false, m_vehc = false;
    QVector<CZRSmartEventRule> m_rules;
    CZRAlarmScheduleCfg m_schedule;
    CZRAlarmLinkCfg m_link;
    int m_commonSensitive = 0, m_ability = 0, m_interval = 10;
    int m_lightAbility = 0;
    CZRAlarmScheduleCfg m_warningLightSchedule, m_whistleSchedule;
    QStringList m_audioFiles;
    bool m_presetOffered = false, m_autoTrackOffered = false, m_autoTrackOn = false;
    int m_preset = 0, m_autoTrackTime = 0;
    QPoint m_caption;
    bool m_statistics = false;
    bool m_audioInput = false, m_riseOn = false, m_dropOn = false;
    CZRSmartLevel m_rise, m_drop, m_audioThreshold;
};

// Line crossing: each rule is one line (or a multi-segment line) with a crossing direction.
class CZRSmartEventCrossLine final : public CZRSmartEventBase
{
public:
    explicit CZRSmartEventCrossLine(int channel = 0) : CZRSmartEventBase(CrossLine, channel) {}
    int GetDirection(int rule) const { return IsRule(rule) ? m_rules[rule].sub.GetDirection() : -1; }
    void SetDirection(int rule, int d)
    {
        if (IsRule(rule))
            m_rules[rule].sub.SetDirection(d);
    }
    bool IsHaveDirection(int rule, int d) const { return d >= 0 && d < 3 && (GetAllowedDirections(rule) >> d) & 1; }
    static bool IsHaveDirection(const CZRSmartEventBase &e, int rule, int d)
    {
        return d >= 0 && d < 3 && (e.GetAllowedDirections(rule) >> d) & 1;
    }
};

// The smart events of one kind a device holds, one per channel, with what the device says of
// them all. The channel field addresses the next read or write; a read brings that channel's
// event, a write sends the collection and the device takes the addressed channel's event.
class CZRSmartEvent final : public ZRConfigValue<CZRSmartEvent, ZR_CFG_SMART_EVENT>
{
public:
    explicit CZRSmartEvent(int kind = CZRSmartEventBase::CrossLine, int channel = 0) : m_kind(kind), m_channel(channel) {}

    int GetKind() const { return m_kind; }
    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    // The channel's event, or null.
    const CZRSmartEventBase *GetSmartEvent(int channel) const;
    CZRSmartEventBase *GetSmartEvent(int channel);
    // Adds an event, or replaces the one of its channel.
    void AddSmartEvent(const CZRSmartEventBase &event);
    int GetEventCount() const { return m_events.size(); }
    // Drops every event but the channel's.
    void KeepOnly(int channel);

    int GetRecordChannelMax() const { return m_recordMax; }
    void SetRecordChannelMax(int n) { m_recordMax = n; }
    int GetSnapChannelMax() const { return m_snapMax; }
    void SetSnapChannelMax(int n) { m_snapMax = n; }
    int GetIntervalMin() const { return m_intervalMin; }
    int GetIntervalMax() const { return m_intervalMax; }
    void SetIntervalRange(int min, int max)
    {
        m_intervalMin = min;
        m_intervalMax = max;
    }

    bool operator==(const CZRSmartEvent &o) const;
    bool operator!=(const CZRSmartEvent &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRSmartEvent"; }
    FieldList Fields() const override;

private:
    int m_kind;
    int m_channel;
    int m_recordMax = 0, m_snapMax = 0, m_intervalMin = 0, m_intervalMax = 600;
    QVector<CZRSmartEventBase> m_events;
};
