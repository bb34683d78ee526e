/*
 * Checks whether a RAID type can be built from a disk count, and flattens the controller's arrays,
 * disks, operation requests and status into text key/value field lists. The array and disk lists
 * refuse appends once MaxArrays or MaxDisks entries are held. DiskCountFits relies on MinDisks to
 * turn away unknown types.
 */
#include "sdk/config/CZRRaidCfg.h"

int CZRRaidInfo::MinDisks(int type)
{
    switch (type) {
    case Raid0: return 2;
    case Raid1: return 2;
    case Raid10: return 4;
    case Jbod: return 1;
    case Raid3:
    case Raid5: return 3;
    // An unknown type asks for more disks than a mask can hold, so DiskCountFits rejects it for
    // any count.
    default: return MaxDisks + 1;
    }
}

bool CZRRaidInfo::DiskCountFits(int type, int disks)
{
    // Example: Raid5 with 2 disks fails here because its minimum is 3, and 9 disks fail for any
    // type because a mask holds only 8.
    if (disks < MinDisks(type) || disks > MaxDisks)
        return false;
    // Raid1 is a pair only, so 3 disks pass the minimum but are refused here; Raid10 with 6 disks
    // passes the even check below.
    if (type == Raid1)
        return disks == 2;
    if (type == Raid10)
        return disks % 2 == 0;
    return true;
}

bool CZRRaidInfo::AddArray(const CZRRaidArray &a)
{
    if (m_arrays.size() >= MaxArrays)
        return false;
    m_arrays.append(a);
    return true;
}

IZRConfig::FieldList CZRRaidInfo::Fields() const
{
    FieldList f{{QStringLiteral("version"), m_version}};
    for (const CZRRaidArray &a : m_arrays) {
        // Keys are prefixed with the array's id, not its list position, so array id 2 gives
        // "array2.type".
        const QString p = QStringLiteral("array%1.").arg(a.id);
        // Masks are written in hexadecimal: members on disks 0 and 2 give "5", and disks 4 to 7
        // give "f0".
        f << qMakePair(p + QStringLiteral("type"), QString::number(a.type))
          << qMakePair(p + QStringLiteral("members"), QString::number(a.memberMask, 16))
          << qMakePair(p + QStringLiteral("spares"), QString::number(a.spareMask, 16))
          << qMakePair(p + QStringLiteral("totalMB"), QString::number(a.totalMB))
          << qMakePair(p + QStringLiteral("status"), a.status) << qMakePair(p + QStringLiteral("model"), a.model);
    }
    return f;
}

CZRRaidDisk *CZRRaidDisks::FindDisk(int id)
{
    // The pointer points into the vector and is only good until AddDisk or Clear changes the list.
    for (CZRRaidDisk &d : m_disks)
        if (d.id == id)
            return &d;
    return nullptr;
}

bool CZRRaidDisks::AddDisk(const CZRRaidDisk &d)
{
    if (m_disks.size() >= MaxDisks)
        return false;
    m_disks.append(d);
    return true;
}

IZRConfig::FieldList CZRRaidDisks::Fields() const
{
    FieldList f;
    for (const CZRRaidDisk &d : m_disks) {
        const QString p = QStringLiteral("disk%1.").arg(d.id);
        f << qMakePair(p + QStringLiteral("totalMB"), QString::number(d.totalMB))
          << qMakePair(p + QStringLiteral("kind"), d.kind) << qMakePair(p + QStringLiteral("status"), QString::number(d.status))
          << qMakePair(p + QStringLiteral("model"), d.model);
    }
    return f;
}

IZRConfig::FieldList CZRRaidOperation::Fields() const
{
    return {{QStringLiteral("kind"), QString::number(kind)},         {QStringLiteral("type"), QString::number(type)},
            {QStringLiteral("diskMask"), QString::number(diskMask, 16)}, {QStringLiteral("arrayId"), QString::number(arrayId)},
            {QStringLiteral("diskId"), QString::number(diskId)},     {QStringLiteral("operation"), QString::number(operation)}};
}

IZRConfig::FieldList CZRRaidStatus::Fields() const
{
    return {{QStringLiteral("state"), QString::number(state)}, {QStringLiteral("exception"), QString::number(exception)}};
}
