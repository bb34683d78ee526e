#pragma once

#include "sdk/config/CZRGroupInfo.h"
#include "sdk/config/CZRRightInfo.h"
#include "sdk/config/IZRConfig.h"

// The device's user list (command 19): groups with their users, and every right the device names.
// Index access is bounded: out of range gives nullptr.
class CZRUserAccount final : public ZRConfigValue<CZRUserAccount, ZR_CFG_USER_ACCOUNT>
{
public:
    void Reset();

    int GetGroupCount() const { return m_groups.size(); }
    const CZRGroupInfo *GetGroup(int i) const { return i >= 0 && i < m_groups.size() ? &m_groups[i] : nullptr; }
    const CZRGroupInfo *FindGroup(int number) const;
    CZRGroupInfo *FindGroup(int number);
    bool RemoveGroup(int number);
    void AddGroup(const CZRGroupInfo &group) { m_groups.append(group); }

    // Users of all groups, in group order.
    int GetUserCount() const;
    const CZRUserInfo *GetUser(int i) const;
    const CZRUserInfo *FindUser(int number) const;
    const CZRUserInfo *FindUserByName(const QString &name) const;
    // The group that holds the user with this name, or nullptr.
    const CZRGroupInfo *GroupOfUser(const QString &name) const;

    int GetRightCount() const { return m_rights.size(); }
    const CZRRightInfo *GetRight(int i) const { return i >= 0 && i < m_rights.size() ? &m_rights[i] : nullptr; }
    const CZRRightInfo *FindRight(int number) const;
    void AddRight(const CZRRightInfo &right) { m_rights.append(right); }
    // Names of the rights the named user holds, in the order the device lists its rights.
    QStringList RightNamesOfUser(const QString &name) const;

    bool operator==(const CZRUserAccount &o) const { return m_groups == o.m_groups && m_rights == o.m_rights; }
    const char *GetTypeName() const override { return "CZRUserAccount"; }
    FieldList Fields() const override;

private:
    QVector<CZRGroupInfo> m_groups;
    QVector<CZRRightInfo> m_rights;
};
