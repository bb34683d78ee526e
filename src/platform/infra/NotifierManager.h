#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

class QWidget;

namespace INFRA {

// Passing notices that need no answer: a small card in the corner of the screen that goes away
// after the display time. At most a few are shown at once; the oldest gives way.
class NotifierManager : public QObject
{
    Q_OBJECT
public:
    enum Type
    {
        Information = 0,
        Success = 1,
        Warning = 2,
        Error = 3,
    };

    static NotifierManager *instance();

    // title and text come translated from the caller, like the message box's.
    void notify(const QString &title, const QString &text, int type = Information, const QVariant &extra = QVariant());
    // Milliseconds, at least 500 (3000 unless set).
    void setDisplayTime(int milliseconds);
    int displayTime() const;
    int visibleCount() const;

signals:
    // Every notice, also for tests that want to see what was said.
    void notified(const QString &title, const QString &text, int type, const QVariant &extra);

private:
    NotifierManager();
    void place();

    QVector<QPointer<QWidget>> m_cards;
    int m_displayTime = 3000;
};

} // namespace INFRA
