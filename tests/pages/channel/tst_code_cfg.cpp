// The encoding page as an operator uses it: what a channel's encoder offers, the rules between
// the settings, the restart question, copy with adaptation to each target, and Default.

#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "pages/channel/codeCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRCodeCfg.h"
#include "sdk/config/CZRSystemMaintain.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Packs a size the way these tests expect the resolution lists to carry it: width in the high 16
// bits, height in the low 16. For example, key(1920, 1080) = 1920 × 65536 + 1080 = 125830200. A
// height of 65536 or more would spill into the width bits.
int key(int w, int h)
{
    return (w << 16) | h;
}

// Shorthand for the combo box lookups below; a missing name is handled by PageFixture::child, not
// here.
QComboBox *combo(const QWidget &page, const char *name)
{
    return PageFixture::child<QComboBox>(page, name);
}

// Picks an item as the operator does (the page reacts as to a click in the list).
void choose(QComboBox *box, const QVariant &data)
{
    // findData returns -1 when no item carries the value, so the check fails the test with a
    // message naming the box and the value it lacks.
    const int at = box->findData(data);
    QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 offers no %2").arg(box->objectName(), data.toString())));
    box->setCurrentIndex(at);
}

// Gives the items' data in list order, so a comparison checks both which values are offered and
// their order; an empty box gives an empty vector.
QVector<int> itemData(const QComboBox *box)
{
    QVector<int> out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemData(i).toInt();
    return out;
}

// Channels are picked by their zero-based index as item data. The notes expected below show
// channels one higher, e.g. a failed copy to index 2 is reported as "K0478_Channel:3".
void chooseChannel(QWidget &page, int channel)
{
    choose(combo(page, "comboBox_Channel"), channel);
}

// What the device holds for a channel (its factory settings until something was stored).
CZRCodeCfg storedCode(const PageFixture &f, int channel)
{
    // Takes what the emulator has stored for the channel if there is one. Only when nothing is
    // stored does it read the device through ZRDeviceIoControl, which gives the factory settings.
    CZRCodeCfg cfg(channel);
    if (!Emu::Emulator::instance().storedObject(f.key(), ZR_CMD_GET_CODECFG, channel, &cfg))
        ZRDeviceIoControl(f.handle(), ZR_CMD_GET_CODECFG, nullptr, &cfg, 5000);
    return cfg;
}

// Puts a channel's encoding straight into the device, as set there by another client.
void seed(const PageFixture &f, int channel, const std::function<void(CZRChnCodeCfg &)> &edit)
{
    // Starts from what the device holds, so only the fields the callback touches differ. The
    // result is stored directly rather than sent as ZR_CMD_SET_CODECFG, so a test can place states
    // the page would not send, such as the 1000x1000 main size below.
    CZRCodeCfg cfg = storedCode(f, channel);
    edit(cfg.chn());
    // Fails the test when withDevice reports that it found no device for the fixture's key.
    QVERIFY(Emu::Emulator::instance().withDevice(f.key(), [&](Emu::Device &d) { d.store(ZR_CMD_GET_CODECFG, channel, cfg); }));
}

void copyTo(QWidget &page, const QVector<int> &channels)
{
    // The responder is armed before Copy is clicked because the dialog opens during the click. The
    // callback ticks each requested channel and confirms. It records, with &&, whether any
    // requested button was disabled. That is checked only after the dialog has been confirmed, so
    // the dialog still closes. pending() == 0 proves the dialog actually appeared.
    DialogResponder dialogs;
    bool offered = true;
    dialogs.expect<selectCopyChannelDlg>([&](selectCopyChannelDlg *d) {
        for (int c : channels) {
            offered = offered && d->channelButton(c)->isEnabled();
            d->channelButton(c)->click();
        }
        d->onBtnOk();
    });
    QTest::mouseClick(PageFixture::child<QPushButton>(page, "pushButton_Copy"), Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(offered);
}

} // namespace

class tst_code_cfg : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so stored configurations and queued
    // failures from one case never reach the next.
    void init() { Emu::Emulator::instance().resetAll(); }

    void loadShowsTheChannelsEncoding();
    void streamsTheChannelLacksAreDisabled();
    void noCodecDisablesThePage();
    void loadedBitRate_data();
    void loadedBitRate();
    void frameRateAboveTheMaximumShowsTheHighest();
    void rulesBetweenSettings();
    void newResolutionRecomputesTheLists();
    void savedSettingsReachTheDevice();
    void resolutionGroupAsksForARestart_data();
    void resolutionGroupAsksForARestart();
    void typedBitRateOutsideTheRangeIsRefused();
    void failedReadKeepsTheForm();
    void deviceRefusesWhatTheEncoderCannotDo_data();
    void deviceRefusesWhatTheEncoderCannotDo();
    void copyAdaptsToEachTarget();
    void copyThatFailsNamesTheChannel();
    void copyNeverCrossesAResolutionGroup_data();
    void copyNeverCrossesAResolutionGroup();
    void copyKeepsABitRateTypeTheTargetCannotChange();
    void hiddenStreamFollowsASmallerMainSize();
    void mainSizeTheDeviceDoesNotListIsNamed();
    void alarmStreamOfAnIpChannelFollowsTheMainStream();
    void soundSourceOfAnalogChannels();
    void defaultAsksAndReports();
};

