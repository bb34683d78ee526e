// The alarm event pages as an operator uses them: load a channel, edit, save, copy, and what the
// device and the note line say when something fails.

#include "editors/ShowTimePeriod.h"
#include "editors/selectCopyChannelDlg.h"
#include "emulator/EmuAlarm.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/channelsPanel.h"
#include "pages/alarm/alarmInEvent.h"
#include "pages/alarm/alarmOutEvent.h"
#include "pages/alarm/exceptionHandle.h"
#include "pages/alarm/motionDetectEvent.h"
#include "pages/alarm/netalarmevent.h"
#include "pages/alarm/videoLossEvent.h"
#include "pages/alarm/videoOcclusion.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "shell/Overlay.h"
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
#include <functional>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<AlarmEventPage> makePage(int type)
{
    if (type == ZR_ALARM_MOTION)
        return std::make_unique<motionDetectEvent>();
    if (type == ZR_ALARM_OCCLUSION)
        return std::make_unique<videoOcclusion>();
    if (type == ZR_ALARM_INPUT)
        return std::make_unique<alarmInEvent>();
    if (type == ZR_ALARM_OUTPUT)
        return std::make_unique<alarmOutEvent>();
    if (type == ZR_ALARM_EXCEPTION)
        return std::make_unique<exceptionHandle>();
    if (type == ZR_ALARM_NETWORK_INPUT)
        return std::make_unique<netalarmevent>();
    return std::make_unique<videoLossEvent>();
}

// The configuration the device holds for an event type and channel.
CZRAlarmCfg stored(const QString &device, int type, int channel)
{
    CZRAlarmCfg cfg(type);
    Emu::Emulator::instance().storedObject(device, ZR_CMD_GET_ALARMCFG, Emu::Alarm::storeIndex(type, channel), &cfg);
    return cfg;
}

int countCommands(int code)
{
    int n = 0;
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        n += c.code == code ? 1 : 0;
    return n;
}

} // namespace

class tst_alarm_pages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void loadAndChannelChange_data();
    void loadAndChannelChange();
    void saveWritesAndReloads_data();
    void saveWritesAndReloads();
    void linkageWithoutTargetIsRefused_data();
    void linkageWithoutTargetIsRefused();
    void sectionsFollowCapability();
    void failedReadAndWrite_data();
    void failedReadAndWrite();
    void regionEditsReachTheDevice();
    void scheduleIsSavedWithThePage_data();
    void scheduleIsSavedWithThePage();
    void alarmInputPortSettings();
    void alarmOutputPortSettings();
    void exceptionKinds();
    void networkInputsPerChannel();
    void networkInputLinkageDialog();
    void networkInputDefaults();
    void networkInputCopyKeepsTheInput();
    void copySaysWhatItLeftOut_data();
    void copySaysWhatItLeftOut();
    void occlusionWarningLight();
    void motionConflictCheck_data();
    void motionConflictCheck();
    void copyReportsFailedChannels();
    void copyKeepsChannelKinds();
    void deviceRejectsBadValues_data();
    void deviceRejectsBadValues();
    void motionFilterSave_data();
    void motionFilterSave();
    void motionFilterSwitchesApart_data();
    void motionFilterSwitchesApart();
    void motionFilterReadFailureKeepsDeviceFilters();

private:
    std::unique_ptr<AlarmEventPage> open(int type, const QString &device = QStringLiteral("nvr"));
    template<typename T> T *child(const char *name) const { return pageWidget<T>(m_page, name); }
    QString note() const { return child<QLabel>("labelNote")->text(); }
    void setAbilities(const QString &device, const QVector<int> &functions);
    void editLinkage(const std::function<void()> &edit);
    void putEntry(int type, int channel, const std::function<void(CZRAlarmInfo &)> &change);

    AlarmEventPage *m_page = nullptr;
    // One device session per opened page, as the container gives each page the session's facts.
    std::vector<std::unique_ptr<PageFixture>> m_devices;
};

void tst_alarm_pages::init()
{
    m_devices.clear();
    Emu::Emulator::instance().resetAll();
}

std::unique_ptr<AlarmEventPage> tst_alarm_pages::open(int type, const QString &device)
{
    m_devices.push_back(std::make_unique<PageFixture>());
    if (!m_devices.back()->open(device))
        qFatal("cannot open %s", qPrintable(device));
    std::unique_ptr<AlarmEventPage> page = makePage(type);
    m_devices.back()->attach(*page);
    m_page = page.get();
    page->initData();
    return page;
}

void tst_alarm_pages::setAbilities(const QString &device, const QVector<int> &functions)
{
    QVERIFY(Emu::Emulator::instance().withDevice(device, [&](Emu::Device &d) {
        CZRAbilityFunctionOption ab;
        for (int n : functions)
            ab.SetSupport(ZRFUNCTION_OPTIONAL, n);
        ab.SetSupport(ZRFUNCTION_OPTIONAL_ALARM, 1);
        d.store(ZR_CMD_GET_ABILITY, 0, ab);
    }));
}

// Runs `edit` on the linkage widgets where the page shows them: on the page, or in the linkage
// dialog that its btn_linkage opens, confirmed with the dialog's OK.
void tst_alarm_pages::editLinkage(const std::function<void()> &edit)
{
    auto *button = m_page->findChild<QPushButton *>(QStringLiteral("btn_linkage"));
    if (!button) {
        edit();
        return;
    }
    DialogResponder dialogs;
    dialogs.expect([&](QDialog *d) {
        edit();
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
}

// Changes the entry the device holds for an event type and channel.
void tst_alarm_pages::putEntry(int type, int channel, const std::function<void(CZRAlarmInfo &)> &change)
{
    ZRHandle h = 0;
    QCOMPARE(ZRDeviceOpen(&h, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_OK));
    CZRAlarmCfg cfg(type);
    cfg.SetRelatedChannel(channel);
    QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_ALARMCFG, nullptr, &cfg, 5000), int(ZR_OK));
    ZRDeviceClose(h);
    QVERIFY(cfg.FindAlarmInfo(channel));
    CZRAlarmInfo entry = *cfg.FindAlarmInfo(channel);
    change(entry);
    cfg.SetAlarmInfo(entry);
    QVERIFY(Emu::Emulator::instance().withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
        d.store(ZR_CMD_GET_ALARMCFG, Emu::Alarm::storeIndex(type, channel), cfg);
    }));
}

