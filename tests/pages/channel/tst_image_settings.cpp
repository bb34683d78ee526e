// The image page as an operator uses it: watch a channel, change its picture group by group,
// see what the device refuses, switch the image mode, restore defaults, copy to other channels
// and edit the fill-light timetable; and the emulated picture following what was stored.

#include "editors/selectCopyChannelDlg.h"
#include "editors/ShowTimePeriodWidget.h"
#include "emulator/EmuImage.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/DrawGraph.h"
#include "infra/MessageBox.h"
#include "pages/channel/ChannelImageCfg.h"
#include "pages/channel/CustomSchedule.h"
#include "pages/channel/TimeScheduleSecond.h"
#include "pages/channel/timeschedulefirst.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/MouseDrag.h"
#include "support/PageFixture.h"
#include "HeldRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

using Chn = CZRCameraImageChnCfg;

// The item the operator picks, as a pick from the open list reports it.
void choose(QComboBox *combo, int data)
{
    // Setting the index alone does not emit activated(), which Qt emits only for the user's picks;
    // emitting it by hand runs the page's pick handling, which is what sends settings. QVERIFY2
    // names the combo when the data is not among its items.
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// A number typed into a slider's edit and committed with Enter.
void typeLevel(QWidget *page, const char *slider, int value)
{
    // Each slider's edit is named after the slider with "_edit" appended; focus, select all and
    // typed digits replace the text, and Return commits it as the operator would.
    auto *edit = PageFixture::child<QLineEdit>(*page, qPrintable(QLatin1String(slider) + QStringLiteral("_edit")));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// What a row of a table reads back from the device's record.
using ImageInfoField = std::function<int(const CZRImageInfo &)>;
// Registering the reader type lets QTest keep it in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(ImageInfoField)

class tst_image_settings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsTheChannelsRecord();
    void eachGroupIsSentAlone_data();
    void eachGroupIsSentAlone();
    void sameItemSendsNothing();
    void typedIlluminatorDelay();
    void deviceLimitsOfSensitivityFilterTimeAndLowBeam();
    void valueShownAtTheLimitIsNotSentUntouched();
    void refusedSettingReturnsToDeviceValue();
    void fullWdrRules_data();
    void fullWdrRules();
    void manualExposureFixesIris();
    void imageModeAndNightRecord();
    void failedReadKeepsFormAndSendsNothing();
    void channelWithoutImagePage();
    void defaultRestoresChannel();
    void copyToOtherChannels();
    void weeklyTimetableDialog();
    void periodDialogWritesItself();
    void pictureFollowsStoredSettings();
    void colourPeriods_data();
    void colourPeriods();
    void periodTimesAndDayPeriod();
    void backlightAreaDrawnOnPicture();
    void rowsFollowTheChoices();
    void brokenRecordLoadsWithoutSending();

private:
    void open(const QString &profile = QStringLiteral("nvr"));
    CZRCameraImageChnCfg stored(int channel = 0) const
    {
        // Reads the record the emulator holds under the image read command and picks the channel
        // by number; a missing channel gives a record numbered -1, so comparisons fail instead of
        // reading through a null pointer.
        const CZRCameraImageCfg cfg = heldRecord<CZRCameraImageCfg>(m_fixture->key(), ZR_CMD_GET_IMAGECFG, 0);
        const CZRCameraImageChnCfg *c = cfg.GetCameraImageChnCfgByChannelNo(channel);
        return c ? *c : CZRCameraImageChnCfg(-1);
    }
    // Changes a channel's record on the device before the page loads.
    void storeChannel(int channel, const std::function<void(CZRCameraImageChnCfg &)> &change)
    {
        // Dereferences the channel's record without a check, so the channel must exist in the held
        // record; the changed record is stored back for the next load.
        CZRCameraImageCfg cfg = heldRecord<CZRCameraImageCfg>(m_fixture->key(), ZR_CMD_GET_IMAGECFG, 0);
        change(*cfg.GetCameraImageChnCfgByChannelNo(channel));
        m_fixture->put(ZR_CMD_GET_IMAGECFG, 0, cfg);
    }
    template<class T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    QString note() const { return PageFixture::note(*m_page); }

    std::unique_ptr<PageFixture> m_fixture;
    std::unique_ptr<ChannelImageCfg> m_page;
};

void tst_image_settings::init()
{
    Emu::Emulator::instance().resetAll();
    m_fixture = std::make_unique<PageFixture>();
}

void tst_image_settings::cleanup()
{
    m_page.reset();
    m_fixture.reset();
}

void tst_image_settings::open(const QString &profile)
{
    // Opens the fixture only when no device is open yet, so records changed with storeChannel
    // stay; the counts are cleared after the load so each test counts only the commands its own
    // actions send.
    if (!m_fixture->handle())
        QVERIFY(m_fixture->open(profile));
    m_page = m_fixture->load<ChannelImageCfg>();
    PageFixture::clearSent();
}

void tst_image_settings::loadShowsTheChannelsRecord()
{
    QVERIFY(m_fixture->open(QStringLiteral("nvr")));
    storeChannel(2, [](Chn &c) {
        CZRImageInfo &info = c.GetImageInfo(0, Chn::Day);
        info.colour.SetBrightness(70);
        info.video.SetMirror(CZRImageVideo::LeftRight);
        info.exposure.SetModeMask(0x3);
        info.exposure.SetGainMin(10);
        info.exposure.SetGainMax(60);
    });
    open();
    QSignalSpy preview(m_page.get(), &CommonWidget::notePreview);
    auto *channel = child<QComboBox>("comboBox_Channel");
    // Picking channel 2 loads its record, emits notePreview once with the channel number and fills
    // the form from that channel's day values.
    channel->setCurrentIndex(channel->findData(2));
    QCOMPARE(preview.count(), 1);
    QCOMPARE(preview.at(0).at(0).toInt(), 2);
    QCOMPARE(child<QSlider>("horizontalSlider_Brightness")->value(), 70);
    QCOMPARE(child<QLineEdit>("horizontalSlider_Brightness_edit")->text(), QStringLiteral("70"));
    QCOMPARE(child<QComboBox>("comboBox_Mirror")->currentData().toInt(), int(CZRImageVideo::LeftRight));
    // Only the offered exposure modes, and the gain within the device's limits.
    auto *exposure = child<QComboBox>("comboBox_ExposureMode");
    QCOMPARE(exposure->count(), 2);
    QCOMPARE(exposure->itemText(0), QStringLiteral("K6406_Auto"));
    QCOMPARE(exposure->itemText(1), QStringLiteral("K6407_Manual"));
    // The gain slider takes its range from the stored minimum and maximum, 10 and 60 here.
    QCOMPARE(child<QSlider>("horizontalSlider_GAIN")->minimum(), 10);
    QCOMPARE(child<QSlider>("horizontalSlider_GAIN")->maximum(), 60);
    // The shutter list is the device's.
    auto *shutter = child<QComboBox>("comboBox_ExposureTime");
    QCOMPARE(shutter->itemText(0), QStringLiteral("1/25"));
    // Loading and switching channel send no colour command.
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_COLOUR), 0);
}

