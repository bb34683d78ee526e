/*
 * Caps the channel list at MaxChannels. Renders the column mask and then one text field per
 * channel, each named by the channel's position in the list.
 */
#include "sdk/config/CZRChannelsState.h"

bool CZRChannelsState::AddChannelState(const CZRChannelState &state)
{
    // A full list rejects the channel rather than growing past MaxChannels, and the caller sees
    // only the false result.
    if (m_channels.size() >= MaxChannels)
        return false;
    m_channels.append(state);
    return true;
}

IZRConfig::FieldList CZRChannelsState::Fields() const
{
    // The mask prints in decimal, so the default of all three alarm bits shows as 7.
    FieldList fields{{QStringLiteral("columns"), QString::number(m_columnMask)}};
    for (int c = 0; c < m_channels.size(); ++c) {
        const CZRChannelState &s = m_channels.at(c);
        // The main stream's size comes before the sub stream's. Alarms print as the raw bit value,
        // so motion plus loss shows as 5.
        fields.append({QStringLiteral("ch%1").arg(c), QStringLiteral("%1 state %2 %3x%4/%5x%6 alarms %7")
                                                          .arg(s.GetName())
                                                          .arg(s.GetState())
                                                          .arg(s.GetResolution(1).GetWidth())
                                                          .arg(s.GetResolution(1).GetHeight())
                                                          .arg(s.GetResolution(2).GetWidth())
                                                          .arg(s.GetResolution(2).GetHeight())
                                                          .arg(s.GetAlarms())});
    }
    return fields;
}
