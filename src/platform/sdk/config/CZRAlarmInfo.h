#pragma once

#include "sdk/config/CZRAlarmGeneralCfg.h"
#include "sdk/config/CZRAlarmLinkCfg.h"
#include "sdk/config/CZRAlarmRegionCfg.h"
#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/ZRRange.h"

#include <QString>

// The alarm settings of one channel or port within an alarm configuration: what may be set,
// whether the event is on, its general values, detection region, linkage and snapshot interval,
// and the few fields that only some events carry (port name, input or contact type, mode).
class CZRAlarmInfo
{
public:
    // Bits of the flag word.
    enum Flag : quint32 {
        Settable = 1u << 0,
        SensitivityShown = 1u << 1,
        RegionSupported = 1u << 2,
        WarningLightSupported = 1u << 3, // the camera sets off a warning light on the event
    };
    static constexpr int MaxNameLength = 32;
    // What the device accepts for the linkage delays and the snapshot interval (seconds).
    using Range = ZRRange;
    static constexpr Range OutputDelayRange{0, 300};
    static constexpr Range RecordDelayRange{10, 300};
    static constexpr Range BuzzerTimeRange{1, 300};
    static constexpr Range SmartLightDelayRange{5, 300};
    static constexpr Range SnapIntervalRange{1, 60};
    // How the warning light lights: 0 steady, 1 low, 2 medium, 3 high flicker.
    static constexpr Range FlickerRange{0, 3};

    explicit CZRAlarmInfo(int channel = 0) : m_channel(channel) {}

    int GetChannel() const { return m_channel; }
    void SetChannel(int channel) { m_channel = channel; }

    quint32 GetFlags() const { return m_flags; }
    void SetFlags(quint32 flags) { m_flags = flags; }
    bool HasFlag(Flag f) const { return (m_flags & f) != 0; }
    // Bit 0 of the second flag word: the event is switched on.
    bool IsEnabled() const { return (m_state & 1u) != 0; }
    void SetEnabled(bool on) { m_state = on ? (m_state | 1u) : (m_state & ~1u); }
    quint32 GetStateFlags() const { return m_state; }
    void SetStateFlags(quint32 state) { m_state = state; }

    const CZRAlarmGeneralCfg &General() const { return m_general; }
    CZRAlarmGeneralCfg &General() { return m_general; }
    const CZRAlarmRegionCfg &Region() const { return m_region; }
    CZRAlarmRegionCfg &Region() { return m_region; }
    const CZRAlarmScheduleCfg &Schedule() const { return m_schedule; }
    CZRAlarmScheduleCfg &Schedule() { return m_schedule; }
    const CZRAlarmLinkCfg &Link() const { return m_link; }
    CZRAlarmLinkCfg &Link() { return m_link; }

    // Seconds between snapshots; 0 = the event takes none.
    int GetSnapInterval() const { return m_snapInterval; }
    void SetSnapInterval(int seconds) { m_snapInterval = seconds; }

    // Alarm input and output ports: the port's name (at most MaxNameLength characters).
    QString GetName() const { return m_name; }
    void SetName(const QString &name) { m_name = name.left(MaxNameLength); }
    // Alarm inputs: 0 normally open, 1 normally closed. Alarm outputs: the contact type.
    int GetContactType() const { return m_contactType; }
    void SetContactType(int type) { m_contactType = type; }
    // Alarm outputs: 0 manual, 1 by schedule, 2 stopped. Alarm inputs: the event the input raises
    // (0 alarm, 1 intrusion, 2 fire, 3 door contact).
    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    // Events of the picture whose camera has a warning light (WarningLightSupported): whether
    // the event sets it off, how it flickers and the weekly periods in which it may light.
    bool GetWarningLightOn() const { return m_warningLightOn; }
    void SetWarningLightOn(bool on) { m_warningLightOn = on; }
    int GetFlicker() const { return m_flicker; }
    void SetFlicker(int flicker) { m_flicker = flicker; }
    const CZRAlarmScheduleCfg &WarningLightSchedule() const { return m_warningLightSchedule; }
    CZRAlarmScheduleCfg &WarningLightSchedule() { return m_warningLightSchedule; }

    // Alarm outputs: 1 while the output is active (read only).
    int GetStatus() const { return m_status; }
    void SetStatus(int status) { m_status = status; }

    bool operator==(const CZRAlarmInfo &o) const;
    bool operator!=(const CZRAlarmInfo &o) const { return !(*this == o); }

private:
    int m_channel = 0;
    quint32 m_flags = 0;
    quint32 m_state = 0;
    CZRAlarmGeneralCfg m_general;
    CZRAlarmRegionCfg m_region;
    CZRAlarmScheduleCfg m_schedule;
    CZRAlarmLinkCfg m_link;
    int m_snapInterval = 0;
    QString m_name;
    int m_contactType = 0;
    int m_mode = 0;
    int m_status = 0;
    bool m_warningLightOn = false;
    int m_flicker = 0;
    CZRAlarmScheduleCfg m_warningLightSchedule;
};
