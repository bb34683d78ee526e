/*
 * Implements the auxiliary output list and the channel masks of each output. Lookups go by list
 * position or by output type, appends stop at MaxOutputs, and Fields renders the selected output
 * followed by one line per output.
 */
#include "sdk/config/CZRCVBSCfg.h"

#include "sdk/config/ZRFields.h"

void CZRAAuxoutInfo::SetName(const QString &name)
{
    m_name = CZRString::Fixed(name, NameBytes);
}

void CZRAAuxoutInfo::SetSelelctChannel(int channel, bool on)
{
    // bit() returns 0 for a channel outside 0..63. Setting then ORs in nothing and clearing ANDs
    // with all ones, so either way both masks stay unchanged.
    if (on)
        m_chosen |= bit(channel);
    else
        m_chosen &= ~bit(channel);
}

const CZRAAuxoutInfo *CZRCVBSCfg::GetAuxoutInfoByIndex(int i) const
{
    return i >= 0 && i < m_outputs.size() ? &m_outputs.at(i) : nullptr;
}

CZRAAuxoutInfo *CZRCVBSCfg::GetAuxoutInfoByIndex(int i)
{
    return i >= 0 && i < m_outputs.size() ? &m_outputs[i] : nullptr;
}

const CZRAAuxoutInfo *CZRCVBSCfg::GetAuxoutInfoByOutType(int type) const
{
    // The first output with a matching type wins, so a later output with the same type cannot be
    // reached through this lookup.
    for (const CZRAAuxoutInfo &o : m_outputs)
        if (o.GetOutType() == type)
            return &o;
    return nullptr;
}

CZRAAuxoutInfo *CZRCVBSCfg::GetAuxoutInfoByOutType(int type)
{
    // Through the non-const index, so that a list shared with a copy is detached first.
    for (int i = 0; i < m_outputs.size(); ++i)
        if (m_outputs.at(i).GetOutType() == type)
            return &m_outputs[i];
    return nullptr;
}

bool CZRCVBSCfg::AddAuxout(const CZRAAuxoutInfo &info)
{
    if (m_outputs.size() >= MaxOutputs)
        return false;
    m_outputs.append(info);
    return true;
}

IZRConfig::FieldList CZRCVBSCfg::Fields() const
{
    FieldList fields{{QStringLiteral("selected"), QString::number(m_selected)}};
    // Each output gives a field named by its type. Both masks print in hex without a prefix, so
    // allowed channels 0 to 3 give "f".
    for (const CZRAAuxoutInfo &o : m_outputs)
        fields.append({QStringLiteral("output%1").arg(o.GetOutType()),
                       QStringLiteral("%1 %2 interval %3 allowed %4 chosen %5")
                           .arg(o.GetName(), o.IsConfigurable() ? QStringLiteral("configurable") : QStringLiteral("fixed"))
                           .arg(o.GetInterval())
                           .arg(o.GetAllowedMask(), 0, 16)
                           .arg(o.GetSelectMask(), 0, 16)});
    return fields;
}
