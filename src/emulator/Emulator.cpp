/*
 * Holds every emulated device and session in one process-wide instance and routes the SDK's calls
 * to them. Opening turns an address into a device key, loads that profile on first use, checks the
 * login against the device's accounts and hands out a handle. ioControl then checks the handle,
 * command row, arguments and rights, waits out any latency outside the lock, applies injected
 * faults and write adjustments, and runs the row's handler. PTZ and stream calls follow the same
 * handle rules, and test hooks set faults, latency and the offline and hostile modes under the
 * same recursive mutex.
 */
#include "emulator/Emulator.h"

#include "emulator/EmuAccounts.h"
#include "emulator/EmuCrop.h"
#include "emulator/EmuHttps.h"
#include "emulator/EmuMaintain.h"
#include "emulator/EmuPtz.h"

#include "emulator/EmuImage.h"
#include "emulator/EmuOsd.h"
#include "emulator/EmuScene.h"
#include "sdk/config/CZRUserAccount.h"
#include "sdk/config/ZRUserRights.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRBackend.h"
#include "sdk/ZRErrors.h"
#include "sdk/base/CZRUrl.h"
#include "sdk/base/ZRUtil.h"

#include <QFileInfo>

#include <algorithm>

namespace Emu {

namespace {

// Cap for both the command log and the PTZ log; the oldest entry is dropped to make room.
constexpr int MaxLogEntries = 10000;

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The device key an address names: a built-in profile, or (emu only) the path of a profile file.
QString deviceKeyOf(const CZRUrl &url)
{
    const QString scheme = url.GetScheme();
    const QString host = url.GetHost();
    // A built-in profile name in the host is the key for any scheme.
    if (isBuiltInProfile(host))
        return host;
    // A device's own web interface: its address on this machine.
    if (isWebScheme(scheme) && host == QLatin1String("127.0.0.1") && url.GetPort() > 0)
        return webDeviceAt(quint16(url.GetPort()));
    if (scheme != QLatin1String("emu"))
        return QString();
    QString candidate = host.isEmpty() ? url.GetPath().toQString() : host;
    while (candidate.size() > 1 && candidate.endsWith(QLatin1Char('/')))
        candidate.chop(1);
    const QFileInfo file(candidate);
    // The absolute path turns two spellings of one file into one device; a missing file or a
    // directory gives an empty key.
    return !candidate.isEmpty() && file.isFile() ? file.absoluteFilePath() : QString();
}

// scheme://host[:port] (or emu://<file path>) without credentials.
QString publicAddress(const CZRUrl &url, const QString &key)
{
    // User and password are left out; an address without a host shows the key, the profile file's
    // path, instead.
    QString host = url.GetHost().toQString();
    if (host.isEmpty())
        host = key;
    if (url.GetPort() > 0)
        host += QLatin1Char(':') + QString::number(url.GetPort());
    return url.GetScheme().toQString() + QStringLiteral("://") + host;
}

bool typeMatches(const IZRConfig *obj, int type)
{
    // A null object never matches.
    return obj && obj->GetType() == type;
}

} // namespace

Emulator &Emulator::instance()
{
    // A function-local static, so the one emulator is created on first use.
    static Emulator emu;
    return emu;
}

void Emulator::resetAll()
{
    // Upgrades and web interfaces are stopped before the lock is taken; then every device, handle,
    // log and fault is dropped and the clock goes back to automatic. The secret canary and the
    // next handle number are kept.
    endUpgrades(0);
    stopWebInterfaces();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_devices.clear();
    m_handles.clear();
    m_closed.clear();
    m_log.clear();
    m_ptz.clear();
    m_faults.clear();
    m_latency.clear();
    m_adjust.clear();
    m_offline = false;
    m_hostile = false;
    m_openFault = CodeFault();
    m_openNull = 0;
    m_lastOpenError.clear();
    m_lastOpenResult = ZR_OK;
    m_clock.setManual(false);
    resetAddedCommands();
}

void Emulator::failNext(int code, int error, int times)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // A count of zero or less, or ZR_OK as the error, clears the code's fault; anything else
    // replaces an earlier fault.
    if (times <= 0 || error == ZR_OK)
        m_faults.remove(code);
    else
        m_faults[code] = {error, times};
}