void tst_alarm_pages::loadAndChannelChange_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("motion") << int(ZR_ALARM_MOTION);
    QTest::newRow("video loss") << int(ZR_ALARM_VIDEO_LOSS);
    QTest::newRow("occlusion") << int(ZR_ALARM_OCCLUSION);
}

void tst_alarm_pages::loadAndChannelChange()
{
    QFETCH(int, type);
    // Channel 3 holds its own settings: sensitivity 5, enabled, recording on channel 3.
    auto page = open(type);
    CZRAlarmCfg cfg(type);
    cfg.SetRelatedChannel(2);
    QCOMPARE(ZRDeviceIoControl(page->deviceHandle(), ZR_CMD_GET_ALARMCFG, nullptr, &cfg, 5000), int(ZR_OK));
    QVERIFY(cfg.FindAlarmInfo(2));
    CZRAlarmInfo entry = *cfg.FindAlarmInfo(2);
    entry.SetEnabled(true);
    entry.General().SetValue(CZRAlarmGeneralCfg::Sensitivity, 5);
    entry.Link().SetRecordmask(0x4);
    cfg.SetAlarmInfo(entry);
    QVERIFY(Emu::Emulator::instance().withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
        d.store(ZR_CMD_GET_ALARMCFG, Emu::Alarm::storeIndex(type, 2), cfg);
    }));

    QSignalSpy preview(page.get(), &CommonWidget::notePreview);
    auto *channel = child<QComboBox>("cb_channel");
    QCOMPARE(channel->count(), 16);
    channel->setCurrentIndex(channel->findData(2));
    QCOMPARE(preview.count(), 1);
    QCOMPARE(preview.at(0).at(0).toInt(), 2);
    QCOMPARE(page->currentChannel(), 2);
    QVERIFY(child<QCheckBox>("cb_enable")->isChecked());
    QCOMPARE(child<channelsPanel>("widget_record")->checkedChannels(), QVector<int>{2});
    auto *sensitivity = child<QComboBox>("cb_sensitive");
    QCOMPARE(!sensitivity->isHidden(), type != ZR_ALARM_VIDEO_LOSS);
    if (type != ZR_ALARM_VIDEO_LOSS)
        QCOMPARE(sensitivity->currentText(), QStringLiteral("K6291_Higher"));
    QCOMPARE(child<QPushButton>("btn_all")->isEnabled(), type == ZR_ALARM_MOTION);
}

void tst_alarm_pages::saveWritesAndReloads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("sensitivity");
    QTest::newRow("motion") << int(ZR_ALARM_MOTION) << true;
    QTest::newRow("video loss") << int(ZR_ALARM_VIDEO_LOSS) << false;
    QTest::newRow("occlusion") << int(ZR_ALARM_OCCLUSION) << true;
    QTest::newRow("network alarm input") << int(ZR_ALARM_NETWORK_INPUT) << false;
}

void tst_alarm_pages::saveWritesAndReloads()
{
    QFETCH(int, type);
    QFETCH(bool, sensitivity);
    auto page = open(type);
    QCOMPARE(!child<QComboBox>("cb_sensitive")->isHidden(), sensitivity);
    if (!child<QCheckBox>("cb_enable")->isChecked())
        child<QCheckBox>("cb_enable")->click();
    if (sensitivity)
        child<QComboBox>("cb_sensitive")->setCurrentIndex(5);
    editLinkage([this] {
        auto *record = child<channelsPanel>("widget_record");
        record->setBtnCheck(0, true);
        record->setBtnCheck(7, true);
        child<QLineEdit>("lineEdit_recordDelay")->setText(QStringLiteral("120"));
        child<QCheckBox>("cb_email")->setChecked(true);
        child<QCheckBox>("cb_alarmout")->setChecked(true);
        child<channelsPanel>("widgetAlarmout")->setBtnCheck(3, true);
    });
    Emu::Emulator::instance().clearCommandLog();
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);

    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg cfg = stored(QStringLiteral("nvr"), type, 0);
    const CZRAlarmInfo *e = cfg.FindAlarmInfo(0);
    QVERIFY(e);
    QVERIFY(e->IsEnabled());
    QCOMPARE(e->Link().GetRecordmask(), quint64(0x81));
    QCOMPARE(e->Link().GetRecordDelay(), 120);
    QVERIFY(e->Link().GetEmailOn());
    QVERIFY(e->Link().GetAlarmOutOn());
    QCOMPARE(e->Link().GetAlarmOutmask(), quint64(0x8));
    if (sensitivity)
        QCOMPARE(e->General().GetValue(CZRAlarmGeneralCfg::Sensitivity), 6);
    // One write, then the page reads the channel again.
    QCOMPARE(countCommands(ZR_CMD_SET_ALARMCFG), 1);
    QCOMPARE(countCommands(ZR_CMD_GET_ALARMCFG), 1);
}

void tst_alarm_pages::linkageWithoutTargetIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("tip");
    QTest::newRow("record") << "cb_record" << "widget_record" << "K6389_ActionRecordTip";
    QTest::newRow("alarm output") << "cb_alarmout" << "widgetAlarmout" << "K6392_ActionAlarmTip";
    QTest::newRow("tour") << "cb_patrol" << "widget_patrol" << "K6391_ActionTourTip";
    QTest::newRow("snapshot") << "cb_captrue" << "widget_captrue" << "K6390_ActionSnapTip";
}

void tst_alarm_pages::linkageWithoutTargetIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, panel);
    QFETCH(QString, tip);
    auto page = open(ZR_ALARM_VIDEO_LOSS);
    child<QCheckBox>(box.toLatin1().constData())->setChecked(true);
    child<channelsPanel>(panel.toLatin1().constData())->setAllCheck(false);
    Emu::Emulator::instance().clearCommandLog();
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed ") + tip);
    QCOMPARE(countCommands(ZR_CMD_SET_ALARMCFG), 0);
}

