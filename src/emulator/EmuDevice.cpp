/*
 * Keeps a device's objects in a map keyed by (store key, index), building each one from its
 * factory default on first use, together with a bounded log of writes. snapshot and restore copy
 * the whole map by cloning each object, so a saved state shares no objects with the live one.
 * factoryReset empties the objects, the write log and the jobs.
 */
#include "emulator/EmuDevice.h"

#include "emulator/Emulator.h"
#include "sdk/config/ZRFields.h"

namespace Emu {

IZRConfig &Device::object(int key, int index, DefaultFactory factory)
{
    auto &slot = m_objects[qMakePair(key, index)];
    if (!slot) {
        // A freshly built default gets every secret field it exposes replaced by the emulator's
        // canary text when one is set; values stored later are left as they are.
        slot.reset(factory(m_profile, index));
        const QString canary = Emulator::instance().secretCanary();
        if (!canary.isEmpty())
            slot->VisitSecrets([&canary](ZRSecret &secret) { secret = ZRSecret(canary); });
    }
    return *slot;
}

const IZRConfig *Device::peek(int key, int index) const
{
    const auto it = m_objects.constFind(qMakePair(key, index));
    return it == m_objects.constEnd() ? nullptr : it->get();
}

void Device::store(int key, int index, const IZRConfig &value)
{
    // The value is cloned, so later changes to the caller's object never reach the store.
    m_objects[qMakePair(key, index)].reset(value.clone());
}

void Device::recordWrite(int code, int index, const IZRConfig &value)
{
    // Bounded: a long demo run must not grow without limit.
    if (m_writes.size() >= 1000)
        m_writes.removeFirst();
    // The log holds at most 1000 entries, dropping the oldest first, and each entry keeps its own
    // clone of the written value.
    m_writes.append({code, index, std::shared_ptr<const IZRConfig>(value.clone())});
}

void Device::resetWhere(const std::function<bool(int key, int index)> &reset)
{
    // erase returns the next iterator, which keeps the walk valid while entries are removed.
    for (auto it = m_objects.begin(); it != m_objects.end();)
        it = reset(it.key().first, it.key().second) ? m_objects.erase(it) : std::next(it);
}

Device::Objects Device::snapshot() const
{
    Objects copy;
    for (auto it = m_objects.constBegin(); it != m_objects.constEnd(); ++it)
        copy.insert(it.key(), std::shared_ptr<IZRConfig>(it.value()->clone()));
    return copy;
}

void Device::restore(const Objects &objects)
{
    m_objects.clear();
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it)
        m_objects.insert(it.key(), std::shared_ptr<IZRConfig>(it.value()->clone()));
}

void Device::factoryReset()
{
    m_objects.clear();
    m_writes.clear();
    m_jobs.clear();
}

} // namespace Emu