void Emulator::adjustNextWrite(int code, std::function<void(IZRConfig &)> adjust)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // One adjustment per code, replacing an earlier one; ioControl removes it on its first
    // successful write, so it applies once.
    m_adjust.insert(code, std::move(adjust));
}

void Emulator::setLatency(int code, int ms)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Zero or less clears the added latency.
    if (ms <= 0)
        m_latency.remove(code);
    else
        m_latency[code] = ms;
}

void Emulator::setOffline(bool offline)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_offline = offline;
}

bool Emulator::isOffline() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_offline;
}

void Emulator::setHostile(bool hostile)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_hostile = hostile;
}

void Emulator::setSecretCanary(const QString &canary)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_secretCanary = canary;
}

QString Emulator::secretCanary() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_secretCanary;
}

void Emulator::failOpen(int error, int times)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // ZR_OK clears the open fault by setting its count to zero.
    m_openFault = {error, error == ZR_OK ? 0 : times};
}

void Emulator::openWithNullHandle(int times)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // A negative count is treated as zero.
    m_openNull = qMax(0, times);
}

bool Emulator::applyFaultSpec(const QString &spec, QString *error)
{
    // Base 0 takes hex with 0x as well as decimal, e.g. "fail:0x20:-5:2" fails code 32 twice with
    // -5.
    const auto number = [](const QString &text, bool *ok) { return text.toInt(ok, 0); };
    // Entries are comma-separated kind:args and each valid one takes effect at once, so entries
    // before a bad one stay applied when false is returned.
    for (const QString &entry : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList f = entry.trimmed().split(QLatin1Char(':'));
        const QString kind = f.value(0);
        bool ok1 = true, ok2 = true, ok3 = true;
        if (kind == QLatin1String("offline") && f.size() == 1) {
            setOffline(true);
        } else if (kind == QLatin1String("hostile") && f.size() == 1) {
            setHostile(true);
        } else if (kind == QLatin1String("fail") && (f.size() == 3 || f.size() == 4)) {
            const int code = number(f[1], &ok1), err = number(f[2], &ok2);
            const int times = f.size() == 4 ? number(f[3], &ok3) : 1;
            // Errors must be negative and counts positive; the count defaults to 1.
            if (!(ok1 && ok2 && ok3) || err >= 0 || times <= 0)
                return *error = QStringLiteral("bad fault \"%1\"").arg(entry), false;
            failNext(code, err, times);
        } else if (kind == QLatin1String("latency") && f.size() == 3) {
            const int code = number(f[1], &ok1), ms = number(f[2], &ok2);
            // Latency must lie in 0..600000 ms; 0 clears it through setLatency.
            if (!(ok1 && ok2) || ms < 0 || ms > 600000)
                return *error = QStringLiteral("bad fault \"%1\"").arg(entry), false;
            setLatency(code, ms);
        } else if (kind == QLatin1String("openfail") && (f.size() == 2 || f.size() == 3)) {
            const int err = number(f[1], &ok1);
            const int times = f.size() == 3 ? number(f[2], &ok2) : 1;
            if (!(ok1 && ok2) || err >= 0 || times <= 0)
                return *error = QStringLiteral("bad fault \"%1\"").arg(entry), false;
            failOpen(err, times);
        } else if (kind == QLatin1String("opennull") && f.size() <= 2) {
            const int times = f.size() == 2 ? number(f[1], &ok1) : 1;
            if (!ok1 || times <= 0)
                return *error = QStringLiteral("bad fault \"%1\"").arg(entry), false;
            openWithNullHandle(times);
        } else {
            return *error = QStringLiteral("unknown fault \"%1\"").arg(entry), false;
        }
    }
    return true;
}