void tst_code_cfg::loadShowsTheChannelsEncoding()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    // On channel 0 the main column offers a single stream type, while the right column starts on
    // the sub stream.
    QCOMPARE(combo(*page, "comboBox_StreamType")->count(), 1);
    QCOMPARE(combo(*page, "comboBox_StreamType_2")->currentData().toInt(), int(ZR_STREAM_SUB));
    QCOMPARE(itemData(combo(*page, "comboBox_EncodeMode")), (QVector<int>{ZR_COMP_H264, ZR_COMP_H265}));
    QCOMPARE(combo(*page, "comboBox_EncodeMode")->currentText(), QStringLiteral("H.264"));
    // Sizes ascend by pixels; the sub stream offers at most half the main picture.
    QCOMPARE(itemData(combo(*page, "comboBox_Resolution")),
             (QVector<int>{key(1280, 720), key(1920, 1080), key(2560, 1440)}));
    QCOMPARE(combo(*page, "comboBox_Resolution")->currentData().toInt(), key(1920, 1080));
    QCOMPARE(itemData(combo(*page, "comboBox_Resolution_2")), (QVector<int>{key(352, 288), key(640, 480), key(704, 576), key(1280, 720)}));
    // Thirty frame rates are offered at 1920x1080, and the device's 25 is the one selected.
    QCOMPARE(combo(*page, "comboBox_FrameRate")->count(), 30);
    QCOMPARE(combo(*page, "comboBox_FrameRate")->currentData().toInt(), 25);

    const CZRCodeCfg held = storedCode(f, 0);
    const CZRChnCodeCfg &c = held.chn();
    auto *rates = combo(*page, "comboBox_BitRateValue");
    // The rate list has one entry per quality level, and each entry equals the channel's own table
    // value at the loaded size and 25 fps. So the page's values and the device's table must agree
    // entry for entry.
    QCOMPARE(rates->count(), 6);
    for (int q = 0; q < 6; ++q)
        QCOMPARE(rates->itemData(q).toInt(), c.GetStreamBitRateValue(ZR_STREAM_MAIN, {1920, 1080}, q, 25));
    QCOMPARE(rates->currentData().toInt(), c.stream(ZR_STREAM_MAIN).bitrate);
    // Under a constant bit rate the quality box is disabled but still shows level 4, and
    // label_Rc_Value gives that level's table bounds.
    QCOMPARE(combo(*page, "comboBox_ImageQual")->currentIndex(), 4);
    const int lo = c.GetStreamBitRateValueMin(ZR_STREAM_MAIN, {1920, 1080}, 4);
    const int hi = c.GetStreamBitRateValueMax(ZR_STREAM_MAIN, {1920, 1080}, 4);
    QCOMPARE(PageFixture::child<QLabel>(*page, "label_Rc_Value")->text(), QStringLiteral("%1 ~ %2").arg(lo).arg(hi));
    // These are the typed bit rate bounds; typedBitRateOutsideTheRangeIsRefused relies on 9000
    // lying above the 8192 shown here.
    QCOMPARE(PageFixture::child<QLabel>(*page, "label_Rate_Range")->text(), QStringLiteral("256 ~ 8192"));
    QCOMPARE(PageFixture::child<QLabel>(*page, "label_Gap")->text(), QStringLiteral("(1~200)"));
    // The main stream's video cannot be switched off; a recorder offers no Default.
    QVERIFY(!PageFixture::child<QCheckBox>(*page, "checkBox_Video")->isEnabled());
    QVERIFY(PageFixture::child<QCheckBox>(*page, "checkBox_Video_2")->isEnabled());
    QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_Copy")->isEnabled());
    // isVisibleTo asks about visibility relative to the page, which holds even though the page is
    // never shown on screen.
    QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_Default")->isVisibleTo(page.get()));
    QVERIFY(!PageFixture::child<QComboBox>(*page, "comboBox_audiosource")->isVisibleTo(page.get()));

    // An offline IP camera can be edited but not copied from.
    chooseChannel(*page, 3);
    // Save stays usable for the offline camera; only Copy is withheld.
    QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_Save")->isEnabled());
    QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_Copy")->isEnabled());
}

void tst_code_cfg::streamsTheChannelLacksAreDisabled()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    chooseChannel(*page, 2); // a camera that streams only its main picture
    // The main column stays editable on a channel with a single stream; only the right column is
    // disabled.
    QVERIFY(combo(*page, "comboBox_Resolution")->isEnabled());
    for (const char *name : {"comboBox_StreamType_2", "comboBox_EncodeMode_2", "comboBox_Resolution_2",
                             "comboBox_FrameRate_2", "comboBox_BitRateControl_2", "comboBox_ImageQual_2"})
        QVERIFY2(!combo(*page, name)->isEnabled(), name);
    QVERIFY(!PageFixture::child<QLineEdit>(*page, "lineEdit_IFramGap_2")->isEnabled());

    // A third stream shows on the right beside the sub stream.
    chooseChannel(*page, 7);
    QCOMPARE(itemData(combo(*page, "comboBox_StreamType_2")), (QVector<int>{ZR_STREAM_SUB, ZR_STREAM_THIRD}));
    choose(combo(*page, "comboBox_StreamType_2"), int(ZR_STREAM_THIRD));
    // Choosing the third stream loads that stream's own values (352x288 at 10 fps) into the right
    // column, not the sub stream's.
    QCOMPARE(combo(*page, "comboBox_Resolution_2")->currentData().toInt(), key(352, 288));
    QCOMPARE(combo(*page, "comboBox_FrameRate_2")->currentData().toInt(), 10);
}

