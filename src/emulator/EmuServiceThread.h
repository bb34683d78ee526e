#pragma once

#include <QMutex>
#include <QString>

#include <functional>

class QObject;
class QThread;

namespace Emu {

// The thread of one of the emulated device's network services (its web interface, its ONVIF
// face): started on first use and ended when the application ends. Its context object lives in
// the thread and parents the service's servers, so they go with it.
class ServiceThread
{
public:
    explicit ServiceThread(const QString &name) : m_name(name) {}

    // Runs fn(context) in the thread and waits for it; starts the thread first when needed.
    void run(const std::function<void(QObject *)> &fn);
    // Ends the thread (waiting for it); what lives in it is deleted.
    void stop();
    bool isRunning() const;

private:
    mutable QMutex m_lock;
    QString m_name;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
};

} // namespace Emu
