/*
 * Holds a recorder's IP channel table and the protocols it speaks. Each channel entry cuts its
 * strings to the device's field sizes when they are set, and appends its rows under a prefix it is
 * given. The table writes its own channel, plug-and-play and bandwidth rows first, then one row
 * per protocol, then every channel under "ch<index>.". A channel with an empty address counts as
 * free.
 */
#include "sdk/config/CZRChannelSetting.h"

QString CZRSingleChnSetting::fitText(const QString &text, int maxBytes)
{
    QString out = text;
    // One character is dropped at a time until the UTF-8 form fits: "ab€" is 5 bytes, so with a
    // limit of 4 it becomes "ab".
    while (out.toUtf8().size() > maxBytes)
        out.chop(1);
    return out;
}

bool CZRSingleChnSetting::operator==(const CZRSingleChnSetting &o) const
{
    return SameFields(o) && m_ip == o.m_ip && m_user == o.m_user && m_password == o.m_password
        && m_rtspMain == o.m_rtspMain && m_rtspSub == o.m_rtspSub && m_agency == o.m_agency;
}

void CZRSingleChnSetting::AppendAll(IZRConfig::FieldList &fields, const QString &prefix) const
{
    IZRConfig::FieldList own{{QStringLiteral("ip"), m_ip},
                             {QStringLiteral("user"), m_user},
                             {QStringLiteral("password"), zrFieldText(m_password)},
                             {QStringLiteral("rtspMain"), m_rtspMain},
                             {QStringLiteral("rtspSub"), m_rtspSub},
                             {QStringLiteral("agency"), m_agency}};
    AppendFields(own);
    for (const auto &f : own)
        fields.append({prefix + f.first, f.second});
}

int CZRChannelSetting::NextFreeChannel(int from) const
{
    // A negative start is raised to 0. The result is an index into the table, or -1 when every
    // channel from there on is bound.
    for (int c = qMax(from, 0); c < m_channels.size(); ++c)
        if (m_channels.at(c).IsFree())
            return c;
    return -1;
}

void CZRChannelSetting::AddProtocol(const CZRChnProtocol &protocol)
{
    // A full list, or a type already known, leaves the list unchanged, so each type appears once
    // and the first name added for it stays.
    if (m_protocols.size() >= MaxProtocols || FindProtocol(protocol.type))
        return;
    CZRChnProtocol p = protocol;
    // QString::left counts UTF-16 units here, not bytes.
    p.name = p.name.left(CZRChnProtocol::MaxNameLength);
    m_protocols.append(p);
}

const CZRChnProtocol *CZRChannelSetting::FindProtocol(int type) const
{
    for (const CZRChnProtocol &p : m_protocols)
        if (p.type == type)
            return &p;
    return nullptr;
}

bool CZRChannelSetting::operator==(const CZRChannelSetting &o) const
{
    // The channel field naming the write's target is part of equality, along with the whole table
    // and the recorder's figures.
    return m_channel == o.m_channel && m_channels == o.m_channels && m_protocols == o.m_protocols
        && m_upnpOffered == o.m_upnpOffered && m_bandwidthIn == o.m_bandwidthIn && m_bandwidthOut == o.m_bandwidthOut
        && m_freeBandwidthOut == o.m_freeBandwidthOut;
}

IZRConfig::FieldList CZRChannelSetting::Fields() const
{
    // Bandwidth is a single row in the form in/out/free, for example "100/80/20".
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("upnp"), zrFieldText(m_upnpOffered)},
                {QStringLiteral("bandwidth"),
                 QStringLiteral("%1/%2/%3").arg(m_bandwidthIn).arg(m_bandwidthOut).arg(m_freeBandwidthOut)}};
    for (const CZRChnProtocol &p : m_protocols)
        f.append({QStringLiteral("protocol.%1").arg(p.type), p.name});
    // Rows are keyed by table index, not by the camera's remote channel.
    for (int c = 0; c < m_channels.size(); ++c)
        m_channels.at(c).AppendAll(f, QStringLiteral("ch%1.").arg(c));
    return f;
}
