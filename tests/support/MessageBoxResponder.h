#pragma once

#include "infra/MessageBox.h"

#include <QStringList>
#include <QVector>

#include <functional>

// Answers INFRA::MessageBox in a test instead of a person, for as long as it lives. With several
// alive, the newest answers; when it goes, the one before it answers again.
//
//   MessageBoxResponder boxes;
//   boxes.expect("K6432_Yes...", INFRA::MessageBox::Yes);   // the next box must carry this text
//   page.save();
//   QVERIFY(boxes.shown("K0646_SaveSuccess"));
//
// Answers are used in order. A box with no answer queued fails the test and is answered with its
// escape answer (Cancel, else No, else Ok), so the code under test never goes ahead by accident.
// An answer the box does not offer fails the test too, and answers left unused when the
// responder goes out of scope fail it. allowUnexpected() turns a quiet mode on instead: every
// box is recorded and answered with the given answer (or its escape answer).
class MessageBoxResponder
{
public:
    struct Box
    {
        INFRA::MessageBox::Kind kind;
        QString title;
        QString text;
        int buttons;
        int answer;
    };

    MessageBoxResponder();
    ~MessageBoxResponder();
    MessageBoxResponder(const MessageBoxResponder &) = delete;
    MessageBoxResponder &operator=(const MessageBoxResponder &) = delete;

    // The next box must have this text (a key in tests); it gets the answer.
    MessageBoxResponder &expect(const QString &text, int answer = INFRA::MessageBox::Ok);
    // The next box, whatever its text, gets the answer.
    MessageBoxResponder &expectAny(int answer = INFRA::MessageBox::Ok);
    // Boxes beyond the queue are answered without failing; 0 means each box's escape answer. With
    // several answers (Yes | Ok), each box gets the first it offers of Yes, Ok, Save, Discard, No.
    MessageBoxResponder &allowUnexpected(int answer = 0);

    const QVector<Box> &boxes() const { return m_boxes; }
    QStringList texts() const;
    bool shown(const QString &text) const;
    int pending() const { return int(m_queue.size()); }
    QStringList failures() const { return m_failures; }

    // Where failures go; QTest::qFail unless replaced (the fixture's own tests replace it).
    void setFailureHandler(std::function<void(const QString &)> handler);

private:
    struct Expected
    {
        QString text;
        bool anyText;
        int answer;
    };

    int answer(const INFRA::MessageBox::Request &request);
    static void installNewest();
    void fail(const QString &message);

    QVector<Expected> m_queue;
    QVector<Box> m_boxes;
    QStringList m_failures;
    std::function<void(const QString &)> m_failureHandler;
    bool m_allowUnexpected = false;
    int m_unexpectedAnswer = 0;
};
