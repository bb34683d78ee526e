#pragma once

#include "sdk/config/CZRHDDCfg.h"

#include <QVector>

// One channel's share of the disks: its capacities and used space (MB), its record and picture
// quotas (MB on a recorder), its quota in days, and the disk groups it records to.
struct CZRHDDChannelInfo
{
    uint32_t recordCapacityMB = 0;
    uint32_t pictureCapacityMB = 0;
    uint32_t usedMB = 0;
    uint32_t recordQuota = 0;
    uint32_t pictureQuota = 0;
    int quotaDays = 0;
    QVector<int> groups;

    int GetDiskGrpCount() const { return groups.size(); }
    int GetDiskGrp(int i) const { return i >= 0 && i < groups.size() ? groups.at(i) : 0; }
    bool IsDiskGrpIn(int group) const { return groups.contains(group); }
    void AddDiskGrp(int group)
    {
        if (!groups.contains(group))
            groups.append(group);
    }
    void RemoveDiskGrp(int group) { groups.removeAll(group); }
    bool operator==(const CZRHDDChannelInfo &o) const
    {
        return recordCapacityMB == o.recordCapacityMB && pictureCapacityMB == o.pictureCapacityMB
               && usedMB == o.usedMB && recordQuota == o.recordQuota && pictureQuota == o.pictureQuota
               && quotaDays == o.quotaDays && groups == o.groups;
    }
};

// The disks with each channel's share of them and the storage mode (command 0x390001, written
// with 0x3a0004). Another storage mode takes a restart of the device.
class CZRHDDAdvancedCfg final : public ZRConfigValue<CZRHDDAdvancedCfg, ZR_CFG_HDD_ADVANCED>
{
public:
    enum Mode { ModeGroup = 0, ModeCapacityQuota = 1, ModeTimeQuota = 2 };
    static constexpr uint32_t AbilityCapacityQuota = 0x2;
    static constexpr uint32_t AbilityTimeQuota = 0x800;
    static constexpr int MaxChannels = 256;
    static constexpr ZRRange QuotaDaysRange{0, 365};

    const CZRHDDCfg &GetHddCfg() const { return m_disks; }
    CZRHDDCfg &GetHddCfg() { return m_disks; }

    int GetChannelCount() const { return m_channels.size(); }
    void SetChannelCount(int count) { m_channels.resize(qBound(0, count, MaxChannels)); }
    // The channel's share, or nullptr outside the channels.
    const CZRHDDChannelInfo *GetHddChannelInfo(int ch) const
    {
        return ch >= 0 && ch < m_channels.size() ? &m_channels.at(ch) : nullptr;
    }
    CZRHDDChannelInfo *GetHddChannelInfo(int ch) { return ch >= 0 && ch < m_channels.size() ? &m_channels[ch] : nullptr; }

    int GetStorageMode() const { return m_mode; }
    void SetStorageMode(int mode) { m_mode = mode; }
    uint32_t GetModeAbility() const { return m_modeAbility; }
    void SetModeAbility(uint32_t ability) { m_modeAbility = ability; }
    // Disk groups the device offers for group mode (numbered from 1); 0: no group mode.
    int GetOfferedGroups() const { return m_offeredGroups; }
    void SetOfferedGroups(int count) { m_offeredGroups = count; }
    // The capacity the quotas share, in MB.
    quint64 GetTotalCapacityMB() const;

    bool operator==(const CZRHDDAdvancedCfg &o) const
    {
        return m_disks == o.m_disks && m_channels == o.m_channels && m_mode == o.m_mode
               && m_modeAbility == o.m_modeAbility && m_offeredGroups == o.m_offeredGroups;
    }
    const char *GetTypeName() const override { return "CZRHDDAdvancedCfg"; }
    FieldList Fields() const override;

private:
    CZRHDDCfg m_disks;
    QVector<CZRHDDChannelInfo> m_channels;
    int m_mode = ModeGroup;
    uint32_t m_modeAbility = 0;
    int m_offeredGroups = 0;
};