void Emulator::reboot(const QString &device)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // The device restarts and every session on it, streams included, is marked dropped; their
    // commands then answer offline, while the handles stay open until closed.
    if (Device *d = findDevice(device))
        d->reboot();
    for (Entry &e : m_handles)
        if (e.session.deviceKey == device)
            e.session.dropped = true;
}

void Emulator::factoryReset(const QString &device)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (Device *d = findDevice(device))
        d->factoryReset();
}

bool Emulator::storedObject(const QString &device, int key, int index, IZRConfig *out) const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const Device *d = findDevice(device);
    const IZRConfig *obj = d ? d->peek(key, index) : nullptr;
    // False when the device or object is missing, out is null, or assignFrom refuses it.
    return obj && out && out->assignFrom(*obj);
}

QVector<WriteRecord> Emulator::writeLog(const QString &device) const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const Device *d = findDevice(device);
    return d ? d->writes() : QVector<WriteRecord>();
}

QString Emulator::lastOpenError() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_lastOpenError;
}

int Emulator::lastOpenResult() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_lastOpenResult;
}

bool Emulator::isOpen(ZRHandle handle) const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_handles.contains(handle);
}

QVector<ZRHandle> Emulator::closedHandles() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_closed;
}

QVector<LoggedCommand> Emulator::commandLog() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_log;
}

void Emulator::clearCommandLog()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_log.clear();
}

QVector<PtzAction> Emulator::ptzLog() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_ptz;
}

void Emulator::clearPtzLog()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_ptz.clear();
}

Device *Emulator::findDevice(const QString &key) const
{
    // Takes no lock of its own; every caller here already holds m_lock.
    const auto it = m_devices.find(key);
    return it == m_devices.end() ? nullptr : it->second.get();
}

int Emulator::open(ZRHandle *handle, const CZRUrl &url, const QByteArray &accessKey)
{
    // The result is recorded for lastOpenResult, and on success the access key goes into the new
    // session, where streamOpen matches it.
    const int rc = openSession(handle, url, HandleKind::Device);
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_lastOpenResult = rc;
    // An opennull fault answers OK with handle 0, so no session is touched.
    if (rc == ZR_OK && *handle)
        m_handles[*handle].session.accessKey = accessKey;
    return rc;
}

int Emulator::openFromLoginRecord(HandleKind kind, ZRHandle *handle, const void *loginRecord)
{
    if (!handle)
        return ZR_ERR_BAD_ARGUMENT;
    *handle = 0;
    if (!loginRecord)
        return ZR_ERR_BAD_ARGUMENT;
    return openSession(handle, CZRUrl(ZRLoginRecordAddress(loginRecord)), kind);
}

int Emulator::openSession(ZRHandle *handle, const CZRUrl &url, HandleKind kind)
{
    if (!handle)
        return ZR_ERR_BAD_ARGUMENT;
    *handle = 0;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_lastOpenError.clear();
    // The checks run in this order: offline, then the injected open failures and null handles
    // (device opens only), then the address, the profile and the login.
    if (m_offline)
        return ZR_ERR_OFFLINE;
    if (kind == HandleKind::Device && m_openFault.times > 0) {
        --m_openFault.times;
        return m_openFault.error;
    }
    if (kind == HandleKind::Device && m_openNull > 0) {
        --m_openNull;
        return ZR_OK;
    }
    const QString scheme = url.GetScheme();
    if (scheme != QLatin1String("emu") && !isWebScheme(scheme)) {
        m_lastOpenError = QStringLiteral("no device answers addresses of scheme \"%1\"").arg(scheme.left(32));
        return ZR_ERR_NOT_SUPPORTED;
    }
    const QString key = deviceKeyOf(url);
    if (key.isEmpty()) {
        m_lastOpenError = QStringLiteral("the address names no emulated device");
        return ZR_ERR_NO_DEVICE;
    }
    // The first open of a key loads its profile and starts its web interface; later opens reuse
    // that device and its stored state.
    Device *device = findDevice(key);
    if (!device) {
        Profile profile;
        if (!loadProfile(key, &profile, &m_lastOpenError))
            return ZR_ERR_BAD_DATA;
        device = (m_devices[key] = std::make_unique<Device>(profile)).get();
        startWebInterface(key);
    }
    // The accounts the device holds now: added ones log in, changed passwords take effect.
    const CZRUserInfo *account = loginAccount(*device, url.GetUser().toQString(), url.GetPassword().toQString());
    if (!account) {
        m_lastOpenError = QStringLiteral("wrong user name or password");
        return ZR_ERR_AUTH;
    }
    // Rights are granted into the session at open time from the account's list.
    Entry entry{kind, Session(), 0, 0};
    entry.session.deviceKey = key;
    entry.session.user = account->GetName();
    entry.session.webLogin = isWebScheme(scheme);
    entry.session.address = publicAddress(url, key);
    for (int r : account->Rights())
        entry.session.rights.GrantRight(r);
    // Handles count up from m_nextHandle, which resetAll leaves as it is.
    const ZRHandle h = m_nextHandle++;
    entry.session.handle = h;
    m_handles.insert(h, entry);
    *handle = h;
    return ZR_OK;
}

