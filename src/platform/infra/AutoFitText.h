#pragma once

#include <QString>

class QEvent;
class QFontMetrics;
class QWidget;

namespace INFRA {

// Shared by the widgets that cut their text to the room they have and show it whole as a tip.
namespace AutoFitText {
// The text cut with an ellipsis to fit width pixels.
QString fit(const QFontMetrics &metrics, const QString &text, int width);
// Handles a tool-tip event: shows the whole text when it does not fit. True when handled.
bool showTipIfCut(QWidget *widget, QEvent *event, const QString &text, int width);
} // namespace AutoFitText

} // namespace INFRA
