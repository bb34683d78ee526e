/*
 * Builds field lists for the advanced PTZ record and the preset list, and manages that list:
 * appends are capped at MaxPresets, and lookups by preset number scan it in order.
 */
#include "sdk/config/CZRPtzPreset.h"

#include <QStringList>

IZRConfig::FieldList CZRPtzAdvCfg::Fields() const
{
    return {{QStringLiteral("channel"), QString::number(m_channel)},
            {QStringLiteral("presetMax"), QString::number(m_presetMax)},
            {QStringLiteral("tours"), QString::number(m_tours)}};
}

bool CZRPtzPresetPointCfg::AddPresetPoint(const CZRPresetPoint &point)
{
    if (m_points.size() >= MaxPresets)
        return false;
    m_points.append(point);
    return true;
}

int CZRPtzPresetPointCfg::IndexOf(int number) const
{
    // With duplicate numbers the first index wins.
    for (int i = 0; i < m_points.size(); ++i)
        if (m_points.at(i).number == number)
            return i;
    return -1;
}

IZRConfig::FieldList CZRPtzPresetPointCfg::Fields() const
{
    QStringList points;
    // Presets are joined as number:name, e.g. 1:Gate,2: for an unnamed second one.
    for (const CZRPresetPoint &p : m_points)
        points << QStringLiteral("%1:%2").arg(p.number).arg(p.name);
    return {{QStringLiteral("channel"), QString::number(m_channel)},
            {QStringLiteral("presets"), points.join(QLatin1Char(','))}};
}