int Emulator::close(ZRHandle handle, HandleKind kind)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_handles.find(handle);
    // A handle closed with the wrong kind stays open and answers ZR_ERR_BAD_HANDLE; a closed one
    // is recorded and its upgrades are ended.
    if (it == m_handles.end() || it->kind != kind)
        return ZR_ERR_BAD_HANDLE;
    m_handles.erase(it);
    m_closed.append(handle);
    endUpgrades(handle);
    return ZR_OK;
}

namespace {

// The device is the authority: a command runs only for a user with the right it needs. The
// rights table names the rights of the commands it lists (any one of them will do); a command it
// does not list yet needs the right its own row names, and a row that names none (what a session
// reads when it opens) runs for every user.
bool mayRun(const CommandRow &row, const Session &session, const IZRConfig *object)
{
    const QVector<int> listed = ZRRights::rightsForCommand(row.code);
    if (!listed.isEmpty())
        return std::any_of(listed.begin(), listed.end(), [&session](int r) { return session.rights.HasRight(r); });
    // rightOf lets the object pick the right, and only when an object is given; a negative right
    // needs none.
    const int right = row.rightOf && object ? row.rightOf(*object) : row.right;
    return right < 0 || session.rights.HasRight(right);
}

} // namespace

int Emulator::checkArguments(const CommandRow &row, const IZRConfig *in, const IZRConfig *out) const
{
    bool ok = false;
    // Out reads take no input, In writes take no output, Both needs both of the row's type, InOut
    // an input of type and an output of outType, and None neither; e.g. a read row given an input
    // is refused.
    switch (row.pos) {
    case ArgPos::Out: ok = !in && typeMatches(out, row.type); break;
    case ArgPos::In: ok = typeMatches(in, row.type) && !out; break;
    case ArgPos::Both: ok = typeMatches(in, row.type) && typeMatches(out, row.type); break;
    case ArgPos::InOut: ok = typeMatches(in, row.type) && typeMatches(out, row.outType); break;
    case ArgPos::None: ok = !in && !out; break;
    }
    return ok ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

void Emulator::log(int code, ZRHandle handle, int channel, int result)
{
    // Called with m_lock held.
    if (m_log.size() >= MaxLogEntries)
        m_log.removeFirst();
    m_log.append({code, handle, channel, result});
}

namespace {

// Waits until `clock` has moved `ms` on; false when `budgetMs` of real time ran out first.
bool waitOnClock(const Clock &clock, int ms, int budgetMs)
{
    // The deadline is on the emulator clock and the budget in real time, polled every 2 ms; a
    // manual clock that nobody moves ends the wait false after budgetMs.
    const qint64 until = clock.nowMs() + ms;
    QElapsedTimer real;
    real.start();
    while (clock.nowMs() < until) {
        if (real.elapsed() >= budgetMs)
            return false;
        ZRSleepMS(2);
    }
    return true;
}

} // namespace

int Emulator::ioControl(ZRHandle handle, HandleKind kind, int code, int channel, IZRConfig *in, IZRConfig *out,
                        int timeoutMs)
{
    // The channel the object addresses: the input's for writes, else the output's.
    const IZRConfig *addressed = in ? in : out;
    // An explicit channel wins; with -1 the object's channel is used, and with no object the
    // logged index stays -1, while handlers get max(index, 0).
    const int index = channel >= 0 ? channel : addressed ? addressed->GetChannel() : -1;
    CommandRow row;
    int latency = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        const auto it = m_handles.constFind(handle);
        int rc = ZR_OK;
        // Refusals are checked in order: handle, offline or dropped, unknown code, arguments and
        // negative time-out, rights. The first one that applies is logged and returned without any
        // delay.
        if (it == m_handles.constEnd() || it->kind != kind)
            rc = ZR_ERR_BAD_HANDLE;
        else if (m_offline || it->session.dropped)
            rc = ZR_ERR_OFFLINE;
        else if (!findCommand(code, &row))
            rc = ZR_ERR_NOT_SUPPORTED;
        else if (timeoutMs < 0 || checkArguments(row, in, out) != ZR_OK)
            rc = ZR_ERR_BAD_ARGUMENT;
        else if (!mayRun(row, it->session, in ? in : out))
            rc = ZR_ERR_NO_RIGHT;
        if (rc != ZR_OK) {
            log(code, handle, index, rc);
            return rc;
        }
        // The larger of the injected latency and the profile's latency for this code applies.
        latency = qMax(m_latency.value(code), findDevice(it->session.deviceKey)->profile().latencyMs.value(code));
    }
    // Wait outside the lock, so that a slow command never stalls other sessions.
    if (latency > timeoutMs) {
        // A latency above the caller's time-out sleeps for the time-out and answers ZR_ERR_TIMEOUT
        // without running the handler.
        ZRSleepMS(timeoutMs);
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        log(code, handle, index, ZR_ERR_TIMEOUT);
        return ZR_ERR_TIMEOUT;
    }
    ZRSleepMS(latency);
    // A command the device works on for a while answers once its own clock has moved on (a
    // test's clock moves when the test says); the caller's time-out still runs in real time.
    if (row.clockDelayMs > 0 && !waitOnClock(m_clock, row.clockDelayMs, timeoutMs - latency)) {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        log(code, handle, index, ZR_ERR_TIMEOUT);
        return ZR_ERR_TIMEOUT;
    }

    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Looked up again because the lock was released during the wait.
    const auto it = m_handles.constFind(handle);
    int rc = ZR_OK;
    if (it == m_handles.constEnd())
        rc = ZR_ERR_BAD_HANDLE; // closed while the command was under way
    else if (m_offline || it->session.dropped)
        rc = ZR_ERR_OFFLINE;
    else if (m_faults.contains(code)) {
        CodeFault &f = m_faults[code];
        rc = f.error;
        if (--f.times <= 0)
            m_faults.remove(code);
    }
    // A stored setting whose commands take the record the other way round: the read fills the
    // input, the write carries the record as output.
    const bool storedRead = row.storeKey && row.code == row.storeKey;
    const bool writesFromOutput = row.storeKey && !storedRead && row.pos == ArgPos::Out;
    std::unique_ptr<IZRConfig> adjusted;
    // The written object is the input for In rows or the output for reversed stored writes; reads
    // have none, so adjustNextWrite only touches writes.
    IZRConfig *written = row.pos == ArgPos::In ? in : writesFromOutput ? out : nullptr;
    if (rc == ZR_OK && written && m_adjust.contains(code)) {
        // The adjustment works on a clone, so the caller's object stays as it was; the clone
        // stands in for the argument and lives until this call returns.
        adjusted.reset(written->clone());
        m_adjust.take(code)(*adjusted);
        (written == in ? in : out) = adjusted.get();
    }
    if (rc == ZR_OK) {
        // A Both row starts its output as a copy of the input, so the handler can work on out
        // alone.
        if (row.pos == ArgPos::Both && in != out)
            out->assignFrom(*in);
        CommandContext ctx{row, *findDevice(it->session.deviceKey), it->session, qMax(index, 0), in, out, m_hostile};
        rc = row.handler ? row.handler(ctx) : ZR_ERR_NOT_SUPPORTED;
        // The answer that hostile mode distorts: the output for reads, Both and InOut rows, the
        // input for a reversed stored read, and nothing for writes or None.
        IZRConfig *answer = row.pos == ArgPos::None || writesFromOutput ? nullptr
            : row.pos == ArgPos::In                                      ? (storedRead ? in : nullptr)
                                                                         : out;
        // Only a successful answer on a row that has a hostile function is overwritten.
        if (rc == ZR_OK && m_hostile && row.hostile && answer)
            row.hostile(*answer);
    }
    // Each call that passes the first checks is logged once, with its final result.
    log(code, handle, index, rc);
    return rc;
}

