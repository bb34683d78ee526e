/*
 * A fitted label whose single-shot timer clears and hides it after showText().
 */
#include "infra/autoHideLabel.h"

#include <QTimer>

autoHideLabel::autoHideLabel(QWidget *parent)
    : autoFitLabel(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(3000);
    connect(m_timer, &QTimer::timeout, this, [this] {
        clear();
        hide();
    });
    QSizePolicy policy = sizePolicy();
    // Keeps the label's room in the layout while it is hidden, so nothing around it jumps.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

autoHideLabel::~autoHideLabel() = default;

void autoHideLabel::showText(const QString &text)
{
    setText(text);
    show();
    // Restarting gives each new text the full delay.
    m_timer->start();
}

void autoHideLabel::alwayshowText(const QString &text)
{
    // Stops a pending hide so this text stays.
    m_timer->stop();
    setText(text);
    show();
}

void autoHideLabel::setHideDelay(int milliseconds)
{
    m_timer->setInterval(qMax(0, milliseconds));
}

int autoHideLabel::hideDelay() const
{
    return m_timer->interval();
}
