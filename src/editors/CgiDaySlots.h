#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"

#include <QVector>

#include <array>

// One period of a weekly schedule as the web interface's records carry it: clock times split
// into hour, minute and second, and whether the period is armed.
struct CgiTimeSlot
{
    bool enabled = false;
    int startHour = 0, startMinute = 0, startSecond = 0;
    int endHour = 23, endMinute = 59, endSecond = 59;

    bool operator==(const CgiTimeSlot &o) const
    {
        return enabled == o.enabled && startHour == o.startHour && startMinute == o.startMinute
            && startSecond == o.startSecond && endHour == o.endHour && endMinute == o.endMinute
            && endSecond == o.endSecond;
    }
};

// A week of such periods, Sunday first; each day holds the slots its record has.
using CgiDaySlots = std::array<QVector<CgiTimeSlot>, ZRWEEKDAY_COUNT>;

// Puts what the schedule editor produced into a record's day slots. Each day keeps exactly the
// slots the record gave it: the editor's periods fill them from the first, a period beyond them
// is dropped, and a slot no period reaches is written free. A period is armed when it enables
// `kind`.
void toCgiDaySlots(const CZRAlarmScheduleCfg &schedule, int kind, CgiDaySlots &daySlots);
