/*
 * Emulates the RAID controller's four commands on top of two objects the device holds, the disk
 * list and the array list, seeded from the profile by defaultRaidDisks and defaultRaidInfo. Reads
 * first settle arrays left building by an ended job, and the info read adds the current hot-spare
 * mask to each array of a copy. An operation changes disk and array state at once and then starts
 * a "raid" job on the emulator clock. While that job runs, further operations are refused and the
 * status read reports it running; afterwards it reports failed or finished.
 */
#include "emulator/EmuRaid.h"

#include "emulator/Emulator.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRRaidCfg.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Emu {

namespace {

// The job name under which the device keeps the running operation; every new operation starts its
// job under the same name.
const QString kRaidJob = QStringLiteral("raid");
constexpr int RaidRight = 4;
const QString kBuilding = QStringLiteral("building");
const QString kNormal = QStringLiteral("normal");

QJsonObject raidOf(const Profile &p)
{
    return p.json.value(QLatin1String("raid")).toObject();
}

// Only whether "raid" is an object counts, so an empty object still gives a controller.
bool hasController(const Device &device)
{
    return device.profile().json.value(QLatin1String("raid")).isObject();
}

qint64 raidNow()
{
    return Emulator::instance().clock().nowMs();
}

// Values that are not numbers, are negative or are not below MaxDisks are dropped; a repeated bay
// sets its bit once, so [3, 0, 3] gives 0b1001.
uint32_t maskOf(const QJsonArray &disks)
{
    uint32_t mask = 0;
    for (const QJsonValue &v : disks) {
        const int bit = v.toInt(-1);
        if (bit >= 0 && bit < CZRRaidInfo::MaxDisks)
            mask |= 1u << bit;
    }
    return mask;
}

IZRConfig *defaultRaidDisks(const Profile &p, int)
{
    auto *disks = new CZRRaidDisks;
    const QJsonArray list = p.json.value(QLatin1String("disks")).toArray();
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        CZRRaidDisk d;
        // A disk without "bay" takes its position in the list, so the third disk of an unnumbered
        // list gets 2; bays are clamped to 0..255.
        d.id = qBound(0, o.value(QLatin1String("bay")).toInt(disks->GetDiskCount()), 255);
        // Sizes are read as doubles and clamped before the cast, so negative or huge values become
        // 0 or 0xFFFFFFFF.
        d.totalMB = uint32_t(qBound<double>(0, o.value(QLatin1String("totalMB")).toDouble(), 0xFFFFFFFFu));
        d.kind = QStringLiteral("SATA");
        d.model = o.value(QLatin1String("model")).toString().left(CZRRaidInfo::MaxTextLength);
        // Disks past the list's capacity are dropped.
        if (!disks->AddDisk(d))
            break;
    }
    const QJsonArray arrays = raidOf(p).value(QLatin1String("arrays")).toArray();
    for (const QJsonValue &v : arrays) {
        const QJsonObject a = v.toObject();
        const uint32_t members = maskOf(a.value(QLatin1String("members")).toArray());
        const uint32_t spares = maskOf(a.value(QLatin1String("spares")).toArray());
        // A disk named in several arrays keeps the status from the last array that lists it as
        // member or spare; within one array, member wins over spare; ids of MaxDisks or more are
        // never marked.
        for (int i = 0; i < disks->GetDiskCount(); ++i) {
            CZRRaidDisk *d = disks->GetDisk(i);
            if (d->id < CZRRaidInfo::MaxDisks && (members & (1u << d->id)))
                d->status = CZRRaidDisk::Member;
            else if (d->id < CZRRaidInfo::MaxDisks && (spares & (1u << d->id)))
                d->status = CZRRaidDisk::Spare;
        }
    }
    return disks;
}

