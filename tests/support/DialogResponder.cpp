#include "support/DialogResponder.h"

#include "infra/TitledDialog.h"

#include <QTest>

DialogResponder::DialogResponder()
{
    m_failureHandler = [](const QString &message) { QTest::qFail(qPrintable(message), __FILE__, __LINE__); };
    INFRA::TitledDialog::setExecResponder([this](QDialog *dialog) { respond(dialog); });
}

DialogResponder::~DialogResponder()
{
    INFRA::TitledDialog::setExecResponder(nullptr);
    if (!m_queue.isEmpty())
        fail(QStringLiteral("%1 dialog(s) expected but never shown").arg(m_queue.size()));
}

DialogResponder &DialogResponder::expect(Action action)
{
    return expectTyped(QByteArray(), std::move(action));
}

DialogResponder &DialogResponder::expectAccept()
{
    return expect([](QDialog *dialog) { dialog->accept(); });
}

DialogResponder &DialogResponder::expectReject()
{
    return expect([](QDialog *dialog) { dialog->reject(); });
}

void DialogResponder::setFailureHandler(std::function<void(const QString &)> handler)
{
    m_failureHandler = std::move(handler);
}

DialogResponder &DialogResponder::expectTyped(const QByteArray &className, Action action)
{
    m_queue.append({className, std::move(action)});
    return *this;
}

void DialogResponder::respond(QDialog *dialog)
{
    m_titles << dialog->windowTitle();
    const QString what =
        QStringLiteral("%1 \"%2\"").arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle());
    if (m_queue.isEmpty()) {
        fail(QStringLiteral("unexpected dialog %1").arg(what));
        dialog->reject();
        return;
    }
    const Expected next = m_queue.takeFirst();
    if (!next.className.isEmpty() && !dialog->inherits(next.className.constData())) {
        fail(QStringLiteral("expected a %1 dialog, got %2").arg(QLatin1String(next.className), what));
        dialog->reject();
        return;
    }
    next.action(dialog);
}

void DialogResponder::fail(const QString &message)
{
    m_failures << message;
    if (m_failureHandler)
        m_failureHandler(message);
}
