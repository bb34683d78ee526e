#pragma once

#include <QColor>
#include <QString>

namespace INFRA {

// The colours and the frame style of the library's one look.
class Customization
{
public:
    // Colour of a named role of the look: "ThemeColor", "BackgroundColor", "PanelColor",
    // "TextColor", "SubTextColor", "BorderColor", "WarningColor", "SuccessColor",
    // "DisabledColor". An unknown name gives the text colour, so a caller never paints invisibly.
    static QColor GetUxColor(const QString &name);
    // The style sheet of the library's own windows (title bar, message box, notices).
    static QString frameStyleSheet();
};

} // namespace INFRA
