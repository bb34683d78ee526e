#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

#include <cstdint>

// One wired network interface of CZRNetCfg. Addresses are dotted texts (Latin-1 on the wire);
// the internal address is an IPv4 address in network byte order.
#define CZR_NET_INTERFACE_FIELDS(FIELD, RANGED)                                                                        \
    FIELD(QString, Mac, mac, {})                                                                                       \
    FIELD(QString, IpAddress, ip, {})                                                                                  \
    FIELD(QString, SubnetMask, mask, {})                                                                               \
    FIELD(QString, Gateway, gateway, {})                                                                               \
    FIELD(int, Flags, flags, 0)                                                                                        \
    FIELD(uint32_t, InnerIp, innerIp, 0)                                                                               \
    FIELD(uint32_t, EthModeMask, ethModes, 0) /* bit n: Ethernet mode n supported */                                   \
    FIELD(int, EthMode, ethMode, 6)                                                                                    \
    FIELD(int, PoeModeMask, poeModes, 0) /* bit n: PoE mode n supported */                                             \
    FIELD(int, PoeMode, poeMode, 0)                                                                                    \
    FIELD(int, AutoDns, autoDns, 1) /* 1 off, 2 on */

class CZRNetInterface
{
public:
    enum Flag : int {
        DhcpOn = 0x01,
        DhcpSupported = 0x02,
        InnerIpSupported = 0x04,
    };
    enum AutoDnsValue : int { AutoDnsOff = 1, AutoDnsOn = 2 };

    ZR_DECLARE_FIELDS(CZR_NET_INTERFACE_FIELDS)

    bool HasFlag(Flag f) const { return (m_flags & f) != 0; }
    void SetFlag(Flag f, bool on) { m_flags = on ? (m_flags | f) : (m_flags & ~f); }
    bool operator==(const CZRNetInterface &o) const { return SameFields(o); }
    bool operator!=(const CZRNetInterface &o) const { return !SameFields(o); }
};

// The device's network settings (read with command 7, written with command 8): its wired
// interfaces, the default route, DNS, service ports, the user limit and QoS. The "supported"
// and "editable" fields, the user limit's bounds and the RTSP address are the device's to decide:
// it keeps its own in a write.
#define CZR_NET_FIELDS(FIELD, RANGED)                                                                                  \
    FIELD(int, DefaultRoute, defaultRoute, 0)                                                                          \
    FIELD(QString, Dns1, dns1, {})                                                                                     \
    FIELD(QString, Dns2, dns2, {})                                                                                     \
    RANGED(int, HttpPort, httpPort, 80, 1, 65535)                                                                      \
    RANGED(int, TcpPort, tcpPort, 8000, 1, 65535)                                                                      \
    RANGED(int, HttpsPort, httpsPort, 443, 1, 65535)                                                                   \
    RANGED(int, RtspPort, rtspPort, 554, 1, 65535)                                                                     \
    FIELD(int, MaxUsers, maxUsers, 32)                                                                                 \
    FIELD(int, MaxUsersMin, maxUsersMin, 0)                                                                            \
    FIELD(int, MaxUsersMax, maxUsersMax, 32)                                                                           \
    FIELD(bool, QosOn, qosOn, false)                                                                                   \
    RANGED(int, QosRow, qosRow, 0, 0, 2) /* 0 quality, 1 fluency, 2 adaptive */                                       \
    FIELD(QString, RtspUrl, rtspUrl, {})                                                                               \
    FIELD(bool, RtspSupported, rtspSupported, false)                                                                   \
    FIELD(bool, Dns1Supported, dns1Supported, false)                                                                   \
    FIELD(bool, Dns2Supported, dns2Supported, false)                                                                   \
    FIELD(bool, HttpPortSupported, httpPortSupported, false)                                                           \
    FIELD(bool, TcpPortSupported, tcpPortSupported, false)                                                             \
    FIELD(bool, MaxUsersSupported, maxUsersSupported, false)                                                           \
    FIELD(bool, QosEditable, qosEditable, false)                                                                       \
    FIELD(bool, QosSupported, qosSupported, false)

class CZRNetCfg final : public ZRConfigValue<CZRNetCfg, ZR_CFG_NET_CFG>
{
public:
    static constexpr int MaxInterfaces = 8;
    static constexpr int MaxAddressBytes = 15; // "255.255.255.255"

    ZR_DECLARE_FIELDS(CZR_NET_FIELDS)

    int GetInterfaceCount() const { return m_interfaces.size(); }
    // Interface i; an empty record for an interface that does not exist.
    CZRNetInterface GetInterface(int i) const;
    // Sets interface i (0 .. MaxInterfaces-1), adding empty interfaces before it as needed.
    void SetInterface(int i, const CZRNetInterface &record);
    void ClearInterfaces() { m_interfaces.clear(); }

    // The MAC text of interface i; empty for an interface that does not exist.
    QString GetMac(int i) const { return GetInterface(i).GetMac(); }
    void SetMac(int i, const QString &mac);

    bool operator==(const CZRNetCfg &o) const { return SameFields(o) && m_interfaces == o.m_interfaces; }
    bool operator!=(const CZRNetCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRNetCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRNetInterface> m_interfaces;
};
