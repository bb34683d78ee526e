/*
 * Adds up the capacity that the channel quotas share and turns the disk list, the storage mode and
 * each channel's quotas into name/value text.
 */
#include "sdk/config/CZRHDDAdvancedCfg.h"

#include <QStringList>

quint64 CZRHDDAdvancedCfg::GetTotalCapacityMB() const
{
    quint64 total = 0;
    // Only disks that IsPresent accepts are counted: the status is not StatusAbsent and the
    // AttrReadWrite bit is set. The sum is 64-bit, so many 32-bit sizes cannot wrap. For example,
    // 2000 MB and 4000 MB present plus one absent slot gives 6000.
    for (int i = 0; i < m_disks.GetHDDCount(); ++i) {
        const CZRHDDInfo *d = m_disks.GetHDD(i);
        if (d->IsPresent())
            total += d->totalMB;
    }
    return total;
}

IZRConfig::FieldList CZRHDDAdvancedCfg::Fields() const
{
    QStringList channels;
    for (const CZRHDDChannelInfo &c : m_channels) {
        QStringList groups;
        for (int g : c.groups)
            groups << QString::number(g);
        // Each channel becomes one entry such as rec100/pic20/days7/groups[1 2], and the channels
        // are joined by commas.
        channels << QStringLiteral("rec%1/pic%2/days%3/groups[%4]")
                        .arg(c.recordQuota)
                        .arg(c.pictureQuota)
                        .arg(c.quotaDays)
                        .arg(groups.join(QLatin1Char(' ')));
    }
    // The disk configuration's own fields come first, with the advanced ones after them and the
    // ability in hex.
    FieldList fields = m_disks.Fields();
    fields << qMakePair(QStringLiteral("mode"), QString::number(m_mode))
           << qMakePair(QStringLiteral("modeAbility"), QStringLiteral("0x%1").arg(m_modeAbility, 0, 16))
           << qMakePair(QStringLiteral("offeredGroups"), QString::number(m_offeredGroups))
           << qMakePair(QStringLiteral("channels"), channels.join(QLatin1Char(',')));
    return fields;
}
