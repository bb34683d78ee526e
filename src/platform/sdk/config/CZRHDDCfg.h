#pragma once

#include "sdk/config/IZRConfig.h"

#include <cstdint>

// One disk slot of the device.
struct CZRHDDInfo
{
    // The slot holds no disk the device can use (missing, unformatted or broken).
    static constexpr int32_t StatusAbsent = -17;
    static constexpr int32_t StatusNormal = 0;
    // Attribute bit: the disk takes recordings (a read-only or backup disk has it clear).
    static constexpr uint32_t AttrReadWrite = 0x200;

    uint32_t attribute = 0;
    int32_t status = StatusAbsent;

    bool IsWritable() const { return status != StatusAbsent && (attribute & AttrReadWrite) != 0; }
    bool operator==(const CZRHDDInfo &o) const { return attribute == o.attribute && status == o.status; }
};

// The device's disk list (command 57).
class CZRHDDCfg final : public ZRConfigValue<CZRHDDCfg, ZR_CFG_HDD_CFG>
{
public:
    static constexpr int MaxDisks = 64;

    int GetHDDCount() const { return m_disks.size(); }
    // The disk record i, or nullptr outside the list.
    const CZRHDDInfo *GetHDD(int i) const { return i >= 0 && i < m_disks.size() ? &m_disks.at(i) : nullptr; }
    // Appends a disk; false when the list is full.
    bool AddHDD(const CZRHDDInfo &disk);
    void Clear() { m_disks.clear(); }
    // True when some disk takes recordings, so a disk-full policy means something.
    bool HasWritableDisk() const;

    bool operator==(const CZRHDDCfg &o) const { return m_disks == o.m_disks; }
    const char *GetTypeName() const override { return "CZRHDDCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRHDDInfo> m_disks;
};
