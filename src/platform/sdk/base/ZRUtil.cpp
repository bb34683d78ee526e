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
