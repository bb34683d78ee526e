#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/IZRConfig.h"

// An IP address conflict test (command 0x70001, the same object in and out): the address to test
// goes in, the device answers whether another host on its network uses it.
class CZRTestIPConflict final : public ZRConfigValue<CZRTestIPConflict, ZR_CFG_TEST_IP_CONFLICT>
{
public:
    static constexpr int MaxAddressBytes = 255;

    // Keeps at most MaxAddressBytes bytes of whole characters.
    void setCheckConflictIP(const QString &address) { m_address = CZRString::Fixed(address, MaxAddressBytes + 1); }
    QString GetCheckConflictIP() const { return m_address; }
    // Non-zero when the address is in use.
    int GetResult() const { return m_result; }
    void SetResult(int result) { m_result = result; }

    bool operator==(const CZRTestIPConflict &o) const { return m_address == o.m_address && m_result == o.m_result; }
    const char *GetTypeName() const override { return "CZRTestIPConflict"; }
    FieldList Fields() const override
    {
        return {{QStringLiteral("address"), m_address}, {QStringLiteral("result"), QString::number(m_result)}};
    }

private:
    QString m_address;
    int m_result = 0;
};
