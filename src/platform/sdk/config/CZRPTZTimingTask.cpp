/*
 * Compares, resets and lists a dome's weekly timed-task program. Equality and listing look only at
 * each day's first count tasks, with count clamped to 0..MaxTasks, so slots past the count never
 * matter. The per-mode number ranges live in three fields chosen by mode, and {0, -1}, an empty
 * range, stands for modes that carry no number.
 */
#include "sdk/config/CZRPTZTimingTask.h"

#include <QStringList>

bool CZRPTZTimingTask::Day::operator==(const Day &o) const
{
    if (count != o.count)
        return false;
    // qBound keeps a count outside 0..MaxTasks from reading past the array; e.g. count 12 compares
    // ten tasks.
    for (int i = 0; i < qBound(0, count, MaxTasks); ++i)
        if (!(tasks[size_t(i)] == o.tasks[size_t(i)]))
            return false;
    return true;
}

void CZRPTZTimingTask::Clear()
{
    *this = CZRPTZTimingTask(m_channel);
}

ZRRange CZRPTZTimingTask::NumberRange(int mode) const
{
    switch (mode) {
    case PatrolScan: return m_patrol;
    case PatternScan: return m_pattern;
    case Preset: return m_preset;
    default: return {0, -1};
    }
}

void CZRPTZTimingTask::SetNumberRange(int mode, ZRRange range)
{
    switch (mode) {
    case PatrolScan: m_patrol = range; break;
    case PatternScan: m_pattern = range; break;
    case Preset: m_preset = range; break;
    default: break;
    }
}

bool CZRPTZTimingTask::operator==(const CZRPTZTimingTask &o) const
{
    // ZRRange values are compared here by their min and max.
    const auto same = [](ZRRange a, ZRRange b) { return a.min == b.min && a.max == b.max; };
    return m_channel == o.m_channel && m_enabled == o.m_enabled && m_waitTime == o.m_waitTime
        && same(m_preset, o.m_preset) && same(m_patrol, o.m_patrol) && same(m_pattern, o.m_pattern)
        && m_days == o.m_days;
}

IZRConfig::FieldList CZRPTZTimingTask::Fields() const
{
    const auto range = [](ZRRange r) { return QStringLiteral("%1..%2").arg(r.min).arg(r.max); };
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("enabled"), QString::number(m_enabled ? 1 : 0)},
                {QStringLiteral("waitTime"), QString::number(m_waitTime)},
                {QStringLiteral("presets"), range(m_preset)},
                {QStringLiteral("patrols"), range(m_patrol)},
                {QStringLiteral("patterns"), range(m_pattern)}};
    for (int d = 0; d < DayCount; ++d) {
        const Day &day = m_days[size_t(d)];
        QStringList tasks;
        for (int i = 0; i < qBound(0, day.count, MaxTasks); ++i) {
            const Task &t = day.tasks[size_t(i)];
            // Each task reads row:mode/number HH:MM-HH:MM, e.g. 2:6/3 08:05-17:30 for preset 3
            // from row 2.
            tasks << QStringLiteral("%1:%2/%3 %4:%5-%6:%7")
                         .arg(t.row)
                         .arg(t.mode)
                         .arg(t.number)
                         .arg(t.startHour, 2, 10, QLatin1Char('0'))
                         .arg(t.startMinute, 2, 10, QLatin1Char('0'))
                         .arg(t.endHour, 2, 10, QLatin1Char('0'))
                         .arg(t.endMinute, 2, 10, QLatin1Char('0'));
        }
        // Days are named day0..day6; the count is printed as stored, even when only ten tasks are
        // listed.
        f.append({QStringLiteral("day%1").arg(d), QStringLiteral("%1 [%2]").arg(day.count).arg(tasks.join(QStringLiteral(", ")))});
    }
    return f;
}
