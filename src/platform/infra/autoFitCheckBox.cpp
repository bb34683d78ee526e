/*
 * Paints a check box with its label fitted to the style's contents room and lets the helper show
 * the whole text as a tip; both use textWidth(), so they measure the same room.
 */
#include "infra/autoFitCheckBox.h"

#include "infra/AutoFitText.h"

#include <QStyleOptionButton>
#include <QStylePainter>

autoFitCheckBox::autoFitCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

autoFitCheckBox::autoFitCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

autoFitCheckBox::~autoFitCheckBox() = default;

QSize autoFitCheckBox::minimumSizeHint() const
{
    const QSize hint = QCheckBox::minimumSizeHint();
    // Shrinks to the indicator plus 24 pixels of text: a hint of 120 with a text 90 wide gives 54;
    // a text under 24 wide keeps the base hint.
    return {qMin(hint.width(), hint.width() - fontMetrics().horizontalAdvance(text()) + 24), hint.height()};
}

int autoFitCheckBox::textWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
}

void autoFitCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = INFRA::AutoFitText::fit(fontMetrics(), text(), textWidth());
    painter.drawControl(QStyle::CE_CheckBox, option);
}

bool autoFitCheckBox::event(QEvent *event)
{
    if (INFRA::AutoFitText::showTipIfCut(this, event, text(), textWidth()))
        return true;
    return QCheckBox::event(event);
}
