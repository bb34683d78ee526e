/*
 * Finds NTP servers by their id rather than their list position, and dumps each server's host
 * under server<id> after the plain fields.
 */
#include "sdk/config/CZRNetServices.h"

const CZRNtpInfo *CZRNtpCfg::FindNtp(int id) const
{
    for (const CZRNtpInfo &info : m_servers)
        if (info.id == id)
            return &info;
    return nullptr;
}

CZRNtpInfo *CZRNtpCfg::FindNtp(int id)
{
    // Reuses the const search, so both overloads return the first entry with that id.
    return const_cast<CZRNtpInfo *>(static_cast<const CZRNtpCfg *>(this)->FindNtp(id));
}

IZRConfig::FieldList CZRNtpCfg::Fields() const
{
    FieldList fields;
    AppendFields(fields);
    for (const CZRNtpInfo &info : m_servers)
        fields.append({QStringLiteral("server%1").arg(info.id), info.host});
    return fields;
}
