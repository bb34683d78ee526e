/*
 * Implements the weekly editor's edits on one day's slots, where each slot is a period with a
 * start, an end and a mask of enabled kinds. addPeriod turns minutes into clock times and hands
 * them to addPeriodTimes. That function widens a slot of the same kind, folds the kind out of
 * shared slots into the new period, or takes a free slot. removeHour cuts an hour out of the
 * kind's periods and re-adds the leftover pieces through addPeriodTimes. toggleHour picks between
 * adding and removing with hourIsSet, and runs mergeDay before and after the edit. slotLimit caps
 * how many of a day's slots an add may use.
 */
#include "editors/ScheduleRules.h"

#include "api/RemoteSessionState.h"
#include "sdk/ZRConfig.h"

#include <algorithm>

namespace ScheduleRules {

int secondOfDay(const CZRTime &t)
{
    // For example, 01:02:03 gives 3723.
    return (t.GetHour() * 60 + t.GetMinute()) * 60 + t.GetSecond();
}

namespace {

// This is 1439. Minute values at or above it become 23:59:59, since 24:00 cannot be stored.
constexpr int LastMinute = 23 * 60 + 59;

int minuteOf(const CZRTime &t) { return t.GetHour() * 60 + t.GetMinute(); }

// For example, minute 90 gives 01:30:00, and both 1439 and 1440 give 23:59:59.
CZRTime clockAt(int minute)
{
    CZRTime t;
    if (minute >= LastMinute)
        t.SetTime(23, 59, 59);
    else
        t.SetTime(minute / 60, minute % 60, 0);
    return t;
}

int usableSlots(const CZRAlarmScheduleCfg &schedule, int day, int slotLimit)
{
    // A negative limit counts as 0, which makes the add fail. A day with 6 slots and a limit of 2
    // uses only slots 0 and 1.
    return std::min(schedule.GetPeriodCount(day), std::max(slotLimit, 0));
}

// The earlier start and the later end of two periods, compared to the second.
void widenTo(CZRTimePeriod &into, const CZRTime &start, const CZRTime &end)
{
    if (secondOfDay(start) < secondOfDay(into.GetStartTime()))
        into.SetStartTime(start);
    if (secondOfDay(end) > secondOfDay(into.GetEndTime()))
        into.SetEndTime(end);
}

bool addPeriodTimes(CZRAlarmScheduleCfg &schedule, int day, int kind, CZRTime start, CZRTime end, int slotLimit)
{
    const int n = usableSlots(schedule, day, slotLimit);
    // Kind 0 has no bit to set.
    if (n < 1 || kind == 0)
        return false;
    // All changes go to this copy; `schedule` is assigned only on a successful return.
    CZRAlarmScheduleCfg work = schedule;

    // Slots that already hold the kind come first, so that a neighbour grows instead of a new
    // slot being used. Taking the kind out of a shared slot widens the new period, which may then
    // reach slots already passed: scan again.
    for (bool rescan = true; rescan;) {
        rescan = false;
        for (int i = 0; i < n; ++i) {
            CZRTimePeriod &slot = *work.GetPeriod(day, i);
            if (!slot.IsHaveAnyEnable())
                continue;
            // The comparison is in minutes and inclusive, so touching periods meet: 08:00–09:00
            // and 09:00–10:00 both include minute 540.
            const bool meets = minuteOf(start) <= minuteOf(slot.GetEndTime())
                && minuteOf(slot.GetStartTime()) <= minuteOf(end);
            if (!meets)
                continue;
            if (slot.IsEnableJustType(kind)) {
                widenTo(slot, start, end);
                schedule = work;
                return true;
            }
            // The kind is taken out of a shared slot and the new period grows over that slot's
            // times. For example, adding 10:00–11:00 against a shared slot at 09:00–10:30 removes
            // the kind there and turns the new period into 09:00–10:30 … 11:00, that is
            // 09:00–11:00.
            if (slot.IsEnabled(kind)) {
                slot.SetEnable(kind, false);
                if (secondOfDay(slot.GetStartTime()) < secondOfDay(start))
                    start = slot.GetStartTime();
                if (secondOfDay(slot.GetEndTime()) > secondOfDay(end))
                    end = slot.GetEndTime();
                rescan = true;
                break;
            }
            // A slot with exactly the same minutes but other kinds takes this kind as well, so no
            // new slot is used.
            if (minuteOf(slot.GetStartTime()) == minuteOf(start) && minuteOf(slot.GetEndTime()) == minuteOf(end)) {
                slot.SetEnable(kind, true);
                schedule = work;
                return true;
            }
        }
    }
    // When nothing above matched, the first free slot within the limit takes the period; with none
    // free the add fails and `schedule` is left unchanged.
    for (int i = 0; i < n; ++i) {
        CZRTimePeriod &slot = *work.GetPeriod(day, i);
        if (slot.IsHaveAnyEnable())
            continue;
        slot = CZRTimePeriod(start, end, uint32_t(kind));
        schedule = work;
        return true;
    }
    return false;
}

// Two slots with equal kinds that overlap or touch, in seconds, become one: a widens over b and b
// is freed. Slots with identical times merge their kinds into a. For example, a at 08:00–09:00 and
// b at 09:00–10:00 give a at 08:00–10:00.
bool joinPair(CZRTimePeriod &a, CZRTimePeriod &b)
{
    const int as = secondOfDay(a.GetStartTime()), ae = secondOfDay(a.GetEndTime());
    const int bs = secondOfDay(b.GetStartTime()), be = secondOfDay(b.GetEndTime());
    if (a.IsEnableEqual(b) && bs <= ae && as <= be) {
        widenTo(a, b.GetStartTime(), b.GetEndTime());
        b.SetFree();
        return true;
    }
    if (as == bs && ae == be) {
        a.SetEnable(int(b.GetEnableMask()), true);
        b.SetFree();
        return true;
    }
    return false;
}

} // namespace

int deviceSlotLimit()
{
    return RemoteSessionState::instance().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_TWO_PERIODS) ? 2 : NoSlotLimit;
}

