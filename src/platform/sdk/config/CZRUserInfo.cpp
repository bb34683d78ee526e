#include "sdk/config/CZRGroupInfo.h"
#include "sdk/config/CZRUserInfo.h"

void CZRUserInfo::AddRight(int right)
{
    if (!m_rights.contains(right))
        m_rights.append(right);
}

bool CZRUserInfo::operator==(const CZRUserInfo &o) const
{
    return m_number == o.m_number && m_name == o.m_name && m_memo == o.m_memo && m_flags == o.m_flags
        && m_rights == o.m_rights;
}

void CZRGroupInfo::AddRight(int right)
{
    if (!m_rights.contains(right))
        m_rights.append(right);
}

const CZRUserInfo *CZRGroupInfo::FindUser(int number) const
{
    for (const CZRUserInfo &u : m_users)
        if (u.GetNumber() == number)
            return &u;
    return nullptr;
}

bool CZRGroupInfo::operator==(const CZRGroupInfo &o) const
{
    return m_number == o.m_number && m_name == o.m_name && m_memo == o.m_memo && m_rights == o.m_rights
        && m_users == o.m_users;
}
