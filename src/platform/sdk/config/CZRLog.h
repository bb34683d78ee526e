#pragma once

#include "sdk/base/CZRTime.h"
#include "sdk/config/ZRFields.h"

#include <cstdint>

// The kinds of entry the device writes into its log. The high byte is the entry's category,
// the one a search by type selects (1 system ... 8 playback); kinds of another category are only
// found by a search for all types.
enum ZRLogKind : int {
    ZR_LOG_POWER_ON = 0x101,
    ZR_LOG_REBOOT = 0x102,
    ZR_LOG_NETWORK_ABORT = 0x103,
    ZR_LOG_CONFIG_CHANGE = 0x201,
    ZR_LOG_CONFIG_SAVE = 0x202,
    ZR_LOG_NO_DISK = 0x301,
    ZR_LOG_DISK_ERROR = 0x302,
    ZR_LOG_BACKUP = 0x303,
    ZR_LOG_BACKUP_ERROR = 0x304,
    ZR_LOG_MOTION = 0x401,
    ZR_LOG_ALARM_INPUT = 0x402,
    ZR_LOG_VIDEO_LOSS = 0x403,
    ZR_LOG_RECORD_SEARCH = 0x501,
    ZR_LOG_RECORD_DOWNLOAD = 0x502,
    ZR_LOG_PICTURE_DOWNLOAD = 0x503,
    ZR_LOG_LOGIN = 0x601,
    ZR_LOG_LOGOUT = 0x602,
    ZR_LOG_ADD_USER = 0x603,
    ZR_LOG_DELETE_USER = 0x604,
    ZR_LOG_MODIFY_USER = 0x605,
    ZR_LOG_ADD_GROUP = 0x606,
    ZR_LOG_DELETE_GROUP = 0x607,
    ZR_LOG_MODIFY_GROUP = 0x608,
    ZR_LOG_MODIFY_PASSWORD = 0x609,
    ZR_LOG_LOCK_USER = 0x60A,
    ZR_LOG_ILLEGAL_ACCESS = 0x60B,
    ZR_LOG_CLEAR = 0x701,
    ZR_LOG_PLAYBACK_START = 0x801,
    ZR_LOG_PLAYBACK_STOP = 0x802,
    ZR_LOG_RECORD_PLAYBACK = 0x803,
};

// The categories a search selects, in the order of the search's type list.
enum ZRLogCategory : int {
    ZR_LOG_ALL = 0,
    ZR_LOG_SYSTEM = 1,
    ZR_LOG_CONFIG = 2,
    ZR_LOG_STORAGE = 3,
    ZR_LOG_ALARM = 4,
    ZR_LOG_RECORD = 5,
    ZR_LOG_ACCOUNT = 6,
    ZR_LOG_CLEARING = 7,
    ZR_LOG_PLAYBACK = 8,
    ZR_LOG_CATEGORY_COUNT = 9,
};

// The category of a kind, or ZR_LOG_ALL for a kind that names none.
int ZRLogCategoryOf(int kind);

// What a log search asks for (command 0x150001): a category (0 for all) and a time span, both
// ends included.
class CZRLogQueryConditions final : public ZRConfigValue<CZRLogQueryConditions, ZR_CFG_LOG_QUERY>
{
public:
    int GetCategory() const { return m_category; }
    void SetCategory(int category) { m_category = category; }
    const CZRTime &GetBegin() const { return m_begin; }
    void SetBegin(const CZRTime &t) { m_begin = t; }
    const CZRTime &GetEnd() const { return m_end; }
    void SetEnd(const CZRTime &t) { m_end = t; }

    const char *GetTypeName() const override { return "CZRLogQueryConditions"; }
    FieldList Fields() const override;

private:
    int32_t m_category = ZR_LOG_ALL;
    CZRTime m_begin{2000, 1, 1};
    CZRTime m_end{2000, 1, 1};
};

// One entry of the device's log: when, what kind, and its details (a user, an address, a
// channel), at most MaxDetails characters.
class CZRLogEntry
{
public:
    static constexpr int MaxDetails = 64;

    CZRLogEntry() = default;
    CZRLogEntry(const CZRTime &time, int kind, const QString &details) : m_time(time), m_kind(kind)
    {
        SetDetails(details);
    }

    const CZRTime &GetTime() const { return m_time; }
    void SetTime(const CZRTime &t) { m_time = t; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    const QString &GetDetails() const { return m_details; }
    void SetDetails(const QString &details) { m_details = details.left(MaxDetails); }

    bool operator==(const CZRLogEntry &o) const
    {
        return m_time == o.m_time && m_kind == o.m_kind && m_details == o.m_details;
    }

private:
    CZRTime m_time;
    int32_t m_kind = 0;
    QString m_details;
};

// The entries a log search found (or the whole log the device keeps) and the count the device
// reports for them. The count is the device's word: a reader takes no more entries than the
// list holds.
class CZRLogList final : public ZRConfigValue<CZRLogList, ZR_CFG_LOG_LIST>
{
public:
    static constexpr int MaxEntries = 20000;

    int GetCount() const { return m_count; }
    void SetCount(int count) { m_count = count; }
    int GetEntryCount() const { return m_entries.size(); }
    const CZRLogEntry *GetEntry(int i) const { return i >= 0 && i < m_entries.size() ? &m_entries.at(i) : nullptr; }
    // Appends an entry and counts it; false when the list is full.
    bool AddEntry(const CZRLogEntry &entry);
    void Clear()
    {
        m_entries.clear();
        m_count = 0;
    }

    const char *GetTypeName() const override { return "CZRLogList"; }
    FieldList Fields() const override;

private:
    int32_t m_count = 0;
    QVector<CZRLogEntry> m_entries;
};

// What the device records in its log (commands 21 and 22): whether the newest entries overwrite
// the oldest when the log is full, and one switch per category, in the order of the categories.
#define CZR_LOGCFG_FIELDS(FIELD, RANGED)                                                                               \
    FIELD(bool, Cover, cover, true)                                                                                    \
    FIELD(bool, System, system, true)                                                                                  \
    FIELD(bool, Config, config, true)                                                                                  \
    FIELD(bool, Storage, storage, true)                                                                                \
    FIELD(bool, Alarm, alarm, true)                                                                                    \
    FIELD(bool, Record, record, true)                                                                                  \
    FIELD(bool, Account, account, true)                                                                                \
    FIELD(bool, LogClear, logClear, true)                                                                              \
    FIELD(bool, Playback, playback, true)

class CZRLogCfg final : public ZRConfigValue<CZRLogCfg, ZR_CFG_LOG_CFG>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRLogCfg, CZR_LOGCFG_FIELDS)

    // The switch of a category (ZR_LOG_SYSTEM ... ZR_LOG_PLAYBACK); other numbers have none.
    bool Records(int category) const;
    void SetRecords(int category, bool on);
};
