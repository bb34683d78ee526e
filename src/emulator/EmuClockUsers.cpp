/*
 * Serves the device's clock, its list of online clients and the record state of each channel, from
 * objects the device keeps and builds from the profile on first use. The clock stores the date and
 * time last set, together with a ClockMark noting when that happened on the emulator's Clock.
 * Every read adds the time run since then, and a successful write moves the mark to now. The
 * stored online list holds only the profile's other clients. Each read puts the asking session
 * first, with a login time fixed the first time that session asks, and acting on a client removes
 * it from the stored list.
 */
#include "emulator/EmuClockUsers.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZROnlineUserCfg.h"
#include "sdk/config/CZRRecordStatusCfg.h"
#include "sdk/config/CZRTimeCfg.h"

#include <QHash>
#include <QJsonArray>

namespace Emu {

namespace {

// Two thousand characters, far more than any text field holds, placed in every text field of the
// filled-out online list.
const QString clockUsersHostileText(2000, QLatin1Char('W'));

// Reads a JSON number, clamps it to min..max and truncates it to int. Anything that is not a
// number, including a missing key, gives fallback. For example, zone 70000 with max 0xFFFF gives
// 65535, and 12.7 gives 12.
int clockUsersInt(const QJsonObject &o, const char *key, int fallback, int min, int max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? int(qBound<double>(min, v.toDouble(), max)) : fallback;
}

// A value that is not a string gives fallback. A longer string is cut to MaxProfileText
// characters.
QString clockUsersText(const QJsonObject &o, const char *key, const QString &fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().left(MaxProfileText) : fallback;
}

// "2024-02-29T13:05:09" from a profile; `fallback` when absent or not a date and time.
CZRTime clockUsersDateTime(const QJsonObject &o, const char *key, const CZRTime &fallback)
{
    const QDateTime dt = QDateTime::fromString(clockUsersText(o, key, QString()), Qt::ISODate);
    return dt.isValid() ? CZRTime::FromQDateTime(dt) : fallback;
}

// --- the clock ---------------------------------------------------------------------------------

// When the stored date and time was set, on the emulator's clock, and when each session of this
// device first asked who is online (its login time, as the device clock read then). Kept with the
// device's stored objects, so it lives and resets with the device.
class ClockMark final : public ZRConfigValue<ClockMark, ZR_CFG_EMU_CLOCK_MARK>
{
public:
    // Emulator clock time in ms of the last successful clock write, or of when the mark was
    // created; deviceNow counts run time from here.
    qint64 setAtMs = 0;
    // Packed device time of each session's first online-user read, keyed by handle. An entry is
    // added once and reused on later reads.
    QHash<ZRHandle, uint32_t> loginTimes;

