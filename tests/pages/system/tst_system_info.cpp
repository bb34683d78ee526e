// The system information page as an operator sees it: the device facts, and the cloud upgrade
// from the query to its end. The page's timers are fired by hand and the device's clock is moved
// by hand, so the upgrade runs without waiting.

#include "support/PageFixture.h"
#include "api/RemoteSessionState.h"
#include "emulator/EmuSystemInfo.h"
#include "emulator/Emulator.h"
#include "pages/system/UpgradeNote.h"
#include "pages/system/systemInfo.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "support/DialogResponder.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// "label=value" per table row; labels are text keys (no translator is installed).
QStringList rows(const systemInfo &page)
{
    // The helper assumes the table child exists and that every row has items in columns 0 and 1. A
    // missing one would crash the test rather than fail it.
    const auto *table = page.findChild<QTableWidget *>(QStringLiteral("tableWidget_SystemInfo"));
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, 0)->text() + QLatin1Char('=') + table->item(r, 1)->text();
    return out;
}

// Returns the text after the first row that begins with "label=". The '=' stops a label from
// matching a longer label that starts with it. "<no row>" lets tests assert that a row is absent.
QString row(const systemInfo &page, const QString &label)
{
    for (const QString &r : rows(page))
        if (r.startsWith(label + QLatin1Char('=')))
            return r.mid(label.size() + 1);
    return QStringLiteral("<no row>");
}

// The page shows the cloud-upgrade state in the value of the "K6009_UpdatedVersion" row.
QString status(const systemInfo &page)
{
    return row(page, QStringLiteral("K6009_UpdatedVersion"));
}

QPushButton *button(const systemInfo &page, const char *name)
{
    return page.findChild<QPushButton *>(QLatin1String(name));
}

// Sends a QTimerEvent with the page's own timer id straight to the page, so its timer handler runs
// at once without waiting for the interval. An id of 0 means the timer is stopped; QVERIFY2 then
// records a failure and returns without sending.
void fire(systemInfo &page, int timerId)
{
    QVERIFY2(timerId != 0, "the timer is not running");
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(&page, &event);
}

// Counts how often a command code reached the emulator since the last resetAll, from its command
// log.
int count(int code)
{
    int n = 0;
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        n += c.code == code;
    return n;
}

// The default 100000 ms duration makes each 1000 ms of device clock one percent (20000 ms is 20%).
// upgradeRunsToSuccess, upgradeFails and slowDownload all rely on this.
Emu::CloudUpgradeScript offer(qint64 durationMs = 100000)
{
    Emu::CloudUpgradeScript s;
    s.queryState = ZR_CLOUD_NEW_VERSION;
    s.version = QStringLiteral("V3.3.0");
    s.releaseDate = QStringLiteral("2024-10-08");
    s.durationMs = durationMs;
    return s;
}

} // namespace

