#pragma once

#include "sdk/base/CZRTime.h"
#include "sdk/config/IZRConfig.h"

#include <cstdint>

// One client logged in to the device. A client sends the list back with one entry marked by an
// action (disconnect it, or block its address for a time).
class CZROnlineUser
{
public:
    enum Flag : uint8_t {
        LongTimeFlag = 0x01,  // a block's duration goes into the 32-bit field
        LoginTimeFlag = 0x02, // the login time is given
    };
    enum Action : uint8_t { NoAction = 0, Disconnect = 1, Mask = 2 };
    static constexpr int MaxTextLength = 64; // characters of each text field

    const QString &GetUserName() const { return m_user; }
    void SetUserName(const QString &name) { m_user = name.left(MaxTextLength); }
    const QString &GetAddress() const { return m_address; }
    void SetAddress(const QString &address) { m_address = address.left(MaxTextLength); }
    const QString &GetLoginType() const { return m_loginType; }
    void SetLoginType(const QString &type) { m_loginType = type.left(MaxTextLength); }

    uint8_t GetFlags() const { return m_flags; }
    void SetFlags(uint8_t flags) { m_flags = flags; }
    bool HasLongTime() const { return m_flags & LongTimeFlag; }
    bool HasLoginTime() const { return m_flags & LoginTimeFlag; }

    // Seconds, 8 bits: the disconnect's duration, and the block's when the long field is not used.
    uint8_t GetTime() const { return m_time; }
    void SetTime(uint8_t seconds) { m_time = seconds; }
    uint8_t GetAction() const { return m_action; }
    void SetAction(uint8_t action) { m_action = action; }
    // Seconds, 32 bits: the block's duration when LongTimeFlag is set.
    uint32_t GetLongTime() const { return m_longTime; }
    void SetLongTime(uint32_t seconds) { m_longTime = seconds; }
    // Packed as the device clock packs it (CZRTimeCfg::PackDateTime).
    uint32_t GetLoginTime() const { return m_loginTime; }
    void SetLoginTime(uint32_t packed) { m_loginTime = packed; }

    // The same client: user, address and login type.
    bool SameClient(const CZROnlineUser &o) const
    {
        return m_user == o.m_user && m_address == o.m_address && m_loginType == o.m_loginType;
    }
    bool operator==(const CZROnlineUser &o) const
    {
        return SameClient(o) && m_flags == o.m_flags && m_time == o.m_time && m_action == o.m_action
            && m_longTime == o.m_longTime && m_loginTime == o.m_loginTime;
    }

private:
    QString m_user, m_address, m_loginType;
    uint8_t m_flags = 0;
    uint8_t m_time = 0;
    uint8_t m_action = NoAction;
    uint32_t m_longTime = 0;
    uint32_t m_loginTime = 0;
};

// The clients logged in to the device (command 126); sent back with one entry marked
// (command 127).
class CZROnlineUserCfg final : public ZRConfigValue<CZROnlineUserCfg, ZR_CFG_ONLINE_USER>
{
public:
    static constexpr int MaxUsers = 128;

    int GetOnlineUserCount() const { return m_users.size(); }
    // The entry i, or nullptr outside the list.
    const CZROnlineUser *GetOnlineUser(int i) const { return i >= 0 && i < m_users.size() ? &m_users.at(i) : nullptr; }
    CZROnlineUser *GetOnlineUser(int i) { return i >= 0 && i < m_users.size() ? &m_users[i] : nullptr; }
    // Appends an entry; false when the list is full.
    bool AddOnlineUser(const CZROnlineUser &user);
    void RemoveOnlineUser(int i);
    void Clear() { m_users.clear(); }

    bool operator==(const CZROnlineUserCfg &o) const { return m_users == o.m_users; }
    const char *GetTypeName() const override { return "CZROnlineUserCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZROnlineUser> m_users;
};
