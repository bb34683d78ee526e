#include "support/MessageBoxResponder.h"

#include <QTest>

namespace {

// The responders alive now, oldest first: the newest answers, and when it goes the one before it
// takes over again (a test's own responder may come and go beside a fixture's).
QVector<MessageBoxResponder *> &living()
{
    static QVector<MessageBoxResponder *> responders;
    return responders;
}

} // namespace

void MessageBoxResponder::installNewest()
{
    if (living().isEmpty()) {
        INFRA::MessageBox::setResponder(nullptr);
        return;
    }
    MessageBoxResponder *newest = living().last();
    INFRA::MessageBox::setResponder([newest](const INFRA::MessageBox::Request &request) { return newest->answer(request); });
}

MessageBoxResponder::MessageBoxResponder()
{
    m_failureHandler = [](const QString &message) { QTest::qFail(qPrintable(message), __FILE__, __LINE__); };
    living().append(this);
    installNewest();
}

MessageBoxResponder::~MessageBoxResponder()
{
    living().removeAll(this);
    installNewest();
    if (!m_queue.isEmpty()) {
        QStringList left;
        for (const Expected &e : qAsConst(m_queue))
            left << (e.anyText ? QStringLiteral("(any box)") : e.text);
        fail(QStringLiteral("message boxes expected but never shown: %1").arg(left.join(QStringLiteral(", "))));
    }
}

MessageBoxResponder &MessageBoxResponder::expect(const QString &text, int answer)
{
    m_queue.append({text, false, answer});
    return *this;
}

MessageBoxResponder &MessageBoxResponder::expectAny(int answer)
{
    m_queue.append({QString(), true, answer});
    return *this;
}

MessageBoxResponder &MessageBoxResponder::allowUnexpected(int answer)
{
    m_allowUnexpected = true;
    m_unexpectedAnswer = answer;
    return *this;
}

QStringList MessageBoxResponder::texts() const
{
    QStringList list;
    for (const Box &box : m_boxes)
        list << box.text;
    return list;
}

bool MessageBoxResponder::shown(const QString &text) const
{
    return texts().contains(text);
}

void MessageBoxResponder::setFailureHandler(std::function<void(const QString &)> handler)
{
    m_failureHandler = std::move(handler);
}

int MessageBoxResponder::answer(const INFRA::MessageBox::Request &request)
{
    const int escape = INFRA::MessageBox::escapeButton(request.buttons);
    const QString what =
        QStringLiteral("\"%1\" / \"%2\" (buttons 0x%3)").arg(request.title, request.text).arg(request.buttons, 0, 16);
    int result = escape;
    if (!m_queue.isEmpty()) {
        const Expected next = m_queue.takeFirst();
        if (!next.anyText && next.text != request.text) {
            fail(QStringLiteral("expected a message box with \"%1\", got %2").arg(next.text, what));
        } else if (!(request.buttons & next.answer)) {
            fail(QStringLiteral("answer 0x%1 is not offered by %2").arg(next.answer, 0, 16).arg(what));
        } else {
            result = next.answer;
        }
    } else if (m_allowUnexpected) {
        // Of the answers given, the first the box offers, in this order.
        for (int answer : {INFRA::MessageBox::Yes, INFRA::MessageBox::Ok, INFRA::MessageBox::Save,
                           INFRA::MessageBox::Discard, INFRA::MessageBox::No, INFRA::MessageBox::Cancel})
            if (m_unexpectedAnswer & answer & request.buttons) {
                result = answer;
                break;
            }
    } else {
        fail(QStringLiteral("unexpected message box %1").arg(what));
    }
    m_boxes.append({request.kind, request.title, request.text, request.buttons, result});
    return result;
}

void MessageBoxResponder::fail(const QString &message)
{
    m_failures << message;
    if (m_failureHandler)
        m_failureHandler(message);
}
