#include "sdk/base/CZRUrl.h"

#include <QUrl>

namespace {

QString decoded(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

} // namespace

CZRUrl::CZRUrl(const char *text)
{
    if (!text)
        return;
    // Bounded read: the address may come from a fixed-size field without its terminator.
    const QByteArray bytes(text, int(qstrnlen(text, MaxLength + 1)));
    if (bytes.size() <= MaxLength)
        parse(QString::fromUtf8(bytes));
}

CZRUrl::CZRUrl(const QString &text)
{
    if (text.size() <= MaxLength)
        parse(text);
}

void CZRUrl::parse(const QString &text)
{
    m_text = text;
    const int sep = text.indexOf(QLatin1String("://"));
    if (sep <= 0)
        return;
    m_scheme = text.left(sep).toLower();
    const QString rest = text.mid(sep + 3);

    const int authen = rest.indexOf(QLatin1String("authen="));
    if (authen >= 0) {
        const int start = authen + 7;
        int end = rest.indexOf(QLatin1String("/cloudid="), start);
        const QString cred = end < 0 ? rest.mid(start) : rest.mid(start, end - start);
        const int amp = cred.indexOf(QLatin1Char('&'));
        m_user = decoded(amp < 0 ? cred : cred.left(amp));
        m_password = amp < 0 ? QString() : decoded(cred.mid(amp + 1));
        if (end >= 0) {
            const int idStart = end + 9;
            const int idEnd = rest.indexOf(QLatin1Char('/'), idStart);
            m_host = idEnd < 0 ? rest.mid(idStart) : rest.mid(idStart, idEnd - idStart);
            m_path = idEnd < 0 ? QString() : rest.mid(idEnd);
        }
        m_valid = !m_host.isEmpty();
        return;
    }

    const int slash = rest.indexOf(QLatin1Char('/'));
    const QString authority = slash < 0 ? rest : rest.left(slash);
    m_path = slash < 0 ? QString() : rest.mid(slash);

    QString hostPort = authority;
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString userInfo = authority.left(at);
        hostPort = authority.mid(at + 1);
        const int colon = userInfo.indexOf(QLatin1Char(':'));
        m_user = decoded(colon < 0 ? userInfo : userInfo.left(colon));
        m_password = colon < 0 ? QString() : decoded(userInfo.mid(colon + 1));
    }

    QString portText;
    if (hostPort.startsWith(QLatin1Char('['))) { // IPv6 literal
        const int close = hostPort.indexOf(QLatin1Char(']'));
        if (close < 0)
            return;
        m_host = hostPort.mid(1, close - 1);
        if (hostPort.mid(close + 1).startsWith(QLatin1Char(':')))
            portText = hostPort.mid(close + 2);
    } else {
        const int colon = hostPort.lastIndexOf(QLatin1Char(':'));
        m_host = colon < 0 ? hostPort : hostPort.left(colon);
        if (colon >= 0)
            portText = hostPort.mid(colon + 1);
    }
    m_host = decoded(m_host);
    bool ok = false;
    const int port = portText.toInt(&ok);
    m_port = ok && port > 0 && port <= 65535 ? port : 0;
    m_valid = !m_host.isEmpty() || m_path.size() > 1;
}
