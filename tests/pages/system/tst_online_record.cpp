// The online users and record status pages as an operator uses them: what the device reports,
// and disconnecting or blocking a client.

#include "emulator/Emulator.h"
#include "pages/system/OnlineUserCfg.h"
#include "pages/system/RecordStatus.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "shell/ResolutionLabel.h"
#include "support/PageFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

// Both pages tested here name their table "tableWidget", so one lookup serves the online users and
// record status tests.
QTableWidget *table(const QWidget &page)
{
    return PageFixture::child<QTableWidget>(page, "tableWidget");
}

// The last list the device took with command 127.
CZROnlineUserCfg lastActionSent(const PageFixture &device)
{
    // Each matching write in the log overwrites the copy through assignFrom, so only the last one
    // counts; with no such write the default-constructed list comes back.
    CZROnlineUserCfg sent;
    for (const Emu::WriteRecord &w : Emu::Emulator::instance().writeLog(device.key()))
        if (w.code == ZR_CMD_ONLINEUSER_ACTION)
            sent.assignFrom(*w.object);
    return sent;
}

// Row 1 of the emulated nvr's list, joined with '|'; tests compare against it to show that this
// client is still listed unchanged.
const QString kOperatorLine = QStringLiteral("operator|192.168.1.31|Web|2024/03/05 07:08:09");

} // namespace

