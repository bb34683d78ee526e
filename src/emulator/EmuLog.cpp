/*
 * Generates the device's log history from the profile and serves the log query, clear and settings
 * commands. defaultDeviceLog builds the history once, seeded from the profile's name and serial,
 * and it is stored under the query command's code. queryLog filters that history and clearLog
 * replaces it. Clearing reads the log settings, stored under the settings read code, to decide
 * whether to write a clearing entry. logRows gives each row the rights declared in the header, and
 * the generic stored-object rows handle the settings.
 */
#include "emulator/EmuLog.h"

#include "emulator/EmuClockUsers.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRLog.h"

#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <functional>

namespace Emu {

namespace {

// Every kind the history holds; details say what the kind is about.
enum class LogSubject { None, User, Address, Channel, Disk };
// Pairs a log kind with what its details text names, so each generated entry gets a fitting
// detail.
struct LogKindRow
{
    int kind;
    LogSubject subject;
};
// Rows are drawn from this table with equal chance, so every kind appears about equally often in a
// generated history.
const LogKindRow deviceLogKinds[] = {
    {ZR_LOG_POWER_ON, LogSubject::None},        {ZR_LOG_REBOOT, LogSubject::User},
    {ZR_LOG_NETWORK_ABORT, LogSubject::None},   {ZR_LOG_CONFIG_CHANGE, LogSubject::User},
    {ZR_LOG_CONFIG_SAVE, LogSubject::User},     {ZR_LOG_NO_DISK, LogSubject::Disk},
    {ZR_LOG_DISK_ERROR, LogSubject::Disk},      {ZR_LOG_BACKUP, LogSubject::Channel},
    {ZR_LOG_BACKUP_ERROR, LogSubject::Channel}, {ZR_LOG_MOTION, LogSubject::Channel},
    {ZR_LOG_ALARM_INPUT, LogSubject::Channel},  {ZR_LOG_VIDEO_LOSS, LogSubject::Channel},
    {ZR_LOG_RECORD_SEARCH, LogSubject::Channel}, {ZR_LOG_RECORD_DOWNLOAD, LogSubject::Channel},
    {ZR_LOG_PICTURE_DOWNLOAD, LogSubject::Channel}, {ZR_LOG_LOGIN, LogSubject::Address},
    {ZR_LOG_LOGOUT, LogSubject::Address},       {ZR_LOG_ADD_USER, LogSubject::User},
    {ZR_LOG_DELETE_USER, LogSubject::User},     {ZR_LOG_MODIFY_USER, LogSubject::User},
    {ZR_LOG_ADD_GROUP, LogSubject::User},       {ZR_LOG_DELETE_GROUP, LogSubject::User},
    {ZR_LOG_MODIFY_GROUP, LogSubject::User},    {ZR_LOG_MODIFY_PASSWORD, LogSubject::User},
    {ZR_LOG_LOCK_USER, LogSubject::Address},    {ZR_LOG_ILLEGAL_ACCESS, LogSubject::Address},
    {ZR_LOG_CLEAR, LogSubject::User},           {ZR_LOG_PLAYBACK_START, LogSubject::Channel},
    {ZR_LOG_PLAYBACK_STOP, LogSubject::Channel}, {ZR_LOG_RECORD_PLAYBACK, LogSubject::Channel},
};
constexpr int deviceLogKindCount = int(sizeof(deviceLogKinds) / sizeof(deviceLogKinds[0]));

int deviceLogInt(const QJsonObject &o, const char *key, int fallback, int min, int max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Only JSON numbers are used. The value is clamped as a double and then truncated, so 1e12
    // gives max and 2.9 gives 2. Strings, booleans and missing keys give the fallback.
    return v.isDouble() ? int(qBound<double>(min, v.toDouble(), max)) : fallback;
}

// The same profile gives the same history on every run.
quint32 deviceLogSeed(const Profile &p)
{
    // A byte-wise xor-then-multiply hash over the UTF-8 of "name/serial", so two profiles with the
    // same name and serial get the same history.
    quint32 hash = 2166136261u;
    for (const char c : (p.name + QLatin1Char('/') + p.serial).toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

// The history ends where the device's clock starts.
QDateTime deviceLogEnd(const Profile &p)
{
    const QJsonObject time = p.json.value(QLatin1String("time")).toObject();
    const QDateTime dt = QDateTime::fromString(time.value(QLatin1String("dateTime")).toString(), Qt::ISODate);
    // A missing or unreadable "time.dateTime" falls back to a fixed moment, which keeps the
    // history reproducible across runs.
    return dt.isValid() ? dt : QDateTime(QDate(2024, 1, 1), QTime(0, 0));
}

QString deviceLogDetails(LogSubject subject, const Profile &p, QRandomGenerator &gen)
{
    // At least one, so a channel number can always be drawn, even for a profile with no channels.
    const int channels = qMax(1, p.channelCount());
    switch (subject) {
    case LogSubject::User: {
        // Picks a random account from the profile, or a fixed name when the profile lists none.
        // The name is cut to the entry's details limit.
        const QString user = p.accounts.isEmpty() ? QStringLiteral("admin")
                                                  : p.accounts.at(int(gen.bounded(p.accounts.size()))).name;
        return user.left(CZRLogEntry::MaxDetails);
    }
    case LogSubject::Address:
        // A random host from a fixed range of twenty addresses.
        return QStringLiteral("192.168.1.%1").arg(100 + gen.bounded(20));
    case LogSubject::Channel:
        return QStringLiteral("CH%1").arg(1 + gen.bounded(channels));
    case LogSubject::Disk:
        return QStringLiteral("HDD%1").arg(1 + gen.bounded(2));
    case LogSubject::None:
        break;
    }
    // Kinds without a subject get empty details.
    return QString();
}

IZRConfig *defaultDeviceLog(const Profile &p, int)
{
    const QJsonObject o = p.json.value(QLatin1String("log")).toObject();
    // The count is clamped to 0..MaxEntries, and 0 gives an empty history. Days is clamped to
    // 1..MaxLogDays, so the span below is never zero.
    const int count = deviceLogInt(o, "entries", DefaultLogEntries, 0, CZRLogList::MaxEntries);
    const int days = deviceLogInt(o, "days", DefaultLogDays, 1, MaxLogDays);
    const QDateTime end = deviceLogEnd(p);
    QRandomGenerator gen(deviceLogSeed(p));
    QVector<qint64> ago;
    ago.reserve(count);
    for (int i = 0; i < count; ++i)
        ago << qint64(gen.bounded(quint32(days * 86400)));
    // Sorted from the largest offset down, so the entries run oldest to newest.
    std::sort(ago.begin(), ago.end(), std::greater<qint64>());
    auto *log = new CZRLogList;
    for (const qint64 seconds : ago) {
        // Kinds and details are drawn only after all the times, from the same generator. Changing
        // the order of these calls would change every generated history.
        const LogKindRow &row = deviceLogKinds[gen.bounded(deviceLogKindCount)];
        log->AddEntry(CZRLogEntry(CZRTime::FromQDateTime(end.addSecs(-seconds)), row.kind,
                                  deviceLogDetails(row.subject, p, gen)));
    }
    return log;
}

CZRLogList &deviceLog(Device &device)
{
    // Stored under the query command's code, so queryLog and clearLog work on the same list.
    return static_cast<CZRLogList &>(device.object(ZR_CMD_LOG_QUERY, 0, defaultDeviceLog));
}

IZRConfig *defaultLogCfg(const Profile &p, int)
{
    const QJsonObject o = p.json.value(QLatin1String("log")).toObject();
    auto *cfg = new CZRLogCfg;
    // Every switch defaults to true: "cover" and each category's "recorded" flag stay on unless
    // the profile sets them false.
    cfg->SetCover(o.value(QLatin1String("cover")).toBool(true));
    const QJsonObject recorded = o.value(QLatin1String("recorded")).toObject();
    // The key for each category sits at that category's number, so the order of this array must
    // follow the category constants.
    const char *const keys[] = {"", "system", "config", "storage", "alarm", "record", "account", "clear", "playback"};
    for (int category = ZR_LOG_SYSTEM; category < ZR_LOG_CATEGORY_COUNT; ++category)
        cfg->SetRecords(category, recorded.value(QLatin1String(keys[category])).toBool(true));
    return cfg;
}

bool inLogSpan(const QDateTime &t, const QDateTime &begin, const QDateTime &end)
{
    // Both ends are inclusive, and an entry with an invalid time never matches.
    return t.isValid() && t >= begin && t <= end;
}

int queryLog(CommandContext &ctx)
{
    const auto *query = zrconfig_cast<CZRLogQueryConditions>(ctx.in);
    auto *out = zrconfig_cast<CZRLogList>(ctx.out);
    // These casts check the type, and a wrong type answers BAD_ARGUMENT instead of being read as
    // the wrong object.
    if (!query || !out)
        return ZR_ERR_BAD_ARGUMENT;
    const int category = query->GetCategory();
    const QDateTime begin = query->GetBegin().ToQDateTime();
    const QDateTime end = query->GetEnd().ToQDateTime();
    // ZR_LOG_ALL is the lowest category accepted. A begin later than the end is not refused; it
    // simply matches nothing.
    if (category < ZR_LOG_ALL || category >= ZR_LOG_CATEGORY_COUNT || !begin.isValid() || !end.isValid())
        return ZR_ERR_BAD_ARGUMENT;
    const CZRLogList &log = deviceLog(ctx.device);
    // Cleared first so the answer holds only the matches, in stored order.
    out->Clear();
    for (int i = 0; i < log.GetEntryCount(); ++i) {
        const CZRLogEntry &e = *log.GetEntry(i);
        // ZR_LOG_ALL takes every kind; any other category keeps only the kinds that
        // ZRLogCategoryOf maps to it.
        if ((category == ZR_LOG_ALL || ZRLogCategoryOf(e.GetKind()) == category)
            && inLogSpan(e.GetTime().ToQDateTime(), begin, end))
            out->AddEntry(e);
    }
    return ZR_OK;
}

// The device starts a new log, whose first entry says who cleared it (when it records that).
int clearLog(CommandContext &ctx)
{
    CZRLogList fresh;
    // The settings are fetched with their defaults, so clearing works even before any settings
    // were written.
    const auto &settings = static_cast<const CZRLogCfg &>(ctx.device.object(ZR_CMD_GET_LOGCFG, 0, defaultLogCfg));
    if (settings.Records(ZR_LOG_CLEARING))
        fresh.AddEntry(CZRLogEntry(deviceClockNow(ctx.device), ZR_LOG_CLEAR, ctx.session.user));
    deviceLog(ctx.device) = fresh;
    // The record holds the new list, which carries at most the clearing entry.
    ctx.device.recordWrite(ctx.row.code, 0, fresh);
    return ZR_OK;
}

// Entries the client cannot take at their word: a count far beyond the list, kinds it does not
// know, times that are no time, and the longest details.
void hostileLogList(IZRConfig &out)
{
    auto &list = static_cast<CZRLogList &>(out);
    list.Clear();
    const QString details(CZRLogEntry::MaxDetails, QLatin1Char('W'));
    for (int i = 0; i < 1000; ++i)
        list.AddEntry(CZRLogEntry(i % 2 ? CZRTime(2099, 99, 99, 99, 99, 99) : CZRTime(2024, 1, 1), 0x7FFFFFFF - i, details));
    // Declares a count far above the 1000 entries the list actually holds.
    list.SetCount(0x7FFFFFFF);
}

} // namespace

QVector<CommandRow> logRows()
{
    // The row is InOut with two types: conditions come in as ZR_CFG_LOG_QUERY, and outType makes
    // the list go out as ZR_CFG_LOG_LIST.
    CommandRow query = command(ZR_CMD_LOG_QUERY, ArgPos::InOut, ZR_CFG_LOG_QUERY, queryLog, LogReadRight, hostileLogList);
    query.outType = ZR_CFG_LOG_LIST;
    const auto settings = stored<CZRLogCfg>(ZR_CMD_GET_LOGCFG, ZR_CMD_SET_LOGCFG).defaults(defaultLogCfg);
    // The rights of the generic stored rows are overridden: reading needs the log right, writing
    // the maintenance right.
    CommandRow settingsRead = settings.readRow();
    settingsRead.right = LogReadRight;
    CommandRow settingsWrite = settings.writeRow();
    settingsWrite.right = LogManageRight;
    RowList list;
    list << query << command(ZR_CMD_LOG_CLEAR, ArgPos::None, 0, clearLog, LogManageRight) << settingsRead
         << settingsWrite;
    return list.rows();
}

} // namespace Emu
