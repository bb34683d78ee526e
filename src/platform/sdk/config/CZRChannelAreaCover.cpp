/*
 * Stores the four mask areas of one channel with bounds-checked reads and writes. Equality covers
 * the channel, the switch fields and every area, and Fields lists them all as flat rows.
 */
#include "sdk/config/CZRChannelAreaCover.h"

#include <algorithm>

const CZROSDWidget &CZRChannelAreaCover::GetCover(int index) const
{
    // One shared default widget answers out-of-range reads, so a read never indexes past the array
    // and always has a reference to return.
    static const CZROSDWidget none;
    return index >= 0 && index < MaxAreas ? m_covers[index] : none;
}

void CZRChannelAreaCover::SetCover(int index, const CZROSDWidget &cover)
{
    if (index >= 0 && index < MaxAreas)
        m_covers[index] = cover;
}

bool CZRChannelAreaCover::operator==(const CZRChannelAreaCover &o) const
{
    return m_channel == o.m_channel && SameFields(o) && std::equal(std::begin(m_covers), std::end(m_covers), std::begin(o.m_covers));
}

IZRConfig::FieldList CZRChannelAreaCover::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)}};
    AppendFields(f);
    // All four areas are listed whatever "count" says, each as valid, kind and rect rows.
    for (int i = 0; i < MaxAreas; ++i) {
        const QString prefix = QStringLiteral("area%1.").arg(i);
        f.append({prefix + QStringLiteral("valid"), zrFieldText(m_covers[i].IsValid())});
        f.append({prefix + QStringLiteral("kind"), QString::number(m_covers[i].GetKind())});
        f.append({prefix + QStringLiteral("rect"), m_covers[i].GetPosition().Text()});
    }
    return f;
}