void tst_alarm_pages::sectionsFollowCapability()
{
    // A device without alarm-output linkage (bit 6) and with ability 183 (no on-screen message).
    Emu::Emulator &emu = Emu::Emulator::instance();
    auto page = open(ZR_ALARM_VIDEO_LOSS);
    CZRAlarmCfg cfg = stored(QStringLiteral("nvr"), ZR_ALARM_VIDEO_LOSS, 0);
    cfg.SetCapability(cfg.GetCapability() & ~(1u << CZRAlarmCfg::LinkAlarmOut));
    CZRAlarmInfo entry = *cfg.FindAlarmInfo(0);
    entry.Link().SetAlarmOutOn(true);
    entry.Link().SetAlarmOutmask(0x5);
    cfg.SetAlarmInfo(entry);
    QVERIFY(emu.withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
        d.store(ZR_CMD_GET_ALARMCFG, Emu::Alarm::storeIndex(ZR_ALARM_VIDEO_LOSS, 0), cfg);
    }));
    setAbilities(QStringLiteral("nvr"), {34, 130, 183});
    auto fresh = open(ZR_ALARM_VIDEO_LOSS);
    QVERIFY(child<QCheckBox>("cb_alarmout")->isHidden());
    QVERIFY(child<channelsPanel>("widgetAlarmout")->isHidden());
    QVERIFY(child<QCheckBox>("cb_screenTip")->isHidden());
    QVERIFY(!child<QCheckBox>("cb_record")->isHidden());
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg after = stored(QStringLiteral("nvr"), ZR_ALARM_VIDEO_LOSS, 0);
    const CZRAlarmInfo *e = after.FindAlarmInfo(0);
    QVERIFY(e->Link().GetAlarmOutOn());
    QCOMPARE(e->Link().GetAlarmOutmask(), quint64(0x5));
}

void tst_alarm_pages::failedReadAndWrite_data()
{
    loadAndChannelChange_data();
    QTest::newRow("alarm input") << int(ZR_ALARM_INPUT);
    QTest::newRow("alarm output") << int(ZR_ALARM_OUTPUT);
    QTest::newRow("exception") << int(ZR_ALARM_EXCEPTION);
    QTest::newRow("network alarm input") << int(ZR_ALARM_NETWORK_INPUT);
}

void tst_alarm_pages::failedReadAndWrite()
{
    QFETCH(int, type);
    Emu::Emulator &emu = Emu::Emulator::instance();
    auto page = open(type);
    const CZRAlarmCfg before = stored(QStringLiteral("nvr"), type, 0);
    const bool network = type == ZR_ALARM_NETWORK_INPUT;
    // A failed write changes nothing on the device and says so.
    if (network)
        child<QCheckBox>("cb_enable")->click();
    editLinkage([this] { child<QCheckBox>("cb_email")->setChecked(true); });
    emu.failNext(ZR_CMD_SET_ALARMCFG, ZR_ERR_TIMEOUT);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QVERIFY(stored(QStringLiteral("nvr"), type, 0) == before);
    QVERIFY(child<QCheckBox>("cb_email")->isChecked());
    QVERIFY(page->alarmCfg()->FindAlarmInfo(0)->Link().GetEmailOn() == before.FindAlarmInfo(0)->Link().GetEmailOn());
    // A failed read leaves the screen and disables the editing buttons.
    emu.failNext(ZR_CMD_GET_ALARMCFG, ZR_ERR_TIMEOUT);
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    const std::vector<const char *> buttons = network
        ? std::vector<const char *>{"btn_copyto", "btn_save", "btn_linkage", "btn_defalt", "btn_disarmingPeriod"}
        : std::vector<const char *>{"btn_all", "btn_clear", "btn_copy", "btn_save"};
    for (const char *name : buttons)
        QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
    QVERIFY(child<QCheckBox>("cb_email")->isChecked());
    QTest::mouseClick(child<QPushButton>("btn_refresh"), Qt::LeftButton);
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
}

void tst_alarm_pages::regionEditsReachTheDevice()
{
    auto page = open(ZR_ALARM_MOTION);
    QTest::mouseClick(child<QPushButton>("btn_clear"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    CZRAlarmRegionCfg region = stored(QStringLiteral("nvr"), ZR_ALARM_MOTION, 0).FindAlarmInfo(0)->Region();
    QCOMPARE(region.GetRows(), 18);
    QCOMPARE(region.GetColumns(), 22);
    QCOMPARE(region, CZRAlarmRegionCfg(18, 22));
    // The operator paints one cell on the grid: that is what the device gets.
    OverlayRecord grid;
    grid.type = OverlayRecord::MotionGrid;
    grid.region.SetSize(18, 22);
    grid.region.SetRegionValue(4, 7, 1);
    drawOverlay(page.get(), grid);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    region = stored(QStringLiteral("nvr"), ZR_ALARM_MOTION, 0).FindAlarmInfo(0)->Region();
    QCOMPARE(region, grid.region);
}

void tst_alarm_pages::scheduleIsSavedWithThePage_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void tst_alarm_pages::scheduleIsSavedWithThePage()
{
    QFETCH(bool, confirm);
    auto page = open(ZR_ALARM_MOTION);
    const CZRAlarmScheduleCfg before = stored(QStringLiteral("nvr"), ZR_ALARM_MOTION, 0).FindAlarmInfo(0)->Schedule();
    CZRAlarmScheduleCfg edited = before;
    *edited.GetPeriod(ZRWEEKDAY_MONDAY, 0) =
        CZRTimePeriod(CZRTime(2000, 1, 1, 8, 0, 0), CZRTime(2000, 1, 1, 18, 0, 0), ZRDEFENSE_MOTION);
    DialogResponder dialogs;
    dialogs.expect<ShowTimePeriod>([&](ShowTimePeriod *d) {
        QVERIFY(d->schedule() == before);
        d->setSchedule(edited);
        d->done(confirm ? 1 : 0);
    });
    QTest::mouseClick(child<QPushButton>("btn_period"), Qt::LeftButton);
    // Nothing reaches the device before Save.
    QVERIFY(stored(QStringLiteral("nvr"), ZR_ALARM_MOTION, 0).FindAlarmInfo(0)->Schedule() == before);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(stored(QStringLiteral("nvr"), ZR_ALARM_MOTION, 0).FindAlarmInfo(0)->Schedule() == (confirm ? edited : before));
}

void tst_alarm_pages::alarmInputPortSettings()
{
    putEntry(ZR_ALARM_INPUT, 2, [](CZRAlarmInfo &e) { e.SetMode(3); });
    auto page = open(ZR_ALARM_INPUT);
    auto *port = child<QComboBox>("cb_alarmin");
    auto *event = child<QComboBox>("cb_eventtype");
    QCOMPARE(port->count(), 4);
    QCOMPARE(event->count(), 4);
    QCOMPARE(event->currentText(), QStringLiteral("K0631_Alarm"));
    port->setCurrentIndex(2);
    QCOMPARE(event->currentText(), QStringLiteral("K9207_DoorContact"));
    port->setCurrentIndex(3);
    QCOMPARE(child<QLineEdit>("lineEdit_name")->text(), QStringLiteral("AlarmIn-4"));
    QVERIFY(child<QPushButton>("btn_all")->isHidden());
    child<QLineEdit>("lineEdit_name")->setText(QStringLiteral("Back door"));
    child<QComboBox>("cb_type")->setCurrentIndex(1);
    event->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg cfg = stored(QStringLiteral("nvr"), ZR_ALARM_INPUT, 3);
    const CZRAlarmInfo *e = cfg.FindAlarmInfo(3);
    QVERIFY(e);
    QCOMPARE(e->GetName(), QStringLiteral("Back door"));
    QCOMPARE(e->GetContactType(), 1);
    QCOMPARE(e->GetMode(), 1);
    QCOMPARE(event->currentText(), QStringLiteral("K9205_Intrusion"));
}

void tst_alarm_pages::copyReportsFailedChannels()
{
    Emu::Emulator &emu = Emu::Emulator::instance();
    auto page = open(ZR_ALARM_VIDEO_LOSS);
    child<QCheckBox>("cb_email")->setChecked(true);
    child<QComboBox>("cb_sensitive"); // present on every page, hidden here
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));

    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        QVERIFY(d->isChannelSelected(0));
        for (int c : {1, 2, 3})
            d->channelButton(c)->click();
        d->onBtnOk();
    });
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("K9310_CopyFailedChannels 2"));
    emu.failNext(ZR_CMD_GET_ALARMCFG, ZR_ERR_TIMEOUT);
    QTest::mouseClick(child<QPushButton>("btn_copy"), Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(!stored(QStringLiteral("nvr"), ZR_ALARM_VIDEO_LOSS, 1).FindAlarmInfo(1)
             || !stored(QStringLiteral("nvr"), ZR_ALARM_VIDEO_LOSS, 1).FindAlarmInfo(1)->Link().GetEmailOn());
    for (int c : {2, 3}) {
        const CZRAlarmCfg target = stored(QStringLiteral("nvr"), ZR_ALARM_VIDEO_LOSS, c);
        const CZRAlarmInfo *e = target.FindAlarmInfo(c);
        QVERIFY(e);
        QVERIFY(e->Link().GetEmailOn());
        // Recording on the source's own channel becomes recording on the target's.
        QCOMPARE(e->Link().GetRecordmask(), quint64(1) << c);
    }
}

