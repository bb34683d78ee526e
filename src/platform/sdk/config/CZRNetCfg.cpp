/*
 * Holds the device's network settings plus up to MaxInterfaces wired interfaces, which are reached
 * by index and dumped as fields numbered from one.
 */
#include "sdk/config/CZRNetCfg.h"

CZRNetInterface CZRNetCfg::GetInterface(int i) const
{
    // Returns a copy, so an edit takes effect only through SetInterface.
    return i >= 0 && i < m_interfaces.size() ? m_interfaces.at(i) : CZRNetInterface();
}

void CZRNetCfg::SetInterface(int i, const CZRNetInterface &record)
{
    if (i < 0 || i >= MaxInterfaces)
        return;
    // With one interface held, SetInterface(3, r) appends default records at 1, 2 and 3, then
    // overwrites 3.
    while (m_interfaces.size() <= i)
        m_interfaces.append(CZRNetInterface());
    m_interfaces[i] = record;
}

void CZRNetCfg::SetMac(int i, const QString &mac)
{
    // Reads, changes and writes back, so the interface's other fields survive. An index outside
    // 0..7 changes nothing.
    CZRNetInterface record = GetInterface(i);
    record.SetMac(mac);
    SetInterface(i, record);
}

IZRConfig::FieldList CZRNetCfg::Fields() const
{
    FieldList fields;
    AppendFields(fields);
    for (int i = 0; i < m_interfaces.size(); ++i) {
        FieldList own;
        m_interfaces.at(i).AppendFields(own);
        for (const auto &f : qAsConst(own))
            fields.append({QStringLiteral("lan%1.%2").arg(i + 1).arg(f.first), f.second});
    }
    return fields;
}
