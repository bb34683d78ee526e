/*
 * Holds a channel's regions of interest as three streams of eight areas each. Streams are numbered
 * 1 to 3 by callers and stored at index stream - 1. Each stream has its own count of areas in use.
 * Equality compares every slot, while Fields lists only the counted areas.
 */
#include "sdk/config/CZRChannelROICfg.h"

#include <algorithm>

int CZRChannelROICfg::GetAreaCount(int stream) const
{
    // Stream 1 maps to slot 0, so stream 3 reads m_counts[2].
    return validStream(stream) ? m_counts[stream - 1] : 0;
}

void CZRChannelROICfg::SetAreaCount(int stream, int count)
{
    if (validStream(stream))
        m_counts[stream - 1] = std::clamp(count, 0, int(MaxAreas));
}

const CZRROIAreaCfg *CZRChannelROICfg::GetAreaByIndex(int stream, int index) const
{
    return validStream(stream) && index >= 0 && index < MaxAreas ? &m_areas[stream - 1][index] : nullptr;
}

CZRROIAreaCfg *CZRChannelROICfg::GetAreaByIndex(int stream, int index)
{
    return validStream(stream) && index >= 0 && index < MaxAreas ? &m_areas[stream - 1][index] : nullptr;
}

bool CZRChannelROICfg::operator==(const CZRChannelROICfg &o) const
{
    if (m_channel != o.m_channel || !SameFields(o))
        return false;
    // Counts and all eight slots of each stream are compared, so areas beyond the count still
    // affect equality.
    for (int s = 0; s < StreamCount; ++s)
        if (m_counts[s] != o.m_counts[s] || !std::equal(std::begin(m_areas[s]), std::end(m_areas[s]), std::begin(o.m_areas[s])))
            return false;
    return true;
}

IZRConfig::FieldList CZRChannelROICfg::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)}};
    AppendFields(f);
    for (int s = 0; s < StreamCount; ++s) {
        f.append({QStringLiteral("stream%1.count").arg(s + 1), QString::number(m_counts[s])});
        for (int i = 0; i < m_counts[s]; ++i) {
            const CZRROIAreaCfg &a = m_areas[s][i];
            const QString prefix = QStringLiteral("stream%1.area%2.").arg(s + 1).arg(i);
            // Name and rect rows come before the area's own fields, and every row gets the
            // "stream<s>.area<i>." prefix, for example stream2.area0.name.
            IZRConfig::FieldList e{{QStringLiteral("name"), a.GetName().toQString()},
                                   {QStringLiteral("rect"), a.GetRect().Text()}};
            a.AppendFields(e);
            for (const auto &field : qAsConst(e))
                f.append({prefix + field.first, field.second});
        }
    }
    return f;
}
