#pragma once

#include "sdk/base/CZRTime.h"

#include <QString>

#include <cstdint>

// Days of a weekly schedule.
enum ZREmWeekday : int {
    ZRWEEKDAY_SUNDAY = 0,
    ZRWEEKDAY_MONDAY,
    ZRWEEKDAY_TUESDAY,
    ZRWEEKDAY_WEDNESDAY,
    ZRWEEKDAY_THURSDAY,
    ZRWEEKDAY_FRIDAY,
    ZRWEEKDAY_SATURDAY,
    ZRWEEKDAY_COUNT
};

// Trigger kinds a period arms; bit values, so a period holds a set of them.
enum ZREmDefenseType : int {
    ZRDEFENSE_MOTION = 1,
    ZRDEFENSE_ALARM = 2,
    ZRDEFENSE_NORMAL = 4,
};

// One slot of a weekly schedule day: a time of day range and the kinds it arms. Only the clock
// part of the two times matters. A slot with no kind enabled is free.
class CZRTimePeriod
{
public:
    CZRTimePeriod() = default;
    CZRTimePeriod(const CZRTime &start, const CZRTime &end, uint32_t kinds = 0);

    const CZRTime &GetStartTime() const { return m_start; }
    const CZRTime &GetEndTime() const { return m_end; }
    CZRTime &GetStartTime() { return m_start; }
    CZRTime &GetEndTime() { return m_end; }
    void SetStartTime(const CZRTime &t) { m_start = t; }
    void SetEndTime(const CZRTime &t) { m_end = t; }

    // kind is a bit value; several bits act on each of them.
    void SetEnable(int kind, bool on);
    bool IsEnabled(int kind) const { return kind != 0 && (m_kinds & uint32_t(kind)) == uint32_t(kind); }
    bool IsEnableJustType(int kind) const { return kind != 0 && m_kinds == uint32_t(kind); }
    void setEnableJustType(int kind) { m_kinds = uint32_t(kind); }
    bool IsHaveAnyEnable() const { return m_kinds != 0; }
    bool IsEnableEqual(const CZRTimePeriod &o) const { return m_kinds == o.m_kinds; }
    uint32_t GetEnableMask() const { return m_kinds; }

    // The state the module writes for an unused slot: no kind, 00:00:00 to 23:59:59.
    static CZRTimePeriod Free();
    void SetFree() { *this = Free(); }

    CZRTimePeriod clone() const { return *this; }
    bool operator==(const CZRTimePeriod &o) const;
    bool operator!=(const CZRTimePeriod &o) const { return !(*this == o); }

    QString ToString() const; // "08:00:00-12:00:00/5", for logs and test messages

private:
    CZRTime m_start;
    CZRTime m_end;
    uint32_t m_kinds = 0;
};
