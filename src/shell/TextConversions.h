#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Writes a path for the SDK's 8-bit path field (UTF-8, NUL-terminated). A path that does not fit
// whole is refused (false, field untouched): a cut path would name another file.
bool toDevicePath(const QString &path, char *field, std::size_t fieldSize);

// A translated text with its places "%1", "%2", ... filled in one pass (a value that itself holds
// "%2" stays as it is). A text without places (an untranslated key) gets the values appended.
QString withValues(const QString &text, const QStringList &values);

// A dotted IPv4 text ("192.168.1.10") as the SDK stores it: network byte order, as inet_addr
// gives it. Anything that is not four decimal octets 0-255 is refused.
bool ipv4ToAddress(const QString &text, uint32_t *address);
QString addressToIpv4(uint32_t address);
