#pragma once

#include "sdk/config/IZRConfig.h"

#include <QStringList>

// The device's network interfaces as the system pages read them (command 7): the hardware
// address of each interface, first interface first.
class CZRNetCfg final : public ZRConfigValue<CZRNetCfg, ZR_CFG_NET_CFG>
{
public:
    static constexpr int MaxInterfaces = 8;

    int GetInterfaceCount() const { return m_macs.size(); }
    // The MAC text of interface i; empty for an interface that does not exist.
    QString GetMac(int i) const { return i >= 0 && i < m_macs.size() ? m_macs.at(i) : QString(); }
    // Sets interface i (0 .. MaxInterfaces-1), adding empty interfaces before it as needed.
    void SetMac(int i, const QString &mac);

    bool operator==(const CZRNetCfg &o) const { return m_macs == o.m_macs; }
    const char *GetTypeName() const override { return "CZRNetCfg"; }
    FieldList Fields() const override { return {{QStringLiteral("mac"), m_macs.join(QLatin1Char(','))}}; }

private:
    QStringList m_macs;
};
