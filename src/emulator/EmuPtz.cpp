/*
 * Emulates PTZ domes per channel: a stored motion object holds where each dome looks, what
 * movement runs and how many entries of each kind of PTZ data remain. Movement is not ticked;
 * applyAction records the running command, its speed and its start time, and settled works out the
 * current view from the elapsed time on demand. Presets come from the profile's "ptz" object
 * unless they were cleared. Each stored setting row pairs a default built from that object, a keep
 * function that restores the device-decided fields over a client's write, and a validator.
 * domeOnly and hasDome restrict the per-channel rows to dome channels.
 */
#include "emulator/EmuPtz.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <memory>

namespace Emu {
namespace Ptz {

namespace {

// Where a channel's motion is kept among the device's stored objects (no command reads it).
constexpr int MotionKey = ZR_CGI_BASE + 239;

// Degrees a second per step of speed, and zoom factor a second per step.
constexpr double PanPerStep = 6.0;
// For example, speed 5 held for 2 seconds tilts 30 degrees, pans 60 degrees and changes zoom by 4.
constexpr double TiltPerStep = 3.0;
constexpr double ZoomPerStep = 0.4;
constexpr double MaxZoom = 20.0;

// Watch modes with numbers: patrol scan (3), pattern (4), preset (5).
constexpr int WatchPatrolMode = 3, WatchPatternMode = 4, WatchPresetMode = 5;

// The emulated dome of one channel: where it looks, the movement running since `since`, and
// how much stored PTZ data it holds.
class EmuPtzMotion final : public ZRConfigValue<EmuPtzMotion, ZR_CFG_EMU_PTZ_MOTION>
{
public:
    SceneView view;
    // Commands 0 and 1 move tilt, 2 and 3 move pan, and 4 and 5 move zoom; see settled.
    int moving = -1; // command of the running movement, -1 none
    int preset = 0;  // the preset the dome stands at, 0 none
    int speed = 0;
    // Start time in ms of the running movement, on the same clock as the nowMs passed to
    // applyAction and viewAt.
    qint64 since = 0;
    // Indexes: 0 presets, 1 patrol routes, 2 patterns, 3 privacy blocks, 4 limits, 5 position
    // tasks. A clear sets an entry to 0.
    QVector<int> data; // per clear flag 0..5: how many entries are stored

