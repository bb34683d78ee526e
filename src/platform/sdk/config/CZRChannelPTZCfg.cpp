/*
 * Fills and lists a channel's pan-tilt-zoom link. Protocol names and offered serial values are
 * trimmed to the device's capacities as they are stored. Fields then writes each list as one
 * comma-joined row.
 */
#include "sdk/config/CZRChannelPTZCfg.h"

void CZRChannelPTZCfg::SetPTZProtocols(const QStringList &names)
{
    // Names past the 64th are dropped, then each kept name is cut to its 32-byte field.
    m_protocols = names.mid(0, MaxProtocols);
    for (QString &name : m_protocols)
        name = CZRString::Fixed(name, ProtocolNameBytes);
}

int CZRChannelPTZCfg::SerialValue(SerialList list) const
{
    switch (list) {
    case BaudRates: return m_baudRate;
    case DataBitsList: return m_dataBits;
    case StopBitsList: return m_stopBits;
    case ParityList: return m_parity;
    // SerialListCount names no field, so it falls through to 0 like any unknown value.
    case SerialListCount: break;
    }
    return 0;
}

IZRConfig::FieldList CZRChannelPTZCfg::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("linkMask"), QString::number(m_linkMask)},
                {QStringLiteral("protocols"), m_protocols.join(QLatin1Char(','))}};
    AppendFields(f);
    // The order must match the SerialList enum, since index l names list l.
    static const char *const names[SerialListCount] = {"baudRates", "dataBitsList", "stopBitsList", "parityList"};
    for (int l = 0; l < SerialListCount; ++l) {
        QStringList values;
        for (int v : m_offered[size_t(l)])
            values << QString::number(v);
        f.append({QLatin1String(names[l]), values.join(QLatin1Char(','))});
    }
    return f;
}