void tst_image_settings::eachGroupIsSentAlone_data()
{
    // Columns: the widget to act on, the value to give it, the single command expected, the reader
    // for the field that should then hold the value, and the device profile.
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("command");
    QTest::addColumn<ImageInfoField>("stored");
    QTest::addColumn<QString>("profile");
    using F = ImageInfoField;
    QTest::newRow("brightness") << QByteArray("horizontalSlider_Brightness") << 80 << int(ZR_CMD_IMAGE_COLOUR)
                                << F([](const CZRImageInfo &i) { return i.colour.GetBrightness(); }) << QStringLiteral("nvr");
    QTest::newRow("sharpness") << QByteArray("horizontalSlider_Acutance") << 20 << int(ZR_CMD_IMAGE_COLOUR)
                               << F([](const CZRImageInfo &i) { return i.colour.GetSharpness(); }) << QStringLiteral("nvr");
    QTest::newRow("mirror") << QByteArray("comboBox_Mirror") << int(CZRImageVideo::Centre) << int(ZR_CMD_IMAGE_VIDEO)
                            << F([](const CZRImageInfo &i) { return i.video.GetMirror(); }) << QStringLiteral("nvr");
    QTest::newRow("white balance") << QByteArray("comboBox_wb") << 2 << int(ZR_CMD_IMAGE_WHITEBALANCE)
                                   << F([](const CZRImageInfo &i) { return i.whiteBalance.GetMode(); }) << QStringLiteral("nvr");
    QTest::newRow("noise level") << QByteArray("comboBox_NoiseLevel") << 3 << int(ZR_CMD_IMAGE_NOISE)
                                 << F([](const CZRImageInfo &i) { return i.noise.GetLevel(); }) << QStringLiteral("nvr");
    QTest::newRow("day/night sensitivity") << QByteArray("horizontalSlider_Sensitivity") << 7 << int(ZR_CMD_IMAGE_DAYNIGHT)
                                           << F([](const CZRImageInfo &i) { return i.dayNight.GetSensitivity(); }) << QStringLiteral("nvr");
    QTest::newRow("filter time") << QByteArray("horizontalSlider_FilterTime") << 120 << int(ZR_CMD_IMAGE_DAYNIGHT)
                                 << F([](const CZRImageInfo &i) { return i.dayNight.GetFilterTime(); }) << QStringLiteral("nvr");
    QTest::newRow("defog") << QByteArray("comboBox_AntiFog") << 2 << int(ZR_CMD_IMAGE_DEFOG)
                           << F([](const CZRImageInfo &i) { return i.defog.GetMode(); }) << QStringLiteral("nvr");
    QTest::newRow("stabilisation") << QByteArray("comboBox_EIS") << 1 << int(ZR_CMD_IMAGE_EIS)
                                   << F([](const CZRImageInfo &i) { return i.input.GetEis(); }) << QStringLiteral("nvr");
    // A camera's lights, each with its own command.
    QTest::newRow("LPR") << QByteArray("comboBox_LPR") << 1 << int(ZR_CMD_IMAGE_EXPOSURE)
                         << F([](const CZRImageInfo &i) { return i.exposure.GetLpr(); }) << QStringLiteral("ipc");
    QTest::newRow("fill-light type") << QByteArray("comboBox_FillLightType") << 1 << int(ZR_CMD_IMAGE_DAYNIGHT)
                                     << F([](const CZRImageInfo &i) { return i.dayNight.GetFillLightType(); })
                                     << QStringLiteral("ipc");
    QTest::newRow("over-exposure") << QByteArray("comboBox_PreventExp") << 0 << int(ZR_CMD_IMAGE_DAYNIGHT)
                                   << F([](const CZRImageInfo &i) { return i.dayNight.GetPreventExp(); })
                                   << QStringLiteral("ipc");
    QTest::newRow("high beam") << QByteArray("horizontalSlider_Highbeam") << 80 << int(ZR_CMD_IMAGE_FILLLIGHT)
                               << F([](const CZRImageInfo &i) { return i.fillLight.GetHighBeam(); }) << QStringLiteral("ipc");
    QTest::newRow("warm light mode") << QByteArray("comboBox_FillLightMode_2") << 3 << int(ZR_CMD_IMAGE_WARMLIGHT)
                                     << F([](const CZRImageInfo &i) { return i.warmLight.GetMode(); })
                                     << QStringLiteral("ipc");
    QTest::newRow("low beam") << QByteArray("horizontalSlider_LowBeam") << 15 << int(ZR_CMD_IMAGE_WARMLIGHT)
                              << F([](const CZRImageInfo &i) { return i.warmLight.GetLowBeam(); }) << QStringLiteral("ipc");
    // A radio button takes no value: the click itself selects position 1, which is what the row's
    // value checks on the device.
    QTest::newRow("light on the right") << QByteArray("radioBtn_Right_2") << 1 << int(ZR_CMD_IMAGE_WARMLIGHT)
                                        << F([](const CZRImageInfo &i) { return i.warmLight.GetPosition(); })
                                        << QStringLiteral("ipc");
    QTest::newRow("illuminator delay") << QByteArray("hSlider_IlluminatorDelay") << 30 << int(ZR_CMD_IMAGE_ILLDELAY)
                                       << F([](const CZRImageInfo &i) { return i.warmLight.GetDelay(); })
                                       << QStringLiteral("ipc");
    QTest::newRow("noise reduction") << QByteArray("m_comboBoxNoise") << 2 << int(ZR_CMD_IMAGE_COLOUR_SECTION)
                                     << F([](const CZRImageInfo &i) { return i.noise.GetMode(); }) << QStringLiteral("ipc");
    QTest::newRow("second light type") << QByteArray("comboBox_FillLightType_2") << 1 << int(ZR_CMD_IMAGE_DAYNIGHT)
                                       << F([](const CZRImageInfo &i) { return i.dayNight.GetFillLightType2(); })
                                       << QStringLiteral("ipc");
    QTest::newRow("second over-exposure") << QByteArray("comboBox_PreventExp_2") << 0 << int(ZR_CMD_IMAGE_DAYNIGHT)
                                          << F([](const CZRImageInfo &i) { return i.dayNight.GetPreventExp2(); })
                                          << QStringLiteral("ipc");
    QTest::newRow("infrared light on the right") << QByteArray("radioBtn_Right") << 1 << int(ZR_CMD_IMAGE_FILLLIGHT)
                                                 << F([](const CZRImageInfo &i) { return i.fillLight.GetPosition(); })
                                                 << QStringLiteral("ipc");
    QTest::newRow("smart light") << QByteArray("comboBox_SmartLight") << 2 << int(ZR_CMD_IMAGE_SMARTLIGHT)
                                 << F([](const CZRImageInfo &i) { return i.smartLight.GetMode(); }) << QStringLiteral("ipc");
    QTest::newRow("smart light level") << QByteArray("horizontalSlider_SmartLight") << 70 << int(ZR_CMD_IMAGE_SMARTLIGHT)
                                       << F([](const CZRImageInfo &i) { return i.smartLight.GetLevel(); })
                                       << QStringLiteral("ipc");
}