class tst_system_info : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        // A manual device clock means upgrade progress moves only when a test advances it, so each
        // poll sees a known percentage.
        Emu::Emulator::instance().clock().setManual(true);
    }

    // Each row lists the exact table rows in order. The "dvr" row has no K6009 status row, and the
    // "ipc" row, with an empty serial and firmware lacking a build mark, shows no S/N or
    // release-date row.
    void loadShowsTheDevice_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("recorder") << "nvr" << QJsonObject{{"mac", "00:1A:2B:3C:4D:5E"}}
                                  << QStringList{"K6000_MACAddress=00:1A:2B:3C:4D:5E", "K6001_Channels=16",
                                                 "K0509_DevAudio=1/1", "K0510_DevAlarm=4/4",
                                                 "K6007_SystemVersion=V3.2.1", "K6008_ReleaseDate=2024-05-17",
                                                 "K0425_DevMode=NVR-16", "S/N=NVR16A0000001", "K6009_UpdatedVersion="};
        QTest::newRow("analog and digital apart, no cloud upgrade")
            << "dvr" << QJsonObject{{"mac", "00:11:22:33:44:55"}}
            << QStringList{"K6000_MACAddress=00:11:22:33:44:55", "K6005_AnalogChannels=8", "K6006_DigitalChannel=4",
                           "K0509_DevAudio=4/1", "K0510_DevAlarm=8/2", "K6007_SystemVersion=V2.8.4",
                           "K6008_ReleaseDate=2023-11-02", "K0425_DevMode=DVR-8", "S/N=DVR08B0000001"};
        // The face recognition version "0" means the module is absent.
        QTest::newRow("face modules, firmware without a build mark")
            << "ipc" << QJsonObject{{"mac", "AA"}, {"firmware", "V5.0.2"}, {"serial", ""}}
            << QStringList{"K6000_MACAddress=AA", "K6001_Channels=1", "K0509_DevAudio=1/1", "K0510_DevAlarm=1/1",
                           "K6007_SystemVersion=V5.0.2", "K6023_FaceCaptureVersion=1.2.0", "K0425_DevMode=IPC-4MP-PTZ"};
    }
    void loadShowsTheDevice()
    {
        QFETCH(QString, profile);
        QFETCH(QJsonObject, changes);
        QFETCH(QStringList, expected);
        PageFixture device;
        QVERIFY(device.open(profile, changes));
        systemInfo page;
        device.attach(page);
        page.initData();
        QCOMPARE(rows(page), expected);
        // The query timer must run exactly when the status row is last in the expected list. Only
        // devices that show the cloud-upgrade row start asking.
        QCOMPARE(page.queryTimerId() != 0, expected.last().startsWith(QLatin1String("K6009")));
    }

    // Without the session's device information the page shows only what it reads besides.
    void rowsFollowTheSessionDeviceInformation()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        RemoteSessionState::instance().deviceInfoValid = false;
        systemInfo page;
        device.attach(page);
        page.initData();
        QStringList labels;
        for (const QString &r : rows(page))
            labels << r.section(QLatin1Char('='), 0, 0);
        // Only the MAC row and the status row remain, in that order.
        QCOMPARE(labels, (QStringList{"K6000_MACAddress", "K6009_UpdatedVersion"}));
    }

    void failedReadLeavesTheTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("device information") << int(ZR_CMD_GET_DEVICEINFO);
        QTest::newRow("network") << int(ZR_CMD_GET_NETCFG);
    }
    // A failed read on refresh must leave the rows shown before, instead of clearing the table or
    // filling it partly. failNext affects only the next call of that command.
    void failedReadLeavesTheTable()
    {
        QFETCH(int, code);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        systemInfo page;
        device.attach(page);
        page.initData();
        const QStringList before = rows(page);
        // The failure is armed after the first load, so only the refresh is affected.
        Emu::Emulator::instance().failNext(code, ZR_ERR_TIMEOUT);
        button(page, "pushButton_Reflush")->click();
        QCOMPARE(rows(page), before);
    }

    // Columns: scripted state, whether the query fails, status text, upgrade button shown, refresh
    // enabled, and whether the query timer keeps running. Only state 1 keeps asking and keeps
    // refresh disabled. State 7 shows an empty status.
    void queryAnswers_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upgradeShown");
        QTest::addColumn<bool>("refreshEnabled");
        QTest::addColumn<bool>("queryAgain");
        QTest::newRow("1 querying") << 1 << false << "K6011_Querying" << false << false << true;
        QTest::newRow("3 network") << 3 << false << "K6014_NetAbnormity" << false << true << false;
        QTest::newRow("4 new version") << 4 << false << "K6015_FindNewVersion" << true << true << false;
        QTest::newRow("5 newest") << 5 << false << "K6016_CurrentVersionNew" << false << true << false;
        QTest::newRow("6 other") << 6 << false << "K6017_OtherErrors" << false << true << false;
        QTest::newRow("7 unchanged") << 7 << false << "" << false << true << false;
        QTest::newRow("8 error") << 8 << false << "K0804_Error" << false << true << false;
        // The script still offers a new version (4), but the failed query must show the failure
        // text and hide the upgrade button.
        QTest::newRow("query fails") << 4 << true << "K6010_QueryVersionFailed" << false << true << false;
    }
    void queryAnswers()
    {
        QFETCH(int, state);
        QFETCH(bool, fails);
        QFETCH(QString, text);
        QFETCH(bool, upgradeShown);
        QFETCH(bool, refreshEnabled);
        QFETCH(bool, queryAgain);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        Emu::CloudUpgradeScript script = offer();
        script.queryState = state;
        QVERIFY(Emu::setCloudUpgrade(device.key(), script));
        if (fails)
            Emu::Emulator::instance().failNext(ZR_CMD_CLOUD_QUERY, ZR_ERR_OFFLINE);
        systemInfo page;
        device.attach(page);
        page.initData();
        // One tick of the query timer sends one query and shows its answer.
        fire(page, page.queryTimerId());
        QCOMPARE(status(page), text);
        QCOMPARE(!button(page, "btn_Upgrade")->isHidden(), upgradeShown);
        QCOMPARE(button(page, "pushButton_Reflush")->isEnabled(), refreshEnabled);
        QCOMPARE(page.queryTimerId() != 0, queryAgain);
        // No query answer starts the progress timer; that needs a confirmed order.
        QCOMPARE(page.progressTimerId(), 0);
    }

    // From "new version found" to "upgrade succeeded", as the operator follows it.
    void upgradeRunsToSuccess()
    {
        Emu::Emulator &emu = Emu::Emulator::instance();
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        Emu::CloudUpgradeScript script = offer();
        // queryingAnswers = 1 makes the first tick show "querying" and the second show the offer.
        script.queryingAnswers = 1;
        QVERIFY(Emu::setCloudUpgrade(device.key(), script));
        systemInfo page;
        device.attach(page);
        page.initData();
        fire(page, page.queryTimerId());
        QCOMPARE(status(page), QStringLiteral("K6011_Querying"));
        fire(page, page.queryTimerId());
        QCOMPARE(status(page), QStringLiteral("K6015_FindNewVersion"));

        // The responder handles the UpgradeNote when it opens during the click: it records the
        // version and date labels, then confirms. The assertions after the click therefore see the
        // state after confirmation.
        DialogResponder dialogs;
        QString shownVersion;
        dialogs.expect<UpgradeNote>([&](UpgradeNote *note) {
            shownVersion = note->findChild<QLabel *>(QStringLiteral("label_ver"))->text() + QLatin1Char(' ')
                + note->findChild<QLabel *>(QStringLiteral("label_time"))->text();
            note->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        button(page, "btn_Upgrade")->click();
        QCOMPARE(shownVersion, QStringLiteral("V3.3.0 2024-10-08"));
        // Confirming sends exactly one order.
        QCOMPARE(count(ZR_CMD_CLOUD_UPGRADE), 1);
        QCOMPARE(status(page), QStringLiteral("K6012_Downloading"));
        QCOMPARE(row(page, QStringLiteral("K6020_Progress")), QStringLiteral("0%"));
        // Once the order is sent, querying stops and polling starts. Refresh stays disabled until
        // the job ends.
        QCOMPARE(page.queryTimerId(), 0);
        QVERIFY(page.progressTimerId() != 0);
        QVERIFY(!button(page, "pushButton_Reflush")->isEnabled());

        // Positions on the 100000 ms job and what each poll must show: the status text follows
        // progress from downloading through downloaded to upgrading.
        const struct { qint64 at; QString progress; QString status; } steps[] = {
            {20000, "20%", "K6012_Downloading"},
            {50000, "50%", "K6013_Downloaded"},
            {75000, "75%", "K6019_Upgrading"},
        };
        // The job started with the order; the clock moves on from there.
        qint64 now = 0;
        for (const auto &step : steps) {
            // advance() is relative, so each step moves by the difference from the previous
            // position.
            emu.clock().advance(step.at - now);
            now = step.at;
            fire(page, page.progressTimerId());
            QCOMPARE(row(page, QStringLiteral("K6020_Progress")), step.progress);
            QCOMPARE(status(page), step.status);
        }
        // Reaching the full 100000 ms ends the job: success text, no progress row, both timers
        // stopped, refresh enabled again.
        emu.clock().advance(100000 - now);
        fire(page, page.progressTimerId());
        QCOMPARE(status(page), QStringLiteral("K6018_UpdateSuccess"));
        QCOMPARE(row(page, QStringLiteral("K6020_Progress")), QStringLiteral("<no row>"));
        QCOMPARE(page.queryTimerId(), 0);
        QCOMPARE(page.progressTimerId(), 0);
        QVERIFY(button(page, "pushButton_Reflush")->isEnabled());

        // The device now runs the new version.
        button(page, "pushButton_Reflush")->click();
        QCOMPARE(row(page, QStringLiteral("K6007_SystemVersion")), QStringLiteral("V3.3.0"));
        fire(page, page.queryTimerId());
        QCOMPARE(status(page), QStringLiteral("K6016_CurrentVersionNew"));
    }
    // failAtPercent and failCode make the scripted job fail partway. The last row has no scripted
    // failure (-1); instead the progress poll itself times out.
    void upgradeFails_data()
    {
        QTest::addColumn<int>("failAtPercent");
        QTest::addColumn<int>("failCode");
        QTest::addColumn<bool>("pollFails");
        QTest::newRow("download fails") << 30 << -1 << false;
        QTest::newRow("image does not check out") << 60 << -3 << false;
        QTest::newRow("poll gets no answer") << -1 << -1 << true;
    }
    void upgradeFails()
    {
        QFETCH(int, failAtPercent);
        QFETCH(int, failCode);
        QFETCH(bool, pollFails);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        Emu::CloudUpgradeScript script = offer();
        script.failAtPercent = failAtPercent;
        script.failCode = failCode;
        QVERIFY(Emu::setCloudUpgrade(device.key(), script));
        systemInfo page;
        startUpgrade(device, page);
        // 70000 ms is past both scripted failure points (30% and 60%), so the next poll sees the
        // failure. In the third row the poll fails first.
        Emu::Emulator::instance().clock().advance(70000);
        if (pollFails)
            Emu::Emulator::instance().failNext(ZR_CMD_CLOUD_PROGRESS, ZR_ERR_TIMEOUT);
        fire(page, page.progressTimerId());
        QCOMPARE(status(page), QStringLiteral("K4723_UpFail"));
        QCOMPARE(row(page, QStringLiteral("K6020_Progress")), QStringLiteral("<no row>"));
        QCOMPARE(page.progressTimerId(), 0);
        // Back to asking the device; a failed upgrade leaves the offer standing.
        fire(page, page.queryTimerId());
        // After a failed poll the device's job is still running, so the next query answers
        // downloading. After a scripted failure the offer is shown again.
        QCOMPARE(status(page), pollFails ? QStringLiteral("K6012_Downloading") : QStringLiteral("K6015_FindNewVersion"));
    }

    void upgradeStartRefused()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        QVERIFY(Emu::setCloudUpgrade(device.key(), offer()));
        Emu::Emulator::instance().failNext(ZR_CMD_CLOUD_UPGRADE, ZR_ERR_FAILED);
        systemInfo page;
        startUpgrade(device, page);
        // A refused order shows the failure text at once. Unlike a failure during the job, it
        // leaves both timers stopped, so the page neither polls nor asks again until the operator
        // refreshes.
        QCOMPARE(status(page), QStringLiteral("K4723_UpFail"));
        QCOMPARE(page.progressTimerId(), 0);
        QCOMPARE(page.queryTimerId(), 0);
        QVERIFY(button(page, "pushButton_Reflush")->isEnabled());
    }

    // The confirmed order asks the device once more; a download already running (2) or an
    // answer that changes nothing (7) sends no order, every other state does.
    void upgradeOrderFollowsTheLastAnswer_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("ordered");
        QTest::newRow("2 downloading") << 2 << false;
        QTest::newRow("4 new version") << 4 << true;
        QTest::newRow("5 newest") << 5 << true;
        QTest::newRow("7 no change") << 7 << false;
    }
    // startUpgrade replaces the script only after the offer is shown, so the second query, sent on
    // confirmation, is the only one that sees `state`. The count of 2 covers both queries.
    void upgradeOrderFollowsTheLastAnswer()
    {
        QFETCH(int, state);
        QFETCH(bool, ordered);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        QVERIFY(Emu::setCloudUpgrade(device.key(), offer()));
        systemInfo page;
        startUpgrade(device, page, state);
        QCOMPARE(count(ZR_CMD_CLOUD_QUERY), 2);
        QCOMPARE(count(ZR_CMD_CLOUD_UPGRADE), ordered ? 1 : 0);
    }

    // Cancelling the note sends no order and keeps the offer and its button shown, so the operator
    // can still choose to upgrade.
    void cancelledUpgradeSendsNothing()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        QVERIFY(Emu::setCloudUpgrade(device.key(), offer()));
        systemInfo page;
        device.attach(page);
        page.initData();
        fire(page, page.queryTimerId());
        DialogResponder dialogs;
        dialogs.expect<UpgradeNote>([](UpgradeNote *note) {
            note->findChild<QPushButton *>(QStringLiteral("btn_cancel"))->click();
        });
        button(page, "btn_Upgrade")->click();
        QCOMPARE(count(ZR_CMD_CLOUD_UPGRADE), 0);
        QCOMPARE(status(page), QStringLiteral("K6015_FindNewVersion"));
        QVERIFY(!button(page, "btn_Upgrade")->isHidden());
    }

    // A download that has not reached half after 16 ticks counts as failed; the check at a tick
    // looks at what the previous poll reported.
    void slowDownload_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("fails");
        QTest::newRow("49 fails") << 49 << true;
        QTest::newRow("50 goes on") << 50 << false;
    }
    void slowDownload()
    {
        QFETCH(int, percent);
        QFETCH(bool, fails);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        QVERIFY(Emu::setCloudUpgrade(device.key(), offer(100000)));
        systemInfo page;
        startUpgrade(device, page);
        // 100000 ms job: percent * 1000 ms puts the device at exactly `percent`%, e.g. 49000 ms is
        // 49%.
        Emu::Emulator::instance().clock().advance(percent * 1000);
        // Fires one tick fewer than systemInfo::MaxSlowTicks. Each tick polls, so the progress row
        // shows the reached percentage without triggering the check yet.
        for (int tick = 1; tick < systemInfo::MaxSlowTicks; ++tick)
            fire(page, page.progressTimerId());
        QCOMPARE(row(page, QStringLiteral("K6020_Progress")), QStringLiteral("%1%").arg(percent));
        // The tick that reaches the limit decides from the last reported percent before polling.
        // Below 50 it fails without polling, so the count stays the same; at 50 it polls once
        // more.
        const int polls = count(ZR_CMD_CLOUD_PROGRESS);
        fire(page, page.progressTimerId());
        QCOMPARE(status(page), fails ? QStringLiteral("K4723_UpFail") : QStringLiteral("K6013_Downloaded"));
        QCOMPARE(page.progressTimerId() != 0, !fails);
        QCOMPARE(count(ZR_CMD_CLOUD_PROGRESS), fails ? polls : polls + 1);
        QCOMPARE(button(page, "pushButton_Reflush")->isEnabled(), fails);
    }

private:
    // Loads the page, takes the offer and confirms it. `lastAnswer`, when given, is the state the
    // device reports when the confirmed page asks once more.
    void startUpgrade(const PageFixture &device, systemInfo &page, int lastAnswer = -1)
    {
        // attach and initData must come first, because initData starts the query timer that the
        // next line fires.
        device.attach(page);
        page.initData();
        fire(page, page.queryTimerId());
        QCOMPARE(status(page), QStringLiteral("K6015_FindNewVersion"));
        // The replacement script differs from the offer only in queryState, so the confirmation
        // query sees `lastAnswer` with the same version and date.
        if (lastAnswer >= 0) {
            Emu::CloudUpgradeScript answer = offer();
            answer.queryState = lastAnswer;
            QVERIFY(Emu::setCloudUpgrade(device.key(), answer));
        }
        DialogResponder dialogs;
        // accept() confirms the note directly without finding a button.
        dialogs.expect<UpgradeNote>([](UpgradeNote *note) { note->accept(); });
        button(page, "btn_Upgrade")->click();
    }
};

QTEST_MAIN(tst_system_info)
#include "tst_system_info.moc"
