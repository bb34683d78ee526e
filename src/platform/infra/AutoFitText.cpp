/*
 * Cuts a text with a trailing ellipsis to a pixel width and, for tool-tip events, shows the whole
 * text only when that cut changed it.
 */
#include "infra/AutoFitText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace INFRA {
namespace AutoFitText {

QString fit(const QFontMetrics &metrics, const QString &text, int width)
{
    // A negative width is treated as 0.
    return metrics.elidedText(text, Qt::ElideRight, qMax(0, width));
}

bool showTipIfCut(QWidget *widget, QEvent *event, const QString &text, int width)
{
    if (event->type() != QEvent::ToolTip || !widget->toolTip().isEmpty())
        return false;
    // When the text fits, any tip is hidden and the event ignored, yet it is still reported as
    // handled.
    if (fit(widget->fontMetrics(), text, width) == text) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, widget);
    return true;
}

} // namespace AutoFitText
} // namespace INFRA
