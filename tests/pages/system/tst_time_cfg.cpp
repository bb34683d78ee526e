// The time page as an operator uses it: the device clock shown and running, the zone change that
// moves the shown time, saving, and setting the device to the computer's clock. The zone and
// automatic-sync round trip is the gate's.

#include "emulator/Emulator.h"
#include "pages/system/timeCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimeZone>
#include <QtTest>

namespace {

// Joins the two edits into a QDateTime with the default local time spec. Expected values in this
// file are built the same way, so comparisons match.
QDateTime shown(const QWidget &page)
{
    return QDateTime(PageFixture::child<QDateEdit>(page, "dateEdit")->date(),
                     PageFixture::child<QTimeEdit>(page, "timeEdit")->time());
}

QComboBox *zoneCombo(const QWidget &page)
{
    return PageFixture::child<QComboBox>(page, "cb_TimeZone");
}

// Selects the combo row whose item data equals the zone number. A number missing from the combo
// fails the test instead of leaving the old selection.
void pickZone(const QWidget &page, int number)
{
    QComboBox *combo = zoneCombo(page);
    const int row = combo->findData(number);
    QVERIFY(row >= 0);
    combo->setCurrentIndex(row);
}

// Reads what the emulator holds, not what the page shows, so a test can tell a saved value from an
// edited one.
QDateTime storedTime(const PageFixture &device)
{
    return device.stored<CZRTimeCfg>(ZR_CMD_GET_TIMECFG).GetTime().ToQDateTime();
}

// Zone numbers of the device's table.
constexpr int kGmt = 13, kGmtPlus0545 = 22, kGmtPlus08 = 26, kGmtPlus09 = 27, kGmtPlus01 = 14, kGmtMinus12 = 0;

} // namespace

