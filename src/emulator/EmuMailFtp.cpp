/*
 * Emulates the device's mail, FTP, DDNS and address-access settings, along with the server tests
 * that go with them. The settings are generic stored objects, and each write passes a check
 * function here that compares the new schedules with those held or with the profile defaults. The
 * mail and DDNS tests share one ServerTests object per device, which holds the profile's scripted
 * durations and results plus the state of the running test. Those tests advance on the emulator
 * clock, so a client polls until the scripted duration has passed; the FTP test answers at once.
 */
#include "emulator/EmuMailFtp.h"

#include "emulator/EmuNetwork.h"
#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/base/ZRUtil.h"
#include "sdk/config/CZRServerCfg.h"

#include <QJsonObject>
#include <QSet>

#include <memory>

namespace Emu {

namespace {

// Slots per day in each generated schedule. Only the first slot of each day is filled.
constexpr int MailFtpSlotsPerDay = 4;

QJsonObject mailFtpSection(const Profile &p, const char *key)
{
    return p.json.value(QLatin1String(key)).toObject();
}

// A number of the profile's "serverTests" object within min..max, else `fallback`.
int scriptNumber(const Profile &p, const char *key, int fallback, int min, int max)
{
    const QJsonValue v = mailFtpSection(p, "serverTests").value(QLatin1String(key));
    // Non-numbers give the fallback, and numbers are clamped, so a duration of -5 becomes 0.
    return v.isDouble() ? qBound(min, v.toInt(), max) : fallback;
}

bool fitsField(const QString &text, int maxBytes)
{
    // Counts UTF-8 bytes, not characters: forty 2-byte characters need 80 bytes.
    return text.toUtf8().size() <= maxBytes;
}

// A server's host name and a mail address, as the device's 63-byte fields hold them.
constexpr int ServerNameBytes = 63;

bool isServerName(const QString &host)
{
    return ZRIsHostName(host, ServerNameBytes);
}

bool isMailAddress(const QString &text)
{
    return ZRIsMailAddress(text, ServerNameBytes);
}

qint64 clockNow()
{
    // All test timing reads the emulator's clock, so tests advance with emulated time rather than
    // wall time.
    return Emulator::instance().clock().nowMs();
}

// The schedules of every channel: the first span of each day covers the whole day for `kinds`.
template<class T> void addDaySchedules(T &cfg, const Profile &p, int kinds)
{
    // Capped at the container's maximum number of channels. A profile with no channels gets no
    // schedules.
    for (int c = 0; c < qMin(p.channelCount(), int(ZRChannelSchedules::MaxChannels)); ++c) {
        CZRAlarmScheduleCfg schedule(MailFtpSlotsPerDay);
        for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
            *schedule.GetPeriod(d, 0) = CZRTimePeriod(CZRTime(2000, 1, 1, 0, 0, 0), CZRTime(2000, 1, 1, 23, 59, 59), kinds);
        cfg.AddSchedule(schedule);
    }
}

// Every schedule keeps the channels and slots the device gave, and no span ends before it begins.
bool schedulesFit(const ZRChannelSchedules &next, const ZRChannelSchedules &held)
{
    // The schedule count must match, so a write cannot add or drop channels.
    if (next.GetScheduleCount() != held.GetScheduleCount())
        return false;
    for (int c = 0; c < next.GetScheduleCount(); ++c) {
        const CZRAlarmScheduleCfg &s = *next.GetSchedule(c);
        if (!s.HasSameSlots(*held.GetSchedule(c)))
            return false;
        for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
            for (int i = 0; i < s.GetPeriodCount(d); ++i) {
                const CZRTimePeriod &period = *s.GetPeriod(d, i);
                // Compares seconds since midnight: 08:00:00 is 28800 and 07:59:59 is 28799, so a
                // span from 08:00 to 07:59:59 with any kind enabled is refused. Spans with nothing
                // enabled are not checked.
                const auto second = [](const CZRTime &t) { return t.GetHour() * 3600 + t.GetMinute() * 60 + t.GetSecond(); };
                if (period.IsHaveAnyEnable() && second(period.GetEndTime()) < second(period.GetStartTime()))
                    return false;
            }
    }
    return true;
}

// --- the device's test runs ----------------------------------------------------------------------

// What the mail and DDNS tests of the device are doing, and how the profile scripts them.
class ServerTests final : public ZRConfigValue<ServerTests, ZR_CFG_EMU_SERVER_TESTS>
{
public:
    // Scripted values from the profile's "serverTests". A result of -1 means the outcome is worked
    // out from what is tested.
    int mailDurationMs = 3000;
    int mailResult = -1; // -1: decided from the record under test
    int ddnsDurationMs = 2000;
    int ddnsResult = -1;
    int ftpResult = -1;

