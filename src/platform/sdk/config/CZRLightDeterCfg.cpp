/*
 * Compares and lists one channel's white-light deterrence settings: channel and support first,
 * then the declared fields, then the schedule.
 */
#include "sdk/config/CZRLightDeterCfg.h"

bool CZRLightDeterCfg::operator==(const CZRLightDeterCfg &o) const
{
    return m_channel == o.m_channel && m_supported == o.m_supported && SameFields(o) && m_schedule == o.m_schedule;
}

IZRConfig::FieldList CZRLightDeterCfg::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("supported"), zrFieldText(m_supported)}};
    AppendFields(f);
    // Each schedule field keeps its value under a "schedule." prefix, so its "x" becomes
    // "schedule.x".
    for (const auto &sf : m_schedule.Fields())
        f.append({QStringLiteral("schedule.") + sf.first, sf.second});
    return f;
}
