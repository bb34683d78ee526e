#include "sdk/config/CZRHDDCfg.h"

#include <QStringList>

bool CZRHDDCfg::AddHDD(const CZRHDDInfo &disk)
{
    if (m_disks.size() >= MaxDisks)
        return false;
    m_disks.append(disk);
    return true;
}

bool CZRHDDCfg::HasWritableDisk() const
{
    for (const CZRHDDInfo &disk : m_disks)
        if (disk.IsWritable())
            return true;
    return false;
}

IZRConfig::FieldList CZRHDDCfg::Fields() const
{
    QStringList disks;
    for (const CZRHDDInfo &d : m_disks)
        disks << QStringLiteral("%1:0x%2").arg(d.status).arg(d.attribute, 0, 16);
    return {{QStringLiteral("disks"), disks.join(QLatin1Char(','))}};
}
