/*
 * Compares channel snapshot settings and flattens them into name/value fields. CZRSnapCfg::Fields
 * writes the channel number first. CZRSnapChannelInfo::AppendFields then adds format, resolution,
 * quality and the offer masks, and gives each mode a "modeN." prefix for
 * CZRSnapMode::AppendFields, which adds that mode's own keys and its schedule's keys. AddSnapMode
 * keeps the mode list unique by mode number and caps it at ZR_SNAPMODE_COUNT.
 */
#include "sdk/config/CZRSnapCfg.h"

// m_units compares whole Unit entries, offered flag and bounds included, so a change in what the
// device offers also makes two modes differ.
bool CZRSnapMode::operator==(const CZRSnapMode &o) const
{
    return m_mode == o.m_mode && m_enabled == o.m_enabled && m_unit == o.m_unit && m_units == o.m_units
        && m_hasCount == o.m_hasCount && m_count == o.m_count && m_schedule == o.m_schedule;
}

void CZRSnapMode::AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const
{
    fields.append({prefix + QStringLiteral("enabled"), QString::number(m_enabled)});
    fields.append({prefix + QStringLiteral("unit"), QString::number(m_unit)});
    // Only offered units are written, keyed by unit index, as "value(min~max)": seconds (3)
    // offered with value 5 and bounds 1 to 60 gives "interval3" = "5(1~60)".
    for (int u = 0; u < ZR_TIMEUNIT_COUNT; ++u)
        if (m_units[u].offered)
            fields.append({prefix + QStringLiteral("interval%1").arg(u),
                           QStringLiteral("%1(%2~%3)").arg(m_units[u].value).arg(m_units[u].min).arg(m_units[u].max)});
    // The count appears only for modes that have one, so a missing key means no count, not zero.
    if (m_hasCount)
        fields.append({prefix + QStringLiteral("count"), QString::number(m_count)});
    for (const auto &f : m_schedule.Fields())
        fields.append({prefix + f.first, f.second});
}

CZRSnapMode *CZRSnapChannelInfo::FindSnapMode(int mode)
{
    // Non-const iteration: a list shared with a copy is detached before it is handed out.
    for (CZRSnapMode &m : m_modes)
        if (m.GetMode() == mode)
            return &m;
    return nullptr;
}

const CZRSnapMode *CZRSnapChannelInfo::FindSnapMode(int mode) const
{
    for (const CZRSnapMode &m : m_modes)
        if (m.GetMode() == mode)
            return &m;
    return nullptr;
}

bool CZRSnapChannelInfo::AddSnapMode(const CZRSnapMode &mode)
{
    // With six modes already held, a seventh is refused even if its number is new. A repeated mode
    // number is refused at any size.
    if (m_modes.size() >= ZR_SNAPMODE_COUNT || FindSnapMode(mode.GetMode()))
        return false;
    m_modes.append(mode);
    return true;
}

bool CZRSnapChannelInfo::operator==(const CZRSnapChannelInfo &o) const
{
    return m_format == o.m_format && m_resolution == o.m_resolution && m_quality == o.m_quality
        && m_formats == o.m_formats && m_resolutions == o.m_resolutions && m_qualities == o.m_qualities
        && m_modes == o.m_modes;
}

void CZRSnapChannelInfo::AppendFields(IZRConfig::FieldList &fields) const
{
    fields.append({QStringLiteral("format"), QString::number(m_format)});
    fields.append({QStringLiteral("resolution"), QString::number(m_resolution)});
    fields.append({QStringLiteral("quality"), QString::number(m_quality)});
    // Masks are written in lowercase hex without padding: formats 1, resolutions 0x1F and
    // qualities 0x3F give "1/1f/3f".
    fields.append({QStringLiteral("offer"), QStringLiteral("%1/%2/%3")
                                               .arg(m_formats, 0, 16)
                                               .arg(m_resolutions, 0, 16)
                                               .arg(m_qualities, 0, 16)});
    // The prefix comes from the mode number, not the list position, so mode 1 writes
    // "mode1.enabled" wherever it sits.
    for (const CZRSnapMode &m : m_modes)
        m.AppendFields(fields, QStringLiteral("mode%1.").arg(m.GetMode()));
}

IZRConfig::FieldList CZRSnapCfg::Fields() const
{
    FieldList fields;
    fields.append({QStringLiteral("channel"), QString::number(m_channel)});
    m_info.AppendFields(fields);
    return fields;
}
