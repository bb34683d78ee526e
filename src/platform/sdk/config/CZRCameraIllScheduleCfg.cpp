/*
 * Implements the time slices of a camera illumination schedule and the weekly grid that holds
 * them. A slice stores its start and end as separate hour, minute and second fields. SetStart and
 * SetEnd split a second of the day into these fields, and equality compares the recombined
 * seconds. The grid holds a fixed number of slices per day. Clear resets all of them, IsValid
 * checks every slice, and AppendFields renders the ones in use.
 */
#include "sdk/config/CZRCameraIllScheduleCfg.h"

void CZRIllSlice::SetStart(int secondOfDay)
{
    // Example: 45296 gives 45296 / 3600 = 12 hours, 45296 / 60 = 754 and 754 % 60 = 34 minutes,
    // and 56 seconds, which is 12:34:56. No range check is made here, so 86400 yields hour 24,
    // which IsValid rejects.
    startHour = secondOfDay / 3600;
    startMinute = secondOfDay / 60 % 60;
    startSecond = secondOfDay % 60;
}

void CZRIllSlice::SetEnd(int secondOfDay)
{
    endHour = secondOfDay / 3600;
    endMinute = secondOfDay / 60 % 60;
    endSecond = secondOfDay % 60;
}

bool CZRIllSlice::IsValid() const
{
    // Each part must fit a 24-hour clock, so an end time of 24:00:00 fails the check.
    const auto clock = [](int h, int m, int s) { return h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60; };
    return kind >= 0 && kind < CZRCameraIllScheduleCfg::KindCount && clock(startHour, startMinute, startSecond)
        && clock(endHour, endMinute, endSecond);
}

bool CZRIllSlice::operator==(const CZRIllSlice &o) const
{
    return kind == o.kind && StartSecondOfDay() == o.StartSecondOfDay() && EndSecondOfDay() == o.EndSecondOfDay()
        && enable == o.enable;
}

CZRIllSlice *CZRCameraIllScheduleCfg::GetSchedule(int weekday, int index)
{
    if (weekday < 0 || weekday >= DayCount || index < 0 || index >= SlicesPerDay)
        return nullptr;
    return &m_days[size_t(weekday)][size_t(index)];
}

const CZRIllSlice *CZRCameraIllScheduleCfg::GetSchedule(int weekday, int index) const
{
    return const_cast<CZRCameraIllScheduleCfg *>(this)->GetSchedule(weekday, index);
}

void CZRCameraIllScheduleCfg::Clear()
{
    // Assigns a default-constructed array, which resets every slice of every day to a
    // default-constructed slice.
    m_days = {};
}

bool CZRCameraIllScheduleCfg::IsValid() const
{
    for (const auto &day : m_days)
        for (const CZRIllSlice &s : day)
            if (!s.IsValid())
                return false;
    return true;
}

void CZRCameraIllScheduleCfg::AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const
{
    const auto hms = [](int h, int m, int s) {
        return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    };
    for (int d = 0; d < DayCount; ++d)
        for (int i = 0; i < SlicesPerDay; ++i) {
            const CZRIllSlice &s = m_days[size_t(d)][size_t(i)];
            // A slice is skipped only when it is both unused and disabled. Any enabled slice is
            // listed, and a disabled slice that is in use gets the " off" suffix. For example,
            // prefix ill, day 2 and slice 0 give the key ill.2.0 with a value such as
            // 06:00:00-18:00:00/1.
            if (s.IsUnused() && !s.enable)
                continue;
            fields.append({QStringLiteral("%1.%2.%3").arg(prefix).arg(d).arg(i),
                           QStringLiteral("%1-%2/%3%4")
                               .arg(hms(s.startHour, s.startMinute, s.startSecond), hms(s.endHour, s.endMinute, s.endSecond))
                               .arg(s.kind)
                               .arg(s.enable ? QString() : QStringLiteral(" off"))});
        }
}
