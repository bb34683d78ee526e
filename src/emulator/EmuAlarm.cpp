/*
 * Emulates the device's alarm settings: one CZRAlarmCfg per event type and channel, stored under
 * key ZR_CMD_GET_ALARMCFG at an index that packs both, plus per-channel motion target filters and
 * white-light deterrence. Reads fetch the held object and pass defaultAlarmCfg as the factory for
 * that key and index. The factory-settings read builds a fresh default and leaves the held object
 * alone. A write starts from the held configuration and checks each written entry against the held
 * entry of the same channel. It then puts back what the device decides and stores the result only
 * if every entry passes. The filter and light rows use the generic stored rows with their own
 * defaults, keep and validate hooks.
 */
#include "emulator/EmuAlarm.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace Emu {
namespace Alarm {

namespace {

// Each event type owns a block of TypeStride indices, so storeIndex packs type and channel as type
// * 1024 + channel. channelCount caps picture channels below this stride so that one block never
// runs into the next.
constexpr int TypeStride = 1024;
// The size of the motion grid; defaultEntry marks all 18 x 22 = 396 cells as watched.
constexpr int MotionRows = 18;
constexpr int MotionColumns = 22;
constexpr int PeriodsPerDay = 4;
// Devices with this function ability keep two periods a day.

// The events an alarm input can be wired as (alarm, intrusion, fire, door contact), and the
// ways an output is driven (by hand, by its schedule, stopped).
constexpr int InputEventTypes = 4;
constexpr int OutputModes = 3;

// A single-bit mask; n must be 0..31 for the shift to be defined.
quint32 bit(int n)
{
    return quint32(1) << n;
}

// The link capability word of a fresh configuration. Outputs get 0 and return before the profile
// override is read, so "alarmCapability" cannot give an output a word. Other types get e-mail,
// message and buzzer, plus alarm output when the profile has outputs, plus the picture actions for
// every type except exceptions.
quint32 defaultCapability(const Profile &p, int type)
{
    quint32 word = 0;
    if (type == ZR_ALARM_OUTPUT)
        return 0; // an output raises nothing further
    word |= bit(CZRAlarmCfg::LinkEmail) | bit(CZRAlarmCfg::LinkMessage) | bit(CZRAlarmCfg::LinkBuzzer);
    if (p.alarmOut > 0)
        word |= bit(CZRAlarmCfg::LinkAlarmOut);
    if (type != ZR_ALARM_EXCEPTION)
        word |= bit(CZRAlarmCfg::LinkRecord) | bit(CZRAlarmCfg::LinkPtz) | bit(CZRAlarmCfg::LinkTour)
            | bit(CZRAlarmCfg::LinkSnapshot);
    if (type == ZR_ALARM_MOTION && p.deviceType == 101)
        word |= bit(CZRAlarmCfg::SmartLight);
    // A profile may name the word per event type: "alarmCapability": {"1": 1234, ...}.
    const QJsonValue custom = p.json.value(QStringLiteral("alarmCapability")).toObject().value(QString::number(type));
    // A number from the profile replaces the whole computed word rather than adding bits to it; a
    // value that is not a number is ignored.
    if (custom.isDouble())
        word = quint32(custom.toDouble());
    return word;
}

// Builds one default entry. entryChannel is the entry's own channel: it equals channel except for
// network inputs, whose entries are numbered 0 and 1 within a camera.
CZRAlarmInfo defaultEntry(const Profile &p, int type, int channel, int entryChannel)
{
    CZRAlarmInfo e(entryChannel);
    quint32 flags = CZRAlarmInfo::Settable;
    if (type == ZR_ALARM_MOTION)
        flags |= CZRAlarmInfo::SensitivityShown | CZRAlarmInfo::RegionSupported;
    if (type == ZR_ALARM_OCCLUSION)
        flags |= CZRAlarmInfo::SensitivityShown | CZRAlarmInfo::WarningLightSupported;
    e.SetFlags(flags);
    // Only motion starts enabled.
    e.SetEnabled(type == ZR_ALARM_MOTION);
    if (flags & CZRAlarmInfo::SensitivityShown)
        e.General().SetValue(CZRAlarmGeneralCfg::Sensitivity, 3);
    if (type == ZR_ALARM_MOTION) {
        e.Region().SetSize(MotionRows, MotionColumns);
        for (int r = 0; r < MotionRows; ++r)
            for (int c = 0; c < MotionColumns; ++c)
                e.Region().SetRegionValue(r, c, 1);
        e.SetSnapInterval(5);
    }
    // An output driven by its schedule stays off until periods are set.
    e.Schedule() = type == ZR_ALARM_OUTPUT ? freeSlots(p) : allDay(p, type == ZR_ALARM_MOTION ? ZRDEFENSE_MOTION : ZRDEFENSE_ALARM);
    if (flags & CZRAlarmInfo::WarningLightSupported)
        e.WarningLightSchedule() = allDay(p, ZRDEFENSE_ALARM);
    CZRAlarmLinkCfg &link = e.Link();
    // Picture events record their own channel by default; port events and exceptions record
    // nothing.
    if (isVideoEvent(type)) {
        link.SetRecordOn(true);
        link.SetRecordChannel(channel, true);
    }
    link.SetRecordDelay(30);
    link.SetAlarmOutDelay(10);
    link.SetBuzzerTime(10);
    if (type == ZR_ALARM_MOTION && p.deviceType == 101) {
        link.SetSmartLightMode(1);
        link.SetSmartLightDelay(30);
    }
    // Names are numbered from 1: channel 0 gives AlarmIn-1, and network entry 1 of channel 2 gives
    // IPC3-In2.
    if (type == ZR_ALARM_INPUT)
        e.SetName(QStringLiteral("AlarmIn-%1").arg(channel + 1));
    if (type == ZR_ALARM_OUTPUT) {
        e.SetName(QStringLiteral("AlarmOut-%1").arg(channel + 1));
        e.SetMode(1);
    }
    if (type == ZR_ALARM_NETWORK_INPUT)
        e.SetName(QStringLiteral("IPC%1-In%2").arg(channel + 1).arg(entryChannel + 1));
    return e;
}

// The factory for key ZR_CMD_GET_ALARMCFG. The index is split back into type and channel; for
// example, 6147 gives type 6 and channel 3.
IZRConfig *defaultAlarmCfg(const Profile &p, int index)
{
    const int type = index / TypeStride;
    const int channel = index % TypeStride;
    auto *cfg = new CZRAlarmCfg(type);
    cfg->SetRelatedChannel(channel);
    cfg->SetCapability(defaultCapability(p, type));
    // These counts cap how many record and snapshot bits entryValid allows in a written entry's
    // masks.
    cfg->SetRecordChannelCount(p.channelCount());
    cfg->SetSnapChannelCount(p.channelCount());
    if (type == ZR_ALARM_NETWORK_INPUT) {
        for (int i = 0; i < NetworkInputsPerChannel; ++i)
            cfg->SetAlarmInfo(defaultEntry(p, type, channel, i));
    } else {
        cfg->SetAlarmInfo(defaultEntry(p, type, channel, channel));
    }
    return cfg;
}

// Counts set bits by clearing the lowest one on each pass; 0b1011 takes three passes and gives 3.
int maskBits(quint64 mask)
{
    int n = 0;
    for (; mask; mask &= mask - 1)
        ++n;
    return n;
}

// True when no bit at position count or above is set. A count of 64 or more accepts any mask,
// which avoids an undefined 64-bit shift. A negative count acts as 0, so only an empty mask
// passes. Example: mask 0b100 with count 2 shifts to 1 and fails.
bool withinBits(quint64 mask, int count)
{
    return count >= 64 || (mask >> qMax(count, 0)) == 0;
}

// The device's checks of one written entry against the one it holds.
bool entryValid(const Profile &p, const CZRAlarmCfg &held, const CZRAlarmInfo &stored, const CZRAlarmInfo &e)
{
    // Sensitivity is checked only where the held entry shows it.
    if (stored.HasFlag(CZRAlarmInfo::SensitivityShown)) {
        const int s = e.General().GetValue(CZRAlarmGeneralCfg::Sensitivity);
        if (s < CZRAlarmGeneralCfg::MinSensitivity || s > CZRAlarmGeneralCfg::MaxSensitivity)
            return false;
    }
    // The region grid and the schedule slots are the device's shape: a write may change cell
    // values and periods but not their dimensions.
    if (e.Region().GetRows() != stored.Region().GetRows() || e.Region().GetColumns() != stored.Region().GetColumns())
        return false;
    if (!e.Schedule().HasSameSlots(stored.Schedule()))
        return false;
    if (stored.HasFlag(CZRAlarmInfo::WarningLightSupported)
        && (!e.WarningLightSchedule().HasSameSlots(stored.WarningLightSchedule())
            || !CZRAlarmInfo::FlickerRange.contains(e.GetFlicker())))
        return false;
    const CZRAlarmLinkCfg &l = e.Link();
    const int channels = p.channelCount();
    // Each mask may name only existing channels or outputs. It also may not set more record or
    // snapshot channels than the held configuration allows.
    if (!withinBits(l.GetRecordmask(), channels) || !withinBits(l.GetTourmask(), channels)
        || !withinBits(l.GetSnapmask(), channels) || !withinBits(l.GetAlarmOutmask(), p.alarmOut))
        return false;
    if (maskBits(l.GetRecordmask()) > held.GetRecordChannelCount() || maskBits(l.GetSnapmask()) > held.GetSnapChannelCount())
        return false;
    if (!CZRAlarmInfo::OutputDelayRange.contains(l.GetAlarmOutDelay())
        || !CZRAlarmInfo::RecordDelayRange.contains(l.GetRecordDelay())
        || !CZRAlarmInfo::BuzzerTimeRange.contains(l.GetBuzzerTime()))
        return false;
    // Smart light and snapshot interval must stay present or absent as held, so zero versus
    // nonzero must match. Where a value is nonzero it must be in range.
    if ((stored.Link().GetSmartLightMode() == 0) != (l.GetSmartLightMode() == 0))
        return false;
    if (l.GetSmartLightMode() != 0 && !CZRAlarmInfo::SmartLightDelayRange.contains(l.GetSmartLightDelay()))
        return false;
    if ((stored.GetSnapInterval() == 0) != (e.GetSnapInterval() == 0))
        return false;
    if (e.GetSnapInterval() != 0 && !CZRAlarmInfo::SnapIntervalRange.contains(e.GetSnapInterval()))
        return false;
    // Inputs accept InputEventTypes modes, and every other event type is checked against
    // OutputModes. Contact type must be 0 or 1.
    const int modes = held.GetEventType() == ZR_ALARM_INPUT ? InputEventTypes : OutputModes;
    return e.GetContactType() >= 0 && e.GetContactType() <= 1 && e.GetMode() >= 0 && e.GetMode() < modes;
}

// Filter defaults come from the profile's "motionFilter" object. Without it, the capability is
// vehicle plus motion filtering and the count is 4 channels.
IZRConfig *defaultFilter(const Profile &p, int channel)
{
    auto *f = new CZRMotionFilterCfg(channel);
    const QJsonObject o = p.json.value(QStringLiteral("motionFilter")).toObject();
    f->SetCapability(quint32(o.value(QStringLiteral("capability")).toInt(CZRMotionFilterCfg::VehicleFilter
                                                                         | CZRMotionFilterCfg::MotionFilter)));
    f->SetCount(o.value(QStringLiteral("count")).toInt(4));
    f->SetMotion(true);
    f->SetAudioFiles({QStringLiteral("alarm.wav"), QStringLiteral("dog.wav"), QStringLiteral("siren.wav")});
    f->SetRepeat(3);
    f->WarningLightSchedule() = allDay(p, ZRDEFENSE_ALARM);
    f->WhistleSchedule() = allDay(p, ZRDEFENSE_ALARM);
    return f;
}

IZRConfig *defaultLightDeter(const Profile &p, int channel)
{
    auto *l = new CZRLightDeterCfg(channel);
    // Channels listed in "noWhiteLight" are built without a white light.
    const QJsonArray without = p.json.value(QStringLiteral("noWhiteLight")).toArray();
    l->SetSupported(!without.contains(channel));
    l->Schedule() = allDay(p, ZRDEFENSE_ALARM);
    return l;
}

// A warning light the camera does not have stays as the device holds it.
void keepUnsupported(CZRAlarmInfo &e, const CZRAlarmInfo &stored)
{
    // When the held entry supports the light, the written light settings stand. Otherwise the
    // light switch, flicker and light schedule are all copied back from the held entry.
    if (stored.HasFlag(CZRAlarmInfo::WarningLightSupported))
        return;
    e.SetWarningLightOn(stored.GetWarningLightOn());
    e.SetFlicker(stored.GetFlicker());
    e.WarningLightSchedule() = stored.WarningLightSchedule();
}

} // namespace

// The inverse of eventTypeAt together with index % TypeStride; this holds only while channel stays
// below TypeStride.
int storeIndex(int eventType, int channel)
{
    return eventType * TypeStride + channel;
}

int eventTypeAt(int storeIndex)
{
    return storeIndex / TypeStride;
}

bool isVideoEvent(int type)
{
    return type == ZR_ALARM_MOTION || type == ZR_ALARM_VIDEO_LOSS || type == ZR_ALARM_OCCLUSION;
}

int channelCount(const Profile &p, int eventType)
{
    switch (eventType) {
    case ZR_ALARM_INPUT: return p.alarmIn;
    case ZR_ALARM_OUTPUT: return p.alarmOut;
    case ZR_ALARM_EXCEPTION: return ExceptionCount;
    case ZR_ALARM_MOTION:
    case ZR_ALARM_VIDEO_LOSS:
    case ZR_ALARM_OCCLUSION:
    // Picture events have one channel per video channel, capped at TypeStride so their indices
    // never reach the next type's block.
    case ZR_ALARM_NETWORK_INPUT: return qMin(p.channelCount(), TypeStride);
    // An unknown type gives -1, so each caller's channel check rejects every channel.
    default: return -1;
    }
}

// The event type and channel come from the caller's output object, which is then overwritten with
// the held configuration. If assignFrom fails, the result is reported as a bad argument.
int readAlarmCfg(CommandContext &ctx)
{
    auto *cfg = zrconfig_cast<CZRAlarmCfg>(ctx.out);
    const int type = cfg->GetEventType();
    const int channel = cfg->GetRelatedChannel();
    if (channel < 0 || channel >= channelCount(ctx.device.profile(), type))
        return ZR_ERR_NOT_FOUND;
    return cfg->assignFrom(ctx.device.object(ZR_CMD_GET_ALARMCFG, storeIndex(type, channel), defaultAlarmCfg))
        ? ZR_OK
        : ZR_ERR_BAD_ARGUMENT;
}

int readAlarmDefault(CommandContext &ctx)
{
    auto *cfg = zrconfig_cast<CZRAlarmCfg>(ctx.out);
    const Profile &p = ctx.device.profile();
    const int type = cfg->GetEventType();
    const int channel = cfg->GetRelatedChannel();
    if (channel < 0 || channel >= channelCount(p, type))
        return ZR_ERR_NOT_FOUND;
    // A default built for this call alone and freed on return.
    const std::unique_ptr<IZRConfig> factory(defaultAlarmCfg(p, storeIndex(type, channel)));
    return cfg->assignFrom(*factory) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int writeAlarmCfg(CommandContext &ctx)
{
    const auto *cfg = zrconfig_cast<CZRAlarmCfg>(ctx.in);
    const Profile &p = ctx.device.profile();
    const int type = cfg->GetEventType();
    const int channel = cfg->GetRelatedChannel();
    if (channel < 0 || channel >= channelCount(p, type))
        return ZR_ERR_NOT_FOUND;
    const int index = storeIndex(type, channel);
    CZRAlarmCfg held(type);
    // held is a copy of what the device stores for this index.
    held.assignFrom(ctx.device.object(ZR_CMD_GET_ALARMCFG, index, defaultAlarmCfg));
    // An empty write is refused.
    if (cfg->GetAlarmInfoCount() == 0)
        return ZR_ERR_BAD_ARGUMENT;
    // Entries the write does not mention keep their held values in next.
    CZRAlarmCfg next = held;
    for (int i = 0; i < cfg->GetAlarmInfoCount(); ++i) {
        CZRAlarmInfo e = cfg->GetAlarmInfo(i);
        // Entries are matched by their own channel. One the held configuration lacks, or one that
        // fails entryValid, refuses the whole write. Nothing is stored in that case, because
        // storing comes after the loop.
        const CZRAlarmInfo *stored = held.FindAlarmInfo(e.GetChannel());
        if (!stored || !entryValid(p, held, *stored, e))
            return ZR_ERR_BAD_ARGUMENT;
        // What the device decides stays the device's.
        e.SetFlags(stored->GetFlags());
        e.SetStatus(stored->GetStatus());
        keepUnsupported(e, *stored);
        // State flags are the client's to set only when the held entry is Settable.
        if (!stored->HasFlag(CZRAlarmInfo::Settable))
            e.SetStateFlags(stored->GetStateFlags());
        next.SetAlarmInfo(e);
    }
    // The result is stored and also recorded under the row's command code.
    ctx.device.store(ZR_CMD_GET_ALARMCFG, index, next);
    ctx.device.recordWrite(ctx.row.code, index, next);
    return ZR_OK;
}

namespace {

// The device keeps its own filter facts (capability, capacity, audio files); the client sets
// the filters, the warning light, the whistle and its sound.
void keepFilterFacts(CZRMotionFilterCfg &next, const CZRMotionFilterCfg &held)
{
    // Starts from the held object and copies over only the client-settable fields. Capability,
    // count and the audio file list therefore always stay as held.
    CZRMotionFilterCfg kept = held;
    kept.SetPeople(next.GetPeople());
    kept.SetVehicle(next.GetVehicle());
    kept.SetMotion(next.GetMotion());
    kept.SetWarningLight(next.GetWarningLight());
    kept.SetWhistle(next.GetWhistle());
    kept.SetAudioFile(next.GetAudioFile());
    kept.SetRepeat(next.GetRepeat());
    kept.WarningLightSchedule() = next.WarningLightSchedule();
    kept.WhistleSchedule() = next.WhistleSchedule();
    next = kept;
}

int checkFilter(const CommandContext &ctx, const CZRMotionFilterCfg &f)
{
    // The audio file must index the written list; qMax lets index 0 pass even when that list is
    // empty.
    if (f.GetRepeat() < CZRMotionFilterCfg::MinRepeat || f.GetRepeat() > CZRMotionFilterCfg::MaxRepeat
        || f.GetAudioFile() < 0 || f.GetAudioFile() >= qMax(1, f.GetAudioFiles().size()))
        return ZR_ERR_BAD_ARGUMENT;
    // Both schedules must keep the held slot shape.
    const auto &held =
        static_cast<const CZRMotionFilterCfg &>(ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory));
    if (!f.WarningLightSchedule().HasSameSlots(held.WarningLightSchedule())
        || !f.WhistleSchedule().HasSameSlots(held.WhistleSchedule()))
        return ZR_ERR_BAD_ARGUMENT;
    // The device filters targets on a limited number of channels at once.
    if (f.GetPeople() || f.GetVehicle()) {
        // Counts the other channels that have people or vehicle filtering on; a channel for which
        // peek returns nothing counts as off. Example: with count 4 and three others on, 3 + 1 = 4
        // passes; a fourth would give 5 and fail with ZR_ERR_SMART_FILTER_ABILITY. The limit
        // applies only when this write turns target filtering on.
        int others = 0;
        for (int c = 0; c < ctx.device.profile().channelCount(); ++c) {
            if (c == ctx.index)
                continue;
            const auto *o = zrconfig_cast<CZRMotionFilterCfg>(ctx.device.peek(ZR_CMD_GET_MOTIONFILTER, c));
            if (o && (o->GetPeople() || o->GetVehicle()))
                ++others;
        }
        if (others + 1 > f.GetCount())
            return ZR_ERR_SMART_FILTER_ABILITY;
    }
    return ZR_OK;
}

// Whether the camera has a white light is the device's to say.
void keepLightFacts(CZRLightDeterCfg &next, const CZRLightDeterCfg &held)
{
    next.SetSupported(held.IsSupported());
}

int checkLight(const CommandContext &ctx, const CZRLightDeterCfg &l)
{
    // A write saying there is no white light is refused as not supported. Otherwise its values
    // must be in range and its schedule must keep the held slots.
    if (!l.IsSupported())
        return ZR_ERR_NOT_SUPPORTED;
    const auto &held = static_cast<const CZRLightDeterCfg &>(ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory));
    return l.InRange() && l.Schedule().HasSameSlots(held.Schedule()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// Events of the picture need the alarm-event right; ports and exceptions the alarm right.
int alarmRight(const IZRConfig &object)
{
    // An object that is not an alarm configuration falls to AlarmRight.
    const auto *cfg = zrconfig_cast<CZRAlarmCfg>(&object);
    return cfg && isVideoEvent(cfg->GetEventType()) ? AlarmEventRight : AlarmRight;
}

} // namespace

QVector<CommandRow> rows()
{
    CommandRow read = command(ZR_CMD_GET_ALARMCFG, ArgPos::Out, ZR_CFG_ALARM_CFG, readAlarmCfg);
    CommandRow write = command(ZR_CMD_SET_ALARMCFG, ArgPos::In, ZR_CFG_ALARM_CFG, writeAlarmCfg);
    CommandRow factory = command(ZR_CMD_GET_ALARMDEFAULT, ArgPos::Out, ZR_CFG_ALARM_CFG, readAlarmDefault);
    // All three alarm commands take their right from the object. The same command therefore needs
    // the alarm-event right for picture events and the alarm right for ports and exceptions.
    read.rightOf = write.rightOf = factory.rightOf = alarmRight;
    RowList list;
    list << read << write << factory
         << stored<CZRMotionFilterCfg>(ZR_CMD_GET_MOTIONFILTER, ZR_CMD_SET_MOTIONFILTER)
                .perChannel()
                .right(AlarmEventRight)
                .defaults(defaultFilter)
                .keep(keepFilterFacts)
                .validate(checkFilter)
         << stored<CZRLightDeterCfg>(ZR_CMD_GET_LIGHTDETER, ZR_CMD_SET_LIGHTDETER)
                .perChannel()
                .right(AlarmEventRight)
                .defaults(defaultLightDeter)
                .keep(keepLightFacts)
                .validate(checkLight);
    return list.rows();
}

CZRAlarmScheduleCfg freeSlots(const Profile &p)
{
    // Two periods a day when the optional abilities include ZRABILITY_TWO_PERIODS, else
    // PeriodsPerDay, which is 4.
    return CZRAlarmScheduleCfg(p.abilities[ZRFUNCTION_OPTIONAL].contains(ZRABILITY_TWO_PERIODS) ? 2 : PeriodsPerDay);
}

CZRAlarmScheduleCfg allDay(const Profile &p, int kind)
{
    CZRAlarmScheduleCfg schedule = freeSlots(p);
    // Only slot 0 of each day is filled, from 00:00:00 to 23:59:59 with the given kind; the other
    // slots stay as freeSlots made them.
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        *schedule.GetPeriod(d, 0) = CZRTimePeriod(CZRTime(2000, 1, 1, 0, 0, 0), CZRTime(2000, 1, 1, 23, 59, 59), kind);
    return schedule;
}

} // namespace Alarm
} // namespace Emu
