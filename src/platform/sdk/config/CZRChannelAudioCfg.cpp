/*
 * Holds one channel's audio encodings in a fixed array of eight, with a count saying how many are
 * in use. The accessors reach all eight slots, and equality compares all eight. Fields lists only
 * the first count.
 */
#include "sdk/config/CZRChannelAudioCfg.h"

#include <algorithm>

bool CZRAudioEncode::HasInput(int input) const
{
    // Only input values 0 and 1 can match; any other value gives false.
    return (input == LineIn && m_lineIn) || (input == MicIn && m_micIn);
}

void CZRChannelAudioCfg::SetAudioEncodeCount(int count)
{
    // Clamping keeps the Fields loop inside the array: 12 becomes 8 and -1 becomes 0.
    m_count = std::clamp(count, 0, int(MaxEncodes));
}

const CZRAudioEncode *CZRChannelAudioCfg::GetAudioEncodeByIndex(int index) const
{
    return index >= 0 && index < MaxEncodes ? &m_encodes[index] : nullptr;
}

CZRAudioEncode *CZRChannelAudioCfg::GetAudioEncodeByIndex(int index)
{
    return index >= 0 && index < MaxEncodes ? &m_encodes[index] : nullptr;
}

bool CZRChannelAudioCfg::operator==(const CZRChannelAudioCfg &o) const
{
    return m_channel == o.m_channel && m_count == o.m_count && SameFields(o)
        && std::equal(std::begin(m_encodes), std::end(m_encodes), std::begin(o.m_encodes));
}

IZRConfig::FieldList CZRChannelAudioCfg::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)}, {QStringLiteral("count"), QString::number(m_count)}};
    AppendFields(f);
    for (int i = 0; i < m_count; ++i) {
        const QString prefix = QStringLiteral("encode%1.").arg(i);
        // The name row comes first, then the encoding's own fields, all under "encode<i>.".
        IZRConfig::FieldList e{{QStringLiteral("name"), m_encodes[i].GetName().toQString()}};
        m_encodes[i].AppendFields(e);
        for (const auto &field : qAsConst(e))
            f.append({prefix + field.first, field.second});
    }
    return f;
}
