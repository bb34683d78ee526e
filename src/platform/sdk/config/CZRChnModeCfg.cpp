/*
 * Bounds the mode list at MaxModes. Renders the current mode index followed by one text field per
 * offered mode.
 */
#include "sdk/config/CZRChnModeCfg.h"

bool CZRChnModeCfg::AddMode(const CZRChnMode &mode)
{
    // Past MaxModes the mode is dropped and false is returned.
    if (m_modes.size() >= MaxModes)
        return false;
    m_modes.append(mode);
    return true;
}

IZRConfig::FieldList CZRChnModeCfg::Fields() const
{
    FieldList fields{{QStringLiteral("current"), QString::number(m_current)}};
    for (int i = 0; i < m_modes.size(); ++i) {
        const CZRChnMode &m = m_modes.at(i);
        // A mode reads as local+IP channels and then its capacities, such as "4+4 preview 8
        // playback 4".
        fields.append({QStringLiteral("mode%1").arg(i), QStringLiteral("%1+%2 preview %3 playback %4")
                                                            .arg(m.localChannels)
                                                            .arg(m.ipChannels)
                                                            .arg(m.previewCapacity)
                                                            .arg(m.playbackChannels)});
    }
    return fields;
}
