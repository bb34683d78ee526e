/*
 * Keeps a weekly schedule as one vector of period slots per day, with slot counts bounded by
 * MaxPeriodsPerDay. The constructor and SetPeriodCount size the days with free slots, and
 * GetPeriod hands out slots for editing in place. HasSameSlots compares only the slot counts per
 * day, not what the slots contain.
 */
#include "sdk/config/CZRAlarmScheduleCfg.h"

#include <QStringList>

#include <algorithm>

CZRAlarmScheduleCfg::CZRAlarmScheduleCfg(int periodsPerDay)
{
    for (int day = 0; day < DayCount; ++day)
        SetPeriodCount(day, periodsPerDay);
}

int CZRAlarmScheduleCfg::GetPeriodCount(int day) const
{
    return IsValidDay(day) ? int(m_days[size_t(day)].size()) : 0;
}

CZRTimePeriod *CZRAlarmScheduleCfg::GetPeriod(int day, int index)
{
    if (!IsValidDay(day) || index < 0 || index >= m_days[size_t(day)].size())
        return nullptr;
    return &m_days[size_t(day)][index];
}

const CZRTimePeriod *CZRAlarmScheduleCfg::GetPeriod(int day, int index) const
{
    // Reuses the non-const lookup, so both overloads share one bounds check.
    return const_cast<CZRAlarmScheduleCfg *>(this)->GetPeriod(day, index);
}

bool CZRAlarmScheduleCfg::AddPeriod(int day, const CZRTimePeriod &period)
{
    // A day already holding 32 slots returns false and stays unchanged.
    if (!IsValidDay(day) || m_days[size_t(day)].size() >= MaxPeriodsPerDay)
        return false;
    m_days[size_t(day)].append(period);
    return true;
}

bool CZRAlarmScheduleCfg::HasSameSlots(const CZRAlarmScheduleCfg &other) const
{
    for (int day = 0; day < DayCount; ++day)
        if (m_days[size_t(day)].size() != other.m_days[size_t(day)].size())
            return false;
    return true;
}

void CZRAlarmScheduleCfg::SetPeriodCount(int day, int count)
{
    if (!IsValidDay(day))
        return;
    QVector<CZRTimePeriod> &periods = m_days[size_t(day)];
    const int old = int(periods.size());
    // std::clamp keeps the count within 0..32, so 40 becomes 32 and -1 empties the day.
    periods.resize(std::clamp(count, 0, int(MaxPeriodsPerDay)));
    // Only slots added beyond the old size are set free. Shrinking the day, or keeping its size,
    // leaves the existing slots as they were.
    for (int i = old; i < periods.size(); ++i)
        periods[i].SetFree();
}

IZRConfig::FieldList CZRAlarmScheduleCfg::Fields() const
{
    FieldList fields;
    for (int day = 0; day < DayCount; ++day) {
        QStringList periods;
        for (const CZRTimePeriod &p : m_days[size_t(day)])
            periods << p.ToString();
        // Each day gives one field, named day0, day1 and so on, whose value is its periods joined
        // by spaces.
        fields.append({QStringLiteral("day%1").arg(day), periods.join(QLatin1Char(' '))});
    }
    return fields;
}
