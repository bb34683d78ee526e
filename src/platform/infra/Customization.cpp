/*
 * Supplies named theme colours from a fixed table and the frame style sheet read from a Qt
 * resource.
 */
#include "infra/Customization.h"

#include <QFile>
#include <QHash>

namespace INFRA {

QColor Customization::GetUxColor(const QString &name)
{
    // Built once, on the first call.
    static const QHash<QString, QColor> colours = {
        {QStringLiteral("ThemeColor"), QColor(0x2f, 0x6f, 0xb5)},
        {QStringLiteral("BackgroundColor"), QColor(0xf4, 0xf6, 0xf8)},
        {QStringLiteral("PanelColor"), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral("TextColor"), QColor(0x24, 0x2b, 0x33)},
        {QStringLiteral("SubTextColor"), QColor(0x6b, 0x75, 0x80)},
        {QStringLiteral("BorderColor"), QColor(0xc8, 0xd0, 0xd8)},
        {QStringLiteral("WarningColor"), QColor(0xc0, 0x5a, 0x1f)},
        {QStringLiteral("SuccessColor"), QColor(0x2e, 0x8b, 0x57)},
        {QStringLiteral("DisabledColor"), QColor(0xa8, 0xb0, 0xb8)},
    };
    return colours.value(name, colours.value(QStringLiteral("TextColor")));
}

QString Customization::frameStyleSheet()
{
    // The resource is read only on the first call; if it cannot be opened, an empty sheet is kept
    // and returned from then on.
    static const QString sheet = [] {
        QFile file(QStringLiteral(":/infra/style/infra.qss"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return sheet;
}

} // namespace INFRA
