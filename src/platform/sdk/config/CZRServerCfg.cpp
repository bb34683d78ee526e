/*
 * Builds the field dumps of the mail, FTP and access-list settings. It prefixes per-channel
 * schedule fields and per-server fields so their keys stay apart. It also looks up FTP entries and
 * access lists by type.
 */
#include "sdk/config/CZRServerCfg.h"

#include <QStringList>
#include <QtEndian>

void ZRChannelSchedules::AppendScheduleFields(IZRConfig::FieldList &fields) const
{
    // The channel index is 0-based, so a schedule key k of channel 1 becomes "ch1.k".
    for (int c = 0; c < m_schedules.size(); ++c)
        for (const auto &day : m_schedules[c].Fields())
            fields.append({QStringLiteral("ch%1.%2").arg(c).arg(day.first), day.second});
}

IZRConfig::FieldList CZREmailCfg::Fields() const
{
    FieldList fields;
    AppendFields(fields);
    AppendScheduleFields(fields);
    return fields;
}

// The first match wins; AddFtp does not stop two entries of the same upload type.
const CZRFtpServerInfo *CZRFtpCfg::FindFtp(int type) const
{
    for (const CZRFtpServerInfo &info : m_servers)
        if (info.GetUploadType() == type)
            return &info;
    return nullptr;
}

CZRFtpServerInfo *CZRFtpCfg::FindFtp(int type)
{
    // Through the non-const index, so that an entry written to is this object's own copy.
    for (int i = 0; i < m_servers.size(); ++i)
        if (m_servers[i].GetUploadType() == type)
            return &m_servers[i];
    return nullptr;
}

IZRConfig::FieldList CZRFtpCfg::Fields() const
{
    FieldList fields;
    // Keys carry the upload type, not the list position, so a picture server's port is
    // "ftp1.port".
    for (const CZRFtpServerInfo &info : m_servers)
        for (const auto &f : info.Fields())
            fields.append({QStringLiteral("ftp%1.%2").arg(info.GetUploadType()).arg(f.first), f.second});
    AppendScheduleFields(fields);
    return fields;
}

const QVector<CZRIpAccessInfo> &CZRIpAccessCfg::GetList(int type) const
{
    // A function-local static keeps the returned reference valid for an unknown type.
    static const QVector<CZRIpAccessInfo> none;
    return type == Blocked ? m_blocked : type == Trusted ? m_trusted : none;
}

bool CZRIpAccessCfg::SetList(int type, QVector<CZRIpAccessInfo> list)
{
    if (type != Blocked && type != Trusted)
        return false;
    // Entries past MaxEntries are cut from the end, and the earlier ones are kept.
    if (list.size() > MaxEntries)
        list.resize(MaxEntries);
    (type == Blocked ? m_blocked : m_trusted) = std::move(list);
    return true;
}

IZRConfig::FieldList CZRIpAccessCfg::Fields() const
{
    FieldList fields;
    AppendFields(fields);
    for (int type : {Blocked, Trusted}) {
        QStringList addresses;
        for (const CZRIpAccessInfo &e : GetList(type)) {
            const quint32 a = qFromBigEndian(quint32(e.address));
            addresses << QStringLiteral("%1.%2.%3.%4").arg(a >> 24).arg((a >> 16) & 255).arg((a >> 8) & 255).arg(a & 255);
        }
        fields.append({type == Blocked ? QStringLiteral("blocked") : QStringLiteral("trusted"), addresses.join(QLatin1Char(' '))});
    }
    return fields;
}
