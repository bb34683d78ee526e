#include "sdk/config/CZRAlarmCfg.h"

CZRAlarmInfo *CZRAlarmCfg::FindAlarmInfo(int channel)
{
    for (CZRAlarmInfo &e : m_entries)
        if (e.GetChannel() == channel)
            return &e;
    return nullptr;
}

const CZRAlarmInfo *CZRAlarmCfg::FindAlarmInfo(int channel) const
{
    for (const CZRAlarmInfo &e : m_entries)
        if (e.GetChannel() == channel)
            return &e;
    return nullptr;
}

bool CZRAlarmCfg::SetAlarmInfo(const CZRAlarmInfo &info)
{
    if (CZRAlarmInfo *e = FindAlarmInfo(info.GetChannel())) {
        *e = info;
        return true;
    }
    if (m_entries.size() >= MaxEntries)
        return false;
    m_entries.append(info);
    return true;
}

bool CZRAlarmCfg::operator==(const CZRAlarmCfg &o) const
{
    return m_eventType == o.m_eventType && m_relatedChannel == o.m_relatedChannel && m_capability == o.m_capability
        && m_recordChannels == o.m_recordChannels && m_snapChannels == o.m_snapChannels && m_entries == o.m_entries;
}

IZRConfig::FieldList CZRAlarmCfg::Fields() const
{
    FieldList f{{QStringLiteral("eventType"), QString::number(m_eventType)},
                {QStringLiteral("channel"), QString::number(m_relatedChannel)},
                {QStringLiteral("capability"), QStringLiteral("0x") + QString::number(m_capability, 16)},
                {QStringLiteral("recordChannels"), QString::number(m_recordChannels)},
                {QStringLiteral("snapChannels"), QString::number(m_snapChannels)}};
    for (const CZRAlarmInfo &e : m_entries) {
        const QString p = QStringLiteral("entry%1.").arg(e.GetChannel());
        f.append({p + QStringLiteral("flags"), QString::number(e.GetFlags())});
        f.append({p + QStringLiteral("enabled"), QString::number(e.IsEnabled() ? 1 : 0)});
        f.append({p + QStringLiteral("sensitivity"), QString::number(e.General().GetValue(CZRAlarmGeneralCfg::Sensitivity))});
        for (const auto &rf : e.Region().Fields())
            f.append({p + QStringLiteral("region.") + rf.first, rf.second});
        for (const auto &lf : e.Link().Fields())
            f.append({p + QStringLiteral("link.") + lf.first, lf.second});
        f.append({p + QStringLiteral("snapInterval"), QString::number(e.GetSnapInterval())});
        f.append({p + QStringLiteral("name"), e.GetName()});
        f.append({p + QStringLiteral("contactType"), QString::number(e.GetContactType())});
        f.append({p + QStringLiteral("mode"), QString::number(e.GetMode())});
        if (e.HasFlag(CZRAlarmInfo::WarningLightSupported)) {
            f.append({p + QStringLiteral("warningLight"), QString::number(e.GetWarningLightOn() ? 1 : 0)});
            f.append({p + QStringLiteral("flicker"), QString::number(e.GetFlicker())});
            for (const auto &sf : e.WarningLightSchedule().Fields())
                f.append({p + QStringLiteral("warningLightSchedule.") + sf.first, sf.second});
        }
    }
    return f;
}
