#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/IZRConfig.h"

#include <QStringList>

// The target filter and deterrence settings of one channel's motion detection (commands 190
// and 191): which targets raise the alarm (people, vehicles, any motion), and the warning light
// and whistle the camera sets off.
class CZRMotionFilterCfg final : public ZRConfigValue<CZRMotionFilterCfg, ZR_CFG_MOTION_FILTER>
{
public:
    // Bits of the capability word.
    enum Capability : quint32 {
        VehicleFilter = 2,
        MotionFilter = 4,
        FiltersFixed = 16, // the people and vehicle filters cannot be changed here
    };
    static constexpr int MinRepeat = 1;
    static constexpr int MaxRepeat = 10;
    static constexpr int MaxAudioFiles = 16;
    static constexpr int MaxAudioNameLength = 64;

    explicit CZRMotionFilterCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    bool GetPeople() const { return m_people; }
    void SetPeople(bool on) { m_people = on; }
    bool GetVehicle() const { return m_vehicle; }
    void SetVehicle(bool on) { m_vehicle = on; }
    bool GetMotion() const { return m_motion; }
    void SetMotion(bool on) { m_motion = on; }

    quint32 GetCapability() const { return m_capability; }
    void SetCapability(quint32 word) { m_capability = word; }
    // How many channels may filter people or vehicles at the same time.
    int GetCount() const { return m_count; }
    void SetCount(int n) { m_count = n; }

    bool GetWarningLight() const { return m_warningLight; }
    void SetWarningLight(bool on) { m_warningLight = on; }
    bool GetWhistle() const { return m_whistle; }
    void SetWhistle(bool on) { m_whistle = on; }
    // The sound the whistle plays: an index into the device's audio files.
    QStringList GetAudioFiles() const { return m_audioFiles; }
    // Keeps at most MaxAudioFiles names, each cut to MaxAudioNameLength.
    void SetAudioFiles(const QStringList &names);
    int GetAudioFile() const { return m_audioFile; }
    void SetAudioFile(int index) { m_audioFile = index; }
    // How many times the whistle plays, 1..10.
    int GetRepeat() const { return m_repeat; }
    void SetRepeat(int times) { m_repeat = times; }
    // The weekly periods in which the warning light and the whistle may go off.
    const CZRAlarmScheduleCfg &WarningLightSchedule() const { return m_warningLightSchedule; }
    CZRAlarmScheduleCfg &WarningLightSchedule() { return m_warningLightSchedule; }
    const CZRAlarmScheduleCfg &WhistleSchedule() const { return m_whistleSchedule; }
    CZRAlarmScheduleCfg &WhistleSchedule() { return m_whistleSchedule; }

    bool operator==(const CZRMotionFilterCfg &o) const;
    const char *GetTypeName() const override { return "CZRMotionFilterCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    bool m_people = false, m_vehicle = false, m_motion = false;
    quint32 m_capability = 0;
    int m_count = 0;
    bool m_warningLight = false, m_whistle = false;
    QStringList m_audioFiles;
    int m_audioFile = 0;
    int m_repeat = 1;
    CZRAlarmScheduleCfg m_warningLightSchedule;
    CZRAlarmScheduleCfg m_whistleSchedule;
};
