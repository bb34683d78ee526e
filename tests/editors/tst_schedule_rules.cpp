/*
 * Tests the ScheduleRules functions that edit one day of a CZRAlarmScheduleCfg, along with the
 * period and schedule classes they rely on. Each day holds a fixed set of period slots.
 * ScheduleText reads and writes a day as space-separated slots, each either "free" or
 * "start-end/kinds", where kinds is a bit mask, so /5 means kinds 1 and 4 together. Input may
 * leave out seconds, but output always includes them. Toggling, erasing and merging change the
 * schedule in place, and a refused change must leave it equal to a copy taken beforehand.
 */
#include "editors/ScheduleRules.h"
#include "ScheduleText.h"

#include <QtTest>

using namespace ScheduleRules;

class tst_schedule_rules : public QObject
{
    Q_OBJECT
private slots:
    void toggleHour_data();
    void toggleHour();
    void eraseKeepsOtherKinds();
    void addRefusesBadInput_data();
    void addRefusesBadInput();
    void mergeJoinsChains();
    void periodKinds();
    void scheduleBounds();
};

// Each row toggles one hour of one kind on day 3. Turning an hour on grows an adjacent period of
// that kind or takes a free slot. Turning it off shrinks or splits the period, and a period left
// empty becomes free. Hour 23 ends at 23:59:59, not 24:00.
void tst_schedule_rules::toggleHour_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("slotLimit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("hour");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("after");

    // NoSlotLimit lets every slot be used; a limit of 2 allows only the first two.
    const int all = NoSlotLimit;
    QTest::newRow("23 h ends at 23:59:59") << "free free" << all << 4 << 23 << true
                                           << "23:00:00-23:59:59/4 free";
    QTest::newRow("0 h") << "free" << all << 1 << 0 << true << "00:00:00-01:00:00/1";
    QTest::newRow("neighbour after grows") << "08:00-09:00/4 free" << all << 4 << 9 << true
                                           << "08:00:00-10:00:00/4 free";
    QTest::newRow("neighbour before grows") << "08:00-09:00/4 free" << all << 4 << 7 << true
                                            << "07:00:00-09:00:00/4 free";
    // Growing the period next to the hour wins over taking slot 0, even though slot 0 is free.
    QTest::newRow("neighbour wins over an earlier free slot")
        << "free 08:00-09:00/4" << all << 4 << 9 << true << "free 08:00:00-10:00:00/4";
    // Worked case: hour 9 fills the gap between 08-09 and 10-11. The two join into 08-11 in slot
    // 0, and slot 1 becomes free.
    QTest::newRow("gap filled joins both neighbours")
        << "08:00-09:00/4 10:00-11:00/4 free" << all << 4 << 9 << true << "08:00:00-11:00:00/4 free free";
    // Turning 10 off in 08-12 leaves 08-10 and 11-12, and the second piece takes the first free
    // slot. With no slot free, the toggle is refused.
    QTest::newRow("inside 08-12 at 10 splits") << "08:00-12:00/4 free free" << all << 4 << 10 << true
                                              << "08:00:00-10:00:00/4 11:00:00-12:00:00/4 free";
    QTest::newRow("first hour of a period") << "08:00-12:00/4 free" << all << 4 << 8 << true
                                            << "09:00:00-12:00:00/4 free";
    QTest::newRow("last hour of a period") << "08:00-12:00/4 free" << all << 4 << 11 << true
                                           << "08:00:00-11:00:00/4 free";
    QTest::newRow("one-hour period frees its slot") << "10:00-11:00/4" << all << 4 << 10 << true << "free";
    QTest::newRow("23 h off a period to 23:59:59") << "22:00-23:59:59/4" << all << 4 << 23 << true
                                                   << "22:00:00-23:00:00/4";
    QTest::newRow("all slots used") << "01:00-02:00/4 05:00-06:00/4" << all << 4 << 10 << false
                                    << "01:00:00-02:00:00/4 05:00:00-06:00:00/4";
    QTest::newRow("split without a free slot") << "08:00-12:00/4" << all << 4 << 10 << false
                                               << "08:00:00-12:00:00/4";
    QTest::newRow("two-slot device ignores slot 3") << "01:00-02:00/4 05:00-06:00/4 free free" << 2 << 4 << 10
                                                    << false << "01:00:00-02:00:00/4 05:00:00-06:00:00/4 free free";
    QTest::newRow("two-slot device uses slot 2") << "01:00-02:00/4 free free" << 2 << 4 << 10 << true
                                                 << "01:00:00-02:00:00/4 10:00:00-11:00:00/4 free";
    QTest::newRow("no slots at all") << "" << all << 4 << 10 << false << "";
    // After the toggle the day is merged: the two 08-09 slots of kinds 1 and 4 become one slot
    // with mask 5, and the new 15-16 period follows it.
    QTest::newRow("equal times merge into both kinds")
        << "08:00-09:00/1 08:00-09:00/4 free" << all << 4 << 15 << true
        << "08:00:00-09:00:00/5 15:00:00-16:00:00/4 free";
    QTest::newRow("touching periods merge") << "08:00-09:00/4 09:00-10:00/4 free" << all << 4 << 20 << true
                                            << "08:00:00-10:00:00/4 20:00:00-21:00:00/4 free";
    // An hour with the same times as a period of another kind adds its kind to that slot rather
    // than using a new one.
    QTest::newRow("same times other kind gains the kind") << "10:00-11:00/1 free" << all << 4 << 10 << true
                                                          << "10:00:00-11:00:00/5 free";
    QTest::newRow("other kind's hour is left alone") << "10:00-12:00/1 free" << all << 4 << 10 << true
                                                     << "10:00:00-12:00:00/1 10:00:00-11:00:00/4";
    // Splitting kind 4 out of a shared 08-12 slot leaves kind 1 with 08-12 and gives kind 4 two
    // pieces, so two free slots are needed. The next row has only one and is refused.
    QTest::newRow("shared slot split keeps the other kind")
        << "08:00-12:00/5 free free" << all << 4 << 10 << true
        << "08:00:00-12:00:00/1 08:00:00-10:00:00/4 11:00:00-12:00:00/4";
    QTest::newRow("shared slot split without room") << "08:00-12:00/5 free" << all << 4 << 10 << false
                                                    << "08:00:00-12:00:00/5 free";
    // Kind 4 leaves the shared slot and grows to 08-10, while kind 1 keeps 08-09 on its own.
    QTest::newRow("next to a shared slot takes the kind out of it")
        << "08:00-09:00/5 free" << all << 4 << 9 << true << "08:00:00-09:00:00/1 08:00:00-10:00:00/4";
}

