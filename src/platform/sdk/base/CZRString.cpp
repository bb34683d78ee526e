#include "sdk/base/CZRString.h"

CZRString::CZRString(const char *text) : m_utf8(text ? QByteArray(text) : QByteArray()) {}
CZRString::CZRString(const QString &text) : m_utf8(text.toUtf8()) {}
CZRString::CZRString(const QByteArray &utf8) : m_utf8(utf8) {}
