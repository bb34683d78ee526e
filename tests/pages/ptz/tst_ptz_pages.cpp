// The PTZ pages as an operator uses them: what a load offers, what a save sends and stores, the
// control panel's actions on the chosen channel, and the live picture following the camera.
// The plain fields' round trip is the gate's.

#include "emulator/EmuPtz.h"
#include "emulator/EmuScene.h"
#include "emulator/Emulator.h"
#include "pages/ptz/PTZCommon.h"
#include "infra/MessageBox.h"
#include "pages/ptz/PtzConfigClear.h"
#include "pages/ptz/PtzOSDCfg.h"
#include "pages/ptz/PtzSmartTrack.h"
#include "pages/ptz/PtzWatch.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRStream.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {

// Nests PTZ overrides under the profile's "ptz" key, the shape f.open takes as its second
// argument.
QJsonObject ptzProfile(const QJsonObject &ptz)
{
    return {{QStringLiteral("ptz"), ptz}};
}

// Selects by item data, not by index or text, so the tests hold even when a list is reordered. If
// no item carries the value, the QVERIFY2 records a failure naming it.
void choose(QComboBox *combo, int data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item with data %1").arg(data)));
    combo->setCurrentIndex(index);
}

// Keystrokes go through the field's validator; trackTimeKeepsTheDomesRange relies on this to turn
// "1200" into "120".
void retype(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Item data in list order, as ints, for comparing whole lists at once.
QVector<int> comboData(const QComboBox *combo)
{
    QVector<int> data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toInt();
    return data;
}

// Gets the emulated camera's view for a channel at the emulator clock's current time. withDevice
// hands the lambda the device for the fixture's key.
Emu::SceneView viewOf(const PageFixture &f, int channel)
{
    Emu::SceneView view;
    Emu::Emulator &emu = Emu::Emulator::instance();
    emu.withDevice(f.key(), [&](Emu::Device &d) { view = Emu::Ptz::viewAt(d, channel, emu.clock().nowMs()); });
    return view;
}

// The channel's stored PTZ data. The tests read element 0 after clearing presets and element 1
// after a failed tour clear.
QVector<int> ptzDataOf(const PageFixture &f, int channel)
{
    QVector<int> data;
    Emu::Emulator::instance().withDevice(f.key(), [&](Emu::Device &d) { data = Emu::Ptz::storedData(d, channel); });
    return data;
}

// The clear requests the device took, oldest first.
QVector<unsigned> clearRequests(const PageFixture &f)
{
    QVector<unsigned> flags;
    for (const Emu::WriteRecord &w : Emu::Emulator::instance().writeLog(f.key()))
        if (w.code == ZR_CMD_PTZ_CLEAR)
            flags << static_cast<const CZRPTZCfgClear &>(*w.object).GetFlags();
    return flags;
}

// The clear boxes in bit order: box i is enabled when bit i of the dome's clear mask is set, and
// checked boxes set the same bit in the flags sent.
const char *const kClearBoxes[] = {"checkBox_clearAllPreSet",       "checkBox_clearAllTour",
                                   "checkBox_clearPatternScans",    "checkBox_clearAllPrivacyBlock",
                                   "checkBox_limitSetting",         "checkBox_clearPositionTasks",
                                   "checkBox_clearAllLookout"};

} // namespace

class tst_ptz_pages : public QObject
{
    Q_OBJECT
private slots:
    // Resets the emulator before each test and data row.
    void init() { Emu::Emulator::instance().resetAll(); }

    // --- clearing stored PTZ data -------------------------------------------------------------

