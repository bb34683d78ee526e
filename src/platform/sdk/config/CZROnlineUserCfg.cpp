/*
 * Keeps the device's logged-in clients in the order they were appended, caps the list at MaxUsers,
 * and lists each client as one field named by its user.
 */
#include "sdk/config/CZROnlineUserCfg.h"

bool CZROnlineUserCfg::AddOnlineUser(const CZROnlineUser &user)
{
    // At 128 entries the append is refused and the list stays unchanged.
    if (m_users.size() >= MaxUsers)
        return false;
    m_users.append(user);
    return true;
}

void CZROnlineUserCfg::RemoveOnlineUser(int i)
{
    // Indices outside the list do nothing.
    if (i >= 0 && i < m_users.size())
        m_users.remove(i);
}

IZRConfig::FieldList CZROnlineUserCfg::Fields() const
{
    FieldList fields;
    for (const CZROnlineUser &u : m_users)
        fields.append({u.GetUserName(), QStringLiteral("%1 %2 flags %3 action %4 time %5/%6")
                                            .arg(u.GetAddress(), u.GetLoginType())
                                            .arg(u.GetFlags())
                                            .arg(u.GetAction())
                                            .arg(u.GetTime())
                                            .arg(u.GetLongTime())});
    return fields;
}
