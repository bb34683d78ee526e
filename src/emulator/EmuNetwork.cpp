#include "emulator/EmuNetwork.h"

#include "emulator/EmuProfile.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRNetServices.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QtEndian>

namespace Emu {

namespace {

QString networkText(const Profile &p, const char *key, const QString &fallback)
{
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
    return cfg.GetName().size() <= CZRUpnpTmCfg::MaxNameLength ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int checkBonjour(const CommandContext &, const CZRBonjourCfg &cfg)
{
    const QString name = cfg.GetServerName();
    return !name.trimmed().isEmpty() && name.size() <= CZRBonjourCfg::MaxServerNameLength ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

QJsonObject networkSection(const Profile &p)
{
    return p.json.value(QStringLiteral("network")).toObject();
}

int networkNumber(const Profile &p, const char *key, int fallback)
{
    return networkSection(p).value(QLatin1String(key)).toInt(fallback);
}

// Host order of an address held in network byte order.
quint32 hostOrder(unsigned address)
{
    return qFromBigEndian(quint32(address));
}

unsigned networkOrder(quint32 hostAddress)
{
    return qToBigEndian(hostAddress);
}

// A host name or dotted address as the device's resolver takes it: letters, digits, '-' and
// '.', labels not empty, within the field.
bool isHostName(const QString &host)
{
    if (host.isEmpty() || host.toUtf8().size() > CZRNtpCfg::MaxDeviceHostLength)
        return false;
    for (const QString &label : host.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label)
            if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == QLatin1Char('-')))
                return false;
    }
    return true;
}

// Printable ASCII, within a device text field of maxBytes.
bool isPlainText(const QString &text, int maxBytes)
{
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
    if (servers.isEmpty()) {
        const char *hosts[] = {"time.windows.com", "time.nist.gov", "pool.ntp.org"};
        for (int i = 0; i < 3; ++i)
            cfg->AddNtp({i, QLatin1String(hosts[i])});
        cfg->AddNtp({CZRNtpInfo::CustomId, QString()});
    }
    cfg->SetEnabled(networkSection(p).value(QStringLiteral("ntpEnabled")).toBool(true));
    if (const CZRNtpInfo *first = cfg->GetNtp(0))
        cfg->SetCurNtp(first->id);
    return cfg;
}

// Which hosts the operator may set: the custom entry's, or the only entry's.
bool ntpHostEditable(const CZRNtpCfg &cfg, const CZRNtpInfo &info)
{
    return info.id == CZRNtpInfo::CustomId || cfg.GetNtpCount() == 1;
}

// The device's list stays the device's: only the editable hosts are taken from a write.
void keepNtpServers(CZRNtpCfg &next, const CZRNtpCfg &held)
{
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
    if (!cfg.InRange() || (cfg.GetNtpCount() > 0 && !cfg.FindNtp(cfg.GetCurNtp())))
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < cfg.GetNtpCount(); ++i) {
        const CZRNtpInfo *info = cfg.GetNtp(i);
        if (!ntpHostEditable(cfg, *info))
            continue;
        // An unused custom entry may stay empty; a server in use needs a host the device resolves.
        const bool inUse = info->id == cfg.GetCurNtp() || cfg.GetNtpCount() == 1;
        if ((!info->host.isEmpty() || inUse) && !isHostName(info->host))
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
    next.SetAddress(dialing ? networkOrder(0x0A400000u + quint32(qHash(next.GetUserName()) % 0xFFFE) + 1) : 0u);
}

int checkPppoe(const CommandContext &, const CZRPppoeCfg &cfg)
{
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

// The ports the device's own services listen on; a multicast port must not take one of them.
QVector<int> servicePorts(const Profile &p)
{
    return {networkNumber(p, "httpPort", 80), networkNumber(p, "httpsPort", 443), networkNumber(p, "rtspPort", 554),
            networkNumber(p, "tcpPort", 9000)};
}

int checkMulticast(const CommandContext &ctx, const CZRMulticastCfg &cfg)
{
    if (!cfg.InRange() || (hostOrder(cfg.GetAddress()) >> 28) != 0xE)
        return ZR_ERR_BAD_ARGUMENT; // not in 224.0.0.0/4
    return servicePorts(ctx.device.profile()).contains(cfg.GetPort()) ? ZR_ERR_PORT_CONFLICT : ZR_OK;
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
    return text.size() <= CZRIPv6Cfg::MaxAddressLength && address.setAddress(text)
        && address.protocol() == QAbstractSocket::IPv6Protocol;
}

int checkIPv6(const CommandContext &, const CZRIPv6Cfg &cfg)
{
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
    if (!cfg.InRange() || !plain(cfg.GetReadCommunity().text()) || !plain(cfg.GetWriteCommunity().text())
        || !plain(cfg.GetTrapCommunity().text()) || !plain(cfg.GetReadSecurityName())
        || !plain(cfg.GetWriteSecurityName()) || !plain(cfg.GetAuthPassword().text())
        || !plain(cfg.GetKeyPassword().text()))
        return ZR_ERR_BAD_ARGUMENT;
    if ((cfg.GetV1Enabled() || cfg.GetV2Enabled())
        && (cfg.GetReadCommunity().isEmpty() || cfg.GetWriteCommunity().isEmpty()))
        return ZR_ERR_BAD_ARGUMENT;
    if (cfg.GetV3Enabled()) {
        const int level = cfg.GetSecurityLevel();
        const int minimum = CZRSnmpCfg::MinPasswordLength;
        if (cfg.GetReadSecurityName().isEmpty() || cfg.GetWriteSecurityName().isEmpty()
            || (CZRSnmpCfg::LevelAuthenticates(level) && cfg.GetAuthPassword().text().size() < minimum)
            || (CZRSnmpCfg::LevelEncrypts(level) && cfg.GetKeyPassword().text().size() < minimum))
            return ZR_ERR_BAD_ARGUMENT;
    }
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
    return list.rows();
}

} // namespace Emu
