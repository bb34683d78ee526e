#pragma once

#include "sdk/config/ZRFields.h"

#include <cstring>

// The upgrade's progress, called on a thread of the SDK: (user value, total, done). total > 0:
// done of total bytes sent; total -1: the device writes, done is its percentage; total 0: the
// exchange ended, done -1 for success or the error.
using ZRUpgradeProgress = void (*)(void *user, int total, int done);

#define CZR_MAINTAIN_FIELDS(FIELD, RANGED)                                                                             \
    FIELD(unsigned, SupportedMask, supportedMask, 0u)                                                                  \
    FIELD(unsigned, ChosenMask, chosenMask, 0u)                                                                        \
    RANGED(int, RebootDay, rebootDay, 0, 0, 8)                                                                         \
    RANGED(int, RebootHour, rebootHour, 0, 0, 23)                                                                      \
    RANGED(int, RebootMinute, rebootMinute, 0, 0, 59)                                                                  \
    FIELD(bool, MinutesAllowed, minutesAllowed, true)

// The device's maintenance: the automatic reboot, the groups of settings it can restore, and the
// files of an upgrade and of a configuration export or import (8-bit paths, as the SDK takes
// them).
class CZRSystemMaintain final : public ZRConfigValue<CZRSystemMaintain, ZR_CFG_SYSTEM_MAINTAIN>
{
public:
    static constexpr int PathSize = 256; // bytes, with the terminating NUL
    // The groups of settings (bits of the masks).
    enum Category : unsigned {
        General = 0x1, Encode = 0x2, Record = 0x4, Network = 0x10, Alarm = 0x20, Detect = 0x40, Ptz = 0x80,
        OutputMode = 0x100, ChannelName = 0x200, Exception = 0x400, Image = 0x1000, DigitChannel = 0x2000,
        Snapshot = 0x4000, Smart = 0x8000, DeviceActivate = 0x10000, Storage = 0x20000, ChannelMode = 0x40000,
        Ip = 0x80000, FactoryReset = 0x100000, CloudPassword = 0x200000, All = 0x80000000u
    };
    // The reboot day: 0 never, 1 every day, 2 Sunday ... 8 Saturday.
    enum RebootDayChoice { Never = 0, Everyday = 1 };

    ZR_DECLARE_FIELDS(CZR_MAINTAIN_FIELDS)

    // A path that does not fit (with its NUL) is refused and the field keeps what it had.
    bool SetUpgradeFile(const char *path, int /*flags*/) { return setPath(m_upgradeFile, path); }
    bool SetCfgExportFile(const char *path) { return setPath(m_exportFile, path); }
    bool SetCfgImportFile(const char *path) { return setPath(m_importFile, path); }
    const char *GetUpgradeFile() const { return m_upgradeFile; }
    const char *GetCfgExportFile() const { return m_exportFile; }
    const char *GetCfgImportFile() const { return m_importFile; }

    void SetProgressCallback(ZRUpgradeProgress callback, void *user)
    {
        m_progress = callback;
        m_progressUser = user;
    }
    ZRUpgradeProgress GetProgressCallback() const { return m_progress; }
    void *GetProgressUser() const { return m_progressUser; }

    bool operator==(const CZRSystemMaintain &o) const
    {
        return SameFields(o) && !std::strcmp(m_upgradeFile, o.m_upgradeFile) && !std::strcmp(m_exportFile, o.m_exportFile)
            && !std::strcmp(m_importFile, o.m_importFile);
    }
    bool operator!=(const CZRSystemMaintain &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRSystemMaintain"; }
    FieldList Fields() const override
    {
        FieldList fields;
        AppendFields(fields);
        fields.append({QStringLiteral("upgradeFile"), QString::fromUtf8(m_upgradeFile)});
        fields.append({QStringLiteral("exportFile"), QString::fromUtf8(m_exportFile)});
        fields.append({QStringLiteral("importFile"), QString::fromUtf8(m_importFile)});
        return fields;
    }

private:
    static bool setPath(char (&field)[PathSize], const char *path)
    {
        const std::size_t n = path ? std::strlen(path) : 0;
        if (n >= std::size_t(PathSize))
            return false;
        std::memcpy(field, path ? path : "", n);
        field[n] = '\0';
        return true;
    }

    char m_upgradeFile[PathSize] = {};
    char m_exportFile[PathSize] = {};
    char m_importFile[PathSize] = {};
    ZRUpgradeProgress m_progress = nullptr;
    void *m_progressUser = nullptr;
};
