/*
 * Emulates the device's Wi-Fi link, its mobile link and its patrol schedule as stored records in
 * the command table. The networks in reach come from the profile or from a built-in set. The Wi-Fi
 * default joins the first of them, and every accepted Wi-Fi write is settled against the same
 * list, so the state and the DHCP addresses show whether that SSID and password would join. The
 * mobile record's state and address are worked out on each write in its keep step, and the patrol
 * record must keep the device's slot layout.
 */
#include "emulator/EmuWireless.h"

#include "emulator/EmuAlarm.h"
#include "emulator/EmuNetwork.h"
#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRWireless.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtEndian>

namespace Emu {

namespace {

// The right the patrol needs (the system settings).
constexpr int PatrolRight = 13;

// One network the device can see, with the password that settleWifi checks a join against.
struct InReach
{
    CZRWifiInfo info;
    QString password; // what the network takes to join
};

QVector<InReach> networksInReach(const Profile &p)
{
    QVector<InReach> found;
    // Every array entry becomes a network, even a non-object, which gives empty fields; a missing
    // auth counts as open and a missing strength as the lowest.
    const QJsonArray listed = p.json.value(QStringLiteral("network")).toObject().value(QStringLiteral("wifiNetworks")).toArray();
    for (const QJsonValue &v : listed) {
        const QJsonObject o = v.toObject();
        InReach n;
        n.info.ssid = o.value(QStringLiteral("ssid")).toString().left(CZRWifiCfg::MaxSsidLength);
        n.info.auth = o.value(QStringLiteral("auth")).toInt(CZRWifiInfo::Open);
        n.info.strength = o.value(QStringLiteral("strength")).toInt(CZRWifiInfo::Lowest);
        n.password = o.value(QStringLiteral("password")).toString();
        found << n;
        // At most MaxNetworks entries are taken, each SSID cut to MaxSsidLength characters.
        if (found.size() == CZRWifiCfg::MaxNetworks)
            break;
    }
    // Only an empty or absent list brings in the built-in networks; a listed array with unusable
    // entries still replaces them.
    if (listed.isEmpty()) {
        found << InReach{{QStringLiteral("Office"), CZRWifiInfo::Wpa2, CZRWifiInfo::Best}, QStringLiteral("office-wlan")}
              << InReach{{QStringLiteral("Warehouse"), CZRWifiInfo::Wpa1, CZRWifiInfo::Good}, QStringLiteral("stock-2024")}
              << InReach{{QStringLiteral("Guest"), CZRWifiInfo::Open, CZRWifiInfo::Low}, QString()}
              << InReach{{QStringLiteral("Old-Lobby"), CZRWifiInfo::Wep, CZRWifiInfo::Lowest}, QStringLiteral("12345")};
    }
    // The networks' passwords are secrets of the device too: with the canary on they are the canary,
    // so that the stored password still joins.
    const QString canary = Emulator::instance().secretCanary();
    // Open networks keep their empty password, so they still join without one.
    for (InReach &n : found)
        if (!canary.isEmpty() && !n.password.isEmpty())
            n.password = canary;
    return found;
}

unsigned hostToNetwork(quint32 address)
{
    // Addresses are held in network byte order; checkWifi converts them back before comparing.
    return qToBigEndian(address);
}

// A join succeeds when the network is in reach and takes the password; the state and, with
// DHCP, the addresses show it.
void settleWifi(CZRWifiCfg &cfg, const Profile &p)
{
    // The state is reset first, so a write that matches no network drops back to not connected,
    // and a disabled link always ends up Disabled.
    cfg.SetState(cfg.GetEnabled() ? CZRWifiCfg::NotConnected : CZRWifiCfg::Disabled);
    for (const InReach &n : networksInReach(p)) {
        // An open network joins with any password; every other network needs the exact stored
        // password, which is the canary while one is set.
        if (!cfg.GetEnabled() || n.info.ssid != cfg.GetSSID()
            || (n.info.auth != CZRWifiInfo::Open && n.password != cfg.GetPassword().text()))
            continue;
        cfg.SetState(CZRWifiCfg::Connected);
        if (cfg.GetDhcp()) {
            cfg.SetAddress(hostToNetwork(0xC0A83240u)); // 192.168.50.64
            cfg.SetMask(hostToNetwork(0xFFFFFF00u));
            cfg.SetGateway(hostToNetwork(0xC0A83201u));
        }
        return;
    }
    // With DHCP on and no network joined, the leased addresses are cleared; a fixed configuration
    // keeps its addresses either way.
    if (cfg.GetEnabled() && cfg.GetDhcp()) {
        cfg.SetAddress(0u);
        cfg.SetMask(0u);
        cfg.SetGateway(0u);
    }
}

// The factory record lists every network in reach and, when there is one, enables the link with
// the first network's SSID and password, so settling joins it.
IZRConfig *defaultWifi(const Profile &p, int)
{
    auto *cfg = new CZRWifiCfg;
    const QVector<InReach> found = networksInReach(p);
    for (const InReach &n : found)
        cfg->AddWifi(n.info);
    if (!found.isEmpty()) {
        cfg->SetEnabled(true);
        cfg->SetSSID(found.first().info.ssid);
        cfg->SetPassword(found.first().password);
    }
    settleWifi(*cfg, p);
    return cfg;
}

// The networks in reach are the device's own scan.
void keepScan(CZRWifiCfg &next, const CZRWifiCfg &held)
{
    // The scan list in a write is replaced by the held one, so a client cannot add or remove
    // visible networks.
    next.ClearWifi();
    for (int i = 0; i < held.GetWifiCount(); ++i)
        next.AddWifi(held.GetWifi(i));
}

int checkWifi(const CommandContext &, const CZRWifiCfg &cfg)
{
    // The length limits count UTF-8 bytes and apply even to a disabled link; everything else is
    // checked only while the link is enabled.
    if (cfg.GetSSID().toUtf8().size() > CZRWifiCfg::MaxSsidLength
        || cfg.GetPassword().text().toUtf8().size() > CZRWifiCfg::MaxPasswordLength)
        return ZR_ERR_BAD_ARGUMENT;
    if (!cfg.GetEnabled())
        return ZR_OK;
    if (cfg.GetSSID().isEmpty())
        return ZR_ERR_BAD_ARGUMENT;
    if (!cfg.GetDhcp()) {
        // A fixed address needs a mask, and a gateway inside the subnet (or none).
        const quint32 address = qFromBigEndian(quint32(cfg.GetAddress()));
        const quint32 mask = qFromBigEndian(quint32(cfg.GetMask()));
        const quint32 gateway = qFromBigEndian(quint32(cfg.GetGateway()));
        // The mask is contiguous when its inverted host part plus one shares no bit with it:
        // 0xFFFFFF00 inverts to 0xFF, and 0xFF & 0x100 is 0. 0xFF00FF00 inverts to 0x00FF00FF, and
        // 0x00FF00FF & 0x00FF0100 is 0x00FF0000, so it is refused. A zero mask needs its own test
        // because 0xFFFFFFFF + 1 wraps to 0.
        const bool contiguous = mask != 0 && ((~mask) & (~mask + 1)) == 0;
        if (!address || !contiguous || (gateway && (gateway & mask) != (address & mask)))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

int writeWifi(CommandContext &ctx)
{
    // After the generic write has stored the record, it is read back, settled against the networks
    // in reach and stored again, so the next read reports the join's state and leased addresses.
    const int rc = writeStored(ctx);
    if (rc == ZR_OK) {
        auto &held = static_cast<CZRWifiCfg &>(ctx.device.object(ctx.row.storeKey, 0, defaultWifi));
        CZRWifiCfg settled = held;
        settleWifi(settled, ctx.device.profile());
        ctx.device.store(ctx.row.storeKey, 0, settled);
    }
    return rc;
}

// The mobile link connects when it is on and has what its kind of network needs.
void connectMobile(CZRMobileCfg &next, const CZRMobileCfg &)
{
    // Runs as the keep step, so the state and address always follow from the new settings and
    // never from what the client sent; the held record is not used. A cellular link needs an
    // access point, and any other kind needs a user name.
    const bool cellular = next.GetNetType() == CZRMobileCfg::Cellular;
    const bool ready = next.GetEnabled() && (cellular ? !next.GetAccessPoint().isEmpty() : !next.GetUserName().isEmpty());
    next.SetState(ready ? CZRMobileCfg::Connected : CZRMobileCfg::NotConnected);
    // A fixed base plus 1..0xFFFE picked by hashing the access point and user name, so the same
    // settings get the same address.
    next.SetAddress(ready ? hostToNetwork(0x0AC80000u + quint32(qHash(next.GetAccessPoint() + next.GetUserName()) % 0xFFFE) + 1) : 0u);
}

int checkMobile(const CommandContext &, const CZRMobileCfg &cfg)
{
    const int max = CZRMobileCfg::MaxTextLength;
    // Each text field, the password included, must fit MaxTextLength UTF-8 bytes before the
    // record's own range check runs.
    for (const QString &text : {cfg.GetAccessPoint(), cfg.GetDialNumber(), cfg.GetUserName(), cfg.GetPassword().text()})
        if (text.toUtf8().size() > max)
            return ZR_ERR_BAD_ARGUMENT;
    return cfg.InRange() ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

IZRConfig *defaultPatrol(const Profile &p, int)
{
    auto *cfg = new CZRPatrol;
    // The patrol starts with an all-day schedule of the patrol kind.
    cfg->Schedule() = Alarm::allDay(p, CZRPatrol::ScheduleKind);
    return cfg;
}

int checkPatrol(const CommandContext &ctx, const CZRPatrol &cfg)
{
    // The device's days keep their number of slots; a slot runs forward within the day and
    // carries nothing but the patrol kind.
    const CZRAlarmScheduleCfg &schedule = cfg.Schedule();
    // The slot layout must equal the one Alarm::freeSlots gives for the profile. Each slot may
    // enable only the patrol kind's bits and must not end before it starts; equal start and end
    // pass.
    if (!cfg.InRange() || !schedule.HasSameSlots(Alarm::freeSlots(ctx.device.profile())))
        return ZR_ERR_BAD_ARGUMENT;
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        for (int i = 0; i < schedule.GetPeriodCount(d); ++i) {
            const CZRTimePeriod *period = schedule.GetPeriod(d, i);
            if ((period->GetEnableMask() & ~uint32_t(CZRPatrol::ScheduleKind))
                || period->GetEndTime().GetClockWord() < period->GetStartTime().GetClockWord())
                return ZR_ERR_BAD_ARGUMENT;
        }
    return ZR_OK;
}

// Every network the list takes, each with a name past any field and kinds no table knows.
void hostileWifi(IZRConfig &out)
{
    // In hostile mode, fills every list slot of a read answer with a 2000-character SSID and
    // unknown auth and strength, and sets an oversized selected SSID and an unknown state.
    auto &cfg = static_cast<CZRWifiCfg &>(out);
    cfg.ClearWifi();
    for (int i = 0; i < CZRWifiCfg::MaxNetworks; ++i) {
        CZRWifiInfo n;
        n.ssid = QString(2000, QLatin1Char('s'));
        n.auth = 99;
        n.strength = -1;
        cfg.AddWifi(n);
    }
    cfg.SetSSID(QString(2000, QLatin1Char('S')));
    cfg.SetState(99);
}

} // namespace

QVector<CommandRow> wirelessRows()
{
    auto wifi = stored<CZRWifiCfg>(ZR_CMD_GET_WIFI, ZR_CMD_SET_WIFI)
                    .right(NetworkRight)
                    .defaults(defaultWifi)
                    .keep(keepScan)
                    .validate(checkWifi)
                    .hostile(hostileWifi);
    CommandRow wifiWrite = wifi.writeRow();
    // The Wi-Fi write keeps the builder's rights, defaults, keep and checks, but runs writeWifi so
    // each write is settled.
    wifiWrite.handler = writeWifi;
    RowList list;
    // The patrol row's positions are swapped, so its read fills the input and its write carries
    // the record as output.
    list << wifi.readRow() << wifiWrite
         << stored<CZRMobileCfg>(ZR_CMD_GET_MOBILE, ZR_CMD_SET_MOBILE)
                .right(NetworkRight)
                .keep(connectMobile)
                .validate(checkMobile)
         << stored<CZRPatrol>(ZR_CMD_GET_PATROL, ZR_CMD_SET_PATROL)
                .swappedPositions()
                .right(PatrolRight)
                .defaults(defaultPatrol)
                .validate(checkPatrol);
    return list.rows();
}

} // namespace Emu
