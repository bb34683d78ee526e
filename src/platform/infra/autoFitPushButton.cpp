/*
 * Paints a push button with a fitted label and lets the helper show the whole text as a tip; both
 * measure with textWidth().
 */
#include "infra/autoFitPushButton.h"

#include "infra/AutoFitText.h"

#include <QStyleOptionButton>
#include <QStylePainter>

autoFitPushButton::autoFitPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

autoFitPushButton::autoFitPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

autoFitPushButton::~autoFitPushButton() = default;

QSize autoFitPushButton::minimumSizeHint() const
{
    const QSize hint = QPushButton::minimumSizeHint();
    // Caps the minimum width at 40 so a layout may squeeze the button and cut its text.
    return {qMin(hint.width(), 40), hint.height()};
}

int autoFitPushButton::textWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The room is the contents width less 8, and less the icon width plus 4 when there is an icon:
    // 100 with a 16-pixel icon gives 72.
    int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() - 8;
    if (!icon().isNull())
        room -= iconSize().width() + 4;
    return room;
}

void autoFitPushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = INFRA::AutoFitText::fit(fontMetrics(), text(), textWidth());
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool autoFitPushButton::event(QEvent *event)
{
    if (INFRA::AutoFitText::showTipIfCut(this, event, text(), textWidth()))
        return true;
    return QPushButton::event(event);
}