void tst_alarm_pages::copyKeepsChannelKinds()
{
    // The analog recorder: channels 1-8 are local, 9-12 digital.
    auto page = open(ZR_ALARM_VIDEO_LOSS, QStringLiteral("dvr"));
    auto *channel = child<QComboBox>("cb_channel");
    QCOMPARE(channel->count(), 12);
    for (int source : {0, 9}) {
        channel->setCurrentIndex(channel->findData(source));
        DialogResponder dialogs;
        dialogs.expect<selectCopyChannelDlg>([source](selectCopyChannelDlg *d) {
            for (int c = 0; c < d->channelCount(); ++c) {
                if (c == source)
                    continue;
                const bool sameKind = (c < 8) == (source < 8);
                QCOMPARE(d->channelButton(c)->isEnabled(), sameKind);
            }
            d->onBtnCancel();
        });
        QTest::mouseClick(child<QPushButton>("btn_copy"), Qt::LeftButton);
        QCOMPARE(dialogs.pending(), 0);
    }
}

void tst_alarm_pages::deviceRejectsBadValues_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("recordDelay");
    QTest::addColumn<quint64>("recordMask");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("result");
    QTest::newRow("accepted") << 0 << 3 << 30 << quint64(1) << 18 << int(ZR_OK);
    QTest::newRow("unknown channel") << 16 << 3 << 30 << quint64(1) << 18 << int(ZR_ERR_NOT_FOUND);
    QTest::newRow("sensitivity 0") << 0 << 0 << 30 << quint64(1) << 18 << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("sensitivity 7") << 0 << 7 << 30 << quint64(1) << 18 << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("record delay too long") << 0 << 3 << 301 << quint64(1) << 18 << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("record on channel 17") << 0 << 3 << 30 << (quint64(1) << 16) << 18 << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("region of another size") << 0 << 3 << 30 << quint64(1) << 17 << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_alarm_pages::deviceRejectsBadValues()
{
    QFETCH(int, channel);
    QFETCH(int, sensitivity);
    QFETCH(int, recordDelay);
    QFETCH(quint64, recordMask);
    QFETCH(int, rows);
    QFETCH(int, result);
    ZRHandle h = 0;
    QCOMPARE(ZRDeviceOpen(&h, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_OK));
    CZRAlarmCfg cfg(ZR_ALARM_MOTION);
    QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_ALARMCFG, nullptr, &cfg, 5000), int(ZR_OK));
    CZRAlarmInfo e = *cfg.FindAlarmInfo(0);
    e.SetChannel(channel);
    e.General().SetValue(CZRAlarmGeneralCfg::Sensitivity, sensitivity);
    e.Link().SetRecordDelay(recordDelay);
    e.Link().SetRecordmask(recordMask);
    e.Region().SetSize(rows, 22);
    cfg.ClearAlarmInfo();
    cfg.SetAlarmInfo(e);
    cfg.SetRelatedChannel(channel);
    QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_SET_ALARMCFG, &cfg, nullptr, 5000), result);
    QCOMPARE(Emu::Emulator::instance().writeLog(QStringLiteral("nvr")).size(), result == ZR_OK ? 1 : 0);
    ZRDeviceClose(h);
}

