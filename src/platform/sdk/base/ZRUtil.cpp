#include "sdk/base/ZRUtil.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

Q_LOGGING_CATEGORY(lcZRSdk, "zr.sdk", QtWarningMsg)

void ZRPrintf(const char *format, ...)
{
    if (!format || !lcZRSdk().isDebugEnabled())
        return;
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    qCDebug(lcZRSdk, "%s", line);
}

void ZRSleepMS(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms > 0 ? ms : 0));
}

bool ZRIsHostName(const QString &host, int maxBytes)
{
    if (host.isEmpty() || (maxBytes >= 0 && host.toUtf8().size() > maxBytes))
        return false;
    for (const QString &label : host.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label)
            if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == QLatin1Char('-')))
                return false;
    }
    return true;
}

bool ZRIsMailAddress(const QString &text, int maxHostBytes)
{
    const int at = text.indexOf(QLatin1Char('@'));
    if (at <= 0 || at != text.lastIndexOf(QLatin1Char('@')))
        return false;
    for (const QChar c : text.left(at))
        if (c.unicode() <= 32 || c.unicode() > 126)
            return false;
    return ZRIsHostName(text.mid(at + 1), maxHostBytes);
}
