// The picture crop page on the hybrid recorder's analog channels and the smart function choice
// page on the recorder and the camera, driven as an operator drives them.

#include "emulator/Emulator.h"
#include "pages/channel/EncodeSmart.h"
#include "pages/channel/channelCropCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

// Index v-1 holds the radio for choice v (1 to 6), and choicesShown relies on this order to turn
// radios into bits and choice numbers.
const char *const kRadios[] = {"radioFace", "radioPeds", "radioStorage", "radioRotate", "radioIntel", "radioWDR"};

// The texts come back in combo order, so comparing the whole list also checks the order of
// entries.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Types a number into an edit as the operator does, and confirms it with Enter.
void typeNumber(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Backspace on the full selection empties the edit first, so the typed text replaces the old
    // value instead of being appended to it (typing "70" over "40" would give "4070"). An empty
    // text leaves the edit empty before Return confirms it.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void choose(QComboBox *combo, int data)
{
    // findData matches item data, not item text. If nothing matches, QVERIFY records the failure
    // and returns from this helper only, and the calling test keeps running.
    const int index = combo->findData(data);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
}

// Reads the crop configuration the emulated device stores for the crop read command and picks one
// channel's entry. A channel with no record yields (-1, -1), so a missing record fails the
// comparison instead of looking like a value.
QPair<int, int> cropOf(const PageFixture &device, int channel)
{
    const CZRCropCfg all = device.stored<CZRCropCfg>(ZR_CMD_GET_CROPCFG);
    const CZRChannelCropCfg *e = all.GetChannelCropCfgByChannelNo(channel);
    return e ? qMakePair(e->GetHorizontal(), e->GetVertical()) : qMakePair(-1, -1);
}

// The offered radios as a bit mask (bit v for choice v) and the checked choice (0: none).
QPair<int, int> choicesShown(const QWidget &page)
{
    // Bit 0 is never set, so all six choices give 0x7E; face and pedestrian alone (choices 1 and
    // 2) give 2 | 4 = 0x6.
    int offered = 0, checked = 0;
    for (int v = 1; v <= 6; ++v) {
        const auto *radio = PageFixture::child<QRadioButton>(page, kRadios[v - 1]);
        offered |= radio->isEnabled() ? 1 << v : 0;
        // If several radios were checked, the last one wins; checked stays 0 when none is.
        checked = radio->isChecked() ? v : checked;
    }
    return {offered, checked};
}

int storedChoice(const PageFixture &device, int channel)
{
    return device.stored<CZRSmartChoice>(ZR_CGI_GET_SMART_CHOICE, channel).GetChoice();
}

} // namespace

class tst_crop_smart : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and before each data row, so stored values and
    // armed failures from one case never reach the next.
    void init() { Emu::Emulator::instance().resetAll(); }

    void cropListsAnalogChannelsAndShowsTheirValues();
    void cropSavesOneChannel();
    void cropAllShowsTheFirstAndSavesEveryAnalogChannel();
    void cropTypedValue_data();
    void cropTypedValue();
    void cropFailures_data();
    void cropFailures();
    void cropOnARecorderWithoutAnalogChannels();
    void cropAllWithAChannelMissingSendsNothing();

    void choicesOfferedByChannel_data();
    void choicesOfferedByChannel();
    void switchChoice_data();
    void switchChoice();
    void unchangedChoiceOnlyRefreshes();
    void failedChoiceReadDisablesEverything();
    void webSessionReleasedWithThePage();
};

void tst_crop_smart::cropListsAnalogChannelsAndShowsTheirValues()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("hvr")));
    auto page = device.load<channelCropCfg>();
    auto *channels = PageFixture::child<QComboBox>(*page, "cb_channels");
    // Four analog channels and "All"; the four IP channels have no analog input to crop.
    QCOMPARE(itemTexts(channels), QStringList({"1", "2", "3", "4", "K0019_All"}));
    // Before any choice, the page shows the first analog channel (data 0) at the profile's 50/50.
    auto *horizontal = PageFixture::child<QSlider>(*page, "hs_horizontal");
    auto *vertical = PageFixture::child<QSlider>(*page, "hs_vertical");
    QCOMPARE(horizontal->value(), 50);
    QCOMPARE(vertical->value(), 50);
    // Picking the channel with data 1 loads that channel's own stored values, 40 and 55, into both
    // sliders and the edit.
    choose(channels, 1);
    QCOMPARE(horizontal->value(), 40);
    QCOMPARE(vertical->value(), 55);
    QCOMPARE(PageFixture::child<QLineEdit>(*page, "le_horizontal")->text(), QStringLiteral("40"));
    // Save is enabled while the shown channel has a record on the device.
    QVERIFY(PageFixture::child<QPushButton>(*page, "btn_save")->isEnabled());
}