void tst_image_settings::eachGroupIsSentAlone()
{
    QFETCH(QByteArray, widget);
    QFETCH(int, value);
    QFETCH(int, command);
    QFETCH(ImageInfoField, stored);
    QFETCH(QString, profile);
    open(profile);
    const CZRCameraImageChnCfg before = this->stored();
    // The widget's kind decides the action: a combo gets choose(), a radio button a click, and
    // anything else is a slider typed into through its edit.
    if (auto *combo = m_page->findChild<QComboBox *>(QLatin1String(widget)))
        choose(combo, value);
    else if (auto *radio = m_page->findChild<QRadioButton *>(QLatin1String(widget)))
        QTest::mouseClick(radio, Qt::LeftButton);
    else
        typeLevel(m_page.get(), widget.constData(), value);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(PageFixture::sent(command), 1);
    // The command log holds exactly one entry, so the setting went out with no other command.
    QCOMPARE(Emu::Emulator::instance().commandLog().size(), 1);
    const CZRCameraImageChnCfg after = this->stored();
    QCOMPARE(stored(after.GetImageInfo(0, Chn::Day)), value);
    // Nothing but that setting changed on the device.
    CZRCameraImageChnCfg only = after;
    only.GetImageInfo(0, Chn::Day) = before.GetImageInfo(0, Chn::Day);
    QCOMPARE(only, before);
}

void tst_image_settings::sameItemSendsNothing()
{
    open();
    // Both are the values already stored, no mirror and contrast 50, so choosing them again must
    // leave the command log empty.
    choose(child<QComboBox>("comboBox_Mirror"), CZRImageVideo::NoMirror);
    typeLevel(m_page.get(), "horizontalSlider_Contrast", 50);
    QVERIFY(Emu::Emulator::instance().commandLog().isEmpty());
}

void tst_image_settings::typedIlluminatorDelay()
{
    open(QStringLiteral("ipc"));
    auto *delay = child<QLineEdit>("lineEdit_IlluminatorDelay_2");
    QCOMPARE(delay->text(), QStringLiteral("5"));
    // The delay goes with its own command and with the warm light's group.
    delay->setFocus();
    delay->selectAll();
    QTest::keyClicks(delay, QStringLiteral("40"));
    QTest::keyClick(delay, Qt::Key_Return);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // One typed delay commits two commands, the delay's own and the warm light group's, each sent
    // once.
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_ILLDELAY), 1);
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_WARMLIGHT), 1);
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).warmLight.GetDelay(), 40);
    // A refused delay returns to the device's.
    PageFixture::clearSent();
    // When the delay command is refused the edit shows the device's 40 again and the warm light
    // group is not sent at all.
    Emu::Emulator::instance().failNext(ZR_CMD_IMAGE_ILLDELAY, ZR_ERR_BAD_ARGUMENT);
    delay->selectAll();
    QTest::keyClicks(delay, QStringLiteral("60"));
    QTest::keyClick(delay, Qt::Key_Return);
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(delay->text(), QStringLiteral("40"));
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_WARMLIGHT), 0);
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).warmLight.GetDelay(), 40);
}

