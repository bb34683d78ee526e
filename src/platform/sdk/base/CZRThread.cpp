#include "sdk/base/CZRThread.h"

CZRThread::~CZRThread()
{
    m_stop = true;
    join();
}

bool CZRThread::ThreadStart()
{
    std::lock_guard<std::mutex> lock(m_control);
    if (m_running)
        return false;
    join();
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this] {
        OnThreadStart();
        m_running = false;
    });
    return true;
}

void CZRThread::ThreadStop()
{
    std::lock_guard<std::mutex> lock(m_control);
    m_stop = true;
    OnThreadStop();
    join();
}

void CZRThread::join()
{
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach(); // stopping itself: it ends when its body returns
        return;
    }
    m_thread.join();
}
