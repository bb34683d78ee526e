/*
 * A one-line plain-text label that paints a fitted copy of its text when the text does not fit,
 * leaving text() whole for the tip.
 */
#include "infra/autoFitLabel.h"

#include "infra/AutoFitText.h"

#include <QPainter>
#include <QStyle>

autoFitLabel::autoFitLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

autoFitLabel::~autoFitLabel() = default;

void autoFitLabel::setMaxPixelWidth(int pixels)
{
    setMaximumWidth(pixels > 0 ? pixels : QWIDGETSIZE_MAX);
}

QString autoFitLabel::shownText() const
{
    // The room is the contents width less both margins: 100 wide with margin 3 leaves 94. event()
    // uses the same width.
    return INFRA::AutoFitText::fit(fontMetrics(), text(), contentsRect().width() - 2 * margin());
}

QSize autoFitLabel::minimumSizeHint() const
{
    // Cutting the text is the point: the label may shrink below its text.
    const QSize hint = QLabel::minimumSizeHint();
    return {qMin(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("..."))), hint.height()};
}

void autoFitLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    // An uncut text takes the base painting, so only cut texts lose QLabel's own rendering.
    if (shown == text())
        return QLabel::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // The alignment is mirrored for right-to-left layouts before the cut text is drawn.
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
}

bool autoFitLabel::event(QEvent *event)
{
    if (INFRA::AutoFitText::showTipIfCut(this, event, text(), contentsRect().width() - 2 * margin()))
        return true;
    return QLabel::event(event);
}
