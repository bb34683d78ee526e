#pragma once

#include "sdk/base/CZRTime.h"
#include "sdk/config/IZRConfig.h"

#include <cstdint>

// One row of the device's time zone table: the zone number the device stores, the zone's
// standard offset from UTC in seconds, and the places it covers.
struct ZRTimeZoneEntry
{
    int32_t number;
    int32_t offsetSeconds;
    const char *name;
};

// The device clock: its time zone, its local date and time, and whether it follows the
// client computer's clock on its own. A read gives the date and time twice, as fields and
// packed into one word; a write takes the fields.
class CZRTimeCfg final : public ZRConfigValue<CZRTimeCfg, ZR_CFG_TIME>
{
public:
    // The zone table, in the order the client's zone names follow.
    static const ZRTimeZoneEntry gTimeZone[];
    static int SIZEOF_TIME_ZONE_T();
    // The row of a zone number in the table, or -1.
    static int ZoneRow(int number);
    // The lowest and highest year the device clock takes.
    static constexpr int MinYear = 2000;
    static constexpr int MaxYear = 2037;

    // Packed: year - 2000 in bits 31-26, month 25-22, day 21-17, hour 16-12, minute 11-6,
    // second 5-0.
    static uint32_t PackDateTime(const CZRTime &t);
    static CZRTime UnpackDateTime(uint32_t word);

    int GetTimeZone() const { return m_zone; }
    void SetTimeZone(int number) { m_zone = number; }
    const CZRTime &GetTime() const { return m_time; }
    void SetTime(const CZRTime &t) { m_time = t; }
    uint32_t GetPackedTime() const { return m_packed; }
    void SetPackedTime(uint32_t word) { m_packed = word; }
    bool IsAutoSyncSupported() const { return m_autoSyncSupport > 0; }
    void SetAutoSyncSupported(bool on) { m_autoSyncSupport = on ? 1 : 0; }
    bool GetAutoSync() const { return m_autoSync != 0; }
    void SetAutoSync(bool on) { m_autoSync = on ? 1 : 0; }

    bool operator==(const CZRTimeCfg &o) const
    {
        return m_zone == o.m_zone && m_time == o.m_time && m_packed == o.m_packed
            && m_autoSyncSupport == o.m_autoSyncSupport && m_autoSync == o.m_autoSync;
    }
    const char *GetTypeName() const override { return "CZRTimeCfg"; }
    FieldList Fields() const override;

private:
    int32_t m_zone = 13;
    CZRTime m_time{2000, 1, 1};
    uint32_t m_packed = PackDateTime(CZRTime(2000, 1, 1));
    int32_t m_autoSyncSupport = 0;
    int32_t m_autoSync = 0;
};
