/*
 * Checks and prints the daylight-saving rule. Both ends need an hour of 0..23 and a minute of
 * 0..59 in either mode.
 */
#include "sdk/config/CZRDSTCfg.h"

namespace {

bool validWeek(int week)
{
    return (week >= 1 && week <= 4) || week == CZRDSTCfg::LastWeek;
}

bool validClock(const CZRTime &t)
{
    return t.GetHour() >= 0 && t.GetHour() <= 23 && t.GetMinute() >= 0 && t.GetMinute() <= 59;
}

} // namespace

bool CZRDSTCfg::IsValid() const
{
    if (!validClock(m_begin) || !validClock(m_end))
        return false;
    // Date mode relies on CZRTime's own check of both values and ignores the week and weekday
    // fields.
    if (m_mode == ByDate)
        return m_begin.IsValid() && m_end.IsValid();
    const auto month = [](const CZRTime &t) { return t.GetMonth() >= 1 && t.GetMonth() <= 12; };
    const auto weekDay = [](int d) { return d >= 0 && d <= 6; };
    // Any mode other than the two known ones fails here; week mode checks only the month of each
    // time, not its year or day.
    return m_mode == ByWeek && validWeek(m_beginWeek) && validWeek(m_endWeek) && weekDay(m_beginWeekDay)
        && weekDay(m_endWeekDay) && month(m_begin) && month(m_end);
}

QString CZRDSTCfg::ToText() const
{
    const auto side = [](const CZRTime &t, int week, int day) {
        return QStringLiteral("%1-%2-%3 w%4 d%5 %6:%7")
            .arg(t.GetYear())
            .arg(t.GetMonth())
            .arg(t.GetDay())
            .arg(week)
            .arg(day)
            .arg(t.GetHour())
            .arg(t.GetMinute());
    };
    // Both sides print every field, including those the current mode ignores.
    return QStringLiteral("mode %1: %2 .. %3")
        .arg(m_mode)
        .arg(side(m_begin, m_beginWeek, m_beginWeekDay), side(m_end, m_endWeek, m_endWeekDay));
}

bool CZRDSTCfg::operator==(const CZRDSTCfg &o) const
{
    // Fields the mode ignores are still compared, so two week rules differing only in day of month
    // are unequal.
    return m_mode == o.m_mode && m_beginWeek == o.m_beginWeek && m_endWeek == o.m_endWeek
        && m_beginWeekDay == o.m_beginWeekDay && m_endWeekDay == o.m_endWeekDay && m_begin == o.m_begin
        && m_end == o.m_end;
}