void tst_code_cfg::noCodecDisablesThePage()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    CZRCodeCfg cfg = storedCode(f, 0);
    // With no codec in the main stream's ability, f.put stores that configuration before the page
    // loads, so the first read already sees it.
    cfg.chn().ability(ZR_STREAM_MAIN).codecs.clear();
    f.put(ZR_CMD_GET_CODECFG, 0, cfg);
    auto page = f.load<codeCfg>();
    // The whole settings group is disabled, not only the codec box, and neither Save nor Copy is
    // left usable.
    QVERIFY(!PageFixture::child<QGroupBox>(*page, "groupBox_CodeCfg")->isEnabled());
    QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_Save")->isEnabled());
    QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_Copy")->isEnabled());
}

void tst_code_cfg::loadedBitRate_data()
{
    QTest::addColumn<int>("channel");
    // Worked example: with table values of 1024 for quality 2 and 1536 for quality 3, the midpoint
    // is 1280. Offset 0 sits equally near both values and gives quality 2. Offset 1 gives 1281,
    // nearer 1536, and so quality 3.
    QTest::addColumn<int>("offset"); // from the midpoint between the table's values of quality 2 and 3
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("shownQuality");
    // A channel that takes typed bit rates shows a value off its table as typed.
    QTest::newRow("typed channel, off the table") << 0 << 1 << true << 1;
    // Otherwise the nearest value is chosen; of two equally near the lower quality.
    QTest::newRow("table only, equally near") << 1 << 0 << false << 2;
    QTest::newRow("table only, nearer the upper") << 1 << 1 << false << 3;
}

void tst_code_cfg::loadedBitRate()
{
    QFETCH(int, channel);
    QFETCH(int, offset);
    QFETCH(bool, custom);
    QFETCH(int, shownQuality);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    CZRCodeCfg cfg = storedCode(f, channel);
    CZRStreamCfg &main = cfg.chn().stream(ZR_STREAM_MAIN);
    const int v2 = cfg.chn().GetStreamBitRateValue(ZR_STREAM_MAIN, main.size, 2, main.fps);
    const int v3 = cfg.chn().GetStreamBitRateValue(ZR_STREAM_MAIN, main.size, 3, main.fps);
    // The midpoint must be a whole number; otherwise offset 0 would not be equally near both
    // values and the "equally near" row would test nothing.
    QVERIFY((v2 + v3) % 2 == 0);
    main.bitrate = (v2 + v3) / 2 + offset;
    // Quality 1 lies away from 2 and 3, so in the table-only rows the shown quality can only come
    // from matching the bit rate.
    main.quality = 1;
    // f.put stores the off-table rate before loading, which the device would refuse through
    // ZR_CMD_SET_CODECFG on channel 1 (see "a bit rate off the table").
    f.put(ZR_CMD_GET_CODECFG, channel, cfg);
    auto page = f.load<codeCfg>();
    chooseChannel(*page, channel);
    // Index 1 of the rate mode box is the typed mode, and index 0 is the table.
    QCOMPARE(combo(*page, "comboBox_RateUpMode")->currentIndex(), custom ? 1 : 0);
    QCOMPARE(combo(*page, "comboBox_ImageQual")->currentIndex(), shownQuality);
    if (custom)
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit")->text(), QString::number(main.bitrate));
    else
        QCOMPARE(combo(*page, "comboBox_BitRateValue")->currentIndex(), shownQuality);
    if (!custom)
        return; // a device without typed rates never holds such a value
    // Saving what was loaded leaves the device's bit rate as it was.
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(storedCode(f, channel).chn().stream(ZR_STREAM_MAIN).bitrate, main.bitrate);
}

void tst_code_cfg::frameRateAboveTheMaximumShowsTheHighest()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    CZRCodeCfg cfg = storedCode(f, 0);
    // The stored state has 30 fps at a size whose list holds only 25 entries.
    cfg.chn().stream(ZR_STREAM_MAIN).size = {2560, 1440}; // the encoder manages 25 frames at this size
    cfg.chn().stream(ZR_STREAM_MAIN).fps = 30;
    f.put(ZR_CMD_GET_CODECFG, 0, cfg);
    auto page = f.load<codeCfg>();
    QCOMPARE(combo(*page, "comboBox_FrameRate")->count(), 25);
    // The page selects the highest offered rate rather than leaving no selection.
    QCOMPARE(combo(*page, "comboBox_FrameRate")->currentData().toInt(), 25);
}

