#pragma once

class CZRAlarmScheduleCfg;
class CZRTime;
class CZRTimePeriod;

// The edits the weekly schedule editor makes, as functions over the schedule object so that
// they can be tested without widgets. A day is 0 (Sunday) .. 6; a kind is one ZREmDefenseType bit.
//
// Every edit that can fail works on a copy and commits only on success: a failed edit leaves the
// schedule as it was.
namespace ScheduleRules {

// No limit on the slots an edit may use, beyond the day's own count.
constexpr int NoSlotLimit = 1 << 30;

// Seconds of the day of a time's clock part.
int secondOfDay(const CZRTime &t);

// The slot limit for the connected device (2 with ability 115, else NoSlotLimit).
int deviceSlotLimit();

// Adds start..end (minutes of day; 1439 stands for 23:59:59) for kind to day. A slot of the same
// kind that overlaps or touches the period is widened first; only then is a free slot taken.
bool addPeriod(CZRAlarmScheduleCfg &schedule, int day, int kind, int startMinute, int endMinute,
               int slotLimit = NoSlotLimit);

// Joins the enabled slots of day that have the same kinds and overlap or touch, and the slots
// that have the same times but different kinds; a joined slot becomes free.
void mergeDay(CZRAlarmScheduleCfg &schedule, int day);

// Takes the hour [hour:00, hour+1:00) out of kind's periods on day, splitting a period that
// reaches over it on both sides. Fails, changing nothing, when a split finds no slot.
bool removeHour(CZRAlarmScheduleCfg &schedule, int day, int kind, int hour, int slotLimit = NoSlotLimit);

// True when an enabled period of kind on day covers the start of the hour.
bool hourIsSet(const CZRAlarmScheduleCfg &schedule, int day, int kind, int hour);

// A click on an hour cell: removes the hour when kind holds it, else adds it (hour 23 ends at
// 23:59:59); the day is merged first. False when nothing changed because no slot was free.
bool toggleHour(CZRAlarmScheduleCfg &schedule, int day, int kind, int hour, int slotLimit = NoSlotLimit);

// Disables kind in every period of day; periods left with no kind become free slots.
void eraseKind(CZRAlarmScheduleCfg &schedule, int day, int kind);

// Disables kind on one period and frees it when no kind is left.
void disableKind(CZRTimePeriod &period, int kind);

} // namespace ScheduleRules
