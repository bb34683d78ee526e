#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QThread;
class QWidget;

namespace INFRA {

// Runs one long call off the user-interface thread while a busy indicator covers the window,
// then emits returned(int) on the user-interface thread and deletes itself.
//
//   auto *busy = INFRA::BusyLoading::animate(window(), this, "testIpConflict", address);
//   connect(busy, &INFRA::BusyLoading::returned, this, &TcpIp::onConflictTested);
//
// Connecting right after animate() is safe: the result is delivered through the event loop.
// The loader is a child of the object it calls; destroying it (or the object) waits for the call.
class BusyLoading : public QObject
{
    Q_OBJECT
public:
    // member: name of an invokable method or slot of object returning int, taking nothing or
    // one argument of the argument's type. A member that cannot be called returns -1.
    static BusyLoading *animate(QWidget *window, QObject *object, const char *member,
                                const QVariant &argument = QVariant());
    // The same with any callable; it runs on the worker thread.
    static BusyLoading *animate(QWidget *window, QObject *object, std::function<int()> job);

    ~BusyLoading() override;

    bool isRunning() const;
    // Waits for the call to end (the result is still delivered through returned()).
    void wait();

signals:
    void returned(int result);

private:
    BusyLoading(QWidget *window, QObject *object, std::function<int()> job);
    void onFinished();

    QThread *m_thread = nullptr;
    QPointer<QWidget> m_overlay;
    int m_result = -1;
};

} // namespace INFRA
