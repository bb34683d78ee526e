/*
 * Holds a hybrid recorder's per-channel resolution offers and modes, the device mode record and
 * the smart-channel mask. SetAnalogCount resizes the analog offers and the per-channel modes
 * together, so every analog index is valid in both lists. Getters return null for an index outside
 * a list, and setters ignore such an index. Lists coming in are cut to their Max constants and
 * names are fitted to NameBytes. Each Fields renders its record as text, with the smart mask in
 * hexadecimal.
 */
#include "sdk/config/CZRChnModeCfgEx.h"

#include "sdk/config/ZRFields.h"

#include <QStringList>

IZRConfig::FieldList CZRDeviceModeCfg::Fields() const
{
    return {{QStringLiteral("mode"), QString::number(m_mode)}, {QStringLiteral("mask"), QString::number(m_mask)}};
}

void CZRChnModeCfgEx::SetAnalogCount(int count)
{
    // qBound keeps the count in 0..MaxChannels, so -3 gives 0 and 100 gives 64.
    count = qBound(0, count, MaxChannels);
    // Both lists take the same size, so m_modes keeps one entry per analog channel, and Fields
    // relies on this when it reads m_modes.at(c). New entries offer nothing and run resolution
    // 255.
    m_analog.resize(count);
    m_modes.resize(count);
}

void CZRChnModeCfgEx::SetDigitCount(int count)
{
    // The digital count is clamped the same way, and new channels offer nothing.
    m_digit.resize(qBound(0, count, MaxChannels));
}

const CZRSupportMode *CZRChnModeCfgEx::GetAnalogResolution(int channel) const
{
    return channel >= 0 && channel < m_analog.size() ? &m_analog.at(channel) : nullptr;
}

void CZRChnModeCfgEx::SetAnalogResolution(int channel, const CZRSupportMode &modes)
{
    // Copies only the first MaxModes types, and an index outside the analog channels does nothing.
    if (channel >= 0 && channel < m_analog.size())
        m_analog[channel].types = modes.types.mid(0, MaxModes);
}

const CZRSupportMode *CZRChnModeCfgEx::GetDigitResolution(int channel) const
{
    return channel >= 0 && channel < m_digit.size() ? &m_digit.at(channel) : nullptr;
}

void CZRChnModeCfgEx::SetDigitResolution(int channel, const CZRSupportMode &modes)
{
    if (channel >= 0 && channel < m_digit.size())
        m_digit[channel].types = modes.types.mid(0, MaxModes);
}

const CZRChannelMode *CZRChnModeCfgEx::GetChannelMode(int channel) const
{
    return channel >= 0 && channel < m_modes.size() ? &m_modes.at(channel) : nullptr;
}

void CZRChnModeCfgEx::SetChannelMode(int channel, const CZRChannelMode &mode)
{
    // An index outside the analog channels is ignored.
    if (channel >= 0 && channel < m_modes.size())
        m_modes[channel] = mode;
}

const CZRSettingType *CZRChnModeCfgEx::GetSettingType(int i) const
{
    return i >= 0 && i < m_settingTypes.size() ? &m_settingTypes.at(i) : nullptr;
}

bool CZRChnModeCfgEx::OffersSettingType(int type) const
{
    // A linear search that stops at the first entry with the type.
    for (const CZRSettingType &t : m_settingTypes)
        if (t.type == type)
            return true;
    return false;
}

void CZRChnModeCfgEx::SetSettingTypes(const QVector<CZRSettingType> &types)
{
    // Cuts the list to MaxSettingTypes entries, then fits each name to NameBytes.
    m_settingTypes = types.mid(0, MaxSettingTypes);
    for (CZRSettingType &t : m_settingTypes)
        t.name = CZRString::Fixed(t.name, NameBytes);
}

IZRConfig::FieldList CZRChnModeCfgEx::Fields() const
{
    FieldList fields;
    const auto join = [](const QVector<int> &values) {
        QStringList texts;
        for (int v : values)
            texts << QString::number(v);
        return texts.join(QLatin1Char(','));
    };
    // Each analog channel shows its offered types and its mode, such as "offers 1,2 runs 254
    // protocol 0" for a channel whose place an IP channel takes.
    for (int c = 0; c < m_analog.size(); ++c)
        fields.append({QStringLiteral("analog%1").arg(c), QStringLiteral("offers %1 runs %2 protocol %3")
                                                               .arg(join(m_analog.at(c).types))
                                                               .arg(m_modes.at(c).resolution)
                                                               .arg(m_modes.at(c).protocol)});
    // Digital channels show only their offered types.
    for (int c = 0; c < m_digit.size(); ++c)
        fields.append({QStringLiteral("digit%1").arg(c), join(m_digit.at(c).types)});
    QStringList types;
    for (const CZRSettingType &t : m_settingTypes)
        types << QStringLiteral("%1:%2").arg(t.type).arg(t.name);
    // Setting types become type:name pairs joined by commas.
    fields.append({QStringLiteral("settingTypes"), types.join(QLatin1Char(','))});
    return fields;
}

void CZRSmartChannel::SetSmartChannel(int channel, bool on)
{
    // bit() yields zero for a channel outside 0..m_channels-1, so setting or clearing such a
    // channel leaves the mask unchanged.
    if (on)
        m_mask |= bit(channel);
    else
        m_mask &= ~bit(channel);
}

int CZRSmartChannel::CountSmart(int first, int count) const
{
    int n = 0;
    // Counts channels first..first+count-1. A channel outside the record counts as not smart, and
    // a count of zero or less gives 0.
    for (int c = first; c < first + count; ++c)
        n += IsSmartChannel(c) ? 1 : 0;
    return n;
}

IZRConfig::FieldList CZRSmartChannel::Fields() const
{
    // The mask prints in hexadecimal, so smart channels 0 and 2 give "5".
    return {{QStringLiteral("maxAnalog"), QString::number(m_maxAnalog)},
            {QStringLiteral("channels"), QString::number(m_channels)},
            {QStringLiteral("mask"), QString::number(m_mask, 16)}};
}
