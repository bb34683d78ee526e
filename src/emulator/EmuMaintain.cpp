/*
 * Emulates the device's maintenance commands: the stored maintenance settings, reboot, restoring
 * chosen setting groups or a factory reset, configuration export and import, and firmware upgrade.
 * An exported file carries only a random id, the model, the serial and a text digest of the
 * settings. The settings themselves stay in a process-wide map under that id, so an import
 * succeeds only for a file exported earlier in this process whose model and digest still match. An
 * upgrade parses the firmware image, then a thread per session reports progress on the emulator
 * clock through the caller's callback, and at the end writes the new version into the device info
 * and reboots. Starting an upgrade ends the session's previous one, and endUpgrades stops one
 * exchange or all of them.
 */
#include "emulator/EmuMaintain.h"

#include "emulator/EmuAlarm.h"
#include "emulator/EmuNetwork.h"
#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRAlarmCfg.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRSystemMaintain.h"

#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QRandomGenerator>
#include <QtEndian>

#include <atomic>
#include <mutex>
#include <thread>

namespace Emu {

namespace {

using M = CZRSystemMaintain;

// --- files --------------------------------------------------------------------------------------

quint32 crc32Of(const QByteArray &data)
{
    // Bitwise CRC-32 with the reflected polynomial 0xEDB88320 (the zlib checksum); `0u - (crc &
    // 1u)` is all ones when the low bit is set, so the polynomial is XORed in only then, without a
    // branch.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The final inversion makes empty data give 0.
    return ~crc;
}

constexpr char kFirmwareMagic[] = "ZRFW";
constexpr char kConfigMagic[] = "ZRCF";
constexpr quint16 kFormat = 1;
// readFile refuses larger files, which also bounds every buffer the parsers build from a file.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Keeps at most size - 1 bytes so at least one NUL always ends the field; "abc" with size 32
// becomes 3 bytes and 29 NULs.
QByteArray fixedText(const QString &text, int size)
{
    QByteArray bytes = text.toUtf8().left(size - 1);
    bytes.resize(size); // NUL-padded
    return bytes;
}

QString readFixedText(QDataStream &in, int size)
{
    QByteArray bytes(size, '\0');
    in.readRawData(bytes.data(), size);
    // Text ends at the first NUL; qstrnlen stops at size, so a field with no NUL is kept whole.
    return QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(size))));
}

bool readFile(const char *path, QByteArray *data)
{
    QFile file(QString::fromUtf8(path));
    // An empty path is refused before any open is tried; on failure *data is left untouched.
    if (!*path || !file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return false;
    *data = file.readAll();
    return true;
}

struct Firmware
{
    QString model, version;
    QByteArray payload;
    bool intact = false; // the payload matches its CRC
};

// False for a file that is no firmware image at all.
bool parseFirmware(const QByteArray &data, Firmware *fw)
{
    // Layout, little-endian: 4-byte magic, u16 format, u16 reserved, 32-byte model, 48-byte
    // version, u32 payload length, u32 payload CRC, then the payload, which starts at byte 96.
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    char magic[4];
    quint16 format = 0, reserved = 0;
    quint32 length = 0, crc = 0;
    if (in.readRawData(magic, 4) != 4 || memcmp(magic, kFirmwareMagic, 4) != 0)
        return false;
    in >> format >> reserved;
    fw->model = readFixedText(in, 32);
    fw->version = readFixedText(in, 48);
    in >> length >> crc;
    if (in.status() != QDataStream::Ok || format != kFormat)
        return false;
    fw->payload = data.mid(int(in.device()->pos()));
    // A wrong length or CRC still returns true with intact false, so startUpgrade accepts the file
    // and the failure appears only once the send has finished.
    fw->intact = quint32(fw->payload.size()) == length && crc32Of(fw->payload) == crc;
    return true;
}

// The configurations the device wrote to files, by the number the file carries.
struct Snapshot
{
    QString deviceKey;
    QString model;
    // A copy of the device's stored objects, which importConfig hands back to Device::restore.
    Device::Objects objects;
    QByteArray digest; // the file's description of them
};

std::mutex &snapshotLock()
{
    // Guards snapshots(), which export and import reach from different sessions.
    static std::mutex lock;
    return lock;
}

QMap<quint64, Snapshot> &snapshots()
{
    static QMap<quint64, Snapshot> kept;
    return kept;
}

QByteArray describe(const Device::Objects &objects)
{
    QByteArray text;
    // One line per object, "key/index dump", in the container's iteration order; importConfig
    // compares this text with the file's copy.
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it)
        text += QByteArray::number(it.key().first) + '/' + QByteArray::number(it.key().second) + ' '
            + it.value()->Dump().toUtf8() + '\n';
    return text;
}