void tst_alarm_pages::motionFilterSave_data()
{
    QTest::addColumn<QVector<int>>("abilities");
    QTest::addColumn<int>("otherFilteringChannels"); // the device filters on 4 at most
    QTest::addColumn<int>("failAlarmWrite");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("filterWritten");
    QTest::newRow("people and vehicles") << QVector<int>{151, 153, 170} << 0 << 0 << "K0646_SaveSuccess" << true;
    // Only the motion switch is offered: its edit is written all the same.
    QTest::newRow("motion switch alone") << QVector<int>{170} << 0 << 0 << "K0646_SaveSuccess" << true;
    QTest::newRow("device filter limit") << QVector<int>{151, 153} << 4 << 0 << "K8607_ExceedSmartFilterAbility"
                                         << false;
    QTest::newRow("alarm write -48") << QVector<int>{151} << 0 << -48 << "K8607_ExceedSmartFilterAbility" << false;
    QTest::newRow("alarm write fails") << QVector<int>{151} << 0 << int(ZR_ERR_TIMEOUT) << "K0645_SaveFailed" << false;
}

void tst_alarm_pages::motionFilterSave()
{
    QFETCH(QVector<int>, abilities);
    QFETCH(int, otherFilteringChannels);
    QFETCH(int, failAlarmWrite);
    QFETCH(QString, result);
    QFETCH(bool, filterWritten);
    Emu::Emulator &emu = Emu::Emulator::instance();
    ZRHandle h = 0;
    QCOMPARE(ZRDeviceOpen(&h, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_OK));
    setAbilities(QStringLiteral("nvr"), abilities);
    QVERIFY(emu.withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
        for (int c = 1; c <= otherFilteringChannels; ++c) {
            CZRMotionFilterCfg f(c);
            f.SetPeople(true);
            f.SetCount(4);
            f.SetAudioFiles({QStringLiteral("alarm.wav")});
            d.store(ZR_CMD_GET_MOTIONFILTER, c, f);
        }
    }));
    auto page = open(ZR_ALARM_MOTION);
    auto *motion = static_cast<motionDetectEvent *>(page.get());
    QCOMPARE(!motion->checkBoxPeds()->isHidden(), abilities.contains(151));
    QCOMPARE(!motion->checkBoxVehc()->isHidden(), abilities.contains(153));
    QCOMPARE(!motion->checkBoxMotion()->isHidden(), abilities.contains(170));
    if (abilities.contains(151))
        motion->checkBoxPeds()->setChecked(true);
    if (abilities.contains(170))
        motion->checkBoxMotion()->setChecked(false);
    if (failAlarmWrite)
        emu.failNext(ZR_CMD_SET_ALARMCFG, failAlarmWrite);
    emu.clearCommandLog();
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), result);
    CZRMotionFilterCfg f;
    const bool written = emu.storedObject(QStringLiteral("nvr"), ZR_CMD_GET_MOTIONFILTER, 0, &f)
        && countCommands(ZR_CMD_SET_MOTIONFILTER) == 1 && !emu.writeLog(QStringLiteral("nvr")).isEmpty()
        && emu.writeLog(QStringLiteral("nvr")).last().code == ZR_CMD_SET_MOTIONFILTER;
    QCOMPARE(written, filterWritten);
    if (filterWritten) {
        QCOMPARE(f.GetPeople(), abilities.contains(151));
        QCOMPARE(f.GetMotion(), !abilities.contains(170));
    }
}

void tst_alarm_pages::motionFilterSwitchesApart_data()
{
    QTest::addColumn<bool>("people");
    QTest::addColumn<bool>("vehicles");
    QTest::newRow("people only") << true << false;
    QTest::newRow("vehicles only") << false << true;
}

// The people and the vehicle switch each reach their own field of the device's filter.
void tst_alarm_pages::motionFilterSwitchesApart()
{
    QFETCH(bool, people);
    QFETCH(bool, vehicles);
    ZRHandle h = 0;
    QCOMPARE(ZRDeviceOpen(&h, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_OK));
    setAbilities(QStringLiteral("nvr"), {151, 153});
    auto page = open(ZR_ALARM_MOTION);
    auto *motion = static_cast<motionDetectEvent *>(page.get());
    QVERIFY(!motion->checkBoxPeds()->isChecked() && !motion->checkBoxVehc()->isChecked());
    if (people)
        QTest::mouseClick(motion->checkBoxPeds(), Qt::LeftButton, {}, QPoint(4, motion->checkBoxPeds()->height() / 2));
    if (vehicles)
        QTest::mouseClick(motion->checkBoxVehc(), Qt::LeftButton, {}, QPoint(4, motion->checkBoxVehc()->height() / 2));
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    CZRMotionFilterCfg f;
    QVERIFY(Emu::Emulator::instance().storedObject(QStringLiteral("nvr"), ZR_CMD_GET_MOTIONFILTER, 0, &f));
    QCOMPARE(f.GetPeople(), people);
    QCOMPARE(f.GetVehicle(), vehicles);
    ZRDeviceClose(h);
}

void tst_alarm_pages::motionFilterReadFailureKeepsDeviceFilters()
{
    Emu::Emulator &emu = Emu::Emulator::instance();
    ZRHandle h = 0;
    QCOMPARE(ZRDeviceOpen(&h, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_OK));
    setAbilities(QStringLiteral("nvr"), {151, 153});
    QVERIFY(emu.withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
        CZRMotionFilterCfg f(0);
        f.SetPeople(true);
        f.SetVehicle(true);
        f.SetCount(4);
        f.SetAudioFiles({QStringLiteral("alarm.wav")});
        d.store(ZR_CMD_GET_MOTIONFILTER, 0, f);
    }));
    emu.failNext(ZR_CMD_GET_MOTIONFILTER, ZR_ERR_TIMEOUT);
    auto page = open(ZR_ALARM_MOTION);
    auto *motion = static_cast<motionDetectEvent *>(page.get());
    QVERIFY(!motion->checkBoxPeds()->isChecked());
    QVERIFY(!motion->checkBoxPeds()->isEnabled());
    emu.clearCommandLog();
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(countCommands(ZR_CMD_SET_MOTIONFILTER), 0);
    CZRMotionFilterCfg f;
    QVERIFY(emu.storedObject(QStringLiteral("nvr"), ZR_CMD_GET_MOTIONFILTER, 0, &f));
    QVERIFY(f.GetPeople());
    QVERIFY(f.GetVehicle());
}

