#pragma once

#include "sdk/config/CZRUserInfo.h"
#include "sdk/config/IZRConfig.h"

// A user group: number, name, memo, the rights it allows and its users. The account changes
// (codes 0x140001 to 0x140007) carry one as their object.
class CZRGroupInfo final : public ZRConfigValue<CZRGroupInfo, ZR_CFG_GROUP_INFO>
{
public:
    explicit CZRGroupInfo(int number = 0) : m_number(number) {}

    int GetNumber() const { return m_number; }
    QString GetName() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }
    QString GetMemo() const { return m_memo; }
    void SetMemo(const QString &memo) { m_memo = memo; }

    int GetRightCount() const { return m_rights.size(); }
    int GetRight(int i) const { return i >= 0 && i < m_rights.size() ? m_rights[i] : -1; }
    bool FindRight(int right) const { return m_rights.contains(right); }
    void AddRight(int right);
    void RemoveRight(int right) { m_rights.removeAll(right); }
    const QVector<int> &Rights() const { return m_rights; }

    int GetUserCount() const { return m_users.size(); }
    const CZRUserInfo *GetUser(int i) const { return i >= 0 && i < m_users.size() ? &m_users[i] : nullptr; }
    const CZRUserInfo *FindUser(int number) const;
    CZRUserInfo *FindUser(int number);
    void AddUser(const CZRUserInfo &user) { m_users.append(user); }
    bool RemoveUser(int number);

    bool operator==(const CZRGroupInfo &o) const;
    const char *GetTypeName() const override { return "CZRGroupInfo"; }
    // Names and numbers only: no password or digest is ever part of the text.
    FieldList Fields() const override;

private:
    int m_number;
    QString m_name, m_memo;
    QVector<int> m_rights;
    QVector<CZRUserInfo> m_users;
};
