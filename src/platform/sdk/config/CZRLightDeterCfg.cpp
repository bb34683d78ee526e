#include "sdk/config/CZRLightDeterCfg.h"

bool CZRLightDeterCfg::operator==(const CZRLightDeterCfg &o) const
{
    return m_channel == o.m_channel && m_supported == o.m_supported && m_enabled == o.m_enabled
        && m_lightType == o.m_lightType && m_tracking == o.m_tracking && m_duration == o.m_duration && m_schedule == o.m_schedule;
}

IZRConfig::FieldList CZRLightDeterCfg::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)},
            {QStringLiteral("supported"), QString::number(m_supported ? 1 : 0)},
            {QStringLiteral("enabled"), QString::number(m_enabled ? 1 : 0)},
            {QStringLiteral("lightType"), QString::number(m_lightType)},
            {QStringLiteral("tracking"), QString::number(m_tracking ? 1 : 0)},
            {QStringLiteral("duration"), QString::number(m_duration)}};
    for (const auto &sf : m_schedule.Fields())
        f.append({QStringLiteral("schedule.") + sf.first, sf.second});
    return f;
}
