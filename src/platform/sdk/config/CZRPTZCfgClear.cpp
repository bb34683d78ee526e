/*
 * Stores a dome clear request as a bitmask, one bit per flag, and shows it as the channel plus the
 * flags in binary.
 */
#include "sdk/config/CZRPTZCfgClear.h"

void CZRPTZCfgClear::set_clear_config(int index, bool on)
{
    if (index < 0 || index >= FlagCount)
        return;
    if (on)
        m_flags |= 1u << index;
    else
        m_flags &= ~(1u << index);
}

bool CZRPTZCfgClear::get_clear_config(int index) const
{
    return index >= 0 && index < FlagCount && (m_flags >> index) & 1u;
}

IZRConfig::FieldList CZRPTZCfgClear::Fields() const
{
    // E.g. binary 1001 means Presets and PrivacyBlocks are set.
    return {{QStringLiteral("channel"), QString::number(m_channel)},
            {QStringLiteral("flags"), QString::number(m_flags, 2)}};
}