void tst_code_cfg::rulesBetweenSettings()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    auto *brc = combo(*page, "comboBox_BitRateControl");
    auto *quality = combo(*page, "comboBox_ImageQual");
    auto *rate = combo(*page, "comboBox_BitRateValue");
    auto *gop = PageFixture::child<QLineEdit>(*page, "lineEdit_IFramGap");
    auto *profile = combo(*page, "comboBox_complexity");

    // Constant bit rate: the value is chosen; variable: the quality, and the value follows it.
    QVERIFY(!quality->isEnabled() && rate->isEnabled());
    choose(brc, 1);
    QVERIFY(quality->isEnabled() && !rate->isEnabled());
    quality->setCurrentIndex(1);
    // Both lists are indexed by quality level, so picking quality 1 moves the rate box to entry 1.
    QCOMPARE(rate->currentIndex(), 1);

    // H.264+ forces the variable bit rate and fixes the interval.
    choose(brc, 0);
    PageFixture::child<QCheckBox>(*page, "cb_h264plus")->click();
    // Ticking H.264+ switches the rate control to variable, even though constant was chosen just
    // before.
    QCOMPARE(brc->currentData().toInt(), 1);
    QVERIFY(!brc->isEnabled() && !gop->isEnabled());
    // A second click unticks it and re-enables both controls. The rate control's value afterwards
    // is not checked.
    PageFixture::child<QCheckBox>(*page, "cb_h264plus")->click();
    QVERIFY(brc->isEnabled() && gop->isEnabled());

    // Profiles follow the codec.
    QCOMPARE(itemData(profile), (QVector<int>{0, 1, 2}));
    choose(combo(*page, "comboBox_EncodeMode"), int(ZR_COMP_H265));
    QCOMPARE(itemData(profile), QVector<int>{1});

    // MJPEG on this camera's sub stream forces a constant bit rate and has no profile or interval.
    chooseChannel(*page, 1);
    choose(combo(*page, "comboBox_EncodeMode_2"), int(ZR_COMP_MJPEG));
    QCOMPARE(combo(*page, "comboBox_BitRateControl_2")->currentData().toInt(), 0);
    QVERIFY(!combo(*page, "comboBox_BitRateControl_2")->isEnabled());
    QVERIFY(!combo(*page, "comboBox_complexity2")->isEnabled());
    QVERIFY(!PageFixture::child<QLineEdit>(*page, "lineEdit_IFramGap_2")->isEnabled());
    QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_h264plus_2")->isVisibleTo(page.get()));
    // The forced constant rate must reach the device along with MJPEG, which the stored sub stream
    // then shows.
    PageFixture::save(*page);
    const CZRStreamCfg sub = storedCode(f, 1).chn().stream(ZR_STREAM_SUB);
    QCOMPARE(sub.compression, int(ZR_COMP_MJPEG));
    QCOMPARE(sub.brc, 0);

    // Equal interval bounds from the device: 10 to 100.
    PageFixture dvr;
    QVERIFY(dvr.open(QStringLiteral("dvr")));
    auto analog = dvr.load<codeCfg>();
    QCOMPARE(PageFixture::child<QLabel>(*analog, "label_Gap_2")->text(), QStringLiteral("(10~100)"));
    // The smallest main picture still leaves the sub stream its smallest size.
    choose(combo(*analog, "comboBox_Resolution"), key(352, 288));
    // Worked numbers for the sub stream limit: 352 × 288 = 101376 pixels, and half of that is
    // 50688, which no size meets. The smallest size is still offered, so the sub stream always has
    // one choice.
    QCOMPARE(itemData(combo(*analog, "comboBox_Resolution_2")), QVector<int>{key(352, 288)});
}

void tst_code_cfg::newResolutionRecomputesTheLists()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    // The sub stream is first set to its largest choice, so the main change below must push it
    // down.
    choose(combo(*page, "comboBox_Resolution_2"), key(1280, 720));
    // 1280x720 leaves room for smaller sub pictures only: the sub stream gives way to the largest.
    choose(combo(*page, "comboBox_Resolution"), key(1280, 720));
    // At a 1280x720 main, half the picture is 460800 pixels. 704x576 (405504) fits, and 1280x720
    // (921600) no longer does.
    QCOMPARE(itemData(combo(*page, "comboBox_Resolution_2")), (QVector<int>{key(352, 288), key(640, 480), key(704, 576)}));
    // The sub stream lands on the largest size still allowed, not the smallest.
    QCOMPARE(combo(*page, "comboBox_Resolution_2")->currentData().toInt(), key(704, 576));
    // 2560x1440 allows 25 frames at most, and the rates follow the size.
    choose(combo(*page, "comboBox_Resolution"), key(2560, 1440));
    QCOMPARE(combo(*page, "comboBox_FrameRate")->count(), 25);
    const CZRCodeCfg held = storedCode(f, 0);
    // The rate list is rebuilt for the new size and the 25 fps the shrunken frame list settles on.
    QCOMPARE(combo(*page, "comboBox_BitRateValue")->itemData(5).toInt(),
             held.chn().GetStreamBitRateValue(ZR_STREAM_MAIN, {2560, 1440}, 5, 25));
}

void tst_code_cfg::savedSettingsReachTheDevice()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    // A variable rate means the saved bit rate must come from the table for quality 5 at 12 fps,
    // as checked below.
    choose(combo(*page, "comboBox_BitRateControl"), 1);
    choose(combo(*page, "comboBox_FrameRate"), 12);
    combo(*page, "comboBox_ImageQual")->setCurrentIndex(5);
    // The sub stream's bit rate typed in.
    combo(*page, "comboBox_RateUpMode_2")->setCurrentIndex(1);
    auto *typed = PageFixture::child<QLineEdit>(*page, "lineEdit_2");
    typed->clear();
    // keyClicks types as a user does, so the line edit emits textEdited as it would for real
    // input.
    QTest::keyClicks(typed, QStringLiteral("300"));
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const CZRCodeCfg held = storedCode(f, 0);
    const CZRStreamCfg &main = held.chn().stream(ZR_STREAM_MAIN);
    QCOMPARE(main.brc, 1);
    QCOMPARE(main.fps, 12);
    QCOMPARE(main.quality, 5);
    QCOMPARE(main.bitrate, held.chn().GetStreamBitRateValue(ZR_STREAM_MAIN, {1920, 1080}, 5, 12));
    QCOMPARE(held.chn().stream(ZR_STREAM_SUB).bitrate, 300);
    // After the save the sub column still shows the typed mode.
    QCOMPARE(combo(*page, "comboBox_RateUpMode_2")->currentIndex(), 1);
}

