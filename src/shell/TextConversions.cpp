#include "shell/TextConversions.h"

#include <QStringList>

#include <cstring>

bool toDevicePath(const QString &path, char *field, std::size_t fieldSize)
{
    const QByteArray utf8 = path.toUtf8();
    if (!field || fieldSize == 0 || std::size_t(utf8.size()) >= fieldSize || utf8.contains('\0'))
        return false;
    std::memcpy(field, utf8.constData(), std::size_t(utf8.size()) + 1);
    return true;
}

bool ipv4ToAddress(const QString &text, uint32_t *address)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    uint8_t octets[4];
    for (int i = 0; i < 4; ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        const int value = part.toInt();
        if (value > 255)
            return false;
        octets[i] = uint8_t(value);
    }
    uint32_t result;
    std::memcpy(&result, octets, sizeof result); // the first octet first in memory
    if (address)
        *address = result;
    return true;
}

QString addressToIpv4(uint32_t address)
{
    uint8_t octets[4];
    std::memcpy(octets, &address, sizeof octets);
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

QString withValues(const QString &text, const QStringList &values)
{
    QString filled;
    bool placed = false;
    for (int i = 0; i < text.size(); ++i) {
        const int n = i + 1 < text.size() && text.at(i) == QLatin1Char('%') ? text.at(i + 1).digitValue() : -1;
        if (n >= 1 && n <= values.size()) {
            filled += values.at(n - 1);
            placed = true;
            ++i;
            continue;
        }
        filled += text.at(i);
    }
    if (!placed && !values.isEmpty())
        filled += QLatin1Char(' ') + values.join(QLatin1Char(' '));
    return filled;
}
