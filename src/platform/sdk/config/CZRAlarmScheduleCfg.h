#pragma once

#include "sdk/config/CZRTimePeriod.h"
#include "sdk/config/IZRConfig.h"

#include <QVector>

#include <array>

// A weekly schedule: per day (ZREmWeekday) an ordered list of period slots. The device decides
// how many slots a day has; the module edits the slots in place.
class CZRAlarmScheduleCfg final : public ZRConfigValue<CZRAlarmScheduleCfg, ZR_CFG_ALARM_SCHEDULE>
{
public:
    static constexpr int DayCount = ZRWEEKDAY_COUNT;
    // Bound for slot counts taken from device data.
    static constexpr int MaxPeriodsPerDay = 32;

    // Every day gets periodsPerDay free slots (clamped to 0..MaxPeriodsPerDay).
    explicit CZRAlarmScheduleCfg(int periodsPerDay = 0);

    int GetPeriodCount(int day) const;
    // nullptr for a day or index out of range.
    CZRTimePeriod *GetPeriod(int day, int index);
    const CZRTimePeriod *GetPeriod(int day, int index) const;
    // Appends a slot; false for a bad day or a full day.
    bool AddPeriod(int day, const CZRTimePeriod &period = CZRTimePeriod::Free());
    // Resizes a day to count slots (clamped), new slots free.
    void SetPeriodCount(int day, int count);

    static bool IsValidDay(int day) { return day >= 0 && day < DayCount; }
    // Every day holds as many slots as the same day of `other` (a schedule only fits a channel
    // whose days hold the same slots).
    bool HasSameSlots(const CZRAlarmScheduleCfg &other) const;

    bool operator==(const CZRAlarmScheduleCfg &o) const { return m_days == o.m_days; }
    bool operator!=(const CZRAlarmScheduleCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRAlarmScheduleCfg"; }
    FieldList Fields() const override;

private:
    std::array<QVector<CZRTimePeriod>, DayCount> m_days;
};
