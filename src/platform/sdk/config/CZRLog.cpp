/*
 * Maps a log entry's kind to the category a search selects, lists log searches and their results
 * as name/value fields for dumps, and links each category to its switch in the log settings. Query
 * bounds and entry times go through one shared formatter, so they read alike in a dump. A result
 * list counts the entries it appends, and a count set with SetCount holds only until the next
 * AddEntry.
 */
#include "sdk/config/CZRLog.h"

int ZRLogCategoryOf(int kind)
{
    // The high byte is the category. For example, 0x60B gives 6 (account). 0x901 gives 9, which is
    // not below ZR_LOG_CATEGORY_COUNT, and a negative kind shifts to a negative value, so both
    // fall back to ZR_LOG_ALL.
    const int category = kind >> 8;
    return category > ZR_LOG_ALL && category < ZR_LOG_CATEGORY_COUNT ? category : ZR_LOG_ALL;
}

namespace {

QString logFieldTimeText(const CZRTime &t)
{
    // The year is written as it stands and every other part is padded to two digits, so month 3,
    // day 5 at 9:07:03 reads as -03-05 09:07:03.
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(t.GetYear())
        .arg(t.GetMonth(), 2, 10, QLatin1Char('0'))
        .arg(t.GetDay(), 2, 10, QLatin1Char('0'))
        .arg(t.GetHour(), 2, 10, QLatin1Char('0'))
        .arg(t.GetMinute(), 2, 10, QLatin1Char('0'))
        .arg(t.GetSecond(), 2, 10, QLatin1Char('0'));
}

} // namespace

IZRConfig::FieldList CZRLogQueryConditions::Fields() const
{
    return {{QStringLiteral("category"), QString::number(m_category)},
            {QStringLiteral("begin"), logFieldTimeText(m_begin)},
            {QStringLiteral("end"), logFieldTimeText(m_end)}};
}

bool CZRLogList::AddEntry(const CZRLogEntry &entry)
{
    // Once the list holds MaxEntries (20000), the entry is dropped and the count stays as it was.
    if (m_entries.size() >= MaxEntries)
        return false;
    m_entries.append(entry);
    // Resets the count to the number of entries held, overwriting whatever SetCount stored.
    m_count = m_entries.size();
    return true;
}

IZRConfig::FieldList CZRLogList::Fields() const
{
    // The whole log would drown a dump; its size and its ends say enough.
    FieldList fields{{QStringLiteral("count"), QString::number(m_count)}};
    if (!m_entries.isEmpty()) {
        fields.append({QStringLiteral("first"), logFieldTimeText(m_entries.first().GetTime())});
        fields.append({QStringLiteral("last"), logFieldTimeText(m_entries.last().GetTime())});
    }
    return fields;
}

bool CZRLogCfg::Records(int category) const
{
    // Each of the eight categories has its own switch. ZR_LOG_ALL and any other number match none,
    // so Records gives false and SetRecords does nothing. The Cover switch belongs to no category
    // and is reached only through its own accessors.
    switch (category) {
    case ZR_LOG_SYSTEM: return m_system;
    case ZR_LOG_CONFIG: return m_config;
    case ZR_LOG_STORAGE: return m_storage;
    case ZR_LOG_ALARM: return m_alarm;
    case ZR_LOG_RECORD: return m_record;
    case ZR_LOG_ACCOUNT: return m_account;
    case ZR_LOG_CLEARING: return m_logClear;
    case ZR_LOG_PLAYBACK: return m_playback;
    default: return false;
    }
}

void CZRLogCfg::SetRecords(int category, bool on)
{
    switch (category) {
    case ZR_LOG_SYSTEM: m_system = on; break;
    case ZR_LOG_CONFIG: m_config = on; break;
    case ZR_LOG_STORAGE: m_storage = on; break;
    case ZR_LOG_ALARM: m_alarm = on; break;
    case ZR_LOG_RECORD: m_record = on; break;
    case ZR_LOG_ACCOUNT: m_account = on; break;
    case ZR_LOG_CLEARING: m_logClear = on; break;
    case ZR_LOG_PLAYBACK: m_playback = on; break;
    default: break;
    }
}
