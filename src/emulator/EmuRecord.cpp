/*
 * Serves two stored objects: a single record-mode table holding one mode per channel, and
 * per-channel recording settings. What a channel may record comes from Offer, built from the
 * profile's "record" object with defaults that differ for cameras and recorders. keepOffer carries
 * those offers into every write, and checkRecord accepts a write only within them. The settings
 * rows get their own handlers, so a read shows each channel's mode from the mode table, and a
 * successful write stores its channel's mode there too.
 */
#include "emulator/EmuRecord.h"

#include "emulator/EmuAlarm.h"
#include "emulator/EmuProfile.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRRecordCfg.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Emu {

namespace {

// The rights: the recording settings, and the record modes.
constexpr int RecordSettingsRight = 15;
constexpr int RecordModeRight = 2;
constexpr int CameraType = 101;
constexpr int MaxPreRecordBound = 3600;

using R = CZRRecordCfg;

// What the device lets a channel's settings use; only the profile fills it, and keepOffer stops a
// write from changing it.
struct Offer
{
    int ability = 0;
    int maxPreRecord = 30;
    int guards = ZRDEFENSE_NORMAL | ZRDEFENSE_MOTION | ZRDEFENSE_ALARM;
    bool eventStream = true;
    bool copy = true;
    QVector<int> anrChannels;
};

Offer offerOf(const Profile &p)
{
    const QJsonObject o = p.json.value(QStringLiteral("record")).toObject();
    const bool camera = p.deviceType == CameraType;
    Offer offer;
    // Cameras (device type 101) lack RedundantOffered and PackEditable by default.
    offer.ability = o.value(QStringLiteral("ability"))
                        .toInt(camera ? R::PackShown | R::StreamChoice | R::SeveralStreams | R::PreRecordShown
                                      : R::RedundantOffered | R::PackShown | R::PackEditable | R::StreamChoice
                                          | R::SeveralStreams | R::PreRecordShown);
    // Clamped to 0..MaxPreRecordBound, and 30 when absent.
    offer.maxPreRecord = qBound(0, o.value(QStringLiteral("maxPreRecord")).toInt(30), MaxPreRecordBound);
    // Only the three low guard bits are kept.
    offer.guards = o.value(QStringLiteral("guards")).toInt(offer.guards) & 7;
    offer.eventStream = o.value(QStringLiteral("eventStream")).toBool(true);
    // Copying is offered on recorders and not on cameras, unless the profile says otherwise.
    offer.copy = o.value(QStringLiteral("copy")).toBool(!camera);
    for (const QJsonValue &c : o.value(QStringLiteral("anrChannels")).toArray())
        offer.anrChannels << c.toInt();
    return offer;
}

IZRConfig *defaultCtrl(const Profile &p, int)
{
    auto *ctrl = new CZRRecordCtrl;
    ctrl->SetChannelCount(p.channelCount());
    ctrl->SetAllChannelInRecType(ZRRECCTRL_SCHEDULE);
    return ctrl;
}

int checkCtrl(const CommandContext &ctx, const CZRRecordCtrl &ctrl)
{
    // The count must equal the profile's channel count capped at MaxChannels; a table of any other
    // size is refused.
    if (ctrl.GetChannelCount() != qMin(ctx.device.profile().channelCount(), int(CZRRecordCtrl::MaxChannels)))
        return ZR_ERR_BAD_ARGUMENT;
    for (int c = 0; c < ctrl.GetChannelCount(); ++c)
        if (!CZRRecordCtrl::IsValidType(ctrl.GetChannelRecType(c)))
            return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

IZRConfig *defaultRecord(const Profile &p, int channel)
{
    const Offer offer = offerOf(p);
    auto *cfg = new R;
    cfg->SetRelatedChannel(channel);
    cfg->SetAbility(offer.ability);
    cfg->SetMaxPreRecord(offer.maxPreRecord);
    cfg->SetGuardMask(offer.guards);
    cfg->SetEventStreamOffered(offer.eventStream);
    cfg->SetCopyOffered(offer.copy);
    CZRRecChannelInfo *info = cfg->FindRecChannel(channel);
    // Five seconds of pre-record, or the maximum when that is smaller: a maximum of 3 gives 3.
    info->preRecordSeconds = qMin(5, offer.maxPreRecord);
    info->schedule = Alarm::allDay(p, ZRDEFENSE_NORMAL);
    info->anrAvailable = offer.anrChannels.contains(channel);
    return cfg;
}

// What the device offers is its own; so is whether a channel can fill gaps (ANR).
void keepOffer(R &next, const R &held)
{
    next.SetAbility(held.GetAbility());
    next.SetMaxPreRecord(held.GetMaxPreRecord());
    next.SetGuardMask(held.GetGuardMask());
    next.SetEventStreamOffered(held.GetEventStreamOffered());
    next.SetCopyOffered(held.GetCopyOffered());
    // ANR availability is kept only when both the held and the written value hold an entry for
    // their channel.
    const CZRRecChannelInfo *was = held.FindRecChannel(held.GetChannel());
    if (CZRRecChannelInfo *info = next.FindRecChannel(next.GetChannel()); info && was)
        info->anrAvailable = was->anrAvailable;
}

int checkRecord(const CommandContext &ctx, const R &cfg)
{
    const CZRRecChannelInfo *info = cfg.FindRecChannel(ctx.index);
    if (!info || !R::PackRange.contains(info->packMinutes) || info->preRecordSeconds < 0
        || info->preRecordSeconds > cfg.GetMaxPreRecord())
        return ZR_ERR_BAD_ARGUMENT;
    // Only the stream bits count here. Main and Sub together give 0b11, which is not a single bit,
    // so they pass only with SeveralStreams; no stream bit at all is always refused.
    const int streams = info->options & (CZRRecChannelInfo::MainStream | CZRRecChannelInfo::SubStream
                                         | CZRRecChannelInfo::EventStream);
    const bool oneStream = streams && !(streams & (streams - 1));
    if (!streams || (!(cfg.GetAbility() & R::SeveralStreams) && !oneStream)
        || ((info->options & CZRRecChannelInfo::EventStream) && !cfg.GetEventStreamOffered())
        || ((info->options & CZRRecChannelInfo::Redundant) && !(cfg.GetAbility() & R::RedundantOffered))
        || (info->anrOn && !info->anrAvailable))
        return ZR_ERR_BAD_ARGUMENT;
    // A pack duration the device does not let change, and a pre-record time it does not offer,
    // stay as it holds them.
    const auto &held = static_cast<const R &>(ctx.device.object(ZR_CMD_GET_RECORDCFG, ctx.index, defaultRecord));
    // Compared with the held value for the same channel; a channel with no held entry skips both
    // checks.
    if (const CZRRecChannelInfo *was = held.FindRecChannel(ctx.index)) {
        if (!(cfg.GetAbility() & R::PackEditable) && info->packMinutes != was->packMinutes)
            return ZR_ERR_BAD_ARGUMENT;
        if (!(cfg.GetAbility() & R::PreRecordShown) && info->preRecordSeconds != was->preRecordSeconds)
            return ZR_ERR_BAD_ARGUMENT;
    }
    // The schedule's slots must be the device's free slots, and no period may enable a kind
    // outside the guard mask.
    if (!info->schedule.HasSameSlots(Alarm::freeSlots(ctx.device.profile())))
        return ZR_ERR_BAD_ARGUMENT;
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        for (int i = 0; i < info->schedule.GetPeriodCount(d); ++i)
            if (info->schedule.GetPeriod(d, i)->GetEnableMask() & ~uint32_t(cfg.GetGuardMask()))
                return ZR_ERR_BAD_ARGUMENT; // a kind the device does not record
    // The mode checked is the one the write carries for this channel in its embedded mode table.
    return CZRRecordCtrl::IsValidType(cfg.RecordCtrl().GetChannelRecType(ctx.index)) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

CZRRecordCtrl &modes(Device &device)
{
    return static_cast<CZRRecordCtrl &>(device.object(ZR_CMD_GET_RECORDCTRL, 0, defaultCtrl));
}

// A channel's settings come with the record modes as they are now.
int readRecord(CommandContext &ctx)
{
    // The stored value's mode table is replaced by the device's current one, so modes changed
    // through the mode command show here.
    const int rc = readStored(ctx);
    if (rc == ZR_OK)
        static_cast<R *>(ctx.out)->RecordCtrl() = modes(ctx.device);
    return rc;
}

// Writing a channel's settings also sets that channel's record mode.
int writeRecord(CommandContext &ctx)
{
    // Taken from the written settings; the mode table changes only when the stored write succeeds.
    const int mode = static_cast<const R *>(ctx.in)->RecordCtrl().GetChannelRecType(ctx.index);
    const int rc = writeStored(ctx);
    if (rc == ZR_OK)
        modes(ctx.device).SetChannelRecType(ctx.index, mode);
    return rc;
}

} // namespace

QVector<CommandRow> recordRows()
{
    auto settings = stored<R>(ZR_CMD_GET_RECORDCFG, ZR_CMD_SET_RECORDCFG)
                        .perChannel()
                        .right(RecordSettingsRight)
                        .defaults(defaultRecord)
                        .keep(keepOffer)
                        .validate(checkRecord);
    // The read and write rows keep everything the builder set and swap only the handler.
    CommandRow read = settings.readRow();
    read.handler = readRecord;
    CommandRow write = settings.writeRow();
    write.handler = writeRecord;
    RowList list;
    list << stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL, ZR_CMD_SET_RECORDCTRL)
                .right(RecordModeRight)
                .defaults(defaultCtrl)
                .validate(checkCtrl)
         << read << write;
    return list.rows();
}

} // namespace Emu
