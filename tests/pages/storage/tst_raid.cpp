// The RAID page as an operator uses it: the arrays and disks of the hybrid recorder, an array
// created in its dialog, quick set, delete, spares, each followed on the device clock, and
// failures.

#include "emulator/EmuRaid.h"
#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "infra/channelsPanel.h"
#include "pages/storage/CreateRAID.h"
#include "pages/storage/RAID.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRRaidCfg.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives the RAID page against an emulated hybrid recorder whose controller, arrays, disks and job
// timing come from the JSON options given to PageFixture::open. init resets the emulator and
// switches its clock to manual, so a RAID job ends only when a test calls advance; cleanup
// switches the clock back. Each page operation first asks the kAsk question, answered ahead of
// time with answerNextBox, then sends ZR_CGI_RAID_OPERATION. The page then follows the job by
// polling ZR_CGI_GET_RAID_STATUS until it ends, and reads the tables again on success. The last
// test calls the CGI functions directly to check the controller's own validation.
const QString kAsk = QStringLiteral("K6768_CreatingRAIDTip");

QTableWidget *arrays(const QWidget &page)
{
    return PageFixture::child<QTableWidget>(page, "tableWidget_RAID");
}

QTableWidget *disks(const QWidget &page)
{
    return PageFixture::child<QTableWidget>(page, "tableWidget_HDD");
}

// The caller gives the column count, and cells without an item read as empty strings, so rows with
// cell widgets or unfilled cells can still be compared.
QStringList rowTexts(QTableWidget *table, int row, int columns)
{
    QStringList out;
    for (int col = 0; col < columns; ++col)
        out << (table->item(row, col) ? table->item(row, col)->text() : QString());
    return out;
}

void click(const QWidget &parent, const char *button)
{
    // QAbstractButton matches both the page's QPushButtons and the per-row QToolButtons, such as
    // btn_delete_0 and btn_spare_4.
    QTest::mouseClick(PageFixture::child<QAbstractButton>(parent, button), Qt::LeftButton);
}

CZRRaidInfo storedArrays(const PageFixture &f)
{
    // The arrays as the emulator stores them, not as the page shows them.
    return f.stored<CZRRaidInfo>(ZR_CGI_GET_RAID_INFO);
}

Emu::Clock &deviceClock()
{
    return Emu::Emulator::instance().clock();
}

} // namespace

