#include "sdk/base/CZRTime.h"

CZRTime::CZRTime(int year, int month, int day, int hour, int minute, int second)
    : m_year(year), m_month(month), m_day(day), m_hour(hour), m_minute(minute), m_second(second)
{
}

CZRTime CZRTime::FromQDateTime(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return CZRTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

QDateTime CZRTime::ToQDateTime() const
{
    const QDate d(m_year, m_month, m_day);
    const QTime t(m_hour, m_minute, m_second);
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return QDateTime(d, t);
}

uint32_t CZRTime::PackClock(int hour, int minute, int second)
{
    return (uint32_t(second) & 0x3Fu) | ((uint32_t(minute) & 0x3Fu) << 6) | ((uint32_t(hour) & 0x1Fu) << 12);
}

void CZRTime::UnpackClock(uint32_t word, int *hour, int *minute, int *second)
{
    if (second)
        *second = int(word & 0x3Fu);
    if (minute)
        *minute = int((word >> 6) & 0x3Fu);
    if (hour)
        *hour = int((word >> 12) & 0x1Fu);
}

bool CZRTime::operator==(const CZRTime &o) const
{
    return m_year == o.m_year && m_month == o.m_month && m_day == o.m_day && m_hour == o.m_hour
        && m_minute == o.m_minute && m_second == o.m_second;
}
