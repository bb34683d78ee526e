// The channel status and channel mode pages on the emulated recorder, and the state words both
// channel pages share.

#include "emulator/Emulator.h"
#include "pages/channel/ChannelMode.h"
#include "pages/channel/ChannelStateText.h"
#include "pages/channel/channelStatus.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "shell/ResolutionLabel.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QPushButton>
#include <QSignalSpy>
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

// Builds a state record with one value and both stream sizes, so a single row can test one state
// word against one pair of sizes.
CZRChannelState state(int value, CZRResolutionInfo main, CZRResolutionInfo sub)
{
    CZRChannelState s;
    s.SetState(value);
    s.SetResolution(CZRChannelState::MainStream, main);
    s.SetResolution(CZRChannelState::SubStream, sub);
    return s;
}

const CZRResolutionInfo kFullHd(1920, 1080);
const CZRResolutionInfo kD1(704, 576);

} // namespace

// init resets the whole emulator before each case, and each case opens its own local PageFixture.
class tst_channel_pages : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void stateWords_data();
    void stateWords();
    void statusListsEveryChannel();
    void statusShowsTheReportedColumns();
    void statusReadFails();
    void modeSave_data();
    void modeSave();
    void sameModeWritesWithoutRestart();
};

void tst_channel_pages::stateWords_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("subValid");
    QTest::addColumn<QString>("words");
    // The expected size suffix is built with ResolutionLabel, so the rows follow its formatting
    // rather than fixing a text here.
    const QString sizes = QStringLiteral("(%1/%2)").arg(ResolutionLabel(1920, 1080, 0, false), ResolutionLabel(704, 576, 0, false));
    QTest::newRow("not configured") << 1 << true << "K6287_NoConfig";
    QTest::newRow("disabled") << 2 << true << "K6284_Disable";
    QTest::newRow("connecting") << 3 << true << "K6285_Connecting";
    QTest::newRow("unauthorized") << 4 << true << "K6286_Unauthorized";
    QTest::newRow("connected") << 5 << true << QStringLiteral("K6217_Connected") + sizes;
    // The sub size is a default-constructed CZRResolutionInfo, and then no size suffix is expected
    // at all, not even the main size.
    QTest::newRow("connected, sub size invalid") << 5 << false << "K6217_Connected";
    // 0 and 6 lie outside the values 1 to 5 and must fall back to the same word.
    QTest::newRow("zero") << 0 << true << "K3564_Unknown";
    QTest::newRow("beyond the table") << 6 << true << "K3564_Unknown";
}

void tst_channel_pages::stateWords()
{
    QFETCH(int, value);
    QFETCH(bool, subValid);
    QFETCH(QString, words);
    const CZRChannelState s = state(value, kFullHd, subValid ? kD1 : CZRResolutionInfo());
    QCOMPARE(channelStateText(&s), words);
    // A null pointer yields the same word as an unknown value.
    QCOMPARE(channelStateText(nullptr), QStringLiteral("K3564_Unknown"));
}

void tst_channel_pages::statusListsEveryChannel()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<channelStatus>();
    auto *table = PageFixture::child<QTableWidget>(*page, "tableWidget");
    // One row per channel of the profile, with the channel number shown 1-based in column 0.
    QCOMPARE(table->rowCount(), 16);
    const QString main = ResolutionLabel(2560, 1440, 0, false), sub = ResolutionLabel(704, 576, 0, false);
    QCOMPARE(rowTexts(table, 0), QStringList({"1", "Front door", QStringLiteral("K6217_Connected(%1/%2)").arg(main, sub),
                                              main + "/" + sub, "K6526_Occur", "--", "--"}));
    // With no valid sub size, the state word has no suffix and the sizes column shows "--" for the
    // substream.
    QCOMPARE(rowTexts(table, 2), QStringList({"3", "Lobby", "K6217_Connected", ResolutionLabel(1920, 1080, 0, false) + "/--",
                                              "--", "--", "--"}));
    // An unauthorized channel has no sizes, so both halves read "--".
    QCOMPARE(rowTexts(table, 3).mid(1, 3), QStringList({"Stairs", "K6286_Unauthorized", "--/--"}));
    QCOMPARE(rowTexts(table, 4).at(2), QStringLiteral("K6287_NoConfig"));
}