void tst_crop_smart::cropSavesOneChannel()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("hvr")));
    auto page = device.load<channelCropCfg>();
    choose(PageFixture::child<QComboBox>(*page, "cb_channels"), 2);
    typeNumber(PageFixture::child<QLineEdit>(*page, "le_horizontal"), QStringLiteral("70"));
    // Return alone moves the slider to the typed value, with no focus change needed.
    QCOMPARE(PageFixture::child<QSlider>(*page, "hs_horizontal")->value(), 70);
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // Only the horizontal value changed; the vertical value of channel 2 stays at its 50.
    QCOMPARE(cropOf(device, 2), qMakePair(70, 50));
    // The other channels keep theirs.
    QCOMPARE(cropOf(device, 1), qMakePair(40, 55));
    QCOMPARE(cropOf(device, 3), qMakePair(50, 50));
}

void tst_crop_smart::cropAllShowsTheFirstAndSavesEveryAnalogChannel()
{
    PageFixture device;
    // Only channels 0 and 3 are seeded with values; channel 3 starts at 90/10 and must be
    // overwritten by the save.
    QVERIFY(device.open(QStringLiteral("hvr"), {{"crop", QJsonArray{QJsonObject{{"channel", 0}, {"horizontal", 20}, {"vertical", 30}},
                                                                    QJsonObject{{"channel", 3}, {"horizontal", 90}, {"vertical", 10}}}}}));
    auto page = device.load<channelCropCfg>();
    choose(PageFixture::child<QComboBox>(*page, "cb_channels"), CZRCropCfg::AllChannels);
    // "All" shows channel 0's values, 20 and 30.
    QCOMPARE(PageFixture::child<QSlider>(*page, "hs_horizontal")->value(), 20);
    QCOMPARE(PageFixture::child<QSlider>(*page, "hs_vertical")->value(), 30);
    typeNumber(PageFixture::child<QLineEdit>(*page, "le_vertical"), QStringLiteral("65"));
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // The save writes both sliders to every analog channel. Channel 3 therefore ends at 20/65,
    // taking channel 0's horizontal as well as the edited vertical.
    for (int channel = 0; channel < 4; ++channel)
        QCOMPARE(cropOf(device, channel), qMakePair(20, 65));
}

void tst_crop_smart::cropTypedValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("shown");
    QTest::newRow("top of the range") << "100" << 100 << "100";
    QTest::newRow("bottom of the range") << "0" << 0 << "0";
    // Values above 100 and an emptied edit are not taken: the slider keeps channel 1's 40, and the
    // edit shows 40 again.
    QTest::newRow("above 100: not kept") << "150" << 40 << "40";
    QTest::newRow("emptied: not kept") << "" << 40 << "40";
}

void tst_crop_smart::cropTypedValue()
{
    QFETCH(QString, typed);
    QFETCH(int, pending);
    QFETCH(QString, shown);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("hvr")));
    auto page = device.load<channelCropCfg>();
    choose(PageFixture::child<QComboBox>(*page, "cb_channels"), 1);
    auto *edit = PageFixture::child<QLineEdit>(*page, "le_horizontal");
    typeNumber(edit, typed);
    // The check on the edit's text is made after the edit loses focus.
    edit->clearFocus();
    QCOMPARE(PageFixture::child<QSlider>(*page, "hs_horizontal")->value(), pending);
    QCOMPARE(edit->text(), shown);
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // The save still succeeds and stores whatever the slider holds, which is 40 for the rejected
    // rows.
    QCOMPARE(cropOf(device, 1).first, pending);
}

void tst_crop_smart::cropFailures_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("saveEnabled");
    // A failed read disables save; a failed write leaves save enabled.
    QTest::newRow("read") << int(ZR_CMD_GET_CROPCFG) << "K9111_LoadFailed" << false;
    QTest::newRow("write") << int(ZR_CMD_SET_CROPCFG) << "K0645_SaveFailed" << true;
}

void tst_crop_smart::cropFailures()
{
    QFETCH(int, failing);
    QFETCH(QString, note);
    QFETCH(bool, saveEnabled);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("hvr")));
    auto page = device.load<channelCropCfg>();
    auto *horizontal = PageFixture::child<QSlider>(*page, "hs_horizontal");
    typeNumber(PageFixture::child<QLineEdit>(*page, "le_horizontal"), QStringLiteral("61"));
    // The failure is armed only after typing, so the page's first load is not affected; it hits
    // the next call with that command.
    Emu::Emulator::instance().failNext(failing, ZR_ERR_TIMEOUT);
    // The read is reached through refresh and the write through save.
    if (failing == ZR_CMD_GET_CROPCFG)
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_refresh"), Qt::LeftButton);
    else
        PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), note);
    QCOMPARE(PageFixture::child<QPushButton>(*page, "btn_save")->isEnabled(), saveEnabled);
    // What the operator typed stays on screen; the device keeps its own.
    QCOMPARE(horizontal->value(), 61);
    // Channel 0 on the device keeps its 50/50 in both cases, since neither failing call changed
    // it.
    QCOMPARE(cropOf(device, 0), qMakePair(50, 50));
}

