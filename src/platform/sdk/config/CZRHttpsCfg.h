#pragma once

#include "sdk/config/ZRFields.h"

#include <cstring>

// The certificate record of the HTTPS service. Every certificate operation is one exchange of
// command 123 with the record as output: the caller sets the operation (and the subject fields or
// the file path it needs), the device carries it out and answers in the same record.
#define CZR_HTTPS_CTF_FIELDS(FIELD, RANGED)                                                                            \
    RANGED(int, Operation, operation, 0, 0, 10)                                                                        \
    FIELD(int, State, state, 0)                                                                                        \
    FIELD(QString, CountryAbbr, countryAbbr, {})                                                                       \
    FIELD(QString, DomainName, domainName, {})                                                                         \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(QString, Province, province, {})                                                                             \
    FIELD(QString, Region, region, {})                                                                                 \
    FIELD(QString, Organization, organization, {})                                                                     \
    FIELD(QString, Company, company, {})                                                                               \
    FIELD(QString, Email, email, {})                                                                                   \
    RANGED(int, ValidDays, validDays, 365, 1, 65535)                                                                   \
    FIELD(QString, Owner, owner, {})                                                                                   \
    FIELD(QString, Issuer, issuer, {})                                                                                 \
    FIELD(QString, ValidBegin, validBegin, {})                                                                         \
    FIELD(QString, ValidEnd, validEnd, {})                                                                             \
    FIELD(int, RequestState, requestState, 0)                                                                          \
    FIELD(QString, RequestSubject, requestSubject, {})

class CZRHttpsCtfInfo final : public ZRConfigValue<CZRHttpsCtfInfo, ZR_CFG_HTTPS_CTF_INFO>
{
public:
    enum Operation {
        CreatePrivate = 1,     // a self-signed certificate from the subject fields
        CreateRequest = 2,     // a signing request from the subject fields
        DeleteCertificate = 3,
        DeleteRequest = 4,
        ReadCertificate = 5,   // state, owner, issuer and validity of the installed certificate
        ReadRequest = 6,       // whether a request exists, and its subject
        ReadRequestWay = 7,    // the same, for the request way of installing
        DownloadCertificate = 8, // the installed certificate into the file path
        DownloadRequest = 9,   // the request into the file path
        InstallCertificate = 10, // the certificate file at the file path
    };
    enum { StateInstalled = 1 };
    enum { RequestPresent = 1 };
    static constexpr int PathSize = 257;     // 256 bytes of path and the terminating NUL
    static constexpr int MaxTextLength = 63; // every subject text, UTF-8 bytes

    ZR_DECLARE_FIELDS(CZR_HTTPS_CTF_FIELDS)

    // A path that does not fit the field (with its NUL) is refused and the field keeps its text.
    bool SetFilePath(const char *path)
    {
        const std::size_t n = path ? std::strlen(path) : 0;
        if (n >= std::size_t(PathSize))
            return false;
        std::memcpy(m_filePath, path ? path : "", n);
        m_filePath[n] = '\0';
        return true;
    }
    const char *GetFilePath() const { return m_filePath; }

    bool operator==(const CZRHttpsCtfInfo &o) const { return SameFields(o) && !std::strcmp(m_filePath, o.m_filePath); }
    bool operator!=(const CZRHttpsCtfInfo &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRHttpsCtfInfo"; }
    void VisitSecrets(const std::function<void(ZRSecret &)> &visit) override { VisitFieldSecrets(visit); }
    FieldList Fields() const override
    {
        FieldList fields;
        AppendFields(fields);
        fields.append({QStringLiteral("filePath"), QString::fromUtf8(m_filePath)});
        return fields;
    }

private:
    char m_filePath[PathSize] = {};
};

// The HTTPS service: on or off, and the certificate record as the device last described it.
#define CZR_HTTPS_FIELDS(FIELD, RANGED) FIELD(bool, Enabled, enabled, false)

class CZRHttpsCfg final : public ZRConfigValue<CZRHttpsCfg, ZR_CFG_HTTPS>
{
public:
    ZR_DECLARE_FIELDS(CZR_HTTPS_FIELDS)

    const CZRHttpsCtfInfo &GetHttpsCtfInfo() const { return m_ctfInfo; }
    CZRHttpsCtfInfo &GetHttpsCtfInfo() { return m_ctfInfo; }

    bool operator==(const CZRHttpsCfg &o) const { return SameFields(o) && m_ctfInfo == o.m_ctfInfo; }
    bool operator!=(const CZRHttpsCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRHttpsCfg"; }
    FieldList Fields() const override
    {
        FieldList fields;
        AppendFields(fields);
        for (const auto &f : m_ctfInfo.Fields())
            fields.append({QStringLiteral("ctf.") + f.first, f.second});
        return fields;
    }

private:
    CZRHttpsCtfInfo m_ctfInfo;
};