int Emulator::ptzControl(ZRHandle handle, int command, int channel, int param, int speed, int x, int y)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_handles.constFind(handle);
    if (it == m_handles.constEnd() || it->kind != HandleKind::Device)
        return ZR_ERR_BAD_HANDLE;
    if (m_offline || it->session.dropped)
        return ZR_ERR_OFFLINE;
    const Profile &p = findDevice(it->session.deviceKey)->profile();
    const auto inByte = [](int v) { return v >= 0 && v <= 255; };
    // The channel must be one of the profile's channels, command, param and speed must each fit a
    // byte, and x and y must fit 16 bits.
    if (channel < 0 || channel >= p.channelCount() || !inByte(command) || !inByte(param) || !inByte(speed)
        || x < 0 || x > 0xFFFF || y < 0 || y > 0xFFFF)
        return ZR_ERR_BAD_ARGUMENT;
    // The device is the authority on PTZ control as on every command.
    if (!it->session.rights.HasRight(Ptz::PtzRight))
        return ZR_ERR_NO_RIGHT;
    if (!Ptz::hasDome(p, channel))
        return ZR_ERR_NOT_SUPPORTED; // a fixed camera does not move
    // The oldest PTZ entry is dropped even when the action below is refused.
    if (m_ptz.size() >= MaxLogEntries)
        m_ptz.removeFirst();
    // A preset the dome does not hold is refused.
    if (command == ZR_PTZ_GOTO_PRESET) {
        // Only presets the dome accepts are logged; every other command is logged first and always
        // answers OK.
        const int rc = Ptz::goToPreset(*findDevice(it->session.deviceKey), channel, speed, m_clock.nowMs());
        if (rc == ZR_OK)
            m_ptz.append({handle, command, channel, param, speed, x, y});
        return rc;
    }
    m_ptz.append({handle, command, channel, param, speed, x, y});
    // Only whether y is nonzero is passed on; x and param are logged but not used here.
    Ptz::applyAction(*findDevice(it->session.deviceKey), channel, command, speed, y != 0, m_clock.nowMs());
    return ZR_OK;
}

