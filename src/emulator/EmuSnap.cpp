/*
 * Builds each channel's snapshot record from the profile, then checks and merges what an operator
 * sends back. snapRows registers one stored get/set pair per channel. defaultSnap creates a
 * channel's first record. keepSnapOffer copies the device's offer from the held record into the
 * incoming one: the format, resolution and quality masks, the time units with their bounds, and
 * the count flags. checkSnap then measures the incoming record against the held record of the same
 * channel.
 */
#include "emulator/EmuSnap.h"

#include "emulator/EmuAlarm.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRSnapCfg.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Emu {

namespace {

constexpr int kSnapRight = 25;
// Lies above the masked resolution types (below 32), so no offer mask can hold it; checkSnap
// accepts it only while it is the type the channel already stores.
constexpr int kWideResolutionType = 47;
// 704x576, 640x480, 1280x720, 1920x1080, 2560x1440.
const int kDefaultResolutions[] = {4, 7, 10, 14, 17};
constexpr int kDefaultResolution = 14;
// The low six bits: a profile "qualities" value is cut down to them, and a missing one offers all
// six.
constexpr quint32 kAllQualities = 0x3F;
constexpr int kDefaultQuality = 3;

struct UnitOffer
{
    int unit;
    int min;
    int max;
    int value;
};

// One snapshot mode: the units it offers (unit, minimum, maximum, starting interval), the unit
// chosen at first, and whether it carries a picture count.
struct ModeOffer
{
    int mode;
    QVector<UnitOffer> units;
    int unit;
    bool count;
};

// Timed pictures count in days to minutes, triggered ones in seconds and milliseconds.
const ModeOffer kModes[] = {
    {ZR_SNAPMODE_PERIOD, {{ZR_TIMEUNIT_HOUR, 1, 24, 1}, {ZR_TIMEUNIT_MINUTE, 1, 60, 10}, {ZR_TIMEUNIT_SECOND, 10, 3600, 60}},
     ZR_TIMEUNIT_MINUTE, false},
    {ZR_SNAPMODE_EVENT, {{ZR_TIMEUNIT_SECOND, 1, 60, 2}, {ZR_TIMEUNIT_MS, 100, 1000, 500}}, ZR_TIMEUNIT_SECOND, true},
    {ZR_SNAPMODE_ALARM, {{ZR_TIMEUNIT_SECOND, 1, 60, 1}, {ZR_TIMEUNIT_MS, 200, 1000, 500}}, ZR_TIMEUNIT_MS, true},
    {ZR_SNAPMODE_TIMED, {{ZR_TIMEUNIT_DAY, 1, 7, 1}, {ZR_TIMEUNIT_HOUR, 1, 24, 12}}, ZR_TIMEUNIT_HOUR, false},
};

QJsonObject snapSection(const Profile &p)
{
    return p.json.value(QLatin1String("snapshot")).toObject();
}

// With no "resolutions" list the five default types are offered. Otherwise each listed type from 0
// up to MaskedResolutionTypes sets its bit and anything else is dropped, so [14, 40, "x"] gives
// just 1<<14.
quint32 resolutionOffer(const QJsonObject &o)
{
    quint32 mask = 0;
    const QJsonArray listed = o.value(QLatin1String("resolutions")).toArray();
    if (listed.isEmpty())
        for (int t : kDefaultResolutions)
            mask |= 1u << t;
    for (const QJsonValue &v : listed)
        if (v.toInt(-1) >= 0 && v.toInt() < CZRSnapChannelInfo::MaskedResolutionTypes)
            mask |= 1u << v.toInt();
    return mask;
}

IZRConfig *defaultSnap(const Profile &p, int channel)
{
    const QJsonObject o = snapSection(p);
    auto *cfg = new CZRSnapCfg;
    cfg->SetCurChannel(channel);
    CZRSnapChannelInfo &info = *cfg->FindSnapChannel(channel);
    info.SetOffer(1u << CZRSnapChannelInfo::JpegFormat, resolutionOffer(o),
                  quint32(o.value(QLatin1String("qualities")).toInt(kAllQualities)) & kAllQualities);
    info.SetResolution(o.value(QLatin1String("resolution")).toInt(kDefaultResolution));
    if (o.value(QLatin1String("wideChannels")).toArray().contains(channel))
        info.SetResolution(kWideResolutionType);
    info.SetPicQuality(kDefaultQuality);
    for (const ModeOffer &offer : kModes) {
        CZRSnapMode mode(offer.mode);
        for (const UnitOffer &u : offer.units)
            mode.OfferTimeUnit(u.unit, u.min, u.max, u.value);
        mode.SetTimeUnit(offer.unit);
        mode.SetHasSnapNum(offer.count);
        // Only the event mode starts enabled. Period and timed modes get an all-day schedule at
        // the normal defense level; the others get the profile's free slots.
        mode.SetEnable(offer.mode == ZR_SNAPMODE_EVENT);
        const bool timed = offer.mode == ZR_SNAPMODE_PERIOD || offer.mode == ZR_SNAPMODE_TIMED;
        mode.Schedule() = timed ? Alarm::allDay(p, ZRDEFENSE_NORMAL) : Alarm::freeSlots(p);
        info.AddSnapMode(mode);
    }
    return cfg;
}

// Sets every mask to all ones, and puts the resolution, quality, format, unit, interval bounds
// (minimum above maximum) and count outside anything defaultSnap offers; without a current channel
// nothing changes.
void hostileSnap(IZRConfig &out)
{
    auto &cfg = static_cast<CZRSnapCfg &>(out);
    CZRSnapChannelInfo *info = cfg.FindSnapChannel(cfg.GetCurChannel());
    if (!info)
        return;
    info->SetOffer(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    info->SetResolution(100000);
    info->SetPicQuality(-3);
    info->SetPicFormat(77);
    for (int i = 0; i < info->GetSnapModeCount(); ++i) {
        CZRSnapMode &mode = *info->GetSnapMode(i);
        mode.SetTimeUnit(42);
        mode.OfferTimeUnit(ZR_TIMEUNIT_MS, 0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF);
        mode.SetSnapNum(-1);
    }
}

// What the channel offers, the units and their bounds, and which modes have a count are the
// device's; the values are the operator's.
void keepSnapOffer(CZRSnapCfg &next, const CZRSnapCfg &held)
{
    CZRSnapChannelInfo *info = next.FindSnapChannel(next.GetCurChannel());
    const CZRSnapChannelInfo *was = held.FindSnapChannel(held.GetCurChannel());
    if (!info || !was)
        return;
    info->SetOffer(was->GetFormatMask(), was->GetResolutionMask(), was->GetQualityMask());
    for (int i = 0; i < info->GetSnapModeCount(); ++i) {
        CZRSnapMode &mode = *info->GetSnapMode(i);
        const CZRSnapMode *old = was->FindSnapMode(mode.GetMode());
        if (!old)
            continue;
        // Starting from the held mode keeps its offered units, their bounds and its count flag.
        // Only the enable state, chosen unit, every unit's interval, the count and the schedule
        // come from the sent mode; a sent mode with no held counterpart stays as sent.
        CZRSnapMode merged = *old;
        merged.SetEnable(mode.IsEnable());
        merged.SetTimeUnit(mode.GetTimeUnit());
        for (int u = 0; u < ZR_TIMEUNIT_COUNT; ++u)
            merged.SetInterval(u, mode.GetInterval(u));
        merged.SetSnapNum(mode.GetSnapNum());
        merged.Schedule() = mode.Schedule();
        mode = merged;
    }
}

// The sent schedule must have the held slot layout and enable no defense bit but the normal one.
// No enabled period may end before it starts: 08:00:00 to 07:59:59 gives 28800 against 28799 and
// is refused, while equal times pass.
bool scheduleAcceptable(const CZRAlarmScheduleCfg &schedule, const CZRAlarmScheduleCfg &held)
{
    if (!schedule.HasSameSlots(held))
        return false;
    const auto second = [](const CZRTime &t) { return t.GetHour() * 3600 + t.GetMinute() * 60 + t.GetSecond(); };
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        for (int i = 0; i < schedule.GetPeriodCount(d); ++i) {
            const CZRTimePeriod &period = *schedule.GetPeriod(d, i);
            if ((period.GetEnableMask() & ~uint32_t(ZRDEFENSE_NORMAL))
                || (period.IsHaveAnyEnable() && second(period.GetEndTime()) < second(period.GetStartTime())))
                return false;
        }
    return true;
}

bool modeAcceptable(const CZRSnapMode &mode, const CZRSnapMode &held)
{
    // The chosen unit must be offered, each offered unit's interval must lie in that unit's range,
    // and the count is checked only for modes that carry one.
    if (!mode.IsSupportTimeUnit(mode.GetTimeUnit()))
        return false;
    for (int u = 0; u < ZR_TIMEUNIT_COUNT; ++u)
        if (mode.IsSupportTimeUnit(u) && !mode.IntervalRange(u).contains(mode.GetInterval(u)))
            return false;
    if (mode.HasSnapNum() && !CZRSnapMode::SnapNumRange.contains(mode.GetSnapNum()))
        return false;
    return scheduleAcceptable(mode.Schedule(), held.Schedule());
}

int checkSnap(const CommandContext &ctx, const CZRSnapCfg &cfg)
{
    // The held record is built by defaultSnap on first use, so a set before any get still has an
    // offer to compare with.
    const auto &held = static_cast<const CZRSnapCfg &>(ctx.device.object(ZR_CMD_GET_SNAPCFG, ctx.index, defaultSnap));
    const CZRSnapChannelInfo *info = cfg.FindSnapChannel(ctx.index);
    const CZRSnapChannelInfo *was = held.FindSnapChannel(ctx.index);
    if (!info || !was || info->GetSnapModeCount() != was->GetSnapModeCount())
        return ZR_ERR_BAD_ARGUMENT;
    // A type the channel does not offer stays acceptable only as the one it already stores.
    const int type = info->GetResolution();
    // Example: a wide channel holding 47 may send 47 again, but a channel holding 14 that sends 47
    // is refused.
    const bool resolution = (type < CZRSnapChannelInfo::MaskedResolutionTypes && info->IsSupportResolution(type))
        || type == was->GetResolution();
    if (!info->IsSupportPicFormat(info->GetPicFormat()) || !resolution || !info->IsSupportPicQuality(info->GetPicQuality()))
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < info->GetSnapModeCount(); ++i) {
        const CZRSnapMode &mode = *info->GetSnapMode(i);
        const CZRSnapMode *old = was->FindSnapMode(mode.GetMode());
        if (!old || !modeAcceptable(mode, *old))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

} // namespace

QVector<CommandRow> snapRows()
{
    RowList list;
    list << stored<CZRSnapCfg>(ZR_CMD_GET_SNAPCFG, ZR_CMD_SET_SNAPCFG)
                .perChannel()
                .right(kSnapRight)
                .defaults(defaultSnap)
                .keep(keepSnapOffer)
                .validate(checkSnap)
                .hostile(hostileSnap);
    return list.rows();
}

} // namespace Emu
