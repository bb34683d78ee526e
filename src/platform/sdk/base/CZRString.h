#pragma once

#include <QByteArray>
#include <QString>

// A UTF-8 text as the SDK passes it; converts to and from QString and const char *.
class CZRString
{
public:
    CZRString() = default;
    CZRString(const char *text);   // NOLINT: implicit on purpose, as the SDK's callers expect
    CZRString(const QString &text); // NOLINT
    CZRString(const QByteArray &utf8);

    // A text as a device's fixed char field of `fieldBytes` (NUL included) holds it: at most
    // fieldBytes - 1 UTF-8 bytes, cut before a partial character.
    static QString Fixed(const QString &text, int fieldBytes);

    const char *c_str() const { return m_utf8.constData(); }
    QString toQString() const { return QString::fromUtf8(m_utf8); }
    operator QString() const { return toQString(); } // NOLINT
    const QByteArray &utf8() const { return m_utf8; }
    int Length() const { return m_utf8.size(); } // in bytes
    bool IsEmpty() const { return m_utf8.isEmpty(); }

    bool operator==(const CZRString &o) const { return m_utf8 == o.m_utf8; }
    bool operator!=(const CZRString &o) const { return m_utf8 != o.m_utf8; }

private:
    QByteArray m_utf8;
};
