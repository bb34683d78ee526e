#include "editors/CgiDaySlots.h"

#include "sdk/base/CZRTime.h"

void toCgiDaySlots(const CZRAlarmScheduleCfg &schedule, int kind, CgiDaySlots &daySlots)
{
    for (int day = 0; day < ZRWEEKDAY_COUNT; ++day) {
        QVector<CgiTimeSlot> &out = daySlots[day];
        for (int i = 0; i < out.size(); ++i) {
            CgiTimeSlot slot;
            if (const CZRTimePeriod *p = i < schedule.GetPeriodCount(day) ? schedule.GetPeriod(day, i) : nullptr) {
                slot.enabled = p->IsEnabled(kind);
                CZRTime::UnpackClock(p->GetStartTime().GetClockWord(), &slot.startHour, &slot.startMinute,
                                     &slot.startSecond);
                CZRTime::UnpackClock(p->GetEndTime().GetClockWord(), &slot.endHour, &slot.endMinute, &slot.endSecond);
            }
            out[i] = slot;
        }
    }
}
