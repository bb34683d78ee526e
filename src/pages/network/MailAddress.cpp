/*
 * Tests a mail address by hand: exactly one '@', a local part of printable ASCII without blanks,
 * and a host of non-empty ASCII labels.
 */
#include "pages/network/MailAddress.h"

#include <QStringList>

bool isMailAddress(const QString &text)
{
    const int at = text.indexOf(QLatin1Char('@'));
    // An index of 0 or below covers both a missing '@' (-1) and one in first place.
    if (at <= 0 || at != text.lastIndexOf(QLatin1Char('@')) || at == text.size() - 1)
        return false;
    for (const QChar c : text.left(at))
        if (c.unicode() <= 32 || c.unicode() > 126)
            return false;
    for (const QString &label : text.mid(at + 1).split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label)
            if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == QLatin1Char('-')))
                return false;
    }
    return true;
}
