/*
 * Serves the emulated device's general settings and its cloud firmware upgrade through the command
 * table. The general settings are a stored record built from the profile's "general" object.
 * validGeneral checks them before each write, and a write that changes the compression restarts
 * the device. The cloud upgrade keeps a CloudServer record among the device's stored objects, made
 * from the profile's "cloudUpgrade" object or replaced by setCloudUpgrade. queryCloudVersion reads
 * its scripted state, startCloudUpgrade starts a timed job on the emulator clock, and
 * readCloudProgress reports that job's percentage, failure code or completion, writing the new
 * firmware version into the device info once the job has finished.
 */
#include "emulator/EmuSystemInfo.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"

#include <QJsonArray>

namespace Emu {

namespace {

// Name of the device job the upgrade runs under; the start, query and progress handlers all find
// the same job by it.
const QString kCloudJob = QStringLiteral("cloudUpgrade");

// --- bounded reading of profile fields ---------------------------------------------------------

int intIn(const QJsonObject &o, const char *key, int fallback, int min, int max)
{
    // A missing or non-numeric value gives the fallback as it is, unbounded. A number is clamped
    // into min..max and then truncated toward zero, e.g. 1500.7 with bounds 0..1000 gives 1000 and
    // 2.9 gives 2.
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return fallback;
    return int(qBound<double>(min, v.toDouble(), max));
}

QString textIn(const QJsonObject &o, const char *key, const QString &fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Any string is cut to MaxProfileText characters; a non-string value, a number included,
    // yields the fallback.
    return v.isString() ? v.toString().left(MaxProfileText) : fallback;
}

bool flagIn(const QJsonObject &o, const char *key, bool fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Only a JSON boolean counts; the string "true" or the number 1 gives the fallback.
    return v.isBool() ? v.toBool() : fallback;
}

QVector<int> numbersIn(const QJsonObject &o, const char *key, int maxCount)
{
    QVector<int> out;
    for (const QJsonValue &v : o.value(QLatin1String(key)).toArray()) {
        // The limit counts the numbers kept, not the entries read: with maxCount 2, [1, "x",
        // 70000, 5] yields {1, 65535}. A missing key or a non-array gives an empty list.
        if (out.size() >= maxCount)
            break;
        if (v.isDouble())
            out.append(int(qBound<double>(0, v.toDouble(), 0xFFFF)));
    }
    return out;
}

// --- the cloud server record ------------------------------------------------------------------

// Kept with the device's stored objects, so it lives and resets with the device.
class CloudServer final : public ZRConfigValue<CloudServer, ZR_CFG_EMU_CLOUD_SERVER>
{
public:
    // The scripted behaviour; install sets its queryState to ZR_CLOUD_UP_TO_DATE once the upgrade
    // completes.
    CloudUpgradeScript script;
    // Queries still to be answered as querying; starts at script.queryingAnswers and drops by one
    // per queryCloudVersion call made while no unfinished job runs.
    int queryingLeft = 0;
    // Set by install on the first finished progress read, so the device info is rewritten only
    // once.
    bool installed = false;

