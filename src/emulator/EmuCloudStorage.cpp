/*
 * Emulates a device's cloud storage: upload settings for each channel alongside the cloud types
 * the profile offers, copying settings to several channels at once, and binding an account as a
 * timed Job. The bind info and bind state are device objects at index 0. bind starts a job and
 * marks both objects as running, and settleBinding, called first by every bind handler, turns a
 * finished job into bound or failed. The offered types come only from the profile: writes keep the
 * held list, and bind looks types up in a freshly built default.
 */
#include "emulator/EmuCloudStorage.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRCloudStorageCfg.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace Emu {

namespace {

// The right every command in this file requires.
constexpr int CloudRight = 17;
// Bind duration used when the profile has no numeric cloudStorage.bindMs.
constexpr int kDefaultBindMs = 3000;
// Name under which the device holds the running bind job.
const QString kBindJob = QStringLiteral("cloudBind");

QJsonObject cloudSection(const Profile &p)
{
    return p.json.value(QLatin1String("cloudStorage")).toObject();
}

void addTypes(CZRCloudStorageCfg &cfg, const Profile &p)
{
    // Missing fields give 0, empty text or false. Types are added in profile order.
    for (const QJsonValue &v : cloudSection(p).value(QLatin1String("types")).toArray()) {
        const QJsonObject o = v.toObject();
        CZRCloudType type;
        type.SetType(o.value(QLatin1String("type")).toInt());
        type.SetName(o.value(QLatin1String("name")).toString());
        type.SetObjectStorage(o.value(QLatin1String("objectStorage")).toBool());
        type.SetAuthUrl(o.value(QLatin1String("authUrl")).toString());
        cfg.AddCloudType(type);
    }
}

IZRConfig *defaultStorage(const Profile &p, int channel)
{
    auto *cfg = new CZRCloudStorageCfg;
    cfg->SetChannel(channel);
    addTypes(*cfg, p);
    CZRCloudChannel info;
    info.SetChannel(channel);
    // The upload directory is CH plus the 1-based channel number, zero-padded to two digits:
    // channel 0 gives CH01, and channel 11 gives CH12.
    info.SetUploadDir(QStringLiteral("CH%1").arg(channel + 1, 2, 10, QLatin1Char('0')));
    cfg->SetChannelInfo(info);
    return cfg;
}

IZRConfig *defaultBind(const Profile &p, int)
{
    const QJsonObject o = cloudSection(p);
    auto *info = new CZRCloudBindInfo;
    const QJsonObject bound = o.value(QLatin1String("bound")).toObject();
    // A bound object in the profile makes the device start bound to that type and account.
    // Otherwise the info stays as constructed.
    if (!bound.isEmpty()) {
        info->SetCloudType(bound.value(QLatin1String("type")).toInt());
        info->SetState(ZR_CLOUD_BOUND);
        info->SetAccount(bound.value(QLatin1String("account")).toString());
    }
    info->SetSpaceFull(o.value(QLatin1String("spaceFull")).toBool());
    info->SetNetworkFault(o.value(QLatin1String("networkFault")).toBool());
    return info;
}

IZRConfig *defaultBindState(const Profile &, int)
{
    return new CZRCloudBindState;
}

void hostileStorage(IZRConfig &out)
{
    auto &cfg = static_cast<CZRCloudStorageCfg &>(out);
    cfg.ClearCloudTypes();
    // Fills the type list to MaxCloudTypes with long markup-bearing names, odd auth URLs and
    // object storage alternating on and off. It also gives the addressed channel an over-long
    // directory and the largest file length.
    for (int i = 0; i < CZRCloudStorageCfg::MaxCloudTypes; ++i) {
        CZRCloudType type;
        type.SetType(i);
        type.SetName(QStringLiteral("<b>") + QString(500, QLatin1Char('N')));
        type.SetObjectStorage(i % 2);
        type.SetAuthUrl(QStringLiteral("javascript:alert(1)\"><img src=x>"));
        cfg.AddCloudType(type);
    }
    if (CZRCloudChannel *info = cfg.FindChannel(cfg.GetChannel())) {
        info->SetUploadDir(QString(3000, QLatin1Char('D')));
        info->SetFileLength(0x7FFFFFFF);
    }
}

// A channel's settings as the device takes them: its directory within the field, without
// control characters, and a file length within range.
bool channelAcceptable(const CZRCloudChannel &info)
{
    const QString dir = info.GetUploadDir();
    // Length is counted in QString characters. A tab or newline in the directory counts as a
    // control character and refuses the channel.
    if (!info.InRange() || dir.size() > CZRCloudChannel::MaxUploadDirChars)
        return false;
    for (QChar c : dir)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

void keepTypes(CZRCloudStorageCfg &next, const CZRCloudStorageCfg &held)
{
    // The client cannot change the offered types: on every write the sent list is replaced by the
    // held one.
    next.ClearCloudTypes();
    for (int i = 0; i < held.GetCloudTypeCount(); ++i)
        next.AddCloudType(*held.GetCloudType(i));
}

int checkStorage(const CommandContext &ctx, const CZRCloudStorageCfg &cfg)
{
    const CZRCloudChannel *info = cfg.FindChannel(ctx.index);
    // A write to one channel must carry exactly one channel, the one the command addresses. For
    // example, a write to index 2 that carries channel 3's settings is refused.
    return cfg.GetChannelCount() == 1 && info && channelAcceptable(*info) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// The settings of every channel the record carries, stored together or not at all.
int copyStorage(CommandContext &ctx)
{
    const auto *cfg = zrconfig_cast<CZRCloudStorageCfg>(ctx.in);
    // An empty record is refused before anything else is checked.
    if (!cfg || cfg->GetChannelCount() == 0)
        return ZR_ERR_BAD_ARGUMENT;
    const int channels = ctx.device.profile().channelCount();
    // Every channel is checked before any is stored, so one bad entry leaves all channels
    // unchanged. An out-of-range channel gives not found, and bad settings give bad argument.
    for (int i = 0; i < cfg->GetChannelCount(); ++i) {
        const CZRCloudChannel &info = *cfg->GetChannelInfo(i);
        if (info.GetChannel() < 0 || info.GetChannel() >= channels)
            return ZR_ERR_NOT_FOUND;
        if (!channelAcceptable(info))
            return ZR_ERR_BAD_ARGUMENT;
    }
    for (int i = 0; i < cfg->GetChannelCount(); ++i) {
        const CZRCloudChannel &info = *cfg->GetChannelInfo(i);
        // A channel not yet held is first created with defaults. Then only its channel info is
        // replaced, so its types are kept.
        auto &held = static_cast<CZRCloudStorageCfg &>(
            ctx.device.object(ZR_CMD_GET_CLOUDSTORAGE, info.GetChannel(), defaultStorage));
        held.SetChannelInfo(info);
    }
    // One log entry covers the whole copy, under the addressed index.
    ctx.device.recordWrite(ctx.row.code, ctx.index, *cfg);
    return ZR_OK;
}

CZRCloudBindInfo &bindInfo(Device &device)
{
    return static_cast<CZRCloudBindInfo &>(device.object(ZR_CMD_GET_CLOUDBIND, 0, defaultBind));
}

CZRCloudBindState &bindState(Device &device)
{
    return static_cast<CZRCloudBindState &>(device.object(ZR_CMD_GET_CLOUDBIND_STATE, 0, defaultBindState));
}

// A running bind job that has reached its end leaves the device bound, or unbound when the
// service refused what it was given.
void settleBinding(Device &device)
{
    CZRCloudBindState &state = bindState(device);
    Job *job = device.job(kBindJob);
    // Only a running bind changes anything; idle, done and failed states are left as they are.
    if (state.GetProgress() != ZR_CLOUD_BIND_RUNNING)
        return;
    CZRCloudBindInfo &info = bindInfo(device);
    if (!job) { // a restart ended it
        state.SetProgress(ZR_CLOUD_BIND_FAILED);
        info.SetState(ZR_CLOUD_UNBOUND);
        info.SetCloudType(0);
        return;
    }
    const qint64 now = Emulator::instance().clock().nowMs();
    // A job short of its end leaves the state running. With failAtPercent at 100, a refused bind
    // also fails only at the end.
    if (!job->finished(now))
        return;
    const QJsonObject o = cloudSection(device.profile());
    if (job->failed(now)) {
        state.SetProgress(ZR_CLOUD_BIND_FAILED);
        info.SetState(ZR_CLOUD_UNBOUND);
        info.SetCloudType(0);
        info.SetAccount(QString());
        return;
    }
    state.SetProgress(ZR_CLOUD_BIND_DONE);
    info.SetState(ZR_CLOUD_BOUND);
    // The bound account is the profile's cloudStorage.account, or a fixed fallback account when
    // that is missing or not a string.
    info.SetAccount(o.value(QLatin1String("account")).toString(QStringLiteral("device@cloud.example")));
}

int readBind(CommandContext &ctx)
{
    settleBinding(ctx.device);
    // Fails when there is no output object or assignFrom refuses it.
    return ctx.out && ctx.out->assignFrom(bindInfo(ctx.device)) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// The bind record holds only the device's own state: a write is taken when it states the
// binding as the device has it, and refused when the binding has changed meanwhile.
int writeBind(CommandContext &ctx)
{
    settleBinding(ctx.device);
    const auto *sent = zrconfig_cast<CZRCloudBindInfo>(ctx.in);
    const CZRCloudBindInfo &held = bindInfo(ctx.device);
    if (!sent || !sent->InRange())
        return ZR_ERR_BAD_ARGUMENT;
    // The held info is never changed here; the write is only checked and logged. For example, with
    // the device binding type 3, a write stating binding type 3 passes, while one stating bound,
    // or binding type 4, fails. While unbound, the type is not compared.
    if (sent->GetState() != held.GetState() || (held.GetState() != ZR_CLOUD_UNBOUND && sent->GetCloudType() != held.GetCloudType()))
        return ZR_ERR_FAILED;
    ctx.device.recordWrite(ctx.row.code, 0, *sent);
    return ZR_OK;
}

int unbind(CommandContext &ctx)
{
    settleBinding(ctx.device);
    const auto *sent = zrconfig_cast<CZRCloudBindInfo>(ctx.in);
    CZRCloudBindInfo &held = bindInfo(ctx.device);
    if (!sent)
        return ZR_ERR_BAD_ARGUMENT;
    // Only a bound device with the matching type unbinds. Unbound, binding or another type gives
    // not found.
    if (held.GetState() != ZR_CLOUD_BOUND || sent->GetCloudType() != held.GetCloudType())
        return ZR_ERR_NOT_FOUND;
    held.SetState(ZR_CLOUD_UNBOUND);
    held.SetCloudType(0);
    held.SetAccount(QString());
    ctx.device.recordWrite(ctx.row.code, 0, *sent);
    return ZR_OK;
}

// Starts binding an offered type while nothing is bound. The request must carry what the type
// needs; whether the service takes the code or the keys shows when the job ends.
int bind(CommandContext &ctx)
{
    settleBinding(ctx.device);
    const auto *request = zrconfig_cast<CZRCloudBindRequest>(ctx.in);
    if (!request)
        return ZR_ERR_BAD_ARGUMENT;
    const Profile &profile = ctx.device.profile();
    // Types are looked up in a freshly built default, so only the types the profile offers count.
    // The temporary object is freed on return.
    std::unique_ptr<IZRConfig> offered(defaultStorage(profile, 0));
    const CZRCloudType *type = static_cast<CZRCloudStorageCfg &>(*offered).FindCloudType(request->GetCloudType());
    if (!type)
        return ZR_ERR_NOT_FOUND;
    CZRCloudBindInfo &info = bindInfo(ctx.device);
    // Checked after the type, so an unknown type gives not found even while a bind runs. A device
    // that is binding or bound answers busy.
    if (info.GetState() != ZR_CLOUD_UNBOUND)
        return ZR_ERR_BUSY;
    // Text must be non-blank and at most MaxTextBytes once encoded as UTF-8.
    const auto fits = [](const QString &text) {
        return !text.trimmed().isEmpty() && text.toUtf8().size() <= CZRCloudBindRequest::MaxTextBytes;
    };
    const QJsonObject o = cloudSection(profile);
    bool accepted = false;
    if (type->GetObjectStorage()) {
        // Object storage needs a key id, secret, bucket and region, but only the key id and secret
        // are compared with the profile's keys.
        if (!fits(request->GetKeyId()) || !fits(request->GetSecretKey().text()) || !fits(request->GetBucket())
            || !fits(request->GetRegion()))
            return ZR_ERR_BAD_ARGUMENT;
        const QJsonObject keys = o.value(QLatin1String("keys")).toObject();
        accepted = request->GetKeyId() == keys.value(QLatin1String("keyId")).toString()
            && request->GetSecretKey().text() == keys.value(QLatin1String("secret")).toString();
    } else {
        if (!fits(request->GetAuthCode().text()))
            return ZR_ERR_BAD_ARGUMENT;
        accepted = request->GetAuthCode().text() == o.value(QLatin1String("authCode")).toString();
    }
    Job job;
    job.startMs = Emulator::instance().clock().nowMs();
    job.durationMs = o.value(QLatin1String("bindMs")).toInt(kDefaultBindMs);
    // A refused request still runs the full duration and fails when progress reaches 100. An
    // accepted one never fails.
    job.failAtPercent = accepted ? -1 : 100;
    ctx.device.startJob(kBindJob, job);
    // Until settleBinding ends the job, the info shows binding with the requested type and no
    // account, and the state shows running.
    info.SetCloudType(type->GetType());
    info.SetState(ZR_CLOUD_BINDING);
    info.SetAccount(QString());
    CZRCloudBindState &state = bindState(ctx.device);
    state.SetCloudType(type->GetType());
    state.SetProgress(ZR_CLOUD_BIND_RUNNING);
    // Only the type is copied into the logged request.
    CZRCloudBindRequest logged;
    logged.SetCloudType(request->GetCloudType());
    ctx.device.recordWrite(ctx.row.code, 0, logged); // the device keeps no secret in its log
    return ZR_OK;
}

int readBindState(CommandContext &ctx)
{
    settleBinding(ctx.device);
    return ctx.out && ctx.out->assignFrom(bindState(ctx.device)) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

} // namespace

QVector<CommandRow> cloudStorageRows()
{
    RowList list;
    // Cloud settings are stored per channel with keepTypes and checkStorage applied to writes.
    // Copy, bind, unbind and the two reads have their own handlers.
    list << stored<CZRCloudStorageCfg>(ZR_CMD_GET_CLOUDSTORAGE, ZR_CMD_SET_CLOUDSTORAGE)
                .perChannel()
                .right(CloudRight)
                .defaults(defaultStorage)
                .keep(keepTypes)
                .validate(checkStorage)
                .hostile(hostileStorage)
         << command(ZR_CMD_COPY_CLOUDSTORAGE, ArgPos::In, ZR_CFG_CLOUD_STORAGE, copyStorage, CloudRight)
         << command(ZR_CMD_GET_CLOUDBIND, ArgPos::Out, ZR_CFG_CLOUD_BIND_INFO, readBind, CloudRight)
         << command(ZR_CMD_SET_CLOUDBIND, ArgPos::In, ZR_CFG_CLOUD_BIND_INFO, writeBind, CloudRight)
         << command(ZR_CMD_CLOUD_UNBIND, ArgPos::In, ZR_CFG_CLOUD_BIND_INFO, unbind, CloudRight)
         << command(ZR_CMD_CLOUD_BIND, ArgPos::In, ZR_CFG_CLOUD_BIND_REQUEST, bind, CloudRight)
         << command(ZR_CMD_GET_CLOUDBIND_STATE, ArgPos::Out, ZR_CFG_CLOUD_BIND_STATE, readBindState, CloudRight);
    return list.rows();
}

} // namespace Emu