    void clearOffersWhatTheDomeAllows_data()
    {
        // Each row gives the dome's clear mask and the flags expected in the single clear request.
        // With mask 0 no box can be ticked, yet a request still goes out, with flags 0.
        QTest::addColumn<int>("mask");
        QTest::addColumn<unsigned>("sent");
        QTest::newRow("nothing allowed: seven cleared flags") << 0 << 0u;
        // 0b101 sets bits 0 and 2, enabling the preset and pattern-scan boxes but not tours.
        QTest::newRow("presets and patterns only") << 0b101 << 0b101u;
        QTest::newRow("everything") << 0x7F << 0x7Fu;
    }
    void clearOffersWhatTheDomeAllows()
    {
        QFETCH(int, mask);
        QFETCH(unsigned, sent);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("ipc"), ptzProfile({{QStringLiteral("clearMask"), mask}})));
        auto page = f.load<PtzConfigClear>();
        for (int flag = 0; flag < 7; ++flag)
            QCOMPARE(PageFixture::child<QCheckBox>(*page, kClearBoxes[flag])->isEnabled(), bool(mask >> flag & 1));
        // "Select all" touches only the boxes the dome allows.
        auto *all = PageFixture::child<QCheckBox>(*page, "checkBox_selectAll");
        // With nothing allowed, select-all may itself be disabled, and the click is skipped.
        if (all->isEnabled())
            all->click();
        for (int flag = 0; flag < 7; ++flag)
            QCOMPARE(PageFixture::child<QCheckBox>(*page, kClearBoxes[flag])->isChecked(), bool(mask >> flag & 1));
        // The answer is queued before save, because save shows the confirmation box and waits on
        // it.
        f.answerNextBox(QStringLiteral("K9119_ClearPtzDataTip"), INFRA::MessageBox::Ok);
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // Exactly one request was taken, and its flags equal the allowed mask.
        QCOMPARE(clearRequests(f), QVector<unsigned>{sent});
    }

    void clearEmptiesTheChosenChannelOnly()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<PtzConfigClear>();
        // Channel 0's data is captured before any change, so the last checks can prove it was left
        // untouched.
        const QVector<int> before = ptzDataOf(f, 0);
        // Presets must exist beforehand, or clearing them would prove nothing.
        QVERIFY(before.at(0) > 0);
        choose(PageFixture::child<QComboBox>(*page, "comboBox_channel"), 2);
        PageFixture::child<QCheckBox>(*page, "checkBox_clearAllPreSet")->click();
        // Cancel, as Enter would, clears nothing.
        f.answerNextBox(QStringLiteral("K9119_ClearPtzDataTip"), INFRA::MessageBox::Cancel);
        f.save(*page);
        // After Cancel, channel 2's presets are still there.
        QVERIFY(ptzDataOf(f, 2).at(0) > 0);
        f.answerNextBox(QStringLiteral("K9119_ClearPtzDataTip"), INFRA::MessageBox::Ok);
        f.save(*page);
        QCOMPARE(ptzDataOf(f, 2).at(0), 0);
        // Only presets were ticked, so channel 2's tours keep their value.
        QCOMPARE(ptzDataOf(f, 2).at(1), before.at(1));
        QCOMPARE(ptzDataOf(f, 0), before);
        // What was cleared is not offered for clearing again.
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "checkBox_clearAllPreSet")->isChecked());
    }

    void clearFailures()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("ipc")));
        // Without the ability read, the page cannot tell which boxes to offer, so every control
        // that could start a clear is disabled.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_PTZ_CLEAR_ABILITY, ZR_ERR_TIMEOUT);
        auto page = f.load<PtzConfigClear>();
        for (const char *name : kClearBoxes)
            QVERIFY2(!PageFixture::child<QCheckBox>(*page, name)->isEnabled(), name);
        for (const char *name : {"checkBox_selectAll", "comboBox_channel", "pushButton_save"})
            QVERIFY2(!PageFixture::child<QWidget>(*page, name)->isEnabled(), name);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        // Refresh stays enabled as the only way to recover.
        QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_refresh")->isEnabled());

        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_refresh"), Qt::LeftButton);
        QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_save")->isEnabled());
        PageFixture::child<QCheckBox>(*page, "checkBox_clearAllTour")->click();
        // Armed after the refresh, so it fails only the clear write and not the refresh's reads.
        Emu::Emulator::instance().failNext(ZR_CMD_PTZ_CLEAR, ZR_ERR_FAILED);
        f.answerNextBox(QStringLiteral("K9119_ClearPtzDataTip"), INFRA::MessageBox::Ok);
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        // The tours survive the failed clear.
        QVERIFY(ptzDataOf(f, 0).at(1) > 0);
        // The request stays for another try.
        QVERIFY(PageFixture::child<QCheckBox>(*page, "checkBox_clearAllTour")->isChecked());
    }

    // --- watch ---------------------------------------------------------------------------------

    void watchOffersTheSupportedModesOnly()
    {
        PageFixture f;
        // One watch mode with code 5 and three presets, so the number list should hold exactly 1
        // to 3.
        QVERIFY(f.open(QStringLiteral("ipc"), ptzProfile({{QStringLiteral("watchModes"), QJsonArray{5}},
                                                          {QStringLiteral("presets"), 3}})));
        auto page = f.load<PtzWatch>();
        auto *modes = PageFixture::child<QComboBox>(*page, "comboBox_watchMode");
        QCOMPARE(modes->count(), 1);
        QCOMPARE(modes->itemText(0), QStringLiteral("K6447_Preset"));
        // The item's data is the device's mode code, while its text is the translated name.
        QCOMPARE(modes->itemData(0).toInt(), 5);
        auto *numbers = PageFixture::child<QComboBox>(*page, "comboBox_watchModeNum");
        QVERIFY(numbers->isVisible());
        QCOMPARE(comboData(numbers), (QVector<int>{1, 2, 3}));
    }

    void watchSavesTheShownChannel()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<PtzWatch>();
        auto *numbers = PageFixture::child<QComboBox>(*page, "comboBox_watchModeNum");
        choose(PageFixture::child<QComboBox>(*page, "comboBox_channel"), 3);
        PageFixture::child<QCheckBox>(*page, "checkBox_beginWatch")->click();
        retype(PageFixture::child<QLineEdit>(*page, "lineEdit_watchWaitTime"), QStringLiteral("90"));
        // Patrol scan has numbers; frame scan has none and hides the list.
        choose(PageFixture::child<QComboBox>(*page, "comboBox_watchMode"), 3);
        QVERIFY(numbers->isVisible());
        // For mode 3 the number list holds eight entries.
        QCOMPARE(numbers->count(), 8);
        choose(numbers, 6);
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // Read with no channel, the whole watch config comes back with one Info entry per channel.
        // Both entries are checked for null before use.
        CZRPTZWatchCfg held = f.stored<CZRPTZWatchCfg>(ZR_CMD_GET_PTZ_WATCH);
        QVERIFY(held.Info(3) && held.Info(0));
        QCOMPARE(held.Info(3)->GetEnabled(), true);
        QCOMPARE(held.Info(3)->GetWaitTime(), 90);
        QCOMPARE(held.Info(3)->GetWatchMode(), 3);
        QCOMPARE(held.Info(3)->GetWatchModeNumber(), 6);
        // Channel 0 was never edited and stays off.
        QCOMPARE(held.Info(0)->GetEnabled(), false);

        // Mode 1 has no numbers, so the list is hidden.
        choose(PageFixture::child<QComboBox>(*page, "comboBox_watchMode"), 1);
        QVERIFY(!numbers->isVisible());
        f.save(*page);
        held = f.stored<CZRPTZWatchCfg>(ZR_CMD_GET_PTZ_WATCH);
        QCOMPARE(held.Info(3)->GetWatchMode(), 1);
        QCOMPARE(held.Info(3)->GetWatchModeNumber(), 6); // not sent while hidden

        // Another channel shows its own entry.
        choose(PageFixture::child<QComboBox>(*page, "comboBox_channel"), 0);
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "checkBox_beginWatch")->isChecked());
        // 30 is the default stored waiting time, the same value the range test expects to survive.
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_watchWaitTime")->text(), QStringLiteral("30"));
    }

    // A waiting time outside the dome's range is refused: nothing is sent, the device keeps its.
    void watchWaitingTimeOutsideItsRange_data()
    {
        // The field accepts these keystrokes as typed; the range check happens only at save.
        QTest::addColumn<QString>("typed");
        QTest::newRow("below the minimum") << QStringLiteral("4");
        QTest::newRow("above the maximum") << QStringLiteral("721");
        QTest::newRow("empty") << QString();
    }
    void watchWaitingTimeOutsideItsRange()
    {
        QFETCH(QString, typed);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("ipc")));
        auto page = f.load<PtzWatch>();
        auto *wait = PageFixture::child<QLineEdit>(*page, "lineEdit_watchWaitTime");
        retype(wait, typed);
        // The text stays exactly as typed: nothing is refused per key here, unlike the PTZ
        // address.
        QCOMPARE(wait->text(), typed);
        // Cleared so the count below shows no write at all, rather than one that failed.
        PageFixture::clearSent();
        f.save(*page);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_PTZ_WATCH), 0);
        QVERIFY(PageFixture::note(*page) != QStringLiteral("K0646_SaveSuccess"));
        // The device keeps its default of 30.
        QCOMPARE(f.stored<CZRPTZWatchCfg>(ZR_CMD_GET_PTZ_WATCH).Info(0)->GetWaitTime(), 30);
    }

    void watchFailures()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("ipc")));
        Emu::Emulator::instance().failNext(ZR_CMD_GET_PTZ_WATCH, ZR_ERR_TIMEOUT);
        auto page = f.load<PtzWatch>();
        // Nothing was read, so nothing may be written over the device's settings.
        QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_save")->isEnabled());
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));

        // Only the first read was armed to fail, so the refresh loads and save becomes enabled.
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_refreshData"), Qt::LeftButton);
        QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_save")->isEnabled());
        PageFixture::child<QCheckBox>(*page, "checkBox_beginWatch")->click();
        Emu::Emulator::instance().failNext(ZR_CMD_SET_PTZ_WATCH, ZR_ERR_FAILED);
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        // Watch on channel 0 stays off after the failed write.
        QCOMPARE(f.stored<CZRPTZWatchCfg>(ZR_CMD_GET_PTZ_WATCH).Info(0)->GetEnabled(), false);
    }

    // --- captions ------------------------------------------------------------------------------

    void captionsOfferSupportedOptionsAndKeepAHiddenAzimuth()
    {
        PageFixture f;
        // The profile hides azimuth while the stored OSD holds azimuth display 3; put replaces
        // channel 0's stored OSD before the page reads it.
        QVERIFY(f.open(QStringLiteral("ipc"), ptzProfile({{QStringLiteral("azimuth"), 0}})));
        CZRPTZOSDCfg osd;
        // 0b00011 offers zoom values 0 and 1: bit n allows value n, as the combo data check below
        // shows.
        osd.SetZoomSupport(0b00011);
        osd.SetAzimuthDisplay(3);
        osd.SetAzimuthPresent(false);
        f.put(ZR_CMD_GET_PTZ_OSD, 0, osd);
        auto page = f.load<PtzOSDCfg>();
        auto *zoom = PageFixture::child<QComboBox>(*page, "comboBox_shot");
        QCOMPARE(comboData(zoom), (QVector<int>{0, 1}));
        QCOMPARE(zoom->itemText(0), QStringLiteral("K0070_Close"));
        QCOMPARE(zoom->itemText(1), QStringLiteral("K6411_Open"));
        QVERIFY(!PageFixture::child<QComboBox>(*page, "comboBox_azimuth")->isVisible());

        choose(zoom, 0);
        choose(PageFixture::child<QComboBox>(*page, "comboBox_presetCaption"), 4);
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRPTZOSDCfg held = f.stored<CZRPTZOSDCfg>(ZR_CMD_GET_PTZ_OSD);
        QCOMPARE(held.GetZoomDisplay(), 0);
        QCOMPARE(held.GetPresetTitleDisplay(), 4);
        // The hidden azimuth value 3 survives the save.
        QCOMPARE(held.GetAzimuthDisplay(), 3);
        // What the page sent, not only what the device kept.
        const auto log = Emu::Emulator::instance().writeLog(f.key());
        // The last write is this save's OSD request, and it carried 3. The page sent back the
        // value it loaded, not a default that the device happened to ignore.
        QCOMPARE(static_cast<const CZRPTZOSDCfg &>(*log.last().object).GetAzimuthDisplay(), 3);
    }

    // --- smart tracking and the control panel ------------------------------------------------

    void trackTimeKeepsTheDomesRange_data()
    {
        // The dome's range is 10 to 120. "121" has no more digits than 120 and is kept as typed;
        // "1200" loses its fourth digit; "9" is kept until save.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside") << QStringLiteral("45") << QStringLiteral("45");
        QTest::newRow("above the maximum") << QStringLiteral("121") << QStringLiteral("121");
        QTest::newRow("more digits than the maximum") << QStringLiteral("1200") << QStringLiteral("120");
        QTest::newRow("below the minimum, at save") << QStringLiteral("9") << QStringLiteral("9");
    }
    void trackTimeKeepsTheDomesRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("ipc"), ptzProfile({{QStringLiteral("trackTime"), QJsonArray{10, 120}}})));
        auto page = f.load<PtzSmartTrack>();
        auto *time = PageFixture::child<QLineEdit>(*page, "lineEditTrackTime");
        // 30 is the loaded stored time.
        QCOMPARE(time->text(), QStringLiteral("30"));
        retype(time, typed);
        QCOMPARE(time->text(), shown);
        // Tracking is switched on too, so a refused save shows up as tracking staying off.
        PageFixture::child<QCheckBox>(*page, "checkBoxSmartTrack")->click();
        f.save(*page);
        const CZRPtzSmartObjectTrack held = f.stored<CZRPtzSmartObjectTrack>(ZR_CMD_GET_PTZ_SMART_TRACK);
        // In every row the stored time is in range, because a refused value never reaches the
        // device.
        QVERIFY(held.TrackTimeRange().contains(held.GetTrackTime()));
        if (shown.toInt() < 10 || shown.toInt() > 120) {
            // Nothing is brought into range: the save stops and names the field.
            QVERIFY2(PageFixture::note(*page).startsWith(QLatin1String("K9270_FieldRefused")), qPrintable(PageFixture::note(*page)));
            QVERIFY(!held.GetSmartTrackEnable());
            QCOMPARE(held.GetTrackTime(), 30);
            return;
        }
        // 17 is the length of "K0646_SaveSuccess", so the note may carry more text after it.
        QCOMPARE(PageFixture::note(*page).left(17), QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(held.GetSmartTrackEnable());
        QCOMPARE(held.GetTrackTime(), shown.toInt());
    }

    void panelDrivesTheChosenChannel()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<PtzSmartTrack>();
        Emu::Emulator &emu = Emu::Emulator::instance();
        choose(PageFixture::child<QComboBox>(*page, "comboBoxChannel"), 2);
        // The log is cleared after the channel switch, so only the button's commands are counted.
        emu.clearPtzLog();

        auto *left = PageFixture::child<QToolButton>(*page, "btnPtzLeft");
        // Press and release each send one command, giving two records.
        QTest::mousePress(left, Qt::LeftButton);
        QTest::mouseRelease(left, Qt::LeftButton);
        auto log = emu.ptzLog();
        QCOMPARE(log.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(log[i].command, 2);
            QCOMPARE(log[i].channel, 2);
            QCOMPARE(log[i].param, 0);
            QCOMPARE(log[i].speed, PTZCommon::DefaultStep);
            QCOMPARE(log[i].y, i); // started, then stopped
        }

        // A new speed counts from the slider's release on.
        auto *slider = PageFixture::child<QSlider>(*page, "hsPtzStepAdjust");
        // setSliderDown around setValue imitates a drag. The page takes the new speed on release,
        // so 7 applies to the zoom click below.
        slider->setSliderDown(true);
        slider->setValue(7);
        slider->setSliderDown(false);
        // The tooltip shows the speed now in use.
        QCOMPARE(slider->toolTip(), QStringLiteral("7"));
        emu.clearPtzLog();
        auto *zoomIn = PageFixture::child<QToolButton>(*page, "btnPtzZoomIn");
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        log = emu.ptzLog();
        // A click is a press and a release, so again two records, both at the new speed.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0].command, 5);
        QCOMPARE(log[0].speed, 7);

        // The centre and a disabled button send nothing.
        emu.clearPtzLog();
        QTest::mouseClick(PageFixture::child<QToolButton>(*page, "btnPtzCenter"), Qt::LeftButton);
        zoomIn->setEnabled(false);
        // A disabled button receives no mouse events, so this click cannot reach the page.
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QVERIFY(emu.ptzLog().isEmpty());
    }

    void livePictureFollowsTheCamera()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        Emu::Emulator &emu = Emu::Emulator::instance();
        // With a manual clock, time moves only through advance, so a hold lasts exactly 1000 ms.
        emu.clock().setManual(true);
        auto page = f.load<PtzSmartTrack>();
        choose(PageFixture::child<QComboBox>(*page, "comboBoxChannel"), 1);

        // The preview stream of channel 1, the one the page now drives.
        const QByteArray url = page->previewUrl(1).toUtf8();
        ZRHandle stream = 0;
        QCOMPARE(ZRStreamOpen(url.constData(), nullptr, &stream), int(ZR_OK));
        // The picture between the captions (the wall clock's time at the top, the zoom below).
        const auto middle = [](const QImage &frame) { return frame.copy(0, 60, 640, 250); };
        // Each check compares the live frame's middle with a scene rendered for the expected view
        // at the same clock time.
        const auto shows = [&](const Emu::SceneView &view) {
            QImage frame;
            return ZRStreamGetFrame(stream, &frame) == ZR_OK
                && middle(frame) == middle(Emu::renderScene(1, emu.clock().nowMs(), view));
        };
        // Before any move, the picture is the default view.
        QVERIFY(shows(Emu::SceneView()));

        // Held for one second at speed 5: the camera turns right, the picture with it.
        auto *right = PageFixture::child<QToolButton>(*page, "btnPtzRight");
        QTest::mousePress(right, Qt::LeftButton);
        emu.clock().advance(1000);
        QTest::mouseRelease(right, Qt::LeftButton);
        const Emu::SceneView turned = viewOf(f, 1);
        // Loose bounds: a one-second hold must turn the camera noticeably, yet well short of 90.
        QVERIFY(turned.pan > 10 && turned.pan < 90);
        emu.clock().advance(1000);
        QCOMPARE(viewOf(f, 1).pan, turned.pan); // stopped at the release
        QCOMPARE(viewOf(f, 0).pan, 0.0);        // another channel's camera did not move
        QVERIFY(shows(turned));
        // The picture has actually changed from the start.
        QVERIFY(!shows(Emu::SceneView()));

        auto *zoomIn = PageFixture::child<QToolButton>(*page, "btnPtzZoomIn");
        QTest::mousePress(zoomIn, Qt::LeftButton);
        emu.clock().advance(1000);
        QTest::mouseRelease(zoomIn, Qt::LeftButton);
        const Emu::SceneView zoomed = viewOf(f, 1);
        QVERIFY(zoomed.zoom > 1.5);
        // Zooming leaves the pan where the turn stopped it.
        QCOMPARE(zoomed.pan, turned.pan);
        QVERIFY(shows(zoomed));
        QVERIFY(!shows(turned));
        QCOMPARE(ZRStreamClose(stream), int(ZR_OK));
    }

    void trackFailures()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("ipc")));
        Emu::Emulator::instance().failNext(ZR_CMD_GET_PTZ_SMART_TRACK, ZR_ERR_TIMEOUT);
        auto page = f.load<PtzSmartTrack>();
        // After the failed read, save is disabled until the refresh below.
        QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButtonSave")->isEnabled());
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButtonRefresh"), Qt::LeftButton);
        PageFixture::child<QCheckBox>(*page, "checkBoxSmartTrack")->click();
        // Armed after the refresh, so only the tracking write fails.
        Emu::Emulator::instance().failNext(ZR_CMD_SET_PTZ_SMART_TRACK, ZR_ERR_FAILED);
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        // Tracking stays off on the device.
        QVERIFY(!f.stored<CZRPtzSmartObjectTrack>(ZR_CMD_GET_PTZ_SMART_TRACK).GetSmartTrackEnable());
    }
};

QTEST_MAIN(tst_ptz_pages)
#include "tst_ptz_pages.moc"
