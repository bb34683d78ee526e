/*
 * Runs a named service's work on its own QThread, created lazily by the first run() and kept until
 * stop(). run() builds the thread and a context QObject moved into it, then calls the caller's
 * function on that thread and blocks until it returns. Every started ServiceThread is recorded in
 * one process-wide list, and a Qt post routine stops them all when the application ends. stop()
 * clears the members under the lock, then quits, waits for and deletes the thread, while the
 * context goes by deleteLater once the thread finishes.
 */
#include "emulator/EmuServiceThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QVector>

namespace Emu {

namespace {

// Every service thread, so that the application's end stops them all.
struct ServiceThreads
{
    QMutex lock;
    QVector<ServiceThread *> all;
    bool routineAdded = false;
};

ServiceThreads &serviceThreads()
{
    static ServiceThreads threads;
    return threads;
}

void stopServiceThreads()
{
    QVector<ServiceThread *> all;
    {
        ServiceThreads &t = serviceThreads();
        QMutexLocker lock(&t.lock);
        // The list is copied so that each stop(), which takes its thread's own lock, runs without
        // the registry lock held; run() takes the two locks in the opposite order.
        all = t.all;
        // Cleared so that a thread started after this routine has run registers the routine again.
        t.routineAdded = false;
    }
    for (ServiceThread *thread : all)
        thread->stop();
}

} // namespace

void ServiceThread::run(const std::function<void(QObject *)> &fn)
{
    QObject *context = nullptr;
    {
        QMutexLocker lock(&m_lock);
        if (!m_thread) {
            m_thread = new QThread;
            m_thread->setObjectName(m_name);
            m_context = new QObject;
            m_context->moveToThread(m_thread);
            // The context, and every server it parents, is deleted once the thread has finished.
            QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
            m_thread->start();
            ServiceThreads &t = serviceThreads();
            QMutexLocker threadsLock(&t.lock);
            // A thread that was stopped and started again is already listed; the check keeps one
            // entry per object.
            if (!t.all.contains(this))
                t.all.append(this);
            if (!t.routineAdded) {
                qAddPostRoutine(stopServiceThreads);
                t.routineAdded = true;
            }
        }
        context = m_context;
    }
    // A blocking queued call made from the target thread itself would wait on its own event loop
    // forever, so on that thread fn runs directly.
    if (QThread::currentThread() == context->thread())
        fn(context);
    else
        QMetaObject::invokeMethod(context, [&] { fn(context); }, Qt::BlockingQueuedConnection);
}

void ServiceThread::stop()
{
    QThread *thread = nullptr;
    {
        QMutexLocker lock(&m_lock);
        // The members are cleared under the lock, but the wait happens outside it, so a later
        // run() starts a fresh thread instead of reusing the one that is ending.
        thread = m_thread;
        m_thread = nullptr;
        m_context = nullptr;
    }
    if (thread) {
        thread->quit();
        thread->wait();
        delete thread;
    }
}

bool ServiceThread::isRunning() const
{
    QMutexLocker lock(&m_lock);
    return m_thread != nullptr;
}

} // namespace Emu
