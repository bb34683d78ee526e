/*
 * Emulates a device's disks and storage mode: one disk list and one advanced record per device,
 * both built from the profile on first use. A set of either record is merged with the held one so
 * that only operator fields change, then checked. The format, add and delete commands edit the
 * held disk list in place and record the write. A running format job makes disk list reads,
 * advanced reads, formats and deletes answer busy, and a camera-type device refuses the disk list
 * commands.
 */
#include "emulator/EmuStorage.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "sdk/config/CZRHDDCfg.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Emu {

namespace {

const QString kFormatJob = QStringLiteral("hddFormat");
constexpr int kStorageCameraType = 101;
constexpr uint32_t kOneTB = 1024u * 1024u;

// Only a JSON number is taken, clamped into [min, max] before the cast; a missing key, a string or
// a bool gives the fallback. Example: "status": 70000 becomes 65535.
int storageIntIn(const QJsonObject &o, const char *key, int fallback, int min, int max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? int(qBound<double>(min, v.toDouble(), max)) : fallback;
}

uint32_t storageSizeIn(const QJsonObject &o, const char *key, uint32_t fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Negative numbers clamp to 0 and anything above the 32-bit range to 0xFFFFFFFF, so the cast
    // cannot wrap.
    return v.isDouble() ? uint32_t(qBound<double>(0, v.toDouble(), 0xFFFFFFFFu)) : fallback;
}

qint64 storageNow()
{
    return Emulator::instance().clock().nowMs();
}

// A formatted local disk of 1 TB, half full, read/write, in group 1.
CZRHDDInfo plainDisk(int slot)
{
    CZRHDDInfo d;
    d.attribute = CZRHDDInfo::AttrReadWrite;
    d.status = CZRHDDInfo::StatusNormal;
    d.id = slot + 1;
    d.slot = slot;
    d.model = QStringLiteral("HD-1000");
    d.state = CZRHDDInfo::StateFormatted;
    d.attr = CZRHDDInfo::Readable | CZRHDDInfo::Writable;
    d.kind = CZRHDDInfo::KindLocal;
    d.totalMB = kOneTB;
    d.freeMB = kOneTB / 2;
    d.group = 1;
    return d;
}

// The profile's "disks": a count of plain disks, or one record per slot; "storage" holds the
// general settings and what the device offers.
IZRConfig *defaultStorageCfg(const Profile &p, int)
{
    auto *hdd = new CZRHDDCfg;
    const QJsonValue disks = p.json.value(QLatin1String("disks"));
    // A number gives that many plain disks, clamped to [0, MaxDisks]. An array gives one disk per
    // record, each starting as a plain disk in the next slot. A number makes toArray empty, so
    // only one of the two loops adds disks.
    if (disks.isDouble()) {
        const int count = qBound(0, disks.toInt(), int(CZRHDDCfg::MaxDisks));
        for (int i = 0; i < count; ++i)
            hdd->AddHDD(plainDisk(i));
    }
    for (const QJsonValue &v : disks.toArray()) {
        const QJsonObject o = v.toObject();
        CZRHDDInfo d = plainDisk(hdd->GetHDDCount());
        d.attribute = uint32_t(storageIntIn(o, "attribute", int(d.attribute), 0, 0x7FFFFFFF));
        d.status = storageIntIn(o, "status", d.status, -0xFFFF, 0xFFFF);
        d.model = o.value(QLatin1String("model")).toString(d.model).left(CZRHDDInfo::MaxModelLength);
        d.state = uint32_t(storageIntIn(o, "state", int(d.state), 0, 0xFFFF));
        d.attr = uint32_t(storageIntIn(o, "attr", int(d.attr), 0, 0xFF));
        d.kind = storageIntIn(o, "kind", d.kind, 0, 255);
        d.totalMB = storageSizeIn(o, "totalMB", d.totalMB);
        // Free space is capped at the total, so freeMB 5000 with totalMB 4000 stores 4000.
        d.freeMB = qMin(d.totalMB, storageSizeIn(o, "freeMB", d.freeMB));
        d.group = storageIntIn(o, "group", d.group, 0, CZRHDDCfg::MaxGroups);
        if (!hdd->AddHDD(d))
            break;
    }
    const QJsonObject s = p.json.value(QLatin1String("storage")).toObject();
    hdd->SetAbility(uint32_t(storageIntIn(s, "ability", 0, 0, 0x7FFFFFFF)));
    hdd->SetTotalRecordDays(storageIntIn(s, "totalDays", 0, 0, 0xFFFF));
    hdd->SetRemainRecordDays(storageIntIn(s, "remainDays", 0, 0, 0xFFFF));
    hdd->SetDaysRecordedMarker(storageIntIn(s, "daysRecorded", 0, 0, 1));
    hdd->SetSleep(s.value(QLatin1String("sleep")).toBool(false));
    hdd->SetAutoDeleteDays(storageIntIn(s, "autoDeleteDays", 0, 0, CZRHDDCfg::AutoDeleteDaysRange.max));
    hdd->SetReservedDays(storageIntIn(s, "reservedDays", 0, 0, CZRHDDCfg::ReservedDaysRange.max));
    // Groups default to 4 and never drop below 1, because checkDisks demands a present disk's
    // group lie between 1 and this count.
    hdd->SetGroupCount(storageIntIn(s, "groups", 4, 1, CZRHDDCfg::MaxGroups));
    return hdd;
}

// Replaces the list with MaxDisks disks whose fields lie outside anything the profile can produce,
// and puts the general settings out of range (negative reserved days, a group count of 100000).
void hostileStorageCfg(IZRConfig &out)
{
    auto &hdd = static_cast<CZRHDDCfg &>(out);
    hdd.Clear();
    for (int i = 0; i < CZRHDDCfg::MaxDisks; ++i) {
        CZRHDDInfo d;
        d.attribute = 0xFFFFFFFFu;
        d.status = i;
        d.id = -i;
        d.slot = 1000000 + i;
        d.model = QString(500, QLatin1Char('M'));
        d.state = 0xFFFFFFFFu;
        d.attr = 0xFFFFFFFFu;
        d.kind = 99;
        d.totalMB = 0xFFFFFFFFu;
        d.freeMB = 0xFFFFFFFFu;
        d.group = 100000;
        hdd.AddHDD(d);
    }
    hdd.SetAbility(0xFFFFFFFFu);
    hdd.SetTotalRecordDays(65535);
    hdd.SetRemainRecordDays(65535);
    hdd.SetAutoDeleteDays(1000);
    hdd.SetReservedDays(-5);
    hdd.SetGroupCount(100000);
}

CZRHDDCfg &heldDisks(Device &device)
{
    // One disk list per device, kept at index 0 and built by defaultStorageCfg on first use.
    return static_cast<CZRHDDCfg &>(device.object(ZR_CMD_GET_HDDCFG, 0, defaultStorageCfg));
}

bool formatRunning(Device &device)
{
    const Job *job = device.job(kFormatJob);
    return job && !job->finished(storageNow());
}

// A camera keeps its card in the advanced disk record: it knows no disk list commands.
bool isCamera(const Device &device)
{
    return device.profile().deviceType == kStorageCameraType;
}

// The disk list cannot be read while a disk is being formatted.
int readDisks(CommandContext &ctx)
{
    // The camera check comes first, so a camera answers not supported even while a format runs.
    if (isCamera(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    if (formatRunning(ctx.device))
        return ZR_ERR_BUSY;
    return readStored(ctx);
}

int writeDisks(CommandContext &ctx)
{
    return isCamera(ctx.device) ? int(ZR_ERR_NOT_SUPPORTED) : writeStored(ctx);
}

// Whether a disk may take an attribute: the ability word offers read/write, read-only and
// redundant; only an eSATA disk can be a backup disk.
bool attributeOffered(const CZRHDDCfg &cfg, const CZRHDDInfo &disk)
{
    using I = CZRHDDInfo;
    // The order matters. A backup disk is judged first and must be eSATA with neither the
    // redundant nor the readable bit; then come redundant, read/write and read-only. Any other
    // combination, such as writable alone or no bits, is refused.
    if (disk.attr & I::BackupDisk)
        return disk.kind == I::KindESata && !(disk.attr & (I::Redundant | I::Readable));
    if (disk.attr & I::Redundant)
        return cfg.GetAbility() & CZRHDDCfg::AbilityRedundant;
    if ((disk.attr & I::Readable) && (disk.attr & I::Writable))
        return cfg.GetAbility() & CZRHDDCfg::AbilityReadWrite;
    if (disk.attr & I::Readable)
        return cfg.GetAbility() & CZRHDDCfg::AbilityReadOnly;
    return false;
}

// A slot of the profile's disk list that takes a network disk ("networkSlot").
bool networkSlot(const Profile &p, int slot)
{
    const QJsonArray disks = p.json.value(QLatin1String("disks")).toArray();
    // Read from the "disks" array by slot index; a numeric "disks" has no records, so then no slot
    // takes a network disk.
    return slot >= 0 && slot < disks.size() && disks.at(slot).toObject().value(QLatin1String("networkSlot")).toBool();
}

// The operator sets attributes, groups and the general settings; the disks themselves, the
// days and what the device offers stay the device's.
void keepDiskFacts(CZRHDDCfg &next, const CZRHDDCfg &held)
{
    // Starting from the held list keeps the disks themselves. Sent disks are matched by id and
    // only their attribute and group are copied, and sent disks with unknown ids are dropped. The
    // ability, group count and recording days stay as held.
    CZRHDDCfg merged = held;
    for (int i = 0; i < merged.GetHDDCount(); ++i) {
        CZRHDDInfo *disk = merged.GetHDD(i);
        if (const CZRHDDInfo *sent = next.FindHDD(disk->id)) {
            disk->attr = sent->attr;
            disk->group = sent->group;
        }
    }
    merged.SetSleep(next.GetSleep());
    merged.SetAutoDeleteDays(next.GetAutoDeleteDays());
    merged.SetReservedDays(next.GetReservedDays());
    next = merged;
}

int checkDisks(const CommandContext &ctx, const CZRHDDCfg &cfg)
{
    // Zero auto-delete days passes even outside AutoDeleteDaysRange; reserved days have no such
    // exception.
    if (cfg.GetAutoDeleteDays() != 0 && !CZRHDDCfg::AutoDeleteDaysRange.contains(cfg.GetAutoDeleteDays()))
        return ZR_ERR_BAD_ARGUMENT;
    if (!CZRHDDCfg::ReservedDaysRange.contains(cfg.GetReservedDays()))
        return ZR_ERR_BAD_ARGUMENT;
    constexpr uint32_t known = CZRHDDInfo::Readable | CZRHDDInfo::Writable | CZRHDDInfo::Redundant
                               | CZRHDDInfo::BackupDisk;
    for (int i = 0; i < cfg.GetHDDCount(); ++i) {
        const CZRHDDInfo *d = cfg.GetHDD(i);
        // Attribute bits beyond the four known ones are refused on any disk; the group range is
        // checked only for present disks.
        if ((d->attr & ~known) != 0 || (d->IsPresent() && (d->group < 1 || d->group > cfg.GetGroupCount())))
            return ZR_ERR_BAD_ARGUMENT;
        // An attribute the disk already has stays; a new one must be one the device offers.
        const CZRHDDInfo *held = heldDisks(ctx.device).FindHDD(d->id);
        // Example: a present disk already read/write keeps that attribute even if the ability word
        // no longer offers it, while switching it to redundant needs the redundant ability bit. A
        // disk whose id is not held must pass the offer check.
        if (d->IsPresent() && (!held || held->attr != d->attr) && !attributeOffered(cfg, *d))
            return ZR_ERR_NOT_SUPPORTED;
    }
    return ZR_OK;
}

// The held disk the request names, or nullptr.
CZRHDDInfo *requestedDisk(CommandContext &ctx)
{
    const auto *request = zrconfig_cast<CZRHDDCfg>(ctx.in);
    // The pointer points into the held list, so the commands below change the device's stored
    // disks directly; a request of another type gives nullptr.
    return request ? heldDisks(ctx.device).FindHDD(request->GetCurHdd().id) : nullptr;
}

int formatDisk(CommandContext &ctx)
{
    // A busy device answers before the disk is looked up; an empty slot or unknown id is not
    // found.
    if (formatRunning(ctx.device))
        return ZR_ERR_BUSY;
    CZRHDDInfo *disk = requestedDisk(ctx);
    if (!disk || !disk->IsPresent())
        return ZR_ERR_NOT_FOUND;
    if (disk->state & CZRHDDInfo::StateError)
        return ZR_ERR_FAILED; // a broken disk cannot be formatted
    // Formatting wakes the disk and marks it formatted, keeps its other state bits, and frees all
    // its space.
    disk->state = (disk->state & ~CZRHDDInfo::StateSleeping) | CZRHDDInfo::StateFormatted;
    disk->freeMB = disk->totalMB;
    // The job length is the profile's "formatMs", clamped to at most one hour, or DefaultFormatMs
    // when absent; while the job runs, the reads above answer busy.
    const int ms = storageIntIn(ctx.device.profile().json, "formatMs", DefaultFormatMs, 0, 3600 * 1000);
    ctx.device.startJob(kFormatJob, Job{storageNow(), ms, -1});
    ctx.device.recordWrite(ctx.row.code, 0, heldDisks(ctx.device));
    return ZR_OK;
}

// A disk (a network disk, in practice) goes into an empty slot: present and not yet formatted.
int addDisk(CommandContext &ctx)
{
    CZRHDDInfo *disk = requestedDisk(ctx);
    if (!disk)
        return ZR_ERR_NOT_FOUND;
    if (disk->IsPresent())
        return ZR_ERR_BAD_ARGUMENT;
    if (!networkSlot(ctx.device.profile(), disk->slot))
        return ZR_ERR_NOT_SUPPORTED; // a local bay takes a disk by hand, not by command
    // The slot and id are saved first because the whole record is replaced; plainDisk alone would
    // set the id to slot + 1.
    const int slot = disk->slot;
    const int id = disk->id;
    *disk = plainDisk(slot);
    disk->id = id;
    disk->kind = CZRHDDInfo::KindNetwork;
    disk->model = QStringLiteral("NET-DISK");
    // A state of 0 leaves the new disk unformatted, and its free space stays 0 of 1 TB until
    // formatDisk frees it.
    disk->state = 0;
    disk->freeMB = 0;
    ctx.device.recordWrite(ctx.row.code, 0, heldDisks(ctx.device));
    return ZR_OK;
}

int deleteDisk(CommandContext &ctx)
{
    CZRHDDInfo *disk = requestedDisk(ctx);
    if (!disk || !disk->IsPresent())
        return ZR_ERR_NOT_FOUND;
    if (formatRunning(ctx.device))
        return ZR_ERR_BUSY;
    CZRHDDInfo empty;
    empty.id = disk->id;
    // Keeping the id and slot lets a later addDisk find the emptied slot by the same id.
    empty.slot = disk->slot;
    *disk = empty;
    ctx.device.recordWrite(ctx.row.code, 0, heldDisks(ctx.device));
    return ZR_OK;
}


// --- the storage mode ---------------------------------------------------------------------------

IZRConfig *defaultAdvancedCfg(const Profile &p, int)
{
    auto *adv = new CZRHDDAdvancedCfg;
    const QJsonObject s = p.json.value(QLatin1String("storage")).toObject();
    adv->SetModeAbility(uint32_t(storageIntIn(s, "modeAbility", 0, 0, 0x7FFFFFFF)));
    adv->SetOfferedGroups(storageIntIn(s, "offeredGroups", 0, 0, CZRHDDCfg::MaxGroups));
    adv->SetStorageMode(storageIntIn(s, "mode", CZRHDDAdvancedCfg::ModeGroup, 0, 2));
    adv->SetChannelCount(p.channelCount());
    const bool camera = p.deviceType == kStorageCameraType;
    for (int ch = 0; ch < adv->GetChannelCount(); ++ch) {
        CZRHDDChannelInfo *info = adv->GetHddChannelInfo(ch);
        if (adv->GetOfferedGroups() > 0)
            info->AddDiskGrp(1 + ch % adv->GetOfferedGroups());
        info->usedMB = uint32_t(10240 * (ch % 3));
        if (camera) {
            // A camera splits its card between recordings and pictures, in percent.
            info->recordQuota = uint32_t(storageIntIn(s, "recordPercent", 80, 0, 100));
            // The two shares always add up to 100, as checkAdvanced demands of a camera.
            info->pictureQuota = 100 - info->recordQuota;
        }
    }
    return adv;
}

// A camera's card shares: the capacities follow the disks and the percentages.
void fillCameraShares(CZRHDDAdvancedCfg &adv, const CZRHDDCfg &disks)
{
    quint64 total = 0;
    quint64 free = 0;
    for (int i = 0; i < disks.GetHDDCount(); ++i)
        if (disks.GetHDD(i)->IsPresent()) {
            total += disks.GetHDD(i)->totalMB;
            free += disks.GetHDD(i)->freeMB;
        }
    for (int ch = 0; ch < adv.GetChannelCount(); ++ch) {
        CZRHDDChannelInfo *info = adv.GetHddChannelInfo(ch);
        // Each quota is capped at 100 percent and multiplied in 64 bits: with 1048576 MB in total,
        // 80 percent gives 838860 MB. Every channel reports the whole card's used space.
        info->recordCapacityMB = uint32_t(total * qMin(info->recordQuota, 100u) / 100);
        info->pictureCapacityMB = uint32_t(total * qMin(info->pictureQuota, 100u) / 100);
        info->usedMB = uint32_t(total - free);
    }
}

CZRHDDAdvancedCfg &heldAdvanced(Device &device)
{
    return static_cast<CZRHDDAdvancedCfg &>(device.object(ZR_CMD_GET_HDDADVANCED, 0, defaultAdvancedCfg));
}

// The channels' shares with the disks as they are now.
int readAdvanced(CommandContext &ctx)
{
    if (formatRunning(ctx.device))
        return ZR_ERR_BUSY;
    auto *out = zrconfig_cast<CZRHDDAdvancedCfg>(ctx.out);
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    *out = heldAdvanced(ctx.device);
    // The disk list copied in is the current held one, so disk changes made since the advanced
    // record was stored show up here.
    out->GetHddCfg() = heldDisks(ctx.device);
    if (ctx.device.profile().deviceType == kStorageCameraType)
        fillCameraShares(*out, out->GetHddCfg());
    return ZR_OK;
}

// The operator sets the mode, the groups and the quotas; the rest is the device's.
void keepAdvancedFacts(CZRHDDAdvancedCfg &next, const CZRHDDAdvancedCfg &held)
{
    // Starting from the held record keeps the channel count and the offered groups and abilities.
    // Only the storage mode and each channel's groups, quotas and quota days come from the sent
    // record; a channel the sent record lacks keeps its held values.
    CZRHDDAdvancedCfg merged = held;
    merged.SetStorageMode(next.GetStorageMode());
    for (int ch = 0; ch < merged.GetChannelCount(); ++ch) {
        const CZRHDDChannelInfo *sent = next.GetHddChannelInfo(ch);
        CZRHDDChannelInfo *info = merged.GetHddChannelInfo(ch);
        if (!sent)
            continue;
        info->groups = sent->groups;
        info->recordQuota = sent->recordQuota;
        info->pictureQuota = sent->pictureQuota;
        info->quotaDays = sent->quotaDays;
    }
    next = merged;
}

int checkAdvanced(const CommandContext &ctx, const CZRHDDAdvancedCfg &cfg)
{
    using A = CZRHDDAdvancedCfg;
    const int mode = cfg.GetStorageMode();
    // The mode must be one the record offers: group mode needs at least one offered group, and the
    // quota modes need their ability bits.
    const bool offered = (mode == A::ModeGroup && cfg.GetOfferedGroups() > 0)
                         || (mode == A::ModeCapacityQuota && (cfg.GetModeAbility() & A::AbilityCapacityQuota))
                         || (mode == A::ModeTimeQuota && (cfg.GetModeAbility() & A::AbilityTimeQuota));
    if (!offered)
        return ZR_ERR_BAD_ARGUMENT;
    const bool camera = ctx.device.profile().deviceType == kStorageCameraType;
    quint64 quotas = 0;
    for (int ch = 0; ch < cfg.GetChannelCount(); ++ch) {
        const CZRHDDChannelInfo *info = cfg.GetHddChannelInfo(ch);
        // A camera's quotas are the percentages of its card and add up to 100.
        if (camera && quint64(info->recordQuota) + info->pictureQuota != 100)
            return ZR_ERR_BAD_ARGUMENT;
        for (int g : info->groups)
            if (g < 1 || g > cfg.GetOfferedGroups())
                return ZR_ERR_BAD_ARGUMENT;
        if (!A::QuotaDaysRange.contains(info->quotaDays))
            return ZR_ERR_BAD_ARGUMENT;
        quotas += quint64(info->recordQuota) + info->pictureQuota;
    }
    if (camera)
        return ZR_OK;
    quint64 total = 0;
    const CZRHDDCfg &disks = heldDisks(ctx.device);
    for (int i = 0; i < disks.GetHDDCount(); ++i)
        if (disks.GetHDD(i)->IsPresent())
            total += disks.GetHDD(i)->totalMB;
    // Outside a camera, all channels' quotas together may not exceed the present disks' total:
    // 600000 and 500000 MB against 1048576 MB is refused.
    return quotas <= total ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// Another storage mode takes a restart: stored, answered, then the device restarts.
int writeAdvanced(CommandContext &ctx)
{
    // The mode is read before and after the stored write, so the reboot follows only a successful
    // change; the write's own result is still returned.
    const int before = heldAdvanced(ctx.device).GetStorageMode();
    const int rc = writeStored(ctx);
    if (rc == ZR_OK && heldAdvanced(ctx.device).GetStorageMode() != before)
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

} // namespace

QVector<CommandRow> storageRows()
{
    // Reading the disks needs no right (the general settings show whether one takes
    // recordings); changing them does.
    auto disks = stored<CZRHDDCfg>(ZR_CMD_GET_HDDCFG, ZR_CMD_SET_HDDCFG)
                     .defaults(defaultStorageCfg)
                     .keep(keepDiskFacts)
                     .validate(checkDisks)
                     .hostile(hostileStorageCfg);
    // Only the handler of each stored row is replaced, so the camera and busy answers come before
    // the stored read or write runs.
    CommandRow read = disks.readRow();
    read.handler = readDisks;
    CommandRow write = disks.writeRow();
    write.handler = writeDisks;
    write.right = StorageRight;
    RowList list;
    list << read << write
         << command(ZR_CMD_HDD_FORMAT, ArgPos::In, ZR_CFG_HDD_CFG, formatDisk, StorageRight)
         << command(ZR_CMD_HDD_ADD, ArgPos::In, ZR_CFG_HDD_CFG, addDisk, StorageRight)
         << command(ZR_CMD_HDD_DELETE, ArgPos::In, ZR_CFG_HDD_CFG, deleteDisk, StorageRight);
    auto advanced = stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED, ZR_CMD_SET_HDDADVANCED)
                        .defaults(defaultAdvancedCfg)
                        .keep(keepAdvancedFacts)
                        .validate(checkAdvanced);
    CommandRow advancedRead = advanced.readRow();
    advancedRead.handler = readAdvanced;
    CommandRow advancedWrite = advanced.writeRow();
    advancedWrite.handler = writeAdvanced;
    advancedWrite.right = StorageRight;
    list << advancedRead << advancedWrite;
    return list.rows();
}

} // namespace Emu