    const char *GetTypeName() const override { return "EmuPtzMotion"; }
    // Lists the stored view as of the last change, not the settled one.
    FieldList Fields() const override
    {
        return {{QStringLiteral("pan"), QString::number(view.pan)},
                {QStringLiteral("tilt"), QString::number(view.tilt)},
                {QStringLiteral("zoom"), QString::number(view.zoom)},
                {QStringLiteral("moving"), QString::number(moving)},
                {QStringLiteral("preset"), QString::number(preset)}};
    }
};

QJsonObject ptzProfile(const Profile &p)
{
    return p.json.value(QStringLiteral("ptz")).toObject();
}

// A non-number falls back; a number is clamped, so "presets": 300 gives 255.
int profileInt(const Profile &p, const char *name, int fallback, int min, int max)
{
    const QJsonValue v = ptzProfile(p).value(QLatin1String(name));
    return v.isDouble() ? qBound(min, v.toInt(), max) : fallback;
}

// Only an array of exactly two entries is used; each entry is clamped to 0..100000, and their
// order is not checked.
ZRRange profileRange(const Profile &p, const char *name, ZRRange fallback)
{
    const QJsonArray a = ptzProfile(p).value(QLatin1String(name)).toArray();
    if (a.size() != 2)
        return fallback;
    return {qBound(0, a.at(0).toInt(), 100000), qBound(0, a.at(1).toInt(), 100000)};
}

constexpr int PtzCameraType = 101;

int presetCount(const Profile &p)
{
    return profileInt(p, "presets", 16, 0, 255);
}

IZRConfig *defaultMotion(const Profile &p, int)
{
    auto *m = new EmuPtzMotion;
    // Presets, patrol routes, patterns, privacy blocks, limits, position tasks.
    m->data = {presetCount(p), 4, 2, 1, 1, 1};
    m->preset = profileInt(p, "atPreset", 0, 0, 255);
    return m;
}

EmuPtzMotion &motionOf(Device &device, int channel)
{
    // defaultMotion is handed to device.object together with MotionKey and the channel for that
    // channel's motion object.
    return static_cast<EmuPtzMotion &>(device.object(MotionKey, channel, defaultMotion));
}

// The view after the running movement went on until `nowMs`.
SceneView settled(const EmuPtzMotion &m, qint64 nowMs)
{
    // When nothing moves, the stored view is returned as it is, without wrapping or clamping.
    SceneView v = m.view;
    if (m.moving < 0)
        return v;
    // A clock that reads earlier than since counts as no elapsed time.
    const double seconds = qMax<qint64>(0, nowMs - m.since) / 1000.0;
    // For example, command 3 at speed 4 from 1500 ms to 4000 ms gives 2.5 s, so 10 steps, so 60
    // degrees of pan.
    const double steps = m.speed * seconds;
    switch (m.moving) {
    case 0: v.tilt -= steps * TiltPerStep; break;
    case 1: v.tilt += steps * TiltPerStep; break;
    case 2: v.pan -= steps * PanPerStep; break;
    case 3: v.pan += steps * PanPerStep; break;
    case 4: v.zoom -= steps * ZoomPerStep; break;
    case 5: v.zoom += steps * ZoomPerStep; break;
    default: break;
    }
    // The double fmod wraps negative angles too: -30 becomes 330.
    v.pan = std::fmod(std::fmod(v.pan, 360.0) + 360.0, 360.0);
    v.tilt = qBound(0.0, v.tilt, 90.0);
    v.zoom = qBound(1.0, v.zoom, MaxZoom);
    return v;
}

// --- presets --------------------------------------------------------------------------------

// The presets the dome holds: the profile's "presetList" ([{"number", "name"}, ...]) until the
// presets are cleared.
CZRPtzPresetPointCfg presetsOf(Device &device, int channel)
{
    // Once presets are cleared (data[0] is 0) the list is empty. Numbers outside 1..presetCount
    // are dropped, and names are cut to MaxNameBytes.
    CZRPtzPresetPointCfg cfg(channel);
    if (motionOf(device, channel).data.value(0) == 0)
        return cfg;
    for (const QJsonValue &v : ptzProfile(device.profile()).value(QStringLiteral("presetList")).toArray()) {
        const QJsonObject o = v.toObject();
        const int number = o.value(QStringLiteral("number")).toInt();
        if (number >= 1 && number <= presetCount(device.profile()))
            cfg.AddPresetPoint({number, o.value(QStringLiteral("name")).toString().left(CZRPtzPresetPointCfg::MaxNameBytes)});
    }
    return cfg;
}

// Where a preset looks: each number its own view.
SceneView presetView(int number)
{
    // For example, preset 3 looks at pan 111, tilt 31 and zoom 4.0; pan always falls in 0..359,
    // tilt in 10..69 and zoom in 1..4.
    SceneView v;
    v.pan = (number * 37) % 360;
    v.tilt = 10 + (number * 7) % 60;
    v.zoom = 1.0 + (number % 4);
    return v;
}

int readPtzAdv(CommandContext &ctx)
{
    auto &cfg = static_cast<CZRPtzAdvCfg &>(*ctx.out);
    // The preset maximum comes from the profile even after a clear; the tour count follows the
    // stored patrol-route count.
    cfg.SetPresetMax(presetCount(ctx.device.profile()));
    cfg.SetTourCount(motionOf(ctx.device, ctx.index).data.value(1));
    return ZR_OK;
}

int readPresets(CommandContext &ctx)
{
    static_cast<CZRPtzPresetPointCfg &>(*ctx.out) = presetsOf(ctx.device, ctx.index);
    return ZR_OK;
}

int readCurrentPreset(CommandContext &ctx)
{
    const int preset = motionOf(ctx.device, ctx.index).preset;
    auto &cfg = static_cast<CZRPTZSmartCurrentPreset &>(*ctx.out);
    // The index is 0-based. NoPreset is reported when the dome stands at no preset, or when its
    // preset is no longer listed, for example after a clear.
    cfg.SetCurrentIndex(preset > 0 && presetsOf(ctx.device, ctx.index).IndexOf(preset) >= 0
                            ? preset - 1
                            : CZRPTZSmartCurrentPreset::NoPreset);
    return ZR_OK;
}

// A read of one channel's dome.
CommandRow channelRead(int code, int type, CommandHandler handler)
{
    // A channel outside the device's channels is refused with NOT_FOUND before the handler runs.
    return command(code, ArgPos::Out, type, [handler](CommandContext &ctx) {
        if (ctx.index < 0 || ctx.index >= ctx.device.profile().channelCount())
            return int(ZR_ERR_NOT_FOUND);
        return handler(ctx);
    }, PtzRight);
}

// --- clear ----------------------------------------------------------------------------------

IZRConfig *defaultClearAbility(const Profile &p, int)
{
    auto *a = new CZRPTZCfgClearAbility;
    // The default mask 0x7F allows the seven clear flags 0..6.
    a->SetClearMask(unsigned(profileInt(p, "clearMask", 0x7F, 0, 0x7F)));
    return a;
}

// clearPtzData resets watch settings with this factory, which is defined further down.
IZRConfig *defaultWatch(const Profile &p, int);

// The channel comes from the record and not from ctx.index. Checks run in this order: channel
// range, then dome, then the allowed mask; only when all pass is anything cleared and the write
// recorded.
int clearPtzData(CommandContext &ctx)
{
    const auto *req = static_cast<const CZRPTZCfgClear *>(ctx.out);
    const Profile &p = ctx.device.profile();
    if (req->GetChannel() < 0 || req->GetChannel() >= p.channelCount())
        return ZR_ERR_NOT_FOUND;
    if (!hasDome(p, req->GetChannel()))
        return ZR_ERR_NOT_SUPPORTED;
    const auto &ability = static_cast<const CZRPTZCfgClearAbility &>(
        ctx.device.object(ZR_CMD_GET_PTZ_CLEAR_ABILITY, 0, defaultClearAbility));
    // A flag the dome does not allow is refused as a whole.
    if (req->GetFlags() & ~ability.GetClearMask())
        return ZR_ERR_NOT_SUPPORTED;
    EmuPtzMotion &m = motionOf(ctx.device, req->GetChannel());
    for (int flag = 0; flag < CZRPTZCfgClear::WatchSettings; ++flag)
        if (req->get_clear_config(flag))
            m.data[flag] = 0;
    if (req->get_clear_config(CZRPTZCfgClear::WatchSettings)) {
        // One watch record, stored at index 0, holds every channel. A fresh default is built and
        // freed by the unique_ptr, and only this channel's info is copied from it.
        auto &watch = static_cast<CZRPTZWatchCfg &>(ctx.device.object(ZR_CMD_GET_PTZ_WATCH, 0, defaultWatch));
        std::unique_ptr<IZRConfig> fresh(defaultWatch(p, 0));
        if (const CZRPTZWatchInfo *info = static_cast<CZRPTZWatchCfg &>(*fresh).Info(req->GetChannel()))
            watch.SetInfo(*info);
    }
    ctx.device.recordWrite(ctx.row.code, req->GetChannel(), *req);
    return ZR_OK;
}

// --- watch ----------------------------------------------------------------------------------

IZRConfig *defaultWatch(const Profile &p, int)
{
    auto *cfg = new CZRPTZWatchCfg;
    const QJsonArray modes = ptzProfile(p).value(QStringLiteral("watchModes")).toArray();
    for (int ch = 0; ch < p.channelCount(); ++ch) {
        if (!hasDome(p, ch))
            continue; // a fixed camera has no watch
        CZRPTZWatchInfo info(ch);
        if (!modes.isEmpty()) {
            for (int n = 0; n < CZRPTZWatchInfo::ModeCount; ++n)
                info.Set_watch_mode(n, modes.contains(n));
            for (int n = 0; n < CZRPTZWatchInfo::ModeCount; ++n)
                if (info.Get_watch_mode(n)) {
                    info.SetWatchMode(n);
                    break;
                }
        }
        info.SetModeNumberCount(WatchPatrolMode, 8);
        info.SetModeNumberCount(WatchPatternMode, 4);
        info.SetModeNumberCount(WatchPresetMode, presetCount(p));
        if (info.ModeNumberCount(info.GetWatchMode()) > 0)
            info.SetWatchModeNumber(1);
        cfg->SetInfo(info);
    }
    return cfg;
}

// What the dome decides: the modes it supports and how many numbers each offers.
void keepWatch(CZRPTZWatchCfg &next, const CZRPTZWatchCfg &held)
{
    // The result starts from the held record, so supported modes and number counts stay the
    // device's. From the client it takes only enabled, wait time, mode and mode number, for the
    // channels already held.
    CZRPTZWatchCfg kept = held;
    for (const CZRPTZWatchInfo &sent : next.Infos()) {
        CZRPTZWatchInfo *info = kept.Info(sent.GetChannel());
        if (!info)
            continue; // an unknown channel is refused by the check
        info->SetEnabled(sent.GetEnabled());
        info->SetWaitTime(sent.GetWaitTime());
        info->SetWatchMode(sent.GetWatchMode());
        info->SetWatchModeNumber(sent.GetWatchModeNumber());
    }
    // Channels the device does not hold are appended as sent, so that checkWatch can refuse them.
    for (const CZRPTZWatchInfo &sent : next.Infos())
        if (!kept.Info(sent.GetChannel()))
            kept.SetInfo(sent);
    next = kept;
}

// The first bad info decides the result: a channel out of range gives NOT_FOUND, a non-dome
// channel gives NOT_SUPPORTED, and an unsupported mode or a number outside 1..count for a mode
// that has numbers gives BAD_ARGUMENT.
int checkWatch(const CommandContext &ctx, const CZRPTZWatchCfg &cfg)
{
    for (const CZRPTZWatchInfo &i : cfg.Infos()) {
        if (i.GetChannel() < 0 || i.GetChannel() >= ctx.device.profile().channelCount())
            return ZR_ERR_NOT_FOUND;
        if (!hasDome(ctx.device.profile(), i.GetChannel()))
            return ZR_ERR_NOT_SUPPORTED;
        if (!i.InRange() || !i.Get_watch_mode(i.GetWatchMode()))
            return ZR_ERR_BAD_ARGUMENT;
        const int count = i.ModeNumberCount(i.GetWatchMode());
        if (count > 0 && (i.GetWatchModeNumber() < 1 || i.GetWatchModeNumber() > count))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// --- caption display -------------------------------------------------------------------------

IZRConfig *defaultOsd(const Profile &p, int)
{
    auto *cfg = new CZRPTZOSDCfg;
    cfg->SetAzimuthPresent(profileInt(p, "azimuth", 1, 0, 1) != 0);
    return cfg;
}

// Support sets and azimuth presence always stay the device's. When the dome has no azimuth, its
// display value is held as well, so a client cannot change it.
void keepOsd(CZRPTZOSDCfg &next, const CZRPTZOSDCfg &held)
{
    next.SetZoomSupport(held.GetZoomSupport());
    next.SetAzimuthSupport(held.GetAzimuthSupport());
    next.SetPresetTitleSupport(held.GetPresetTitleSupport());
    next.SetAzimuthPresent(held.GetAzimuthPresent());
    if (!held.GetAzimuthPresent())
        next.SetAzimuthDisplay(held.GetAzimuthDisplay());
}

int checkOsd(const CommandContext &, const CZRPTZOSDCfg &cfg)
{
    // Each chosen display must be in its support set; azimuth is checked only on a dome that has
    // it.
    const bool ok = cfg.Get_zoom_support_time(cfg.GetZoomDisplay())
        && cfg.Get_presetTitle_support_time(cfg.GetPresetTitleDisplay())
        && (!cfg.GetAzimuthPresent() || cfg.Get_azimuth_support_time(cfg.GetAzimuthDisplay()));
    return ok ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// --- smart tracking --------------------------------------------------------------------------

IZRConfig *defaultSmartTrack(const Profile &p, int channel)
{
    auto *cfg = new CZRPtzSmartObjectTrack(channel);
    // The profile range defaults to 5..300. The maximum is raised to the minimum if it is lower,
    // and 30 is clamped into the range, so [60, 120] starts at 60.
    const ZRRange r = profileRange(p, "trackTime", {5, 300});
    cfg->SetMinTrackTime(r.min);
    cfg->SetMaxTrackTime(qMax(r.min, r.max));
    cfg->SetTrackTime(qBound(r.min, 30, qMax(r.min, r.max)));
    return cfg;
}

void keepSmartTrack(CZRPtzSmartObjectTrack &next, const CZRPtzSmartObjectTrack &held)
{
    next.SetMinTrackTime(held.GetMinTrackTime());
    next.SetMaxTrackTime(held.GetMaxTrackTime());
}

int checkSmartTrack(const CommandContext &, const CZRPtzSmartObjectTrack &cfg)
{
    return cfg.TrackTimeRange().contains(cfg.GetTrackTime()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// --- timed program ---------------------------------------------------------------------------

IZRConfig *defaultTimingTask(const Profile &p, int channel)
{
    auto *cfg = new CZRPTZTimingTask(channel);
    cfg->SetWaitTime(30);
    cfg->SetNumberRange(CZRPTZTimingTask::Preset, profileRange(p, "presetRange", {1, qMax(1, presetCount(p))}));
    cfg->SetNumberRange(CZRPTZTimingTask::PatrolScan, profileRange(p, "patrolRange", {1, 8}));
    cfg->SetNumberRange(CZRPTZTimingTask::PatternScan, profileRange(p, "patternRange", {1, 4}));
    return cfg;
}

void keepTimingTask(CZRPTZTimingTask &next, const CZRPTZTimingTask &held)
{
    // Only the three number ranges are the device's; everything else in a write comes from the
    // client.
    for (int mode : {CZRPTZTimingTask::Preset, CZRPTZTimingTask::PatrolScan, CZRPTZTimingTask::PatternScan})
        next.SetNumberRange(mode, held.NumberRange(mode));
}

// Task modes a dome knows beyond the page's table ("ptz"/"extraTaskModes").
bool knownTaskMode(const Profile &p, int mode)
{
    // Mode numbers below ModeCount, or any listed in "extraTaskModes", are accepted.
    return mode < CZRPTZTimingTask::ModeCount || ptzProfile(p).value(QStringLiteral("extraTaskModes")).toArray().contains(mode);
}

int checkTimingTask(const CommandContext &ctx, const CZRPTZTimingTask &cfg)
{
    if (!CZRPTZTimingTask::WaitTimeRange.contains(cfg.GetWaitTime()))
        return ZR_ERR_BAD_ARGUMENT;
    for (int d = 0; d < CZRPTZTimingTask::DayCount; ++d) {
        const CZRPTZTimingTask::Day &day = cfg.GetDay(d);
        if (day.count < 0 || day.count > CZRPTZTimingTask::MaxTasks)
            return ZR_ERR_BAD_ARGUMENT;
        for (int i = 0; i < day.count; ++i) {
            const CZRPTZTimingTask::Task &t = day.tasks[size_t(i)];
            const ZRRange numbers = cfg.NumberRange(t.mode);
            // Times must be valid and start strictly before end. The number is checked only when
            // the mode's range is non-empty, meaning max >= min.
            if (!knownTaskMode(ctx.device.profile(), t.mode) || t.row >= CZRPTZTimingTask::MaxTasks || t.startHour > 23
                || t.endHour > 23 || t.startMinute > 59 || t.endMinute > 59 || t.startMinutes() >= t.endMinutes()
                || (numbers.max >= numbers.min && !numbers.contains(t.number)))
                return ZR_ERR_BAD_ARGUMENT;
            for (int j = 0; j < i; ++j) {
                const CZRPTZTimingTask::Task &o = day.tasks[size_t(j)];
                // Tasks of one day are half-open spans: 08:00-09:00 and 08:30-10:00 clash (480 <
                // 600 and 510 < 540), while 08:00-09:00 and 09:00-10:00 only touch and pass.
                if (t.startMinutes() < o.endMinutes() && o.startMinutes() < t.endMinutes())
                    return ZR_ERR_BAD_ARGUMENT;
            }
        }
    }
    return ZR_OK;
}

// The rows of a per-channel PTZ setting answer on dome channels only.
CommandRow domeOnly(CommandRow row)
{
    // The channel tested is ctx.index; a non-dome channel gets NOT_SUPPORTED without reaching the
    // inner handler.
    const CommandHandler inner = row.handler;
    row.handler = [inner](CommandContext &ctx) {
        return hasDome(ctx.device.profile(), ctx.index) ? inner(ctx) : int(ZR_ERR_NOT_SUPPORTED);
    };
    return row;
}

} // namespace

bool hasDome(const Profile &p, int channel)
{
    // A "domes" array decides on its own, and an empty one means no domes; without it, every
    // channel of a device of type 101 is a dome.
    const QJsonValue domes = ptzProfile(p).value(QStringLiteral("domes"));
    if (domes.isArray())
        return domes.toArray().contains(channel);
    return p.deviceType == PtzCameraType && channel >= 0 && channel < p.channelCount();
}

void applyAction(Device &device, int channel, int command, int speed, bool stop, qint64 nowMs)
{
    if (command < 0 || command > 5)
        return;
    // A start always drops the preset the dome stood at, even when it goes on to replace a running
    // movement.
    EmuPtzMotion &m = motionOf(device, channel);
    if (!stop)
        m.preset = 0; // the dome leaves its preset
    if (stop && m.moving != command)
        return; // the end of a movement that is not running
    // The elapsed part of the old movement is folded into the view first, so a new movement starts
    // where the old one had got to.
    m.view = settled(m, nowMs);
    m.moving = stop ? -1 : command;
    m.speed = speed;
    m.since = nowMs;
}

int goToPreset(Device &device, int channel, int number, qint64 nowMs)
{
    // Only a listed preset is accepted; the dome jumps there at once and any movement stops.
    if (presetsOf(device, channel).IndexOf(number) < 0)
        return ZR_ERR_BAD_ARGUMENT;
    EmuPtzMotion &m = motionOf(device, channel);
    m.view = presetView(number);
    m.moving = -1;
    m.since = nowMs;
    m.preset = number;
    return ZR_OK;
}

int presetAt(Device &device, int channel)
{
    return motionOf(device, channel).preset;
}

bool hasPreset(Device &device, int channel, int number)
{
    return presetsOf(device, channel).IndexOf(number) >= 0;
}

SceneView viewAt(Device &device, int channel, qint64 nowMs)
{
    return settled(motionOf(device, channel), nowMs);
}

QVector<int> storedData(Device &device, int channel)
{
    // A copy of the stored counts, indexed as in EmuPtzMotion::data.
    return motionOf(device, channel).data;
}

QVector<CommandRow> rows()
{
    RowList list;
    // The clear rows are not wrapped by domeOnly; clearPtzData checks the dome itself, using the
    // channel named in its record.
    list << stored<CZRPTZCfgClearAbility>(ZR_CMD_GET_PTZ_CLEAR_ABILITY, 0).right(PtzRight).defaults(defaultClearAbility)
         << command(ZR_CMD_PTZ_CLEAR, ArgPos::Out, ZR_CFG_PTZ_CLEAR, clearPtzData, PtzRight);
    // The watch and caption writes carry their record as the output argument.
    const auto watch = stored<CZRPTZWatchCfg>(ZR_CMD_GET_PTZ_WATCH, ZR_CMD_SET_PTZ_WATCH)
                           .right(PtzRight)
                           .defaults(defaultWatch)
                           .keep(keepWatch)
                           .validate(checkWatch);
    const auto osd = stored<CZRPTZOSDCfg>(ZR_CMD_GET_PTZ_OSD, ZR_CMD_SET_PTZ_OSD)
                         .right(PtzRight)
                         .defaults(defaultOsd)
                         .keep(keepOsd)
                         .validate(checkOsd);
    // Each row is a copy, so changing pos affects only the row added to the list.
    for (CommandRow row : {watch.readRow(), watch.writeRow(), osd.readRow(), osd.writeRow()}) {
        if (row.code == ZR_CMD_SET_PTZ_WATCH || row.code == ZR_CMD_SET_PTZ_OSD)
            row.pos = ArgPos::Out;
        list << row;
    }
    const auto track = stored<CZRPtzSmartObjectTrack>(ZR_CMD_GET_PTZ_SMART_TRACK, ZR_CMD_SET_PTZ_SMART_TRACK)
                           .perChannel()
                           .right(PtzRight)
                           .defaults(defaultSmartTrack)
                           .keep(keepSmartTrack)
                           .validate(checkSmartTrack);
    const auto timing = stored<CZRPTZTimingTask>(ZR_CGI_GET_TIMING_TASK, ZR_CGI_SET_TIMING_TASK)
                            .perChannel()
                            .right(PtzRight)
                            .defaults(defaultTimingTask)
                            .keep(keepTimingTask)
                            .validate(checkTimingTask);
    // The per-channel settings and the three dome reads all answer only on dome channels.
    for (const CommandRow &row : {track.readRow(), track.writeRow(), timing.readRow(), timing.writeRow(),
                                  channelRead(ZR_CMD_GET_PTZ_ADV, ZR_CFG_PTZ_ADV, readPtzAdv),
                                  channelRead(ZR_CMD_GET_PTZ_PRESETS, ZR_CFG_PTZ_PRESET_POINTS, readPresets),
                                  channelRead(ZR_CMD_GET_PTZ_CURRENT_PRESET, ZR_CFG_PTZ_CURRENT_PRESET, readCurrentPreset)})
        list << domeOnly(row);
    // The serial link of a channel is set before any dome answers on it.
    return list.rows() + linkRows();
}

} // namespace Ptz
} // namespace Emu