void tst_code_cfg::resolutionGroupAsksForARestart_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("note");
    // Refusing the restart sends nothing and leaves no note, which is the empty string here.
    QTest::newRow("no") << int(INFRA::MessageBox::No) << false << false << QString();
    QTest::newRow("yes") << int(INFRA::MessageBox::Yes) << false << true << QStringLiteral("K0646_SaveSuccess");
    QTest::newRow("yes, the write fails") << int(INFRA::MessageBox::Yes) << true << false << QStringLiteral("K0645_SaveFailed");
}

void tst_code_cfg::resolutionGroupAsksForARestart()
{
    QFETCH(int, answer);
    QFETCH(bool, writeFails);
    QFETCH(bool, stored);
    QFETCH(QString, note);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    // Counts the page's restart notices; one is expected only when the new size was actually
    // stored.
    QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
    // Both columns change; one question covers them.
    choose(combo(*page, "comboBox_Resolution"), key(2560, 1440));
    choose(combo(*page, "comboBox_Resolution_2"), key(1280, 720));
    // The answer is queued for the box whose text is K8546_ResRestart before Save opens it.
    f.answerNextBox(QStringLiteral("K8546_ResRestart"), answer);
    if (writeFails)
        Emu::Emulator::instance().failNext(ZR_CMD_SET_CODECFG, ZR_ERR_TIMEOUT, 1);
    // The counter is cleared so that only this save's writes are counted.
    PageFixture::clearSent();
    PageFixture::save(*page);
    // Both columns changed group, yet exactly one question was asked.
    QCOMPARE(f.boxes().boxes().size(), 1);
    // The write is attempted only after Yes; a write that times out still counts as sent.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CODECFG), answer == INFRA::MessageBox::Yes ? 1 : 0);
    QCOMPARE(restarts.size(), stored ? 1 : 0);
    QCOMPARE(PageFixture::note(*page), note);
    // Save and Refresh are there again whatever the outcome.
    QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_Save")->isEnabled());
    QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_Refresh")->isEnabled());
    // Unless the write succeeded, the device keeps its factory 1920x1080.
    const CZRSize held = storedCode(f, 0).chn().stream(ZR_STREAM_MAIN).size;
    QVERIFY(held == (stored ? CZRSize{2560, 1440} : CZRSize{1920, 1080}));
    // The page still shows the operator's choice.
    QCOMPARE(combo(*page, "comboBox_Resolution")->currentData().toInt(), key(2560, 1440));
}

void tst_code_cfg::typedBitRateOutsideTheRangeIsRefused()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    combo(*page, "comboBox_RateUpMode")->setCurrentIndex(1);
    auto *typed = PageFixture::child<QLineEdit>(*page, "lineEdit");
    // 9000 is above the 8192 bound shown in label_Rate_Range.
    typed->setText(QStringLiteral("9000"));
    // setText does not emit textEdited, so the signal is emitted by hand to make the page see an
    // edit.
    emit typed->textEdited(typed->text());
    PageFixture::clearSent();
    PageFixture::save(*page);
    // The range check stops the save before anything is sent, and the note names the range rule
    // instead.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CODECFG), 0);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K8104_BitRateRange"));
}

void tst_code_cfg::failedReadKeepsTheForm()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    // This is an unsaved change that the failed read below must not overwrite.
    choose(combo(*page, "comboBox_FrameRate"), 8);
    // Only the next read fails, and it is the one the Refresh click triggers.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_CODECFG, ZR_ERR_TIMEOUT, 1);
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Refresh"), Qt::LeftButton);
    QCOMPARE(combo(*page, "comboBox_FrameRate")->currentData().toInt(), 8);
    // After a failed read Save is withheld, so the form's values cannot be written over a state
    // the page did not read.
    QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_Save")->isEnabled());
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
}

void tst_code_cfg::deviceRefusesWhatTheEncoderCannotDo_data()
{
    QTest::addColumn<int>("channel");
    // Each row names one change by a string; the test body matches these exact strings to decide
    // which fields to alter.
    QTest::addColumn<QString>("change");
    QTest::newRow("a size the channel lacks") << 0 << "main size 3840x2160";
    QTest::newRow("a sub size too large for the main") << 0 << "sub size 1280x720";
    QTest::newRow("a frame rate beyond the budget") << 0 << "main fps 30 at 2560x1440";
    QTest::newRow("an interval outside the bounds") << 0 << "main gop 0";
    QTest::newRow("H.264+ where the stream has none") << 0 << "sub plus";
    QTest::newRow("a codec the channel lacks") << 2 << "main MJPEG";
    QTest::newRow("a typed bit rate beyond the bounds") << 0 << "main bitrate 9000";
    QTest::newRow("a bit rate off the table") << 1 << "main bitrate 1001";
    QTest::newRow("a variable rate where MJPEG fixes it") << 1 << "sub MJPEG VBR";
}

