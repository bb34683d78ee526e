/*
 * Keeps the logged-in user's rights as a 256-bit set; valid() bounds every access, so an
 * out-of-range number reads as not held and is ignored when granted or revoked.
 */
#include "sdk/config/CZRUserAuth.h"

#include <QStringList>

namespace {
bool valid(int right) { return right >= 0 && right < ZRUSERAUTH_COUNT; }
} // namespace

bool CZRUserAuth::HasRight(int right) const
{
    return valid(right) && m_rights.test(size_t(right));
}

void CZRUserAuth::GrantRight(int right)
{
    if (valid(right))
        m_rights.set(size_t(right));
}

void CZRUserAuth::RevokeRight(int right)
{
    if (valid(right))
        m_rights.reset(size_t(right));
}

QVector<int> CZRUserAuth::Rights() const
{
    QVector<int> out;
    // Scanning the bits upward gives the ascending order that Fields() prints.
    for (int r = 0; r < ZRUSERAUTH_COUNT; ++r)
        if (m_rights.test(size_t(r)))
            out << r;
    return out;
}

IZRConfig::FieldList CZRUserAuth::Fields() const
{
    QStringList numbers;
    for (int r : Rights())
        numbers << QString::number(r);
    return {{QStringLiteral("rights"), numbers.join(QLatin1Char(' '))}};
}
