// The zero-channel page as an operator uses it on the recorder: the lists the device's record
// offers, a range that offers no frame rate, the restore of the factory settings with its reload,
// the page's own failure text, and the device refusing what it does not offer. The plain fields'
// round trip is the gate's.

#include "emulator/Emulator.h"
#include "pages/channel/ZeroChannelCodeCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/ComboItems.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QtTest>

namespace {

QJsonObject zeroProfile(const QJsonObject &zero)
{
    return {{QStringLiteral("channelZero"), zero}};
}

void click(const QWidget &page, const char *button)
{
    QTest::mouseClick(PageFixture::child<QPushButton>(page, button), Qt::LeftButton);
}

} // namespace

class tst_zero_channel : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void savesTheChosenItems();
    void frameRateList_data();
    void frameRateList();
    void failedReadKeepsTheForm();
    void restoreDefaults_data();
    void restoreDefaults();
    void deviceRefusesWhatItDoesNotOffer_data();
    void deviceRefusesWhatItDoesNotOffer();
};

void tst_zero_channel::savesTheChosenItems()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<ZeroChannelCodeCfg>();
    auto *fps = PageFixture::child<QComboBox>(*page, "comboBox_fps");
    auto *kbps = PageFixture::child<QComboBox>(*page, "comboBox_kbps");
    QVERIFY(PageFixture::child<QCheckBox>(*page, "checkBox_enable")->isChecked());
    QCOMPARE(fps->count(), 30);
    QCOMPARE(fps->itemText(0), QStringLiteral("1"));
    QCOMPARE(fps->currentText(), QStringLiteral("25"));
    QCOMPARE(ComboItems::texts(kbps), QStringList({"512", "1024", "2048", "3072", "4096"}));
    QCOMPARE(kbps->currentData().toInt(), 2048);

    ComboItems::choose(fps, 12);
    ComboItems::choose(kbps, 4096);
    // A refused write shows the page's own failure text and changes nothing.
    Emu::Emulator::instance().failNext(ZR_CMD_SET_CHANNELZERO, ZR_ERR_BUSY);
    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K2357_SaveFailed"));
    QCOMPARE(f.stored<CZRChannelZeroCfg>(ZR_CMD_GET_CHANNELZERO).GetFrameRate(), 25);
    QCOMPARE(fps->currentData().toInt(), 12);

    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const CZRChannelZeroCfg held = f.stored<CZRChannelZeroCfg>(ZR_CMD_GET_CHANNELZERO);
    QCOMPARE(held.GetFrameRate(), 12);
    QCOMPARE(held.GetBitRate(), 4096);
}

void tst_zero_channel::frameRateList_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QStringList>("ends"); // first and last item
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("saves");
    QTest::newRow("one rate") << 5 << 5 << QStringList({"5", "5"}) << 1 << true;
    QTest::newRow("lowest above highest") << 10 << 5 << QStringList() << 0 << false;
    QTest::newRow("beyond any stream") << -3 << 100000 << QStringList({"1", "255"}) << 255 << true;
}

void tst_zero_channel::frameRateList()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QStringList, ends);
    QFETCH(int, count);
    QFETCH(bool, saves);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr"), zeroProfile({{"frameRates", QJsonArray{lowest, highest}}, {"frameRate", lowest}})));
    auto page = f.load<ZeroChannelCodeCfg>();
    auto *fps = PageFixture::child<QComboBox>(*page, "comboBox_fps");
    QCOMPARE(fps->count(), count);
    if (count > 0)
        QCOMPARE(QStringList({fps->itemText(0), fps->itemText(count - 1)}), ends);
    QCOMPARE(PageFixture::child<QPushButton>(*page, "pushButton_save")->isEnabled(), saves);
    QCOMPARE(PageFixture::note(*page), saves ? QString() : QStringLiteral("K9542_NoFrameRateRange"));
    if (!saves) {
        PageFixture::clearSent();
        QVERIFY(!page->save());
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHANNELZERO), 0);
    }
}

