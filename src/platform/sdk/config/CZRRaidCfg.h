#pragma once

#include "sdk/config/IZRConfig.h"

#include <QString>
#include <QVector>

#include <cstdint>

// One array of the RAID controller. Disks are named by their 0-based position on the
// controller; the masks hold bit i for disk i.
struct CZRRaidArray
{
    int id = 0;
    int type = 0;          // CZRRaidInfo::RaidType
    uint32_t memberMask = 0;
    uint32_t spareMask = 0;
    uint32_t totalMB = 0;
    QString status;        // the controller's own word ("normal", "building", "degraded")
    QString model;

    bool operator==(const CZRRaidArray &o) const
    {
        return id == o.id && type == o.type && memberMask == o.memberMask && spareMask == o.spareMask
               && totalMB == o.totalMB && status == o.status && model == o.model;
    }
};

// The controller's firmware version and its arrays.
class CZRRaidInfo final : public ZRConfigValue<CZRRaidInfo, ZR_CFG_RAID_INFO>
{
public:
    enum RaidType { Raid0 = 0, Raid1 = 1, Raid10 = 2, Jbod = 3, Raid3 = 4, Raid5 = 5 };
    static constexpr int TypeCount = 6;
    // A mask holds this many disks.
    static constexpr int MaxDisks = 8;
    static constexpr int MaxArrays = 8;
    static constexpr int MaxTextLength = 64;

    // Whether an array of `type` can be built from `disks` disks.
    static bool DiskCountFits(int type, int disks);
    // The fewest disks an array of `type` needs.
    static int MinDisks(int type);

    QString GetVersion() const { return m_version; }
    void SetVersion(const QString &v) { m_version = v; }
    int GetArrayCount() const { return m_arrays.size(); }
    const CZRRaidArray *GetArray(int i) const { return i >= 0 && i < m_arrays.size() ? &m_arrays[i] : nullptr; }
    CZRRaidArray *GetArray(int i) { return i >= 0 && i < m_arrays.size() ? &m_arrays[i] : nullptr; }
    // False when the list is full.
    bool AddArray(const CZRRaidArray &a);
    void RemoveArray(int i) { m_arrays.remove(i); }
    void ClearArrays() { m_arrays.clear(); }

    bool operator==(const CZRRaidInfo &o) const { return m_version == o.m_version && m_arrays == o.m_arrays; }
    const char *GetTypeName() const override { return "CZRRaidInfo"; }
    FieldList Fields() const override;

private:
    QString m_version;
    QVector<CZRRaidArray> m_arrays;
};

// One physical disk on the controller.
struct CZRRaidDisk
{
    enum Status { Free = 0, Member = 1, Spare = 2 };
    int id = 0; // position on the controller, 0-based
    uint32_t totalMB = 0;
    QString kind; // the controller's word for the disk's kind ("SATA")
    int status = Free;
    QString model;

    bool IsSpare() const { return status == Spare; }
    bool operator==(const CZRRaidDisk &o) const
    {
        return id == o.id && totalMB == o.totalMB && kind == o.kind && status == o.status && model == o.model;
    }
};

class CZRRaidDisks final : public ZRConfigValue<CZRRaidDisks, ZR_CFG_RAID_DISKS>
{
public:
    static constexpr int MaxDisks = 32;

    int GetDiskCount() const { return m_disks.size(); }
    const CZRRaidDisk *GetDisk(int i) const { return i >= 0 && i < m_disks.size() ? &m_disks[i] : nullptr; }
    CZRRaidDisk *GetDisk(int i) { return i >= 0 && i < m_disks.size() ? &m_disks[i] : nullptr; }
    // The disk at controller position `id`, or null.
    CZRRaidDisk *FindDisk(int id);
    bool AddDisk(const CZRRaidDisk &d);
    void Clear() { m_disks.clear(); }

    bool operator==(const CZRRaidDisks &o) const { return m_disks == o.m_disks; }
    const char *GetTypeName() const override { return "CZRRaidDisks"; }
    FieldList Fields() const override;

private:
    QVector<CZRRaidDisk> m_disks;
};

// What one RAID call asks of the controller.
class CZRRaidOperation final : public ZRConfigValue<CZRRaidOperation, ZR_CFG_RAID_OPERATION>
{
public:
    enum Kind { Create = 0, QuickCreate = 1, Delete = 2, Spare = 3 };
    static constexpr int AllArrays = -1;

    int kind = Create;
    int type = 0;          // Create: CZRRaidInfo::RaidType
    uint32_t diskMask = 0; // Create
    int arrayId = 0;       // Delete: an id or AllArrays
    int diskId = 0;        // Spare
    int operation = 0;     // Spare: 1 makes a spare, 0 releases it

    const char *GetTypeName() const override { return "CZRRaidOperation"; }
    FieldList Fields() const override;
};

class CZRRaidStatus final : public ZRConfigValue<CZRRaidStatus, ZR_CFG_RAID_STATUS>
{
public:
    enum State { Finished = 0, Running = 1 };
    int state = Finished;
    int exception = 0;

    const char *GetTypeName() const override { return "CZRRaidStatus"; }
    FieldList Fields() const override;
};