void tst_crop_smart::cropOnARecorderWithoutAnalogChannels()
{
    PageFixture device;
    // The nvr profile has no analog channels, so the list holds only "All", save is disabled and
    // the slider is hidden.
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<channelCropCfg>();
    QCOMPARE(itemTexts(PageFixture::child<QComboBox>(*page, "cb_channels")), QStringList({"K0019_All"}));
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9531_NoAnalogChannel"));
    QVERIFY(!PageFixture::child<QPushButton>(*page, "btn_save")->isEnabled());
    QVERIFY(!PageFixture::child<QSlider>(*page, "hs_horizontal")->isVisible());
}

void tst_crop_smart::cropAllWithAChannelMissingSendsNothing()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("hvr")));
    // The device holds no record for the fourth analog channel.
    CZRCropCfg partial;
    for (int channel = 0; channel < 3; ++channel)
        partial.SetChannelCropCfg(CZRChannelCropCfg(channel));
    // Replaces the stored crop read answer with records for channels 0 to 2 only.
    device.put(ZR_CMD_GET_CROPCFG, 0, partial);
    auto page = device.load<channelCropCfg>();
    QVERIFY(PageFixture::child<QPushButton>(*page, "btn_save")->isEnabled()); // channel 1 has its record
    // "All" needs a record for every analog channel. The missing fourth record makes the page
    // report a load failure and disable save.
    choose(PageFixture::child<QComboBox>(*page, "cb_channels"), CZRCropCfg::AllChannels);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    QVERIFY(!PageFixture::child<QPushButton>(*page, "btn_save")->isEnabled());
    // The sent counter is cleared so only sends from this save are counted; no crop write may
    // reach the device.
    PageFixture::clearSent();
    PageFixture::save(*page);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CROPCFG), 0);
}

void tst_crop_smart::choicesOfferedByChannel_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("channelText");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("checked");
    // Bits 1 to 6 are all set (0x7E), and channel 0 starts on choice 1. Recorder channels are
    // named by key with the number channel + 1.
    QTest::newRow("recorder, all six") << "nvr" << 0 << "K6033_Network-1" << 0x7E << 1;
    // 0x6 offers face and pedestrian, with choice 2 checked.
    QTest::newRow("recorder, mask 0x6") << "nvr" << 1 << "K6033_Network-2" << 0x6 << 2;
    // 0x2A sets bits 1, 3 and 5.
    QTest::newRow("recorder, face, storage, intelligent") << "nvr" << 2 << "K6033_Network-3" << 0x2A << 3;
    // 0x46 sets bits 1, 2 and 6.
    QTest::newRow("recorder, the device's default") << "nvr" << 15 << "K6033_Network-16" << 0x46 << 1;
    // On the camera, 0x56 sets bits 1, 2, 4 and 6, with choice 4 checked, and the channel is
    // listed as "1".
    QTest::newRow("camera") << "ipc" << 0 << "1" << 0x56 << 4;
}

void tst_crop_smart::choicesOfferedByChannel()
{
    QFETCH(QString, profile);
    QFETCH(int, channel);
    QFETCH(QString, channelText);
    QFETCH(int, offered);
    QFETCH(int, checked);
    PageFixture device;
    QVERIFY(device.open(profile));
    auto page = device.load<EncodeSmart>();
    auto *channels = PageFixture::child<QComboBox>(*page, "cbChannel");
    choose(channels, channel);
    QCOMPARE(channels->currentText(), channelText);
    QCOMPARE(choicesShown(*page), qMakePair(offered, checked));
}

void tst_crop_smart::switchChoice_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("restarts");
    QTest::addColumn<QString>("note");
    // With Yes, the set request is sent, choice 1 is stored and the device restarts. With No,
    // nothing is sent and choice 2 stays. With Yes but the device answering busy, one request is
    // sent, choice 2 stays, and no restart follows.
    QTest::newRow("yes") << int(INFRA::MessageBox::Yes) << false << 1 << true << "K0646_SaveSuccess";
    QTest::newRow("no") << int(INFRA::MessageBox::No) << false << 2 << false << "";
    QTest::newRow("yes, refused") << int(INFRA::MessageBox::Yes) << true << 2 << false << "K0645_SaveFailed";
}