class tst_online_record : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Clears the emulator before each test so that the write log, queued failures and device
        // state from the previous test do not carry over.
        Emu::Emulator::instance().resetAll();
        Emu::Emulator::instance().clock().setManual(true);
    }

    void onlineUsersListsTheClients()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<OnlineUserCfg>();
        // The default nvr reports three clients, and the third one's missing login time shows as
        // an empty cell rather than a placeholder.
        QCOMPARE(table(*page)->rowCount(), 3);
        QCOMPARE(rowTexts(table(*page), 0),
                 QStringList({"admin", "192.168.1.100", "Client", "2024/02/29 13:05:09"})); // this session
        QCOMPARE(rowTexts(table(*page), 1).join('|'), kOperatorLine);
        QCOMPARE(rowTexts(table(*page), 2), QStringList({"admin", "10.0.0.8", "Mobile", ""})); // no login time
    }

    void actionWithoutSelectionSendsNothing()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<OnlineUserCfg>();
        // Clearing the count after loading means only the two clicks below are measured.
        PageFixture::clearSent();
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_disconnect"), Qt::LeftButton);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_mask"), Qt::LeftButton);
        // With no row selected, neither button sends the action command.
        QCOMPARE(PageFixture::sent(ZR_CMD_ONLINEUSER_ACTION), 0);
    }

    // The time goes into the 8-bit field, except a block on a device whose entries take the
    // 32-bit one.
    void actionCarriesItsTime_data()
    {
        QTest::addColumn<bool>("longTimeDevice");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("shortTime");
        QTest::addColumn<int>("longTime");
        // Disconnect always uses the 8-bit field, even on a 32-bit device; only a block on such a
        // device moves the time to the long field and leaves the short one at 0.
        QTest::newRow("disconnect") << false << "btn_disconnect" << "30" << 1 << 30 << 0;
        QTest::newRow("disconnect, 32-bit device") << true << "btn_disconnect" << "255" << 1 << 255 << 0;
        QTest::newRow("block, 8-bit field") << false << "btn_mask" << "200" << 2 << 200 << 0;
        QTest::newRow("block, 32-bit field") << true << "btn_mask" << "65535" << 2 << 0 << 65535;
    }
    void actionCarriesItsTime()
    {
        QFETCH(bool, longTimeDevice);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(int, action);
        QFETCH(int, shortTime);
        QFETCH(int, longTime);
        PageFixture device;
        // The "onlineUsers" override sets whether the emulated device's entries use the 32-bit
        // time field.
        QVERIFY(device.open(QStringLiteral("nvr"), {{"onlineUsers", QJsonObject{{"longTime", longTimeDevice}}}}));
        auto page = device.load<OnlineUserCfg>();
        // Row 1 is the operator client, not this session.
        table(*page)->selectRow(1);
        // The range beside the time names what the chosen client's block can take.
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_range")->text(),
                 longTimeDevice ? QStringLiteral("(0~65535)") : QStringLiteral("(0~255)"));
        PageFixture::child<QLineEdit>(*page, "lineEdit_time")->setText(typed);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, qPrintable(button)), Qt::LeftButton);

        const CZROnlineUserCfg sent = lastActionSent(device);
        // The whole list is sent back: all three entries, with action 0 on every unselected one,
        // so the device can tell which client is meant.
        QCOMPARE(sent.GetOnlineUserCount(), 3);
        for (int i : {0, 2})
            QCOMPARE(int(sent.GetOnlineUser(i)->GetAction()), 0);
        const CZROnlineUser &marked = *sent.GetOnlineUser(1);
        QCOMPARE(marked.GetUserName(), QStringLiteral("operator"));
        QCOMPARE(int(marked.GetAction()), action);
        QCOMPARE(int(marked.GetTime()), shortTime);
        QCOMPARE(int(marked.GetLongTime()), longTime);
        // Reloaded: the client has left the list.
        QCOMPARE(table(*page)->rowCount(), 2);
        QVERIFY(!table(*page)->findItems(QStringLiteral("192.168.1.31"), Qt::MatchExactly).size());
    }

    // A time the field cannot hold is refused before anything is sent, never cut.
    void timeBeyondTheFieldIsRefused_data()
    {
        QTest::addColumn<bool>("longTimeDevice");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        // The limit is 255 for a disconnect even on a 32-bit device, because a disconnect never
        // uses the long field.
        QTest::newRow("disconnect, 256 s") << false << "btn_disconnect" << "256" << 255;
        QTest::newRow("disconnect on a 32-bit device, 300 s") << true << "btn_disconnect" << "300" << 255;
        QTest::newRow("block, 8-bit field, 300 s") << false << "btn_mask" << "300" << 255;
        // Empty text is refused with the same message as a number that is too large.
        QTest::newRow("nothing typed") << false << "btn_mask" << "" << 255;
    }
    void timeBeyondTheFieldIsRefused()
    {
        QFETCH(bool, longTimeDevice);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(int, limit);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), {{"onlineUsers", QJsonObject{{"longTime", longTimeDevice}}}}));
        auto page = device.load<OnlineUserCfg>();
        table(*page)->selectRow(1);
        PageFixture::child<QLineEdit>(*page, "lineEdit_time")->setText(typed);
        // Cleared after loading and typing, so the count shows that the click itself sent nothing.
        PageFixture::clearSent();
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, qPrintable(button)), Qt::LeftButton);
        // The note is the untranslated key followed by the limit, for example "K9502_TimeRange
        // 255".
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9502_TimeRange %1").arg(limit));
        QCOMPARE(PageFixture::sent(ZR_CMD_ONLINEUSER_ACTION), 0);
        // A refused time triggers no reload, so all three rows remain.
        QCOMPARE(table(*page)->rowCount(), 3);
    }

    void refusedActionSaysSo_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("error");
        // Two paths to the same message: the emulator fails the next action write with a timeout,
        // or row 0, this session, is chosen and no failure is queued, since error 0 skips
        // failNext.
        QTest::newRow("the device fails") << 1 << int(ZR_ERR_TIMEOUT);
        QTest::newRow("this session itself") << 0 << 0;
    }
    void refusedActionSaysSo()
    {
        QFETCH(int, row);
        QFETCH(int, error);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<OnlineUserCfg>();
        table(*page)->selectRow(row);
        PageFixture::child<QLineEdit>(*page, "lineEdit_time")->setText(QStringLiteral("10"));
        if (error)
            Emu::Emulator::instance().failNext(ZR_CMD_ONLINEUSER_ACTION, error);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_disconnect"), Qt::LeftButton);
        // In both cases the table keeps its three rows and the operator row is unchanged, so
        // nothing was reloaded or removed.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
        QCOMPARE(table(*page)->rowCount(), 3);
        QCOMPARE(rowTexts(table(*page), 1).join('|'), kOperatorLine);
    }

    void recordStatusShowsEachChannel()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<RecordStatus>();
        const QTableWidget *t = table(*page);
        // The emulated nvr reports 16 channels, one row each.
        QCOMPARE(t->rowCount(), 16);
        // The first column counts from 1 while table rows count from 0, and the resolution cell is
        // built by ResolutionLabel, so this test follows that formatter.
        QCOMPARE(rowTexts(t, 0), QStringList({"1", "K4523_BtnStartServer", "K6460_VideoStreaming", "25", "4096",
                                              ResolutionLabel(2560, 1440), "K8318_No"}));
        QCOMPARE(rowTexts(t, 1), QStringList({"2", "K4523_BtnStartServer", "K6461_CompositeFlows", "20", "2048",
                                              ResolutionLabel(1920, 1080), "K6432_Yes"}));
        // Only columns 1 to 4 are checked for row 2.
        QCOMPARE(rowTexts(t, 2).mid(1, 4), QStringList({"K6556_OFF", "K6460_VideoStreaming", "0", "0"}));
        // A state the page does not know, and nothing else reported.
        QCOMPARE(rowTexts(t, 3), QStringList({"4", "K3564_Unknown", "K6460_VideoStreaming", "--", "--", "--", "K8318_No"}));
    }

    void recordStatusFailedReadKeepsTheTable()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<RecordStatus>();
        // The failure is queued after loading, so the first read succeeds and only the refresh
        // fails.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_RECORDSTATUS, ZR_ERR_FAILED);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btnRefresh"), Qt::LeftButton);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        // A failed refresh leaves the earlier 16 rows and their texts in place.
        QCOMPARE(table(*page)->rowCount(), 16);
        QCOMPARE(table(*page)->item(0, 1)->text(), QStringLiteral("K4523_BtnStartServer"));
    }
};

QTEST_MAIN(tst_online_record)
#include "tst_online_record.moc"
