#pragma once

#include "sdk/config/CZRCameraIllScheduleCfg.h"

#include <QVector>

#include <vector>

// One period of a day of the fill-light timetable, in minutes of the day: [start, end), end at
// most 1440 (midnight).
struct IllPeriod
{
    int kind = 0;
    int startMinute = 0;
    int endMinute = 0;
    bool operator==(const IllPeriod &o) const
    {
        return kind == o.kind && startMinute == o.startMinute && endMinute == o.endMinute;
    }
    bool operator<(const IllPeriod &o) const
    {
        return startMinute != o.startMinute ? startMinute < o.startMinute
            : endMinute != o.endMinute      ? endMinute < o.endMinute
                                            : kind < o.kind;
    }
};

// One day row of the timetable: the periods of a day, at most as many as the device keeps
// slices for a day. The device stores an end as the last second the light is on, so an end at
// second 59 of a minute shows as the start of the next minute (23:59:59 as 24:00); other ends
// show as stored.
class SingleSchedule
{
public:
    static constexpr int MaxPeriods = CZRCameraIllScheduleCfg::SlicesPerDay;
    static constexpr int DayMinutes = 24 * 60;

    // The used, enabled slices of a day the timetable can show, in order of time.
    static SingleSchedule fromSlices(const CZRCameraIllScheduleCfg &schedule, int day);
    // The used, enabled slices of a day the timetable cannot show: one that runs past midnight
    // or ends within the minute it starts. They are kept as the device holds them.
    static std::vector<CZRIllSlice> unshownSlices(const CZRCameraIllScheduleCfg &schedule, int day);
    // Clears the day and writes one enabled slice per period; a period's end is stored as its
    // last second. False, leaving the schedule as it was, when the periods do not fit.
    bool toSlices(CZRCameraIllScheduleCfg &schedule, int day) const;

    static int shownEndMinute(const CZRIllSlice &slice);
    static int storedEndSecond(int endMinute);

    // False when the day is full or the period is empty.
    bool add(const IllPeriod &period);
    // The period whose start and end enclose the minute, or -1.
    int periodAt(int minute) const;
    const QVector<IllPeriod> &periods() const { return m_periods; }
    bool operator==(const SingleSchedule &o) const { return m_periods == o.m_periods; }
    bool operator!=(const SingleSchedule &o) const { return !(*this == o); }

private:
    QVector<IllPeriod> m_periods;
};