int Emulator::streamOpen(const char *streamUrl, const QByteArray &accessKey, ZRHandle *stream)
{
    if (!stream)
        return ZR_ERR_BAD_ARGUMENT;
    *stream = 0;
    if (!streamUrl)
        return ZR_ERR_BAD_ARGUMENT;
    // At most MaxLength + 1 bytes are read, so an unterminated or oversized string is refused
    // without scanning further.
    const QByteArray bytes(streamUrl, int(qstrnlen(streamUrl, CZRUrl::MaxLength + 1)));
    if (bytes.size() > CZRUrl::MaxLength)
        return ZR_ERR_BAD_DATA;
    const QString text = QString::fromUtf8(bytes);
    // The part before the marker names the device, and the part after it holds the parameters.
    const int mode = text.indexOf(QLatin1String("/mode=real&"));
    if (mode < 0)
        return ZR_ERR_BAD_DATA;
    QString devicePart = text.left(mode);
    while (devicePart.endsWith(QLatin1Char('/')))
        devicePart.chop(1);
    int idc = -1, ids = -1;
    // Unknown parameters are ignored; idc and ids take only the text up to a '/', e.g. "idc=2/x"
    // gives 2, and a non-number fails the whole open.
    for (const QString &param : text.mid(mode + 1).split(QLatin1Char('&'))) {
        bool ok = false;
        if (param.startsWith(QLatin1String("idc=")))
            idc = param.mid(4).section(QLatin1Char('/'), 0, 0).toInt(&ok);
        else if (param.startsWith(QLatin1String("ids=")))
            ids = param.mid(4).section(QLatin1Char('/'), 0, 0).toInt(&ok);
        else
            ok = true;
        if (!ok)
            return ZR_ERR_BAD_DATA;
    }
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_offline)
        return ZR_ERR_OFFLINE;
    const QString key = deviceKeyOf(CZRUrl(devicePart));
    const Session *session = nullptr;
    bool deviceOpen = false;
    // Only undropped device sessions count; the stream copies the one whose access key matches, so
    // it shares that session's user and rights.
    for (const Entry &e : m_handles) {
        if (e.kind != HandleKind::Device || e.session.deviceKey != key || e.session.dropped)
            continue;
        deviceOpen = true;
        if (e.session.accessKey == accessKey)
            session = &e.session;
    }
    // An address naming no device and a device with no live session both answer ZR_ERR_NO_DEVICE;
    // a live device with no matching key answers ZR_ERR_AUTH.
    if (key.isEmpty() || !deviceOpen)
        return ZR_ERR_NO_DEVICE;
    // A stream is only served to a client that holds a session's access key.
    if (!session)
        return ZR_ERR_AUTH;
    // idc counts channels from 1 and is stored zero-based, so idc 1 is channel 0; ids must lie in
    // 0..3.
    if (idc < 1 || idc > findDevice(key)->profile().channelCount())
        return ZR_ERR_NOT_FOUND;
    if (ids < 0 || ids > 3)
        return ZR_ERR_BAD_ARGUMENT;
    Entry entry{HandleKind::Stream, *session, idc - 1, ids};
    const ZRHandle h = m_nextHandle++;
    entry.session.handle = h;
    m_handles.insert(h, entry);
    *stream = h;
    return ZR_OK;
}

