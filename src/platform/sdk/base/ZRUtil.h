#pragma once

#include <QLoggingCategory>
#include <QString>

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

// A host name or dotted address as devices take it: ASCII letters, digits, '-' and '.', no empty
// label, no label that starts or ends with '-', at most maxBytes (no limit when negative).
bool ZRIsHostName(const QString &host, int maxBytes = -1);
// A mail address a mail server takes: one '@', a local part of printable ASCII without blanks,
// and a host name after it (of at most maxHostBytes).
bool ZRIsMailAddress(const QString &text, int maxHostBytes = -1);