void tst_schedule_rules::toggleHour()
{
    QFETCH(QString, before);
    QFETCH(int, slotLimit);
    QFETCH(int, kind);
    QFETCH(int, hour);
    QFETCH(bool, changed);
    QFETCH(QString, after);

    CZRAlarmScheduleCfg schedule;
    ScheduleText::setDay(schedule, 3, before);
    // Day 4 holds a fixed period, which any toggle on day 3 must leave untouched.
    ScheduleText::setDay(schedule, 4, QStringLiteral("08:00-12:00/4"));
    const CZRAlarmScheduleCfg untouched = schedule;

    QCOMPARE(ScheduleRules::toggleHour(schedule, 3, kind, hour, slotLimit), changed);
    QCOMPARE(ScheduleText::day(schedule, 3), after);
    // A refused toggle must leave the whole schedule equal to the copy, not just day 3.
    if (!changed)
        QVERIFY(schedule == untouched);
    QCOMPARE(ScheduleText::day(schedule, 4), QStringLiteral("08:00:00-12:00:00/4"));
}

void tst_schedule_rules::eraseKeepsOtherKinds()
{
    CZRAlarmScheduleCfg schedule;
    ScheduleText::setDay(schedule, 1, QStringLiteral("08:00-12:00/5 13:00-14:00/4 15:00-16:00/2"));
    // eraseKind drops kind 4 from each slot of the day: /5 becomes /1, /4 becomes free, and /2
    // stays.
    ScheduleRules::eraseKind(schedule, 1, 4);
    QCOMPARE(ScheduleText::day(schedule, 1), QStringLiteral("08:00:00-12:00:00/1 free 15:00:00-16:00:00/2"));
    // A slot left with no kind is written the way the device expects a free slot.
    QVERIFY(*schedule.GetPeriod(1, 1) == CZRTimePeriod::Free());
}

void tst_schedule_rules::addRefusesBadInput_data()
{
    // Days run from 0 to 6, and kind 0 names no kind. The end may not come before the start, and
    // the start may not be negative.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("day 7") << 7 << 4 << 60 << 120;
    QTest::newRow("day -1") << -1 << 4 << 60 << 120;
    QTest::newRow("no kind") << 2 << 0 << 60 << 120;
    QTest::newRow("end before start") << 2 << 4 << 120 << 60;
    QTest::newRow("negative start") << 2 << 4 << -5 << 60;
}