int Emulator::streamFrame(ZRHandle stream, QImage *out)
{
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    // The state is gathered under the lock and the frame is drawn after it, so drawing does not
    // hold up other sessions.
    int channel = 0;
    SceneView view;
    PictureLook look;
    SceneCaptions captions;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        const auto it = m_handles.constFind(stream);
        if (it == m_handles.constEnd() || it->kind != HandleKind::Stream)
            return ZR_ERR_BAD_HANDLE;
        bool deviceOpen = false;
        // A stream works only while some undropped device session for its device is open; closing
        // the last one, or a reboot, makes its frames answer offline.
        for (const Entry &e : m_handles)
            deviceOpen = deviceOpen
                || (e.kind == HandleKind::Device && e.session.deviceKey == it->session.deviceKey && !e.session.dropped);
        if (m_offline || !deviceOpen)
            return ZR_ERR_OFFLINE;
        channel = it->channel;
        // The view follows the dome at the current clock time, and the crop shift moves the
        // picture.
        if (Device *d = findDevice(it->session.deviceKey)) {
            view = Ptz::viewAt(*d, channel, m_clock.nowMs());
            look = pictureLook(*d, channel);
            const CropShift crop = cropShift(*d, channel);
            look.shiftX = crop.horizontal;
            look.shiftY = crop.vertical;
            captions = sceneCaptions(*d, channel);
        }
    }
    // The picture follows the dome's position and zoom, and shows the channel's stored
    // brightness, contrast, saturation, mirror and flip, its privacy masks and its titles.
    *out = applyPictureLook(renderScene(channel, m_clock.nowMs(), view, captions), look);
    return ZR_OK;
}

} // namespace Emu
