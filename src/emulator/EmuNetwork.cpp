/*
 * Builds the command rows for the emulated device's network settings: UPnP, Bonjour, NTP, PPPoE,
 * multicast, IPv6, SNMP, the TCP/IP interfaces, and an IP conflict test. Each stored setting takes
 * its factory values from the profile's "network" object. A keep step restores what only the
 * device decides, and a validate step turns a bad write into an error code. Two checks read other
 * state: the multicast check reads the held TCP/IP configuration, and the conflict test reads the
 * profile's host list. Addresses pass between dotted text, host-order numbers with the first octet
 * most significant, and network byte order as the configuration records hold them.
 */
#include "emulator/EmuNetwork.h"

#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"
#include "sdk/ZRAbilities.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/base/ZRUtil.h"
#include "sdk/config/CZRNetCfg.h"
#include "sdk/config/CZRNetServices.h"
#include "sdk/config/CZRTestIPConflict.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace Emu {

namespace {


QString networkText(const Profile &p, const char *key, const QString &fallback)
{
    // A missing or empty profile value gives the fallback, and either result is cut to
    // MaxProfileText.
    const QString text = p.json.value(QStringLiteral("network")).toObject().value(QLatin1String(key)).toString();
    return (text.isEmpty() ? fallback : text).left(MaxProfileText);
}

IZRConfig *defaultUpnpTm(const Profile &p, int)
{
    auto *cfg = new CZRUpnpTmCfg;
    cfg->SetName(networkText(p, "upnpTmName", p.model).left(CZRUpnpTmCfg::MaxNameLength));
    return cfg;
}

IZRConfig *defaultBonjour(const Profile &p, int)
{
    auto *cfg = new CZRBonjourCfg;
    cfg->SetEnabled(true);
    cfg->SetServerName(networkText(p, "bonjourName", p.model).left(CZRBonjourCfg::MaxServerNameLength));
    return cfg;
}

int checkUpnpTm(const CommandContext &, const CZRUpnpTmCfg &cfg)
{
    // The limit counts UTF-16 characters, not bytes, and an empty name passes.
    return cfg.GetName().size() <= CZRUpnpTmCfg::MaxNameLength ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int checkBonjour(const CommandContext &, const CZRBonjourCfg &cfg)
{
    const QString name = cfg.GetServerName();
    // A name made only of spaces is refused, so Bonjour always advertises some name.
    return !name.trimmed().isEmpty() && name.size() <= CZRBonjourCfg::MaxServerNameLength ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

QJsonObject networkSection(const Profile &p)
{
    return p.json.value(QStringLiteral("network")).toObject();
}

// Host order of an address held in network byte order.
quint32 hostOrder(unsigned address)
{
    // For the bytes C0 A8 01 64 in memory this gives 0xC0A80164 on any host; networkOrder is its
    // inverse.
    return qFromBigEndian(quint32(address));
}

unsigned networkOrder(quint32 hostAddress)
{
    return qToBigEndian(hostAddress);
}


// Printable ASCII, within a device text field of maxBytes.
bool isPlainText(const QString &text, int maxBytes)
{
    // The byte limit is checked first, and then each character must fall in 32..126, so any
    // non-ASCII character fails.
    if (text.toUtf8().size() > maxBytes)
        return false;
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return true;
}

// --- NTP ----------------------------------------------------------------------------------------

IZRConfig *defaultNtp(const Profile &p, int)
{
    auto *cfg = new CZRNtpCfg;
    const QJsonArray servers = networkSection(p).value(QStringLiteral("ntpServers")).toArray();
    for (const QJsonValue &v : servers) {
        const QJsonObject o = v.toObject();
        CZRNtpInfo info;
        info.id = o.value(QStringLiteral("id")).toInt();
        info.host = o.value(QStringLiteral("host")).toString().left(CZRNtpCfg::MaxHostLength);
        cfg->AddNtp(info);
    }
    // With no profile list, three public hosts get ids 0 to 2 and one custom entry with an empty
    // host is added, so the list has four entries.
    if (servers.isEmpty()) {
        const char *hosts[] = {"time.windows.com", "time.nist.gov", "pool.ntp.org"};
        for (int i = 0; i < 3; ++i)
            cfg->AddNtp({i, QLatin1String(hosts[i])});
        cfg->AddNtp({CZRNtpInfo::CustomId, QString()});
    }
    cfg->SetEnabled(networkSection(p).value(QStringLiteral("ntpEnabled")).toBool(true));
    // The first entry's id becomes the current server; an empty profile list never reaches this
    // point with no entries.
    if (const CZRNtpInfo *first = cfg->GetNtp(0))
        cfg->SetCurNtp(first->id);
    return cfg;
}

// Which hosts the operator may set: the custom entry's, or the only entry's.
bool ntpHostEditable(const CZRNtpCfg &cfg, const CZRNtpInfo &info)
{
    // With four entries only the custom one is editable; a list of one entry is editable whatever
    // its id.
    return info.id == CZRNtpInfo::CustomId || cfg.GetNtpCount() == 1;
}

// The device's list stays the device's: only the editable hosts are taken from a write.
void keepNtpServers(CZRNtpCfg &next, const CZRNtpCfg &held)
{
    // The merge starts from the held list, so a write cannot add, drop or reorder entries; a host
    // is copied only when the write carries the same id and the held list marks that entry
    // editable.
    CZRNtpCfg merged = held;
    for (int i = 0; i < merged.GetNtpCount(); ++i) {
        CZRNtpInfo *info = merged.GetNtp(i);
        const CZRNtpInfo *sent = next.FindNtp(info->id);
        if (sent && ntpHostEditable(held, *info))
            info->host = sent->host;
    }
    merged.SetEnabled(next.GetEnabled());
    merged.SetPort(next.GetPort());
    merged.SetInterval(next.GetInterval());
    merged.SetCurNtp(next.GetCurNtp());
    next = merged;
}

int checkNtp(const CommandContext &, const CZRNtpCfg &cfg)
{
    // The current id must name an entry whenever the list has any; for example, id 1000 against
    // ids 0 to 3 is refused.
    if (!cfg.InRange() || (cfg.GetNtpCount() > 0 && !cfg.FindNtp(cfg.GetCurNtp())))
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < cfg.GetNtpCount(); ++i) {
        const CZRNtpInfo *info = cfg.GetNtp(i);
        if (!ntpHostEditable(cfg, *info))
            continue;
        // An unused custom entry may stay empty; a server in use needs a host the device resolves.
        const bool inUse = info->id == cfg.GetCurNtp() || cfg.GetNtpCount() == 1;
        // An empty custom host passes only while that entry is not the current server; any other
        // host must be a name the device can resolve within MaxDeviceHostLength.
        if ((!info->host.isEmpty() || inUse) && !ZRIsHostName(info->host, CZRNtpCfg::MaxDeviceHostLength))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// --- PPPoE --------------------------------------------------------------------------------------

IZRConfig *defaultPppoe(const Profile &p, int)
{
    auto *cfg = new CZRPppoeCfg;
    cfg->SetUserName(networkText(p, "pppoeUser", QString()).left(CZRPppoeCfg::MaxUserLength));
    return cfg;
}

// The provider's address: the device has one while it dials with an account, none otherwise.
void keepPppoeAddress(CZRPppoeCfg &next, const CZRPppoeCfg &)
{
    const bool dialing = next.GetEnabled() && !next.GetUserName().isEmpty() && !next.GetPassword().isEmpty();
    // While dialing, the address is the fixed base plus 1 to 0xFFFE taken from the user name's
    // hash, so the same name gives the same address; otherwise it is 0. The result is stored in
    // network byte order.
    next.SetAddress(dialing ? networkOrder(0x0A400000u + quint32(qHash(next.GetUserName()) % 0xFFFE) + 1) : 0u);
}

int checkPppoe(const CommandContext &, const CZRPppoeCfg &cfg)
{
    // Both limits count UTF-8 bytes. An enabled account with an empty password passes the check,
    // and keepPppoeAddress then leaves its address at 0.
    const bool fits = cfg.GetUserName().toUtf8().size() <= CZRPppoeCfg::MaxUserLength
        && cfg.GetPassword().text().toUtf8().size() <= CZRPppoeCfg::MaxPasswordLength;
    // Dialing needs an account.
    return fits && (!cfg.GetEnabled() || !cfg.GetUserName().isEmpty()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// --- UPnP ---------------------------------------------------------------------------------------

int checkUpnp(const CommandContext &, const CZRUpnpCfg &cfg)
{
    if (!cfg.InRange())
        return ZR_ERR_BAD_ARGUMENT;
    const QVector<int> ports = cfg.Ports();
    // Searching from i + 1 compares each pair once; for ports {80, 8000, 80} the first entry finds
    // its copy at position 2.
    for (int i = 0; i < ports.size(); ++i)
        if (ports.indexOf(ports[i], i + 1) >= 0)
            return ZR_ERR_PORT_CONFLICT;
    return ZR_OK;
}

// --- multicast ----------------------------------------------------------------------------------

IZRConfig *defaultMulticast(const Profile &, int)
{
    auto *cfg = new CZRMulticastCfg;
    cfg->SetAddress(networkOrder(0xEFFF2A2Au)); // 239.255.42.42
    return cfg;
}

// Declared early because servicePorts, defined before it, needs the factory.
IZRConfig *defaultNetCfg(const Profile &p, int);

// The ports the device's own services listen on now; a multicast port must not take one of them.
QVector<int> servicePorts(Device &device)
{
    // Takes the held TCP/IP configuration, with defaultNetCfg passed as its factory. All four
    // ports are listed whether or not their services are marked supported.
    const auto &net = static_cast<const CZRNetCfg &>(device.object(ZR_CMD_GET_NETCFG, 0, defaultNetCfg));
    return {net.GetHttpPort(), net.GetTcpPort(), net.GetHttpsPort(), net.GetRtspPort()};
}

int checkMulticast(const CommandContext &ctx, const CZRMulticastCfg &cfg)
{
    if (!cfg.InRange() || (hostOrder(cfg.GetAddress()) >> 28) != 0xE)
        return ZR_ERR_BAD_ARGUMENT; // not in 224.0.0.0/4
    return servicePorts(ctx.device).contains(cfg.GetPort()) ? ZR_ERR_PORT_CONFLICT : ZR_OK;
}

// --- IPv6 ---------------------------------------------------------------------------------------

IZRConfig *defaultIPv6(const Profile &p, int)
{
    auto *cfg = new CZRIPv6Cfg;
    cfg->SetAddress(networkText(p, "ipv6Address", QStringLiteral("2001:db8::10")).left(CZRIPv6Cfg::MaxAddressLength));
    cfg->SetGateway(networkText(p, "ipv6Gateway", QStringLiteral("2001:db8::1")).left(CZRIPv6Cfg::MaxAddressLength));
    cfg->SetDns(networkText(p, "ipv6Dns", QStringLiteral("2001:db8:53::1")).left(CZRIPv6Cfg::MaxAddressLength));
    cfg->SetSecondaryDns(networkText(p, "ipv6Dns2", QStringLiteral("2001:db8:53::2")).left(CZRIPv6Cfg::MaxAddressLength));
    return cfg;
}

bool isIPv6(const QString &text, bool emptyAllowed)
{
    if (text.isEmpty())
        return emptyAllowed;
    QHostAddress address;
    // The parse must give an IPv6 address, so IPv4 text is refused even though QHostAddress
    // accepts it.
    return text.size() <= CZRIPv6Cfg::MaxAddressLength && address.setAddress(text)
        && address.protocol() == QAbstractSocket::IPv6Protocol;
}

int checkIPv6(const CommandContext &, const CZRIPv6Cfg &cfg)
{
    // The DNS servers are checked even under DHCP and may be empty; a static setup needs an
    // address, while its gateway may be empty.
    if (!cfg.InRange() || !isIPv6(cfg.GetDns(), true) || !isIPv6(cfg.GetSecondaryDns(), true))
        return ZR_ERR_BAD_ARGUMENT;
    if (cfg.GetDhcp())
        return ZR_OK; // the addresses come from the network
    return isIPv6(cfg.GetAddress(), false) && isIPv6(cfg.GetGateway(), true) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// --- SNMP ---------------------------------------------------------------------------------------

IZRConfig *defaultSnmp(const Profile &, int)
{
    auto *cfg = new CZRSnmpCfg;
    cfg->SetV1Enabled(true);
    cfg->SetV2Enabled(true);
    cfg->SetSecurityLevel(CZRSnmpCfg::AuthPriv);
    cfg->SetAuthPassword(QStringLiteral("authpass1"));
    cfg->SetKeyPassword(QStringLiteral("privpass1"));
    cfg->SetReadCommunity(QStringLiteral("public"));
    cfg->SetWriteCommunity(QStringLiteral("private"));
    cfg->SetTrapCommunity(QStringLiteral("public"));
    cfg->SetTrapAddress(networkOrder(0xC0A80164u)); // 192.168.1.100
    cfg->SetReadSecurityName(QStringLiteral("reader"));
    cfg->SetWriteSecurityName(QStringLiteral("writer"));
    return cfg;
}

int checkSnmp(const CommandContext &, const CZRSnmpCfg &cfg)
{
    const int max = CZRSnmpCfg::MaxTextLength;
    const auto plain = [max](const QString &text) { return isPlainText(text, max); };
    // Every community, security name and password must be printable ASCII within MaxTextLength;
    // the trap community may be empty.
    if (!cfg.InRange() || !plain(cfg.GetReadCommunity().text()) || !plain(cfg.GetWriteCommunity().text())
        || !plain(cfg.GetTrapCommunity().text()) || !plain(cfg.GetReadSecurityName())
        || !plain(cfg.GetWriteSecurityName()) || !plain(cfg.GetAuthPassword().text())
        || !plain(cfg.GetKeyPassword().text()))
        return ZR_ERR_BAD_ARGUMENT;
    // SNMP v1 and v2 need both a read and a write community.
    if ((cfg.GetV1Enabled() || cfg.GetV2Enabled())
        && (cfg.GetReadCommunity().isEmpty() || cfg.GetWriteCommunity().isEmpty()))
        return ZR_ERR_BAD_ARGUMENT;
    if (cfg.GetV3Enabled()) {
        const int level = cfg.GetSecurityLevel();
        const int minimum = CZRSnmpCfg::MinPasswordLength;
        // For v3, both security names are needed, and each password must reach MinPasswordLength
        // only when the security level uses it.
        if (cfg.GetReadSecurityName().isEmpty() || cfg.GetWriteSecurityName().isEmpty()
            || (CZRSnmpCfg::LevelAuthenticates(level) && cfg.GetAuthPassword().text().size() < minimum)
            || (CZRSnmpCfg::LevelEncrypts(level) && cfg.GetKeyPassword().text().size() < minimum))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// --- TCP/IP ------------------------------------------------------------------------------------

QJsonObject networkObject(const Profile &p)
{
    return p.json.value(QStringLiteral("network")).toObject();
}

int networkNumber(const QJsonObject &o, const char *key, int fallback, int min, int max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // The value is clamped as a double before the int conversion, so 70000 for a port becomes
    // 65535 without overflow, and 8080.7 becomes 8080.
    return v.isDouble() ? int(qBound<double>(min, v.toDouble(), max)) : fallback;
}

bool networkFlag(const QJsonObject &o, const char *key, bool fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Only a JSON boolean counts; the string "true" gives the fallback.
    return v.isBool() ? v.toBool() : fallback;
}

QString networkString(const QJsonObject &o, const char *key, const QString &fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Unlike networkText, an empty string is returned as it is, not replaced by the fallback.
    return v.isString() ? v.toString().left(MaxProfileText) : fallback;
}

// A mask with bit n set for every number n (0..31) of the list.
uint32_t bitsOf(const QJsonValue &list)
{
    uint32_t mask = 0;
    int seen = 0;
    // Reading stops after MaxProfileEntries values; non-integers (-1) and numbers outside 0..31
    // are skipped, so [0, 3, 6] gives 0x49.
    for (const QJsonValue &v : list.toArray()) {
        if (++seen > MaxProfileEntries)
            break;
        const int n = v.toInt(-1);
        if (n >= 0 && n < 32)
            mask |= 1u << n;
    }
    return mask;
}

// A dotted IPv4 text as four octets; false for anything else.
bool octetsOf(const QString &text, quint8 octets[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString &part = parts.at(i);
        // Each part is 1 to 3 ASCII digits and at most 255: "01" is read as 1, while "1.2.3", " 1"
        // and "256" all fail.
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part)
            if (!c.isDigit() || c.unicode() > '9')
                return false;
        const int v = part.toInt();
        if (v > 255)
            return false;
        octets[i] = quint8(v);
    }
    return true;
}

// The address as a host-order number (first octet most significant).
bool hostOrder(const QString &text, quint32 *value)
{
    quint8 o[4];
    if (!octetsOf(text, o))
        return false;
    *value = quint32(o[0]) << 24 | quint32(o[1]) << 16 | quint32(o[2]) << 8 | o[3];
    return true;
}

// The address in network byte order, as the interface record keeps its internal address.
uint32_t networkOrder(const QString &text)
{
    // The octets are copied in text order into memory, giving network byte order; unparsable or
    // empty text gives 0.
    quint8 o[4] = {0, 0, 0, 0};
    if (!octetsOf(text, o))
        return 0;
    uint32_t v;
    std::memcpy(&v, o, sizeof v);
    return v;
}

QString derivedMac(const Profile &p, int index)
{
    // A stable address per device and interface, derived from its serial number.
    const QByteArray h = QCryptographicHash::hash(p.serial.toUtf8(), QCryptographicHash::Md5);
    // Uses the first three bytes of the MD5 of the serial; the index is added to the third byte
    // with 8-bit wrap, so with 0xFF there, interface 1 gets 00.
    return QStringLiteral("00:1A:2B:%1:%2:%3")
        .arg(quint8(h[0]), 2, 16, QLatin1Char('0'))
        .arg(quint8(h[1]), 2, 16, QLatin1Char('0'))
        .arg(quint8(h[2] + index), 2, 16, QLatin1Char('0'))
        .toUpper();
}

CZRNetInterface interfaceFrom(const Profile &p, const QJsonObject &o, int index)
{
    CZRNetInterface lan;
    // Only interface 0 may also take a top-level profile "mac"; an empty result falls back to the
    // derived address.
    QString mac = networkString(o, "mac", index == 0 ? networkString(p.json, "mac", QString()) : QString()).left(32);
    lan.SetMac(mac.isEmpty() ? derivedMac(p, index) : mac);
    lan.SetIpAddress(networkString(o, "ip", QStringLiteral("192.168.%1.64").arg(index + 1)).left(CZRNetCfg::MaxAddressBytes));
    lan.SetSubnetMask(networkString(o, "mask", QStringLiteral("255.255.255.0")).left(CZRNetCfg::MaxAddressBytes));
    lan.SetGateway(networkString(o, "gateway", QStringLiteral("192.168.%1.1").arg(index + 1)).left(CZRNetCfg::MaxAddressBytes));
    lan.SetFlag(CZRNetInterface::DhcpOn, networkFlag(o, "dhcp", false));
    lan.SetFlag(CZRNetInterface::DhcpSupported, networkFlag(o, "dhcpSupported", true));
    const QString inner = networkString(o, "innerIp", QString());
    // The internal address is marked supported only when the profile gives one; without one it is
    // stored as 0.
    lan.SetFlag(CZRNetInterface::InnerIpSupported, !inner.isEmpty());
    lan.SetInnerIp(networkOrder(inner));
    // A present "ethModes" key, even an empty list, replaces the built-in mask. A mask of 0 then
    // holds writes to the held mode.
    lan.SetEthModeMask(o.contains(QLatin1String("ethModes")) ? bitsOf(o.value(QLatin1String("ethModes"))) : 0x104Fu);
    lan.SetEthMode(networkNumber(o, "ethMode", 6, 0, 12));
    // Only bits 0 to 2 survive, matching the PoE modes 0 to 2 that validInterface accepts.
    lan.SetPoeModeMask(int(bitsOf(o.value(QLatin1String("poeModes"))) & 0x7));
    lan.SetPoeMode(networkNumber(o, "poeMode", 0, 0, 2));
    lan.SetAutoDns(networkFlag(o, "autoDns", false) ? CZRNetInterface::AutoDnsOn : CZRNetInterface::AutoDnsOff);
    return lan;
}

// The factory network settings: the profile's "network" object ("interfaces", "dns", the ports,
// "maxUsers", "qos", "rtsp"), one interface on 192.168.1.64 by default.
IZRConfig *defaultNetCfg(const Profile &p, int)
{
    const QJsonObject net = networkObject(p);
    auto *cfg = new CZRNetCfg;
    const QJsonArray lans = net.value(QLatin1String("interfaces")).toArray();
    // There is at least one interface: without an "interfaces" array, interface 0 is built from an
    // empty object and takes every default. Entries past MaxInterfaces are ignored.
    const int count = qBound(1, lans.size(), CZRNetCfg::MaxInterfaces);
    for (int i = 0; i < count; ++i)
        cfg->SetInterface(i, interfaceFrom(p, lans.at(i).toObject(), i));
    cfg->SetDefaultRoute(networkNumber(net, "defaultRoute", 0, 0, count - 1));
    const QJsonArray dns = net.value(QLatin1String("dns")).toArray();
    // Each DNS field is marked supported by the list's length; a missing entry reads as an empty
    // string.
    cfg->SetDns1Supported(dns.size() >= 1);
    cfg->SetDns2Supported(dns.size() >= 2);
    cfg->SetDns1(dns.at(0).toString().left(CZRNetCfg::MaxAddressBytes));
    cfg->SetDns2(dns.at(1).toString().left(CZRNetCfg::MaxAddressBytes));
    cfg->SetHttpPortSupported(true);
    cfg->SetTcpPortSupported(true);
    cfg->SetHttpPort(networkNumber(net, "httpPort", 80, 1, 65535));
    cfg->SetTcpPort(networkNumber(net, "tcpPort", 8000, 1, 65535));
    cfg->SetHttpsPort(networkNumber(net, "httpsPort", 443, 1, 65535));
    cfg->SetRtspPort(networkNumber(net, "rtspPort", 554, 1, 65535));
    cfg->SetRtspSupported(networkFlag(net, "rtsp", true));
    cfg->SetRtspUrl(networkString(net, "rtspUrl", QStringLiteral("rtsp://IP:Port/ch=N&stream=S (N: channel, S: 0 main, 1 sub)")));
    // User limits are supported only when the object has keys. For {"min": 4, "max": 2}, the
    // maximum becomes 4, and the current value defaults to the maximum.
    const QJsonObject users = net.value(QLatin1String("maxUsers")).toObject();
    cfg->SetMaxUsersSupported(!users.isEmpty());
    cfg->SetMaxUsersMin(networkNumber(users, "min", 0, 0, 1024));
    cfg->SetMaxUsersMax(networkNumber(users, "max", 32, cfg->GetMaxUsersMin(), 1024));
    cfg->SetMaxUsers(networkNumber(users, "current", cfg->GetMaxUsersMax(), cfg->GetMaxUsersMin(), cfg->GetMaxUsersMax()));
    const QJsonObject qos = net.value(QLatin1String("qos")).toObject();
    cfg->SetQosSupported(!qos.isEmpty());
    cfg->SetQosEditable(networkFlag(qos, "editable", true));
    cfg->SetQosOn(networkFlag(qos, "on", false));
    cfg->SetQosRow(networkNumber(qos, "row", 0, 0, 2));
    return cfg;
}

// What only the device decides: its interfaces' hardware and what they support, the user
// limit's bounds, which settings exist and the RTSP address text.
void keepNetFacts(CZRNetCfg &next, const CZRNetCfg &held)
{
    // Only positions both lists have are restored; an interface count that differs is refused
    // later by checkNetCfg.
    for (int i = 0; i < qMin(next.GetInterfaceCount(), held.GetInterfaceCount()); ++i) {
        CZRNetInterface lan = next.GetInterface(i);
        const CZRNetInterface own = held.GetInterface(i);
        lan.SetMac(own.GetMac());
        lan.SetFlag(CZRNetInterface::DhcpSupported, own.HasFlag(CZRNetInterface::DhcpSupported));
        lan.SetFlag(CZRNetInterface::InnerIpSupported, own.HasFlag(CZRNetInterface::InnerIpSupported));
        lan.SetEthModeMask(own.GetEthModeMask());
        lan.SetPoeModeMask(own.GetPoeModeMask());
        next.SetInterface(i, lan);
    }
    next.SetMaxUsersMin(held.GetMaxUsersMin());
    next.SetMaxUsersMax(held.GetMaxUsersMax());
    next.SetRtspUrl(held.GetRtspUrl());
    next.SetRtspSupported(held.GetRtspSupported());
    next.SetDns1Supported(held.GetDns1Supported());
    next.SetDns2Supported(held.GetDns2Supported());
    next.SetHttpPortSupported(held.GetHttpPortSupported());
    next.SetTcpPortSupported(held.GetTcpPortSupported());
    next.SetMaxUsersSupported(held.GetMaxUsersSupported());
    next.SetQosEditable(held.GetQosEditable());
    next.SetQosSupported(held.GetQosSupported());
    // QoS values are forced back only when the device marks them not editable.
    if (!held.GetQosEditable()) {
        next.SetQosOn(held.GetQosOn());
        next.SetQosRow(held.GetQosRow());
    }
}

// A subnet mask: contiguous ones from the top, at least one.
bool validMask(quint32 mask)
{
    // For contiguous ones, ~mask is 2^k - 1, so adding 1 clears every bit it shares: 0xFFFFFF00
    // gives 0x100 & 0xFF = 0, while 0xFF00FF00 gives 0x00FF0000. A /32 mask passes here but fails
    // the host check later.
    return mask != 0 && ((~mask + 1) & ~mask) == 0;
}

bool validInterface(const CZRNetInterface &lan, const CZRNetInterface &own)
{
    const int mode = lan.GetEthMode();
    // With an empty held mask, the mode must equal the held mode; otherwise the mode's bit must be
    // set in the held mask.
    const bool modeOk = own.GetEthModeMask() == 0 ? mode == own.GetEthMode()
                                                   : mode >= 0 && mode < 32 && (own.GetEthModeMask() >> mode & 1u);
    if (!modeOk)
        return false;
    if (own.GetPoeModeMask() != 0
        && (lan.GetPoeMode() < 0 || lan.GetPoeMode() > 2 || !(own.GetPoeModeMask() >> lan.GetPoeMode() & 1)))
        return false;
    if (lan.GetAutoDns() != CZRNetInterface::AutoDnsOff && lan.GetAutoDns() != CZRNetInterface::AutoDnsOn)
        return false;
    quint32 ip = 0, mask = 0, gateway = 0;
    // The address is parsed before the DHCP case, so the internal-address check below applies with
    // DHCP too.
    const bool addressed = hostOrder(lan.GetIpAddress(), &ip) && hostOrder(lan.GetSubnetMask(), &mask) && validMask(mask);
    // The internal address lies outside the interface's own network, or the two would collide.
    const quint32 inner = qFromBigEndian(quint32(lan.GetInnerIp()));
    if (own.HasFlag(CZRNetInterface::InnerIpSupported) && inner && addressed && (inner & mask) == (ip & mask))
        return false;
    if (lan.HasFlag(CZRNetInterface::DhcpOn))
        return own.HasFlag(CZRNetInterface::DhcpSupported); // the DHCP server gives the addresses
    if (!addressed)
        return false;
    const quint32 host = ip & ~mask;
    if (host == 0 || host == ~mask || (ip >> 24) == 0 || (ip >> 24) >= 224 || (ip >> 24) == 127)
        return false; // the network's own address, its broadcast, or no host address at all
    if (lan.GetGateway().isEmpty())
        return true;
    // The gateway must be a different host of the same subnet, neither its network nor its
    // broadcast address.
    return hostOrder(lan.GetGateway(), &gateway) && gateway != ip && (gateway & mask) == (ip & mask)
           && (gateway & ~mask) != 0 && (gateway & ~mask) != ~mask;
}

bool validDns(const QString &text)
{
    quint32 v = 0;
    return text.isEmpty() || hostOrder(text, &v);
}

int checkNetCfg(const CommandContext &ctx, const CZRNetCfg &cfg)
{
    const auto &held = static_cast<const CZRNetCfg &>(ctx.device.object(ZR_CMD_GET_NETCFG, 0, defaultNetCfg));
    // The interface count must match the device's, and the default route must index an existing
    // interface.
    if (cfg.GetInterfaceCount() != held.GetInterfaceCount() || cfg.GetDefaultRoute() < 0
        || cfg.GetDefaultRoute() >= cfg.GetInterfaceCount() || !cfg.InRange())
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < cfg.GetInterfaceCount(); ++i)
        if (!validInterface(cfg.GetInterface(i), held.GetInterface(i)))
            return ZR_ERR_BAD_ARGUMENT;
    if ((cfg.GetDns1Supported() && !validDns(cfg.GetDns1())) || (cfg.GetDns2Supported() && !validDns(cfg.GetDns2())))
        return ZR_ERR_BAD_ARGUMENT;
    if (cfg.GetMaxUsersSupported() && (cfg.GetMaxUsers() < cfg.GetMaxUsersMin() || cfg.GetMaxUsers() > cfg.GetMaxUsersMax()))
        return ZR_ERR_BAD_ARGUMENT;
    // Two services cannot listen on one port.
    QVector<int> ports;
    if (cfg.GetHttpPortSupported())
        ports << cfg.GetHttpPort();
    if (cfg.GetTcpPortSupported())
        ports << cfg.GetTcpPort();
    // Unlike servicePorts, HTTPS counts only when the profile's first ability list has
    // ZRABILITY_HTTPS.
    if (ctx.device.profile().abilities[0].contains(ZRABILITY_HTTPS))
        ports << cfg.GetHttpsPort();
    if (cfg.GetRtspSupported())
        ports << cfg.GetRtspPort();
    // A repeated port is refused with ZR_ERR_BAD_ARGUMENT here, while UPnP returns
    // ZR_ERR_PORT_CONFLICT.
    for (int i = 0; i < ports.size(); ++i)
        if (ports.indexOf(ports.at(i), i + 1) > 0)
            return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

void hostileNetCfg(IZRConfig &out)
{
    // Fills every interface slot up to MaxInterfaces with over-long texts and out-of-range modes
    // and masks. It also sets bounds whose minimum exceeds the maximum. Fields not set here are
    // kept from out.
    auto &cfg = static_cast<CZRNetCfg &>(out);
    const QString longText(300, QLatin1Char('9'));
    for (int i = 0; i < CZRNetCfg::MaxInterfaces; ++i) {
        CZRNetInterface lan = cfg.GetInterface(i);
        lan.SetIpAddress(longText);
        lan.SetMac(longText);
        lan.SetEthModeMask(0xFFFFFFFFu);
        lan.SetEthMode(99);
        lan.SetPoeModeMask(0xFF);
        lan.SetPoeMode(200);
        lan.SetAutoDns(7);
        cfg.SetInterface(i, lan);
    }
    cfg.SetDefaultRoute(1000);
    cfg.SetDns1(longText);
    cfg.SetRtspUrl(longText);
    cfg.SetQosRow(99);
    cfg.SetMaxUsersMin(1000);
    cfg.SetMaxUsersMax(-5);
    cfg.SetMaxUsers(1 << 30);
}

// Server names past any field, as many as the list takes, and a current server that is none.
void hostileNtp(IZRConfig &out)
{
    auto &cfg = static_cast<CZRNtpCfg &>(out);
    cfg = CZRNtpCfg();
    for (int i = 0; i < CZRNtpCfg::MaxServers; ++i) {
        CZRNtpInfo info;
        // The last entry takes the custom id, so one entry counts as editable for keepNtpServers
        // and checkNtp.
        info.id = i == CZRNtpCfg::MaxServers - 1 ? CZRNtpInfo::CustomId : i;
        info.SetDomainName(QString(2000, QLatin1Char('n')));
        cfg.AddNtp(info);
    }
    cfg.SetCurNtp(1000);
    cfg.SetPort(1 << 30);
    cfg.SetInterval(-1);
}

// Another host of the device's network uses the address: one of the profile's "network"/"hosts".
int testIpConflict(CommandContext &ctx)
{
    auto *answer = zrconfig_cast<CZRTestIPConflict>(ctx.out);
    if (!answer)
        return ZR_ERR_BAD_ARGUMENT;
    quint32 tested = 0;
    // The address to test comes in on the output record (ArgPos::Both); unparsable text is refused
    // before any search.
    if (!hostOrder(answer->GetCheckConflictIP(), &tested))
        return ZR_ERR_BAD_ARGUMENT;
    bool used = false;
    int seen = 0;
    for (const QJsonValue &h : networkObject(ctx.device.profile()).value(QLatin1String("hosts")).toArray()) {
        quint32 other = 0;
        // Only the first MaxProfileEntries hosts are compared. The device's own interface
        // addresses are not among them unless the profile lists them.
        if (++seen > MaxProfileEntries)
            break;
        if (hostOrder(h.toString(), &other) && other == tested)
            used = true;
    }
    // The result is 1 when the address is in use and 0 when it is free; the command succeeds
    // either way.
    answer->SetResult(used ? 1 : 0);
    return ZR_OK;
}

} // namespace

QVector<CommandRow> networkRows()
{
    RowList list;
    list << stored<CZRUpnpTmCfg>(ZR_CMD_GET_UPNPTM, ZR_CMD_SET_UPNPTM)
                .right(NetworkRight)
                .defaults(defaultUpnpTm)
                .validate(checkUpnpTm)
         << stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR, ZR_CMD_SET_BONJOUR)
                .right(NetworkRight)
                .defaults(defaultBonjour)
                .validate(checkBonjour)
         << stored<CZRNtpCfg>(ZR_CMD_GET_NTP, ZR_CMD_SET_NTP)
                .right(NetworkRight)
                .defaults(defaultNtp)
                .keep(keepNtpServers)
                .validate(checkNtp)
                .hostile(hostileNtp)
         << stored<CZRPppoeCfg>(ZR_CMD_GET_PPPOE, ZR_CMD_SET_PPPOE)
                .right(NetworkRight)
                .defaults(defaultPppoe)
                .keep(keepPppoeAddress)
                .validate(checkPppoe)
         << stored<CZRUpnpCfg>(ZR_CMD_GET_UPNP, ZR_CMD_SET_UPNP).right(NetworkRight).validate(checkUpnp)
         << stored<CZRMulticastCfg>(ZR_CMD_GET_MULTICAST, ZR_CMD_SET_MULTICAST)
                .right(NetworkRight)
                .defaults(defaultMulticast)
                .validate(checkMulticast)
         << stored<CZRIPv6Cfg>(ZR_CMD_GET_IPV6, ZR_CMD_SET_IPV6)
                .right(NetworkRight)
                .defaults(defaultIPv6)
                .validate(checkIPv6)
         << stored<CZRSnmpCfg>(ZR_CMD_GET_SNMP, ZR_CMD_SET_SNMP)
                .right(NetworkRight)
                .defaults(defaultSnmp)
                .validate(checkSnmp);
    // The system information page reads the interfaces too: the read needs no right.
    const auto net = stored<CZRNetCfg>(ZR_CMD_GET_NETCFG, ZR_CMD_SET_NETCFG)
                         .defaults(defaultNetCfg)
                         .keep(keepNetFacts)
                         .validate(checkNetCfg)
                         .hostile(hostileNetCfg);
    // The read row keeps no right, and only the copied write row gets NetworkRight.
    CommandRow netWrite = net.writeRow();
    netWrite.right = NetworkRight;
    list << net.readRow() << netWrite
         << command(ZR_CMD_TEST_IP_CONFLICT, ArgPos::Both, ZR_CFG_TEST_IP_CONFLICT, testIpConflict, NetworkRight);
    return list.rows();
}

} // namespace Emu