// Layout, little-endian: magic, format, reserved, 32-byte model, 32-byte serial, u64 id, u32
// digest length, digest, and last a CRC-32 over every byte before it.
QByteArray configFile(const Profile &p, quint64 id, const QByteArray &digest)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kConfigMagic, 4);
    out << kFormat << quint16(0);
    out.writeRawData(fixedText(p.model, 32).constData(), 32);
    out.writeRawData(fixedText(p.serial, 32).constData(), 32);
    out << id << quint32(digest.size());
    out.writeRawData(digest.constData(), digest.size());
    out << crc32Of(data);
    return data;
}

// The snapshot a configuration file names, when the file is whole and from a device of this
// model; 0 otherwise.
quint64 snapshotOf(const QByteArray &data, const Profile &p, QByteArray *digest)
{
    // The trailing CRC is checked first; files under 8 bytes cannot hold one and are refused.
    if (data.size() < 8 || crc32Of(data.left(data.size() - 4)) != qFromLittleEndian<quint32>(data.constData() + data.size() - 4))
        return 0;
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    char magic[4];
    quint16 format = 0, reserved = 0;
    quint64 id = 0;
    quint32 length = 0;
    if (in.readRawData(magic, 4) != 4 || memcmp(magic, kConfigMagic, 4) != 0)
        return 0;
    in >> format >> reserved;
    const QString model = readFixedText(in, 32);
    // The serial is skipped, so a file from another device of the same model is accepted.
    readFixedText(in, 32);
    in >> id >> length;
    // Bounding length by the file size keeps the digest allocation from exceeding the input; the
    // read below then checks that the bytes are really there.
    if (in.status() != QDataStream::Ok || format != kFormat || model != p.model || length > quint32(data.size()))
        return 0;
    *digest = QByteArray(int(length), '\0');
    if (in.readRawData(digest->data(), int(length)) != int(length))
        return 0;
    // 0 is free as the failure value because exportConfig never issues id 0.
    return id;
}

// --- settings and restore -----------------------------------------------------------------------

IZRConfig *defaultMaintain(const Profile &p, int)
{
    auto *cfg = new M;
    const QJsonObject section = p.json.value(QStringLiteral("maintain")).toObject();
    unsigned supported = 0;
    for (const QJsonValue &bit : section.value(QStringLiteral("categories")).toArray())
        supported |= unsigned(bit.toInt());
    if (!section.contains(QStringLiteral("categories")))
        supported = M::General | M::Encode | M::Record | M::Network | M::Alarm | M::Detect | M::Ptz | M::Exception
            | M::Image | M::Storage;
    // FactoryReset and All are not groups that can be restored on their own, so they never appear
    // in the supported mask; restore handles FactoryReset separately.
    cfg->SetSupportedMask(supported & ~(unsigned(M::FactoryReset) | unsigned(M::All)));
    cfg->SetMinutesAllowed(section.value(QStringLiteral("minutesAllowed")).toBool(true));
    cfg->SetRebootDay(M::Never);
    cfg->SetRebootHour(3);
    return cfg;
}

