/*
 * Keeps a flat button's icon in step with its state: hover is tracked through Enter and Leave
 * events, pressing through the pressed and released signals, and enabling through EnabledChange,
 * each ending in refreshIcon.
 */
#include "infra/AutoPushButton.h"

#include <QEvent>

AutoPushButton::AutoPushButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::pressed, this, &AutoPushButton::refreshIcon);
    connect(this, &QPushButton::released, this, &AutoPushButton::refreshIcon);
}

AutoPushButton::~AutoPushButton() = default;

void AutoPushButton::setIcons(const QString &normal, const QString &hover, const QString &pressed,
                              const QString &disabled)
{
    m_normal = QIcon(normal);
    m_hover = hover.isEmpty() ? m_normal : QIcon(hover);
    // The pressed picture falls back to the hover one, which may itself be the normal one; with
    // only normal and hover given, pressing shows hover.
    m_pressed = pressed.isEmpty() ? m_hover : QIcon(pressed);
    m_disabled = disabled.isEmpty() ? m_normal : QIcon(disabled);
    refreshIcon();
}

bool AutoPushButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_hovered = true;
        refreshIcon();
        break;
    case QEvent::Leave:
        m_hovered = false;
        refreshIcon();
        break;
    case QEvent::EnabledChange:
        refreshIcon();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void AutoPushButton::refreshIcon()
{
    // Disabled wins over pressed, and pressed over hovered.
    if (!isEnabled())
        setIcon(m_disabled);
    else if (isDown())
        setIcon(m_pressed);
    else
        setIcon(m_hovered ? m_hover : m_normal);
}
