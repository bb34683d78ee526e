#pragma once

#include "emulator/EmuClock.h"
#include "emulator/EmuCommands.h"
#include "emulator/EmuDevice.h"
#include "sdk/ZRTypes.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

class CZRUrl;

namespace Emu {

// One command as the emulated device saw it: the command code, the handle it came on, the
// channel or index its object addressed (-1: none) and what the call returned.
struct LoggedCommand
{
    int code;
    ZRHandle handle;
    int channel;
    int result;
};

// One PTZ action the device accepted.
struct PtzAction
{
    ZRHandle handle;
    int command, channel, param, speed, x, y;
};

// The emulated devices behind the SDK calls, and the control surface for tests and the demo.
//
// Devices: a device is keyed by the profile it was opened from ("nvr", or a file path); its state
// (stored objects, write log, jobs) is shared by every session on it and lives until resetAll().
// Sessions: each ZRDeviceOpen, ZRCGIConfigCreate and ZRFaceSearchCreate gets a fresh handle from
// one table; handles are never reused and never pointers.
//
// Typical test use:
//     Emu::Emulator &emu = Emu::Emulator::instance();
//     emu.resetAll();                          // in init(): a clean, real-time, fault-free state
//     emu.failNext(ZR_CMD_GET_DEVICEINFO, ZR_ERR_TIMEOUT, 1);
//     ... run the code under test ...
//     QCOMPARE(emu.commandLog().size(), 3);
//     CZRDeviceInfo info; emu.storedObject("nvr", key, channel, &info);
//
// Thread-safe: every member may be called from any thread.
class Emulator
{
public:
    static Emulator &instance();

    // ---- Test isolation ----
    // Closes every session, forgets every device and fault, clears the logs and the added
    // commands, and puts the clock back to real time.
    void resetAll();

    // ---- Fault injection (tests and the demo's --faults) ----
    // The next `times` calls of `code` fail with `error` (negative), before their handler runs.
    void failNext(int code, int error, int times = 1);
    // Every call of `code` takes `ms` (over the profile's own latency). 0 removes it.
    void setLatency(int code, int ms);
    // Offline: every call on an open handle, and every open, fails with ZR_ERR_OFFLINE.
    void setOffline(bool offline);
    bool isOffline() const;
    // Hostile: answers carry over-long texts and counts at their maximum.
    void setHostile(bool hostile);
    // Every secret of a stored object (passwords, keys, community strings) starts as `canary`
    // when the object is first created, so that a test can look for it where no secret may
    // show. Empty turns it off. Kept across resetAll().
    void setSecretCanary(const QString &canary);
    QString secretCanary() const;
    // The next accepted call of write command `code` stores its object as `adjust` leaves it,
    // the way a device clamps or drops a value it cannot keep. The caller is not told.
    void adjustNextWrite(int code, std::function<void(IZRConfig &)> adjust);
    // The next `times` opens fail with `error`.
    void failOpen(int error, int times = 1);
    // The next `times` opens return 0 but leave the handle 0.
    void openWithNullHandle(int times = 1);
    // Parses a fault list such as "fail:49:-2:3,latency:1:500,offline,hostile,openfail:-7".
    // Entries: fail:CODE:ERROR[:TIMES], latency:CODE:MS, offline, hostile, openfail:ERROR[:TIMES],
    // opennull[:TIMES]. Codes may be hex (0x140001). False and a reason on a malformed list.
    bool applyFaultSpec(const QString &spec, QString *error);

