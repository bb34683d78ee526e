#include "emulator/EmuSmartEvent.h"

#include "emulator/EmuChannelModes.h"
#include "emulator/EmuPtz.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRSmartEvent.h"

#include <QJsonArray>

namespace Emu {

namespace {

using Event = CZRSmartEventBase;

// Linkage limits the device checks (seconds, times).
constexpr int DelayMin = 10, DelayMax = 300, BuzzerMin = 1, BuzzerMax = 30, SnapMin = 2, SnapMax = 5;
constexpr int WarningLightMin = 5, WarningLightMax = 30, WhistleMin = 1, WhistleMax = 10, TrackMax = 300;

QJsonObject offer(const Profile &p)
{
    return p.json.value(QLatin1String("smartEvent")).toObject();
}

QVector<int> intList(const QJsonObject &o, const char *key)
{
    QVector<int> out;
    for (const QJsonValue &v : o.value(QLatin1String(key)).toArray())
        out << v.toInt(-1);
    return out;
}

// An analog channel carries analytics when the device's smart analysis record (the one the
// channel mode page edits) says so, or on a device without that record; a network channel does
// unless the profile says otherwise.
bool hasAnalytics(Device &device, int channel)
{
    const Profile &p = device.profile();
    const QJsonObject o = offer(p);
    if (o.isEmpty() || intList(o, "noAnalytics").contains(channel))
        return false;
    if (channel < p.analogChannels && hasSmartChannels(p))
        return isSmartAnalysisChannel(device, channel);
    return true;
}

IZRConfig *defaultCrossLine(const Profile &p, int channel)
{
    const QJsonObject o = offer(p);
    auto *cfg = new CZRSmartEvent(CZRSmartEventBase::CrossLine, channel);
    cfg->SetRecordChannelMax(o.value(QLatin1String("recordMax")).toInt(4));
    cfg->SetSnapChannelMax(o.value(QLatin1String("snapMax")).toInt(4));
    const QJsonArray interval = o.value(QLatin1String("interval")).toArray();
    cfg->SetIntervalRange(interval.at(0).toInt(5), interval.at(1).toInt(600));
    CZRSmartEventCrossLine event(channel);
    event.SetRuleCount(o.value(QLatin1String("rules")).toInt(4));
    const QVector<int> directions = intList(o, "directions");
    for (int i = 0; i < event.GetRuleCount(); ++i) {
        event.SetSensitiveRange(i, 1, 100);
        event.SetSensitive(i, 50);
        event.SetAllowedDirections(i, i < directions.size() ? directions[i] : 0b111);
        // A rule starts with the first direction it allows.
        for (int d = 0; d < 3; ++d)
            if (event.IsHaveDirection(i, d)) {
                event.SetDirection(i, d);
                break;
            }
    }
    event.SetAbility(o.value(QLatin1String("ability")).toInt(0));
    // A device that demands a target filter starts with the pedestrian filter on.
    event.SetPedestrianFilter(event.HasAbility(CZRSmartEventBase::FilterRequired)
                              && event.HasAbility(CZRSmartEventBase::PedestrianFilter));
    event.SetCommonSensitive(o.value(QLatin1String("commonSensitive")).toInt(0));
    event.SetInterval(qBound(cfg->GetIntervalMin(), 10, cfg->GetIntervalMax()));
    CZRAlarmLinkCfg link;
    link.SetAlarmOutDelay(10);
    link.SetRecordDelay(10);
    link.SetBuzzerTime(5);
    link.SetSmartLightMode(1);
    link.SetSmartLightDelay(10);
    link.SetSnapInterval(SnapMin);
    event.SetLightAbility(o.value(QLatin1String("lights")).toInt(0));
    QStringList audio;
    for (const QJsonValue &v : o.value(QLatin1String("audioFiles")).toArray())
        audio << v.toString();
    event.SetAudioFiles(audio);
    if (event.HasLight(Event::SmartFillLight))
        link.SetSmartFillTime(30);
    if (event.HasLight(Event::WarningLight)) {
        link.SetWarningLightTime(10);
        link.SetFlickerFreq(o.value(QLatin1String("flicker")).toInt(1));
    }
    if (event.HasLight(Event::Whistle)) {
        link.SetWhistleTimes(3);
        link.SetAudioFile(audio.value(0));
    }
    event.SetPresetOffered(o.value(QLatin1String("presets")).toBool());
    event.SetAutoTrackOffered(o.value(QLatin1String("autoTrack")).toBool());
    event.SetAutoTrackTime(event.GetAutoTrackOffered() ? 60 : 0);
    event.SetLink(link);
    event.SetSchedule(CZRAlarmScheduleCfg(4));
    event.SetWarningLightSchedule(CZRAlarmScheduleCfg(4));
    event.SetWhistleSchedule(CZRAlarmScheduleCfg(4));
    cfg->AddSmartEvent(event);
    return cfg;
}

// The device takes the addressed channel's event only, and keeps what it decides itself: the
// rules it has, their ranges and allowed directions, the ability byte and the limits.
void keepCrossLine(CZRSmartEvent &next, const CZRSmartEvent &held)
{
    next.KeepOnly(next.GetChannel());
    next.SetRecordChannelMax(held.GetRecordChannelMax());
    next.SetSnapChannelMax(held.GetSnapChannelMax());
    next.SetIntervalRange(held.GetIntervalMin(), held.GetIntervalMax());
    const CZRSmartEventBase *was = held.GetSmartEvent(held.GetChannel());
    CZRSmartEventBase *sent = next.GetSmartEvent(next.GetChannel());
    if (!was || !sent)
        return;
    sent->SetAbility(was->GetAbility());
    sent->SetCommonSensitive(was->GetCommonSensitive());
    sent->SetLightAbility(was->GetLightAbility());
    sent->SetAudioFiles(was->GetAudioFiles());
    sent->SetPresetOffered(was->GetPresetOffered());
    sent->SetAutoTrackOffered(was->GetAutoTrackOffered());
    if (sent->GetRuleCount() != was->GetRuleCount())
        return; // refused by the check
    for (int i = 0; i < was->GetRuleCount(); ++i) {
        sent->SetSensitiveRange(i, was->GetSensitiveMin(i), was->GetSensitiveMax(i));
        sent->SetAllowedDirections(i, was->GetAllowedDirections(i));
    }
}

int bits(quint64 mask)
{
    int n = 0;
    for (; mask; mask &= mask - 1)
        ++n;
    return n;
}

bool linkInRange(const CZRAlarmLinkCfg &l, int channels)
{
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    const quint64 valid = channels >= 64 ? ~quint64(0) : (quint64(1) << channels) - 1;
    return in(l.GetAlarmOutDelay(), DelayMin, DelayMax) && in(l.GetRecordDelay(), DelayMin, DelayMax)
        && in(l.GetBuzzerTime(), BuzzerMin, BuzzerMax) && in(l.GetSmartLightMode(), 0, 2)
        && in(l.GetSmartLightDelay(), DelayMin, DelayMax) && (l.GetRecordmask() & ~valid) == 0
        && (l.GetSnapmask() & ~valid) == 0 && (l.GetTourmask() & ~valid) == 0
        && l.GetPtzLinkCount() <= CZRAlarmLinkCfg::MaxPtzLinks;
}

// The lights, the whistle, the preset and auto-tracking, as far as the event has them.
bool extrasInRange(Device &device, const CZRSmartEventBase &e)
{
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    const CZRAlarmLinkCfg &l = e.GetLink();
    if (!in(l.GetSnapInterval(), SnapMin, SnapMax))
        return false;
    if (e.HasLight(Event::SmartFillLight)
        && (!in(l.GetSmartFillTime(), DelayMin, DelayMax) || !in(l.GetWarmLightMode(), 0, 3)
            || !in(l.GetWhiteLightDeterMode(), 0, 3)))
        return false;
    if (e.HasLight(Event::WarningLight) && l.GetWarningLightOn()
        && (!in(l.GetWarningLightTime(), WarningLightMin, WarningLightMax) || !in(l.GetFlickerFreq(), 1, 3)))
        return false;
    if (e.HasLight(Event::Whistle) && l.GetWhistleOn()
        && (!in(l.GetWhistleTimes(), WhistleMin, WhistleMax) || !e.GetAudioFiles().contains(l.GetAudioFile())))
        return false;
    if (e.GetAutoTrackOffered() && !in(e.GetAutoTrackTime(), 0, TrackMax))
        return false;
    // The rules belong to a preset the dome holds.
    return !e.GetPresetOffered() || e.GetPreset() == 0 || Ptz::hasPreset(device, e.GetChannel(), e.GetPreset());
}

bool rulesInRange(const CZRSmartEventBase &e, bool lines)
{
    for (int i = 0; i < e.GetRuleCount(); ++i) {
        if (e.GetSensitive(i) < e.GetSensitiveMin(i) || e.GetSensitive(i) > e.GetSensitiveMax(i))
            return false;
        for (int p = 0; p < e.GetAreaPointCount(i); ++p)
            if (!ZRSmartSpace::contains(e.GetAreaPoint(i, p)))
                return false;
        const CZRSmartEventSub *sub = e.GetSub(i);
        if (!ZRSmartSpace::contains(sub->GetStartPoint()) || !ZRSmartSpace::contains(sub->GetEndPoint()))
            return false;
        for (int p = 0; p < sub->GetLineExPointCount(); ++p)
            if (!ZRSmartSpace::contains(sub->GetLineExPoint(p)))
                return false;
        if (lines && e.GetIsExist(i) && !CZRSmartEventCrossLine::IsHaveDirection(e, i, sub->GetDirection()))
            return false;
    }
    return true;
}

int checkCrossLine(const CommandContext &ctx, const CZRSmartEvent &cfg)
{
    const Profile &p = ctx.device.profile();
    const CZRSmartEventBase *e = cfg.GetSmartEvent(cfg.GetChannel());
    const auto &held = static_cast<const CZRSmartEvent &>(ctx.device.object(ZR_CMD_GET_SMART_CROSSLINE, ctx.index, defaultCrossLine));
    const CZRSmartEventBase *was = held.GetSmartEvent(ctx.index);
    if (!e || !was || e->GetKind() != CZRSmartEventBase::CrossLine || e->GetRuleCount() != was->GetRuleCount())
        return ZR_ERR_BAD_ARGUMENT;
    if (!rulesInRange(*e, true) || !linkInRange(e->GetLink(), p.channelCount()) || !extrasInRange(ctx.device, *e))
        return ZR_ERR_BAD_ARGUMENT;
    if (e->GetInterval() < held.GetIntervalMin() || e->GetInterval() > held.GetIntervalMax())
        return ZR_ERR_BAD_ARGUMENT;
    if (bits(e->GetLink().GetRecordmask()) > held.GetRecordChannelMax()
        || bits(e->GetLink().GetSnapmask()) > held.GetSnapChannelMax())
        return ZR_ERR_BAD_ARGUMENT;
    if ((e->GetPedestrianFilter() && !e->HasAbility(CZRSmartEventBase::PedestrianFilter))
        || (e->GetVehicleFilter() && !e->HasAbility(CZRSmartEventBase::VehicleFilter)))
        return ZR_ERR_BAD_ARGUMENT;
    // Target filters cost analysis power: only so many channels may run them at once (an event
    // that is off runs none).
    const auto filtering = [](const CZRSmartEventBase *x) {
        return x && x->GetEnable() && (x->GetPedestrianFilter() || x->GetVehicleFilter());
    };
    if (filtering(e)) {
        int running = 1;
        for (int c = 0; c < p.channelCount(); ++c) {
            if (c == ctx.index)
                continue;
            const auto &other = static_cast<const CZRSmartEvent &>(ctx.device.object(ZR_CMD_GET_SMART_CROSSLINE, c, defaultCrossLine));
            const CZRSmartEventBase *o = other.GetSmartEvent(c);
            if (filtering(o) && hasAnalytics(ctx.device, c))
                ++running;
        }
        if (running > offer(p).value(QLatin1String("filterChannels")).toInt(1))
            return ZR_ERR_SMART_FILTER_ABILITY;
    }
    return ZR_OK;
}

// A channel without analytics (now: the smart channels may change) has no smart event: a read
// brings the record without it and a write is refused.
CommandRow analyticsOnly(CommandRow row)
{
    CommandHandler inner = row.handler;
    row.handler = [inner](CommandContext &ctx) {
        const bool addressed = ctx.index >= 0 && ctx.index < ctx.device.profile().channelCount();
        if (!addressed || hasAnalytics(ctx.device, ctx.index))
            return inner(ctx);
        if (ctx.row.pos == ArgPos::In)
            return int(ZR_ERR_NOT_SUPPORTED);
        const int rc = inner(ctx);
        if (rc == ZR_OK && ctx.out)
            static_cast<CZRSmartEvent *>(ctx.out)->KeepOnly(-1);
        return rc;
    };
    return row;
}

void hostileCrossLine(IZRConfig &out)
{
    auto &cfg = static_cast<CZRSmartEvent &>(out);
    cfg.SetRecordChannelMax(0x7FFFFFFF);
    cfg.SetSnapChannelMax(-1);
    cfg.SetIntervalRange(0x7FFFFFFF, -5);
    if (CZRSmartEventBase *e = cfg.GetSmartEvent(cfg.GetChannel())) {
        e->SetRuleCount(CZRSmartEventBase::MaxRules);
        for (int i = 0; i < e->GetRuleCount(); ++i) {
            e->SetSensitiveRange(i, 100, 1);
            e->SetExist(i, true);
            e->GetSub(i)->SetStartPoint(QPoint(-1, 99999));
            e->GetSub(i)->SetDirection(77);
        }
        e->SetAbility(0xFF);
    }
}

} // namespace

QVector<CommandRow> smartEventRows()
{
    const auto crossLine = stored<CZRSmartEvent>(ZR_CMD_GET_SMART_CROSSLINE, ZR_CMD_SET_SMART_CROSSLINE)
                               .perChannel()
                               .right(SmartEventRight)
                               .defaults(defaultCrossLine)
                               .keep(keepCrossLine)
                               .validate(checkCrossLine)
                               .hostile(hostileCrossLine);
    RowList list;
    list << offeredByProfile(analyticsOnly(crossLine.readRow()), "smartEvent")
         << offeredByProfile(analyticsOnly(crossLine.writeRow()), "smartEvent");
    return list.rows();
}

} // namespace Emu