void tst_schedule_rules::addRefusesBadInput()
{
    QFETCH(int, day);
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(int, end);
    // Four free slots a day, so any refusal comes from the arguments and not from a lack of room.
    CZRAlarmScheduleCfg schedule(4);
    const CZRAlarmScheduleCfg untouched = schedule;
    QVERIFY(!ScheduleRules::addPeriod(schedule, day, kind, start, end));
    QVERIFY(schedule == untouched);
}

void tst_schedule_rules::mergeJoinsChains()
{
    // Slot 0 reaches slot 2 only after it has taken slot 1 in.
    CZRAlarmScheduleCfg schedule;
    ScheduleText::setDay(schedule, 0, QStringLiteral("10:00-11:00/2 12:00-13:00/2 11:00-12:00/2 09:00-10:00/1"));
    // mergeDay repeats until nothing more joins: 10-11 takes in 11-12 and then 12-13, giving
    // 10-13, and the slots it used become free in place. The 09-10 slot touches 10-11 but has kind
    // 1, so it stays apart.
    ScheduleRules::mergeDay(schedule, 0);
    QCOMPARE(ScheduleText::day(schedule, 0), QStringLiteral("10:00:00-13:00:00/2 free free 09:00:00-10:00:00/1"));
}

void tst_schedule_rules::periodKinds()
{
    CZRTimePeriod p;
    QVERIFY(!p.IsHaveAnyEnable());
    p.SetEnable(ZRDEFENSE_MOTION, true);
    p.SetEnable(ZRDEFENSE_NORMAL, true);
    QVERIFY(p.IsEnabled(ZRDEFENSE_MOTION) && p.IsEnabled(ZRDEFENSE_NORMAL) && !p.IsEnabled(ZRDEFENSE_ALARM));
    QVERIFY(!p.IsEnableJustType(ZRDEFENSE_NORMAL));
    // Kind 0 is never reported as enabled.
    QVERIFY(!p.IsEnabled(0));
    // setEnableJustType leaves only the alarm kind, clearing the two kinds set above.
    p.setEnableJustType(ZRDEFENSE_ALARM);
    QVERIFY(p.IsEnableJustType(ZRDEFENSE_ALARM));
    CZRTimePeriod q = p.clone();
    QVERIFY(q.IsEnableEqual(p));
    q.SetEnable(ZRDEFENSE_ALARM, false);
    QVERIFY(!q.IsHaveAnyEnable() && !q.IsEnableEqual(p));
    // The packed clock word: second bits 0-5, minute 6-11, hour 12-16.
    q.GetEndTime().SetTime(23, 59, 58);
    // Worked value: 23 << 12 is 94208 and 59 << 6 is 3776; adding 58 gives 98042.
    QCOMPARE(q.GetEndTime().GetClockWord(), (23u << 12) | (59u << 6) | 58u);
}

void tst_schedule_rules::scheduleBounds()
{
    // Three slots for each of days 0 to 6. Day 7 has none, and a day or slot out of range gives a
    // null period.
    CZRAlarmScheduleCfg schedule(3);
    QCOMPARE(schedule.GetPeriodCount(0), 3);
    QCOMPARE(schedule.GetPeriodCount(7), 0);
    QVERIFY(!schedule.GetPeriod(0, 3));
    QVERIFY(!schedule.GetPeriod(-1, 0));
    QVERIFY(*schedule.GetPeriod(6, 2) == CZRTimePeriod::Free());
    // A count above MaxPeriodsPerDay is clamped to it, and AddPeriod then refuses. AddPeriod also
    // refuses day 7.
    schedule.SetPeriodCount(2, 1000);
    QCOMPARE(schedule.GetPeriodCount(2), int(CZRAlarmScheduleCfg::MaxPeriodsPerDay));
    QVERIFY(!schedule.AddPeriod(2));
    QVERIFY(!schedule.AddPeriod(7));

    // A copy through the configuration interface carries every slot.
    std::unique_ptr<IZRConfig> copy(schedule.clone());
    const auto *typed = zrconfig_cast<CZRAlarmScheduleCfg>(copy.get());
    QVERIFY(typed && *typed == schedule);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_schedule_rules)
#include "tst_schedule_rules.moc"