void tst_image_settings::deviceLimitsOfSensitivityFilterTimeAndLowBeam()
{
    open(QStringLiteral("ipc"));
    const struct
    {
        const char *slider;
        int min, max;
    } limits[] = {{"horizontalSlider_Sensitivity", 10, 80}, {"horizontalSlider_FilterTime", 3, 60},
                  {"horizontalSlider_LowBeam", 10, 90}};
    for (const auto &l : limits) {
        // The slider ranges are the camera's limits for each setting.
        QCOMPARE(child<QSlider>(l.slider)->minimum(), l.min);
        QCOMPARE(child<QSlider>(l.slider)->maximum(), l.max);
    }
    // The camera itself refuses a sensitivity beyond its limit.
    CZRCameraImageChnCfg chn = stored();
    chn.GetImageInfo(0, Chn::Day).dayNight.SetSensitivity(90);
    // Sensitivity 90 is past the camera's 80, so a direct write is refused and the device keeps
    // its factory 50.
    QCOMPARE(ZRDeviceIoControl(m_fixture->handle(), ZR_CMD_IMAGE_DAYNIGHT, &chn, nullptr, 5000), int(ZR_ERR_BAD_ARGUMENT));
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).dayNight.GetSensitivity(), 50);
}

void tst_image_settings::valueShownAtTheLimitIsNotSentUntouched()
{
    QVERIFY(m_fixture->open(QStringLiteral("nvr")));
    storeChannel(0, [](Chn &c) {
        CZRImageInfo &info = c.GetImageInfo(0, Chn::Day);
        info.exposure.SetGainMin(10);
        info.exposure.SetGainMax(60);
        info.exposure.SetGain(90);
    });
    open();
    // A stored gain of 90 lies beyond the stored maximum of 60; the slider shows the clamped 60.
    QCOMPARE(child<QSlider>("horizontalSlider_GAIN")->value(), 60);
    // The operator passes through the edit without changing it: nothing is sent.
    auto *edit = child<QLineEdit>("horizontalSlider_GAIN_edit");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(Emu::Emulator::instance().commandLog().isEmpty());
    // Return on the unchanged edit sends nothing, so the device keeps the out-of-range 90 rather
    // than the clamped 60 the page shows.
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).exposure.GetGain(), 90);
}

void tst_image_settings::refusedSettingReturnsToDeviceValue()
{
    open();
    Emu::Emulator::instance().failNext(ZR_CMD_IMAGE_COLOUR, ZR_ERR_BAD_ARGUMENT);
    typeLevel(m_page.get(), "horizontalSlider_Brightness", 90);
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    // After the refusal both the slider and the page's copy of the channel's record are back at
    // the device's 50.
    QCOMPARE(child<QSlider>("horizontalSlider_Brightness")->value(), 50);
    QCOMPARE(m_page->channelCfg()->GetImageInfo(0, Chn::Day).colour.GetBrightness(), 50);
    // The next colour send carries the device's brightness, not the refused one.
    typeLevel(m_page.get(), "horizontalSlider_Contrast", 30);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRImageInfo info = stored().GetImageInfo(0, Chn::Day);
    QCOMPARE(info.colour.GetBrightness(), 50);
    QCOMPARE(info.colour.GetContrast(), 30);
}

void tst_image_settings::fullWdrRules_data()
{
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    // Columns: the stored input mode, the WDR warning flag, whether the exposure conflict appears,
    // the message box expected (empty for none), the answer given to it, and whether the WDR
    // command goes out. Input mode 2 is refused outright; the warning sends only when accepted;
    // the conflict blocks even after Ok.
    QTest::newRow("plain") << 0 << false << false << QString() << 0 << true;
    QTest::newRow("fast input mode refused") << 2 << false << false << "K6738_PleaseTrunkDownVideoInputMode"
                                             << int(INFRA::MessageBox::Ok) << false;
    QTest::newRow("warning cancelled") << 0 << true << false << "K8594_WDRTip" << int(INFRA::MessageBox::Cancel) << false;
    QTest::newRow("warning accepted") << 0 << true << false << "K8594_WDRTip" << int(INFRA::MessageBox::Ok) << true;
    QTest::newRow("exposure conflict") << 0 << false << true << "K8601_ExpTip" << int(INFRA::MessageBox::Ok) << false;
}

void tst_image_settings::fullWdrRules()
{
    QFETCH(int, inputMode);
    QFETCH(bool, warning);
    QFETCH(bool, conflict);
    QFETCH(QString, box);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QVERIFY(m_fixture->open(QStringLiteral("nvr")));
    storeChannel(0, [&](Chn &c) {
        CZRImageInfo &info = c.GetImageInfo(0, Chn::Day);
        info.input.SetInputMode(inputMode);
        info.wdr.SetWarning(warning);
        // The warning mode follows the flag: 1 with the warning, 0 without.
        info.wdr.SetWarningMode(warning ? 1 : 0);
    });
    open();
    // The conflict arises on the device after the page loaded.
    if (conflict)
        storeChannel(0, [](Chn &c) { c.GetImageInfo(0, Chn::Day).exposure.SetConflict(true); });
    if (!box.isEmpty())
        m_fixture->answerNextBox(box, answer);
    auto *wdr = child<QComboBox>("comboBox_WideDynamic");
    choose(wdr, CZRImageWdr::FullWdr);
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_WDR), sent ? 1 : 0);
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).wdr.GetMode(), sent ? int(CZRImageWdr::FullWdr) : 0);
    // When nothing was sent the device keeps mode 0 and the combo goes back to it, so page and
    // device agree.
    QCOMPARE(wdr->currentData().toInt(), sent ? int(CZRImageWdr::FullWdr) : 0);
}

void tst_image_settings::manualExposureFixesIris()
{
    open();
    // Iris data is 0 before the change, and the shutter list is hidden while exposure is not
    // manual.
    QCOMPARE(child<QComboBox>("comboBox_IRIS")->currentData().toInt(), 0);
    QVERIFY(!child<QComboBox>("comboBox_ExposureTime")->isVisibleTo(m_page.get()));
    choose(child<QComboBox>("comboBox_ExposureMode"), CZRCameraExpCfg::Manual);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // Choosing manual exposure saves it, sets the iris to Fixed on both the form and the device,
    // shows the shutter list and explains the change in the note label.
    QCOMPARE(child<QComboBox>("comboBox_IRIS")->currentText(), QStringLiteral("K8641_Fixed"));
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).iris.GetMode(), int(CZRImageIris::Fixed));
    QVERIFY(child<QComboBox>("comboBox_ExposureTime")->isVisibleTo(m_page.get()));
    QCOMPARE(child<QLabel>("label_exposureNote")->text(),
             QStringLiteral("Note: Exposure Mode select Manual, Iris Mode will be Fixed!"));
}

