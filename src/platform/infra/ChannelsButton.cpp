/*
 * A fixed-size checkable button whose check can be frozen, or vetoed before the base class toggles
 * it.
 */
#include "infra/ChannelsButton.h"

#include <QStyle>
#include <QVariant>

ChannelsButton::ChannelsButton(QWidget *parent)
    : ChannelsButton(QString(), parent)
{
}

ChannelsButton::ChannelsButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setObjectName(QStringLiteral("ChannelsButton"));
    setCheckable(true);
    setFixedSize(34, 31);
    setFocusPolicy(Qt::TabFocus);
}

ChannelsButton::~ChannelsButton() = default;

void ChannelsButton::setFixed(bool fixed)
{
    m_fixed = fixed;
    // The fixed property is for style sheet selectors; unpolish and polish make the style read it
    // again.
    setProperty("fixed", fixed);
    style()->unpolish(this);
    style()->polish(this);
}

bool ChannelsButton::isFixed() const
{
    return m_fixed;
}

void ChannelsButton::setCheckGuard(std::function<bool()> guard)
{
    m_guard = std::move(guard);
}

void ChannelsButton::nextCheckState()
{
    if (m_fixed)
        return;
    // The guard is asked only on the way from unchecked to checked; unchecking never consults it.
    if (!isChecked() && m_guard && !m_guard()) {
        emit checkRefused();
        return;
    }
    QPushButton::nextCheckState();
}