class tst_time_cfg : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        Emu::Emulator::instance().clock().setManual(true); // the device clock stands still
    }

    // The "nvr" profile holds GMT+08 and 2024-02-29 13:05:09. The "dvr" profile holds GMT and
    // 2024-01-01 00:00 and has no automatic sync, so that checkbox must be hidden.
    void loadShowsTheDeviceClock_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<bool>("autoSyncShown");
        QTest::newRow("recorder") << "nvr" << kGmtPlus08 << QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)) << true;
        QTest::newRow("analog recorder, no automatic sync")
            << "dvr" << kGmt << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << false;
    }
    void loadShowsTheDeviceClock()
    {
        QFETCH(QString, profile);
        QFETCH(int, zone);
        QFETCH(QDateTime, time);
        QFETCH(bool, autoSyncShown);
        PageFixture device;
        QVERIFY(device.open(profile));
        auto page = device.load<timeCfg>();
        QCOMPARE(zoneCombo(*page)->currentData().toInt(), zone);
        QCOMPARE(shown(*page), time);
        QCOMPARE(PageFixture::child<QCheckBox>(*page, "cb_autoSyncPc")->isVisible(), autoSyncShown);
    }

    void saveSetsTheShownDateAndTime()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<timeCfg>();
        PageFixture::child<QDateEdit>(*page, "dateEdit")->setDate(QDate(2031, 12, 31));
        PageFixture::child<QTimeEdit>(*page, "timeEdit")->setTime(QTime(23, 59, 58));
        // Editing the fields marks the page as changed. A successful save must clear the flag.
        QVERIFY(page->hasUnsavedChanges());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(storedTime(device), QDateTime(QDate(2031, 12, 31), QTime(23, 59, 58)));
        QVERIFY(!page->hasUnsavedChanges());
    }

    void failedSaveKeepsTheEdits()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<timeCfg>();
        PageFixture::child<QDateEdit>(*page, "dateEdit")->setDate(QDate(2030, 5, 6));
        Emu::Emulator::instance().failNext(ZR_CMD_SET_TIMECFG, ZR_ERR_TIMEOUT);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(PageFixture::child<QDateEdit>(*page, "dateEdit")->date(), QDate(2030, 5, 6));
        // A failed save leaves the edited date in the form and the device at the profile's
        // 2024-02-29 13:05:09.
        QCOMPARE(storedTime(device), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    }

    void failedReadKeepsTheForm()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<timeCfg>();
        const QDateTime before = shown(*page);
        // The failure is armed after the first load, so only the refresh read fails. The form must
        // keep both time and zone rather than show defaults.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_TIMECFG, ZR_ERR_FAILED);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btnRefresh"), Qt::LeftButton);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        QCOMPARE(shown(*page), before);
        QCOMPARE(zoneCombo(*page)->currentData().toInt(), kGmtPlus08);
    }

    // Changing the zone shifts the shown time by the offset difference from GMT+08 at 13:05:09. To
    // +09 is +1 h, giving 14:05:09. To +05:45 is −2 h 15 min, giving 10:50:09. To −12 is −20 h,
    // giving 17:05:09 on the previous day.
    void zoneChangeMovesTheShownTime_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("UTC+08 to UTC+09: an hour on") << kGmtPlus09 << QDateTime(QDate(2024, 2, 29), QTime(14, 5, 9));
        QTest::newRow("to UTC+05:45") << kGmtPlus0545 << QDateTime(QDate(2024, 2, 29), QTime(10, 50, 9));
        QTest::newRow("to UTC-12: back across midnight")
            << kGmtMinus12 << QDateTime(QDate(2024, 2, 28), QTime(17, 5, 9));
    }
    void zoneChangeMovesTheShownTime()
    {
        QFETCH(int, zone);
        QFETCH(QDateTime, expected);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<timeCfg>();
        pickZone(*page, zone);
        QCOMPARE(shown(*page), expected);
        // Saving stores both the new zone and the moved time, not the original time.
        PageFixture::save(*page);
        const CZRTimeCfg stored = device.stored<CZRTimeCfg>(ZR_CMD_GET_TIMECFG);
        QCOMPARE(stored.GetTimeZone(), zone);
        QCOMPARE(stored.GetTime().ToQDateTime(), expected);
    }

    // A stored zone the table lacks shows no zone; the first pick has nothing to move from.
    void unknownStoredZoneMovesNothing()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        CZRTimeCfg cfg;
        cfg.SetTime(CZRTime(2024, 2, 29, 13, 5, 9));
        // 999 is not a zone number in the combo, so the page shows no zone (index −1).
        cfg.SetTimeZone(999);
        device.put(ZR_CMD_GET_TIMECFG, 0, cfg);
        auto page = device.load<timeCfg>();
        QCOMPARE(zoneCombo(*page)->currentIndex(), -1);
        const QDateTime before = shown(*page);
        pickZone(*page, kGmtPlus09);
        QCOMPARE(shown(*page), before);
    }

    void unreadableDeviceTimeIsSaid()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        CZRTimeCfg cfg;
        cfg.SetTime(CZRTime(2024, 0, 0, 13, 5, 9)); // month and day 0
        device.put(ZR_CMD_GET_TIMECFG, 0, cfg);
        auto page = device.load<timeCfg>();
        // An impossible stored date shows a note, and the form falls back to 2000-01-01 00:00
        // instead of keeping an invalid value.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9501_DeviceTimeInvalid"));
        QCOMPARE(shown(*page), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    }

    // The rows expect the zone to follow the computer's standard UTC offset. Kathmandu's 5 h 45
    // min is 20700 s. Berlin is UTC+02 in July, but its standard +01 picks GMT+01. UTC+11:30
    // (41400 s) matches no zone, so the stored GMT+08 stays. In every row the wall-clock 10:00:01
    // is stored.
    void syncTakesTheComputerClock_data()
    {
        QTest::addColumn<QDateTime>("computer");
        QTest::addColumn<int>("zone");
        QTest::newRow("UTC+05:45 picks the zone of 20700 s")
            << QDateTime(QDate(2025, 7, 1), QTime(10, 0, 1), QTimeZone("Asia/Kathmandu")) << kGmtPlus0545;
        QTest::newRow("summer time: the standard offset picks UTC+01")
            << QDateTime(QDate(2025, 7, 1), QTime(10, 0, 1), QTimeZone("Europe/Berlin")) << kGmtPlus01;
        QTest::newRow("an offset no zone has keeps the zone")
            << QDateTime(QDate(2025, 7, 1), QTime(10, 0, 1), QTimeZone(11 * 3600 + 1800)) << kGmtPlus08;
    }
    void syncTakesTheComputerClock()
    {
        QFETCH(QDateTime, computer);
        QFETCH(int, zone);
        // An IANA zone id yields an invalid QDateTime when the system lacks time zone data, so the
        // row stops here instead of testing an invalid value.
        QVERIFY(computer.isValid());
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<timeCfg>();
        // The injected clock replaces the real one, so the stored time is known to the second.
        page->setComputerClock([computer] { return computer; });
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btnSyncPCTime"), Qt::LeftButton);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6140_SynSuccess"));
        const CZRTimeCfg stored = device.stored<CZRTimeCfg>(ZR_CMD_GET_TIMECFG);
        QCOMPARE(stored.GetTimeZone(), zone);
        QCOMPARE(stored.GetTime().ToQDateTime(), QDateTime(QDate(2025, 7, 1), QTime(10, 0, 1)));
        QCOMPARE(zoneCombo(*page)->currentData().toInt(), zone); // reloaded
        QCOMPARE(shown(*page), QDateTime(QDate(2025, 7, 1), QTime(10, 0, 1)));
    }

    void failedSyncSaysSo()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<timeCfg>();
        Emu::Emulator::instance().failNext(ZR_CMD_SET_TIMECFG, ZR_ERR_OFFLINE);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btnSyncPCTime"), Qt::LeftButton);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6141_SynFailed"));
        // A failed sync leaves the device at the profile's time and reports failure instead of
        // success.
        QCOMPARE(storedTime(device), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    }

    // The shown clock runs each second, except while the operator is in one of its fields.
    void clockStandsStillWhileTyping()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<timeCfg>();
        // setFocus has no effect until the window is active, so the test activates the window and
        // waits for it first.
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        auto *time = PageFixture::child<QTimeEdit>(*page, "timeEdit");
        time->setFocus();
        QTRY_VERIFY(time->hasFocus());
        const QDateTime typing = shown(*page);
        // 1300 ms is more than one second, so a running shown clock would have moved. The device
        // clock is manual, so any movement comes from the page's own ticking.
        QTest::qWait(1300);
        QCOMPARE(shown(*page), typing);
        // Moving focus to the zone combo, which is not one of the clock fields, must let the shown
        // clock run again within 2500 ms.
        PageFixture::child<QComboBox>(*page, "cb_TimeZone")->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(shown(*page) > typing, 2500);
    }
};

QTEST_MAIN(tst_time_cfg)
#include "tst_time_cfg.moc"
