#pragma once

#include "sdk/config/ZRFields.h"

// The device's rules for new accounts (command 180): when bit 0 of the valid flags is set, a user
// name needs at least the minimum length, and a password the minimum length and the minimum
// number of character classes (digits, lower-case, upper-case, everything else).
#define CZR_PASSWORDRULE_FIELDS(FIELD, RANGED)                                                                         \
    FIELD(int, Valid, valid, 0)                                                                                        \
    RANGED(int, MinNameLength, minNameLength, 0, 0, 255)                                                               \
    RANGED(int, MinPasswordLength, minPasswordLength, 0, 0, 255)                                                       \
    RANGED(int, MinClasses, minClasses, 0, 0, 255)

class CZRPasswordRule final : public ZRConfigValue<CZRPasswordRule, ZR_CFG_PASSWORD_RULE>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRPasswordRule, CZR_PASSWORDRULE_FIELDS)
    bool IsValid() const { return (GetValid() & 0x1) != 0; }

    // How many of the classes digits, lower-case, upper-case and everything else a password mixes.
    static int CharacterClasses(const QString &password)
    {
        bool digit = false, lower = false, upper = false, other = false;
        for (QChar c : password) {
            const ushort u = c.unicode();
            if (u >= '0' && u <= '9')
                digit = true;
            else if (u >= 'a' && u <= 'z')
                lower = true;
            else if (u >= 'A' && u <= 'Z')
                upper = true;
            else
                other = true;
        }
        return int(digit) + int(lower) + int(upper) + int(other);
    }
    // The device stores passwords as Latin-1: anything else would not be the password typed.
    static bool IsStorablePassword(const QString &password)
    {
        for (QChar c : password)
            if (c.unicode() > 0xFF)
                return false;
        return true;
    }
};

// What the device answers to a password change (command 0x140007, beside the group that carries
// the user): whether it took the new password, or why not.
#define CZR_PASSWORDRESULT_FIELDS(FIELD, RANGED) FIELD(int, State, state, 0)

class CZRPasswordResult final : public ZRConfigValue<CZRPasswordResult, ZR_CFG_PASSWORD_RESULT>
{
public:
    enum State { NoAnswer = 0, Changed = 1, Refused = 2 };
    ZR_DECLARE_PLAIN_VALUE(CZRPasswordResult, CZR_PASSWORDRESULT_FIELDS)
    bool IsChanged() const { return GetState() == Changed; }
};
