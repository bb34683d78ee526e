#pragma once

#include <mutex>

// A recursive lock: the session code locks it again from helpers it calls under the lock.
class CZRMutex
{
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    bool TryLock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a CZRMutex for its scope.
class CZRGuard
{
public:
    explicit CZRGuard(CZRMutex &mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~CZRGuard() { m_mutex.Unlock(); }
    CZRGuard(const CZRGuard &) = delete;
    CZRGuard &operator=(const CZRGuard &) = delete;

private:
    CZRMutex &m_mutex;
};
