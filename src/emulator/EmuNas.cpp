/*
 * Builds the emulated recorder's network disk settings: the slot list read and written through the
 * NAS commands, and a one-shot mount test. Defaults come from the profile's "nas" object. On a
 * write, keepSlots puts back the held slots' capacity bounds, and checkNas compares the sent list
 * with the held one slot by slot before anything is stored. The test checks a single slot record
 * against the profile's "servers" list and has no effect on the stored configuration.
 */
#include "emulator/EmuNas.h"

#include "emulator/EmuStorage.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRNasCfg.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>

namespace Emu {

namespace {

constexpr int kDefaultSlots = 8;
constexpr int kDefaultMinGB = 10;
constexpr int kDefaultMaxGB = 8192;

QJsonObject nasSection(const Profile &p)
{
    return p.json.value(QLatin1String("nas")).toObject();
}

// A missing or non-numeric value gives the fallback unclamped; a number is clamped, so with minGB
// 50 a "maxGB" of 20 becomes 50.
int nasNumber(const QJsonObject &o, const char *key, int fallback, int min, int max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? qBound(min, v.toInt(), max) : fallback;
}

bool fits(const QString &text, int maxBytes)
{
    return text.toUtf8().size() <= maxBytes;
}

// A dotted IPv4 address of a host (not 0.0.0.0, not a broadcast).
bool isServerAddress(const QString &text)
{
    // Requiring exactly three dots keeps to the four-part dotted form before the parser runs.
    QHostAddress address;
    if (text.count(QLatin1Char('.')) != 3 || !address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 v = address.toIPv4Address();
    return v != 0 && v != 0xFFFFFFFFu;
}

IZRConfig *defaultNas(const Profile &p, int)
{
    const QJsonObject o = nasSection(p);
    // maxGB is bounded below by minGB, so a slot's maximum is never under its minimum.
    const int minGB = nasNumber(o, "minGB", kDefaultMinGB, 1, 1 << 20);
    const int maxGB = nasNumber(o, "maxGB", kDefaultMaxGB, minGB, 1 << 20);
    auto *cfg = new CZRNasCfg;
    // Disk numbers run from 1 while list positions run from 0, so slot i gets disk i + 1.
    const int slotCount = nasNumber(o, "slots", kDefaultSlots, 0, CZRNasCfg::MaxSlots);
    for (int i = 0; i < slotCount; ++i) {
        CZRNasInfo slot;
        slot.SetDiskNo(i + 1);
        slot.SetMinCapacity(minGB);
        slot.SetMaxCapacity(maxGB);
        slot.SetCapacity(minGB);
        cfg->AddNas(slot);
    }
    // Each "used" entry's "slot" is a list position as GetNas takes it; a missing value (-1) or a
    // position past the list yields no slot and the entry is skipped.
    for (const QJsonValue &v : o.value(QLatin1String("used")).toArray()) {
        const QJsonObject u = v.toObject();
        CZRNasInfo *slot = cfg->GetNas(u.value(QLatin1String("slot")).toInt(-1));
        if (!slot)
            continue;
        slot->SetEnabled(true);
        // Fifteen characters hold the longest dotted IPv4 address; texts are cut to their field
        // limits, not refused.
        slot->SetServerAddr(u.value(QLatin1String("address")).toString().left(15));
        slot->SetFilePath(u.value(QLatin1String("path")).toString().left(CZRNasInfo::MaxPathBytes));
        slot->SetMountType(nasNumber(u, "mountType", CZRNasInfo::MountSmb, 0, 2));
        slot->SetUserName(u.value(QLatin1String("user")).toString().left(CZRNasInfo::MaxNameBytes));
        slot->SetPassword(ZRSecret(u.value(QLatin1String("password")).toString().left(CZRNasInfo::MaxNameBytes)));
        // The capacity is clamped into this slot's own bounds, defaulting to the minimum.
        slot->SetCapacity(nasNumber(u, "capacity", minGB, minGB, maxGB));
    }
    return cfg;
}

void hostileNas(IZRConfig &out)
{
    // Replaces every slot with values outside each field's limits: negative disk numbers,
    // over-long texts, an unknown mount type and a maximum below the minimum.
    auto &cfg = static_cast<CZRNasCfg &>(out);
    cfg.Clear();
    for (int i = 0; i < CZRNasCfg::MaxSlots; ++i) {
        CZRNasInfo slot;
        slot.SetDiskNo(-i);
        slot.SetEnabled(true);
        slot.SetServerAddr(QString(2000, QLatin1Char('A')));
        slot.SetFilePath(QString(3000, QLatin1Char('P')));
        slot.SetMountType(99);
        slot.SetUserName(QString(2000, QLatin1Char('U')));
        slot.SetCapacity(0x7FFFFFFF);
        slot.SetMinCapacity(0x7FFFFFFF);
        slot.SetMaxCapacity(-5);
        cfg.AddNas(slot);
    }
}

// A slot as the device takes it: a known mount type, texts within their fields; a slot in use
// names a server and a path and stays within its capacity bounds.
bool slotAcceptable(const CZRNasInfo &slot)
{
    if (!slot.InRange() || !fits(slot.GetFilePath(), CZRNasInfo::MaxPathBytes)
        || !fits(slot.GetUserName(), CZRNasInfo::MaxNameBytes) || !fits(slot.GetPassword().text(), CZRNasInfo::MaxNameBytes))
        return false;
    // A disabled slot may keep a valid address or none, but never a malformed one.
    if (!slot.GetEnabled())
        return slot.GetServerAddr().isEmpty() || isServerAddress(slot.GetServerAddr());
    // An enabled slot needs a valid host address, a path that is not blank and a capacity inside
    // its min/max bounds.
    return isServerAddress(slot.GetServerAddr()) && !slot.GetFilePath().trimmed().isEmpty()
        && slot.GetCapacity() >= slot.GetMinCapacity() && slot.GetCapacity() <= slot.GetMaxCapacity();
}

// The slots and their capacity bounds are the device's.
void keepSlots(CZRNasCfg &next, const CZRNasCfg &held)
{
    // Slots are matched by disk number, not by position; a slot with a disk number the device
    // lacks keeps the bounds it was sent with.
    for (int i = 0; i < next.GetNasCount(); ++i) {
        CZRNasInfo &slot = *next.GetNas(i);
        if (const CZRNasInfo *was = held.FindNas(slot.GetDiskNo())) {
            slot.SetMinCapacity(was->GetMinCapacity());
            slot.SetMaxCapacity(was->GetMaxCapacity());
        }
    }
}

int checkNas(const CommandContext &ctx, const CZRNasCfg &cfg)
{
    const auto &held = static_cast<const CZRNasCfg &>(ctx.device.object(ZR_CMD_GET_NASCFG, 0, defaultNas));
    // The slot count is fixed by the device, and each slot must keep its disk number at the same
    // position.
    if (cfg.GetNasCount() != held.GetNasCount())
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < cfg.GetNasCount(); ++i) {
        const CZRNasInfo &slot = *cfg.GetNas(i);
        if (slot.GetDiskNo() != held.GetNas(i)->GetDiskNo() || !slotAcceptable(slot))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// Mounts the slot record once: only a server of the device's network answers, and only to its
// own account.
int testNas(CommandContext &ctx)
{
    const auto *slot = zrconfig_cast<CZRNasInfo>(ctx.in);
    // The address must be a valid host address before the profile's server list is searched.
    if (!slot || !slot->InRange() || !isServerAddress(slot->GetServerAddr()))
        return ZR_ERR_BAD_ARGUMENT;
    for (const QJsonValue &v : nasSection(ctx.device.profile()).value(QLatin1String("servers")).toArray()) {
        const QJsonObject server = v.toObject();
        if (server.value(QLatin1String("address")).toString() != slot->GetServerAddr())
            continue;
        // Only the first server entry with that address decides the result: the same user and
        // password give ZR_OK, anything else gives ZR_ERR_AUTH.
        const bool account = server.value(QLatin1String("user")).toString() == slot->GetUserName()
            && server.value(QLatin1String("password")).toString() == slot->GetPassword().text();
        return account ? ZR_OK : ZR_ERR_AUTH;
    }
    return ZR_ERR_FAILED; // nobody answers at that address
}

} // namespace

QVector<CommandRow> nasRows()
{
    RowList list;
    // Both the slot list and the mount test need StorageRight; the test takes a single slot record
    // as its input argument.
    list << stored<CZRNasCfg>(ZR_CMD_GET_NASCFG, ZR_CMD_SET_NASCFG)
                .right(StorageRight)
                .defaults(defaultNas)
                .keep(keepSlots)
                .validate(checkNas)
                .hostile(hostileNas)
         << command(ZR_CMD_NAS_TEST, ArgPos::In, ZR_CFG_NAS_INFO, testNas, StorageRight);
    return list.rows();
}

} // namespace Emu
