#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/ZRFields.h"

#include <QVector>

// Weekly upload and mail schedules, one per channel. The device decides how many channels and
// how many slots a day has; a schedule index out of range reads as null.
class ZRChannelSchedules
{
public:
    static constexpr int MaxChannels = 256; // bound for counts taken from device data

    int GetScheduleCount() const { return m_schedules.size(); }
    const CZRAlarmScheduleCfg *GetSchedule(int channel) const
    {
        return channel >= 0 && channel < m_schedules.size() ? &m_schedules[channel] : nullptr;
    }
    CZRAlarmScheduleCfg *GetSchedule(int channel)
    {
        return channel >= 0 && channel < m_schedules.size() ? &m_schedules[channel] : nullptr;
    }
    // Ignored beyond MaxChannels.
    void AddSchedule(const CZRAlarmScheduleCfg &schedule)
    {
        if (m_schedules.size() < MaxChannels)
            m_schedules.append(schedule);
    }
    bool operator==(const ZRChannelSchedules &o) const { return m_schedules == o.m_schedules; }
    void AppendScheduleFields(IZRConfig::FieldList &fields) const;

private:
    QVector<CZRAlarmScheduleCfg> m_schedules;
};

// E-mail notification: the SMTP account, the message, the capture interval of attached
// pictures, per channel the weekly spans in which mail is sent, and the state of the mail test
// (filled in by the test command).
#define CZR_EMAIL_FIELDS(FIELD, RANGED)                                                                                \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, SmtpServer, smtpServer, {})                                                                         \
    RANGED(int, Port, port, 25, 1, 65535)                                                                              \
    FIELD(QString, UserName, userName, {})                                                                             \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(QString, Sender, sender, {})                                                                                 \
    FIELD(QString, Receiver1, receiver1, {})                                                                           \
    FIELD(QString, Receiver2, receiver2, {})                                                                           \
    FIELD(QString, Receiver3, receiver3, {})                                                                           \
    FIELD(QString, Subject, subject, {})                                                                               \
    RANGED(int, CaptureInterval, captureInterval, 5, 1, 3600)                                                          \
    FIELD(int, TestState, testState, 0)

class CZREmailCfg final : public ZRConfigValue<CZREmailCfg, ZR_CFG_EMAIL>, public ZRChannelSchedules
{
public:
    // Test states the device reports.
    enum TestState { TestRunning = 1, TestSent = 2, TestConnectFailed = 3, TestMailError = 4, TestOtherUser = 5 };
    static constexpr int MaxTextLength = 63;   // every text field, UTF-8 bytes
    static constexpr int ReceiverCount = 3;

    ZR_DECLARE_FIELDS(CZR_EMAIL_FIELDS)

    QString GetReceiver(int i) const { return i == 0 ? m_receiver1 : i == 1 ? m_receiver2 : i == 2 ? m_receiver3 : QString(); }

    bool operator==(const CZREmailCfg &o) const { return SameFields(o) && ZRChannelSchedules::operator==(o); }
    bool operator!=(const CZREmailCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZREmailCfg"; }
    void VisitSecrets(const std::function<void(ZRSecret &)> &visit) override { VisitFieldSecrets(visit); }
    FieldList Fields() const override;
};

// One FTP server the device uploads to: recordings or pictures (the entry's type), the account
// or anonymous login, the directory and the length of the uploaded files in megabytes.
#define CZR_FTP_SERVER_FIELDS(FIELD, RANGED)                                                                           \
    RANGED(int, UploadType, uploadType, 0, 0, 1)                                                                                 \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, Server, server, {})                                                                                 \
    RANGED(int, Port, port, 21, 1, 65535)                                                                              \
    FIELD(bool, Anonymous, anonymous, false)                                                                           \
    FIELD(QString, UserName, userName, {})                                                                             \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(QString, Directory, directory, {})                                                                           \
    RANGED(int, FileLength, fileLength, 128, 1, 2048)

class CZRFtpServerInfo final : public ZRConfigValue<CZRFtpServerInfo, ZR_CFG_FTP_SERVER>
{
public:
    enum UploadType { Record = 0, Picture = 1 };
    // Answers of the server test command.
    enum TestResult { Available = 0, ConnectFailed = 1, LoginFailed = 2 };
    static constexpr int MaxTextLength = 63; // server, user, password, directory: UTF-8 bytes

    ZR_DECLARE_PLAIN_VALUE(CZRFtpServerInfo, CZR_FTP_SERVER_FIELDS)
};

