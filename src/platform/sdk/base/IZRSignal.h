#pragma once

#include <condition_variable>
#include <mutex>

// A counting signal between threads: Set() adds one, Wait() takes one or gives up after the
// time-out. Constructed with the initial count (0: not signalled).
class IZRSignal
{
public:
    explicit IZRSignal(int initial = 0) : m_count(initial > 0 ? initial : 0) {}

    void Set()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_count;
        }
        m_cond.notify_one();
    }
    // True when signalled within timeoutMs (negative: wait without limit).
    bool Wait(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto ready = [this] { return m_count > 0; };
        if (timeoutMs < 0)
            m_cond.wait(lock, ready);
        else if (!m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
            return false;
        --m_count;
        return true;
    }
    void Reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_count = 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_count;
};