class tst_raid : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        // With the clock on manual, emulated RAID jobs never finish on their own, so the page
        // keeps following until a test advances the clock.
        deviceClock().setManual(true);
        PageFixture::clearSent();
    }
    // Switches the emulator clock back so it does not stay manual after the test.
    void cleanup() { deviceClock().setManual(false); }

    void loadShowsTheControllerArraysAndDisks()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<RAID>();
        // The default hvr device has one array over disks 1 to 4 and eight bays; "--" in column 3
        // means the array has no spare disk.
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_versionvalue")->text(), QStringLiteral("RC8 2.10.4"));
        QCOMPARE(arrays(*page)->rowCount(), 1);
        QCOMPARE(rowTexts(arrays(*page), 0, 6),
                 (QStringList{"1", "10.92TB", "1,2,3,4", "--", "normal", "RC-8 SATA"}));
        QCOMPARE(disks(*page)->rowCount(), 8);
        QCOMPARE(rowTexts(disks(*page), 0, 5), (QStringList{"1", "3.64TB", "SATA", "K9023_RaidDiskInArray", "ST4000VX016"}));
        QCOMPARE(rowTexts(disks(*page), 4, 4).at(3), QStringLiteral("K9022_RaidDiskFree"));
        // Members cannot become spares; free disks can.
        QVERIFY(!PageFixture::child<QToolButton>(*page, "btn_spare_0")->isEnabled());
        // Spare buttons are named by zero-based disk row: btn_spare_0 belongs to disk 1, which is
        // a member.
        QVERIFY(PageFixture::child<QToolButton>(*page, "btn_spare_4")->isEnabled());
    }

    void memberColumnNamesTheDisks_data()
    {
        QTest::addColumn<QJsonArray>("members");
        QTest::addColumn<QString>("shown");
        // Members are zero-based bay numbers shown one-based: {0, 2} reads "1,3", {7} reads "8"
        // for the last of eight bays, and an empty list reads "--".
        QTest::newRow("bits 0 and 2") << QJsonArray{0, 2} << "1,3";
        QTest::newRow("last bay") << QJsonArray{7} << "8";
        QTest::newRow("none") << QJsonArray{} << "--";
    }
    void memberColumnNamesTheDisks()
    {
        QFETCH(QJsonArray, members);
        QFETCH(QString, shown);
        PageFixture f;
        const QJsonObject array{{"id", 4}, {"type", 0}, {"members", members}, {"status", "normal"}};
        // These options replace the device's raid section with a controller and this one array.
        QVERIFY(f.open(QStringLiteral("hvr"), {{"raid", QJsonObject{{"controller", "RC"}, {"arrays", QJsonArray{array}}}}}));
        auto page = f.load<RAID>();
        QCOMPARE(arrays(*page)->item(0, 2)->text(), shown);
    }

    // Created through the dialog's own buttons; the page follows the job until the clock
    // lets it end, and then shows the new array.
    void createdArrayIsFollowedUntilItIsReady()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<RAID>();
        DialogResponder dialogs;
        dialogs.expect<CreateRAID>([](CreateRAID *d) {
            auto *panel = PageFixture::child<channelsPanel>(*d, "widget_disks");
            // Disk 1 (index 0) belongs to the existing array, so its button is disabled; disk 5
            // (index 4) is free.
            QVERIFY(!panel->getBtnEnable(0)); // in the array already
            QVERIFY(panel->getBtnEnable(4));
            auto *type = PageFixture::child<QComboBox>(*d, "cb_raidType");
            type->setCurrentIndex(type->findData(int(CZRRaidInfo::Raid1)));
            // Nothing chosen: refused, the dialog stays.
            click(*d, "btn_ok");
            QCOMPARE(PageFixture::child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K9020_SelectRaidDisks"));
            QVERIFY(d->isVisible());
            panel->setBtnCheck(4, true);
            panel->setBtnCheck(5, true);
            panel->setBtnCheck(6, true);
            // A mirror takes two disks.
            click(*d, "btn_ok");
            QCOMPARE(PageFixture::child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K9021_RaidDiskCount"));
            // Unchecking disk 7 leaves disks 5 and 6, the two disks the mirror needs, so this OK
            // is accepted.
            panel->setBtnCheck(6, false);
            click(*d, "btn_ok");
        });
        // The kAsk question is answered ahead of time, and the page asks it before sending the
        // create.
        f.answerNextBox(kAsk, INFRA::MessageBox::Ok);
        click(*page, "btn_createRaid");
        QTRY_COMPARE(dialogs.pending(), 0);
        QCOMPARE(storedArrays(f).GetArrayCount(), 2);
        const CZRRaidInfo arrays1 = storedArrays(f);
        const CZRRaidArray &made = *arrays1.GetArray(1);
        QCOMPARE(made.type, int(CZRRaidInfo::Raid1));
        // 0x30 sets bits 4 and 5, which are disks 5 and 6 one-based, matching the "5,6" shown once
        // the job has ended.
        QCOMPARE(made.memberMask, 0x30u);
        // Still building: every operation waits.
        QVERIFY(page->isFollowing());
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btn_set")->isEnabled());
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btn_deleteall")->isEnabled());
        // Waiting more than one poll interval in real time does not end the job, because only the
        // manual clock moves it forward.
        QTest::qWait(RAID::PollMs + 300);
        QVERIFY(page->isFollowing());
        // Advancing by the emulator's default job length lets the next status poll see the job
        // finished.
        deviceClock().advance(Emu::DefaultRaidJobMs);
        QTRY_VERIFY(!page->isFollowing());
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6779_Finish"));
        QCOMPARE(arrays(*page)->rowCount(), 2);
        // mid(2) skips the id and size columns and compares the members, spare and status columns.
        QCOMPARE(rowTexts(arrays(*page), 1, 5).mid(2), (QStringList{"5,6", "--", "normal"}));
        QVERIFY(PageFixture::child<QPushButton>(*page, "btn_set")->isEnabled());
    }

    void cancelledQuestionOrDialogSendsNothing()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        auto page = f.load<RAID>();
        DialogResponder dialogs;
        // Cancel in the dialog ends the create before any question; for delete-all, the question
        // itself is answered Cancel.
        dialogs.expect<CreateRAID>([](CreateRAID *d) { click(*d, "btn_canncel"); });
        click(*page, "btn_createRaid");
        f.answerNextBox(kAsk, INFRA::MessageBox::Cancel);
        click(*page, "btn_deleteall");
        QTRY_COMPARE(dialogs.pending(), 0);
        QCOMPARE(PageFixture::sent(ZR_CGI_RAID_OPERATION), 0);
        QCOMPARE(storedArrays(f).GetArrayCount(), 1);
    }

    // Every operation asks, and a job that is over at the first status read is handled as a
    // tick is: the outcome, with the tables read again.
    void operationsAndTheirOutcome_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("jobMs");
        QTest::addColumn<bool>("exception");
        QTest::addColumn<int>("arraysAfter");
        QTest::addColumn<QString>("note");
        // jobMs 0 means the job is already over at the first status read; with exception set, the
        // note is K6345_Except, yet the array count changes just as it does on success.
        QTest::newRow("delete all, at once") << "btn_deleteall" << 0 << false << 0 << "K6779_Finish";
        QTest::newRow("delete one, after a while") << "btn_delete_0" << 2000 << false << 0 << "K6779_Finish";
        QTest::newRow("delete with exception") << "btn_delete_0" << 0 << true << 0 << "K6345_Except";
        QTest::newRow("quick set") << "btn_set" << 2000 << false << 2 << "K6779_Finish";
        QTest::newRow("spare with exception") << "btn_spare_4" << 2000 << true << 1 << "K6345_Except";
    }
    void operationsAndTheirOutcome()
    {
        QFETCH(QString, button);
        QFETCH(int, jobMs);
        QFETCH(bool, exception);
        QFETCH(int, arraysAfter);
        QFETCH(QString, note);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr"), {{"raid", QJsonObject{{"jobMs", jobMs}, {"exception", exception}}}}));
        auto page = f.load<RAID>();
        f.answerNextBox(kAsk, INFRA::MessageBox::Ok);
        // The button name goes through toLatin1 because click takes a char pointer.
        click(*page, button.toLatin1().constData());
        // A zero-length job needs no clock advance, since it has ended by the first status read.
        if (jobMs)
            deviceClock().advance(jobMs);
        QTRY_VERIFY(!page->isFollowing());
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(arrays(*page)->rowCount(), arraysAfter);
        QCOMPARE(storedArrays(f).GetArrayCount(), arraysAfter);
    }

    void spareIsMadeAndReleased()
    {
        PageFixture f;
        // jobMs 0 makes each job end at its first status read.
        QVERIFY(f.open(QStringLiteral("hvr"), {{"raid", QJsonObject{{"jobMs", 0}}}}));
        auto page = f.load<RAID>();
        f.answerNextBox(kAsk, INFRA::MessageBox::Ok);
        click(*page, "btn_spare_7");
        QTRY_COMPARE(disks(*page)->item(7, 3)->text(), QStringLiteral("K6765_SpareDisk"));
        QCOMPARE(arrays(*page)->item(0, 3)->text(), QStringLiteral("8"));
        // The button in column 5 has operator 0 while the disk is a spare and 1 once the disk is
        // free, and clicking that same button releases the spare.
        QCOMPARE(disks(*page)->cellWidget(7, 5)->property("operator").toInt(), 0);
        f.answerNextBox(kAsk, INFRA::MessageBox::Ok);
        QTest::mouseClick(static_cast<QToolButton *>(disks(*page)->cellWidget(7, 5)), Qt::LeftButton);
        QTRY_COMPARE(disks(*page)->item(7, 3)->text(), QStringLiteral("K9022_RaidDiskFree"));
        QCOMPARE(disks(*page)->cellWidget(7, 5)->property("operator").toInt(), 1);
    }

    void failures_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("failAt");
        // Negative failAt lets the job run its course; the third row fails no command and makes
        // the job fail on the device through failAt instead.
        QTest::newRow("refused operation") << int(ZR_CGI_RAID_OPERATION) << -1;
        QTest::newRow("status not read") << int(ZR_CGI_GET_RAID_STATUS) << -1;
        QTest::newRow("job fails on the device") << 0 << 50;
    }
    void failures()
    {
        QFETCH(int, failing);
        QFETCH(int, failAt);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr"), {{"raid", QJsonObject{{"jobMs", 2000}, {"failAt", failAt}}}}));
        auto page = f.load<RAID>();
        if (failing)
            Emu::Emulator::instance().failNext(failing, ZR_ERR_TIMEOUT);
        f.answerNextBox(kAsk, INFRA::MessageBox::Ok);
        // Cleared after the load, so the counts below cover only the delete and what follows it.
        PageFixture::clearSent();
        click(*page, "btn_deleteall");
        deviceClock().advance(2000);
        QTRY_VERIFY(!page->isFollowing());
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
        // The tables stay until the next refresh; the buttons are back.
        QCOMPARE(arrays(*page)->rowCount(), 1);
        QCOMPARE(PageFixture::sent(ZR_CGI_GET_RAID_INFO), 0);
        QVERIFY(PageFixture::child<QPushButton>(*page, "btn_deleteall")->isEnabled());
        // A refused operation is never followed by a status poll.
        if (failing == ZR_CGI_RAID_OPERATION)
            QCOMPARE(PageFixture::sent(ZR_CGI_GET_RAID_STATUS), 0);
    }

    void failedLoadLeavesOnlyRefresh()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        // Only the disk read fails, yet every operation stays disabled until a refresh succeeds.
        Emu::Emulator::instance().failNext(ZR_CGI_GET_RAID_DISKS, ZR_ERR_TIMEOUT);
        auto page = f.load<RAID>();
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        for (const char *name : {"btn_createRaid", "btn_set", "btn_deleteall"})
            QVERIFY2(!PageFixture::child<QPushButton>(*page, name)->isEnabled(), name);
        click(*page, "btn_refresh");
        QCOMPARE(disks(*page)->rowCount(), 8);
        QVERIFY(PageFixture::child<QPushButton>(*page, "btn_set")->isEnabled());
    }

    // A recorder without a controller lists nothing and offers no operation.
    void deviceWithoutController()
    {
        PageFixture f;
        // The nvr device has no RAID controller.
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<RAID>();
        QCOMPARE(arrays(*page)->rowCount(), 0);
        QCOMPARE(disks(*page)->rowCount(), 0);
        for (const char *name : {"btn_createRaid", "btn_set", "btn_deleteall"})
            QVERIFY2(!PageFixture::child<QPushButton>(*page, name)->isEnabled(), name);
    }

    // The controller refuses what it cannot build, whatever the page sends.
    void controllerChecksWhatItIsAsked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("result");
        // Masks hold one bit per bay from zero: 0x11 includes member disk 1, so busy; 0x110
        // reaches bit 8, past the eight bays, so not found; 0x30 is two disks, too few for RAID 5;
        // 0x70 is three, odd for RAID 10; 0xF0 is free disks 5 to 8 and succeeds.
        QTest::newRow("disks in use") << int(CZRRaidOperation::Create) << int(CZRRaidInfo::Raid0) << 0x11 << int(ZR_ERR_BUSY);
        QTest::newRow("missing disk") << int(CZRRaidOperation::Create) << int(CZRRaidInfo::Raid0) << 0x110 << int(ZR_ERR_NOT_FOUND);
        QTest::newRow("too few for RAID 5") << int(CZRRaidOperation::Create) << int(CZRRaidInfo::Raid5) << 0x30 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("odd RAID 10") << int(CZRRaidOperation::Create) << int(CZRRaidInfo::Raid10) << 0x70 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("empty mask") << int(CZRRaidOperation::Create) << int(CZRRaidInfo::Jbod) << 0 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("unknown type") << int(CZRRaidOperation::Create) << 6 << 0x30 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("unknown array") << int(CZRRaidOperation::Delete) << 9 << 0 << int(ZR_ERR_NOT_FOUND);
        // For Spare, value is the zero-based disk and mask is 1 to make a spare or 0 to release
        // one, so releasing free disk 5 is refused.
        QTest::newRow("member as spare") << int(CZRRaidOperation::Spare) << 0 << 1 << int(ZR_ERR_BUSY);
        QTest::newRow("release a free disk") << int(CZRRaidOperation::Spare) << 4 << 0 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("RAID 10 of four") << int(CZRRaidOperation::Create) << int(CZRRaidInfo::Raid10) << 0xF0 << int(ZR_OK);
    }
    void controllerChecksWhatItIsAsked()
    {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, mask);
        QFETCH(int, result);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("hvr")));
        ZRHandle cgi = 0;
        RemoteConfigLoginInfo login{};
        auto page = f.load<RAID>(); // its login record names the device
        // The CGI handle is created from the page's login record, so the direct calls reach the
        // same emulated device.
        login = page->loginInfo();
        QCOMPARE(ZRCGIConfigCreate(&cgi, &login), int(ZR_OK));
        int rc = ZR_ERR_FAILED;
        if (kind == CZRRaidOperation::Create)
            rc = ZRCGIConfigSetRaidCreate(cgi, value, mask);
        else if (kind == CZRRaidOperation::Delete)
            rc = ZRCGIConfigSetRaidDelete(cgi, value);
        else
            rc = ZRCGIConfigSetHDDSpare(cgi, value, mask);
        // Each kind calls its own CGI function, and the result must match the controller's code
        // exactly.
        QCOMPARE(rc, result);
        // A second operation waits for the first.
        if (rc == ZR_OK)
            QCOMPARE(ZRCGIConfigSetRaidDelete(cgi, -1), int(ZR_ERR_BUSY));
        ZRCGIConfigDelete(cgi);
    }
};

QTEST_MAIN(tst_raid)
#include "tst_raid.moc"
