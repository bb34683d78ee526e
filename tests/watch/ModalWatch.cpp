// Linked into every test program: a modal window that nothing answers ends the test at once,
// naming the window and what it says, instead of letting the test sit until its time-out.
//
// Tests answer message boxes and dialogs through their responders, or close a window themselves
// right after its modal loop starts; a window still up and in front after the grace time below
// (RC_MODAL_GRACE_MS, default 15 s) was not expected by anyone.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

int graceMs()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("RC_MODAL_GRACE_MS", &ok);
    return ok && value > 0 ? value : 15000;
}

QString describe(const QWidget *window)
{
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text().left(200);
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            texts << QStringLiteral("[%1]").arg(button->text().left(40));
    return QStringLiteral("%1 \"%2\" (%3): %4")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle(), window->objectName(),
             texts.join(QStringLiteral(" | ")));
}

class ModalWatch final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && widget->isModal())
                watch(widget);
        }
        return false;
    }

private:
    void watch(QWidget *window)
    {
        QPointer<QWidget> guarded(window);
        QTimer::singleShot(graceMs(), this, [guarded] {
            if (!guarded || !guarded->isVisible() || QApplication::activeModalWidget() != guarded)
                return;
            const QByteArray what = describe(guarded).toUtf8();
            std::fprintf(stderr, "FAIL: a modal window nobody answered is still open after %d ms: %s\n", graceMs(),
                         what.constData());
            std::fflush(stderr);
            std::_Exit(3);
        });
    }
};

void installModalWatch()
{
    QCoreApplication::instance()->installEventFilter(new ModalWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installModalWatch)
