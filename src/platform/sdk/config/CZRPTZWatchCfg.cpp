/*
 * Keeps one watch entry per channel, replacing an entry with the same channel rather than adding a
 * second, and flattens all entries into fields prefixed by their channel. Each entry holds a
 * bitmask of supported modes and a per-mode count of numbers clamped to 0..255.
 */
#include "sdk/config/CZRPTZWatchCfg.h"

#include "sdk/config/ZRChannelEntries.h"

void CZRPTZWatchInfo::Set_watch_mode(int n, bool supported)
{
    if (n < 0 || n >= ModeCount)
        return;
    if (supported)
        m_supported |= 1u << n;
    else
        m_supported &= ~(1u << n);
}

void CZRPTZWatchInfo::SetModeNumberCount(int n, int count)
{
    // E.g. a count of 300 is stored as 255, and -1 as 0.
    if (n >= 0 && n < ModeCount)
        m_numbers[size_t(n)] = qBound(0, count, 255);
}

void CZRPTZWatchInfo::AppendAll(IZRConfig::FieldList &fields) const
{
    const QString prefix = QStringLiteral("ch%1.").arg(m_channel);
    IZRConfig::FieldList own{{QStringLiteral("supported"), QString::number(m_supported, 2)}};
    AppendFields(own);
    for (int n = 0; n < ModeCount; ++n)
        if (m_numbers[size_t(n)])
            own.append({QStringLiteral("numbers%1").arg(n), QString::number(m_numbers[size_t(n)])});
    for (const auto &f : own)
        fields.append({prefix + f.first, f.second});
}

const CZRPTZWatchInfo *CZRPTZWatchCfg::Info(int channel) const
{
    return zrEntryOfChannel(m_infos, channel);
}

CZRPTZWatchInfo *CZRPTZWatchCfg::Info(int channel)
{
    return zrEntryOfChannel(m_infos, channel);
}

void CZRPTZWatchCfg::SetInfo(const CZRPTZWatchInfo &info)
{
    if (CZRPTZWatchInfo *held = Info(info.GetChannel()))
        *held = info;
    else
        m_infos.append(info);
}

IZRConfig::FieldList CZRPTZWatchCfg::Fields() const
{
    FieldList f;
    for (const CZRPTZWatchInfo &i : m_infos)
        i.AppendAll(f);
    return f;
}
