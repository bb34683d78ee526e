#include "sdk/config/CZRAbilityFunctionOption.h"

#include <QStringList>

namespace {

bool inRange(int family, int n)
{
    return family >= 0 && family < CZRAbilityFunctionOption::FamilyCount && n >= 0
        && n < CZRAbilityFunctionOption::MaxAbility;
}

} // namespace

bool CZRAbilityFunctionOption::IsSupport(ZRAbilityFamily family, int n) const
{
    return inRange(family, n) && m_bits[size_t(family)].test(size_t(n));
}

void CZRAbilityFunctionOption::SetSupport(ZRAbilityFamily family, int n, bool on)
{
    if (inRange(family, n))
        m_bits[size_t(family)].set(size_t(n), on);
}

void CZRAbilityFunctionOption::Reset()
{
    for (auto &b : m_bits)
        b.reset();
}

QVector<int> CZRAbilityFunctionOption::Supported(ZRAbilityFamily family) const
{
    QVector<int> out;
    for (int n = 0; n < MaxAbility; ++n)
        if (IsSupport(family, n))
            out << n;
    return out;
}

IZRConfig::FieldList CZRAbilityFunctionOption::Fields() const
{
    static const char *const names[FamilyCount] = {"function", "custom", "web", "alarm", "smart"};
    FieldList fields;
    for (int f = 0; f < FamilyCount; ++f) {
        QStringList numbers;
        for (int n : Supported(ZRAbilityFamily(f)))
            numbers << QString::number(n);
        fields.append({QLatin1String(names[f]), numbers.join(QLatin1Char(' '))});
    }
    return fields;
}
