/*
 * Converts one day of the device's fill-light slices to minute periods and back, and edits the
 * period list. fromSlices and unshownSlices split a day's used, enabled slices between those a
 * minute view can show and the rest; toSlices rewrites the whole day from the periods.
 */
#include "pages/channel/SingleSchedule.h"

#include <algorithm>

int SingleSchedule::shownEndMinute(const CZRIllSlice &slice)
{
    const int end = slice.EndSecondOfDay();
    // An end of 07:59:59 is second 28799 and shows as minute 480; an end of 07:59:30 is 28770 and
    // shows as 479.
    return slice.endSecond == 59 ? (end + 1) / 60 : end / 60;
}

int SingleSchedule::storedEndSecond(int endMinute)
{
    // Minute 480 gives 28799 and minute 1440 gives 86399; minute 0 would give -1 and is raised to
    // 0.
    return qBound(0, endMinute * 60 - 1, DayMinutes * 60 - 1);
}

SingleSchedule SingleSchedule::fromSlices(const CZRCameraIllScheduleCfg &schedule, int day)
{
    SingleSchedule row;
    for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i) {
        const CZRIllSlice *s = schedule.GetSchedule(day, i);
        if (!s || !s->enable || s->IsUnused())
            continue;
        const IllPeriod period{s->kind, s->StartSecondOfDay() / 60, shownEndMinute(*s)};
        // A slice whose shown end is not after its start is the one unshownSlices returns.
        if (period.startMinute < period.endMinute)
            row.m_periods.append(period);
    }
    // Sorted by start, then end, then kind, so two equal days compare equal whatever their slice
    // order.
    std::sort(row.m_periods.begin(), row.m_periods.end());
    return row;
}

std::vector<CZRIllSlice> SingleSchedule::unshownSlices(const CZRCameraIllScheduleCfg &schedule, int day)
{
    std::vector<CZRIllSlice> out;
    for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i) {
        const CZRIllSlice *s = schedule.GetSchedule(day, i);
        if (s && s->enable && !s->IsUnused() && s->StartSecondOfDay() / 60 >= shownEndMinute(*s))
            out.push_back(*s);
    }
    return out;
}

bool SingleSchedule::toSlices(CZRCameraIllScheduleCfg &schedule, int day) const
{
    if (m_periods.size() > MaxPeriods || !schedule.GetSchedule(day, 0))
        return false;
    for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i)
        *schedule.GetSchedule(day, i) = CZRIllSlice();
    for (int i = 0; i < m_periods.size(); ++i) {
        CZRIllSlice *s = schedule.GetSchedule(day, i);
        s->kind = m_periods[i].kind;
        s->SetStart(m_periods[i].startMinute * 60);
        s->SetEnd(storedEndSecond(m_periods[i].endMinute));
        s->enable = true;
    }
    return true;
}

bool SingleSchedule::add(const IllPeriod &period)
{
    // The period must lie within 0 to 1440 minutes with its start before its end.
    if (m_periods.size() >= MaxPeriods || period.startMinute < 0 || period.endMinute > DayMinutes
        || period.startMinute >= period.endMinute)
        return false;
    m_periods.append(period);
    std::sort(m_periods.begin(), m_periods.end());
    return true;
}

int SingleSchedule::periodAt(int minute) const
{
    for (int i = 0; i < m_periods.size(); ++i)
        if (minute >= m_periods[i].startMinute && minute < m_periods[i].endMinute)
            return i;
    return -1;
}