    // ---- Devices ----
    // Restarts the device: its running jobs end and every open session on it is dropped
    // (further calls fail with ZR_ERR_OFFLINE until it is opened again). Settings survive.
    void reboot(const QString &device);
    // Back to the profile's factory state: stored objects, write log and jobs are cleared.
    void factoryReset(const QString &device);
    // Copies the stored object of command pair `key` for a channel or index into *out.
    // False when the device or object does not exist, or the type differs.
    bool storedObject(const QString &device, int key, int index, IZRConfig *out) const;
    // The writes the device accepted, oldest first.
    QVector<WriteRecord> writeLog(const QString &device) const;
    // Runs `fn` on the device's state under the emulator's lock (for job set-up in tests).
    // False when the device was never opened.
    template<typename Fn>
    bool withDevice(const QString &device, Fn fn)
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        Device *d = findDevice(device);
        if (d)
            fn(*d);
        return d != nullptr;
    }
    // As withDevice for a device's own threads, which must never wait for a command in flight:
    // gives up at once when the emulator is busy. 1: done, 0: no such device, -1: busy.
    template<typename Fn>
    int tryWithDevice(const QString &device, Fn fn)
    {
        std::unique_lock<std::recursive_mutex> lock(m_lock, std::try_to_lock);
        if (!lock.owns_lock())
            return -1;
        Device *d = findDevice(device);
        if (d)
            fn(*d);
        return d ? 1 : 0;
    }
    // Why the last open failed (a profile error, an unknown device), for messages.
    QString lastOpenError() const;
    // What the last device open (ZRDeviceOpen) returned; ZR_OK before the first.
    int lastOpenResult() const;

    // ---- Observation ----
    bool isOpen(ZRHandle handle) const;
    QVector<ZRHandle> closedHandles() const;
    QVector<LoggedCommand> commandLog() const;
    void clearCommandLog();
    QVector<PtzAction> ptzLog() const;
    void clearPtzLog();

    // ---- Long jobs ----
    Clock &clock() { return m_clock; }

    // ---- Entry points of the SDK calls (the emulated backend of sdk/ZRBackend.h calls these) ----
    enum class HandleKind { Device, Cgi, FaceSearch, Stream };
    // `accessKey` is the key the client opened with; its live streams must present the same.
    int open(ZRHandle *handle, const CZRUrl &url, const QByteArray &accessKey = QByteArray());
    // Opens a CGI or face-search session from the address at offset 8 of a 1416-byte login
    // record (read with its 768-byte bound), with the address's user and password.
    int openFromLoginRecord(HandleKind kind, ZRHandle *handle, const void *loginRecord);
    int close(ZRHandle handle, HandleKind kind);
    // `channel` >= 0 names the channel explicitly (CGI calls); -1 takes it from the object.
    int ioControl(ZRHandle handle, HandleKind kind, int code, int channel, IZRConfig *in, IZRConfig *out,
                  int timeoutMs);
    int ptzControl(ZRHandle handle, int command, int channel, int param, int speed, int x, int y);
    int streamOpen(const char *streamUrl, const QByteArray &accessKey, ZRHandle *stream);
    int streamFrame(ZRHandle stream, QImage *out);

private:
    Emulator() = default;

    struct Entry
    {
        HandleKind kind;
        Session session;
        int channel = 0; // streams
        int stream = 0;  // streams
    };
    struct CodeFault
    {
        int error = 0;
        int times = 0;
    };

    Device *findDevice(const QString &key) const;
    int openSession(ZRHandle *handle, const CZRUrl &url, HandleKind kind);
    int checkArguments(const CommandRow &row, const IZRConfig *in, const IZRConfig *out) const;
    void log(int code, ZRHandle handle, int channel, int result);

    mutable std::recursive_mutex m_lock;
    Clock m_clock;
    std::map<QString, std::unique_ptr<Device>> m_devices;
    QHash<ZRHandle, Entry> m_handles;
    QVector<ZRHandle> m_closed;
    ZRHandle m_nextHandle = 0x5A0001;
    QVector<LoggedCommand> m_log;
    QVector<PtzAction> m_ptz;
    QHash<int, CodeFault> m_faults;
    QHash<int, int> m_latency;
    QHash<int, std::function<void(IZRConfig &)>> m_adjust;
    bool m_offline = false;
    bool m_hostile = false;
    QString m_secretCanary;
    CodeFault m_openFault;
    int m_openNull = 0;
    QString m_lastOpenError;
    int m_lastOpenResult = 0;
};

} // namespace Emu
