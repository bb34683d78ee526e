/*
 * Emulates the smart-event records of the fourteen kinds in kKinds, plus the live audio level and
 * the counting-line report. Each kind gets a stored per-channel read and write row, driven by its
 * trait bits. defaultEvent builds the first record from the profile's "smartEvent" object.
 * keepEvent puts back on a write what the device decides, and checkEvent refuses out-of-range
 * values and channels over the analysis budget. Wrappers make an unnamed kind answer not
 * supported, and hide or refuse the event on a channel without analytics. The level and the report
 * are computed from the emulator's clock and the requested date, not stored.
 */
#include "emulator/EmuSmartEvent.h"

#include "emulator/EmuChannelModes.h"
#include "emulator/EmuPtz.h"
#include "emulator/Emulator.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRSmartAudio.h"
#include "sdk/config/CZRSmartEvent.h"

#include <QDate>
#include <QJsonArray>

namespace Emu {

namespace {

using Event = CZRSmartEventBase;

// Linkage limits the device checks (seconds, times).
constexpr int DelayMin = 10, DelayMax = 300, BuzzerMin = 1, BuzzerMax = 30, SnapMin = 2, SnapMax = 5;
// These bounds are enforced by linkInRange and extrasInRange.
constexpr int WarningLightMin = 5, WarningLightMax = 30, WhistleMin = 1, WhistleMax = 10, TrackMax = 300;

QJsonObject offer(const Profile &p)
{
    return p.json.value(QLatin1String("smartEvent")).toObject();
}

// What the device knows of each kind: its commands, its name in the profile and what its rules
// hold.
enum Trait : unsigned {
    // Bit flags, ORed per kind in kKinds; defaultEvent, keepEvent and the checks test them to
    // decide which parts of a rule exist.
    Lines = 0x1, Threshold = 0x2, Percent = 0x4, Filters = 0x8, Lights = 0x10, WarningLight = 0x20,
    AutoTrack = 0x40, OneRule = 0x80, Preset = 0x100, Audio = 0x200, Counting = 0x400
};
// The box a counting line's counts are written in (device units).
constexpr int CaptionWidth = 2048, CaptionHeight = 1024;
struct KindRow
{
    // The event kind, then the commands that read and write its record.
    int kind, read, write;
    const char *name;
    unsigned traits;
};
// Searched linearly by kindRow. The name is the key under the profile's "kinds".
const KindRow kKinds[] = {
    {Event::CrossLine, ZR_CMD_GET_SMART_CROSSLINE, ZR_CMD_SET_SMART_CROSSLINE, "crossLine",
     Lines | Filters | Lights | AutoTrack | Preset},
    {Event::AreaIntrusion, ZR_CMD_GET_SMART_INTRUSION, ZR_CMD_SET_SMART_INTRUSION, "intrusion",
     Threshold | Percent | Filters | Lights | AutoTrack | Preset},
    {Event::AreaIn, ZR_CMD_GET_SMART_AREAIN, ZR_CMD_SET_SMART_AREAIN, "areaIn", Filters | Lights | AutoTrack | Preset},
    {Event::AreaOut, ZR_CMD_GET_SMART_AREAOUT, ZR_CMD_SET_SMART_AREAOUT, "areaOut", Filters | Lights | AutoTrack | Preset},
    {Event::AreaMove, ZR_CMD_GET_SMART_AREAMOVE, ZR_CMD_SET_SMART_AREAMOVE, "areaMove", 0},
    {Event::AreaLeft, ZR_CMD_GET_SMART_AREALEFT, ZR_CMD_SET_SMART_AREALEFT, "areaLeft", Threshold | WarningLight},
    {Event::AreaLose, ZR_CMD_GET_SMART_AREALOSE, ZR_CMD_SET_SMART_AREALOSE, "areaLose", Threshold},
    {Event::WanderDetect, ZR_CMD_GET_SMART_WANDER, ZR_CMD_SET_SMART_WANDER, "wander", Threshold},
    {Event::PersonGether, ZR_CMD_GET_SMART_GATHER, ZR_CMD_SET_SMART_GATHER, "gathering", Percent},
    {Event::ParkingDetect, ZR_CMD_GET_SMART_PARKING, ZR_CMD_SET_SMART_PARKING, "parking", Threshold},
    {Event::VirtualFocal, ZR_CMD_GET_SMART_VIRTUALFOCAL, ZR_CMD_SET_SMART_VIRTUALFOCAL, "defocus", OneRule},
    {Event::SceneChange, ZR_CMD_GET_SMART_SCENECHANGE, ZR_CMD_SET_SMART_SCENECHANGE, "sceneChange", OneRule},
    {Event::PassLine, ZR_CMD_GET_SMART_PASSLINE, ZR_CMD_SET_SMART_PASSLINE, "passLine", Lines | Counting},
    {Event::AudioException, ZR_CMD_GET_SMART_AUDIOEXCEPTION, ZR_CMD_SET_SMART_AUDIOEXCEPTION, "audio", OneRule | Audio},
};

const KindRow &kindRow(int kind)
{
    for (const KindRow &k : kKinds)
        if (k.kind == kind)
            return k;
    // An unknown kind falls back to the line-crossing row.
    return kKinds[0];
}

// The profile's settings of a kind over the shared ones; a kind other than line crossing that
// the profile does not name is not offered.
QJsonObject kindOffer(const Profile &p, int kind)
{
    QJsonObject o = offer(p);
    // The kind's own keys replace the shared ones; shared "rules":4 with
    // "kinds":{"intrusion":{"rules":2}} gives intrusion 2 rules.
    const QJsonObject own = o.value(QLatin1String("kinds")).toObject().value(QLatin1String(kindRow(kind).name)).toObject();
    for (auto it = own.begin(); it != own.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

bool kindOffered(const Profile &p, int kind)
{
    // Line crossing needs no "kinds" entry; every other kind is offered only when named there.
    return kind == Event::CrossLine
        || offer(p).value(QLatin1String("kinds")).toObject().contains(QLatin1String(kindRow(kind).name));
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
    // With no "smartEvent" object, no channel has analytics. "noAnalytics" lists excluded channel
    // indexes.
    if (o.isEmpty() || intList(o, "noAnalytics").contains(channel))
        return false;
    // Analog channels on a device with smart channels defer to the channel-mode record; all other
    // channels carry analytics.
    if (channel < p.analogChannels && hasSmartChannels(p))
        return isSmartAnalysisChannel(device, channel);
    return true;
}

QVector<int> range(const QJsonObject &o, const char *key, int min, int max)
{
    const QJsonArray a = o.value(QLatin1String(key)).toArray();
    // A missing array or element falls back to the given bound, so "sensitivity":[10] gives
    // 10..100.
    return {a.at(0).toInt(min), a.at(1).toInt(max)};
}

IZRConfig *defaultEvent(const Profile &p, int channel, int kind)
{
    const KindRow &row = kindRow(kind);
    const QJsonObject o = kindOffer(p, kind);
    auto *cfg = new CZRSmartEvent(kind, channel);
    // Absent keys give at most 4 record channels, 4 snap channels and an interval range of 5..600.
    cfg->SetRecordChannelMax(o.value(QLatin1String("recordMax")).toInt(4));
    cfg->SetSnapChannelMax(o.value(QLatin1String("snapMax")).toInt(4));
    const QJsonArray interval = o.value(QLatin1String("interval")).toArray();
    cfg->SetIntervalRange(interval.at(0).toInt(5), interval.at(1).toInt(600));
    CZRSmartEventBase event(kind, channel);
    // OneRule kinds always have a single rule; other kinds take "rules", or 4.
    event.SetRuleCount(row.traits & OneRule ? 1 : o.value(QLatin1String("rules")).toInt(4));
    const QVector<int> directions = intList(o, "directions");
    const QVector<int> sensitivity = range(o, "sensitivity", 1, 100);
    const QVector<int> threshold = range(o, "threshold", 0, 100);
    const QVector<int> percent = range(o, "percent", 1, 100);
    for (int i = 0; i < event.GetRuleCount(); ++i) {
        event.SetSensitiveRange(i, sensitivity[0], sensitivity[1]);
        // Each rule starts at the midpoint of its range; 1..100 gives 50.
        event.SetSensitive(i, (sensitivity[0] + sensitivity[1]) / 2);
        if (row.traits & Threshold) {
            event.SetTimeThresholdRange(i, threshold[0], threshold[1]);
            // The time threshold starts at its minimum.
            event.SetTimeThreshold(i, threshold[0]);
        }
        if (row.traits & Percent) {
            event.SetPercentRange(i, percent[0], percent[1]);
            event.SetPercent(i, (percent[0] + percent[1]) / 2);
        }
        if (!(row.traits & Lines))
            continue;
        // Without a per-rule entry in "directions", 0b111 allows all three directions.
        event.SetAllowedDirections(i, i < directions.size() ? directions[i] : 0b111);
        // A rule starts with the first direction it allows.
        for (int d = 0; d < 3; ++d)
            if (CZRSmartEventCrossLine::IsHaveDirection(event, i, d)) {
                event.GetSub(i)->SetDirection(d);
                break;
            }
    }
    // Only kinds with the Filters trait get the profile's ability byte.
    event.SetAbility(row.traits & Filters ? o.value(QLatin1String("ability")).toInt(0) : 0);
    if (row.traits & Counting)
        event.SetCaptionPosition(QPoint(256, 256));
    if (row.traits & Audio) {
        const QVector<int> rise = range(o, "rise", 1, 100), drop = range(o, "drop", 1, 100);
        const QVector<int> level = range(o, "threshold", 0, 100);
        // Each audio level is {value, min, max}, and the value starts at the midpoint.
        event.SetAudioRise({(rise[0] + rise[1]) / 2, rise[0], rise[1]});
        event.SetAudioDrop({(drop[0] + drop[1]) / 2, drop[0], drop[1]});
        event.SetAudioThreshold({(level[0] + level[1]) / 2, level[0], level[1]});
    }
    // A device that demands a target filter starts with the pedestrian filter on.
    event.SetPedestrianFilter(event.HasAbility(CZRSmartEventBase::FilterRequired)
                              && event.HasAbility(CZRSmartEventBase::PedestrianFilter));
    event.SetCommonSensitive(o.value(QLatin1String("commonSensitive")).toInt(0));
    // Ten seconds, clamped into the interval range, so a range of 30..600 starts at 30.
    event.SetInterval(qBound(cfg->GetIntervalMin(), 10, cfg->GetIntervalMax()));
    CZRAlarmLinkCfg link;
    link.SetAlarmOutDelay(10);
    link.SetRecordDelay(10);
    link.SetBuzzerTime(5);
    link.SetSmartLightMode(1);
    link.SetSmartLightDelay(10);
    link.SetSnapInterval(SnapMin);
    const int lights = o.value(QLatin1String("lights")).toInt(0);
    // Lights kinds take every bit of "lights", WarningLight kinds only the fill and warning
    // lights, and all other kinds the fill light alone.
    event.SetLightAbility(row.traits & Lights ? lights
                          : row.traits & WarningLight ? lights & (Event::SmartFillLight | Event::WarningLight)
                                                      : lights & Event::SmartFillLight);
    QStringList audio;
    for (const QJsonValue &v : o.value(QLatin1String("audioFiles")).toArray())
        audio << v.toString();
    event.SetAudioFiles(audio);
    // Link times are set only for the lights the event has. The whistle takes the first audio
    // file, or no file when the list is empty.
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
    // Preset and auto-tracking need both the kind's trait and the profile's flag. Tracking starts
    // at 60 seconds when offered, otherwise at 0.
    event.SetPresetOffered((row.traits & Preset) && o.value(QLatin1String("presets")).toBool());
    event.SetAutoTrackOffered((row.traits & AutoTrack) && o.value(QLatin1String("autoTrack")).toBool());
    event.SetAutoTrackTime(event.GetAutoTrackOffered() ? 60 : 0);
    event.SetLink(link);
    event.SetSchedule(CZRAlarmScheduleCfg(4));
    event.SetWarningLightSchedule(CZRAlarmScheduleCfg(4));
    event.SetWhistleSchedule(CZRAlarmScheduleCfg(4));
    cfg->AddSmartEvent(event);
    return cfg;
}

template<int Kind> IZRConfig *defaultOf(const Profile &p, int channel)
{
    return defaultEvent(p, channel, Kind);
}

// The device takes the addressed channel's event only, and keeps what it decides itself: the
// rules it has, their ranges and allowed directions, the ability byte and the limits.
void keepEvent(CZRSmartEvent &next, const CZRSmartEvent &held)
{
    next.KeepOnly(next.GetChannel());
    next.SetRecordChannelMax(held.GetRecordChannelMax());
    next.SetSnapChannelMax(held.GetSnapChannelMax());
    next.SetIntervalRange(held.GetIntervalMin(), held.GetIntervalMax());
    const CZRSmartEventBase *was = held.GetSmartEvent(held.GetChannel());
    CZRSmartEventBase *sent = next.GetSmartEvent(next.GetChannel());
    // Without both events nothing more is kept; checkEvent refuses such a record anyway.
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
        // Ranges and allowed directions come back from the held rule; the client's values inside
        // them are kept for checking.
        sent->SetSensitiveRange(i, was->GetSensitiveMin(i), was->GetSensitiveMax(i));
        sent->SetAllowedDirections(i, was->GetAllowedDirections(i));
        sent->SetTimeThresholdRange(i, was->GetTimeThresholdMin(i), was->GetTimeThresholdMax(i));
        sent->SetPercentRange(i, was->GetPercentMin(i), was->GetPercentMax(i));
    }
    // The ranges of the audio levels are the device's.
    const auto keepRange = [](CZRSmartLevel l, const CZRSmartLevel &own) {
        l.min = own.min;
        l.max = own.max;
        return l;
    };
    sent->SetAudioRise(keepRange(sent->GetAudioRise(), was->GetAudioRise()));
    sent->SetAudioDrop(keepRange(sent->GetAudioDrop(), was->GetAudioDrop()));
    sent->SetAudioThreshold(keepRange(sent->GetAudioThreshold(), was->GetAudioThreshold()));
}

int bits(quint64 mask)
{
    int n = 0;
    // Each step clears the lowest set bit; 0b1011 takes three steps.
    for (; mask; mask &= mask - 1)
        ++n;
    return n;
}

bool linkInRange(const CZRAlarmLinkCfg &l, int channels)
{
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    // Bits above the channel count must be clear; 8 channels give 0xFF. At 64 or more, all bits
    // are valid, since shifting a 64-bit value by 64 is undefined.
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
    // The snap interval is checked for every kind, with or without lights.
    if (!in(l.GetSnapInterval(), SnapMin, SnapMax))
        return false;
    if (e.HasLight(Event::SmartFillLight)
        && (!in(l.GetSmartFillTime(), DelayMin, DelayMax) || !in(l.GetWarmLightMode(), 0, 3)
            || !in(l.GetWhiteLightDeterMode(), 0, 3)))
        return false;
    // Warning-light and whistle settings are checked only when they are switched on.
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

bool rulesInRange(const CZRSmartEventBase &e, unsigned traits)
{
    const bool lines = traits & Lines;
    for (int i = 0; i < e.GetRuleCount(); ++i) {
        if (e.GetSensitive(i) < e.GetSensitiveMin(i) || e.GetSensitive(i) > e.GetSensitiveMax(i))
            return false;
        if ((traits & Threshold)
            && (e.GetTimeThreshold(i) < e.GetTimeThresholdMin(i) || e.GetTimeThreshold(i) > e.GetTimeThresholdMax(i)))
            return false;
        if ((traits & Percent) && (e.GetPercent(i) < e.GetPercentMin(i) || e.GetPercent(i) > e.GetPercentMax(i)))
            return false;
        // An area is a polygon: three corners at least.
        if (!lines && e.GetIsExist(i) && !(traits & OneRule) && e.GetAreaPointCount(i) < 3)
            return false;
        for (int p = 0; p < e.GetAreaPointCount(i); ++p)
            if (!ZRSmartSpace::contains(e.GetAreaPoint(i, p)))
                return false;
        const CZRSmartEventSub *sub = e.GetSub(i);
        // Every rule's line endpoints and extra line points must lie in ZRSmartSpace, even on area
        // kinds.
        if (!ZRSmartSpace::contains(sub->GetStartPoint()) || !ZRSmartSpace::contains(sub->GetEndPoint()))
            return false;
        for (int p = 0; p < sub->GetLineExPointCount(); ++p)
            if (!ZRSmartSpace::contains(sub->GetLineExPoint(p)))
                return false;
        // An existing line rule must point in a direction its allowed set contains.
        if (lines && e.GetIsExist(i) && !CZRSmartEventCrossLine::IsHaveDirection(e, i, sub->GetDirection()))
            return false;
    }
    return true;
}

int checkEvent(const CommandContext &ctx, const CZRSmartEvent &cfg, int kind)
{
    const Profile &p = ctx.device.profile();
    const KindRow &row = kindRow(kind);
    const CZRSmartEventBase *e = cfg.GetSmartEvent(cfg.GetChannel());
    // The held record comes from the same channel's stored read, created by the row's factory when
    // missing.
    const auto &held = static_cast<const CZRSmartEvent &>(ctx.device.object(row.read, ctx.index, ctx.row.factory));
    const CZRSmartEventBase *was = held.GetSmartEvent(ctx.index);
    // Refused when either event is missing, the kind does not match, or the rule count differs; a
    // write cannot add or remove rules.
    if (!e || !was || cfg.GetKind() != kind || e->GetKind() != kind || e->GetRuleCount() != was->GetRuleCount())
        return ZR_ERR_BAD_ARGUMENT;
    if ((row.traits & Audio)
        && (!e->GetAudioRise().contains(e->GetAudioRise().value) || !e->GetAudioDrop().contains(e->GetAudioDrop().value)
            || !e->GetAudioThreshold().contains(e->GetAudioThreshold().value)))
        return ZR_ERR_BAD_ARGUMENT;
    // The counts' box lies wholly on the picture.
    const QPoint box = e->GetCaptionPosition();
    // Both corners of the caption box must lie in ZRSmartSpace: its position, and that position
    // moved by 2048 by 1024.
    if ((row.traits & Counting)
        && (!ZRSmartSpace::contains(box) || !ZRSmartSpace::contains(box + QPoint(CaptionWidth, CaptionHeight))))
        return ZR_ERR_BAD_ARGUMENT;
    if (!rulesInRange(*e, row.traits) || !linkInRange(e->GetLink(), p.channelCount()) || !extrasInRange(ctx.device, *e))
        return ZR_ERR_BAD_ARGUMENT;
    // The interval is checked against the held range, not a range the client sent.
    if (e->GetInterval() < held.GetIntervalMin() || e->GetInterval() > held.GetIntervalMax())
        return ZR_ERR_BAD_ARGUMENT;
    // Set bits are counted against the held limits, so a record mask of 0b111 with recordMax 2 is
    // refused.
    if (bits(e->GetLink().GetRecordmask()) > held.GetRecordChannelMax()
        || bits(e->GetLink().GetSnapmask()) > held.GetSnapChannelMax())
        return ZR_ERR_BAD_ARGUMENT;
    // A target filter may be on only when the ability byte offers it.
    if ((e->GetPedestrianFilter() && !e->HasAbility(CZRSmartEventBase::PedestrianFilter))
        || (e->GetVehicleFilter() && !e->HasAbility(CZRSmartEventBase::VehicleFilter)))
        return ZR_ERR_BAD_ARGUMENT;
    // Counting and target filters cost analysis power: only so many channels may run them at
    // once (an event that is off runs neither).
    const auto running = [&](bool (*busy)(const CZRSmartEventBase *)) {
        // n starts at 1 for the channel being written. It then adds each other channel whose
        // stored record of this kind is busy and that has analytics.
        int n = 1;
        for (int c = 0; c < p.channelCount(); ++c) {
            if (c == ctx.index)
                continue;
            const auto &other = static_cast<const CZRSmartEvent &>(ctx.device.object(row.read, c, ctx.row.factory));
            if (busy(other.GetSmartEvent(c)) && hasAnalytics(ctx.device, c))
                ++n;
        }
        return n;
    };
    const auto counting = [](const CZRSmartEventBase *x) { return x && x->GetEnable(); };
    if ((row.traits & Counting) && counting(e)
        && running(counting) > kindOffer(p, kind).value(QLatin1String("countChannels")).toInt(1))
        return ZR_ERR_SMART_FILTER_ABILITY;
    const auto filtering = [](const CZRSmartEventBase *x) {
        return x && x->GetEnable() && (x->GetPedestrianFilter() || x->GetVehicleFilter());
    };
    // The filter budget comes from the shared "filterChannels", not the kind's own offer, yet only
    // this kind's records are counted.
    if (filtering(e) && running(filtering) > offer(p).value(QLatin1String("filterChannels")).toInt(1))
        return ZR_ERR_SMART_FILTER_ABILITY;
    return ZR_OK;
}

template<int Kind> int checkOf(const CommandContext &ctx, const CZRSmartEvent &cfg)
{
    return checkEvent(ctx, cfg, Kind);
}

// A kind the profile does not name is not supported.
CommandRow offeredKind(CommandRow row, int kind)
{
    CommandHandler inner = row.handler;
    // The profile is checked on every call, so an unnamed kind answers not supported before any
    // wrapped handler runs.
    row.handler = [inner, kind](CommandContext &ctx) {
        if (!kindOffered(ctx.device.profile(), kind))
            return int(ZR_ERR_NOT_SUPPORTED);
        return inner(ctx);
    };
    return row;
}

// A channel without analytics (now: the smart channels may change) has no smart event: a read
// brings the record without it and a write is refused.
CommandRow analyticsOnly(CommandRow row)
{
    CommandHandler inner = row.handler;
    row.handler = [inner](CommandContext &ctx) {
        // An index outside the channels goes to the wrapped handler unchanged.
        const bool addressed = ctx.index >= 0 && ctx.index < ctx.device.profile().channelCount();
        if (!addressed || hasAnalytics(ctx.device, ctx.index))
            return inner(ctx);
        // A write to such a channel is refused; a read runs and then drops the event from the
        // result.
        if (ctx.row.pos == ArgPos::In)
            return int(ZR_ERR_NOT_SUPPORTED);
        const int rc = inner(ctx);
        if (rc == ZR_OK && ctx.out)
            static_cast<CZRSmartEvent *>(ctx.out)->KeepOnly(-1);
        return rc;
    };
    return row;
}

void hostileEvent(IZRConfig &out)
{
    auto &cfg = static_cast<CZRSmartEvent &>(out);
    // Reversed and extreme ranges, the maximum rule count, impossible points and directions, and
    // every ability bit.
    cfg.SetRecordChannelMax(0x7FFFFFFF);
    cfg.SetSnapChannelMax(-1);
    cfg.SetIntervalRange(0x7FFFFFFF, -5);
    if (CZRSmartEventBase *e = cfg.GetSmartEvent(cfg.GetChannel())) {
        e->SetRuleCount(CZRSmartEventBase::MaxRules);
        for (int i = 0; i < e->GetRuleCount(); ++i) {
            e->SetSensitiveRange(i, 100, 1);
            e->SetTimeThresholdRange(i, 0x7FFFFFFF, -1);
            e->SetPercentRange(i, 1000, -1000);
            e->SetExist(i, true);
            e->GetSub(i)->SetStartPoint(QPoint(-1, 99999));
            e->GetSub(i)->SetDirection(77);
        }
        e->SetAbility(0xFF);
    }
}

// The sound level a channel hears now: a slow swell and fall over the device's clock, each
// channel a little apart.
int readLevel(CommandContext &ctx)
{
    auto *level = zrconfig_cast<CZRSmartAudioSurveillance>(ctx.out);
    if (!level)
        return ZR_ERR_BAD_ARGUMENT;
    const Profile &p = ctx.device.profile();
    if (level->GetChannel() < 0 || level->GetChannel() >= p.channelCount())
        return ZR_ERR_NOT_FOUND;
    if (!kindOffered(p, Event::AudioException))
        return ZR_ERR_NOT_SUPPORTED;
    // Each channel is shifted by seven seconds. The level climbs 20, 26 … 74, peaks at 80 at phase
    // 10, then falls back; phase 15 gives 50.
    const qint64 seconds = Emulator::instance().clock().nowMs() / 1000 + 7 * level->GetChannel();
    const int phase = int(seconds % 20); // 0..19: up for ten seconds, down for ten
    level->SetLevel(20 + 6 * (phase < 10 ? phase : 20 - phase));
    return ZR_OK;
}

void hostileLevel(IZRConfig &out)
{
    static_cast<CZRSmartAudioSurveillance &>(out).SetLevel(0x7FFFFFFF);
}

// People a channel's counting line counted in one hour of a day: few at night, most around
// noon and the evening, more on busier channels; leaving trails entering.
int hourCount(int channel, const QDate &day, int hour, int statistics)
{
    static const int shape[24] = {0, 0, 0, 0, 0, 1, 3, 8, 12, 9, 7, 8, 11, 10, 7, 6, 8, 12, 14, 9, 5, 3, 1, 0};
    // Hour 12 has shape 11. Channel index 1 gives 22, and day 14 adds 14 % 3 = 2, for 24. Hours
    // with shape 0 stay 0 on any day.
    const int n = shape[hour] * (channel + 1) + (shape[hour] ? day.day() % 3 : 0);
    // Leaving is one less than entering, floored at 0, so 24 entering gives 23 leaving.
    return statistics == CZRPassLineReportCfg::Leave ? std::max(0, n - 1) : n;
}

int dayCount(int channel, const QDate &day, int statistics)
{
    int n = 0;
    for (int h = 0; h < 24; ++h)
        n += hourCount(channel, day, h, statistics);
    return n;
}

// The report's buckets from the counts: the day's hours, the week's days from the date on, the
// month's weeks (from its first day, seven days each) or the year's months.
int readReport(CommandContext &ctx)
{
    auto *report = zrconfig_cast<CZRPassLineReportCfg>(ctx.out);
    if (!report)
        return ZR_ERR_BAD_ARGUMENT;
    const Profile &p = ctx.device.profile();
    const int channel = report->GetChannel();
    if (channel < 0 || channel >= p.channelCount())
        return ZR_ERR_NOT_FOUND;
    if (!kindOffered(p, Event::PassLine) || !hasAnalytics(ctx.device, channel))
        return ZR_ERR_NOT_SUPPORTED;
    const QDate date(report->GetYear(), report->GetMonth(), report->GetDay());
    const int type = report->GetReportType(), statistics = report->GetStatisticsType();
    // Refused for an invalid date, a type outside Daily..Annual, or a statistic that is neither
    // Enter nor Leave.
    if (!date.isValid() || type < CZRPassLineReportCfg::Daily || type > CZRPassLineReportCfg::Annual
        || (statistics != CZRPassLineReportCfg::Enter && statistics != CZRPassLineReportCfg::Leave))
        return ZR_ERR_BAD_ARGUMENT;
    // Only the requested statistic's buckets are cleared and refilled; the other's are left as
    // they were.
    report->removeAllPassLineData(statistics);
    switch (type) {
    case CZRPassLineReportCfg::Daily:
        for (int h = 0; h < 24; ++h)
            report->addPassLineData(statistics, hourCount(channel, date, h, statistics));
        break;
    case CZRPassLineReportCfg::Weekly:
        // The seven days start at the given date, not at a week boundary.
        for (int d = 0; d < 7; ++d)
            report->addPassLineData(statistics, dayCount(channel, date.addDays(d), statistics));
        break;
    case CZRPassLineReportCfg::Monthly: {
        const QDate first(date.year(), date.month(), 1);
        // Weeks run from the first of the month; a 31-day month gives five buckets, the last
        // summing days 29 to 31.
        for (int week = 0; week * 7 < first.daysInMonth(); ++week) {
            int n = 0;
            for (int d = week * 7; d < std::min(week * 7 + 7, first.daysInMonth()); ++d)
                n += dayCount(channel, first.addDays(d), statistics);
            report->addPassLineData(statistics, n);
        }
        break;
    }
    default:
        // Any other accepted type, Annual included, gives twelve monthly sums for the date's year.
        for (int m = 1; m <= 12; ++m) {
            const QDate month(date.year(), m, 1);
            int n = 0;
            for (int d = 0; d < month.daysInMonth(); ++d)
                n += dayCount(channel, month.addDays(d), statistics);
            report->addPassLineData(statistics, n);
        }
        break;
    }
    return ZR_OK;
}

void hostileReport(IZRConfig &out)
{
    auto &report = static_cast<CZRPassLineReportCfg &>(out);
    // Both statistics are filled to MaxValues buckets of the largest int.
    for (int type : {CZRPassLineReportCfg::Enter, CZRPassLineReportCfg::Leave}) {
        report.removeAllPassLineData(type);
        for (int i = 0; i < CZRPassLineReportCfg::MaxValues; ++i)
            report.addPassLineData(type, 0x7FFFFFFF);
    }
}

template<int Kind> void addKind(RowList &list)
{
    const KindRow &k = kindRow(Kind);
    // One builder yields both stored rows of the kind. Its template argument binds the defaults
    // and the check to the kind.
    const auto rows = stored<CZRSmartEvent>(k.read, k.write)
                          .perChannel()
                          .right(SmartEventRight)
                          .defaults(defaultOf<Kind>)
                          .keep(keepEvent)
                          .validate(checkOf<Kind>)
                          .hostile(hostileEvent);
    // offeredKind wraps last, so an unnamed kind answers not supported before the profile and
    // analytics wrappers are reached.
    list << offeredKind(offeredByProfile(analyticsOnly(rows.readRow()), "smartEvent"), Kind)
         << offeredKind(offeredByProfile(analyticsOnly(rows.writeRow()), "smartEvent"), Kind);
}

} // namespace

QVector<CommandRow> smartEventRows()
{
    RowList list;
    addKind<Event::CrossLine>(list);
    addKind<Event::AreaIntrusion>(list);
    addKind<Event::AreaIn>(list);
    addKind<Event::AreaOut>(list);
    addKind<Event::AreaMove>(list);
    addKind<Event::AreaLeft>(list);
    addKind<Event::AreaLose>(list);
    addKind<Event::WanderDetect>(list);
    addKind<Event::PersonGether>(list);
    addKind<Event::ParkingDetect>(list);
    addKind<Event::VirtualFocal>(list);
    addKind<Event::SceneChange>(list);
    addKind<Event::PassLine>(list);
    addKind<Event::AudioException>(list);
    // Both handlers read their question from the passed object (the channel, plus the date for the
    // report) and fill their answer into that same object.
    list << offeredByProfile(command(ZR_CMD_GET_SMART_AUDIO_LEVEL, ArgPos::Both, ZR_CFG_SMART_AUDIO_LEVEL, readLevel,
                                     SmartEventRight, hostileLevel),
                             "smartEvent")
         << offeredByProfile(command(ZR_CMD_GET_PASSLINE_REPORT, ArgPos::Both, ZR_CFG_PASSLINE_REPORT, readReport,
                                     SmartEventRight, hostileReport),
                             "smartEvent");
    return list.rows();
}

} // namespace Emu
