/*
 * Keeps a recorder's network disk slots in list order, at most MaxSlots of them, reachable by
 * index or by disk number.
 */
#include "sdk/config/CZRNasCfg.h"

const CZRNasInfo *CZRNasCfg::FindNas(int diskNo) const
{
    // If two slots share a disk number, the first one wins.
    for (const CZRNasInfo &slot : m_slots)
        if (slot.GetDiskNo() == diskNo)
            return &slot;
    return nullptr;
}

CZRNasInfo *CZRNasCfg::FindNas(int diskNo)
{
    // Non-const iteration: a list shared with a copy is detached before it is handed out.
    for (CZRNasInfo &slot : m_slots)
        if (slot.GetDiskNo() == diskNo)
            return &slot;
    return nullptr;
}

bool CZRNasCfg::AddNas(const CZRNasInfo &slot)
{
    // A seventeenth slot is refused and the list is left unchanged.
    if (m_slots.size() >= MaxSlots)
        return false;
    m_slots.append(slot);
    return true;
}

IZRConfig::FieldList CZRNasCfg::Fields() const
{
    FieldList fields;
    for (int i = 0; i < m_slots.size(); ++i)
        for (const auto &f : m_slots[i].Fields())
            fields.append({QStringLiteral("nas%1.%2").arg(i).arg(f.first), f.second});
    return fields;
}