// What the device supports is its own; a chosen set and files are never stored.
void keepMaintain(M &next, const M &held)
{
    next.SetSupportedMask(held.GetSupportedMask());
    next.SetMinutesAllowed(held.GetMinutesAllowed());
    // The chosen groups, file paths and callback take effect only in the command that carries
    // them, since the handlers read them from ctx.in and not from the stored object.
    next.SetChosenMask(0);
    next.SetUpgradeFile("", 0);
    next.SetCfgExportFile("");
    next.SetCfgImportFile("");
    next.SetProgressCallback(nullptr, nullptr);
}

int checkMaintain(const CommandContext &, const M &cfg)
{
    // With minutes not allowed, only minute 0 passes: a reboot minute of 30 gives
    // ZR_ERR_BAD_ARGUMENT.
    return cfg.InRange() && (cfg.GetMinutesAllowed() || cfg.GetRebootMinute() == 0) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// The stored settings each group covers. The alarm record is one command for every event type:
// its ports belong to the alarm group, the events of the picture to detection, the exception
// kinds to the exception group.
bool inGroups(unsigned mask, int key, int index)
{
    // Keys not listed belong to no group, so a group restore never resets them, while a factory
    // reset does.
    switch (key) {
    case ZR_CMD_GET_GENERALCFG:
        return mask & M::General;
    case ZR_CMD_GET_NETCFG:
    case ZR_CMD_GET_NTP:
    case ZR_CMD_GET_PPPOE:
    case ZR_CMD_GET_UPNP:
    case ZR_CMD_GET_UPNPTM:
    case ZR_CMD_GET_MULTICAST:
    case ZR_CMD_GET_BONJOUR:
    case ZR_CMD_GET_IPV6:
    case ZR_CMD_GET_SNMP:
    case ZR_CMD_GET_WIFI:
    case ZR_CMD_GET_MOBILE:
    case ZR_CMD_GET_EMAIL:
    case ZR_CMD_GET_FTP:
    case ZR_CMD_GET_DDNS:
    case ZR_CMD_GET_IPACCESS:
        return mask & M::Network;
    case ZR_CMD_GET_ALARMCFG: {
        const int type = Alarm::eventTypeAt(index);
        if (type == ZR_ALARM_EXCEPTION)
            return mask & M::Exception;
        return mask & (Alarm::isVideoEvent(type) ? M::Detect : M::Alarm);
    }
    case ZR_CMD_GET_LIGHTDETER:
        return mask & M::Alarm;
    case ZR_CMD_GET_MOTIONFILTER:
        return mask & M::Detect;
    case ZR_CMD_GET_CODECFG:
    case ZR_CGI_GET_COAX_AUDIO:
        return mask & M::Encode;
    case ZR_CMD_GET_RECORDCFG:
    case ZR_CMD_GET_RECORDCTRL:
        return mask & M::Record;
    case ZR_CMD_GET_PTZ_WATCH:
    case ZR_CMD_GET_PTZ_OSD:
    case ZR_CMD_GET_PTZ_SMART_TRACK:
    case ZR_CGI_GET_TIMING_TASK:
        return mask & M::Ptz;
    case ZR_CMD_GET_IMAGECFG:
    case ZR_CGI_ILLUMINATION_GET:
        return mask & M::Image;
    case ZR_CMD_GET_HDDCFG:
    case ZR_CMD_GET_HDDADVANCED:
        return mask & M::Storage;
    case ZR_CMD_GET_CHNMODE:
        return mask & M::ChannelMode;
    default:
        return false;
    }
}

const M *maintainIn(const CommandContext &ctx)
{
    return zrconfig_cast<M>(ctx.in);
}

int restore(CommandContext &ctx)
{
    const M *sent = maintainIn(ctx);
    if (!sent)
        return ZR_ERR_BAD_ARGUMENT;
    const auto &held = static_cast<const M &>(ctx.device.object(ZR_CMD_GET_MAINTAIN, 0, defaultMaintain));
    // All is stripped, so sending All by itself selects nothing and is refused below.
    const unsigned chosen = sent->GetChosenMask() & ~unsigned(M::All);
    const unsigned groups = chosen & ~unsigned(M::FactoryReset);
    if (groups & ~held.GetSupportedMask())
        return ZR_ERR_BAD_ARGUMENT; // a group this device cannot restore
    // Here the chosen groups are the ones kept. Sending FactoryReset with Network resets
    // everything except the network settings, the device info and the maintenance settings, then
    // reboots.
    if (chosen & M::FactoryReset) {
        // Everything back to the factory, except the groups to keep and the firmware it runs.
        ctx.device.resetWhere([groups](int key, int index) {
            return key != ZR_CMD_GET_DEVICEINFO && key != ZR_CMD_GET_MAINTAIN && !inGroups(groups, key, index);
        });
        Emulator::instance().reboot(ctx.session.deviceKey);
        return ZR_OK;
    }
    // Neither a group nor a factory reset was chosen.
    if (!groups)
        return ZR_ERR_BAD_ARGUMENT;
    ctx.device.resetWhere([groups](int key, int index) { return inGroups(groups, key, index); });
    // Only network or channel-mode changes restart the device.
    if (groups & (M::Network | M::ChannelMode))
        Emulator::instance().reboot(ctx.session.deviceKey);
    return ZR_OK;
}

int reboot(CommandContext &ctx)
{
    Emulator::instance().reboot(ctx.session.deviceKey);
    return ZR_OK;
}

int exportConfig(CommandContext &ctx)
{
    const M *sent = maintainIn(ctx);
    // A missing or empty export path is refused before anything is written.
    if (!sent || !*sent->GetCfgExportFile())
        return ZR_ERR_BAD_ARGUMENT;
    Snapshot kept{ctx.session.deviceKey, ctx.device.profile().model, ctx.device.snapshot(), {}};
    kept.digest = describe(kept.objects);
    quint64 id = 0;
    // Loops until the id is nonzero, because snapshotOf reports failure as 0.
    while (!id)
        id = QRandomGenerator::global()->generate64();
    QFile file(QString::fromUtf8(sent->GetCfgExportFile()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ZR_ERR_FAILED;
    const QByteArray data = configFile(ctx.device.profile(), id, kept.digest);
    if (file.write(data) != data.size())
        return ZR_ERR_FAILED;
    std::lock_guard<std::mutex> lock(snapshotLock());
    // The snapshot is recorded only after the whole file is written.
    snapshots().insert(id, kept);
    return ZR_OK;
}

int importConfig(CommandContext &ctx)
{
    const M *sent = maintainIn(ctx);
    QByteArray data, digest;
    // An empty, unreadable or oversized import file is a bad argument; damaged content is bad
    // data.
    if (!sent || !readFile(sent->GetCfgImportFile(), &data))
        return ZR_ERR_BAD_ARGUMENT;
    const quint64 id = snapshotOf(data, ctx.device.profile(), &digest);
    Device::Objects objects;
    {
        std::lock_guard<std::mutex> lock(snapshotLock());
        const auto it = snapshots().constFind(id);
        if (!id || it == snapshots().constEnd() || it->model != ctx.device.profile().model || it->digest != digest)
            return ZR_ERR_BAD_DATA; // damaged, foreign or unknown: nothing changes
        // The objects are copied under the lock, and the restore and reboot run after it is
        // released.
        objects = it->objects;
    }
    ctx.device.restore(objects);
    Emulator::instance().reboot(ctx.session.deviceKey);
    return ZR_OK;
}

// --- the upgrade exchange -----------------------------------------------------------------------

// One upgrade: the SDK side sends the file, the device writes it, and the progress reaches the
// caller's callback from this exchange's own thread, on the device clock.
struct Exchange
{
    std::thread thread;
    std::atomic<bool> stop{false};
    // Destroying an exchange stops its thread and waits for it, so the Exchange pointer runUpgrade
    // holds stays valid while the thread runs.
    ~Exchange()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
    }
};

std::mutex &exchangeLock()
{
    static std::mutex lock;
    return lock;
}

std::map<ZRHandle, std::unique_ptr<Exchange>> &exchanges()
{
    // At most one exchange per session handle.
    static std::map<ZRHandle, std::unique_ptr<Exchange>> running;
    return running;
}

struct UpgradePlan
{
    QString deviceKey;
    ZRUpgradeProgress callback = nullptr;
    void *user = nullptr;
    int size = 0;
    // Milliseconds on the emulator clock; startMs is when the command arrived.
    qint64 startMs = 0, sendMs = 0, writeMs = 0;
    int verdict = ZR_OK; // what the device finds once the file is sent
    QString version;
};

void runUpgrade(const UpgradePlan plan, Exchange *exchange)
{
    const Clock &clock = Emulator::instance().clock();
    // report drops a call identical to the previous one, so the 20 ms poll does not repeat
    // numbers. Every first report has done >= 0, so the -2 start always lets it through.
    int lastTotal = 1, lastDone = -2;
    const auto report = [&](int total, int done) {
        if (total == lastTotal && done == lastDone)
            return;
        lastTotal = total;
        lastDone = done;
        // Once stop is seen, no new callback starts.
        if (plan.callback && !exchange->stop)
            plan.callback(plan.user, total, done);
    };
    while (!exchange->stop) {
        const qint64 elapsed = clock.nowMs() - plan.startMs;
        if (elapsed < plan.sendMs) {
            // Sending reports (size, bytes sent so far). For 1000 bytes, sendMs 2000 and 500 ms
            // elapsed, done is 250. The product is taken in 64 bits because 64 MiB times 2000
            // overflows int.
            report(plan.size, int(qint64(plan.size) * elapsed / qMax<qint64>(plan.sendMs, 1)));
        } else if (plan.verdict != ZR_OK) {
            report(plan.size, plan.size);
            // A rejected image reports the full send and then (0, error code).
            report(0, plan.verdict);
            return;
        } else if (elapsed < plan.sendMs + plan.writeMs) {
            report(plan.size, plan.size);
            // Writing reports total -1 and a percentage; 1000 ms into a 4000 ms write gives 25.
            report(-1, int((elapsed - plan.sendMs) * 100 / qMax<qint64>(plan.writeMs, 1)));
        } else {
            report(-1, 100);
            // The new firmware runs after a restart. The device's own thread never waits for a
            // command in flight: it tries again until the emulator is free.
            int applied = -1;
            // A negative result means the emulator was busy, so the thread tries again every 2 ms
            // until it succeeds or is stopped.
            while (applied < 0 && !exchange->stop) {
                applied = Emulator::instance().tryWithDevice(plan.deviceKey, [&plan](Device &d) {
                    // The version is changed only when the device already holds a device-info
                    // object.
                    if (const auto *info = zrconfig_cast<CZRDeviceInfo>(d.peek(ZR_CMD_GET_DEVICEINFO, 0))) {
                        CZRDeviceInfo next = *info;
                        next.SetFirmwareVersion(plan.version);
                        d.store(ZR_CMD_GET_DEVICEINFO, 0, next);
                    }
                    Emulator::instance().reboot(plan.deviceKey);
                });
                if (applied < 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // A positive result ends with (0, -1); anything else ends with (0, ZR_ERR_OFFLINE).
            report(0, applied > 0 ? -1 : ZR_ERR_OFFLINE);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::unique_ptr<Exchange> takeExchange(ZRHandle handle)
{
    // The entry is removed under the lock, and the join happens in finish after the lock is
    // released, so other sessions are not held up by a thread that is still polling.
    std::lock_guard<std::mutex> lock(exchangeLock());
    const auto it = exchanges().find(handle);
    if (it == exchanges().end())
        return nullptr;
    std::unique_ptr<Exchange> taken = std::move(it->second);
    exchanges().erase(it);
    return taken;
}

void finish(std::unique_ptr<Exchange> exchange)
{
    // A session with no exchange has nothing to stop.
    if (!exchange)
        return;
    exchange->stop = true;
    if (exchange->thread.joinable())
        exchange->thread.join();
}

int startUpgrade(CommandContext &ctx)
{
    const M *sent = maintainIn(ctx);
    QByteArray data;
    Firmware fw;
    // Only unreadable files and non-firmware files fail here, with no thread started; a wrong
    // model or a broken CRC fails later through the callback.
    if (!sent || !readFile(sent->GetUpgradeFile(), &data) || !parseFirmware(data, &fw))
        return ZR_ERR_BAD_DATA;
    finish(takeExchange(ctx.session.handle)); // one exchange a session

    const Profile &p = ctx.device.profile();
    const QJsonObject timing = p.json.value(QStringLiteral("upgrade")).toObject();
    UpgradePlan plan;
    plan.deviceKey = ctx.session.deviceKey;
    plan.callback = sent->GetProgressCallback();
    plan.user = sent->GetProgressUser();
    plan.size = data.size();
    plan.startMs = Emulator::instance().clock().nowMs();
    // The profile's "upgrade" object may set the send and write times; the defaults are 2 and 4
    // seconds.
    plan.sendMs = timing.value(QStringLiteral("sendMs")).toInt(2000);
    plan.writeMs = timing.value(QStringLiteral("writeMs")).toInt(4000);
    plan.verdict = fw.model != p.model || !fw.intact ? ZR_ERR_BAD_DATA : ZR_OK;
    plan.version = fw.version;

    auto exchange = std::make_unique<Exchange>();
    Exchange *running = exchange.get();
    // The plan is copied into the thread. The raw pointer stays valid because the Exchange joins
    // its thread before it is destroyed.
    exchange->thread = std::thread(runUpgrade, plan, running);
    std::lock_guard<std::mutex> lock(exchangeLock());
    exchanges()[ctx.session.handle] = std::move(exchange);
    return ZR_OK;
}

int endUpgrade(CommandContext &ctx)
{
    // Succeeds even when no upgrade is running.
    finish(takeExchange(ctx.session.handle));
    return ZR_OK;
}

} // namespace

void endUpgrades(ZRHandle handle)
{
    // A nonzero handle stops that session's exchange only; zero stops every exchange.
    if (handle) {
        finish(takeExchange(handle));
        return;
    }
    std::map<ZRHandle, std::unique_ptr<Exchange>> all;
    {
        std::lock_guard<std::mutex> lock(exchangeLock());
        // The whole map is swapped out under the lock, and each thread is joined after the lock is
        // released.
        all.swap(exchanges());
    }
    for (auto &entry : all)
        finish(std::move(entry.second));
}

// Writes the layout parseFirmware reads, with a matching length and CRC, so the image parses as
// intact.
QByteArray firmwareImage(const QString &model, const QString &version, const QByteArray &payload)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kFirmwareMagic, 4);
    out << kFormat << quint16(0);
    out.writeRawData(fixedText(model, 32).constData(), 32);
    out.writeRawData(fixedText(version, 48).constData(), 48);
    out << quint32(payload.size()) << crc32Of(payload);
    out.writeRawData(payload.constData(), payload.size());
    return data;
}

QVector<CommandRow> maintainRows()
{
    // Each command that takes input expects a CZRSystemMaintain object.
    const int type = M::Type;
    RowList list;
    list << stored<M>(ZR_CMD_GET_MAINTAIN, ZR_CMD_SET_MAINTAIN)
                .right(MaintainRight)
                .defaults(defaultMaintain)
                .keep(keepMaintain)
                .validate(checkMaintain)
         << command(ZR_CMD_REBOOT, ArgPos::None, 0, reboot, ZRRight::ShutDown)
         << command(ZR_CMD_RESTORE, ArgPos::In, type, restore, ZRRight::DefaultConfig)
         << command(ZR_CMD_EXPORT_CONFIG, ArgPos::In, type, exportConfig, MaintainRight)
         << command(ZR_CMD_IMPORT_CONFIG, ArgPos::In, type, importConfig, ZRRight::DefaultConfig)
         << command(ZR_CMD_UPGRADE_START, ArgPos::Both, type, startUpgrade, ZRRight::SysUpgrade)
         << command(ZR_CMD_UPGRADE_END, ArgPos::Both, type, endUpgrade, ZRRight::SysUpgrade);
    return list.rows();
}

} // namespace Emu
