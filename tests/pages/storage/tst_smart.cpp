// The disk health page as an operator uses it: the disks of the hybrid recorder, a disk's
// attributes, self-tests started and stopped and followed on the device clock, and failures.

#include "emulator/Emulator.h"
#include "pages/storage/smartCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRHDSmartCfg.h"
#include "support/PageFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

QTableWidget *diskTable(const QWidget &page)
{
    // The disk table has one row per disk; column 6 holds the self-test status that testCell
    // reads.
    return PageFixture::child<QTableWidget>(page, "tabWidget_smartinfo");
}

QTableWidget *attrTable(const QWidget &page)
{
    return PageFixture::child<QTableWidget>(page, "tabWidget_smartAttr");
}

QString testCell(const QWidget &page, int row)
{
    // Examples from the tests: "K6520_Passed" when a test has ended, "--" for no test, and
    // "40%(K6515_Short)" while a test runs.
    return diskTable(page)->item(row, 6)->text();
}

void clickRow(const QWidget &page, int row)
{
    QTableWidget *t = diskTable(page);
    // The click goes to the viewport at the centre of column 1, so the row is selected through the
    // view as by an operator.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(row, 1)).center());
}

QPushButton *button(const QWidget &page, const char *name)
{
    return PageFixture::child<QPushButton>(page, name);
}

void chooseType(const QWidget &page, int type)
{
    auto *combo = PageFixture::child<QComboBox>(page, "cb_smarttype");
    // findData returns -1 for a type the combo lacks, and index -1 leaves the combo with no
    // current item.
    combo->setCurrentIndex(combo->findData(type));
}

CZRHDSmartInfo storedDisk(const PageFixture &f, int row)
{
    const CZRHDSmartCfg cfg = f.stored<CZRHDSmartCfg>(ZR_CMD_GET_HDSMART);
    // A row outside the stored list gives a default-constructed info instead of dereferencing a
    // null pointer.
    return cfg.GetSmartInfo(row) ? *cfg.GetSmartInfo(row) : CZRHDSmartInfo();
}

Emu::Clock &deviceClock()
{
    // init puts this clock in manual mode, so device time moves only through advance and a test's
    // progress is known to the percent.
    return Emu::Emulator::instance().clock();
}

} // namespace