void tst_alarm_pages::alarmOutputPortSettings()
{
    // Output 2 is active and driven by its schedule on the device.
    auto page = open(ZR_ALARM_OUTPUT);
    CZRAlarmCfg cfg(ZR_ALARM_OUTPUT);
    cfg.SetRelatedChannel(1);
    QCOMPARE(ZRDeviceIoControl(page->deviceHandle(), ZR_CMD_GET_ALARMCFG, nullptr, &cfg, 5000), int(ZR_OK));
    CZRAlarmInfo entry = *cfg.FindAlarmInfo(1);
    entry.SetStatus(1);
    entry.SetMode(1);
    cfg.SetAlarmInfo(entry);
    QVERIFY(Emu::Emulator::instance().withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
        d.store(ZR_CMD_GET_ALARMCFG, Emu::Alarm::storeIndex(ZR_ALARM_OUTPUT, 1), cfg);
    }));

    // Ports have no picture, and an output offers only save and refresh.
    QSignalSpy preview(page.get(), &CommonWidget::notePreview);
    auto *port = child<QComboBox>("cb_alarmout");
    QCOMPARE(port->count(), 4);
    for (const char *name : {"btn_copy", "btn_all", "btn_clear", "widget_preview"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
    // The schedule button is there while the output follows its schedule.
    auto *mode = child<QComboBox>("cb_mode");
    QCOMPARE(mode->currentText(), QStringLiteral("K6199_Schedule"));
    QVERIFY(!child<QWidget>("btn_period")->isHidden());
    mode->setCurrentIndex(0);
    QVERIFY(child<QWidget>("btn_period")->isHidden());
    QVERIFY(child<QWidget>("groupBox_link")->isHidden());
    port->setCurrentIndex(1);
    QCOMPARE(preview.count(), 0);
    QCOMPARE(child<QLineEdit>("lineEdit_name")->text(), QStringLiteral("AlarmOut-2"));
    QCOMPARE(child<QComboBox>("cb_mode")->currentText(), QStringLiteral("K6199_Schedule"));
    QCOMPARE(child<QLabel>("label_status")->text(), QStringLiteral("K0631_Alarm"));

    child<QLineEdit>("lineEdit_name")->setText(QStringLiteral("  Siren  "));
    child<QComboBox>("cb_type")->setCurrentIndex(1);
    child<QComboBox>("cb_mode")->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg after = stored(QStringLiteral("nvr"), ZR_ALARM_OUTPUT, 1);
    const CZRAlarmInfo *e = after.FindAlarmInfo(1);
    QVERIFY(e);
    QCOMPARE(e->GetName(), QStringLiteral("Siren"));
    QCOMPARE(e->GetContactType(), 1);
    QCOMPARE(e->GetMode(), 2);
    // The status is the device's: a save never changes it.
    QCOMPARE(e->GetStatus(), 1);
    QCOMPARE(child<QComboBox>("cb_mode")->currentText(), QStringLiteral("K6203_Stop"));
    QVERIFY(child<QWidget>("btn_period")->isHidden());
}

void tst_alarm_pages::exceptionKinds()
{
    auto page = open(ZR_ALARM_EXCEPTION);
    auto *kind = child<QComboBox>("cb_eventtype");
    QCOMPARE(kind->count(), Emu::Alarm::ExceptionCount);
    QCOMPARE(kind->itemText(0), QStringLiteral("K6221_NoWritableDisk"));
    QCOMPARE(kind->itemText(2), QStringLiteral("K3562_NetworkDisconnection"));
    for (const char *name : {"btn_copy", "btn_period", "widget_preview"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
    // An exception records, tours and snaps nothing: only alerts and alarm outputs.
    for (const char *name : {"cb_record", "cb_patrol", "cb_captrue", "cb_ptz"})
        QVERIFY2(child<QWidget>(name)->isHidden(), name);
    kind->setCurrentIndex(2);
    QCOMPARE(page->currentChannel(), 2);
    child<QCheckBox>("cb_beep")->setChecked(true);
    child<QCheckBox>("cb_alarmout")->setChecked(true);
    child<channelsPanel>("widgetAlarmout")->setBtnCheck(0, true);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg cfg = stored(QStringLiteral("nvr"), ZR_ALARM_EXCEPTION, 2);
    const CZRAlarmInfo *e = cfg.FindAlarmInfo(2);
    QVERIFY(e);
    QVERIFY(e->Link().GetBuzzerOn());
    QVERIFY(e->Link().GetAlarmOutOn());
    QCOMPARE(e->Link().GetAlarmOutmask(), quint64(1));
    // The other kinds keep what they had.
    const CZRAlarmCfg other = stored(QStringLiteral("nvr"), ZR_ALARM_EXCEPTION, 0);
    const CZRAlarmInfo *first = other.FindAlarmInfo(0);
    QVERIFY(!first || !first->Link().GetBuzzerOn());
}

void tst_alarm_pages::networkInputsPerChannel()
{
    auto page = open(ZR_ALARM_NETWORK_INPUT);
    auto *channel = child<QComboBox>("cb_channel");
    auto *input = child<QComboBox>("cb_alarmin");
    QCOMPARE(channel->count(), 16);
    QCOMPARE(input->count(), Emu::Alarm::NetworkInputsPerChannel);
    QSignalSpy preview(page.get(), &CommonWidget::notePreview);
    channel->setCurrentIndex(channel->findData(2));
    QCOMPARE(preview.count(), 1);
    input->setCurrentIndex(1);
    QCOMPARE(input->currentData().toInt(), 1);
    child<QComboBox>("cb_type")->setCurrentIndex(1);
    child<QCheckBox>("cb_enable")->click();
    editLinkage([this] { child<QCheckBox>("cb_email")->setChecked(true); });
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // The save stays on the chosen input; the camera's other input is left as it was.
    QCOMPARE(input->currentData().toInt(), 1);
    const CZRAlarmCfg cfg = stored(QStringLiteral("nvr"), ZR_ALARM_NETWORK_INPUT, 2);
    QVERIFY(cfg.FindAlarmInfo(0) && cfg.FindAlarmInfo(1));
    QCOMPARE(cfg.FindAlarmInfo(1)->GetContactType(), 1);
    QVERIFY(cfg.FindAlarmInfo(1)->IsEnabled());
    QVERIFY(cfg.FindAlarmInfo(1)->Link().GetEmailOn());
    QCOMPARE(cfg.FindAlarmInfo(0)->GetContactType(), 0);
    QVERIFY(!cfg.FindAlarmInfo(0)->Link().GetEmailOn());
    // Going back to the first input shows its own settings.
    input->setCurrentIndex(0);
    QVERIFY(!child<QCheckBox>("cb_email")->isChecked());
    QCOMPARE(child<QComboBox>("cb_type")->currentIndex(), 0);
}

void tst_alarm_pages::networkInputLinkageDialog()
{
    auto page = open(ZR_ALARM_NETWORK_INPUT);
    // The linkage lives in its dialog; an input that is off offers neither it nor its schedule.
    QVERIFY(!child<QWidget>("groupBox_link")->isVisibleTo(page.get()));
    auto *linkage = child<QPushButton>("btn_linkage");
    auto *period = child<QPushButton>("btn_disarmingPeriod");
    QVERIFY(!child<QCheckBox>("cb_enable")->isChecked());
    QVERIFY(!linkage->isEnabled());
    QVERIFY(!period->isEnabled());
    QVERIFY(child<QPushButton>("btn_copyto")->isVisibleTo(page.get()));
    child<QCheckBox>("cb_enable")->click();
    QVERIFY(linkage->isEnabled());
    QVERIFY(period->isEnabled());

    // Record switched on without a channel: the dialog says so and stays open until one is chosen.
    DialogResponder dialogs;
    MessageBoxResponder boxes;
    dialogs.expect([&](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("K9706_Linkage"));
        child<QCheckBox>("cb_email")->setChecked(true);
        child<QCheckBox>("cb_record")->setChecked(true);
        child<channelsPanel>("widget_record")->setAllCheck(false);
        boxes.expect(QStringLiteral("K6389_ActionRecordTip"));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
        QVERIFY(d->isVisible());
        child<channelsPanel>("widget_record")->setBtnCheck(4, true);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    QTest::mouseClick(linkage, Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(page->hasUnsavedChanges());
    // A cancelled dialog keeps what was confirmed before.
    dialogs.expect([&](QDialog *d) {
        child<QCheckBox>("cb_email")->setChecked(false);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
    });
    QTest::mouseClick(linkage, Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QVERIFY(child<QCheckBox>("cb_email")->isChecked());
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg held = stored(QStringLiteral("nvr"), ZR_ALARM_NETWORK_INPUT, 0);
    const CZRAlarmInfo *e = held.FindAlarmInfo(0);
    QVERIFY(e);
    QVERIFY(e->IsEnabled());
    QVERIFY(e->Link().GetEmailOn());
    QVERIFY(e->Link().GetRecordOn());
    QCOMPARE(e->Link().GetRecordmask(), quint64(1) << 4);
}

void tst_alarm_pages::networkInputDefaults()
{
    putEntry(ZR_ALARM_NETWORK_INPUT, 0, [](CZRAlarmInfo &e) {
        e.SetEnabled(true);
        e.SetContactType(1);
        e.Link().SetEmailOn(true);
        e.Link().SetRecordmask(0x3);
        e.Link().AddPtzLink(CZRPTZLink(CZRPTZLink::GoToPreset, 4));
        e.Schedule().GetPeriod(ZRWEEKDAY_MONDAY, 0)->SetFree();
    });
    auto page = open(ZR_ALARM_NETWORK_INPUT);
    QVERIFY(child<QCheckBox>("cb_enable")->isChecked());
    Emu::Emulator::instance().clearCommandLog();
    QTest::mouseClick(child<QPushButton>("btn_defalt"), Qt::LeftButton);
    // Shown, not yet written.
    QCOMPARE(countCommands(ZR_CMD_SET_ALARMCFG), 0);
    QCOMPARE(note(), QStringLiteral("K9204_DefaultsShown"));
    QVERIFY(!child<QCheckBox>("cb_enable")->isChecked());
    QCOMPARE(child<QComboBox>("cb_type")->currentIndex(), 0);
    QVERIFY(!child<QPushButton>("btn_linkage")->isEnabled());
    QVERIFY(page->hasUnsavedChanges());
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));

    CZRAlarmCfg factory(ZR_ALARM_NETWORK_INPUT);
    factory.SetRelatedChannel(0);
    QCOMPARE(ZRDeviceIoControl(page->deviceHandle(), ZR_CMD_GET_ALARMDEFAULT, nullptr, &factory, 5000), int(ZR_OK));
    const CZRAlarmCfg held = stored(QStringLiteral("nvr"), ZR_ALARM_NETWORK_INPUT, 0);
    const CZRAlarmInfo *e = held.FindAlarmInfo(0);
    QVERIFY(e);
    QVERIFY2(*e == *factory.FindAlarmInfo(0), qPrintable(held.Dump()));
}

void tst_alarm_pages::networkInputCopyKeepsTheInput()
{
    auto page = open(ZR_ALARM_NETWORK_INPUT);
    child<QComboBox>("cb_alarmin")->setCurrentIndex(1);
    child<QCheckBox>("cb_enable")->click();
    editLinkage([this] {
        child<QCheckBox>("cb_email")->setChecked(true);
        auto *record = child<channelsPanel>("widget_record");
        record->setAllCheck(false);
        record->setBtnCheck(0, true);
        child<QCheckBox>("cb_record")->setChecked(true);
    });
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));

    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        d->channelButton(5)->click();
        d->onBtnOk();
    });
    QTest::mouseClick(child<QPushButton>("btn_copyto"), Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg cfg = stored(QStringLiteral("nvr"), ZR_ALARM_NETWORK_INPUT, 5);
    QVERIFY(cfg.FindAlarmInfo(1));
    QVERIFY(cfg.FindAlarmInfo(1)->Link().GetEmailOn());
    // The camera's own channel follows the camera.
    QCOMPARE(cfg.FindAlarmInfo(1)->Link().GetRecordmask(), quint64(1) << 5);
    QVERIFY(!cfg.FindAlarmInfo(0)->Link().GetEmailOn());
}

void tst_alarm_pages::copySaysWhatItLeftOut_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("otherSlots");
    QTest::addColumn<bool>("otherGrid");
    QTest::addColumn<QString>("result");
    QTest::newRow("schedule with other slots") << int(ZR_ALARM_VIDEO_LOSS) << true << false
                                               << "K9201_CopiedExcept K9202_CopyKeptSchedule 3";
    QTest::newRow("region of another grid") << int(ZR_ALARM_MOTION) << false << true
                                            << "K9201_CopiedExcept K9203_CopyKeptRegion 3";
    QTest::newRow("both") << int(ZR_ALARM_MOTION) << true << true
                          << "K9201_CopiedExcept K9202_CopyKeptSchedule 3; K9203_CopyKeptRegion 3";
    QTest::newRow("everything fits") << int(ZR_ALARM_MOTION) << false << false << "K0646_SaveSuccess";
}

