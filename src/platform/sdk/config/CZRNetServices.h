#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// UPnP-TM: whether the device announces itself to UPnP-TM clients, and the name it gives.
#define CZR_UPNPTM_FIELDS(FIELD, RANGED)                                                                               \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, Name, name, {})

class CZRUpnpTmCfg final : public ZRConfigValue<CZRUpnpTmCfg, ZR_CFG_UPNPTM>
{
public:
    static constexpr int MaxNameLength = 32; // characters

    ZR_DECLARE_PLAIN_VALUE(CZRUpnpTmCfg, CZR_UPNPTM_FIELDS)
};

// Bonjour: whether the device announces its services on the local network, and under which
// server name (never empty).
#define CZR_BONJOUR_FIELDS(FIELD, RANGED)                                                                              \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, ServerName, serverName, {})

class CZRBonjourCfg final : public ZRConfigValue<CZRBonjourCfg, ZR_CFG_BONJOUR>
{
public:
    static constexpr int MaxServerNameLength = 63; // characters

    ZR_DECLARE_PLAIN_VALUE(CZRBonjourCfg, CZR_BONJOUR_FIELDS)
};

// One NTP server the device offers: its id and host. The entry with CustomId is the server the
// operator types; the others are the device's own list.
struct CZRNtpInfo
{
    static constexpr int CustomId = 255;
    int id = 0;
    QString host;
    void SetDomainName(const QString &text) { host = text; }
    bool operator==(const CZRNtpInfo &o) const { return id == o.id && host == o.host; }
};

#define CZR_NTP_FIELDS(FIELD, RANGED)                                                                                  \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    RANGED(int, Port, port, 123, 0, 65535)                                                                             \
    RANGED(int, Interval, interval, 10, 0, 65535)                                                                      \
    FIELD(int, CurNtp, curNtp, 0)

// Time synchronisation: on or off, the server in use (an id of the list), port and update
// interval in minutes.
class CZRNtpCfg final : public ZRConfigValue<CZRNtpCfg, ZR_CFG_NTP>
{
public:
    static constexpr int MaxServers = 16;
    static constexpr int MaxHostLength = 30;       // characters the host edits take
    static constexpr int MaxDeviceHostLength = 63; // bytes the device's host field holds
    static constexpr int DefaultPort = 123;
    static constexpr int DefaultInterval = 10;

    ZR_DECLARE_FIELDS(CZR_NTP_FIELDS)

    int GetNtpCount() const { return m_servers.size(); }
    // Null when out of range.
    const CZRNtpInfo *GetNtp(int i) const { return i >= 0 && i < m_servers.size() ? &m_servers[i] : nullptr; }
    CZRNtpInfo *GetNtp(int i) { return i >= 0 && i < m_servers.size() ? &m_servers[i] : nullptr; }
    // The entry with that id, or null.
    const CZRNtpInfo *FindNtp(int id) const;
    CZRNtpInfo *FindNtp(int id);
    // Ignored beyond MaxServers.
    void AddNtp(const CZRNtpInfo &info)
    {
        if (m_servers.size() < MaxServers)
            m_servers.append(info);
    }

    bool operator==(const CZRNtpCfg &o) const { return SameFields(o) && m_servers == o.m_servers; }
    bool operator!=(const CZRNtpCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRNtpCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRNtpInfo> m_servers;
};

// PPPoE dial-up: the account and the address the provider gave (the device's to report).
#define CZR_PPPOE_FIELDS(FIELD, RANGED)                                                                                \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, UserName, userName, {})                                                                             \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(unsigned, Address, address, 0u)

class CZRPppoeCfg final : public ZRConfigValue<CZRPppoeCfg, ZR_CFG_PPPOE>
{
public:
    static constexpr int MaxUserLength = 63;     // UTF-8 bytes
    static constexpr int MaxPasswordLength = 63; // UTF-8 bytes

    ZR_DECLARE_PLAIN_VALUE(CZRPppoeCfg, CZR_PPPOE_FIELDS)
};

// UPnP port mapping: whether the device asks the router for mappings, and the outside port of
// each of its services.
#define CZR_UPNP_FIELDS(FIELD, RANGED)                                                                                 \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    RANGED(int, HttpPort, httpPort, 80, 1, 65535)                                                                      \
    RANGED(int, HttpsPort, httpsPort, 443, 1, 65535)                                                                   \
    RANGED(int, RtspPort, rtspPort, 554, 1, 65535)                                                                     \
    RANGED(int, MediaPort, mediaPort, 9000, 1, 65535)                                                                  \
    RANGED(int, HandsetPort, handsetPort, 9010, 1, 65535)                                                              \
    RANGED(int, SnmpPort, snmpPort, 161, 1, 65535)

class CZRUpnpCfg final : public ZRConfigValue<CZRUpnpCfg, ZR_CFG_UPNP>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRUpnpCfg, CZR_UPNP_FIELDS)
    // The six outside ports in the order above.
    QVector<int> Ports() const
    {
        return {m_httpPort, m_httpsPort, m_rtspPort, m_mediaPort, m_handsetPort, m_snmpPort};
    }
};

