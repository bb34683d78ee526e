#include "sdk/base/CZRString.h"

CZRString::CZRString(const char *text) : m_utf8(text ? QByteArray(text) : QByteArray()) {}
CZRString::CZRString(const QString &text) : m_utf8(text.toUtf8()) {}
CZRString::CZRString(const QByteArray &utf8) : m_utf8(utf8) {}

QString CZRString::Fixed(const QString &text, int fieldBytes)
{
    const int limit = fieldBytes - 1;
    if (limit <= 0)
        return QString();
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= limit)
        return text;
    int cut = limit;
    // Step back over continuation bytes so no character is split.
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    return QString::fromUtf8(utf8);
}
