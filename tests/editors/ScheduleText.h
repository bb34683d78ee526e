#pragma once

#include "sdk/ZRConfig.h"

#include <QRegularExpression>
#include <QStringList>

// A day of a schedule as text, slot by slot: "08:00-12:00/4 free 13:00:00-14:00:00/5".
// Times may leave out the seconds; "/n" is the kind set. Used to build and check schedules.
namespace ScheduleText {

inline CZRTime clockOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    CZRTime t;
    t.SetTime(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
    return t;
}

inline void setDay(CZRAlarmScheduleCfg &schedule, int day, const QString &text)
{
    const QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    schedule.SetPeriodCount(day, 0);
    static const QRegularExpression shape(QStringLiteral("^([0-9:]+)-([0-9:]+)/([0-9]+)$"));
    for (const QString &slot : items) {
        const QRegularExpressionMatch m = shape.match(slot);
        if (!m.hasMatch()) {
            schedule.AddPeriod(day);
            continue;
        }
        schedule.AddPeriod(day, CZRTimePeriod(clockOf(m.captured(1)), clockOf(m.captured(2)), m.captured(3).toUInt()));
    }
}

inline CZRAlarmScheduleCfg week(const QString &dayText)
{
    CZRAlarmScheduleCfg schedule;
    for (int day = 0; day < CZRAlarmScheduleCfg::DayCount; ++day)
        setDay(schedule, day, dayText);
    return schedule;
}

inline QString day(const CZRAlarmScheduleCfg &schedule, int day)
{
    QStringList out;
    for (int i = 0; i < schedule.GetPeriodCount(day); ++i) {
        const CZRTimePeriod &p = *schedule.GetPeriod(day, i);
        out << (p.IsHaveAnyEnable() ? p.ToString() : QStringLiteral("free"));
    }
    return out.join(QLatin1Char(' '));
}

} // namespace ScheduleText
