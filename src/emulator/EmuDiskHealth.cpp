/*
 * Emulates a recorder's disk health commands: the S.M.A.R.T. list, one disk's attribute table and
 * starting or stopping a self-test. The list is built once from the profile's "disks" entries that
 * carry a "smart" object and is stored on the device under the read command at index 0; `held` is
 * the only way the commands reach it, and it first advances every running self-test by its job on
 * the emulator clock. A self-test start adds a job named after the disk's position, so a reboot,
 * which drops jobs, leaves the test Stopped on the next read. diskHealthRows registers the three
 * commands.
 */
#include "emulator/EmuRaid.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRHDSmartCfg.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace Emu {

namespace {

// The right every disk health command is registered with in diskHealthRows.
constexpr int SmartRight = 4;

// Self-test jobs are timed on the emulator's clock, so progress follows that clock rather than the
// wall clock.
qint64 smartNow()
{
    return Emulator::instance().clock().nowMs();
}

// Job name per disk position, e.g. disk 2 gives "selfTest2"; writeSelfTest starts the job under it
// and held looks it up by the same name.
QString testJob(int index)
{
    return QStringLiteral("selfTest%1").arg(index);
}

// The profile's disks that report S.M.A.R.T. data, in bay order.
QVector<QJsonObject> smartDisks(const Profile &p)
{
    // Entries without a "smart" object are skipped, so a disk's position here can differ from its
    // place in the profile's array; held and writeSelfTest index this list with the same position
    // the stored list uses. At most MaxDisks entries are taken.
    QVector<QJsonObject> out;
    for (const QJsonValue &v : p.json.value(QLatin1String("disks")).toArray())
        if (v.toObject().value(QLatin1String("smart")).isObject() && out.size() < CZRHDSmartCfg::MaxDisks)
            out << v.toObject();
    return out;
}

// Any other word, including a missing one, counts as Good.
int statusOf(const QString &word)
{
    if (word == QLatin1String("warning"))
        return CZRHDSmartInfo::Warning;
    if (word == QLatin1String("bad"))
        return CZRHDSmartInfo::Bad;
    return CZRHDSmartInfo::Good;
}

// A missing or unknown result counts as NotTested.
int resultOf(const QString &word)
{
    if (word == QLatin1String("passed"))
        return CZRHDSmartInfo::Passed;
    if (word == QLatin1String("failed"))
        return CZRHDSmartInfo::Failed;
    return CZRHDSmartInfo::NotTested;
}

// An unparsable or missing ISO time gives an empty string rather than a made-up time.
QString testTimeText(const QString &iso)
{
    const QDateTime at = QDateTime::fromString(iso, Qt::ISODate);
    return at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// The index is ignored: a device holds a single list for all disks.
IZRConfig *defaultSmart(const Profile &p, int)
{
    auto *cfg = new CZRHDSmartCfg;
    for (const QJsonObject &o : smartDisks(p)) {
        const QJsonObject s = o.value(QLatin1String("smart")).toObject();
        CZRHDSmartInfo d;
        // Without a "bay" the slot is the disk's position at the moment it is added, e.g. the
        // third disk gets 2; either way it is clamped to 0..255.
        d.slot = qBound(0, o.value(QLatin1String("bay")).toInt(cfg->GetSmartCount()), 255);
        d.model = o.value(QLatin1String("model")).toString().left(CZRHDSmartInfo::MaxTextLength);
        d.serial = o.value(QLatin1String("serial")).toString().left(CZRHDSmartInfo::MaxTextLength);
        d.status = statusOf(s.value(QLatin1String("status")).toString());
        d.temperature = s.value(QLatin1String("temperature")).toInt();
        d.lifetimeHours = s.value(QLatin1String("powerOnHours")).toInt();
        d.lastTestTime = testTimeText(s.value(QLatin1String("lastTest")).toString());
        d.testState = resultOf(s.value(QLatin1String("testResult")).toString());
        // A disk is testable unless its profile says "selfTest": false; a missing key defaults to
        // true.
        d.notTestable = !s.value(QLatin1String("selfTest")).toBool(true);
        for (const QJsonValue &v : s.value(QLatin1String("attributes")).toArray()) {
            const QJsonObject a = v.toObject();
            CZRHDSmartAttr attr;
            attr.id = a.value(QLatin1String("id")).toInt();
            attr.name = a.value(QLatin1String("name")).toString().left(CZRHDSmartInfo::MaxTextLength);
            attr.value = a.value(QLatin1String("value")).toInt();
            attr.worst = a.value(QLatin1String("worst")).toInt();
            attr.threshold = a.value(QLatin1String("threshold")).toInt();
            // JSON numbers arrive as doubles, so the raw counter is read as one and truncated to
            // 64 bits.
            attr.raw = qint64(a.value(QLatin1String("raw")).toDouble());
            // When AddAttr refuses an attribute, the rest of this disk's attributes are dropped.
            if (!d.AddAttr(attr))
                break;
        }
        cfg->AddSmartInfo(d);
    }
    return cfg;
}

// Brings the running self-tests up to the device clock.
CZRHDSmartCfg &held(Device &device)
{
    // Returns the stored object by reference, so the progress and results written below persist
    // for later reads.
    auto &cfg = static_cast<CZRHDSmartCfg &>(device.object(ZR_CMD_GET_HDSMART, 0, defaultSmart));
    const QVector<QJsonObject> disks = smartDisks(device.profile());
    const qint64 now = smartNow();
    for (int i = 0; i < cfg.GetSmartCount(); ++i) {
        CZRHDSmartInfo *d = cfg.GetSmartInfo(i);
        if (d->testState != CZRHDSmartInfo::Running)
            continue;
        const Job *job = device.job(testJob(i));
        // Reboot clears the device's jobs, so a Running disk without its job is marked Stopped.
        if (!job) { // the device restarted under the test
            d->testState = CZRHDSmartInfo::Stopped;
            continue;
        }
        d->progress = job->progress(now);
        if (!job->finished(now))
            continue;
        // The outcome comes from the profile's "testEnds"; anything but "failed", or a disk beyond
        // the profile's list, passes.
        const bool fails = i < disks.size()
            && disks[i].value(QLatin1String("smart")).toObject().value(QLatin1String("testEnds")).toString()
                   == QLatin1String("failed");
        d->testState = fails ? CZRHDSmartInfo::Failed : CZRHDSmartInfo::Passed;
        d->progress = 100;
        // The completion time is taken from the wall clock, not the emulator clock.
        d->lastTestTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return cfg;
}

bool hasSmart(const Device &device)
{
    return !smartDisks(device.profile()).isEmpty();
}

// The list without the attributes: those come one disk at a time. A recorder whose disks report
// no health data lists none.
int readSmart(CommandContext &ctx)
{
    if (!hasSmart(ctx.device))
        return ctx.out->assignFrom(CZRHDSmartCfg()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
    // A copy, so clearing attributes for the answer leaves the stored list intact.
    CZRHDSmartCfg list = held(ctx.device);
    for (int i = 0; i < list.GetSmartCount(); ++i)
        list.GetSmartInfo(i)->ClearAttrs();
    list.SetStart(0);
    // No disk is current in a plain list read; start is reported as 0.
    list.SetCurSmartInfo(-1);
    return ctx.out->assignFrom(list) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int readAttributes(CommandContext &ctx)
{
    if (!hasSmart(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    // The command passes its object both ways: the caller's current-disk index is read from it
    // before the answer overwrites it.
    auto *asked = static_cast<CZRHDSmartCfg *>(ctx.out);
    const int current = asked->GetCurSmartInfo();
    // An index with no disk, e.g. -1 from a plain list read, yields ZR_ERR_NOT_FOUND.
    const CZRHDSmartInfo *disk = held(ctx.device).GetSmartInfo(current);
    if (!disk)
        return ZR_ERR_NOT_FOUND;
    // The answer is the list as the device holds it, the current disk's attributes filled in.
    CZRHDSmartCfg answer = held(ctx.device);
    for (int i = 0; i < answer.GetSmartCount(); ++i)
        if (i != current)
            answer.GetSmartInfo(i)->ClearAttrs();
    answer.SetCurSmartInfo(current);
    return ctx.out->assignFrom(answer) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int writeSelfTest(CommandContext &ctx)
{
    if (!hasSmart(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    const auto &sent = static_cast<const CZRHDSmartCfg &>(*ctx.in);
    const int current = sent.GetCurSmartInfo();
    CZRHDSmartCfg &cfg = held(ctx.device);
    CZRHDSmartInfo *disk = cfg.GetSmartInfo(current);
    // The sent object must carry an entry at the same index; its test type is what gets started.
    const CZRHDSmartInfo *asked = sent.GetSmartInfo(current);
    if (!disk || !asked)
        return ZR_ERR_NOT_FOUND;
    // Start 1 begins a test, 0 stops a running one, any other value is refused.
    if (sent.GetStart() == 1) {
        if (disk->notTestable)
            return ZR_ERR_NOT_SUPPORTED;
        if (disk->testState == CZRHDSmartInfo::Running)
            return ZR_ERR_BUSY;
        if (asked->testType != CZRHDSmartInfo::Short && asked->testType != CZRHDSmartInfo::Extended)
            return ZR_ERR_BAD_ARGUMENT;
        const QVector<QJsonObject> disks = smartDisks(ctx.device.profile());
        const QJsonObject s = current < disks.size() ? disks[current].value(QLatin1String("smart")).toObject() : QJsonObject();
        // Short test time from "testMs" (default 12000 ms, clamped to one hour); an extended test
        // defaults to five times that, e.g. 60000 ms, clamped to a day.
        const int shortMs = qBound(0, s.value(QLatin1String("testMs")).toInt(12000), 3600000);
        const int ms = asked->testType == CZRHDSmartInfo::Extended
            ? qBound(0, s.value(QLatin1String("extendedMs")).toInt(shortMs * 5), 3600000 * 24)
            : shortMs;
        // Starting under the same name replaces the job of any earlier test of this disk.
        ctx.device.startJob(testJob(current), Job{smartNow(), ms, -1});
        disk->testType = asked->testType;
        disk->testState = CZRHDSmartInfo::Running;
        disk->progress = 0;
    } else if (sent.GetStart() == 0) {
        if (disk->testState != CZRHDSmartInfo::Running)
            return ZR_ERR_BAD_ARGUMENT;
        // The job is left in place; held skips it because only Running disks are advanced.
        disk->testState = CZRHDSmartInfo::Stopped;
    } else {
        return ZR_ERR_BAD_ARGUMENT;
    }
    // Both starts and stops are logged, under the disk position as index.
    ctx.device.recordWrite(ctx.row.code, current, sent);
    return ZR_OK;
}

// Fills every disk slot with out-of-range numbers and 2000-character texts; even disks claim a
// running test, odd ones an unknown state.
void hostileSmart(IZRConfig &out)
{
    auto &cfg = static_cast<CZRHDSmartCfg &>(out);
    cfg.Clear();
    for (int i = 0; i < CZRHDSmartCfg::MaxDisks; ++i) {
        CZRHDSmartInfo d;
        d.slot = 1000000 + i;
        d.model = QString(2000, QLatin1Char('M'));
        d.serial = QString(2000, QLatin1Char('S'));
        d.status = 99;
        d.temperature = -100000;
        d.lifetimeHours = 0x7FFFFFFF;
        d.lastTestTime = QString(2000, QLatin1Char('T'));
        d.testType = 77;
        d.testState = i % 2 ? 88 : CZRHDSmartInfo::Running;
        d.progress = 100000;
        for (int a = 0; a < CZRHDSmartInfo::MaxAttrs; ++a) {
            CZRHDSmartAttr attr;
            attr.id = a;
            attr.name = QString(2000, QLatin1Char('A'));
            attr.raw = -1;
            d.AddAttr(attr);
        }
        cfg.AddSmartInfo(d);
    }
    cfg.SetCurSmartInfo(cfg.GetCurSmartInfo());
}

} // namespace

// The list read writes out only, the test write reads in only, and the attribute read does both;
// only the two reads get the out-of-range filler.
QVector<CommandRow> diskHealthRows()
{
    RowList list;
    list << command(ZR_CMD_GET_HDSMART, ArgPos::Out, ZR_CFG_HD_SMART, readSmart, SmartRight, hostileSmart)
         << command(ZR_CMD_SET_HDSMART, ArgPos::In, ZR_CFG_HD_SMART, writeSelfTest, SmartRight)
         << command(ZR_CMD_GET_HDSMART_ATTR, ArgPos::Both, ZR_CFG_HD_SMART, readAttributes, SmartRight, hostileSmart);
    return list.rows();
}

} // namespace Emu
