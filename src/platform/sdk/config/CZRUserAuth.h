#pragma once

#include "sdk/config/IZRConfig.h"

#include <bitset>

// Right numbers of the logged-in user (command 119). The device names each right in its account
// list (command 19); the module refers to them by number.
enum tagZRUSERAUTH : int {
    ZRUSERAUTH_FIRST = 0,
    ZRUSERAUTH_COUNT = 256 // rights 0..255
};

// The rights of the logged-in user; numbers outside 0..255 are never held.
class CZRUserAuth final : public ZRConfigValue<CZRUserAuth, ZR_CFG_USER_AUTH>
{
public:
    bool HasRight(int right) const;
    void GrantRight(int right);
    void RevokeRight(int right);
    void Reset() { m_rights.reset(); }
    QVector<int> Rights() const; // ascending

    bool operator==(const CZRUserAuth &o) const { return m_rights == o.m_rights; }
    const char *GetTypeName() const override { return "CZRUserAuth"; }
    FieldList Fields() const override;

private:
    std::bitset<ZRUSERAUTH_COUNT> m_rights;
};
