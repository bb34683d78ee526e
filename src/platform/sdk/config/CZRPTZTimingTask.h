#pragma once

#include "sdk/config/IZRConfig.h"
#include "sdk/config/ZRRange.h"

#include <array>

// A dome channel's weekly program of timed PTZ actions, read and written through the web
// interface: per day (0 Sunday .. 6 Saturday) up to ten tasks with their time spans, the waiting
// time after manual control before the program resumes, and the number ranges the dome offers
// for presets, patrols and patterns.
class CZRPTZTimingTask final : public ZRConfigValue<CZRPTZTimingTask, ZR_CFG_PTZ_TIMING_TASK>
{
public:
    static constexpr int DayCount = 7;
    static constexpr int MaxTasks = 10;
    static constexpr ZRRange WaitTimeRange{5, 720};
    // Task modes, as the dome numbers them.
    enum Mode : int {
        Stop = 0,
        AutoScan = 1,
        FrameScan = 2,
        RandomScan = 3,
        PatrolScan = 4,
        PatternScan = 5,
        Preset = 6,
        PanoramaScan = 7,
        VerticalScan = 8,
        Restart = 9,
        SelfTest = 10,
        ModeCount = 11
    };

    struct Task
    {
        quint8 row = 0;    // 0..9, the table row it came from
        quint8 mode = Stop;
        quint8 number = 0; // preset, patrol or pattern number; else 0
        quint8 startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
        int startMinutes() const { return startHour * 60 + startMinute; }
        int endMinutes() const { return endHour * 60 + endMinute; }
        bool operator==(const Task &o) const
        {
            return row == o.row && mode == o.mode && number == o.number && startHour == o.startHour
                && startMinute == o.startMinute && endHour == o.endHour && endMinute == o.endMinute;
        }
    };
    struct Day
    {
        int count = 0; // tasks in use, 0..MaxTasks
        std::array<Task, MaxTasks> tasks{};
        bool operator==(const Day &o) const;
        bool operator!=(const Day &o) const { return !(*this == o); }
    };

    explicit CZRPTZTimingTask(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    // Everything back to zero (the channel stays): what a read starts from.
    void Clear();

    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }
    int GetWaitTime() const { return m_waitTime; }
    void SetWaitTime(int seconds) { m_waitTime = seconds; }
    // The numbers the dome offers for a mode (patrol, pattern, preset); {0, -1} for the others.
    ZRRange NumberRange(int mode) const;
    void SetNumberRange(int mode, ZRRange range);

    // Day 0..6 (0 Sunday); any other index is taken modulo 7.
    const Day &GetDay(int day) const { return m_days[size_t(dayIndex(day))]; }
    void SetDay(int day, const Day &block) { m_days[size_t(dayIndex(day))] = block; }

    bool operator==(const CZRPTZTimingTask &o) const;
    const char *GetTypeName() const override { return "CZRPTZTimingTask"; }
    FieldList Fields() const override;

private:
    static int dayIndex(int day) { return ((day % DayCount) + DayCount) % DayCount; }

    int m_channel;
    bool m_enabled = false;
    int m_waitTime = 0;
    ZRRange m_preset{0, -1};
    ZRRange m_patrol{0, -1};
    ZRRange m_pattern{0, -1};
    std::array<Day, DayCount> m_days{};
};