void tst_alarm_pages::copySaysWhatItLeftOut()
{
    QFETCH(int, type);
    QFETCH(bool, otherSlots);
    QFETCH(bool, otherGrid);
    QFETCH(QString, result);
    // Channel 3 keeps three periods a day where the others keep two, or a 16 x 16 grid; channel 2
    // is like the source.
    putEntry(type, 2, [&](CZRAlarmInfo &e) {
        if (otherSlots)
            e.Schedule() = CZRAlarmScheduleCfg(3);
        if (otherGrid)
            e.Region().SetSize(16, 16);
    });
    auto page = open(type);
    child<QCheckBox>("cb_email")->setChecked(true);
    if (type == ZR_ALARM_MOTION) {
        // A few painted cells, so that the copy shows whether it carries the grid cell by cell.
        OverlayRecord grid;
        grid.type = OverlayRecord::MotionGrid;
        grid.region.SetSize(18, 22);
        grid.region.SetRegionValue(0, 0, 1);
        grid.region.SetRegionValue(4, 7, 1);
        grid.region.SetRegionValue(17, 21, 1);
        drawOverlay(page.get(), grid);
    }
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));

    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        d->channelButton(1)->click();
        d->channelButton(2)->click();
        d->onBtnOk();
    });
    QTest::mouseClick(child<QPushButton>("btn_copy"), Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(note(), result);
    const CZRAlarmInfo source = *stored(QStringLiteral("nvr"), type, 0).FindAlarmInfo(0);
    for (int c : {1, 2}) {
        const CZRAlarmCfg held = stored(QStringLiteral("nvr"), type, c);
        const CZRAlarmInfo *e = held.FindAlarmInfo(c);
        QVERIFY(e);
        // What fits is copied everywhere; what does not stays as the channel had it.
        QVERIFY(e->Link().GetEmailOn());
        QCOMPARE(e->Schedule().HasSameSlots(source.Schedule()), c == 1 || !otherSlots);
        if (c == 2 && otherGrid)
            QCOMPARE(e->Region().GetRows(), 16);
        else
            QCOMPARE(e->Region(), source.Region());
    }
}

