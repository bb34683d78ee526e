/*
 * Builds, edits, compares and prints weekly schedule slots. A slot's kinds are a bit set, and its
 * times are compared by clock word alone.
 */
#include "sdk/config/CZRTimePeriod.h"

namespace {
QString clockText(const CZRTime &t)
{
    return QStringLiteral("%1:%2:%3")
        .arg(t.GetHour(), 2, 10, QLatin1Char('0'))
        .arg(t.GetMinute(), 2, 10, QLatin1Char('0'))
        .arg(t.GetSecond(), 2, 10, QLatin1Char('0'));
}
} // namespace

CZRTimePeriod::CZRTimePeriod(const CZRTime &start, const CZRTime &end, uint32_t kinds)
    : m_start(start), m_end(end), m_kinds(kinds)
{
}

void CZRTimePeriod::SetEnable(int kind, bool on)
{
    // kind may carry several bits. With kinds 5, SetEnable(4, false) leaves 1, and SetEnable(6,
    // true) then gives 7.
    if (on)
        m_kinds |= uint32_t(kind);
    else
        m_kinds &= ~uint32_t(kind);
}

CZRTimePeriod CZRTimePeriod::Free()
{
    CZRTime start;
    CZRTime end;
    end.SetTime(23, 59, 59);
    return CZRTimePeriod(start, end, 0);
}

bool CZRTimePeriod::operator==(const CZRTimePeriod &o) const
{
    // Only the clock words are compared, so slots whose times differ only in date are equal.
    return m_kinds == o.m_kinds && m_start.GetClockWord() == o.m_start.GetClockWord()
        && m_end.GetClockWord() == o.m_end.GetClockWord();
}

QString CZRTimePeriod::ToString() const
{
    return QStringLiteral("%1-%2/%3").arg(clockText(m_start), clockText(m_end)).arg(m_kinds);
}
