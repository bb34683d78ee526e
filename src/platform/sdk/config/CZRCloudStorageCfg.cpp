/*
 * Keeps the cloud types a device offers and the per-channel upload settings in two lists, each
 * searched linearly. SetChannelInfo keys on the channel number: it replaces an entry it holds in
 * place or appends a new one, so it never adds a second entry for a held channel. Fields prefixes
 * each nested record's fields with its list position.
 */
#include "sdk/config/CZRCloudStorageCfg.h"

const CZRCloudType *CZRCloudStorageCfg::FindCloudType(int type) const
{
    // When type values repeat, the first match wins, since AddCloudType does not check for
    // duplicates.
    for (const CZRCloudType &t : m_types)
        if (t.GetType() == type)
            return &t;
    return nullptr;
}

bool CZRCloudStorageCfg::AddCloudType(const CZRCloudType &type)
{
    // Past MaxCloudTypes the type is dropped and false is returned.
    if (m_types.size() >= MaxCloudTypes)
        return false;
    m_types.append(type);
    return true;
}

const CZRCloudChannel *CZRCloudStorageCfg::FindChannel(int channel) const
{
    for (const CZRCloudChannel &c : m_channels)
        if (c.GetChannel() == channel)
            return &c;
    return nullptr;
}

// This non-const overload lets SetChannelInfo overwrite the entry in place.
CZRCloudChannel *CZRCloudStorageCfg::FindChannel(int channel)
{
    for (CZRCloudChannel &c : m_channels)
        if (c.GetChannel() == channel)
            return &c;
    return nullptr;
}

void CZRCloudStorageCfg::SetChannelInfo(const CZRCloudChannel &info)
{
    // Replacing in place keeps the entry's position, so indexes given to GetChannelInfo still
    // refer to the same channels.
    if (CZRCloudChannel *held = FindChannel(info.GetChannel()))
        *held = info;
    else
        m_channels.append(info);
}

IZRConfig::FieldList CZRCloudStorageCfg::Fields() const
{
    FieldList fields{{QStringLiteral("channel"), QString::number(m_channel)}};
    // Field names join the list position and the nested name, such as "type0.name" or
    // "chn2.fileLength". The number is the position in the list, not the channel number.
    for (int i = 0; i < m_types.size(); ++i)
        for (const auto &f : m_types[i].Fields())
            fields.append({QStringLiteral("type%1.%2").arg(i).arg(f.first), f.second});
    for (int i = 0; i < m_channels.size(); ++i)
        for (const auto &f : m_channels[i].Fields())
            fields.append({QStringLiteral("chn%1.%2").arg(i).arg(f.first), f.second});
    return fields;
}