bool addPeriod(CZRAlarmScheduleCfg &schedule, int day, int kind, int startMinute, int endMinute, int slotLimit)
{
    // Only a negative start, a reversed pair or a start after 23:59 is refused. An end above 1439,
    // such as 1440 for hour 23, is clamped by clockAt.
    if (startMinute < 0 || endMinute < startMinute || startMinute > LastMinute)
        return false;
    return addPeriodTimes(schedule, day, kind, clockAt(startMinute), clockAt(endMinute), slotLimit);
}

void mergeDay(CZRAlarmScheduleCfg &schedule, int day)
{
    const int n = schedule.GetPeriodCount(day);
    // A joined slot may now reach a slot it did not reach before: repeat until nothing joins.
    for (bool joined = true; joined;) {
        joined = false;
        // The loop always ends, because each join frees one enabled slot and freed slots are
        // skipped.
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                CZRTimePeriod &a = *schedule.GetPeriod(day, i);
                CZRTimePeriod &b = *schedule.GetPeriod(day, j);
                if (a.IsHaveAnyEnable() && b.IsHaveAnyEnable() && joinPair(a, b))
                    joined = true;
            }
        }
    }
}

bool removeHour(CZRAlarmScheduleCfg &schedule, int day, int kind, int hour, int slotLimit)
{
    if (hour < 0 || hour > 23 || kind == 0)
        return false;
    // Window bounds are in seconds; for hour 23, `we` is 86400, which is past any stored end.
    const int ws = hour * 3600, we = (hour + 1) * 3600;
    CZRTime windowStart, windowEnd;
    windowStart.SetTime(hour, 0, 0);
    windowEnd.SetTime(hour + 1, 0, 0); // never stored for hour 23: no period reaches past 23:59:59
    CZRAlarmScheduleCfg work = schedule;
    const int n = schedule.GetPeriodCount(day);
    for (int i = 0; i < n; ++i) {
        CZRTimePeriod &slot = *work.GetPeriod(day, i);
        const int s = secondOfDay(slot.GetStartTime()), e = secondOfDay(slot.GetEndTime());
        // Only slots holding the kind that overlap the half-open window are cut.
        if (!slot.IsEnabled(kind) || !(s < we && ws < e))
            continue;
        const CZRTime oldStart = slot.GetStartTime(), oldEnd = slot.GetEndTime();
        const bool before = s < ws, after = e > we;
        if (slot.IsEnableJustType(kind)) {
            // A period spanning the hour keeps its front part here and has its back part re-added.
            // For example, removing hour 10 from 08:00–12:00 leaves 08:00–10:00 and 11:00–12:00.
            // The re-add fails if no slot is free within the limit.
            if (before && after) {
                slot.SetEndTime(windowStart);
                if (!addPeriodTimes(work, day, kind, windowEnd, oldEnd, slotLimit))
                    return false;
            } else if (before) {
                slot.SetEndTime(windowStart);
            } else if (after) {
                slot.SetStartTime(windowEnd);
            } else {
                // The window covers the whole slot, so the slot is freed.
                slot.SetFree();
            }
        } else {
            // In a shared slot, the other kinds keep the full times, and the kind's pieces outside
            // the hour are re-added for it alone.
            slot.SetEnable(kind, false);
            if (before && !addPeriodTimes(work, day, kind, oldStart, windowStart, slotLimit))
                return false;
            if (after && !addPeriodTimes(work, day, kind, windowEnd, oldEnd, slotLimit))
                return false;
        }
    }
    // This is reached only when every split found room, so a failed split leaves `schedule`
    // untouched.
    schedule = work;
    return true;
}

