#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// One network disk slot of a recorder: the server it mounts, how (HTTP, FTP or SMB/CIFS), the
// account, and the space it may use in GB between the bounds the device gives the slot.
#define CZR_NAS_INFO_FIELDS(FIELD, RANGED)                                                                             \
    FIELD(int, DiskNo, diskNo, 0)                                                                                      \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, ServerAddr, serverAddr, {})                                                                         \
    FIELD(QString, FilePath, filePath, {})                                                                             \
    RANGED(int, MountType, mountType, 2, 0, 2)                                                                         \
    FIELD(QString, UserName, userName, {})                                                                             \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(int, Capacity, capacity, 0)                                                                                  \
    FIELD(int, MinCapacity, minCapacity, 0)                                                                            \
    FIELD(int, MaxCapacity, maxCapacity, 0)

class CZRNasInfo final : public ZRConfigValue<CZRNasInfo, ZR_CFG_NAS_INFO>
{
public:
    enum MountType : int { MountHttp = 0, MountFtp = 1, MountSmb = 2 };
    // Path, user name and password: UTF-8 bytes of the device's fields.
    static constexpr int MaxPathBytes = 127;
    static constexpr int MaxNameBytes = 63;

    ZR_DECLARE_PLAIN_VALUE(CZRNasInfo, CZR_NAS_INFO_FIELDS)

    // Takes everything of another slot record.
    void Copy(const CZRNasInfo &other) { *this = other; }
    // The slot as a delete leaves it: no server, no account, not in use; its number and
    // capacity bounds stay.
    void Empty()
    {
        SetEnabled(false);
        SetServerAddr(QString());
        SetFilePath(QString());
        SetUserName(QString());
        SetPassword(ZRSecret());
        SetMountType(MountSmb);
    }
};

// The recorder's network disk slots (command 91 read, 92 write).
class CZRNasCfg final : public ZRConfigValue<CZRNasCfg, ZR_CFG_NAS>
{
public:
    static constexpr int MaxSlots = 16;

    int GetNasCount() const { return m_slots.size(); }
    // Null out of range.
    const CZRNasInfo *GetNas(int index) const { return index >= 0 && index < m_slots.size() ? &m_slots[index] : nullptr; }
    CZRNasInfo *GetNas(int index) { return index >= 0 && index < m_slots.size() ? &m_slots[index] : nullptr; }
    // The slot with a disk number, or null.
    const CZRNasInfo *FindNas(int diskNo) const;
    CZRNasInfo *FindNas(int diskNo);
    // False beyond MaxSlots.
    bool AddNas(const CZRNasInfo &slot);
    void Clear() { m_slots.clear(); }

    bool operator==(const CZRNasCfg &o) const { return m_slots == o.m_slots; }
    bool operator!=(const CZRNasCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRNasCfg"; }
    void VisitSecrets(const std::function<void(ZRSecret &)> &visit) override
    {
        for (CZRNasInfo &slot : m_slots)
            slot.VisitSecrets(visit);
    }
    FieldList Fields() const override;

private:
    QVector<CZRNasInfo> m_slots;
};