// The capacity an array of `type` offers from its members.
uint32_t arrayCapacity(int type, const QVector<uint32_t> &sizes)
{
    // An empty member list offers nothing, whatever the type.
    if (sizes.isEmpty())
        return 0;
    quint64 sum = 0;
    uint32_t smallest = sizes.first();
    for (uint32_t s : sizes) {
        sum += s;
        smallest = qMin(smallest, s);
    }
    const int n = sizes.size();
    quint64 total = 0;
    switch (type) {
    case CZRRaidInfo::Raid0:
    case CZRRaidInfo::Jbod: total = sum; break;
    case CZRRaidInfo::Raid1: total = smallest; break;
    // Half the members mirror the other half, with an odd count rounded down: four 500 MB disks
    // give 1000 MB.
    case CZRRaidInfo::Raid10: total = quint64(smallest) * (n / 2); break;
    // Every other type loses one member's worth: disks of 1000, 2000 and 3000 MB give 1000 × 2 =
    // 2000 MB.
    default: total = quint64(smallest) * (n - 1); break;
    }
    // The total is kept in 64 bits and clamped, so many large disks report 0xFFFFFFFF rather than
    // wrapping.
    return uint32_t(qMin<quint64>(total, 0xFFFFFFFFu));
}

// The device's held disk list, stored under the disk-list command at index 0; changes made through
// this reference stay on the device.
CZRRaidDisks &heldDisks(Device &device)
{
    return static_cast<CZRRaidDisks &>(device.object(ZR_CGI_GET_RAID_DISKS, 0, defaultRaidDisks));
}

uint32_t sizeOf(Device &device, int id)
{
    const CZRRaidDisk *d = heldDisks(device).FindDisk(id);
    return d ? d->totalMB : 0;
}

IZRConfig *defaultRaidInfo(const Profile &p, int)
{
    auto *info = new CZRRaidInfo;
    const QJsonObject raid = raidOf(p);
    info->SetVersion(raid.value(QLatin1String("firmware")).toString().left(CZRRaidInfo::MaxTextLength));
    const QString controller = raid.value(QLatin1String("controller")).toString().left(CZRRaidInfo::MaxTextLength);
    for (const QJsonValue &v : raid.value(QLatin1String("arrays")).toArray()) {
        const QJsonObject o = v.toObject();
        CZRRaidArray a;
        // An array without "id" takes its 1-based position, and its type is clamped into the known
        // types.
        a.id = o.value(QLatin1String("id")).toInt(info->GetArrayCount() + 1);
        a.type = qBound(0, o.value(QLatin1String("type")).toInt(), CZRRaidInfo::TypeCount - 1);
        a.memberMask = maskOf(o.value(QLatin1String("members")).toArray());
        QVector<uint32_t> sizes;
        // Capacity uses the profile's disk sizes directly, not the held list, so a bay listed
        // twice counts twice.
        for (const QJsonValue &d : p.json.value(QLatin1String("disks")).toArray()) {
            const int bay = d.toObject().value(QLatin1String("bay")).toInt(-1);
            if (bay >= 0 && bay < CZRRaidInfo::MaxDisks && (a.memberMask & (1u << bay)))
                sizes << uint32_t(qBound<double>(0, d.toObject().value(QLatin1String("totalMB")).toDouble(), 0xFFFFFFFFu));
        }
        a.totalMB = arrayCapacity(a.type, sizes);
        a.status = o.value(QLatin1String("status")).toString(kNormal).left(CZRRaidInfo::MaxTextLength);
        a.model = controller;
        if (!info->AddArray(a))
            break;
    }
    return info;
}

CZRRaidInfo &heldArrays(Device &device)
{
    return static_cast<CZRRaidInfo &>(device.object(ZR_CGI_GET_RAID_INFO, 0, defaultRaidInfo));
}

const Job *raidJob(Device &device)
{
    return device.job(kRaidJob);
}

// Running means a job exists and has not finished at the current clock time.
bool jobRunning(Device &device)
{
    const Job *job = raidJob(device);
    return job && !job->finished(raidNow());
}

