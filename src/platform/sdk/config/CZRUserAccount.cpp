/*
 * Holds the account list as two vectors, groups that each own their users and the rights the
 * device names, and answers every lookup by a linear search in list order. A user's flat index
 * runs across the groups in order, so GetUser and GetUserCount agree on the same numbering. Name
 * lookups go through GroupOfUser first, and RightNamesOfUser builds on FindUserByName, so the
 * first group holding a name wins. Returned pointers point into the vectors, so AddGroup,
 * RemoveGroup and Reset may invalidate them.
 */
#include "sdk/config/CZRUserAccount.h"

#include <QStringList>

void CZRUserAccount::Reset()
{
    m_groups.clear();
    m_rights.clear();
}

const CZRGroupInfo *CZRUserAccount::FindGroup(int number) const
{
    for (const CZRGroupInfo &g : m_groups)
        if (g.GetNumber() == number)
            return &g;
    return nullptr;
}

CZRGroupInfo *CZRUserAccount::FindGroup(int number)
{
    // Reuses the const search; the cast only drops a const that was added here, since this object
    // itself is non-const.
    return const_cast<CZRGroupInfo *>(static_cast<const CZRUserAccount *>(this)->FindGroup(number));
}

bool CZRUserAccount::RemoveGroup(int number)
{
    for (int i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].GetNumber() == number) {
            // Removes only the first group with the number; later groups with the same number
            // stay.
            m_groups.remove(i);
            return true;
        }
    return false;
}

int CZRUserAccount::GetUserCount() const
{
    int n = 0;
    for (const CZRGroupInfo &g : m_groups)
        n += g.GetUserCount();
    return n;
}

const CZRUserInfo *CZRUserAccount::GetUser(int i) const
{
    if (i < 0)
        return nullptr;
    for (const CZRGroupInfo &g : m_groups) {
        // Example: groups of 3 and 2 users and i = 4. 4 is not below 3, so i becomes 1 and the
        // second group's user 1 is returned; an index past the total ends the loop with nullptr.
        if (i < g.GetUserCount())
            return g.GetUser(i);
        i -= g.GetUserCount();
    }
    return nullptr;
}

const CZRUserInfo *CZRUserAccount::FindUser(int number) const
{
    for (const CZRGroupInfo &g : m_groups)
        if (const CZRUserInfo *u = g.FindUser(number))
            return u;
    return nullptr;
}

const CZRUserInfo *CZRUserAccount::FindUserByName(const QString &name) const
{
    // The search covers only the group GroupOfUser found, so the match always comes from the first
    // group that has the name.
    const CZRGroupInfo *g = GroupOfUser(name);
    if (!g)
        return nullptr;
    for (int i = 0; i < g->GetUserCount(); ++i)
        if (g->GetUser(i)->GetName() == name)
            return g->GetUser(i);
    return nullptr;
}

const CZRGroupInfo *CZRUserAccount::GroupOfUser(const QString &name) const
{
    for (const CZRGroupInfo &g : m_groups)
        for (int i = 0; i < g.GetUserCount(); ++i)
            if (g.GetUser(i)->GetName() == name)
                return &g;
    return nullptr;
}

const CZRRightInfo *CZRUserAccount::FindRight(int number) const
{
    for (const CZRRightInfo &r : m_rights)
        if (r.GetNumber() == number)
            return &r;
    return nullptr;
}

QStringList CZRUserAccount::RightNamesOfUser(const QString &name) const
{
    QStringList names;
    const CZRUserInfo *user = FindUserByName(name);
    if (!user)
        return names;
    // Walks the device's rights list, not the user's, so names come in device order and a right
    // number the device does not list gives no name.
    for (const CZRRightInfo &r : m_rights)
        if (user->FindRight(r.GetNumber()))
            names << r.GetName();
    return names;
}

IZRConfig::FieldList CZRUserAccount::Fields() const
{
    FieldList fields;
    for (const CZRGroupInfo &g : m_groups) {
        QStringList users;
        for (int i = 0; i < g.GetUserCount(); ++i)
            users << g.GetUser(i)->GetName();
        // One "group" field per group, such as "g1: u1 u2"; a group with no users ends in ": ".
        fields.append({QStringLiteral("group"), g.GetName() + QStringLiteral(": ") + users.join(QLatin1Char(' '))});
    }
    // Rights appear only as their count.
    fields.append({QStringLiteral("rights"), QString::number(m_rights.size())});
    return fields;
}