// FTP upload: a server entry per upload type and, per channel, the weekly spans with the
// triggers that upload in them (standard, motion, alarm).
class CZRFtpCfg final : public ZRConfigValue<CZRFtpCfg, ZR_CFG_FTP>, public ZRChannelSchedules
{
public:
    static constexpr int MaxServers = 2;

    int GetFtpCount() const { return m_servers.size(); }
    // Null when out of range.
    const CZRFtpServerInfo *GetFtp(int i) const { return i >= 0 && i < m_servers.size() ? &m_servers[i] : nullptr; }
    CZRFtpServerInfo *GetFtp(int i) { return i >= 0 && i < m_servers.size() ? &m_servers[i] : nullptr; }
    // The entry of an upload type, or null.
    const CZRFtpServerInfo *FindFtp(int type) const;
    CZRFtpServerInfo *FindFtp(int type);
    // Ignored beyond MaxServers.
    void AddFtp(const CZRFtpServerInfo &info)
    {
        if (m_servers.size() < MaxServers)
            m_servers.append(info);
    }

    bool operator==(const CZRFtpCfg &o) const { return m_servers == o.m_servers && ZRChannelSchedules::operator==(o); }
    bool operator!=(const CZRFtpCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRFtpCfg"; }
    void VisitSecrets(const std::function<void(ZRSecret &)> &visit) override
    {
        for (CZRFtpServerInfo &server : m_servers)
            server.VisitSecrets(visit);
    }
    FieldList Fields() const override;

private:
    QVector<CZRFtpServerInfo> m_servers;
};

// Dynamic DNS: the provider and the account the device registers its domain name with.
#define CZR_DDNS_FIELDS(FIELD, RANGED)                                                                                 \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    RANGED(int, DdnsType, ddnsType, 0, 0, 2)                                                                           \
    FIELD(QString, DomainName, domainName, {})                                                                         \
    FIELD(QString, UserName, userName, {})                                                                             \
    FIELD(ZRSecret, Password, password, {})

class CZRDdnsCfg final : public ZRConfigValue<CZRDdnsCfg, ZR_CFG_DDNS>
{
public:
    static constexpr int MaxTextLength = 63; // UTF-8 bytes

    ZR_DECLARE_PLAIN_VALUE(CZRDdnsCfg, CZR_DDNS_FIELDS)
};

// A DDNS registration test: the account to try, and the state the device reports while it runs.
#define CZR_DDNS_TEST_FIELDS(FIELD, RANGED)                                                                            \
    FIELD(QString, DomainName, domainName, {})                                                                         \
    FIELD(QString, UserName, userName, {})                                                                             \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(int, TestState, testState, 0)

class CZRDDNSTESTInfo final : public ZRConfigValue<CZRDDNSTESTInfo, ZR_CFG_DDNS_TEST>
{
public:
    enum TestState { NotStarted = 0, Running = 1, Succeeded = 2, Failed = 3 };

    ZR_DECLARE_PLAIN_VALUE(CZRDDNSTESTInfo, CZR_DDNS_TEST_FIELDS)
};

// One address of an access list (IPv4, network byte order).
struct CZRIpAccessInfo
{
    unsigned address = 0;
    bool operator==(const CZRIpAccessInfo &o) const { return address == o.address; }
};

// Access control: which list restricts who may connect (blocked or trusted addresses), and
// both lists.
#define CZR_IP_ACCESS_FIELDS(FIELD, RANGED) RANGED(int, RestrictType, restrictType, 0, 0, 1)

class CZRIpAccessCfg final : public ZRConfigValue<CZRIpAccessCfg, ZR_CFG_IP_ACCESS>
{
public:
    enum RestrictType { Blocked = 0, Trusted = 1 };
    static constexpr int MaxEntries = 32; // per list

    ZR_DECLARE_FIELDS(CZR_IP_ACCESS_FIELDS)

    // The list of a restriction type (empty for an unknown type).
    const QVector<CZRIpAccessInfo> &GetList(int type) const;
    // Keeps at most MaxEntries; false for an unknown type.
    bool SetList(int type, QVector<CZRIpAccessInfo> list);

    bool operator==(const CZRIpAccessCfg &o) const
    {
        return SameFields(o) && m_blocked == o.m_blocked && m_trusted == o.m_trusted;
    }
    bool operator!=(const CZRIpAccessCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRIpAccessCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRIpAccessInfo> m_blocked;
    QVector<CZRIpAccessInfo> m_trusted;
};
