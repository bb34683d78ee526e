/*
 * Keeps a record's crop entries in a list searched by channel number: setting an entry overwrites
 * the one held for its channel or appends a new one while fewer than 64 are held. Fields are
 * prefixed per entry, for example ch3.
 */
#include "sdk/config/CZRCropCfg.h"

#include "sdk/config/ZRChannelEntries.h"

const CZRChannelCropCfg *CZRCropCfg::GetChannelCropCfgByChannelNo(int channel) const
{
    return zrEntryOfChannel(m_entries, channel);
}

CZRChannelCropCfg *CZRCropCfg::GetChannelCropCfgByChannelNo(int channel)
{
    return zrEntryOfChannel(m_entries, channel);
}

bool CZRCropCfg::SetChannelCropCfg(const CZRChannelCropCfg &entry)
{
    if (CZRChannelCropCfg *held = GetChannelCropCfgByChannelNo(entry.GetChannel())) {
        *held = entry;
        return true;
    }
    // The limit applies only to channels not yet held, so replacing an entry works even when the
    // record is full.
    if (m_entries.size() >= MaxChannels)
        return false;
    m_entries.append(entry);
    return true;
}

IZRConfig::FieldList CZRCropCfg::Fields() const
{
    FieldList fields{{QStringLiteral("channel"), QString::number(m_channel)}};
    for (const CZRChannelCropCfg &e : m_entries) {
        FieldList own;
        e.AppendFields(own);
        for (const auto &f : own)
            fields.append({QStringLiteral("ch%1.%2").arg(e.GetChannel()).arg(f.first), f.second});
    }
    return fields;
}