void tst_alarm_pages::occlusionWarningLight()
{
    auto page = open(ZR_ALARM_OCCLUSION);
    auto *light = child<QCheckBox>("cb_warningLight");
    auto *flicker = child<QComboBox>("cb_flicker");
    QVERIFY(light->isVisibleTo(page.get()));
    QCOMPARE(flicker->count(), 4);
    QCOMPARE(flicker->currentText(), QStringLiteral("K7060_NormallyOn"));
    light->setChecked(true);
    flicker->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRAlarmCfg held = stored(QStringLiteral("nvr"), ZR_ALARM_OCCLUSION, 0);
    const CZRAlarmInfo *e = held.FindAlarmInfo(0);
    QVERIFY(e);
    QVERIFY(e->GetWarningLightOn());
    QCOMPARE(e->GetFlicker(), 2);

    // A camera without a warning light shows none of it.
    putEntry(ZR_ALARM_OCCLUSION, 1, [](CZRAlarmInfo &e) {
        e.SetFlags(e.GetFlags() & ~quint32(CZRAlarmInfo::WarningLightSupported));
    });
    child<QComboBox>("cb_channel")->setCurrentIndex(1);
    QVERIFY(!light->isVisibleTo(page.get()));
    QVERIFY(!flicker->isVisibleTo(page.get()));
    QVERIFY(!child<QWidget>("btn_warningLightPeriod")->isVisibleTo(page.get()));
}

void tst_alarm_pages::motionConflictCheck_data()
{
    QTest::addColumn<bool>("atEnable"); // switched on with cb_enable, else with the people filter
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("enable, cancelled") << true << int(INFRA::MessageBox::Cancel) << false;
    QTest::newRow("enable, accepted") << true << int(INFRA::MessageBox::Ok) << true;
    QTest::newRow("filter at save, cancelled") << false << int(INFRA::MessageBox::Cancel) << false;
    QTest::newRow("filter at save, accepted") << false << int(INFRA::MessageBox::Ok) << true;
}

void tst_alarm_pages::motionConflictCheck()
{
    QFETCH(bool, atEnable);
    QFETCH(int, answer);
    QFETCH(bool, written);
    // The device runs smart functions (ability 181): its line crossing excludes smart motion
    // detection on channel 1.
    putEntry(ZR_ALARM_MOTION, 0, [&](CZRAlarmInfo &e) { e.SetEnabled(!atEnable); });
    setAbilities(QStringLiteral("nvr"), {151, 181});
    QVERIFY(Emu::Emulator::instance().withDevice(QStringLiteral("nvr"), [](Emu::Device &d) {
        CZRSmartExclude exclusion;
        exclusion.SetEntry(4, {0, 0, false});
        d.store(ZR_CGI_SMART_EXCLUDE, 0, exclusion);
    }));
    auto page = open(ZR_ALARM_MOTION);
    auto *motion = static_cast<motionDetectEvent *>(page.get());
    auto *enable = child<QCheckBox>("cb_enable");
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("K8658_SmartPlanTips"), answer);
    if (atEnable) {
        enable->click();
        // Cancelled, the box goes back off; no second question at the save.
        QCOMPARE(enable->isChecked(), written);
    } else {
        motion->checkBoxPeds()->click();
    }
    Emu::Emulator::instance().clearCommandLog();
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(countCommands(ZR_CMD_SET_ALARMCFG), atEnable || written ? 1 : 0);
    const CZRAlarmCfg held = stored(QStringLiteral("nvr"), ZR_ALARM_MOTION, 0);
    const CZRAlarmInfo *e = held.FindAlarmInfo(0);
    QVERIFY(e);
    QCOMPARE(e->IsEnabled(), atEnable ? written : true);
    CZRMotionFilterCfg f;
    Emu::Emulator::instance().storedObject(QStringLiteral("nvr"), ZR_CMD_GET_MOTIONFILTER, 0, &f);
    QCOMPARE(f.GetPeople(), !atEnable && written);
}

QTEST_MAIN(tst_alarm_pages)
#include "tst_alarm_pages.moc"
