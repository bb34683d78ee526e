#pragma once

#include "emulator/EmuClock.h"
#include "emulator/EmuProfile.h"
#include "sdk/config/IZRConfig.h"

#include <QMap>
#include <QPair>
#include <QSet>

#include <functional>
#include <memory>

namespace Emu {

// A write the device accepted: the command, the channel or index and a copy of the object.
struct WriteRecord
{
    int code = 0;
    int index = 0;
    std::shared_ptr<const IZRConfig> object;
};

// Builds the factory default of a stored object from the device's profile.
using DefaultFactory = IZRConfig *(*)(const Profile &profile, int index);

// The state of one emulated device: its profile, one stored object per command pair and
// channel or index, the log of accepted writes and its running jobs. Shared by every session
// opened on the device; guarded by the emulator's lock.
class Device
{
public:
    explicit Device(const Profile &profile) : m_profile(profile) {}

    const Profile &profile() const { return m_profile; }

    // The stored object, created from its factory default on first use.
    IZRConfig &object(int key, int index, DefaultFactory factory);
    // The stored object or nullptr when never created (for tests).
    const IZRConfig *peek(int key, int index) const;
    void store(int key, int index, const IZRConfig &value);
    void recordWrite(int code, int index, const IZRConfig &value);
    const QVector<WriteRecord> &writes() const { return m_writes; }

    Job *job(const QString &name) { return m_jobs.contains(name) ? &m_jobs[name] : nullptr; }
    void startJob(const QString &name, const Job &job) { m_jobs.insert(name, job); }

    // Everything back to the profile's factory state.
    void factoryReset();
    // The stored objects `reset` names by key and index back to their factory state (created
    // anew on next use).
    void resetWhere(const std::function<bool(int key, int index)> &reset);
    // A copy of every stored object, and putting such a copy back (a configuration file).
    using Objects = QMap<QPair<int, int>, std::shared_ptr<IZRConfig>>;
    Objects snapshot() const;
    void restore(const Objects &objects);
    // A restart ends the running jobs; stored settings survive.
    void reboot() { m_jobs.clear(); }

private:
    Profile m_profile;
    QMap<QPair<int, int>, std::shared_ptr<IZRConfig>> m_objects;
    QVector<WriteRecord> m_writes;
    QMap<QString, Job> m_jobs;
};

} // namespace Emu
