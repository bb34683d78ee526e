/*
 * Keeps the two titles' shown flags among the declared fields, and their supported, movable and
 * box data in a per-title array. Equality and Fields cover both parts. TitleBoxAt builds a
 * fixed-size box that stays inside the picture.
 */
#include "sdk/config/CZRChnOSDCfg.h"

#include <algorithm>

void CZRChnOSDCfg::SetTitleShown(Title title, bool shown)
{
    // Any title other than ChannelTitle sets the time title's flag.
    if (title == ChannelTitle)
        m_channelTitleShown = shown;
    else
        m_timeTitleShown = shown;
}

CZRPosition CZRChnOSDCfg::TitleBoxAt(int left, int top)
{
    CZRPosition box;
    // Clamping the corner to 0..Width-TitleWidth keeps the whole box inside the picture, and a
    // negative left becomes 0.
    box.left = std::clamp(left, 0, ZRPictureSpace::Width - TitleWidth);
    box.top = std::clamp(top, 0, ZRPictureSpace::Height - TitleHeight);
    box.right = box.left + TitleWidth;
    box.bottom = box.top + TitleHeight;
    return box;
}

bool CZRChnOSDCfg::operator==(const CZRChnOSDCfg &o) const
{
    // The name-editable and per-title flags take part in equality even though the device ignores
    // them in a write.
    return m_channel == o.m_channel && m_nameEditable == o.m_nameEditable && SameFields(o)
        && std::equal(std::begin(m_titles), std::end(m_titles), std::begin(o.m_titles));
}

IZRConfig::FieldList CZRChnOSDCfg::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("nameEditable"), zrFieldText(m_nameEditable)}};
    AppendFields(f);
    static const char *const names[TitleCount] = {"channelTitle", "timeTitle"};
    for (int t = 0; t < TitleCount; ++t) {
        // A title's fields carry its name as a prefix, such as "timeTitle.rect".
        const QString prefix = QLatin1String(names[t]) + QLatin1Char('.');
        f.append({prefix + QStringLiteral("supported"), zrFieldText(m_titles[t].supported)});
        f.append({prefix + QStringLiteral("movable"), zrFieldText(m_titles[t].movable)});
        f.append({prefix + QStringLiteral("rect"), m_titles[t].rect.Text()});
    }
    return f;
}
