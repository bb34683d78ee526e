/*
 * Renders any configuration value as text from its Fields() list. Dump joins key=value pairs, and
 * ToXml wraps each value in an element named by its key.
 */
#include "sdk/config/IZRConfig.h"

#include <QStringList>

QString IZRConfig::Dump() const
{
    QStringList parts;
    for (const auto &f : Fields())
        parts << f.first + QLatin1Char('=') + f.second;
    return QLatin1String(GetTypeName()) + QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

QString IZRConfig::ToXml() const
{
    const QString name = QLatin1String(GetTypeName());
    QString xml = QLatin1Char('<') + name + QLatin1Char('>');
    for (const auto &f : Fields())
        xml += QStringLiteral("<%1>%2</%1>").arg(f.first, f.second.toHtmlEscaped());
    return xml + QStringLiteral("</") + name + QLatin1Char('>');
}