void tst_image_settings::imageModeAndNightRecord()
{
    open();
    QVERIFY(!child<QPushButton>("btn_night")->isVisibleTo(m_page.get()));
    choose(child<QComboBox>("comboBox_DayNight"), Chn::RegularMode);
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_MODE), 1);
    // open() cleared the counts, so one mode command and one read show the page writing the mode
    // and then reloading the record.
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_IMAGECFG), 1); // refreshed
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(stored().GetImageMode(), int(Chn::RegularMode));
    QVERIFY(child<QPushButton>("btn_night")->isVisibleTo(m_page.get()));
    // The night record is edited apart from the day one.
    QTest::mouseClick(child<QPushButton>("btn_night"), Qt::LeftButton);
    // The night button shows the night record of regular mode, with factory brightness 40 against
    // the day's 50.
    QCOMPARE(child<QSlider>("horizontalSlider_Brightness")->value(), 40);
    typeLevel(m_page.get(), "horizontalSlider_Brightness", 35);
    // The edit writes only the night record; the day record of the same mode keeps 50, and going
    // back to day shows 50 again.
    QCOMPARE(stored().GetImageInfo(Chn::RegularMode, Chn::Night).colour.GetBrightness(), 35);
    QCOMPARE(stored().GetImageInfo(Chn::RegularMode, Chn::Day).colour.GetBrightness(), 50);
    QTest::mouseClick(child<QPushButton>("btn_day"), Qt::LeftButton);
    QCOMPARE(child<QSlider>("horizontalSlider_Brightness")->value(), 50);
}

void tst_image_settings::failedReadKeepsFormAndSendsNothing()
{
    open();
    // 65 is saved first, so form and device agree before the failed refresh.
    typeLevel(m_page.get(), "horizontalSlider_Brightness", 65);
    Emu::Emulator::instance().failNext(ZR_CMD_GET_IMAGECFG, ZR_ERR_TIMEOUT);
    QTest::mouseClick(child<QPushButton>("pushButton_Refresh"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K9111_LoadFailed"));
    // The failed read leaves the form as it was but disables the settings and the default button;
    // the next refresh reads, the failure having been armed for one read, and enables them again
    // with an empty note.
    QCOMPARE(child<QSlider>("horizontalSlider_Brightness")->value(), 65);
    QVERIFY(!child<QWidget>("widget_settings")->isEnabled());
    QVERIFY(!child<QPushButton>("pushButton_Default")->isEnabled());
    QTest::mouseClick(child<QPushButton>("pushButton_Refresh"), Qt::LeftButton);
    QVERIFY(child<QWidget>("widget_settings")->isEnabled());
    QVERIFY(note().isEmpty());
}

void tst_image_settings::channelWithoutImagePage()
{
    // The fish-eye lens offers no image page for its channel.
    open(QStringLiteral("fisheye"));
    QVERIFY(!child<QWidget>("widget_settings")->isEnabled());
    QCOMPARE(note(), QStringLiteral("K8433_ImageNotOffered"));
    // Not a single image read is sent for that channel.
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_IMAGECFG), 0);
}

void tst_image_settings::defaultRestoresChannel()
{
    open();
    typeLevel(m_page.get(), "horizontalSlider_Brightness", 10);
    choose(child<QComboBox>("comboBox_Mirror"), CZRImageVideo::UpDown);
    // Default restores the whole channel: both the brightness of 10 and the upside-down mirror
    // return to the factory 50 and no mirror, on the device and on the form.
    QTest::mouseClick(child<QPushButton>("pushButton_Default"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).colour.GetBrightness(), 50);
    QCOMPARE(child<QSlider>("horizontalSlider_Brightness")->value(), 50);
    QCOMPARE(child<QComboBox>("comboBox_Mirror")->currentData().toInt(), 0);
}

void tst_image_settings::copyToOtherChannels()
{
    open();
    typeLevel(m_page.get(), "horizontalSlider_Saturability", 20);
    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        // Buttons 3 and 5 are the channels that stored(3) and stored(5) read; the existing comment
        // counts them from 1, as 4 and 6.
        d->channelButton(3)->click();
        d->channelButton(5)->click();
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    MessageBoxResponder boxes;
    boxes.allowUnexpected();
    // Only the first copy write fails busy, so the first chosen channel fails and the second takes
    // the saturation.
    Emu::Emulator::instance().failNext(ZR_CMD_SET_IMAGECFG, ZR_ERR_BUSY);
    QTest::mouseClick(child<QPushButton>("pushButton_Copy"), Qt::LeftButton);
    // Channel 4 failed and is named; channel 6 took the settings with its own number.
    QCOMPARE(boxes.boxes().size(), 1);
    // One box reports the failure, and its text must contain the 4 shown for channel 3.
    QVERIFY2(boxes.boxes().at(0).text.contains(QLatin1String("4")), qPrintable(boxes.boxes().at(0).text));
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(stored(3).GetImageInfo(0, Chn::Day).colour.GetSaturation(), 50);
    QCOMPARE(stored(5).GetImageInfo(0, Chn::Day).colour.GetSaturation(), 20);
    // The copied record carries its target's number 5, not the source channel 0's.
    QCOMPARE(stored(5).GetChannel(), 5);
}

