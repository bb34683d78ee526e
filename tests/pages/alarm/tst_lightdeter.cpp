// The white-light deterrence page as an operator uses it: load a channel, change the light, save,
// edit its periods, copy it to other cameras, and what happens on a camera without a white light
// or when the device fails.

#include "editors/ShowTimePeriod.h"
#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "pages/alarm/lightdeter.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "PageWidgets.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The same key opens the device and looks up its records in the emulator.
const QString kDevice = QStringLiteral("nvr");

// Reads the record straight from the emulator rather than through the page, so it shows what a
// save really stored.
CZRLightDeterCfg stored(int channel)
{
    CZRLightDeterCfg cfg(channel);
    Emu::Emulator::instance().storedObject(kDevice, ZR_CMD_GET_LIGHTDETER, channel, &cfg);
    return cfg;
}

// Puts a record on the device as if the camera had reported it.
void put(const CZRLightDeterCfg &cfg)
{
    // The result of withDevice is checked, so a device that is not found fails the test.
    QVERIFY(Emu::Emulator::instance().withDevice(kDevice, [&](Emu::Device &d) {
        d.store(ZR_CMD_GET_LIGHTDETER, cfg.GetChannel(), cfg);
    }));
}

CZRLightDeterCfg read(ZRHandle h, int channel)
{
    CZRLightDeterCfg cfg(channel);
    // The read has a 5000 ms limit. A failure aborts the whole run with qFatal, since this helper
    // cannot fail a test through QVERIFY.
    if (ZRDeviceIoControl(h, ZR_CMD_GET_LIGHTDETER, nullptr, &cfg, 5000) != ZR_OK)
        qFatal("cannot read channel %d", channel);
    return cfg;
}

} // namespace

class tst_lightdeter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void loadSaveAndChannelChange();
    void cameraWithoutWhiteLight();
    void failedReadAndWrite_data();
    void failedReadAndWrite();
    void durationIsBounded_data();
    void durationIsBounded();
    void scheduleIsSavedWithThePage();
    void copyReportsCamerasWithoutLight();

private:
    void open();
    template<typename T> T *child(const char *name) const { return pageWidget<T>(m_page.get(), name); }
    QString note() const { return child<QLabel>("labelNote")->text(); }
    void save() { QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton); }

    // The fixture owns the open recorder, and the page is loaded from it.
    std::unique_ptr<PageFixture> m_device;
    std::unique_ptr<lightdeter> m_page;
    ZRHandle m_handle = 0;
};

void tst_lightdeter::init()
{
    // The page is released before the emulator is reset and the fixture replaced, so each test
    // starts with no page on a fresh recorder.
    m_page.reset();
    Emu::Emulator::instance().resetAll();
    m_device = std::make_unique<PageFixture>();
    if (!m_device->open(kDevice))
        qFatal("cannot open the recorder");
    m_handle = m_device->handle();
}

void tst_lightdeter::open()
{
    m_page = m_device->load<lightdeter>();
}

void tst_lightdeter::loadSaveAndChannelChange()
{
    // Channel index 2 is set up on the device before the page is opened, so the page must read it
    // on a channel change rather than carry it from the load.
    CZRLightDeterCfg three = read(m_handle, 2);
    three.SetEnabled(true);
    three.SetLightType(CZRLightDeterCfg::MidFlicker);
    three.SetTracking(true);
    three.SetDuration(120);
    put(three);
    open();
    auto *channel = child<QComboBox>("cb_channels");
    QCOMPARE(channel->count(), 16);
    // The page opens on a channel other than 2, which starts with the light off.
    QVERIFY(!child<QCheckBox>("cb_enable")->isChecked());

    QSignalSpy preview(m_page.get(), &CommonWidget::notePreview);
    // Choosing channel 2 asks for its live picture once, with the channel index.
    channel->setCurrentIndex(channel->findData(2));
    QCOMPARE(preview.count(), 1);
    QCOMPARE(preview.at(0).at(0).toInt(), 2);
    QVERIFY(child<QCheckBox>("cb_enable")->isChecked());
    QCOMPARE(child<QComboBox>("cb_lightType")->currentText(), QStringLiteral("K7062_MidFlicker"));
    QVERIFY(child<QCheckBox>("cb_tracking")->isChecked());
    QCOMPARE(child<QLineEdit>("lineEdit_duration")->text(), QStringLiteral("120"));

    // Light type index 3 is stored as HighFlicker.
    child<QComboBox>("cb_lightType")->setCurrentIndex(3);
    child<QCheckBox>("cb_tracking")->setChecked(false);
    child<QLineEdit>("lineEdit_duration")->setText(QStringLiteral("45"));
    save();
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRLightDeterCfg after = stored(2);
    QVERIFY(after.GetEnabled());
    QCOMPARE(after.GetLightType(), int(CZRLightDeterCfg::HighFlicker));
    QVERIFY(!after.GetTracking());
    QCOMPARE(after.GetDuration(), 45);
    // After a save, the page's own copy matches what the device holds.
    QCOMPARE(*m_page->lightCfg(), after);
}

