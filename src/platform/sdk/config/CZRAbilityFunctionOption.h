#pragma once

#include "sdk/ZRAbilities.h"
#include "sdk/config/IZRConfig.h"

#include <array>
#include <bitset>

// The ability families a device reports; each holds ability numbers 0..255.
enum ZRAbilityFamily : int {
    ZRFUNCTION_OPTIONAL = 0,           // function abilities (ZRFunctionAbility)
    ZRFUNCTION_OPTIONAL_CUSTOMABILITY, // custom abilities
    ZRFUNCTION_OPTIONAL_CGI_ABILITY,   // web-interface abilities
    ZRFUNCTION_OPTIONAL_ALARM,         // alarm functions (1: motion detection)
    ZRFUNCTION_OPTIONAL_SMART,         // smart analytics (ZRSmartAbility)
};


// What a device supports (command 49). Numbers outside 0..255 or an unknown family are never
// supported and cannot be set.
class CZRAbilityFunctionOption final : public ZRConfigValue<CZRAbilityFunctionOption, ZR_CFG_ABILITY_OPTION>
{
public:
    static constexpr int FamilyCount = 5;
    static constexpr int MaxAbility = 256;

    bool IsSupport(ZRAbilityFamily family, int n) const;
    void SetSupport(ZRAbilityFamily family, int n, bool on = true);
    void Reset();
    QVector<int> Supported(ZRAbilityFamily family) const; // ascending

    bool operator==(const CZRAbilityFunctionOption &o) const { return m_bits == o.m_bits; }
    const char *GetTypeName() const override { return "CZRAbilityFunctionOption"; }
    FieldList Fields() const override;

private:
    std::array<std::bitset<MaxAbility>, FamilyCount> m_bits{};
};