void tst_image_settings::weeklyTimetableDialog()
{
    // A camera edits its timetable in the weekly dialog; the page sends it.
    open(QStringLiteral("ipc"));
    // The timetable before any edit, kept for comparing Tuesday afterwards.
    const CZRCameraIllScheduleCfg before = stored().IllSchedule();
    DialogResponder dialogs;
    dialogs.expect<TimeScheduleSecond>([](TimeScheduleSecond *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("btn_Setting"), Qt::LeftButton);
    // Cancelling the dialog sends no timetable.
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_ILLSCHEDULE), 0);

    dialogs.expect<TimeScheduleSecond>([](TimeScheduleSecond *d) {
        // Sunday's smart light goes; Monday gets warm light 08:00-09:00.
        CustomSchedule *t = d->timetable();
        t->editor()->setEditKind(CustomSchedule::laneOf(CZRCameraIllScheduleCfg::SmartLight));
        // clearBtnClicked(0) clears day 0 of the lane being edited, the smart light lane; one
        // click in the warm lane then paints Monday's hour 8.
        t->editor()->clearBtnClicked(0);
        t->kindBox(CZRCameraIllScheduleCfg::WarmLight)->click();
        t->editor()->recvClickedTimePanel(1, CustomSchedule::laneOf(CZRCameraIllScheduleCfg::WarmLight), 8, 0);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("btn_Setting"), Qt::LeftButton);
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_ILLSCHEDULE), 1);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRCameraIllScheduleCfg s = stored().IllSchedule();
    // Sunday's slot 1 is now disabled and slot 0 keeps its infrared kind.
    QCOMPARE(s.GetSchedule(0, 1)->enable, false);
    QCOMPARE(s.GetSchedule(0, 0)->kind, int(CZRCameraIllScheduleCfg::InfraredLight));
    bool warm = false;
    for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i) {
        const CZRIllSlice *slice = s.GetSchedule(1, i);
        if (slice->enable && slice->kind == CZRCameraIllScheduleCfg::WarmLight) {
            warm = true;
            // The painted hour is stored as 08:00:00 to 08:59:59, that is 28800 to 32399 seconds.
            QCOMPARE(slice->StartSecondOfDay(), 8 * 3600);
            QCOMPARE(slice->EndSecondOfDay(), 9 * 3600 - 1);
        }
    }
    QVERIFY(warm);
    // Tuesday was not touched: its slices are exactly as before.
    for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i)
        QCOMPARE(*s.GetSchedule(2, i), *before.GetSchedule(2, i));
}

void tst_image_settings::periodDialogWritesItself()
{
    // A recorder's channel edits the timetable in the period dialog, which writes it itself.
    open(QStringLiteral("nvr"));
    DialogResponder dialogs;
    // clearBtnClicked(3) removes day 3's infrared periods from the timetable.
    dialogs.expect<timeschedulefirst>([](timeschedulefirst *d) {
        d->timetable()->editor()->setEditKind(CustomSchedule::laneOf(CZRCameraIllScheduleCfg::InfraredLight));
        d->timetable()->editor()->clearBtnClicked(3);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("btn_Setting"), Qt::LeftButton);
    // The dialog writes through the web interface's illumination record, so the image timetable
    // command is never sent.
    QCOMPARE(PageFixture::sent(ZR_CGI_ILLUMINATION_SET), 1);
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_ILLSCHEDULE), 0);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRIlluminationCfg ill = heldRecord<CZRIlluminationCfg>(m_fixture->key(), ZR_CGI_ILLUMINATION_GET, 0);
    const auto infrared = [&ill](int day) {
        int n = 0;
        for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i) {
            const CZRIllSlice *slice = ill.Schedule().GetSchedule(day, i);
            n += slice->enable && slice->kind == CZRCameraIllScheduleCfg::InfraredLight;
        }
        return n;
    };
    QCOMPARE(infrared(3), 0);
    // Day 3 lost its infrared period while day 2 still has its one, so only the cleared day
    // changed.
    QCOMPARE(infrared(2), 1);
}

void tst_image_settings::pictureFollowsStoredSettings()
{
    open();
    typeLevel(m_page.get(), "horizontalSlider_Brightness", 100);
    choose(child<QComboBox>("comboBox_Mirror"), CZRImageVideo::LeftRight);
    Emu::PictureLook look;
    // withDevice runs the lambda on the emulated device held under the fixture's key and reports
    // whether it found one; pictureLook reads the look channel 0 now has.
    QVERIFY(Emu::Emulator::instance().withDevice(m_fixture->key(), [&](Emu::Device &d) { look = Emu::pictureLook(d, 0); }));
    QCOMPARE(look.brightness, 100);
    QVERIFY(look.mirror && !look.flip);

    // A small frame: left half dark, right half grey.
    QImage frame(4, 2, QImage::Format_RGB32);
    // A 4 × 2 frame at grey level 100 with one dark pixel of 10 in the top-left corner.
    frame.fill(QColor(100, 100, 100));
    frame.setPixel(0, 0, qRgb(10, 10, 10));
    const QImage shown = Emu::applyPictureLook(frame, look);
    // Mirroring moves the top-left pixel to (3, 0), and with brightness 100 it comes out lighter
    // than 10.
    QVERIFY(qGray(shown.pixel(3, 0)) > qGray(frame.pixel(0, 0))); // mirrored and brighter
    QVERIFY(qGray(shown.pixel(0, 1)) > 100);
    Emu::PictureLook flipped;
    flipped.flip = true;
    // A flip alone moves row 0 to row 1 of the two-row frame, so (0, 1) takes the top-left pixel
    // unchanged.
    QCOMPARE(Emu::applyPictureLook(frame, flipped).pixel(0, 1), frame.pixel(0, 0));
    Emu::PictureLook grey;
    grey.saturation = 0;
    frame.setPixel(1, 1, qRgb(200, 0, 0));
    const QRgb g = Emu::applyPictureLook(frame, grey).pixel(1, 1);
    // Zero saturation turns the pure red pixel grey, with equal red and green.
    QCOMPARE(qRed(g), qGreen(g));
}

QTEST_MAIN(tst_image_settings)
#include "tst_image_settings.moc"