void tst_code_cfg::deviceRefusesWhatTheEncoderCannotDo()
{
    QFETCH(int, channel);
    QFETCH(QString, change);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    // This is the device state to compare against after each refused and accepted write.
    const CZRCodeCfg before = storedCode(f, channel);
    CZRCodeCfg cfg = before;
    CZRStreamCfg &main = cfg.chn().stream(ZR_STREAM_MAIN);
    CZRStreamCfg &sub = cfg.chn().stream(ZR_STREAM_SUB);
    if (change == "main size 3840x2160")
        main.size = {3840, 2160};
    else if (change == "sub size 1280x720")
        sub.size = {1280, 720}, main.size = {1280, 720};
    else if (change == "main fps 30 at 2560x1440")
        main.size = {2560, 1440}, main.fps = 30;
    else if (change == "main gop 0")
        main.gop = 0;
    else if (change == "sub plus")
        sub.h264Plus = true;
    else if (change == "main MJPEG")
        main.compression = ZR_COMP_MJPEG;
    else if (change == "main bitrate 9000")
        main.bitrate = 9000;
    else if (change == "main bitrate 1001")
        main.bitrate = 1001;
    else if (change == "sub MJPEG VBR")
        sub.compression = ZR_COMP_MJPEG, sub.brc = 1;
    // The write goes straight to the device, past all the page's checks, so the device alone must
    // refuse it and keep its stored configuration.
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_SET_CODECFG, &cfg, nullptr, 5000), int(ZR_ERR_BAD_ARGUMENT));
    QVERIFY(storedCode(f, channel) == before);
    // What the device decides is its own: a sent ability changes nothing.
    CZRCodeCfg widened = before;
    // Only the ability is widened; the stream settings equal the stored ones.
    widened.chn().ability(ZR_STREAM_MAIN).codecs << ZR_COMP_MJPEG;
    // The device accepts the write, but the stored ability is not replaced by the one sent, so the
    // state compares equal to before.
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_SET_CODECFG, &widened, nullptr, 5000), int(ZR_OK));
    QVERIFY(storedCode(f, channel) == before);
}

void tst_code_cfg::copyAdaptsToEachTarget()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    choose(combo(*page, "comboBox_EncodeMode"), int(ZR_COMP_H265));
    choose(combo(*page, "comboBox_Resolution"), key(1280, 720));
    choose(combo(*page, "comboBox_FrameRate"), 20);
    choose(combo(*page, "comboBox_BitRateControl"), 1);
    combo(*page, "comboBox_ImageQual")->setCurrentIndex(1);
    choose(combo(*page, "comboBox_EncodeMode_2"), int(ZR_COMP_H265));
    // The source settings are saved and their success checked before copying.
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // Channel 2's sub stream is kept to show later that the copy left it alone.
    const CZRCodeCfg before2 = storedCode(f, 2);

    DialogResponder dialogs;
    bool offlineOffered = true;
    dialogs.expect<selectCopyChannelDlg>([&](selectCopyChannelDlg *d) {
        // Channel 3 is the offline camera; its button must be disabled in the copy dialog.
        offlineOffered = d->channelButton(3)->isEnabled(); // the offline camera
        for (int c : {1, 2})
            d->channelButton(c)->click();
        d->onBtnOk();
    });
    PageFixture::clearSent();
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Copy"), Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(!offlineOffered);
    // There is exactly one write per ticked channel.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CODECFG), 2);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));

    // Channel 1 takes no typed bit rates: the quality is copied and its table gives the rate.
    const CZRCodeCfg one = storedCode(f, 1);
    const CZRStreamCfg &m1 = one.chn().stream(ZR_STREAM_MAIN);
    QCOMPARE(m1.compression, int(ZR_COMP_H265));
    QCOMPARE(m1.size, (CZRSize{1280, 720}));
    QCOMPARE(m1.fps, 20);
    QCOMPARE(m1.brc, 1);
    QCOMPARE(m1.quality, 1);
    // The quality level is what is copied. The rate is re-derived from channel 1's own table at
    // the copied size and frame rate.
    QCOMPARE(m1.bitrate, one.chn().GetStreamBitRateValue(ZR_STREAM_MAIN, {1280, 720}, 1, 20));
    // Its sub stream has no H.265 and keeps its codec.
    QCOMPARE(one.chn().stream(ZR_STREAM_SUB).compression, int(ZR_COMP_H264));
    // Channel 2 has no sub stream: only its main stream changes.
    const CZRCodeCfg two = storedCode(f, 2);
    QCOMPARE(two.chn().stream(ZR_STREAM_MAIN).size, (CZRSize{1280, 720}));
    // A channel without a sub stream gets no sub stream write at all.
    QVERIFY(two.chn().stream(ZR_STREAM_SUB) == before2.chn().stream(ZR_STREAM_SUB));
}

void tst_code_cfg::copyThatFailsNamesTheChannel()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        d->channelButton(2)->click(); // a connected camera
        d->onBtnOk();
    });
    // The failure may raise a message box; any box is accepted so it does not block the click.
    f.boxes().expectAny();
    Emu::Emulator::instance().failNext(ZR_CMD_SET_CODECFG, ZR_ERR_TIMEOUT, 1);
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Copy"), Qt::LeftButton);
    // Index 2 is named as channel 3 in the failure note.
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0478_Channel:3 K0645_SaveFailed"));
}

