#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// A worker thread that runs OnThreadStart() once and ends when it returns.
// ThreadStop() asks it to stop (IsStopRequested() turns true), calls OnThreadStop() so a derived
// class can wake a blocked body, and joins. A derived class must call ThreadStop() in its own
// destructor: the base destructor only joins as a last resort, when the derived part is gone.
class CZRThread
{
public:
    CZRThread() = default;
    virtual ~CZRThread();
    CZRThread(const CZRThread &) = delete;
    CZRThread &operator=(const CZRThread &) = delete;

    // Starts the thread; false when it is still running. A finished thread is joined first.
    bool ThreadStart();
    // Requests the stop and waits for the body to return. Safe to call when not running and from
    // the thread itself (then it does not wait).
    void ThreadStop();
    bool IsRunning() const { return m_running.load(); }
    bool IsStopRequested() const { return m_stop.load(); }

protected:
    virtual void OnThreadStart() = 0;
    virtual void OnThreadStop() {}

private:
    void join();

    std::mutex m_control; // serialises start and stop
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
};
