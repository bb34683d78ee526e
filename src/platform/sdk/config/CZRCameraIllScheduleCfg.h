#pragma once

#include "sdk/config/IZRConfig.h"

#include <array>

// One slice of a fill-light timetable: the light it switches on and a time range of the day as
// hour, minute and second. The end is the last second the light is on (a slice to midnight ends
// at 23:59:59). A slice whose start and end are all zero is unused.
struct CZRIllSlice
{
    int kind = 0;
    int startHour = 0, startMinute = 0, startSecond = 0;
    int endHour = 0, endMinute = 0, endSecond = 0;
    bool enable = false;

    bool IsUnused() const
    {
        return startHour == 0 && startMinute == 0 && startSecond == 0 && endHour == 0 && endMinute == 0
            && endSecond == 0;
    }
    int StartSecondOfDay() const { return startHour * 3600 + startMinute * 60 + startSecond; }
    int EndSecondOfDay() const { return endHour * 3600 + endMinute * 60 + endSecond; }
    void SetStart(int secondOfDay);
    void SetEnd(int secondOfDay);
    // Every part within its clock range and a known light kind.
    bool IsValid() const;
    bool operator==(const CZRIllSlice &o) const;
    bool operator!=(const CZRIllSlice &o) const { return !(*this == o); }
};

// The weekly fill-light timetable of a camera: six slices for each weekday (0 Sunday .. 6).
class CZRCameraIllScheduleCfg
{
public:
    static constexpr int DayCount = 7;
    static constexpr int SlicesPerDay = 6;
    // How a slice's light kind is coded.
    enum Kind : int { SmartLight = 0, WarmLight = 1, InfraredLight = 2, KindCount = 3 };

    // nullptr for a weekday or index out of range.
    CZRIllSlice *GetSchedule(int weekday, int index);
    const CZRIllSlice *GetSchedule(int weekday, int index) const;
    // Every slice unused.
    void Clear();
    bool IsValid() const;

    bool operator==(const CZRCameraIllScheduleCfg &o) const { return m_days == o.m_days; }
    bool operator!=(const CZRCameraIllScheduleCfg &o) const { return !(*this == o); }
    // The used slices, as "schedule.<day>.<index>" rows.
    void AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const;

private:
    std::array<std::array<CZRIllSlice, SlicesPerDay>, DayCount> m_days{};
};