void tst_code_cfg::copyNeverCrossesAResolutionGroup_data()
{
    QTest::addColumn<int>("sourceWidth");
    QTest::addColumn<bool>("targetSubLarge");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("writes");
    // This is the width expected for index 2's main stream after the copy, i.e. the channel shown
    // as 3.
    QTest::addColumn<int>("threeWidth");
    // Channel 2's sub stream (1280x720) cannot stay under a 1280x720 main picture, and every
    // smaller size is of another group: the channel is left alone and named.
    QTest::newRow("sub stream would change group") << 1280 << true
                                                   << QStringLiteral("K0646_SaveSuccess K9708_CopyKeptChannel 2") << 1 << 1280;
    // 2560x1440 is of another group on channels 2 and 3: their main sizes stay and are named.
    QTest::newRow("main size of another group") << 2560 << false
                                                << QStringLiteral("K0646_SaveSuccess K9709_CopyKeptMainSize 2,3") << 2 << 1920;
}

void tst_code_cfg::copyNeverCrossesAResolutionGroup()
{
    QFETCH(int, sourceWidth);
    QFETCH(bool, targetSubLarge);
    QFETCH(QString, note);
    QFETCH(int, writes);
    QFETCH(int, threeWidth);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    seed(f, 0, [&](CZRChnCodeCfg &c) {
        // The height is width × 9 / 16, so 1280 gives 720 and 2560 gives 1440; both are sizes the
        // lists offer.
        c.stream(ZR_STREAM_MAIN).size = CZRSize{sourceWidth, sourceWidth * 9 / 16};
        c.stream(ZR_STREAM_MAIN).fps = 20;
    });
    if (targetSubLarge)
        seed(f, 1, [](CZRChnCodeCfg &c) { c.stream(ZR_STREAM_SUB).size = CZRSize{1280, 720}; });
    const CZRCodeCfg before = storedCode(f, 1);
    auto page = f.load<codeCfg>();
    QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
    PageFixture::clearSent();
    copyTo(*page, {1, 2});
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CODECFG), writes);
    QCOMPARE(PageFixture::note(*page), note);
    // A copy never changes a resolution group, so it never asks for or signals a restart.
    QCOMPARE(restarts.size(), 0);
    const CZRCodeCfg one = storedCode(f, 1);
    // In both rows channel 1's main and sub sizes end as they began.
    QVERIFY(one.chn().stream(ZR_STREAM_MAIN).size == before.chn().stream(ZR_STREAM_MAIN).size);
    QVERIFY(one.chn().stream(ZR_STREAM_SUB).size == before.chn().stream(ZR_STREAM_SUB).size);
    // In the first row channel 1 is left out entirely and keeps its frame rate. In the second row
    // the rest of the copy reaches it and sets 20.
    QCOMPARE(one.chn().stream(ZR_STREAM_MAIN).fps, targetSubLarge ? before.chn().stream(ZR_STREAM_MAIN).fps : 20);
    const CZRCodeCfg two = storedCode(f, 2);
    QCOMPARE(two.chn().stream(ZR_STREAM_MAIN).size.width, threeWidth);
    // Index 2's frame rate is copied in both rows, whether or not its size was kept.
    QCOMPARE(two.chn().stream(ZR_STREAM_MAIN).fps, 20);
}

void tst_code_cfg::copyKeepsABitRateTypeTheTargetCannotChange()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    choose(combo(*page, "comboBox_BitRateControl"), 1);
    choose(combo(*page, "comboBox_FrameRate"), 20);
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // Channel 3's camera keeps its constant bit rate; the rest of the copy reaches it.
    copyTo(*page, {2});
    // Keeping the bit rate type adds nothing to the note, unlike a kept size or channel.
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const CZRCodeCfg three = storedCode(f, 2);
    // The target's constant rate (0) is kept while the copied frame rate of 20 still arrives.
    QCOMPARE(three.chn().stream(ZR_STREAM_MAIN).brc, 0);
    QCOMPARE(three.chn().stream(ZR_STREAM_MAIN).fps, 20);
}

void tst_code_cfg::hiddenStreamFollowsASmallerMainSize()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    // The sub stream is seeded at 1280x720, too large for the main size chosen below.
    seed(f, 7, [](CZRChnCodeCfg &c) { c.stream(ZR_STREAM_SUB).size = CZRSize{1280, 720}; });
    auto page = f.load<codeCfg>();
    chooseChannel(*page, 7);
    // Showing the third stream hides the sub stream from the form; the page must still adjust it.
    choose(combo(*page, "comboBox_StreamType_2"), int(ZR_STREAM_THIRD));
    choose(combo(*page, "comboBox_Resolution"), key(1280, 720));
    // The hidden sub stream takes the largest size it may have, of another group: the restart
    // question covers it.
    f.answerNextBox(QStringLiteral("K8546_ResRestart"), INFRA::MessageBox::Yes);
    PageFixture::save(*page);
    // A single question covers the hidden sub stream's change of group together with the main
    // stream's.
    QCOMPARE(f.boxes().boxes().size(), 1);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const CZRCodeCfg held = storedCode(f, 7);
    QVERIFY(held.chn().stream(ZR_STREAM_MAIN).size == (CZRSize{1280, 720}));
    // 704x576 is the largest sub size under a 1280x720 main, as in
    // newResolutionRecomputesTheLists.
    QVERIFY(held.chn().stream(ZR_STREAM_SUB).size == (CZRSize{704, 576}));
}

void tst_code_cfg::mainSizeTheDeviceDoesNotListIsNamed()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    seed(f, 0, [](CZRChnCodeCfg &c) { c.stream(ZR_STREAM_MAIN).size = CZRSize{1000, 1000}; });
    auto page = f.load<codeCfg>();
    PageFixture::clearSent();
    PageFixture::save(*page);
    // The unlisted size blocks the save before sending, and the note carries its width and height.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CODECFG), 0);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9710_MainSizeNotOffered 1000 1000"));
}

