/*
 * Keeps the device's disk list bounded, finds disks by id, compares whole configurations and
 * writes them out as name/value text. The current disk record is kept apart from the list, and
 * only its id appears in the text.
 */
#include "sdk/config/CZRHDDCfg.h"

#include <QStringList>

bool CZRHDDCfg::AddHDD(const CZRHDDInfo &disk)
{
    // At MaxDisks (64) the disk is not appended and the caller gets false.
    if (m_disks.size() >= MaxDisks)
        return false;
    m_disks.append(disk);
    return true;
}

CZRHDDInfo *CZRHDDCfg::FindHDD(int id)
{
    // Returns the first disk with the id, so a repeated id hides the later disks. The pointer
    // points into the list and can move once the list grows.
    for (CZRHDDInfo &disk : m_disks)
        if (disk.id == id)
            return &disk;
    return nullptr;
}

const CZRHDDInfo *CZRHDDCfg::FindHDD(int id) const
{
    // The const lookup reuses the non-const one. This works because the search only reads the
    // disks.
    return const_cast<CZRHDDCfg *>(this)->FindHDD(id);
}

bool CZRHDDCfg::HasWritableDisk() const
{
    // Writable here is the same as present, so an absent slot, or a disk without the presence bit,
    // never counts.
    for (const CZRHDDInfo &disk : m_disks)
        if (disk.IsWritable())
            return true;
    return false;
}

bool CZRHDDCfg::operator==(const CZRHDDCfg &o) const
{
    // Every stored value takes part, including the whole current disk record.
    return m_disks == o.m_disks && m_curHdd == o.m_curHdd && m_totalDays == o.m_totalDays
           && m_remainDays == o.m_remainDays && m_daysMarker == o.m_daysMarker && m_sleep == o.m_sleep
           && m_autoDeleteDays == o.m_autoDeleteDays && m_reservedDays == o.m_reservedDays
           && m_ability == o.m_ability && m_groupCount == o.m_groupCount;
}

IZRConfig::FieldList CZRHDDCfg::Fields() const
{
    QStringList disks;
    // One entry per disk: status, presence word, id, state, attributes, kind, free/total MB and
    // group, with the bit words in hex. Slot and model are left out.
    for (const CZRHDDInfo &d : m_disks)
        disks << QStringLiteral("%1:0x%2:id%3:state0x%4:attr0x%5:kind%6:%7/%8MB:group%9")
                     .arg(d.status)
                     .arg(d.attribute, 0, 16)
                     .arg(d.id)
                     .arg(d.state, 0, 16)
                     .arg(d.attr, 0, 16)
                     .arg(d.kind)
                     .arg(d.freeMB)
                     .arg(d.totalMB)
                     .arg(d.group);
    // Of the current disk only the id is written, and sleep is written as 1 or 0.
    return {{QStringLiteral("disks"), disks.join(QLatin1Char(','))},
            {QStringLiteral("current"), QString::number(m_curHdd.id)},
            {QStringLiteral("totalDays"), QString::number(m_totalDays)},
            {QStringLiteral("remainDays"), QString::number(m_remainDays)},
            {QStringLiteral("daysMarker"), QString::number(m_daysMarker)},
            {QStringLiteral("sleep"), QString::number(m_sleep ? 1 : 0)},
            {QStringLiteral("autoDeleteDays"), QString::number(m_autoDeleteDays)},
            {QStringLiteral("reservedDays"), QString::number(m_reservedDays)},
            {QStringLiteral("ability"), QStringLiteral("0x%1").arg(m_ability, 0, 16)},
            {QStringLiteral("groups"), QString::number(m_groupCount)}};
}