    const char *GetTypeName() const override { return "ClockMark"; }
    // Only setAtMs is listed; the login times are not among the fields.
    FieldList Fields() const override { return {{QStringLiteral("setAtMs"), QString::number(setAtMs)}}; }
};

// Creating the mark starts the run time at that moment, so a device whose clock was never written
// runs on from the first access of the mark.
IZRConfig *defaultClockMark(const Profile &, int)
{
    auto *mark = new ClockMark;
    mark->setAtMs = Emulator::instance().clock().nowMs();
    return mark;
}

ClockMark &clockMark(Device &device)
{
    // Kept under the set-time code at index 0, apart from the time settings themselves, which sit
    // under the get-time code.
    return static_cast<ClockMark &>(device.object(ZR_CMD_SET_TIMECFG, 0, defaultClockMark));
}

IZRConfig *defaultTimeCfg(const Profile &p, int)
{
    const QJsonObject t = p.json.value(QLatin1String("time")).toObject();
    auto *cfg = new CZRTimeCfg;
    // A zone the table has no row for leaves the default zone of CZRTimeCfg in place.
    const int zone = clockUsersInt(t, "zone", cfg->GetTimeZone(), 0, 0xFFFF);
    if (CZRTimeCfg::ZoneRow(zone) >= 0)
        cfg->SetTimeZone(zone);
    // Without a usable profile value the device starts at the fixed fallback time. The packed word
    // is derived from the time actually set, so the two agree.
    cfg->SetTime(clockUsersDateTime(t, "dateTime", CZRTime(2024, 1, 1)));
    cfg->SetPackedTime(CZRTimeCfg::PackDateTime(cfg->GetTime()));
    // Missing or non-boolean values read as false.
    cfg->SetAutoSyncSupported(t.value(QLatin1String("autoSyncSupported")).toBool());
    cfg->SetAutoSync(t.value(QLatin1String("autoSync")).toBool());
    return cfg;
}

// The device's local date and time now: what was set, run on since.
CZRTime deviceNow(Device &device)
{
    const auto &held = static_cast<const CZRTimeCfg &>(device.object(ZR_CMD_GET_TIMECFG, 0, defaultTimeCfg));
    const QDateTime set = held.GetTime().ToQDateTime();
    // An invalid stored time is returned as stored, without running on.
    if (!set.isValid())
        return held.GetTime();
    // Negative run time counts as zero, and the clock advances in whole seconds. For example, a
    // time set to 13:05:09 with 2500 ms run since reads 13:05:11.
    const qint64 ranMs = Emulator::instance().clock().nowMs() - clockMark(device).setAtMs;
    return CZRTime::FromQDateTime(set.addSecs(qMax<qint64>(0, ranMs / 1000)));
}

int readClock(CommandContext &ctx)
{
    auto *out = zrconfig_cast<CZRTimeCfg>(ctx.out);
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    // The running time is taken first. assignFrom then copies the stored zone and sync flags, and
    // the time and packed word are overwritten, so the reply shows the clock as it runs rather
    // than as it was set.
    const CZRTime now = deviceNow(ctx.device);
    out->assignFrom(ctx.device.object(ZR_CMD_GET_TIMECFG, 0, defaultTimeCfg));
    out->SetTime(now);
    out->SetPackedTime(CZRTimeCfg::PackDateTime(now));
    return ZR_OK;
}

int checkClock(const CommandContext &, const CZRTimeCfg &cfg)
{
    const CZRTime &t = cfg.GetTime();
    // The zone must have a table row, the time must be valid and the year must fall within
    // MinYear..MaxYear; any miss refuses the whole write.
    const bool inYears = t.GetYear() >= CZRTimeCfg::MinYear && t.GetYear() <= CZRTimeCfg::MaxYear;
    return CZRTimeCfg::ZoneRow(cfg.GetTimeZone()) >= 0 && t.IsValid() && inYears ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// Whether it follows the computer is the device's to say; the packed word follows the fields.
void keepClockFacts(CZRTimeCfg &next, const CZRTimeCfg &held)
{
    // The client cannot claim sync support. When the device has none, the held sync setting is
    // kept, so a write cannot switch it on.
    next.SetAutoSyncSupported(held.IsAutoSyncSupported());
    if (!held.IsAutoSyncSupported())
        next.SetAutoSync(held.GetAutoSync());
    // The packed word is rebuilt from the sent fields, so a packed value sent by the client that
    // disagrees with them is dropped.
    next.SetPackedTime(CZRTimeCfg::PackDateTime(next.GetTime()));
}

int writeClock(CommandContext &ctx)
{
    // Only a write the stored path accepts restarts the run time. A refused write leaves the clock
    // running from its previous mark.
    const int rc = writeStored(ctx);
    if (rc == ZR_OK)
        clockMark(ctx.device).setAtMs = Emulator::instance().clock().nowMs();
    return rc;
}

// Fills every field with out-of-range values: a zone far past any table row, an impossible time,
// an all-ones packed word and sync reported as supported.
void hostileClock(IZRConfig &out)
{
    auto &cfg = static_cast<CZRTimeCfg &>(out);
    cfg.SetTimeZone(0x7FFFFFFF);
    cfg.SetTime(CZRTime(0, 0, 0, 99, 99, 99));
    cfg.SetPackedTime(0xFFFFFFFFu);
    cfg.SetAutoSyncSupported(true);
}

// --- the online clients ------------------------------------------------------------------------

QJsonObject onlineUsersOf(const Profile &p)
{
    return p.json.value(QLatin1String("onlineUsers")).toObject();
}

uint8_t onlineUserFlags(const Profile &p)
{
    // Every entry carries LoginTimeFlag, and LongTimeFlag is added to all of them when the
    // profile's onlineUsers.longTime is true.
    const bool longTime = onlineUsersOf(p).value(QLatin1String("longTime")).toBool();
    return CZROnlineUser::LoginTimeFlag | (longTime ? CZROnlineUser::LongTimeFlag : 0);
}

// The other clients the profile lists; the asking session is added at each read.
IZRConfig *defaultOnlineUsers(const Profile &p, int)
{
    auto *cfg = new CZROnlineUserCfg;
    for (const QJsonValue &v : onlineUsersOf(p).value(QLatin1String("others")).toArray()) {
        const QJsonObject o = v.toObject();
        CZROnlineUser user;
        user.SetUserName(clockUsersText(o, "user", QString()));
        user.SetAddress(clockUsersText(o, "address", QString()));
        user.SetLoginType(clockUsersText(o, "type", QStringLiteral("Client")));
        user.SetFlags(onlineUserFlags(p));
        // An entry without a valid loginTime loses LoginTimeFlag, which marks its login time as
        // absent.
        const CZRTime login = clockUsersDateTime(o, "loginTime", CZRTime(0, 0, 0));
        if (login.IsValid())
            user.SetLoginTime(CZRTimeCfg::PackDateTime(login));
        else
            user.SetFlags(user.GetFlags() & ~CZROnlineUser::LoginTimeFlag);
        // Stops at the first entry AddOnlineUser refuses and keeps the entries before it.
        if (!cfg->AddOnlineUser(user))
            break;
    }
    return cfg;
}

CZROnlineUser ownSession(const CommandContext &ctx)
{
    const Profile &p = ctx.device.profile();
    CZROnlineUser own;
    own.SetUserName(ctx.session.user);
    // The address comes from onlineUsers.clientAddress, or DefaultClientAddress when that is
    // absent. The login type follows whether the session logged in through the web.
    own.SetAddress(clockUsersText(onlineUsersOf(p), "clientAddress", QLatin1String(DefaultClientAddress)));
    own.SetLoginType(ctx.session.webLogin ? QStringLiteral("Web") : QStringLiteral("Client"));
    own.SetFlags(onlineUserFlags(p));
    ClockMark &mark = clockMark(ctx.device);
    // A session's first ask fixes its login time at the device clock of that moment. Later asks
    // return the same value, even after the clock is rewritten.
    if (!mark.loginTimes.contains(ctx.session.handle))
        mark.loginTimes.insert(ctx.session.handle, CZRTimeCfg::PackDateTime(deviceNow(ctx.device)));
    own.SetLoginTime(mark.loginTimes.value(ctx.session.handle));
    return own;
}

int readOnlineUsers(CommandContext &ctx)
{
    auto *out = zrconfig_cast<CZROnlineUserCfg>(ctx.out);
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    const auto &others = static_cast<const CZROnlineUserCfg &>(
        ctx.device.object(ZR_CMD_GET_ONLINEUSER, 0, defaultOnlineUsers));
    // The asking session always comes first. The profile's clients follow until the reply refuses
    // one.
    out->Clear();
    out->AddOnlineUser(ownSession(ctx));
    for (int i = 0; i < others.GetOnlineUserCount(); ++i)
        if (!out->AddOnlineUser(*others.GetOnlineUser(i)))
            break;
    return ZR_OK;
}

// The list comes back with one entry marked: that client is disconnected or blocked and leaves
// the list. The session that asks is not cut off by its own request.
int actOnOnlineUser(CommandContext &ctx)
{
    // The argument arrives in out: the client sends back the list it read, with an action set on
    // one entry.
    const auto *sent = zrconfig_cast<CZROnlineUserCfg>(ctx.out);
    if (!sent)
        return ZR_ERR_BAD_ARGUMENT;
    const CZROnlineUser *marked = nullptr;
    for (int i = 0; i < sent->GetOnlineUserCount(); ++i) {
        const CZROnlineUser *u = sent->GetOnlineUser(i);
        if (u->GetAction() == CZROnlineUser::NoAction)
            continue;
        // Entries with NoAction are skipped, and a second entry with an action refuses the
        // request, so exactly one entry may carry an action.
        if (marked)
            return ZR_ERR_BAD_ARGUMENT; // one client at a time
        marked = u;
    }
    // A list with no entry marked, or with an action other than Disconnect or Mask, is refused.
    if (!marked || (marked->GetAction() != CZROnlineUser::Disconnect && marked->GetAction() != CZROnlineUser::Mask))
        return ZR_ERR_BAD_ARGUMENT;
    // The asking session is rebuilt and compared, so a mark on its own entry is refused. That
    // entry never sits in the stored list.
    if (marked->SameClient(ownSession(ctx)))
        return ZR_ERR_BAD_ARGUMENT;
    auto &others = static_cast<CZROnlineUserCfg &>(ctx.device.object(ZR_CMD_GET_ONLINEUSER, 0, defaultOnlineUsers));
    for (int i = 0; i < others.GetOnlineUserCount(); ++i) {
        // Only the first stored client that matches the mark is removed, and the sent list is
        // logged as the write.
        if (others.GetOnlineUser(i)->SameClient(*marked)) {
            others.RemoveOnlineUser(i);
            ctx.device.recordWrite(ctx.row.code, 0, *sent);
            return ZR_OK;
        }
    }
    return ZR_ERR_NOT_FOUND; // gone already
}

void hostileOnlineUsers(IZRConfig &out)
{
    auto &cfg = static_cast<CZROnlineUserCfg &>(out);
    cfg.Clear();
    // Fills the list to MaxUsers entries, each with over-long text in every text field, all flags
    // set and an all-ones login time.
    for (int i = 0; i < CZROnlineUserCfg::MaxUsers; ++i) {
        CZROnlineUser u;
        u.SetUserName(clockUsersHostileText);
        u.SetAddress(clockUsersHostileText);
        u.SetLoginType(clockUsersHostileText);
        u.SetFlags(0xFF);
        u.SetLoginTime(0xFFFFFFFFu);
        cfg.AddOnlineUser(u);
    }
}

// --- the record state --------------------------------------------------------------------------

IZRConfig *defaultRecordStatus(const Profile &p, int)
{
    auto *cfg = new CZRRecordStatusCfg;
    const QJsonArray listed = p.json.value(QLatin1String("recordStatus")).toArray();
    // One entry per channel, capped at MaxChannels. A channel beyond the profile's recordStatus
    // array reads an empty object and takes every fallback: Stopped, video stream, NotGiven frame
    // rate and bitrate, and a 0 x 0 main-stream resolution.
    const int channels = qMin(p.channelCount(), int(CZRRecordStatusCfg::MaxChannels));
    for (int i = 0; i < channels; ++i) {
        const QJsonObject o = listed.at(i).toObject();
        CZRChannelRecordStatus c;
        const int none = CZRChannelRecordStatus::NotGiven;
        c.SetRecordState(clockUsersInt(o, "state", CZRChannelRecordStatus::Stopped, 0, 0xFF));
        c.SetStreamType(clockUsersInt(o, "stream", CZRChannelRecordStatus::VideoStream, 0, 0xFF));
        // NotGiven is also the lower bound, so smaller values become NotGiven; fps 300 is cut to
        // 240.
        c.SetFrameRate(clockUsersInt(o, "fps", none, none, 240));
        c.SetBitRate(clockUsersInt(o, "bitrate", none, none, 1 << 20));
        c.SetResolution(CZRChannelRecordStatus::MainStream,
                        CZRResolutionInfo(clockUsersInt(o, "width", 0, 0, 16384), clockUsersInt(o, "height", 0, 0, 16384)));
        c.SetRedundancy(o.value(QLatin1String("redundancy")).toBool());
        cfg->AddChannel(c);
    }
    return cfg;
}

void hostileRecordStatus(IZRConfig &out)
{
    auto &cfg = static_cast<CZRRecordStatusCfg &>(out);
    cfg.Clear();
    // Every channel slot gets extreme values, with the record state counting down from 0 by
    // channel index.
    for (int i = 0; i < CZRRecordStatusCfg::MaxChannels; ++i) {
        CZRChannelRecordStatus c;
        c.SetRecordState(-i);
        c.SetStreamType(0x7FFFFFFF);
        c.SetFrameRate(0x7FFFFFFF);
        c.SetBitRate(-0x7FFFFFFF);
        c.SetResolution(CZRChannelRecordStatus::MainStream, CZRResolutionInfo(0x7FFFFFFF, 0x7FFFFFFF));
        cfg.AddChannel(c);
    }
}

} // namespace

// Public entry to deviceNow for the other command files.
CZRTime deviceClockNow(Device &device)
{
    return deviceNow(device);
}

QVector<CommandRow> clockUserRows()
{
    // The builder attaches the right, defaults, keep and validate. The read and write handlers are
    // then replaced by readClock and writeClock, which still use the stored object and
    // writeStored.
    const auto clock = stored<CZRTimeCfg>(ZR_CMD_GET_TIMECFG, ZR_CMD_SET_TIMECFG)
                           .right(ClockRight)
                           .defaults(defaultTimeCfg)
                           .keep(keepClockFacts)
                           .validate(checkClock)
                           .hostile(hostileClock);
    CommandRow clockRead = clock.readRow();
    clockRead.handler = readClock;
    CommandRow clockWrite = clock.writeRow();
    clockWrite.handler = writeClock;
    RowList list;
    list << clockRead << clockWrite
         << command(ZR_CMD_GET_ONLINEUSER, ArgPos::Out, ZR_CFG_ONLINE_USER, readOnlineUsers, OnlineUsersRight,
                    hostileOnlineUsers)
         << command(ZR_CMD_ONLINEUSER_ACTION, ArgPos::Out, ZR_CFG_ONLINE_USER, actOnOnlineUser, SessionControlRight)
         << stored<CZRRecordStatusCfg>(ZR_CMD_GET_RECORDSTATUS, 0)
                .right(RecordStateRight)
                .defaults(defaultRecordStatus)
                .hostile(hostileRecordStatus);
    return list.rows();
}

} // namespace Emu