void tst_image_settings::colourPeriods_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("imageMode");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("intoPeriod");
    // Only the "ipc" profile offers colour periods, and the period combo shows only in image mode
    // 0; brightness then goes into the chosen period, otherwise into the plain colour group. Both
    // "ipc" rows still send through the period command.
    QTest::newRow("periods, automatic mode") << QStringLiteral("ipc") << 0 << int(ZR_CMD_IMAGE_COLOUR_SECTION) << true;
    QTest::newRow("periods, another mode") << QStringLiteral("ipc") << 2 << int(ZR_CMD_IMAGE_COLOUR_SECTION) << false;
    QTest::newRow("no periods") << QStringLiteral("nvr") << 0 << int(ZR_CMD_IMAGE_COLOUR) << false;
}

void tst_image_settings::colourPeriods()
{
    QFETCH(QString, profile);
    QFETCH(int, imageMode);
    QFETCH(int, command);
    QFETCH(bool, intoPeriod);
    QVERIFY(m_fixture->open(profile));
    storeChannel(0, [&](Chn &c) {
        // The image mode is stored together with a brightness of 30 for period 1 in that mode's
        // day record.
        c.SetImageMode(imageMode);
        c.GetImageInfo(imageMode, Chn::Day).colourSections.GetEffect(1).SetBrightness(30);
    });
    open();
    auto *period = child<QComboBox>("comboBox_TimePeriod");
    QCOMPARE(period->isVisibleTo(m_page.get()), intoPeriod);
    if (intoPeriod) {
        // The second period's own colours show once it is chosen.
        choose(period, 1);
        QCOMPARE(child<QSlider>("horizontalSlider_Brightness")->value(), 30);
        // Period 1 starts at 18:00 in the factory record.
        QCOMPARE(child<QTimeEdit>("timeEdit_Start")->time(), QTime(18, 0));
    }
    typeLevel(m_page.get(), "horizontalSlider_Brightness", 75);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(PageFixture::sent(command), 1);
    QCOMPARE(Emu::Emulator::instance().commandLog().size(), 1);
    const CZRImageInfo info = stored().GetImageInfo(imageMode, Chn::Day);
    // With a period chosen, 75 lands in period 1 and the plain brightness stays 50; otherwise the
    // plain brightness takes 75 and period 1 keeps 30. Period 0 stays 50 in every row.
    QCOMPARE(info.colour.GetBrightness(), intoPeriod ? 50 : 75);
    QCOMPARE(info.colourSections.GetEffect(1).GetBrightness(), intoPeriod ? 75 : 30);
    QCOMPARE(info.colourSections.GetEffect(0).GetBrightness(), 50);
}

// The colour periods and the day of the regular mode are edited as times; a period the device
// cannot take goes back to the device's times.
void tst_image_settings::periodTimesAndDayPeriod()
{
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    open();
    // setTime() alone does not emit editingFinished(), so enterTime emits it to have the page
    // commit the time as it would when the operator leaves the edit.
    const auto enterTime = [](QTimeEdit *edit, const QTime &time) {
        edit->setTime(time);
        emit edit->editingFinished();
    };
    enterTime(child<QTimeEdit>("timeEdit_End"), QTime(19, 30));
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // Section 0 now ends at 19 × 3600 + 30 × 60 = 70200 seconds.
    QCOMPARE(stored().GetImageInfo(0, Chn::Day).colourSections.GetEnd(0), 19 * 3600 + 30 * 60);
    // An empty period is refused and the edit shows what the device kept.
    enterTime(child<QTimeEdit>("timeEdit_End"), QTime(6, 0));
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    // The refused end is replaced in the edit by the 19:30 the device kept.
    QCOMPARE(child<QTimeEdit>("timeEdit_End")->time(), QTime(19, 30));

    // The day start edit shows only in regular mode.
    QVERIFY(!child<QTimeEdit>("timeEdit_dayStartTime")->isVisibleTo(m_page.get()));
    choose(child<QComboBox>("comboBox_DayNight"), Chn::RegularMode);
    QVERIFY(child<QTimeEdit>("timeEdit_dayStartTime")->isVisibleTo(m_page.get()));
    PageFixture::clearSent();
    enterTime(child<QTimeEdit>("timeEdit_dayStartTime"), QTime(7, 15));
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_DAYNIGHT), 1);
    // One day/night command carries the new day start 7 × 3600 + 15 × 60 = 26100 into both the day
    // and the night record of regular mode.
    for (int half : {Chn::Day, Chn::Night})
        QCOMPARE(stored().GetImageInfo(Chn::RegularMode, half).dayNight.GetDayStart(), 7 * 3600 + 15 * 60);
    // A day that ends before it starts is refused.
    enterTime(child<QTimeEdit>("timeEdit_dayEndTime"), QTime(5, 0));
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    // The device keeps its day end of 18 × 3600 = 64800, and the edit shows 18:00 again.
    QCOMPARE(stored().GetImageInfo(Chn::RegularMode, Chn::Day).dayNight.GetDayEnd(), 18 * 3600);
    QCOMPARE(child<QTimeEdit>("timeEdit_dayEndTime")->time(), QTime(18, 0));
}