void tst_code_cfg::alarmStreamOfAnIpChannelFollowsTheMainStream()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<codeCfg>();
    chooseChannel(*page, 4); // a camera with an alarm stream
    // Channel 4 offers an alarm stream type in the main column.
    QVERIFY(itemData(combo(*page, "comboBox_StreamType")).contains(ZR_STREAM_ALARM));
    choose(combo(*page, "comboBox_EncodeMode"), int(ZR_COMP_H265));
    choose(combo(*page, "comboBox_Resolution"), key(1280, 720));
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const CZRCodeCfg held = storedCode(f, 4);
    const CZRStreamCfg &alarm = held.chn().stream(ZR_STREAM_ALARM);
    // Saving the main stream carried its size and codec over to the alarm stream.
    QVERIFY(alarm.size == (CZRSize{1280, 720}));
    QCOMPARE(alarm.compression, int(ZR_COMP_H265));
    // On its own the alarm stream's picture is the main stream's: only its rate is its own.
    choose(combo(*page, "comboBox_StreamType"), int(ZR_STREAM_ALARM));
    QVERIFY(!combo(*page, "comboBox_EncodeMode")->isEnabled());
    QVERIFY(!combo(*page, "comboBox_Resolution")->isEnabled());
    QVERIFY(combo(*page, "comboBox_FrameRate")->isEnabled());
    QCOMPARE(combo(*page, "comboBox_Resolution")->currentData().toInt(), key(1280, 720));
}

void tst_code_cfg::soundSourceOfAnalogChannels()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("dvr")));
    auto page = f.load<codeCfg>();
    auto *source = combo(*page, "comboBox_audiosource");
    QVERIFY(source->isVisibleTo(page.get()));
    // The source list puts Local before Coaxial.
    QCOMPARE(itemData(source), (QVector<int>{CZRCoaxAudio::Local, CZRCoaxAudio::Coaxial}));
    choose(source, int(CZRCoaxAudio::Coaxial));
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // The source is stored as its own object under ZR_CGI_GET_COAX_AUDIO, apart from the encoding
    // configuration.
    QCOMPARE(f.stored<CZRCoaxAudio>(ZR_CGI_GET_COAX_AUDIO, 0).GetSource(), int(CZRCoaxAudio::Coaxial));

    // Copy sends the source only to analog channels that offer it.
    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        // Both channels are ticked, but channel 5 offers only a local input.
        for (int c : {1, 5})
            d->channelButton(c)->click();
        d->onBtnOk();
    });
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Copy"), Qt::LeftButton);
    // Skipping channel 5's source still reports success.
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(f.stored<CZRCoaxAudio>(ZR_CGI_GET_COAX_AUDIO, 1).GetSource(), int(CZRCoaxAudio::Coaxial));
    QCOMPARE(f.stored<CZRCoaxAudio>(ZR_CGI_GET_COAX_AUDIO, 5).GetSource(), int(CZRCoaxAudio::Local));

    // A channel with a local input only offers that.
    chooseChannel(*page, 5);
    // The source list is rebuilt per channel, offering only what the channel has.
    QCOMPARE(itemData(source), QVector<int>{CZRCoaxAudio::Local});
}

void tst_code_cfg::defaultAsksAndReports()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("dvr")));
    auto page = f.load<codeCfg>();
    auto *button = PageFixture::child<QPushButton>(*page, "pushButton_Default");
    // Default is shown and usable on this recorder, unlike on the one loaded in
    // loadShowsTheChannelsEncoding.
    QVERIFY(button->isVisibleTo(page.get()) && button->isEnabled());
    choose(combo(*page, "comboBox_FrameRate"), 6);
    PageFixture::save(*page);
    // A non-factory frame rate is saved first so the restore has something to undo.
    QCOMPARE(storedCode(f, 0).chn().stream(ZR_STREAM_MAIN).fps, 6);

    f.answerNextBox(QStringLiteral("K8105_DefaultEncodeAsk"), INFRA::MessageBox::No);
    PageFixture::clearSent();
    QTest::mouseClick(button, Qt::LeftButton);
    // Answering No sends no restore command.
    QCOMPARE(PageFixture::sent(ZR_CMD_RESTORE), 0);

    f.answerNextBox(QStringLiteral("K8105_DefaultEncodeAsk"), INFRA::MessageBox::Yes);
    QTest::mouseClick(button, Qt::LeftButton);
    // The counter was cleared before the No, so this 1 is the Yes alone.
    QCOMPARE(PageFixture::sent(ZR_CMD_RESTORE), 1);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(storedCode(f, 0).chn().stream(ZR_STREAM_MAIN).fps, 25);
    // After the restore, both the device and the page show the factory 25.
    QCOMPARE(combo(*page, "comboBox_FrameRate")->currentData().toInt(), 25);

    // A refused restore says so.
    f.answerNextBox(QStringLiteral("K8105_DefaultEncodeAsk"), INFRA::MessageBox::Yes);
    // Only the next restore fails, and it is the one this click sends.
    Emu::Emulator::instance().failNext(ZR_CMD_RESTORE, ZR_ERR_TIMEOUT, 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
}

// QTEST_MAIN provides main(). The .moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(tst_code_cfg)
#include "tst_code_cfg.moc"