void tst_crop_smart::switchChoice()
{
    QFETCH(int, answer);
    QFETCH(bool, writeFails);
    QFETCH(int, stored);
    QFETCH(bool, restarts);
    QFETCH(QString, note);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<EncodeSmart>();
    // Channel 1 starts on choice 2, so clicking face makes a real change that save must confirm.
    choose(PageFixture::child<QComboBox>(*page, "cbChannel"), 1); // offers face and human body
    auto *face = PageFixture::child<QRadioButton>(*page, "radioFace");
    // On its round mark: a radio button takes clicks on its mark and its text only.
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(6, face->height() / 2));
    QVERIFY(face->isChecked());
    if (writeFails)
        Emu::Emulator::instance().failNext(ZR_CGI_SET_SMART_CHOICE, ZR_ERR_BUSY);
    // The spy and the cleared counter are set up just before save, so only the reboot notes and
    // requests caused by this save are counted.
    QSignalSpy reboots(page.get(), &CommonWidget::noteReboot);
    PageFixture::clearSent();
    // The responder answers the next box with this key. pending() being 0 afterwards shows that
    // the box was shown and its answer used.
    device.answerNextBox(QStringLiteral("K6113_NeedRestartDevice"), answer);
    PageFixture::save(*page);
    QCOMPARE(device.boxes().pending(), 0);
    QCOMPARE(PageFixture::note(*page), note);
    QCOMPARE(reboots.count(), restarts ? 1 : 0);
    QCOMPARE(PageFixture::sent(ZR_CGI_SET_SMART_CHOICE), answer == INFRA::MessageBox::Yes ? 1 : 0);
    QCOMPARE(storedChoice(device, 1), stored);
    // The device restarted after a switch, and only then.
    CZRDeviceInfo info;
    // The device info call is made straight to the SDK; it returns ZR_ERR_OFFLINE only while the
    // device is restarting. Comparing that with restarts checks both directions.
    QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000) == ZR_ERR_OFFLINE, restarts);
    if (restarts) {
        // Up again, the page reads the new choice over a new web session.
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btnFresh"), Qt::LeftButton);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(choicesShown(*page), qMakePair(0x6, 1));
    }
}

void tst_crop_smart::unchangedChoiceOnlyRefreshes()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("ipc")));
    auto page = device.load<EncodeSmart>();
    QSignalSpy reboots(page.get(), &CommonWidget::noteReboot);
    PageFixture::clearSent();
    // The camera's stored choice, 4, is saved unchanged. No box, no set request and no reboot may
    // follow, only one read that refreshes the page.
    PageFixture::save(*page); // no box is expected: the responder fails on any
    QCOMPARE(device.boxes().boxes().size(), 0);
    QCOMPARE(PageFixture::sent(ZR_CGI_SET_SMART_CHOICE), 0);
    QCOMPARE(PageFixture::sent(ZR_CGI_GET_SMART_CHOICE), 1);
    QCOMPARE(reboots.count(), 0);
    // The display stays as loaded: 0x56 offered with choice 4 checked.
    QCOMPARE(choicesShown(*page), qMakePair(0x56, 4));
}

void tst_crop_smart::failedChoiceReadDisablesEverything()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    // The failure is armed before the load, so the page's first read is the call that fails.
    Emu::Emulator::instance().failNext(ZR_CGI_GET_SMART_CHOICE, ZR_ERR_TIMEOUT);
    auto page = device.load<EncodeSmart>();
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    // With the read failed, every radio is disabled (mask 0) and save is off.
    QCOMPARE(choicesShown(*page).first, 0);
    QVERIFY(!PageFixture::child<QPushButton>(*page, "btnSave")->isEnabled());
    // A later refresh that succeeds offers the choices again.
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btnFresh"), Qt::LeftButton);
    // The armed failure was used by one call, so the refresh read succeeds and channel 0 offers
    // all six choices again, with choice 1 checked.
    QCOMPARE(choicesShown(*page), qMakePair(0x7E, 1));
    QVERIFY(PageFixture::child<QPushButton>(*page, "btnSave")->isEnabled());
}

void tst_crop_smart::webSessionReleasedWithThePage()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("ipc")));
    auto page = device.load<EncodeSmart>();
    const int closedBefore = Emu::Emulator::instance().closedHandles().size();
    // Destroying the page must close exactly one emulator handle.
    page.reset();
    QCOMPARE(Emu::Emulator::instance().closedHandles().size(), closedBefore + 1);
}

// QTEST_MAIN creates the application and runs each private slot as a test, calling init before
// each one.
QTEST_MAIN(tst_crop_smart)
#include "tst_crop_smart.moc"