void tst_zero_channel::failedReadKeepsTheForm()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<ZeroChannelCodeCfg>();
    auto *fps = PageFixture::child<QComboBox>(*page, "comboBox_fps");
    Emu::Emulator::instance().failNext(ZR_CMD_GET_CHANNELZERO, ZR_ERR_TIMEOUT);
    click(*page, "pushButton_refresh");
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_save")->isEnabled());
    QCOMPARE(fps->count(), 30);
    QCOMPARE(fps->currentText(), QStringLiteral("25"));

    click(*page, "pushButton_refresh");
    QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_save")->isEnabled());
}

void tst_zero_channel::restoreDefaults_data()
{
    QTest::addColumn<int>("failing"); // the command that fails, 0 none
    QTest::addColumn<int>("storedFps");
    QTest::addColumn<int>("shownFps");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("saves");
    QTest::newRow("restored and read again") << 0 << 25 << 25 << "K0646_SaveSuccess" << true;
    QTest::newRow("refused") << int(ZR_CMD_CHANNELZERO_DEFAULT) << 12 << 12 << "K2357_SaveFailed" << true;
    QTest::newRow("restored, read failed") << int(ZR_CMD_GET_CHANNELZERO) << 25 << 12
                                           << "K0646_SaveSuccess K9111_LoadFailed" << false;
}

void tst_zero_channel::restoreDefaults()
{
    QFETCH(int, failing);
    QFETCH(int, storedFps);
    QFETCH(int, shownFps);
    QFETCH(QString, note);
    QFETCH(bool, saves);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<ZeroChannelCodeCfg>();
    auto *fps = PageFixture::child<QComboBox>(*page, "comboBox_fps");
    ComboItems::choose(fps, 12);
    PageFixture::child<QCheckBox>(*page, "checkBox_enable")->click();
    f.save(*page);
    QCOMPARE(f.stored<CZRChannelZeroCfg>(ZR_CMD_GET_CHANNELZERO).GetFrameRate(), 12);

    if (failing)
        Emu::Emulator::instance().failNext(failing, ZR_ERR_BUSY);
    click(*page, "pushButton_default");
    QCOMPARE(PageFixture::note(*page), note);
    const CZRChannelZeroCfg held = f.stored<CZRChannelZeroCfg>(ZR_CMD_GET_CHANNELZERO);
    QCOMPARE(held.GetFrameRate(), storedFps);
    QCOMPARE(held.GetEnable(), storedFps == 25);
    QCOMPARE(fps->currentData().toInt(), shownFps);
    QCOMPARE(PageFixture::child<QCheckBox>(*page, "checkBox_enable")->isChecked(), shownFps == 25);
    QCOMPARE(PageFixture::child<QPushButton>(*page, "pushButton_save")->isEnabled(), saves);
}

void tst_zero_channel::deviceRefusesWhatItDoesNotOffer_data()
{
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("result");
    QTest::newRow("highest rate, offered bit rate") << 30 << 512 << int(ZR_OK);
    QTest::newRow("above the highest rate") << 31 << 512 << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("below the lowest rate") << 0 << 512 << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("a bit rate not offered") << 25 << 1500 << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_zero_channel::deviceRefusesWhatItDoesNotOffer()
{
    QFETCH(int, frameRate);
    QFETCH(int, bitRate);
    QFETCH(int, result);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    CZRChannelZeroCfg cfg;
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_GET_CHANNELZERO, nullptr, &cfg, 5000), int(ZR_OK));
    cfg.SetFrameRate(frameRate);
    cfg.SetBitRate(bitRate);
    // The range and the offered rates are the device's: a client cannot widen them.
    cfg.SetMaxFrameRate(100);
    cfg.SetBitRateOptions({{bitRate, QStringLiteral("any")}});
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_SET_CHANNELZERO, &cfg, nullptr, 5000), result);
    QCOMPARE(f.stored<CZRChannelZeroCfg>(ZR_CMD_GET_CHANNELZERO).GetFrameRate(), result == ZR_OK ? frameRate : 25);
}

QTEST_MAIN(tst_zero_channel)
#include "tst_zero_channel.moc"