bool hourIsSet(const CZRAlarmScheduleCfg &schedule, int day, int kind, int hour)
{
    // The hour's start is checked with an exclusive end, so a period ending at 10:00 does not hold
    // hour 10, while an end of 23:59:59 does hold hour 23.
    const int t = hour * 60;
    for (int i = 0; i < schedule.GetPeriodCount(day); ++i) {
        const CZRTimePeriod &p = *schedule.GetPeriod(day, i);
        if (p.IsEnabled(kind) && minuteOf(p.GetStartTime()) <= t && t < minuteOf(p.GetEndTime()))
            return true;
    }
    return false;
}

bool toggleHour(CZRAlarmScheduleCfg &schedule, int day, int kind, int hour, int slotLimit)
{
    if (!CZRAlarmScheduleCfg::IsValidDay(day) || hour < 0 || hour > 23)
        return false;
    // The choice is made on the schedule as given, before any merging.
    const bool remove = hourIsSet(schedule, day, kind, hour);
    CZRAlarmScheduleCfg work = schedule;
    // Merging first joins neighbouring pieces, which frees slots that the add or the split may
    // need.
    mergeDay(work, day);
    const bool done = remove ? removeHour(work, day, kind, hour, slotLimit)
                             : addPeriod(work, day, kind, hour * 60, (hour + 1) * 60, slotLimit);
    if (!done)
        return false;
    // Joining again frees the slot of a neighbour the new hour now touches.
    mergeDay(work, day);
    schedule = work;
    return true;
}

void eraseKind(CZRAlarmScheduleCfg &schedule, int day, int kind)
{
    for (int i = 0; i < schedule.GetPeriodCount(day); ++i)
        disableKind(*schedule.GetPeriod(day, i), kind);
}

void disableKind(CZRTimePeriod &period, int kind)
{
    if (!period.IsEnabled(kind))
        return;
    period.SetEnable(kind, false);
    // A period left without any kind is freed, so addPeriodTimes can take it as a free slot.
    if (!period.IsHaveAnyEnable())
        period.SetFree();
}

} // namespace ScheduleRules