// Arrays built by an operation that has ended are ready.
void settle(Device &device)
{
    if (jobRunning(device))
        return;
    const Job *job = raidJob(device);
    // With no job at all, arrays still building become normal; if the last job failed, they become
    // failed.
    const QString ended = job && job->failed(raidNow()) ? QStringLiteral("failed") : kNormal;
    CZRRaidInfo &info = heldArrays(device);
    for (int i = 0; i < info.GetArrayCount(); ++i)
        if (info.GetArray(i)->status == kBuilding)
            info.GetArray(i)->status = ended;
}

// Hot spares serve every array.
uint32_t spareMask(Device &device)
{
    uint32_t mask = 0;
    const CZRRaidDisks &disks = heldDisks(device);
    for (int i = 0; i < disks.GetDiskCount(); ++i) {
        const CZRRaidDisk *d = disks.GetDisk(i);
        if (d->IsSpare() && d->id < CZRRaidInfo::MaxDisks)
            mask |= 1u << d->id;
    }
    return mask;
}

// A recorder without a controller reports no arrays and no disks on it.
int readRaidInfo(CommandContext &ctx)
{
    if (!hasController(ctx.device))
        return ctx.out->assignFrom(CZRRaidInfo()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
    settle(ctx.device);
    // A copy, so the spare mask set below reaches only the caller and the held arrays keep theirs.
    CZRRaidInfo info = heldArrays(ctx.device);
    const uint32_t spares = spareMask(ctx.device);
    for (int i = 0; i < info.GetArrayCount(); ++i)
        info.GetArray(i)->spareMask = spares;
    return ctx.out->assignFrom(info) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int readRaidDisks(CommandContext &ctx)
{
    if (!hasController(ctx.device))
        return ctx.out->assignFrom(CZRRaidDisks()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
    settle(ctx.device);
    return ctx.out->assignFrom(heldDisks(ctx.device)) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int readRaidStatus(CommandContext &ctx)
{
    if (!hasController(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    auto *status = static_cast<CZRRaidStatus *>(ctx.out);
    const Job *job = raidJob(ctx.device);
    const qint64 now = raidNow();
    status->exception = 0;
    // Failure is checked before finish, so a failed job reports failed whether or not its time has
    // run out; the profile's exception flag appears only on a finished job that did not fail.
    if (!job) {
        status->state = CZRRaidStatus::Finished;
    } else if (job->failed(now)) {
        status->state = 2;
    } else if (!job->finished(now)) {
        status->state = CZRRaidStatus::Running;
    } else {
        status->state = CZRRaidStatus::Finished;
        status->exception = raidOf(ctx.device.profile()).value(QLatin1String("exception")).toBool() ? 1 : 0;
    }
    return ZR_OK;
}

// The free disks (neither in an array nor a spare) within the masks' reach.
QVector<int> freeDisks(Device &device)
{
    QVector<int> free;
    const CZRRaidDisks &disks = heldDisks(device);
    for (int i = 0; i < disks.GetDiskCount(); ++i) {
        const CZRRaidDisk *d = disks.GetDisk(i);
        if (d->status == CZRRaidDisk::Free && d->id < CZRRaidInfo::MaxDisks)
            free << d->id;
    }
    return free;
}

// Every bit of the mask must name a free disk: a disk that is a member, a spare or at MaxDisks or
// above gives ZR_ERR_BUSY, and a bit naming no disk gives ZR_ERR_NOT_FOUND.
int createArray(Device &device, int type, uint32_t mask)
{
    if (type < 0 || type >= CZRRaidInfo::TypeCount || mask == 0)
        return ZR_ERR_BAD_ARGUMENT;
    const QVector<int> free = freeDisks(device);
    QVector<int> members;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(mask & (1u << bit)))
            continue;
        if (!free.contains(bit))
            return heldDisks(device).FindDisk(bit) ? ZR_ERR_BUSY : ZR_ERR_NOT_FOUND;
        members << bit;
    }
    // DiskCountFits decides how many members the type accepts.
    if (!CZRRaidInfo::DiskCountFits(type, members.size()))
        return ZR_ERR_BAD_ARGUMENT;
    CZRRaidInfo &info = heldArrays(device);
    CZRRaidArray a;
    // A new id goes one past the highest held id, gaps ignored: arrays 1 and 4 give 5.
    for (int i = 0; i < info.GetArrayCount(); ++i)
        a.id = qMax(a.id, info.GetArray(i)->id);
    a.id += 1;
    a.type = type;
    a.memberMask = mask;
    a.status = kBuilding;
    a.model = raidOf(device.profile()).value(QLatin1String("controller")).toString().left(CZRRaidInfo::MaxTextLength);
    QVector<uint32_t> sizes;
    for (int id : members)
        sizes << sizeOf(device, id);
    a.totalMB = arrayCapacity(type, sizes);
    // When the list is full nothing changes; disks become members only after the array is added.
    if (!info.AddArray(a))
        return ZR_ERR_BUSY;
    for (int id : members)
        heldDisks(device).FindDisk(id)->status = CZRRaidDisk::Member;
    return ZR_OK;
}

// Every free disk into one array: RAID 5 from three disks on, a mirror from two.
int quickCreate(Device &device)
{
    const QVector<int> free = freeDisks(device);
    // Three or more free disks build RAID 5 and fewer build a mirror; with four free disks the
    // mask covers all four.
    const int type = free.size() >= 3 ? CZRRaidInfo::Raid5 : CZRRaidInfo::Raid1;
    if (!CZRRaidInfo::DiskCountFits(type, free.size()))
        return ZR_ERR_NOT_FOUND;
    uint32_t mask = 0;
    for (int id : free)
        mask |= 1u << id;
    return createArray(device, type, mask);
}

void releaseMembers(Device &device, uint32_t mask)
{
    CZRRaidDisks &disks = heldDisks(device);
    for (int i = 0; i < disks.GetDiskCount(); ++i) {
        CZRRaidDisk *d = disks.GetDisk(i);
        // Only member disks are freed; a spare whose bit is in the mask stays a spare.
        if (d->status == CZRRaidDisk::Member && d->id < CZRRaidInfo::MaxDisks && (mask & (1u << d->id)))
            d->status = CZRRaidDisk::Free;
    }
}

int deleteArray(Device &device, int id)
{
    CZRRaidInfo &info = heldArrays(device);
    // For all arrays, every member is freed before the list is cleared.
    if (id == CZRRaidOperation::AllArrays) {
        for (int i = 0; i < info.GetArrayCount(); ++i)
            releaseMembers(device, info.GetArray(i)->memberMask);
        info.ClearArrays();
        return ZR_OK;
    }
    // Only the first array with a matching id is removed.
    for (int i = 0; i < info.GetArrayCount(); ++i) {
        if (info.GetArray(i)->id == id) {
            releaseMembers(device, info.GetArray(i)->memberMask);
            info.RemoveArray(i);
            return ZR_OK;
        }
    }
    return ZR_ERR_NOT_FOUND;
}

// A hot spare is a free disk; only a spare can be released.
int setSpare(Device &device, int id, int operation)
{
    CZRRaidDisk *d = heldDisks(device).FindDisk(id);
    // An id of MaxDisks or more is refused even when such a disk is listed.
    if (!d || id >= CZRRaidInfo::MaxDisks)
        return ZR_ERR_NOT_FOUND;
    // Operation 1 adds a spare and 0 releases one; anything else is refused.
    if (operation == 1) {
        if (d->status != CZRRaidDisk::Free)
            return ZR_ERR_BUSY;
        d->status = CZRRaidDisk::Spare;
        return ZR_OK;
    }
    if (operation == 0) {
        if (d->status != CZRRaidDisk::Spare)
            return ZR_ERR_BAD_ARGUMENT;
        d->status = CZRRaidDisk::Free;
        return ZR_OK;
    }
    return ZR_ERR_BAD_ARGUMENT;
}

int runOperation(CommandContext &ctx)
{
    if (!hasController(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    // One operation at a time: the controller is busy until the last one ends.
    if (jobRunning(ctx.device))
        return ZR_ERR_BUSY;
    // Arrays built by an earlier, ended job get their final status before this operation looks at
    // them.
    settle(ctx.device);
    const auto &op = static_cast<const CZRRaidOperation &>(*ctx.in);
    int rc = ZR_ERR_BAD_ARGUMENT;
    switch (op.kind) {
    case CZRRaidOperation::Create: rc = createArray(ctx.device, op.type, op.diskMask); break;
    case CZRRaidOperation::QuickCreate: rc = quickCreate(ctx.device); break;
    case CZRRaidOperation::Delete: rc = deleteArray(ctx.device, op.arrayId); break;
    case CZRRaidOperation::Spare: rc = setSpare(ctx.device, op.diskId, op.operation); break;
    default: break;
    }
    // A refused operation starts no job and records nothing.
    if (rc != ZR_OK)
        return rc;
    const QJsonObject raid = raidOf(ctx.device.profile());
    Job job;
    job.startMs = raidNow();
    // The duration defaults to DefaultRaidJobMs and is clamped to 0..3600000 ms; failAt defaults
    // to -1.
    job.durationMs = qBound(0, raid.value(QLatin1String("jobMs")).toInt(DefaultRaidJobMs), 3600000);
    job.failAtPercent = raid.value(QLatin1String("failAt")).toInt(-1);
    // Every successful operation, a spare change included, starts a job, so the next operation
    // gets ZR_ERR_BUSY for durationMs.
    ctx.device.startJob(kRaidJob, job);
    ctx.device.recordWrite(ctx.row.code, 0, op);
    return ZR_OK;
}

// Fills the output with values beyond every limit: 2000-character texts, ids of 0 and below, an
// unknown type, all-bits masks and sizes, up to MaxArrays arrays.
void hostileRaidInfo(IZRConfig &out)
{
    auto &info = static_cast<CZRRaidInfo &>(out);
    info.SetVersion(QString(2000, QLatin1Char('V')));
    info.ClearArrays();
    for (int i = 0; i < CZRRaidInfo::MaxArrays; ++i) {
        CZRRaidArray a;
        a.id = -i;
        a.type = 99;
        a.memberMask = 0xFFFFFFFFu;
        a.spareMask = 0xFFFFFFFFu;
        a.totalMB = 0xFFFFFFFFu;
        a.status = QString(2000, QLatin1Char('S'));
        a.model = QString(2000, QLatin1Char('M'));
        info.AddArray(a);
    }
}

// The disk counterpart: ids from 1000000 up, an unknown status and 2000-character texts.
void hostileRaidDisks(IZRConfig &out)
{
    auto &disks = static_cast<CZRRaidDisks &>(out);
    disks.Clear();
    for (int i = 0; i < CZRRaidDisks::MaxDisks; ++i) {
        CZRRaidDisk d;
        d.id = 1000000 + i;
        d.totalMB = 0xFFFFFFFFu;
        d.kind = QString(2000, QLatin1Char('K'));
        d.status = 77;
        d.model = QString(2000, QLatin1Char('M'));
        disks.AddDisk(d);
    }
}

} // namespace

QVector<CommandRow> raidRows()
{
    RowList list;
    // All four commands need RaidRight; only the two list reads have hostile fillers.
    list << command(ZR_CGI_GET_RAID_INFO, ArgPos::Out, ZR_CFG_RAID_INFO, readRaidInfo, RaidRight, hostileRaidInfo)
         << command(ZR_CGI_GET_RAID_DISKS, ArgPos::Out, ZR_CFG_RAID_DISKS, readRaidDisks, RaidRight, hostileRaidDisks)
         << command(ZR_CGI_RAID_OPERATION, ArgPos::In, ZR_CFG_RAID_OPERATION, runOperation, RaidRight)
         << command(ZR_CGI_GET_RAID_STATUS, ArgPos::Out, ZR_CFG_RAID_STATUS, readRaidStatus, RaidRight);
    return list.rows();
}

} // namespace Emu