class tst_smart : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        deviceClock().setManual(true);
        // The sent-command counts start from zero for each test.
        PageFixture::clearSent();
    }
    // cleanup runs after every test, failed ones too, so manual time never reaches other test
    // classes.
    void cleanup() { deviceClock().setManual(false); }

    void loadShowsEveryDisk()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<smartCfg>();
        // The hvr profile holds 8 disks, rows 0 to 7.
        QCOMPARE(diskTable(*page)->rowCount(), 8);
        QStringList first;
        for (int col = 0; col < 7; ++col)
            first << diskTable(*page)->item(0, col)->text();
        QCOMPARE(first, (QStringList{"[1]ST4000VX016", "HVR8D00001", "K9027_SmartGood", "2024-09-01 02:00:00",
                                     "34 °C", "8123 h", "K6520_Passed"}));
        QCOMPARE(diskTable(*page)->item(7, 2)->text(), QStringLiteral("K9028_SmartWarning"));
        QCOMPARE(testCell(*page, 7), QStringLiteral("K6521_Failed"));
        // Row 6 shows "--" in the test column; the other tests treat it as the disk that cannot
        // self-test.
        QCOMPARE(testCell(*page, 6), QStringLiteral("--"));
        // Nothing selected: nothing to start or stop.
        QVERIFY(!button(*page, "btn_start")->isEnabled());
        QVERIFY(!button(*page, "btn_stop")->isEnabled());
    }

    void selectedDiskShowsItsAttributes()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<smartCfg>();
        clickRow(*page, 3);
        QCOMPARE(page->selectedRow(), 3);
        // Disk 3 lists 5 attributes, and attribute row 1 shows the six columns below.
        QCOMPARE(attrTable(*page)->rowCount(), 5);
        QStringList realloc;
        for (int col = 0; col < 6; ++col)
            realloc << attrTable(*page)->item(1, col)->text();
        QCOMPARE(realloc, (QStringList{"5", "Reallocated_Sector_Ct", "98", "72", "10", "8"}));
        QVERIFY(button(*page, "btn_start")->isEnabled());
        // A disk that cannot run a self-test offers no start.
        clickRow(*page, 6);
        QVERIFY(!button(*page, "btn_start")->isEnabled());
        QVERIFY(!button(*page, "btn_stop")->isEnabled());
    }

    // A test runs on the device clock; its row follows it once a second and stops following
    // once it has ended as the disk says.
    void testIsFollowedUntilItEnds_data()
    {
        // runsMs is how long the device takes for that test, and the other columns are the texts
        // the status cell must show.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("runsMs");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("ended");
        QTest::newRow("short, passes") << 0 << int(CZRHDSmartInfo::Short) << 12000 << "K6515_Short" << "K6520_Passed";
        QTest::newRow("extended, fails") << 7 << int(CZRHDSmartInfo::Extended) << 60000 << "K6516_Extended" << "K6521_Failed";
    }
    void testIsFollowedUntilItEnds()
    {
        QFETCH(int, row);
        QFETCH(int, type);
        QFETCH(int, runsMs);
        QFETCH(QString, typeText);
        QFETCH(QString, ended);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<smartCfg>();
        clickRow(*page, row);
        chooseType(*page, type);
        // Starting writes the test to the device at once: the stored state is Running with the
        // chosen type, and the cell shows 0%.
        QTest::mouseClick(button(*page, "btn_start"), Qt::LeftButton);
        QCOMPARE(storedDisk(f, row).testState, int(CZRHDSmartInfo::Running));
        QCOMPARE(storedDisk(f, row).testType, type);
        QCOMPARE(testCell(*page, row), QStringLiteral("0%(%1)").arg(typeText));
        QVERIFY(!button(*page, "btn_start")->isEnabled());
        QVERIFY(button(*page, "btn_stop")->isEnabled());
        QCOMPARE(page->followedRows(), QList<int>{row});
        // For the short row, 12000 * 2 / 5 gives 4800 ms, or 40% of the run; for the extended row
        // it gives 24000 of 60000 ms.
        deviceClock().advance(runsMs * 2 / 5);
        // QTRY_COMPARE waits because the cell changes only when the page's next poll reads the
        // device.
        QTRY_COMPARE(testCell(*page, row), QStringLiteral("40%(%1)").arg(typeText));
        // Adding a whole further run takes the test past its end whatever the earlier advance was.
        deviceClock().advance(runsMs);
        QTRY_COMPARE(testCell(*page, row), ended);
        // After the end, nothing is followed and start is offered again.
        QVERIFY(page->followedRows().isEmpty());
        QVERIFY(button(*page, "btn_start")->isEnabled());
    }

    void stopEndsTheTest()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<smartCfg>();
        clickRow(*page, 1);
        QTest::mouseClick(button(*page, "btn_start"), Qt::LeftButton);
        // Stop follows start at once without advancing the clock, so the test is still running
        // when it is stopped.
        QTest::mouseClick(button(*page, "btn_stop"), Qt::LeftButton);
        QCOMPARE(storedDisk(f, 1).testState, int(CZRHDSmartInfo::Stopped));
        QCOMPARE(testCell(*page, 1), QStringLiteral("K9026_SelftestStopped"));
        QVERIFY(page->followedRows().isEmpty());
        QVERIFY(!button(*page, "btn_stop")->isEnabled());
        QVERIFY(button(*page, "btn_start")->isEnabled());
    }

    // A test already running when the page opens is followed; the page's timers go with it.
    void runningTestsAreFollowedFromTheLoad()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        {
            // The first page starts tests on rows 0 and 2 and is destroyed at the end of this
            // block.
            auto first = f.load<smartCfg>();
            for (int row : {0, 2}) {
                clickRow(*first, row);
                QTest::mouseClick(button(*first, "btn_start"), Qt::LeftButton);
            }
        }
        auto page = f.load<smartCfg>();
        QCOMPARE(page->followedRows(), (QList<int>{0, 2}));
        // The clock has not moved, so the second test still shows 0%.
        QCOMPARE(testCell(*page, 2), QStringLiteral("0%(K6515_Short)"));
        // After the page is gone, advancing past the short run and waiting one poll period plus
        // 200 ms would let any timer still tied to it fire; the test passes only if none does
        // harm.
        page.reset(); // no timer may fire into a page that is gone
        deviceClock().advance(20000);
        QTest::qWait(smartCfg::PollMs + 200);
    }

    void failuresSaySo_data()
    {
        // Each row makes one command time out once and names the note the page must show for it.
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("note");
        QTest::newRow("start") << int(ZR_CMD_SET_HDSMART) << "K6404_OperationFail";
        QTest::newRow("attributes") << int(ZR_CMD_GET_HDSMART_ATTR) << "K9032_SmartAttrFailed";
        QTest::newRow("follow") << int(ZR_CMD_GET_HDSMART) << "K9033_SmartReadFailed";
    }
    void failuresSaySo()
    {
        QFETCH(int, failing);
        QFETCH(QString, note);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<smartCfg>();
        Emu::Emulator::instance().failNext(failing, ZR_ERR_TIMEOUT);
        clickRow(*page, 0);
        // Every row selects row 0 and presses start, and the failing command decides which of
        // those steps reports.
        QTest::mouseClick(button(*page, "btn_start"), Qt::LeftButton);
        // QTRY_COMPARE waits because the follow failure appears only when a poll runs.
        QTRY_COMPARE(PageFixture::note(*page), note);
        // Only a failed start is checked further: the disk keeps its Passed state and no row is
        // followed.
        if (failing == ZR_CMD_SET_HDSMART) {
            QCOMPARE(storedDisk(f, 0).testState, int(CZRHDSmartInfo::Passed));
            QCOMPARE(testCell(*page, 0), QStringLiteral("K6520_Passed"));
            QVERIFY(page->followedRows().isEmpty());
        }
    }

    void failedLoadLeavesOnlyRefresh()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        Emu::Emulator::instance().failNext(ZR_CMD_GET_HDSMART, ZR_ERR_TIMEOUT);
        auto page = f.load<smartCfg>();
        // After the failed load the table is empty and the type combo is disabled, and refresh
        // alone brings the 8 disks back.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        QCOMPARE(diskTable(*page)->rowCount(), 0);
        QVERIFY(!PageFixture::child<QComboBox>(*page, "cb_smarttype")->isEnabled());
        QTest::mouseClick(button(*page, "btn_refresh"), Qt::LeftButton);
        QCOMPARE(diskTable(*page)->rowCount(), 8);
    }

    // The device refuses what it cannot do, whatever it is sent.
    void deviceChecksTheTestItIsAsked_data()
    {
        // Start is 1 to begin a test and 0 to stop one, as SetStart receives it. Disk 8 is past
        // the last row, 7.
        QTest::addColumn<int>("disk");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::newRow("cannot self-test") << 6 << 1 << 0 << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("stop what is not running") << 0 << 0 << 0 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("unknown type") << 0 << 1 << 2 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("no such disk") << 8 << 1 << 0 << int(ZR_ERR_NOT_FOUND);
    }
    void deviceChecksTheTestItIsAsked()
    {
        QFETCH(int, disk);
        QFETCH(int, start);
        QFETCH(int, type);
        QFETCH(int, result);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        // The request is built from a fresh read and sent without the page, so only the device's
        // own checks decide the result.
        CZRHDSmartCfg cfg;
        QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_GET_HDSMART, nullptr, &cfg, 5000), int(ZR_OK));
        cfg.SetStart(start);
        cfg.SetCurSmartInfo(disk);
        // For disk 8 GetSmartInfo returns null, so no type is set and only the missing disk is
        // refused.
        if (CZRHDSmartInfo *d = cfg.GetSmartInfo(disk))
            d->testType = type;
        QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_SET_HDSMART, &cfg, nullptr, 5000), result);
    }
};

QTEST_MAIN(tst_smart)
#include "tst_smart.moc"
