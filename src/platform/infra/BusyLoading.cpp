/*
 * Runs an int-returning job on a QThread of its own while an overlay child widget covers the given
 * window with a turning arc. The worker's finished() is queued back to the loader's thread, where
 * onFinished removes the overlay, emits returned() and schedules the loader's deletion. The
 * name-based animate wraps a method call into such a job, and the destructor waits for the worker
 * before deleting it.
 */
#include "infra/BusyLoading.h"

#include <QEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "infra/Customization.h"

namespace INFRA {

namespace {

// Covers the window, swallows its input and turns an arc while the call runs.
class BusyOverlay final : public QWidget
{
public:
    explicit BusyOverlay(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("infraBusyOverlay"));
        setAttribute(Qt::WA_StyledBackground);
        setGeometry(window->rect());
        window->installEventFilter(this);
        // Each 80 ms tick turns the arc by 30 degrees, a full turn every 12 ticks, about 0.96 s.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
        m_timer.start(80);
        raise();
        show();
        setFocus();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Follows the window's size; returning false lets the window handle its own events as
        // usual.
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Customization::GetUxColor(QStringLiteral("ThemeColor")), 4, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        const QRect ring(width() / 2 - 16, height() / 2 - 16, 32, 32);
        // Qt arc angles are in sixteenths of a degree; negating the growing start angle makes the
        // 270-degree arc turn clockwise, centred in a 32-pixel square.
        painter.drawArc(ring, -m_angle * 16, 270 * 16);
    }

private:
    QTimer m_timer;
    int m_angle = 0;
};

} // namespace

BusyLoading *BusyLoading::animate(QWidget *window, QObject *object, const char *member, const QVariant &argument)
{
    // The QPointer lets the job notice a target deleted meanwhile, and the name is copied because
    // member need not outlive this call.
    QPointer<QObject> target(object);
    const QByteArray name(member ? member : "");
    return new BusyLoading(window, object, [target, name, argument]() -> int {
        if (!target || name.isEmpty())
            return -1;
        int result = -1;
        bool called = false;
        if (argument.isValid()) {
            // DirectConnection runs the method on the worker thread; the argument is passed under
            // its QVariant type name, which must match the method's parameter type.
            called =
                QMetaObject::invokeMethod(target, name.constData(), Qt::DirectConnection, Q_RETURN_ARG(int, result),
                                          QGenericArgument(argument.typeName(), argument.constData()));
        } else {
            called =
                QMetaObject::invokeMethod(target, name.constData(), Qt::DirectConnection, Q_RETURN_ARG(int, result));
        }
        if (!called)
            qWarning("BusyLoading: %s cannot be called", name.constData());
        return called ? result : -1;
    });
}

BusyLoading *BusyLoading::animate(QWidget *window, QObject *object, std::function<int()> job)
{
    return new BusyLoading(window, object, std::move(job));
}

BusyLoading::BusyLoading(QWidget *window, QObject *object, std::function<int()> job)
    : QObject(object)
{
    if (window)
        m_overlay = new BusyOverlay(window);
    // A null job gives -1.
    m_thread = QThread::create([this, job = std::move(job)] { m_result = job ? job() : -1; });
    m_thread->setObjectName(QStringLiteral("BusyLoading"));
    // finished() comes from the worker; the queued hop brings the result to our thread.
    connect(m_thread, &QThread::finished, this, &BusyLoading::onFinished, Qt::QueuedConnection);
    m_thread->start();
}

BusyLoading::~BusyLoading()
{
    // Waits so the worker thread is not destroyed while the job still runs.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    delete m_overlay;
}

bool BusyLoading::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void BusyLoading::wait()
{
    if (m_thread)
        m_thread->wait();
}

void BusyLoading::onFinished()
{
    delete m_overlay;
    emit returned(m_result);
    deleteLater();
}

} // namespace INFRA