    const char *GetTypeName() const override { return "CloudServer"; }
    // The query state, the offered version and the installed flag, each as text.
    FieldList Fields() const override
    {
        return {{QStringLiteral("state"), QString::number(script.queryState)},
                {QStringLiteral("version"), script.version},
                {QStringLiteral("installed"), QString::number(installed)}};
    }
};

// Creates the record on first use. A value missing from the profile keeps the script's default or
// the listed fallback, and out-of-range numbers are clamped: "failAtPercent": 250 gives 100, and a
// "state" outside ZR_CLOUD_QUERYING..ZR_CLOUD_ERROR is pulled to the nearer end.
IZRConfig *defaultCloudServer(const Profile &p, int)
{
    const QJsonObject c = p.json.value(QLatin1String("cloudUpgrade")).toObject();
    auto *server = new CloudServer;
    CloudUpgradeScript &s = server->script;
    s.queryState = intIn(c, "state", s.queryState, ZR_CLOUD_QUERYING, ZR_CLOUD_ERROR);
    s.queryingAnswers = intIn(c, "querying", 0, 0, 1000);
    s.version = textIn(c, "version", QString());
    s.releaseDate = textIn(c, "releaseDate", QString());
    s.durationMs = intIn(c, "durationMs", int(s.durationMs), 0, 3600 * 1000);
    s.failAtPercent = intIn(c, "failAtPercent", -1, -1, 100);
    s.failCode = intIn(c, "failCode", ZR_CLOUD_PROGRESS_FAILED, ZR_CLOUD_PROGRESS_BAD_IMAGE, ZR_CLOUD_PROGRESS_FAILED);
    // The first queryingAnswers queries therefore answer querying before the scripted state shows.
    server->queryingLeft = s.queryingAnswers;
    return server;
}

// Returns the record stored under the query command's key, creating it with defaultCloudServer
// when the device holds none; the static cast requires that key to hold only a CloudServer.
CloudServer &cloudServer(Device &device)
{
    return static_cast<CloudServer &>(device.object(ZR_CMD_CLOUD_QUERY, 0, defaultCloudServer));
}

bool offersCloudUpgrade(const CommandContext &ctx)
{
    // Only a profile that lists the cloud-upgrade ability among its optional functions answers the
    // three cloud commands; every other profile gets ZR_ERR_NOT_SUPPORTED.
    return ctx.device.profile().abilities[ZRFUNCTION_OPTIONAL].contains(ZRABILITY_CLOUD_UPGRADE);
}

qint64 now()
{
    // Time on the emulator's clock, which can be set to manual, so job timing follows it rather
    // than wall time.
    return Emulator::instance().clock().nowMs();
}

// The new firmware is running: the device reports it and has nothing newer to offer.
void install(Device &device, CloudServer &server)
{
    // Later progress reads after completion return here, so the firmware string is written only
    // once.
    if (server.installed)
        return;
    server.installed = true;
    server.script.queryState = ZR_CLOUD_UP_TO_DATE;
    // Only an existing device info record is updated, by editing a copy and storing it back; when
    // none is stored, only queryState shows the change.
    if (const auto *stored = zrconfig_cast<CZRDeviceInfo>(device.peek(ZR_CMD_GET_DEVICEINFO, 0))) {
        CZRDeviceInfo info = *stored;
        // E.g. version "V2" and release date "X1" give "V2 Build:X1".
        info.SetFirmwareVersion(server.script.version + QStringLiteral(" Build:") + server.script.releaseDate);
        device.store(ZR_CMD_GET_DEVICEINFO, 0, info);
    }
}

// A record passes when its name fits MaxDeviceNameBytes (checked only if names are supported), its
// fields are in range, its language is in the supported list and its video standard is supported.
// When any codec is supported, compression 0 needs H.264 and 1 needs H.265; with neither
// supported, any compression passes this step. Last, the DST rules must be valid.
bool validGeneral(const CZRGeneralCfg &cfg)
{
    if (cfg.IsDeviceNameSupported() && cfg.GetDeviceName().Length() > CZRGeneralCfg::MaxDeviceNameBytes)
        return false;
    if (!cfg.InRange())
        return false;
    if (!cfg.GetSupportLanguages().contains(cfg.GetLanguage()) || !cfg.IsSupportVideoFmt(cfg.GetVideoStandard()))
        return false;
    const bool someCodec = cfg.IsH264Supported() || cfg.IsH265Supported();
    if (someCodec && !((cfg.GetCompression() == 0 && cfg.IsH264Supported())
                       || (cfg.GetCompression() == 1 && cfg.IsH265Supported())))
        return false;
    return cfg.GetDST().IsValid();
}

} // namespace

// Works only on an already opened device, and returns withDevice's result. The new record replaces
// the earlier one and starts with installed false, so a later finished upgrade installs again.
bool setCloudUpgrade(const QString &device, const CloudUpgradeScript &script)
{
    return Emulator::instance().withDevice(device, [&](Device &d) {
        CloudServer server;
        server.script = script;
        server.queryingLeft = script.queryingAnswers;
        d.store(ZR_CMD_CLOUD_QUERY, 0, server);
    });
}

// Builds the factory general settings from the profile's "general" object. The device name
// defaults to the profile's model, and each number is clamped to its field's range.
IZRConfig *defaultGeneralCfg(const Profile &p, int)
{
    const QJsonObject g = p.json.value(QLatin1String("general")).toObject();
    auto *cfg = new CZRGeneralCfg;
    cfg->SetDeviceNameSupported(flagIn(g, "nameSupported", true));
    cfg->SetDeviceName(textIn(g, "deviceName", p.model));
    cfg->SetDeviceNo(intIn(g, "deviceNo", 0, 0, 998));
    cfg->SetLogoutMinutes(intIn(g, "logoutMinutes", 5, 0, 60));
    cfg->SetDateFormat(intIn(g, "dateFormat", 0, 0, 2));
    cfg->SetDateSeparator(intIn(g, "dateSeparator", 0, 0, 2));
    cfg->SetTimeFormat(intIn(g, "timeFormat", 0, 0, 1));
    cfg->SetDiskFullPolicy(intIn(g, "diskFullPolicy", 1, 0, 1));
    const QVector<int> languages = numbersIn(g, "languages", CZRGeneralCfg::MaxLanguages);
    // An empty or absent language list falls back to {0}, so the list always has an element for
    // constFirst below.
    cfg->SetSupportLanguages(languages.isEmpty() ? QVector<int>{0} : languages);
    // Defaults to the first supported language, e.g. [3, 7] gives 3. A language given in the
    // profile is not matched against the list here; validGeneral does that only on writes.
    cfg->SetLanguage(intIn(g, "language", cfg->GetSupportLanguages().constFirst(), 0, 0xFFFF));
    // Only a present "videoStandards" key replaces the record's own supported set: every standard
    // is cleared first, then each listed one is set.
    if (g.contains(QLatin1String("videoStandards"))) {
        for (int n = 0; n < CZRGeneralCfg::VideoStandardCount; ++n)
            cfg->SetSupportVideoFmt(n, false);
        for (int n : numbersIn(g, "videoStandards", CZRGeneralCfg::VideoStandardCount))
            cfg->SetSupportVideoFmt(n, true);
    }
    cfg->SetVideoStandard(intIn(g, "videoStandard", 0, 0, CZRGeneralCfg::VideoStandardCount - 1));
    cfg->SetSmartDetection(flagIn(g, "smartDetection", false), flagIn(g, "smartDetectionShown", false));
    cfg->SetSmartTrack(flagIn(g, "smartTrack", false), flagIn(g, "smartTrackShown", false));
    // H.264 is supported unless the profile turns it off, and H.265 only when the profile asks for
    // it; compression defaults to 0.
    cfg->SetEncodeSupport(flagIn(g, "h264", true), flagIn(g, "h265", false));
    cfg->SetCompression(intIn(g, "compression", 0, 0, 1));
    cfg->SetPreviewStrategy(intIn(g, "previewStrategy", 0, 0, 1));
    cfg->SetDSTEnabled(flagIn(g, "dst", false));
    return cfg;
}

namespace {

// What the device supports is its own to say; a name it does not take stays as it was.
void keepGeneralFacts(CZRGeneralCfg &next, const CZRGeneralCfg &held)
{
    // The support information comes from the held record. The name check comes after this copy, so
    // a device without name support keeps its held name whatever the client sent.
    next.CopySupportFrom(held);
    if (!next.IsDeviceNameSupported())
        next.SetDeviceName(held.GetDeviceName());
}

int checkGeneral(const CommandContext &, const CZRGeneralCfg &cfg)
{
    return validGeneral(cfg) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int compressionOf(Device &device)
{
    // Reads the compression of the stored record, creating the default record first if none exists
    // yet.
    return static_cast<const CZRGeneralCfg &>(device.object(ZR_CMD_GET_GENERALCFG, 0, defaultGeneralCfg)).GetCompression();
}

// Another compression takes a restart: the device stores the settings, answers, and restarts,
// which drops every session on it.
int writeGeneral(CommandContext &ctx)
{
    // Compression is read before and after the generic stored write, so only an actual change
    // reboots; a rejected write or an unchanged value leaves the sessions alone.
    const int before = compressionOf(ctx.device);
    const int rc = writeStored(ctx);
    if (rc == ZR_OK && compressionOf(ctx.device) != before)
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

} // namespace

// Chooses the state in this order: an unfinished job answers downloading; otherwise a remaining
// querying answer is spent; otherwise the script's state is sent. A wrong output type is refused
// before the record is created.
int queryCloudVersion(CommandContext &ctx)
{
    if (!offersCloudUpgrade(ctx))
        return ZR_ERR_NOT_SUPPORTED;
    auto *answer = zrconfig_cast<CZRCloudUpgradeInfo>(ctx.out);
    if (!answer)
        return ZR_ERR_BAD_ARGUMENT;
    CloudServer &server = cloudServer(ctx.device);
    const Job *job = ctx.device.job(kCloudJob);
    int state = server.script.queryState;
    // E.g. queryingAnswers 2 with state ZR_CLOUD_NEW_VERSION answers querying, querying, then new
    // version; while a download runs, no querying answer is spent.
    if (job && !job->finished(now()))
        state = ZR_CLOUD_DOWNLOADING;
    else if (server.queryingLeft > 0) {
        --server.queryingLeft;
        state = ZR_CLOUD_QUERYING;
    }
    answer->SetState(state);
    // Version and date are sent only while something is on offer; every other state leaves them
    // empty.
    const bool offered = state == ZR_CLOUD_NEW_VERSION || state == ZR_CLOUD_DOWNLOADING;
    answer->SetNewVersion(offered ? server.script.version : QString());
    answer->SetReleaseDate(offered ? server.script.releaseDate : QString());
    return ZR_OK;
}

int readCloudProgress(CommandContext &ctx)
{
    if (!offersCloudUpgrade(ctx))
        return ZR_ERR_NOT_SUPPORTED;
    auto *answer = zrconfig_cast<CZRCloudUpgradeInfo>(ctx.out);
    const Job *job = ctx.device.job(kCloudJob);
    if (!answer || !job)
        return answer ? ZR_ERR_NOT_FOUND : ZR_ERR_BAD_ARGUMENT; // nothing was started
    CloudServer &server = cloudServer(ctx.device);
    const qint64 t = now();
    // Failure is checked before completion, so a job failing at its percentage reports failCode
    // rather than done. Completion installs the firmware as part of this read, so the version
    // changes only once progress is read.
    if (job->failed(t)) {
        answer->SetState(server.script.failCode);
    } else if (job->finished(t)) {
        install(ctx.device, server);
        answer->SetState(ZR_CLOUD_PROGRESS_DONE);
    } else {
        // The state is the job's own percentage at time t.
        answer->SetState(job->progress(t));
    }
    answer->SetNewVersion(server.script.version);
    answer->SetReleaseDate(server.script.releaseDate);
    return ZR_OK;
}

int startCloudUpgrade(CommandContext &ctx)
{
    if (!offersCloudUpgrade(ctx))
        return ZR_ERR_NOT_SUPPORTED;
    const Job *running = ctx.device.job(kCloudJob);
    // Only a job not yet finished on the clock blocks a new start with ZR_ERR_BUSY.
    if (running && !running->finished(now()))
        return ZR_ERR_BUSY;
    const CloudServer &server = cloudServer(ctx.device);
    // Only the scripted query state decides, not what queries answered: queryingLeft is ignored.
    // After install the state is up to date, so a second start fails.
    if (server.script.queryState != ZR_CLOUD_NEW_VERSION)
        return ZR_ERR_FAILED; // nothing newer to install
    // The start time, length and failure percentage are set into the job now; the failure code,
    // version and date are read from the script at each progress read.
    ctx.device.startJob(kCloudJob, Job{now(), server.script.durationMs, server.script.failAtPercent});
    return ZR_OK;
}

// In hostile mode, overwrites a successful general read's answer with oversized and out-of-range
// values: a 2000-character name, MaxLanguages languages spaced 997 apart, language -1 and
// compression 9.
void hostileGeneralCfg(IZRConfig &out)
{
    auto &cfg = static_cast<CZRGeneralCfg &>(out);
    cfg.SetDeviceName(QString(2000, QLatin1Char('W')));
    QVector<int> languages;
    for (int i = 0; i < CZRGeneralCfg::MaxLanguages; ++i)
        languages.append(i * 997);
    cfg.SetSupportLanguages(languages);
    cfg.SetLanguage(-1);
    cfg.SetVideoStandard(99);
    cfg.SetDeviceNo(-5);
    cfg.SetLogoutMinutes(100000);
    cfg.SetDateFormat(77);
    cfg.SetCompression(9);
}

QVector<CommandRow> systemInfoRows()
{
    const auto general = stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG, ZR_CMD_SET_GENERALCFG)
                             .right(GeneralRight)
                             .defaults(defaultGeneralCfg)
                             .keep(keepGeneralFacts)
                             .validate(checkGeneral)
                             .hostile(hostileGeneralCfg);
    // The builder's write row with its handler replaced by writeGeneral, which still stores
    // through writeStored before checking for a reboot.
    CommandRow generalWrite = general.writeRow();
    generalWrite.handler = writeGeneral;
    RowList list;
    // The query takes the record both ways, progress only answers, and the start only takes input
    // and needs MaintenanceRight.
    list << general.readRow() << generalWrite
         << command(ZR_CMD_CLOUD_QUERY, ArgPos::Both, ZR_CFG_CLOUD_UPGRADE, queryCloudVersion)
         << command(ZR_CMD_CLOUD_PROGRESS, ArgPos::Out, ZR_CFG_CLOUD_UPGRADE, readCloudProgress)
         << command(ZR_CMD_CLOUD_UPGRADE, ArgPos::In, ZR_CFG_CLOUD_UPGRADE, startCloudUpgrade, MaintenanceRight);
    return list.rows();
}

} // namespace Emu
