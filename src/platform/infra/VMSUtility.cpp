/*
 * Holds one process-wide style folder; empty means the built-in default, and a set folder gets a
 * trailing '/'.
 */
#include "infra/VMSUtility.h"

namespace {
QString &styleFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString VMSUtility::GetStyleFolder()
{
    const QString &folder = styleFolder();
    return folder.isEmpty() ? QStringLiteral(":res/default/") : folder;
}

void VMSUtility::SetStyleFolder(const QString &folder)
{
    styleFolder() = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