void tst_image_settings::backlightAreaDrawnOnPicture()
{
    open();
    m_page->resize(1200, 700);
    // The page is shown and exposed so isVisible() reflects real visibility and the overlay has an
    // on-screen size for the drag.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(!child<QRadioButton>("radioButton_Define")->isVisible());
    // The define radio appears only once backlight compensation is chosen, with the default area
    // selected.
    choose(child<QComboBox>("comboBox_Backlight"), CZRImageBacklight::Blc);
    auto *define = child<QRadioButton>("radioButton_Define");
    QVERIFY(define->isVisible());
    QVERIFY(child<QRadioButton>("radioButton_Default")->isChecked());
    QTest::mouseClick(define, Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K8448_DrawBacklightArea"));

    // The operator drags a rectangle over the left half of the picture.
    INFRA::DrawGraph *overlay = m_page->drawGraph();
    QVERIFY(overlay);
    // The drag runs from a tenth to half of the overlay's size, passing through the midpoint of
    // the two.
    const QPoint from(overlay->width() / 10, overlay->height() / 10);
    const QPoint to(overlay->width() / 2, overlay->height() / 2);
    MouseDrag::drag(overlay, {from, (from + to) / 2, to});
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    CZRImageBacklight b = stored().GetImageInfo(0, Chn::Day).backlight;
    QVERIFY(b.GetUserArea());
    // The stored area is checked against expected coordinates allowing 40 units either way, and
    // the overlay keeps the single drawn rectangle.
    QVERIFY(qAbs(b.GetAreaX() - 819) < 40);
    QVERIFY(qAbs(b.GetAreaX() + b.GetAreaWidth() - 4096) < 40);
    QVERIFY(qAbs(b.GetAreaY() + b.GetAreaHeight() - 4096) < 40);
    QCOMPARE(overlay->GetRect().size(), 1);

    // Back to the device's own area: the drawing goes.
    QTest::mouseClick(child<QRadioButton>("radioButton_Default"), Qt::LeftButton);
    b = stored().GetImageInfo(0, Chn::Day).backlight;
    QVERIFY(!b.GetUserArea());
    QVERIFY(overlay->GetRect().isEmpty());
    // Choosing the default area clears the user flag and the drawing; three backlight commands
    // have been sent since the page loaded.
    QCOMPARE(PageFixture::sent(ZR_CMD_IMAGE_BACKLIGHT), 3);
}

void tst_image_settings::rowsFollowTheChoices()
{
    // isVisibleTo the page checks the visibility flags up to the page, so it answers while the
    // page itself is not shown.
    const auto shown = [this](const char *name) { return child<QWidget>(name)->isVisibleTo(m_page.get()); };
    // A recorder's channel has none of the camera's lights.
    open(QStringLiteral("nvr"));
    for (const char *name : {"comboBox_FillLightType", "comboBox_FillLightMode_2", "comboBox_SmartLight",
                             "hSlider_IlluminatorDelay", "radioBtn_Left_2", "comboBox_TimePeriod"})
        QVERIFY2(!shown(name), name);
    QVERIFY(shown("comboBox_SmartIR"));
    // The "nvr" page and fixture are dropped and a fresh fixture is made, so open() opens the
    // "ipc" profile instead of reusing the open device.
    m_page.reset();
    m_fixture = std::make_unique<PageFixture>();

    open(QStringLiteral("ipc"));
    // Infrared operating mode: the infrared light's rows only.
    QVERIFY(shown("comboBox_FillLightMode"));
    QVERIFY(!shown("comboBox_FillLightMode_2"));
    choose(child<QComboBox>("comboBox_FillLightType"), CZRImageDayNight::WarmType);
    QVERIFY(!shown("comboBox_FillLightMode"));
    QVERIFY(shown("comboBox_FillLightMode_2"));
    QVERIFY(!shown("horizontalSlider_LowBeam"));
    choose(child<QComboBox>("comboBox_FillLightMode_2"), CZRImageWarmLight::ByHand);
    for (const char *name : {"horizontalSlider_Highbeam_2", "horizontalSlider_LowBeam", "hSlider_IlluminatorDelay",
                             "radioBtn_Left_2"})
        QVERIFY2(shown(name), name);
    // The beams keep to the camera's limits.
    QCOMPARE(child<QSlider>("horizontalSlider_Highbeam")->minimum(), 10);
    QCOMPARE(child<QSlider>("horizontalSlider_Highbeam")->maximum(), 90);
    // The LPR row shows only in the LPR exposure mode, with the night LPR setting listed first.
    QVERIFY(!shown("comboBox_LPR"));
    choose(child<QComboBox>("comboBox_ExposureMode"), CZRCameraExpCfg::LprMode);
    QVERIFY(shown("comboBox_LPR"));
    QCOMPARE(child<QComboBox>("comboBox_LPR")->itemText(0), QStringLiteral("K6813_LPRNight"));
}

// A camera that sends values beyond every range: the page shows what it can, bounded, and sends
// nothing until the operator changes something.
void tst_image_settings::brokenRecordLoadsWithoutSending()
{
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    CZRCameraImageCfg cfg = heldRecord<CZRCameraImageCfg>(m_fixture->key(), ZR_CMD_GET_IMAGECFG, 0);
    // hostileImageCfg rewrites the held record so its values fall outside their ranges before the
    // page loads.
    Emu::hostileImageCfg(cfg);
    m_fixture->put(ZR_CMD_GET_IMAGECFG, 0, cfg);
    open();
    m_page->show();
    QVERIFY(child<QWidget>("widget_settings")->isEnabled());
    QVERIFY(Emu::Emulator::instance().commandLog().isEmpty());
    // Lists built from out-of-range indices are bounded by their ranges: the shutter list holds
    // ExpTimeIndexRange.max + 1 entries and the noise list LevelRange.max + 1, and the brightness
    // edit shows 100.
    QCOMPARE(child<QComboBox>("comboBox_ExposureTime")->count(), CZRCameraExpCfg::ExpTimeIndexRange.max + 1);
    QCOMPARE(child<QComboBox>("comboBox_NoiseLevel")->count(), CZRCameraNrCfg::LevelRange.max + 1);
    QCOMPARE(child<QLineEdit>("horizontalSlider_Brightness_edit")->text(), QStringLiteral("100"));
    // The day period and the colour period stay within the day.
    for (const char *name : {"timeEdit_dayStartTime", "timeEdit_dayEndTime", "timeEdit_Start", "timeEdit_End"})
        QVERIFY2(child<QTimeEdit>(name)->time().isValid(), name);
    // Still no command after the form was inspected: bounding the values for display writes
    // nothing back.
    QVERIFY(Emu::Emulator::instance().commandLog().isEmpty());
}
