#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <functional>

// Drives the module's framed dialogs (CustomFrame, INFRA::FrameLessDialog) in a test, for as
// long as it lives. Each exec() takes the next queued action, called once the dialog is shown:
// it may fill in fields, click, and close it. A dialog the action leaves open keeps running until
// something closes it (a progress dialog that ends by itself). A dialog with no action queued
// fails the test and is rejected; actions left unused fail it when the responder goes away.
//
//   DialogResponder dialogs;
//   dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) { ...; d->accept(); });
class DialogResponder
{
public:
    using Action = std::function<void(QDialog *)>;

    DialogResponder();
    ~DialogResponder();
    DialogResponder(const DialogResponder &) = delete;
    DialogResponder &operator=(const DialogResponder &) = delete;

    DialogResponder &expect(Action action);
    // The next dialog must be a T (else the test fails and the dialog is rejected).
    template <typename T> DialogResponder &expect(std::function<void(T *)> action)
    {
        return expectTyped(T::staticMetaObject.className(), [action](QDialog *dialog) {
            if (T *typed = qobject_cast<T *>(dialog))
                action(typed);
        });
    }
    DialogResponder &expectAccept();
    DialogResponder &expectReject();

    // Window titles of the dialogs seen, in order.
    QStringList titles() const { return m_titles; }
    int pending() const { return int(m_queue.size()); }
    QStringList failures() const { return m_failures; }
    void setFailureHandler(std::function<void(const QString &)> handler);

private:
    struct Expected
    {
        QByteArray className;
        Action action;
    };

    DialogResponder &expectTyped(const QByteArray &className, Action action);
    void respond(QDialog *dialog);
    void fail(const QString &message);

    QVector<Expected> m_queue;
    QStringList m_titles;
    QStringList m_failures;
    std::function<void(const QString &)> m_failureHandler;
};