void tst_channel_pages::statusShowsTheReportedColumns()
{
    PageFixture device;
    // The recorder reports motion and video loss, not tampering.
    QVERIFY(device.open(QStringLiteral("nvr"), {{"ipNetwork", QJsonObject{{"stateColumns", 5}}}}));
    auto page = device.load<channelStatus>();
    auto *table = PageFixture::child<QTableWidget>(*page, "tableWidget");
    QVERIFY(!table->isColumnHidden(4));
    QVERIFY(table->isColumnHidden(5));
    QVERIFY(!table->isColumnHidden(6));
}

void tst_channel_pages::statusReadFails()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<channelStatus>();
    auto *table = PageFixture::child<QTableWidget>(*page, "tableWidget");
    const QStringList before = rowTexts(table, 0);
    // Only the next state read fails. After the refresh the table must still have all rows, with
    // row 0 as it was.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_CHANNELSTATE, ZR_ERR_TIMEOUT);
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btnRefresh"), Qt::LeftButton);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    QCOMPARE(table->rowCount(), 16);
    QCOMPARE(rowTexts(table, 0), before);
}

void tst_channel_pages::modeSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<bool>("restarts");
    QTest::addColumn<QString>("note");
    // Yes stores mode 2, the row clicked below, and signals one restart. No leaves mode 0 with no
    // note. A refused write also leaves mode 0 and emits no restart signal.
    QTest::newRow("yes") << int(INFRA::MessageBox::Yes) << false << 2 << true << "K0646_SaveSuccess";
    QTest::newRow("no") << int(INFRA::MessageBox::No) << false << 0 << false << "";
    QTest::newRow("yes, refused") << int(INFRA::MessageBox::Yes) << true << 0 << false << "K0645_SaveFailed";
}

void tst_channel_pages::modeSave()
{
    QFETCH(int, answer);
    QFETCH(bool, writeFails);
    QFETCH(int, storedMode);
    QFETCH(bool, restarts);
    QFETCH(QString, note);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelMode>();
    auto *table = PageFixture::child<QTableWidget>(*page, "tableWidgetLocal");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(rowTexts(table, 1).mid(1), QStringList({"0", "32", "16", "8"}));
    // Row 0 is checked at load, matching stored mode 0.
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);

    // A click anywhere in a row chooses its mode.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(2, 3)).center());
    QCOMPARE(table->item(2, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);

    // Armed before the save, so the failure meets the write that follows the Yes answer.
    if (writeFails)
        Emu::Emulator::instance().failNext(ZR_CMD_SET_CHNMODE, ZR_ERR_BUSY);
    QSignalSpy reboots(page.get(), &CommonWidget::noteReboot);
    // The answer is queued before the save opens the question. pending() being 0 afterwards proves
    // the question was asked and answered.
    device.answerNextBox(QStringLiteral("K6790_SettingRestartTip"), answer);
    PageFixture::save(*page);
    QCOMPARE(device.boxes().pending(), 0);
    QCOMPARE(PageFixture::note(*page), note);
    QCOMPARE(reboots.count(), restarts ? 1 : 0);
    // Read back from the device, so a No or a refused write must leave it at the loaded mode 0.
    QCOMPARE(device.stored<CZRChnModeCfg>(ZR_CMD_GET_CHNMODE).GetCurMode(), storedMode);
}

void tst_channel_pages::sameModeWritesWithoutRestart()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelMode>();
    QSignalSpy reboots(page.get(), &CommonWidget::noteReboot);
    PageFixture::clearSent();
    // No answer is queued: saving the current mode must still send exactly one SET, without a
    // restart signal.
    PageFixture::save(*page); // no question: nothing restarts
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHNMODE), 1);
    QCOMPARE(reboots.count(), 0);
}

// QTEST_MAIN supplies main(); the .moc include is needed for the Q_OBJECT class in this file.
QTEST_MAIN(tst_channel_pages)
#include "tst_channel_pages.moc"
