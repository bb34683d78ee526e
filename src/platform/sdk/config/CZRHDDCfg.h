#pragma once

#include "sdk/config/IZRConfig.h"
#include "sdk/config/ZRRange.h"

#include <QString>
#include <QVector>

#include <cstdint>

// One disk slot of the device.
struct CZRHDDInfo
{
    // The slot holds no disk the device can use (missing, unformatted or broken).
    static constexpr int32_t StatusAbsent = -17;
    static constexpr int32_t StatusNormal = 0;
    // Presence word: a disk sits in the slot and takes recordings.
    static constexpr uint32_t AttrReadWrite = 0x200;

    // State bits.
    static constexpr uint32_t StateReadable = 0x1; // with the backup attribute on eSATA: a backup disk
    static constexpr uint32_t StateFormatted = 0x2;
    static constexpr uint32_t StatePrepared = 0x4;
    static constexpr uint32_t StateSleeping = 0x20;
    static constexpr uint32_t StateError = 0x80;
    static constexpr uint32_t StateVersionTooLow = 0x800;

    // Attribute bits.
    static constexpr uint32_t Readable = 0x1;
    static constexpr uint32_t Writable = 0x2;
    static constexpr uint32_t Redundant = 0x8;
    static constexpr uint32_t BackupDisk = 0x10;

    enum Kind { KindLocal = 1, KindNetwork = 2, KindESata = 3, KindOther = 4 };
    static constexpr int MaxModelLength = 31; // bytes

    uint32_t attribute = 0; // presence word
    int32_t status = StatusAbsent;
    int id = 0;
    int slot = 0; // 0-based
    QString model;
    uint32_t state = 0;
    uint32_t attr = 0;
    int kind = 0;
    uint32_t totalMB = 0;
    uint32_t freeMB = 0;
    int group = 0;

    bool IsPresent() const { return status != StatusAbsent && (attribute & AttrReadWrite) != 0; }
    bool IsWritable() const { return IsPresent(); }
    bool operator==(const CZRHDDInfo &o) const
    {
        return attribute == o.attribute && status == o.status && id == o.id && slot == o.slot && model == o.model
               && state == o.state && attr == o.attr && kind == o.kind && totalMB == o.totalMB
               && freeMB == o.freeMB && group == o.group;
    }
    bool operator!=(const CZRHDDInfo &o) const { return !(*this == o); }
};

// The device's disks and its general storage settings (commands 57 and 58). The add, delete and
// format requests carry it with the disk they act on marked current.
class CZRHDDCfg final : public ZRConfigValue<CZRHDDCfg, ZR_CFG_HDD_CFG>
{
public:
    static constexpr int MaxDisks = 64;
    // Which general settings the device offers, and which attributes a disk may take.
    static constexpr uint32_t AbilitySleep = 0x80;
    static constexpr uint32_t AbilityAutoDelete = 0x400;
    static constexpr uint32_t AbilityReservedDays = 0x1000;
    static constexpr uint32_t AbilityReadWrite = 0x8;
    static constexpr uint32_t AbilityReadOnly = 0x10;
    static constexpr uint32_t AbilityRedundant = 0x20;
    static constexpr ZRRange AutoDeleteDaysRange{1, 31}; // 0: never
    static constexpr ZRRange ReservedDaysRange{0, 31};
    static constexpr int MaxGroups = 16;

    int GetHDDCount() const { return m_disks.size(); }
    // The disk record i, or nullptr outside the list.
    const CZRHDDInfo *GetHDD(int i) const { return i >= 0 && i < m_disks.size() ? &m_disks.at(i) : nullptr; }
    CZRHDDInfo *GetHDD(int i) { return i >= 0 && i < m_disks.size() ? &m_disks[i] : nullptr; }
    // The disk with an id, or nullptr.
    CZRHDDInfo *FindHDD(int id);
    const CZRHDDInfo *FindHDD(int id) const;
    // Appends a disk; false when the list is full.
    bool AddHDD(const CZRHDDInfo &disk);
    void Clear() { m_disks.clear(); }
    // True when some disk takes recordings, so a disk-full policy means something.
    bool HasWritableDisk() const;

    // The disk an add, delete or format acts on.
    void SetCurHdd(const CZRHDDInfo &disk) { m_curHdd = disk; }
    const CZRHDDInfo &GetCurHdd() const { return m_curHdd; }

    int GetTotalRecordDays() const { return m_totalDays; }
    void SetTotalRecordDays(int days) { m_totalDays = uint16_t(days); }
    int GetRemainRecordDays() const { return m_remainDays; }
    void SetRemainRecordDays(int days) { m_remainDays = uint16_t(days); }
    // 1: the total counts the days already recorded.
    int GetDaysRecordedMarker() const { return m_daysMarker; }
    void SetDaysRecordedMarker(int marker) { m_daysMarker = marker; }
    bool GetSleep() const { return m_sleep; }
    void SetSleep(bool on) { m_sleep = on; }
    int GetAutoDeleteDays() const { return m_autoDeleteDays; }
    void SetAutoDeleteDays(int days) { m_autoDeleteDays = days; }
    int GetReservedDays() const { return m_reservedDays; }
    void SetReservedDays(int days) { m_reservedDays = days; }
    uint32_t GetAbility() const { return m_ability; }
    void SetAbility(uint32_t ability) { m_ability = ability; }
    // How many disk groups the device offers (numbered from 1).
    int GetGroupCount() const { return m_groupCount; }
    void SetGroupCount(int count) { m_groupCount = count; }

    bool operator==(const CZRHDDCfg &o) const;
    const char *GetTypeName() const override { return "CZRHDDCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRHDDInfo> m_disks;
    CZRHDDInfo m_curHdd;
    uint16_t m_totalDays = 0;
    uint16_t m_remainDays = 0;
    int m_daysMarker = 0;
    bool m_sleep = false;
    int m_autoDeleteDays = 0;
    int m_reservedDays = 0;
    uint32_t m_ability = 0;
    int m_groupCount = 4;
};