void tst_lightdeter::cameraWithoutWhiteLight()
{
    // With channel 0 marked as having no white light, every control and the save and copy buttons
    // are disabled.
    CZRLightDeterCfg none = read(m_handle, 0);
    none.SetSupported(false);
    put(none);
    open();
    for (const char *name : {"cb_enable", "cb_lightType", "cb_tracking", "lineEdit_duration", "btn_period", "btn_save",
                             "btn_copy"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    // The next camera has one: the page is editable again.
    child<QComboBox>("cb_channels")->setCurrentIndex(1);
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(child<QComboBox>("cb_lightType")->isEnabled());
}

void tst_lightdeter::failedReadAndWrite_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("time-out") << int(ZR_ERR_TIMEOUT);
    QTest::newRow("refused") << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_lightdeter::failedReadAndWrite()
{
    QFETCH(int, error);
    Emu::Emulator &emu = Emu::Emulator::instance();
    open();
    const CZRLightDeterCfg before = stored(0);
    child<QCheckBox>("cb_enable")->setChecked(true);
    // The next set command fails with the given error. The device keeps its old record and the
    // screen keeps the edit, but the page's copy does not take it.
    emu.failNext(ZR_CMD_SET_LIGHTDETER, error);
    save();
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(stored(0), before);
    QVERIFY(child<QCheckBox>("cb_enable")->isChecked());
    QVERIFY(!m_page->lightCfg()->GetEnabled());
    // A failed read leaves the screen and offers nothing to save.
    emu.failNext(ZR_CMD_GET_LIGHTDETER, error);
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    QVERIFY(!child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(child<QCheckBox>("cb_enable")->isChecked());
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(!child<QCheckBox>("cb_enable")->isChecked());
}

void tst_lightdeter::durationIsBounded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("within") << "60" << false;
    QTest::newRow("below the least") << "1" << true;
    QTest::newRow("above the most") << "9999" << true;
    QTest::newRow("emptied") << "" << true;
}

void tst_lightdeter::durationIsBounded()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    open();
    const int before = stored(0).GetDuration();
    child<QLineEdit>("lineEdit_duration")->setText(typed);
    save();
    if (!refused) {
        QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(stored(0).GetDuration(), typed.toInt());
        return;
    }
    // Nothing is brought into range behind the operator's back: the save stops and says why.
    QVERIFY2(note().startsWith(QLatin1String("K9270_FieldRefused K6415_LengthOfTime K9271_NumberBetween 5 300")),
             qPrintable(note()));
    QCOMPARE(stored(0).GetDuration(), before);
}

void tst_lightdeter::scheduleIsSavedWithThePage()
{
    open();
    const CZRAlarmScheduleCfg before = stored(0).Schedule();
    // Monday needs at least one period for the edit below to replace its first.
    QVERIFY(before.GetPeriodCount(ZRWEEKDAY_MONDAY) > 0);
    CZRAlarmScheduleCfg edited = before;
    *edited.GetPeriod(ZRWEEKDAY_MONDAY, 0) =
        CZRTimePeriod(CZRTime(2000, 1, 1, 19, 0, 0), CZRTime(2000, 1, 1, 23, 0, 0), ZRDEFENSE_ALARM);
    DialogResponder dialogs;
    // The dialog is shown the stored schedule and accepted with the edited one. The device still
    // holds the old schedule until the page is saved.
    dialogs.expect<ShowTimePeriod>([&](ShowTimePeriod *d) {
        QVERIFY(d->schedule() == before);
        d->setSchedule(edited);
        d->done(1);
    });
    QTest::mouseClick(child<QPushButton>("btn_period"), Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(stored(0).Schedule() == before);
    save();
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(stored(0).Schedule() == edited);
}

void tst_lightdeter::copyReportsCamerasWithoutLight()
{
    // Channel 2 has no white light, and channel 3 keeps three periods a day.
    CZRLightDeterCfg none = read(m_handle, 2);
    none.SetSupported(false);
    put(none);
    // Channel 4 keeps three periods a day where the others keep two: it takes all but the schedule.
    CZRLightDeterCfg threeSlots = read(m_handle, 3);
    threeSlots.Schedule() = CZRAlarmScheduleCfg(3);
    put(threeSlots);
    open();
    // Light type index 1 is stored as LowFlicker, which the copies must carry.
    child<QComboBox>("cb_lightType")->setCurrentIndex(1);
    child<QCheckBox>("cb_enable")->setChecked(true);
    save();
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));

    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        // Channels 1, 2 and 3 are picked for the copy. The channel numbers in the messages are one
        // higher, so channel 2 is reported as 3 and channel 3 as 4.
        for (int c : {1, 2, 3})
            d->channelButton(c)->click();
        d->onBtnOk();
    });
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("K9310_CopyFailedChannels 3"));
    QTest::mouseClick(child<QPushButton>("btn_copy"), Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(note(), QStringLiteral("K9201_CopiedExcept K9202_CopyKeptSchedule 4"));
    // Channels 1 and 3 take the light settings but keep their own channel numbers. Channel 2 stays
    // off, and channel 3 keeps its three periods.
    for (int c : {1, 3}) {
        QVERIFY(stored(c).GetEnabled());
        QCOMPARE(stored(c).GetLightType(), int(CZRLightDeterCfg::LowFlicker));
        QCOMPARE(stored(c).GetChannel(), c);
    }
    QVERIFY(!stored(2).GetEnabled());
    QCOMPARE(stored(3).Schedule().GetPeriodCount(ZRWEEKDAY_MONDAY), 3);
}

QTEST_MAIN(tst_lightdeter)
#include "tst_lightdeter.moc"
