/*
 * Extracts the login user name from a device address. The byte overload stops at maxLength or the
 * first NUL, decodes UTF-8 and passes the result to the text overload. That overload takes the
 * authen= field when it is present and otherwise hands the address to CZRUrl for its user part.
 */
#include "shell/LoginName.h"

#include "sdk/ZRBase.h"

#include <cstring>

QString loginUserName(const char *address, std::size_t maxLength)
{
    if (!address)
        return QString();
    return loginUserName(QString::fromUtf8(address, int(strnlen(address, maxLength))));
}

QString loginUserName(const QString &address)
{
    static const QString authen = QStringLiteral("authen=");
    static const QString cloudId = QStringLiteral("/cloudid=");
    const int at = address.indexOf(authen);
    if (at >= 0) {
        const int from = at + authen.size();
        const int end = address.indexOf(cloudId, from);
        QString part = end < 0 ? address.mid(from) : address.mid(from, end - from);
        const int amp = part.indexOf(QLatin1Char('&'));
        return amp < 0 ? part : part.left(amp);
    }
    return CZRUrl(address).GetUser().toQString();
}
