#pragma once

#include "sdk/config/IZRConfig.h"

#include <cstdint>

// The answer of a cloud version query (command 131).
enum ZRCloudQueryState : int {
    ZR_CLOUD_QUERYING = 1,       // the device is still asking its server
    ZR_CLOUD_DOWNLOADING = 2,    // an upgrade is under way
    ZR_CLOUD_NET_ERROR = 3,      // the server cannot be reached
    ZR_CLOUD_NEW_VERSION = 4,    // a newer version is offered (version and date filled in)
    ZR_CLOUD_UP_TO_DATE = 5,     // the running version is the newest
    ZR_CLOUD_OTHER_ERROR = 6,
    ZR_CLOUD_NO_CHANGE = 7,      // nothing new since the last query
    ZR_CLOUD_ERROR = 8,
};

// The answer of a progress poll (command 132) besides a percentage 0..100.
enum ZRCloudProgress : int {
    ZR_CLOUD_PROGRESS_FAILED = -1,      // download or installation failed
    ZR_CLOUD_PROGRESS_DONE = -2,        // the new version is installed
    ZR_CLOUD_PROGRESS_BAD_IMAGE = -3,   // the downloaded image did not check out
};

// The cloud firmware upgrade: the query answer (131), the progress (132) or the start order (133).
// The state field carries a ZRCloudQueryState after a query and a percentage or ZRCloudProgress
// after a poll.
class CZRCloudUpgradeInfo final : public ZRConfigValue<CZRCloudUpgradeInfo, ZR_CFG_CLOUD_UPGRADE>
{
public:
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    QString GetNewVersion() const { return m_version; }
    void SetNewVersion(const QString &version) { m_version = version; }
    QString GetReleaseDate() const { return m_releaseDate; }
    void SetReleaseDate(const QString &date) { m_releaseDate = date; }

    bool operator==(const CZRCloudUpgradeInfo &o) const { return Fields() == o.Fields(); }
    const char *GetTypeName() const override { return "CZRCloudUpgradeInfo"; }
    FieldList Fields() const override
    {
        return {{QStringLiteral("state"), QString::number(m_state)},
                {QStringLiteral("version"), m_version},
                {QStringLiteral("date"), m_releaseDate}};
    }

private:
    int32_t m_state = 0;
    QString m_version;
    QString m_releaseDate;
};