// Multicast streaming: the group address (network byte order) and port.
#define CZR_MULTICAST_FIELDS(FIELD, RANGED)                                                                            \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(unsigned, Address, address, 0u)                                                                              \
    RANGED(int, Port, port, 5000, 1025, 65534)

class CZRMulticastCfg final : public ZRConfigValue<CZRMulticastCfg, ZR_CFG_MULTICAST>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRMulticastCfg, CZR_MULTICAST_FIELDS)
};

// IPv6: automatic (DHCP) or the typed address, prefix length, gateway and two DNS servers.
#define CZR_IPV6_FIELDS(FIELD, RANGED)                                                                                 \
    FIELD(bool, Dhcp, dhcp, false)                                                                                     \
    FIELD(QString, Address, address, {})                                                                               \
    RANGED(int, PrefixLength, prefixLength, 64, 1, 128)                                                                \
    FIELD(QString, Gateway, gateway, {})                                                                               \
    FIELD(QString, Dns, dns, {})                                                                                       \
    FIELD(QString, SecondaryDns, secondaryDns, {})

class CZRIPv6Cfg final : public ZRConfigValue<CZRIPv6Cfg, ZR_CFG_IPV6>
{
public:
    static constexpr int MaxAddressLength = 45; // the longest IPv6 text, with an IPv4 tail

    ZR_DECLARE_PLAIN_VALUE(CZRIPv6Cfg, CZR_IPV6_FIELDS)
};

// SNMP agent: v1/v2 with communities and the trap target, v3 with security names, level and
// the algorithms and passwords the level uses, and the agent's port.
#define CZR_SNMP_FIELDS(FIELD, RANGED)                                                                                 \
    FIELD(bool, V1Enabled, v1Enabled, false)                                                                           \
    FIELD(bool, V2Enabled, v2Enabled, false)                                                                           \
    FIELD(ZRSecret, ReadCommunity, readCommunity, {})                                                                  \
    FIELD(ZRSecret, WriteCommunity, writeCommunity, {})                                                                \
    FIELD(unsigned, TrapAddress, trapAddress, 0u)                                                                      \
    RANGED(int, TrapPort, trapPort, 162, 1, 65535)                                                                     \
    FIELD(ZRSecret, TrapCommunity, trapCommunity, {})                                                                  \
    FIELD(bool, V3Enabled, v3Enabled, false)                                                                           \
    FIELD(QString, ReadSecurityName, readSecurityName, {})                                                             \
    FIELD(QString, WriteSecurityName, writeSecurityName, {})                                                           \
    RANGED(int, SecurityLevel, securityLevel, 0, 0, 2)                                                                 \
    RANGED(int, AuthAlgorithm, authAlgorithm, 0, 0, 1)                                                                 \
    FIELD(ZRSecret, AuthPassword, authPassword, {})                                                                    \
    RANGED(int, KeyAlgorithm, keyAlgorithm, 0, 0, 1)                                                                   \
    FIELD(ZRSecret, KeyPassword, keyPassword, {})                                                                      \
    RANGED(int, Port, port, 161, 1, 65535)

class CZRSnmpCfg final : public ZRConfigValue<CZRSnmpCfg, ZR_CFG_SNMP>
{
public:
    enum SecurityLevel { NoAuthNoPriv = 0, AuthNoPriv = 1, AuthPriv = 2 };
    enum AuthAlgorithm { Md5 = 0, Sha = 1 };
    enum KeyAlgorithm { Des = 0, Aes = 1 };
    static constexpr int MaxTextLength = 31;     // communities, names and passwords, UTF-8 bytes
    static constexpr int MinPasswordLength = 8;  // SNMPv3 passwords

    ZR_DECLARE_PLAIN_VALUE(CZRSnmpCfg, CZR_SNMP_FIELDS)

    static bool LevelAuthenticates(int level) { return level >= AuthNoPriv; }
    static bool LevelEncrypts(int level) { return level == AuthPriv; }
};
