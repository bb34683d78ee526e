#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QVector>
#include <QWidget>

// Mouse input delivered straight to a widget, with the button held during the moves (the
// platform's own cursor moves carry no button state off screen).
namespace MouseDrag {

inline void send(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A press at the first point, moves through the others, a release at the last.
inline void drag(QWidget *w, const QVector<QPoint> &path)
{
    send(w, QEvent::MouseButtonPress, path.first(), Qt::LeftButton);
    for (int i = 1; i < path.size(); ++i)
        send(w, QEvent::MouseMove, path[i], Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, path.last(), Qt::NoButton);
}

} // namespace MouseDrag