    // State of the tests in progress, set by testEmail and startDdnsTest and read by later polls.
    bool mailRunning = false;
    qint64 mailStart = 0;
    // The session that started the mail test. Other sessions see "another user" while it runs.
    ZRHandle mailOwner = 0;
    int mailOutcome = 0;
    bool ddnsStarted = false;
    qint64 ddnsStart = 0;
    int ddnsOutcome = 0;

    const char *GetTypeName() const override { return "ServerTests"; }
    FieldList Fields() const override
    {
        // Only the two flags are listed.
        return {{QStringLiteral("mailRunning"), QString::number(mailRunning)},
                {QStringLiteral("ddnsStarted"), QString::number(ddnsStarted)}};
    }
};

IZRConfig *defaultServerTests(const Profile &p, int)
{
    auto *t = new ServerTests;
    // Durations are clamped to 0..600000 ms and the mail and DDNS results to -1..1000. ftpResult
    // may go down to -1000 because it is returned as the call's result.
    t->mailDurationMs = scriptNumber(p, "mailDurationMs", t->mailDurationMs, 0, 600000);
    t->mailResult = scriptNumber(p, "mailResult", -1, -1, 1000);
    t->ddnsDurationMs = scriptNumber(p, "ddnsDurationMs", t->ddnsDurationMs, 0, 600000);
    t->ddnsResult = scriptNumber(p, "ddnsResult", -1, -1, 1000);
    t->ftpResult = scriptNumber(p, "ftpResult", -1, -1000, 1000);
    return t;
}

ServerTests &serverTests(Device &device)
{
    // Stored under the mail-test code with index 0 and shared by the mail, FTP and DDNS tests.
    return static_cast<ServerTests &>(device.object(ZR_CMD_EMAIL_TEST, 0, defaultServerTests));
}

// --- e-mail --------------------------------------------------------------------------------------

IZRConfig *defaultEmail(const Profile &p, int)
{
    auto *cfg = new CZREmailCfg;
    const QJsonObject e = mailFtpSection(p, "email");
    cfg->SetEnabled(e.value(QStringLiteral("enabled")).toBool(false));
    // Each text is cut to 63 characters, while checkEmail later counts bytes.
    cfg->SetSmtpServer(e.value(QStringLiteral("server")).toString(QStringLiteral("smtp.example.com")).left(63));
    cfg->SetSender(e.value(QStringLiteral("sender")).toString(QStringLiteral("recorder@example.com")).left(63));
    cfg->SetReceiver1(e.value(QStringLiteral("receiver")).toString(QStringLiteral("security@example.com")).left(63));
    cfg->SetReceiver2(e.value(QStringLiteral("receiver2")).toString(QStringLiteral("operator@example.com")).left(63));
    cfg->SetReceiver3(e.value(QStringLiteral("receiver3")).toString(QStringLiteral("guard@example.com")).left(63));
    cfg->SetSubject(e.value(QStringLiteral("subject")).toString(QStringLiteral("Alarm")).left(63));
    addDaySchedules(*cfg, p, ZRDEFENSE_NORMAL);
    return cfg;
}

int checkEmail(const CommandContext &ctx, const CZREmailCfg &cfg)
{
    const int max = CZREmailCfg::MaxTextLength;
    // Checks run in this order: ranges, field sizes, addresses (only when enabled), then
    // schedules.
    if (!cfg.InRange())
        return ZR_ERR_BAD_ARGUMENT;
    for (const QString &text : {cfg.GetSmtpServer(), cfg.GetUserName(), cfg.GetPassword().text(), cfg.GetSender(),
                                cfg.GetReceiver1(), cfg.GetReceiver2(), cfg.GetReceiver3(), cfg.GetSubject()})
        if (!fitsField(text, max))
            return ZR_ERR_BAD_ARGUMENT;
    // A disabled record may hold any text that fits. An enabled one needs a valid server name and
    // sender; the receivers are not checked here.
    if (cfg.GetEnabled() && (!isServerName(cfg.GetSmtpServer()) || !isMailAddress(cfg.GetSender())))
        return ZR_ERR_BAD_ARGUMENT;
    // Compares against the stored record or, before any write, a freshly built default that the
    // unique_ptr frees on return.
    const auto *stored = zrconfig_cast<CZREmailCfg>(ctx.device.peek(ZR_CMD_GET_EMAIL, 0));
    const std::unique_ptr<IZRConfig> fallback(defaultEmail(ctx.device.profile(), 0));
    const CZREmailCfg &held = stored ? *stored : static_cast<const CZREmailCfg &>(*fallback);
    return schedulesFit(cfg, held) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// The test state is the device's to report.
void keepEmailState(CZREmailCfg &next, const CZREmailCfg &held)
{
    // Copies the held test state into every written record, so a write never changes it.
    next.SetTestState(held.GetTestState());
}

int mailOutcomeOf(const CZREmailCfg &cfg)
{
    // The order sets the outcome: a bad server reports a failed connection even when the addresses
    // are also bad. Only the first receiver is checked.
    if (!isServerName(cfg.GetSmtpServer()))
        return CZREmailCfg::TestConnectFailed;
    if (!isMailAddress(cfg.GetSender()) || !isMailAddress(cfg.GetReceiver1()))
        return CZREmailCfg::TestMailError;
    return CZREmailCfg::TestSent;
}

// Starts a test with the record given, or reports the running one: running until its time on
// the clock is up, then its outcome, once. Another session's running test is "another user".
int testEmail(CommandContext &ctx)
{
    auto *cfg = zrconfig_cast<CZREmailCfg>(ctx.out);
    if (!cfg)
        return ZR_ERR_BAD_ARGUMENT;
    ServerTests &t = serverTests(ctx.device);
    const qint64 now = clockNow();
    // Another session's test blocks others only while it lasts. Once its time is up, the next
    // caller takes over and starts its own test.
    if (t.mailRunning && t.mailOwner != ctx.session.handle && now - t.mailStart < t.mailDurationMs) {
        cfg->SetTestState(CZREmailCfg::TestOtherUser);
        return ZR_OK;
    }
    // A new test starts when none is running or the caller is not its owner. The owner's repeated
    // calls keep the original start time and outcome.
    if (!t.mailRunning || t.mailOwner != ctx.session.handle) {
        t.mailRunning = true;
        t.mailStart = now;
        t.mailOwner = ctx.session.handle;
        // The outcome is fixed at the start, from the scripted result or from the record sent with
        // the first call.
        t.mailOutcome = t.mailResult >= 0 ? t.mailResult : mailOutcomeOf(*cfg);
    }
    // With a duration of 3000 ms and a start at 10000 ms, a poll at 12000 reports running. A poll
    // at 13000 reports the outcome and ends the test, so the next call starts a new one.
    if (now - t.mailStart < t.mailDurationMs) {
        cfg->SetTestState(CZREmailCfg::TestRunning);
        return ZR_OK;
    }
    t.mailRunning = false;
    cfg->SetTestState(t.mailOutcome);
    return ZR_OK;
}

// --- FTP -----------------------------------------------------------------------------------------

IZRConfig *defaultFtp(const Profile &p, int)
{
    auto *cfg = new CZRFtpCfg;
    const QJsonObject f = mailFtpSection(p, "ftp");
    // Two entries, one per upload type, in this order. checkFtp requires every write to keep that
    // count and order.
    for (int type : {CZRFtpServerInfo::Record, CZRFtpServerInfo::Picture}) {
        CZRFtpServerInfo info;
        info.SetUploadType(type);
        info.SetServer(f.value(QStringLiteral("server")).toString(QStringLiteral("192.168.1.20")).left(63));
        info.SetUserName(f.value(QStringLiteral("user")).toString(QStringLiteral("uploader")).left(63));
        // The directory is fixed per type; only the server and user come from the profile.
        info.SetDirectory(type == CZRFtpServerInfo::Record ? QStringLiteral("record") : QStringLiteral("picture"));
        cfg->AddFtp(info);
    }
    addDaySchedules(*cfg, p, ZRDEFENSE_NORMAL);
    return cfg;
}

// A directory name the server takes: one name, no control or reserved characters.
bool isDirectoryName(const QString &dir)
{
    // Refuses control characters and the path and wildcard characters. An empty name passes this
    // check.
    for (const QChar c : dir)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    return dir != QLatin1String(".") && dir != QLatin1String("..");
}

int checkFtp(const CommandContext &ctx, const CZRFtpCfg &cfg)
{
    const auto *stored = zrconfig_cast<CZRFtpCfg>(ctx.device.peek(ZR_CMD_GET_FTP, 0));
    const std::unique_ptr<IZRConfig> fallback(defaultFtp(ctx.device.profile(), 0));
    const CZRFtpCfg &held = stored ? *stored : static_cast<const CZRFtpCfg &>(*fallback);
    // A write must keep the entry count, each position's upload type and the schedules.
    if (cfg.GetFtpCount() != held.GetFtpCount() || !schedulesFit(cfg, held))
        return ZR_ERR_BAD_ARGUMENT;
    const int max = CZRFtpServerInfo::MaxTextLength;
    for (int i = 0; i < cfg.GetFtpCount(); ++i) {
        const CZRFtpServerInfo &e = *cfg.GetFtp(i);
        if (!e.InRange() || e.GetUploadType() != held.GetFtp(i)->GetUploadType() || !fitsField(e.GetServer(), max)
            || !fitsField(e.GetUserName(), max) || !fitsField(e.GetPassword().text(), max)
            || !fitsField(e.GetDirectory(), max) || !isDirectoryName(e.GetDirectory()))
            return ZR_ERR_BAD_ARGUMENT;
        // The server name is checked only for enabled entries.
        if (e.GetEnabled() && !isServerName(e.GetServer()))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// The server test's answer is the call's result: 0 available, 1 no connection, 2 login refused.
int testFtp(CommandContext &ctx)
{
    const auto *entry = zrconfig_cast<CZRFtpServerInfo>(ctx.in);
    if (!entry)
        return ZR_ERR_BAD_ARGUMENT;
    const ServerTests &t = serverTests(ctx.device);
    // Any scripted result other than -1 is returned as it is, whatever the entry holds.
    if (t.ftpResult != -1)
        return t.ftpResult;
    if (!isServerName(entry->GetServer()))
        return CZRFtpServerInfo::ConnectFailed;
    // Anonymous login skips the account check; otherwise both user and password must be non-empty.
    if (!entry->GetAnonymous() && (entry->GetUserName().isEmpty() || entry->GetPassword().isEmpty()))
        return CZRFtpServerInfo::LoginFailed;
    return CZRFtpServerInfo::Available;
}

// --- DDNS ----------------------------------------------------------------------------------------

IZRConfig *defaultDdns(const Profile &p, int)
{
    auto *cfg = new CZRDdnsCfg;
    const QJsonObject d = mailFtpSection(p, "ddns");
    // Missing keys give empty strings, so there is no default domain or user.
    cfg->SetDomainName(d.value(QStringLiteral("domain")).toString().left(63));
    cfg->SetUserName(d.value(QStringLiteral("user")).toString().left(63));
    return cfg;
}

int checkDdns(const CommandContext &, const CZRDdnsCfg &cfg)
{
    const int max = CZRDdnsCfg::MaxTextLength;
    if (!cfg.InRange() || !fitsField(cfg.GetDomainName(), max) || !fitsField(cfg.GetUserName(), max)
        || !fitsField(cfg.GetPassword().text(), max))
        return ZR_ERR_BAD_ARGUMENT;
    // Registration needs a name and an account on the service.
    if (!cfg.GetEnabled())
        return ZR_OK;
    // An enabled record without an account answers ZR_ERR_FAILED, unlike the BAD_ARGUMENT a
    // malformed domain gets.
    if (cfg.GetUserName().isEmpty() || cfg.GetPassword().text().isEmpty())
        return ZR_ERR_FAILED;
    return isServerName(cfg.GetDomainName()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int startDdnsTest(CommandContext &ctx)
{
    const auto *info = zrconfig_cast<CZRDDNSTESTInfo>(ctx.in);
    if (!info)
        return ZR_ERR_BAD_ARGUMENT;
    // All three fields must be non-empty. The domain's form only affects the outcome.
    if (info->GetDomainName().isEmpty() || info->GetUserName().isEmpty() || info->GetPassword().isEmpty())
        return ZR_ERR_BAD_ARGUMENT;
    ServerTests &t = serverTests(ctx.device);
    // Starting again overwrites any earlier test. There is no owner, so every session reads the
    // latest one.
    t.ddnsStarted = true;
    t.ddnsStart = clockNow();
    // The scripted result when one is set; otherwise success only for a well-formed domain.
    t.ddnsOutcome = t.ddnsResult >= 0 ? t.ddnsResult
        : isServerName(info->GetDomainName()) ? int(CZRDDNSTESTInfo::Succeeded)
                                               : int(CZRDDNSTESTInfo::Failed);
    return ZR_OK;
}

int readDdnsTest(CommandContext &ctx)
{
    auto *info = zrconfig_cast<CZRDDNSTESTInfo>(ctx.out);
    if (!info)
        return ZR_ERR_BAD_ARGUMENT;
    const ServerTests &t = serverTests(ctx.device);
    if (!t.ddnsStarted)
        return ZR_ERR_NOT_FOUND; // no test to report on
    // Reports Running until the duration has passed, then the same outcome on every later read.
    // Unlike the mail test, it is never reset by reading.
    info->SetTestState(clockNow() - t.ddnsStart < t.ddnsDurationMs ? int(CZRDDNSTESTInfo::Running) : t.ddnsOutcome);
    return ZR_OK;
}

// --- access control ------------------------------------------------------------------------------

int checkIpAccess(const CommandContext &, const CZRIpAccessCfg &cfg)
{
    if (!cfg.InRange())
        return ZR_ERR_BAD_ARGUMENT;
    // Each list is checked on its own, so one address may be both blocked and trusted.
    for (int type : {CZRIpAccessCfg::Blocked, CZRIpAccessCfg::Trusted}) {
        QSet<unsigned> seen;
        for (const CZRIpAccessInfo &e : cfg.GetList(type)) {
            // Refuses 0, all ones, and any address repeated within a list.
            if (e.address == 0 || e.address == 0xFFFFFFFFu || seen.contains(e.address))
                return ZR_ERR_BAD_ARGUMENT;
            seen.insert(e.address);
        }
    }
    return ZR_OK;
}

} // namespace

QVector<CommandRow> mailFtpRows()
{
    RowList list;
    // Every row here needs the network right. The mail record also passes through keepEmailState
    // and checkEmail.
    list << stored<CZREmailCfg>(ZR_CMD_GET_EMAIL, ZR_CMD_SET_EMAIL)
                .right(NetworkRight)
                .defaults(defaultEmail)
                .keep(keepEmailState)
                .validate(checkEmail)
         << command(ZR_CMD_EMAIL_TEST, ArgPos::Both, ZR_CFG_EMAIL, testEmail, NetworkRight)
         << stored<CZRFtpCfg>(ZR_CMD_GET_FTP, ZR_CMD_SET_FTP).right(NetworkRight).defaults(defaultFtp).validate(checkFtp)
         << command(ZR_CMD_FTP_TEST, ArgPos::In, ZR_CFG_FTP_SERVER, testFtp, NetworkRight)
         << stored<CZRDdnsCfg>(ZR_CMD_GET_DDNS, ZR_CMD_SET_DDNS).right(NetworkRight).defaults(defaultDdns).validate(checkDdns)
         << command(ZR_CMD_DDNS_TEST_START, ArgPos::In, ZR_CFG_DDNS_TEST, startDdnsTest, NetworkRight)
         << command(ZR_CMD_DDNS_TEST_STATE, ArgPos::Out, ZR_CFG_DDNS_TEST, readDdnsTest, NetworkRight)
         << stored<CZRIpAccessCfg>(ZR_CMD_GET_IPACCESS, ZR_CMD_SET_IPACCESS).right(NetworkRight).validate(checkIpAccess);
    return list.rows();
}

} // namespace Emu
