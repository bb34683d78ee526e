/*
 * Implements the password digest and the list logic of users and groups. Each keeps a right list
 * without duplicates, and a group holds its users by value and finds or removes them by number
 * with a linear search. Equality compares every member, and lists compare in order. Fields()
 * renders a group and then each of its users as one line.
 */
#include "sdk/config/CZRGroupInfo.h"
#include "sdk/config/CZRUserInfo.h"

#include <QCryptographicHash>
#include <QStringList>

QString ZRPasswordDigest(const QString &password)
{
    const QByteArray md5 = QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5);
    QString digest;
    digest.reserve(8);
    for (int i = 0; i < 8; ++i) {
        // Each character comes from a pair of digest bytes. For example, bytes 16 and 32 sum to
        // 48, and 48 % 62 = 48 lies in 36..61, so it maps to 'a' + 12 = 'm'. Sums reach at most
        // 510, and the modulo folds them into the 62 characters.
        const int v = (quint8(md5[2 * i]) + quint8(md5[2 * i + 1])) % 62;
        if (v < 10)
            digest += QChar('0' + v);
        else if (v < 36)
            digest += QChar('A' + (v - 10));
        else
            digest += QChar('a' + (v - 36));
    }
    return digest;
}

void CZRUserInfo::AddRight(int right)
{
    // Skips a number already held, so repeated grants keep one entry and equality does not depend
    // on how often a right was added.
    if (!m_rights.contains(right))
        m_rights.append(right);
}

bool CZRUserInfo::operator==(const CZRUserInfo &o) const
{
    return m_number == o.m_number && m_name == o.m_name && m_password == o.m_password && m_memo == o.m_memo
        && m_flags == o.m_flags && m_rights == o.m_rights;
}

void CZRGroupInfo::AddRight(int right)
{
    if (!m_rights.contains(right))
        m_rights.append(right);
}

const CZRUserInfo *CZRGroupInfo::FindUser(int number) const
{
    for (const CZRUserInfo &u : m_users)
        if (u.GetNumber() == number)
            return &u;
    return nullptr;
}

CZRUserInfo *CZRGroupInfo::FindUser(int number)
{
    return const_cast<CZRUserInfo *>(static_cast<const CZRGroupInfo *>(this)->FindUser(number));
}

bool CZRGroupInfo::RemoveUser(int number)
{
    for (int i = 0; i < m_users.size(); ++i)
        if (m_users[i].GetNumber() == number) {
            // Only the first user with the number goes.
            m_users.remove(i);
            return true;
        }
    return false;
}

bool CZRGroupInfo::operator==(const CZRGroupInfo &o) const
{
    return m_number == o.m_number && m_name == o.m_name && m_memo == o.m_memo && m_rights == o.m_rights
        && m_users == o.m_users;
}

namespace {
QString groupRightsText(const QVector<int> &rights)
{
    QStringList parts;
    for (int r : rights)
        parts << QString::number(r);
    return parts.join(QLatin1Char(' '));
}
} // namespace

IZRConfig::FieldList CZRGroupInfo::Fields() const
{
    FieldList fields;
    fields.append({QStringLiteral("number"), QString::number(m_number)});
    fields.append({QStringLiteral("name"), m_name});
    fields.append({QStringLiteral("memo"), m_memo});
    fields.append({QStringLiteral("rights"), groupRightsText(m_rights)});
    for (const CZRUserInfo &u : m_users)
        fields.append({QStringLiteral("user"), QStringLiteral("%1 %2 flags=%3 rights=%4")
                                                   .arg(u.GetNumber())
                                                   .arg(u.GetName())
                                                   .arg(u.GetFlags())
                                                   .arg(groupRightsText(u.Rights()))});
    return fields;
}
