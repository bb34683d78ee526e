#pragma once

#include <QLoggingCategory>

// The SDK's debug output (category "zr.sdk", off by default). Never pass a secret to it.
Q_DECLARE_LOGGING_CATEGORY(lcZRSdk)

// printf-style debug line into the "zr.sdk" category.
void ZRPrintf(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Sleeps the calling thread; negative values count as 0.
void ZRSleepMS(int ms);
