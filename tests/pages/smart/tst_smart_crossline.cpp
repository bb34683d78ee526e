// The line crossing page as an operator uses it: lines drawn and dragged on the live picture,
// one rule after another, the directions each rule allows, the filters, the schedule and the
// linkage, copy to other channels, and what the device stores, refuses or fails.

#include "editors/ShowTimePeriod.h"
#include "editors/selectCopyChannelDlg.h"
#include "editors/setTimePeriod2.h"
#include "editors/PeriodRowsEditor.h"
#include "emulator/EmuPtz.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/DrawGraph.h"
#include "infra/channelsPanel.h"
#include "pages/smart/smartEventCrossLine.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRChnModeCfgEx.h"
#include "sdk/config/CZRSmartCheck.h"
#include "support/MessageBoxResponder.h"
#include "support/DialogResponder.h"
#include "support/MouseDrag.h"
#include "support/PageFixture.h"
#include "../channel/HeldRecord.h"

#include "ui_setTimePeriodWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

using Event = CZRSmartEventBase;

// Where a device point lies on the overlay, in pixels.
QPoint toPixel(const INFRA::DrawGraph *overlay, const QPoint &p)
{
    // Scales a device point, running 0..Side on each axis, to the overlay's current size, rounding
    // to the nearest pixel. A point at Side/2 lands at half the width.
    return QPoint(qRound(qreal(p.x()) * overlay->width() / ZRSmartSpace::Side),
                  qRound(qreal(p.y()) * overlay->height() / ZRSmartSpace::Side));
}

} // namespace

// The crossline page is run against emulated devices, and its results are checked in the records
// each device stores.
class tst_smart_crossline : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsTheDevice();
    void drawDragAndSwitchRules();
    void directionsOfEachRule();
    void saveRefusals_data();
    void saveRefusals();
    void failedReadAndWrite_data();
    void failedReadAndWrite();
    void sensitivity();
    void scheduleThroughItsDialog_data();
    void scheduleThroughItsDialog();
    void copyToChannelsOfTheSameKind();
    void channelsWithoutAnalytics();
    void recorderClearsFiltersWithTheSwitch();
    void presetsOfTheDome();
    void noPresets();
    void lightsAndWhistle();
    void lightRowsFollowTheFilters();

private:
    // `changes` is handed to the fixture when it opens the device. A nonzero channel is then
    // picked by the item data of cb_channels, not by its index.
    void open(const QString &device, int channel = 0, const QJsonObject &changes = QJsonObject());
    // Returns the preset the emulated dome stands at for PTZ index 0. It stays -1 if withDevice
    // does not run the lambda.
    int domePreset() const
    {
        int at = -1;
        Emu::Emulator::instance().withDevice(m_device->key(), [&](Emu::Device &d) { at = Emu::Ptz::presetAt(d, 0); });
        return at;
    }
    template<typename T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    QString note() const { return PageFixture::note(*m_page); }
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Gives the crossline record the emulated device holds for `channel`. When there is none for
    // that channel it gives a default Event, so comparisons still work.
    Event held(int channel = 0) const
    {
        const CZRSmartEvent events = heldRecord<CZRSmartEvent>(m_device->key(), ZR_CMD_GET_SMART_CROSSLINE, channel);
        const Event *e = events.GetSmartEvent(channel);
        return e ? *e : Event();
    }
    QStringList items(const char *combo) const
    {
        QStringList out;
        auto *c = child<QComboBox>(combo);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    // The page is loaded from this fixture. cleanup and open drop m_page first, so the page never
    // outlives its fixture.
    std::unique_ptr<PageFixture> m_device;
    std::unique_ptr<smartEventCrossLine> m_page;
};

void tst_smart_crossline::init()
{
    // Every test starts from the emulator's default devices, so what an earlier test stored does
    // not carry over.
    Emu::Emulator::instance().resetAll();
}

void tst_smart_crossline::cleanup()
{
    m_page.reset();
    m_device.reset();
}

void tst_smart_crossline::open(const QString &device, int channel, const QJsonObject &changes)
{
    // The old page goes before the fixture it came from is replaced.
    m_page.reset();
    m_device = std::make_unique<PageFixture>();
    QVERIFY(m_device->open(device, changes));
    m_page = m_device->load<smartEventCrossLine>();
    // The overlay needs a real size for pixel mapping. processEvents lets the layout settle before
    // the tests read width() and height().
    m_page->resize(1000, 800);
    QCoreApplication::processEvents();
    if (channel != 0) {
        auto *channels = child<QComboBox>("cb_channels");
        channels->setCurrentIndex(channels->findData(channel));
    }
}

// A freshly loaded camera must list four rules, show the pedestrian and vehicle filters but not
// tracking, and report no unsaved changes.
void tst_smart_crossline::loadShowsTheDevice()
{
    open(QStringLiteral("ipc"));
    QVERIFY(!m_page->hasUnsavedChanges());
    QCOMPARE(items("cb_warnning"), QStringList({"1", "2", "3", "4"}));
    QVERIFY(child<QCheckBox>("cb_peds")->isVisibleTo(m_page.get()));
    QVERIFY(child<QCheckBox>("cb_vehc")->isVisibleTo(m_page.get()));
    QVERIFY(!child<QCheckBox>("cb_track")->isVisibleTo(m_page.get()));
    // Filters act only while the rules are on.
    QVERIFY(!child<QCheckBox>("cb_peds")->isEnabled());
    // Turning the rules on is what enables the filter boxes.
    child<QCheckBox>("cb_enable")->click();
    QVERIFY(child<QCheckBox>("cb_peds")->isEnabled());
    QCOMPARE(child<QLineEdit>("lineEdit_interval")->text(), QStringLiteral("10"));
    QCOMPARE(child<QSlider>("hs_sensitive")->value(), 50);
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(child<QCheckBox>("cb_record")->isVisibleTo(m_page.get()));
}

void tst_smart_crossline::drawDragAndSwitchRules()
{
    open(QStringLiteral("ipc"));
    INFRA::DrawGraph *overlay = m_page->overlay();
    const int w = overlay->width(), h = overlay->height();
    QVERIFY(w > 0 && h > 0);
    QVERIFY(overlay->GetLine().isEmpty());

    // The default line runs down the middle, 30 pixels from the top and the bottom.
    click("btn_draw");
    // The expected ends are computed by multiplying by 8192 through the shift and dividing by the
    // pixel size, with integer truncation. For a height of 600, (30 << 13) / 600 = 245760 / 600 =
    // 409.
    const QPoint top((w / 2 << 13) / w, (30 << 13) / h), bottom((w / 2 << 13) / w, ((h - 30) << 13) / h);
    QCOMPARE(overlay->GetLine(), QVector<QPoint>({top, bottom}));
    QVERIFY(m_page->hasUnsavedChanges());

    // Its lower end dragged to the right.
    const QPoint moved(6000, 7000);
    // The drag starts on the lower end and passes its midpoint on the way to `moved`, so the
    // overlay moves that end and draws no new line.
    MouseDrag::drag(overlay, {toPixel(overlay, bottom), toPixel(overlay, (bottom + moved) / 2), toPixel(overlay, moved)});
    const QPoint end = overlay->GetLine().value(1);
    // The slack is the device units one pixel covers along the smaller side, plus 2. Both
    // coordinates can round, so the end may miss by twice that in Manhattan distance.
    const int slack = ZRSmartSpace::Side / std::min(w, h) + 2;
    QVERIFY2((end - moved).manhattanLength() <= 2 * slack, qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));

    // Rule 3 gets a line drawn by hand; rule 1 keeps its own.
    child<QComboBox>("cb_warnning")->setCurrentIndex(2);
    QVERIFY(overlay->GetLine().isEmpty());
    MouseDrag::drag(overlay, {toPixel(overlay, {1000, 1000}), toPixel(overlay, {2000, 1500}), toPixel(overlay, {3000, 2000})});
    QCOMPARE(overlay->GetLine().size(), 2);
    const QVector<QPoint> third = overlay->GetLine();
    // Going back to rule 1 must bring back its top point and its dragged end, so each rule keeps
    // its own line.
    child<QComboBox>("cb_warnning")->setCurrentIndex(0);
    QCOMPARE(overlay->GetLine(), QVector<QPoint>({top, end}));

    // Rule 2 was never drawn, so after the save the device holds lines for rules 1 and 3 only.
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Event e = held();
    QVERIFY(e.GetIsExist(0));
    QCOMPARE(e.GetSub(0)->GetStartPoint(), top);
    QCOMPARE(e.GetSub(0)->GetEndPoint(), end);
    QVERIFY(!e.GetIsExist(1));
    QVERIFY(e.GetIsExist(2));
    QCOMPARE(QVector<QPoint>({e.GetSub(2)->GetStartPoint(), e.GetSub(2)->GetEndPoint()}), third);
    QVERIFY(!m_page->hasUnsavedChanges());

    // Clear takes rule 1's line away.
    click("btn_clear");
    QVERIFY(overlay->GetLine().isEmpty());
    click("btn_save");
    QVERIFY(!held().GetIsExist(0));
}

void tst_smart_crossline::directionsOfEachRule()
{
    open(QStringLiteral("ipc"));
    // Rule 1 offers all three directions, both ways first.
    QCOMPARE(items("cb_direct"), QStringList({"A<->B", "A->B", "A<-B"}));
    // The device allows rule 2 one direction only.
    child<QComboBox>("cb_warnning")->setCurrentIndex(1);
    QCOMPARE(items("cb_direct"), QStringList({"A->B"}));
    child<QComboBox>("cb_warnning")->setCurrentIndex(0);
    // Index 2 picks A<-B. The line drawn after it carries BToA, and that direction is what gets
    // saved.
    child<QComboBox>("cb_direct")->setCurrentIndex(2);
    click("btn_draw");
    QCOMPARE(m_page->overlay()->GetLineDirection(), int(Event::BToA));
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(held().GetSub(0)->GetDirection(), int(Event::BToA));
    // Rule 2 was never touched and is saved with AToB, its only choice.
    QCOMPARE(held().GetSub(1)->GetDirection(), int(Event::AToB));
}

// A change is a keyword, or "field=value" for a line edit. The expected note must match exactly,
// and an empty note means the refusal came through a message box instead.
void tst_smart_crossline::saveRefusals_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("output with none chosen") << "nvr" << "alarmout" << "K0645_SaveFailed,K6392_ActionAlarmTip";
    QTest::newRow("record with none chosen") << "nvr" << "record" << "K0645_SaveFailed,K6389_ActionRecordTip";
    QTest::newRow("interval not a number") << "nvr" << "interval" << "K0645_SaveFailed";
    QTest::newRow("no filter where one is required") << "nvr" << "nofilter"
                                                     << "K8627_PedsVehiAtLeastOnce K8500_HumanBodyFilter K8501_VehcFilter";
    QTest::newRow("device rejects the filter") << "nvr" << "rejected" << "";
    QTest::newRow("device cannot say whether it takes the filter") << "nvr" << "unanswered" << "K0645_SaveFailed";
    QTest::newRow("more filtering channels than the device can") << "nvr" << "busy" << "K8607_ExceedSmartFilterAbility";
    // A number outside its range stops the save and names the field.
    QTest::newRow("snapshot interval beyond 5") << "nvr" << "lineEdit_SnapIntervalTime=6"
                                                << "K0645_SaveFailed,K6781_SnapIntervalTime";
    QTest::newRow("whistle times beyond 10") << "ipc" << "lineEdit_Whistle=11" << "K0645_SaveFailed,K8595_NumTimes";
    QTest::newRow("warning light for 4 seconds") << "ipc" << "lineEdit_WarningLight=4" << "K0645_SaveFailed,K9212_Duration";
    QTest::newRow("auto-tracking time emptied") << "ipc" << "lineEdit_autoTrackTime=" << "K0645_SaveFailed,K8633_SmartAutoTrackTime";
}

void tst_smart_crossline::saveRefusals()
{
    QFETCH(QString, device);
    QFETCH(QString, change);
    QFETCH(QString, expected);
    open(device);
    // The device record and the write count are taken before the change, because every refusal
    // must leave the record as it was.
    const Event before = held();
    const int writes = PageFixture::sent(ZR_CMD_SET_SMART_CROSSLINE);
    if (change == QLatin1String("alarmout") || change == QLatin1String("record")) {
        auto *box = child<QCheckBox>(change == QLatin1String("record") ? "cb_record" : "cb_alarmout");
        box->setChecked(true);
    } else if (change == QLatin1String("interval")) {
        child<QLineEdit>("lineEdit_interval")->clear();
    } else if (change == QLatin1String("nofilter")) {
        // The recorder demands a filter and starts with the pedestrian one.
        child<QCheckBox>("cb_enable")->click();
        QVERIFY(child<QCheckBox>("cb_peds")->isChecked());
        child<QCheckBox>("cb_peds")->click();
    } else if (change.contains(QLatin1Char('='))) {
        // The text before '=' is the object name and the text after it is the new content.
        // "lineEdit_autoTrackTime=" therefore empties the field.
        child<QLineEdit>(qPrintable(change.section(QLatin1Char('='), 0, 0)))->setText(change.section(QLatin1Char('='), 1));
    } else if (change == QLatin1String("busy")) {
        // The recorder runs filters on two channels at a time, and two run already.
        for (int c : {3, 4}) {
            // Enabling channels 3 and 4 goes straight into the device's stored records, so the
            // page cannot know about it beforehand.
            CZRSmartEvent other = heldRecord<CZRSmartEvent>(m_device->key(), ZR_CMD_GET_SMART_CROSSLINE, c);
            other.GetSmartEvent(c)->SetEnable(true);
            m_device->put(ZR_CMD_GET_SMART_CROSSLINE, c, other);
        }
        // Switching on channel 0's rules, with its default filter, asks for one filtering channel
        // more.
        child<QCheckBox>("cb_enable")->click();
    }
    MessageBoxResponder boxes;
    // Both cases switch the rules on. "unanswered" makes the next reject query time out.
    // "rejected" stores a Mutex reason at index 1 on channel 0, and the responder expects the
    // K8540 box.
    if (change == QLatin1String("rejected") || change == QLatin1String("unanswered")) {
        child<QCheckBox>("cb_enable")->click();
        if (change == QLatin1String("unanswered"))
            Emu::Emulator::instance().failNext(ZR_CGI_SMART_REJECT, ZR_ERR_TIMEOUT);
        else {
            QVERIFY(Emu::Emulator::instance().withDevice(device, [](Emu::Device &d) {
                CZRSmartReject flags;
                flags.SetReason(1, CZRSmartReject::Mutex);
                d.store(ZR_CGI_SMART_REJECT, 0, flags);
            }));
            boxes.expect(QStringLiteral("K8540_SmartMutex"));
        }
    }
    click("btn_save");
    QCOMPARE(note(), expected);
    QCOMPARE(held(), before);
    // A refusal keeps the page as the operator left it: no reload.
    if (change == QLatin1String("rejected"))
        QVERIFY(child<QCheckBox>("cb_enable")->isChecked());
    // Only the busy case sends a write, and the device's record still comes out unchanged. Every
    // other refusal stops the save before anything is sent.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_SMART_CROSSLINE), writes + (change == QLatin1String("busy") ? 1 : 0));
    // The edits stay for another try.
    QVERIFY(m_page->isModified() || m_page->hasUnsavedChanges());
}

// The last three rows fail PTZ reads on the camera, showing that a dome failure counts as a failed
// load.
void tst_smart_crossline::failedReadAndWrite_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("device");
    QTest::newRow("read") << int(ZR_CMD_GET_SMART_CROSSLINE) << "nvr";
    QTest::newRow("write") << int(ZR_CMD_SET_SMART_CROSSLINE) << "nvr";
    // The dome's presets are part of the load where the rules belong to a preset.
    QTest::newRow("dome record") << int(ZR_CMD_GET_PTZ_ADV) << "ipc";
    QTest::newRow("preset list") << int(ZR_CMD_GET_PTZ_PRESETS) << "ipc";
    QTest::newRow("current preset") << int(ZR_CMD_GET_PTZ_CURRENT_PRESET) << "ipc";
}

void tst_smart_crossline::failedReadAndWrite()
{
    QFETCH(int, code);
    QFETCH(QString, device);
    // The failure hits only the next call of `code`, made while loading. After it the page has no
    // object and only Refresh stays enabled. One Refresh is enough to load, and editing comes
    // back.
    if (code != ZR_CMD_SET_SMART_CROSSLINE) {
        m_device = std::make_unique<PageFixture>();
        QVERIFY(m_device->open(device));
        Emu::Emulator::instance().failNext(code, ZR_ERR_TIMEOUT);
        m_page = m_device->load<smartEventCrossLine>();
        QVERIFY(!m_page->object());
        for (const char *b : {"btn_save", "btn_copy", "btn_draw", "btn_clear", "btn_period"})
            QVERIFY2(!child<QPushButton>(b)->isEnabled(), b);
        QVERIFY(child<QPushButton>("btn_refresh")->isEnabled());
        click("btn_refresh");
        QVERIFY(m_page->object());
        QVERIFY(child<QPushButton>("btn_save")->isEnabled());
        return;
    }
    // Toggling the buzzer gives the save something to send. The first save fails and the record
    // stays as it was. The second save then succeeds with the edit still on the page.
    open(QStringLiteral("nvr"));
    const Event before = held();
    child<QCheckBox>("cb_beep")->setChecked(!before.GetLink().GetBuzzerOn());
    Emu::Emulator::instance().failNext(code, ZR_ERR_TIMEOUT);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(held(), before);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(held().GetLink().GetBuzzerOn(), !before.GetLink().GetBuzzerOn());
}

void tst_smart_crossline::sensitivity()
{
    open(QStringLiteral("ipc"));
    auto *slider = child<QSlider>("hs_sensitive");
    auto *edit = child<QLineEdit>("lineEdit_sensitive");
    // A value typed beyond the rule's range is not the rule's.
    edit->setText(QStringLiteral("150"));
    // setText and setValue do not emit editingFinished or sliderReleased, so the signals the page
    // listens to are emitted by hand.
    emit edit->editingFinished();
    slider->setValue(70);
    emit slider->sliderReleased();
    // Rule 4 still shows 50. Neither 150 nor 70 set on rule 1 reaches another rule.
    child<QComboBox>("cb_warnning")->setCurrentIndex(3);
    QCOMPARE(slider->value(), 50);
    // Checking a filter gives every rule the device's common sensitivity, without asking.
    child<QCheckBox>("cb_enable")->click();
    child<QCheckBox>("cb_vehc")->click();
    // Checking the vehicle filter puts 60 on the slider, replacing what rule 1 had, and after the
    // save all rules hold 60.
    QCOMPARE(slider->value(), 60);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Event e = held();
    for (int i = 0; i < e.GetRuleCount(); ++i)
        QCOMPARE(e.GetSensitive(i), 60);
    QVERIFY(e.GetVehicleFilter());
}

// `which` picks the schedule to compare: 0 the rules' own, 1 the warning light's, 2 the whistle's.
void tst_smart_crossline::scheduleThroughItsDialog_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("which");
    QTest::newRow("rules") << "nvr" << "btn_period" << 0;
    QTest::newRow("warning light") << "ipc" << "btn_warningLightPeriod" << 1;
    QTest::newRow("whistle") << "ipc" << "btn_whistlePeriod" << 2;
}

void tst_smart_crossline::scheduleThroughItsDialog()
{
    QFETCH(QString, device);
    QFETCH(QString, button);
    QFETCH(int, which);
    const auto schedule = [which](const Event &e) {
        return which == 0 ? e.GetSchedule() : which == 1 ? e.GetWarningLightSchedule() : e.GetWhistleSchedule();
    };
    open(device);
    const CZRAlarmScheduleCfg before = schedule(held());
    DialogResponder dialogs;
    // The first opening is cancelled and must leave nothing unsaved.
    dialogs.expect<ShowTimePeriod>([](ShowTimePeriod *week) {
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
    });
    click(qPrintable(button));
    QVERIFY(!m_page->hasUnsavedChanges());

    // btn_set_2 in the week dialog opens the day dialog. The responder answers both in order, and
    // pending() being 0 shows each one appeared.
    dialogs.expect<ShowTimePeriod>([](ShowTimePeriod *week) {
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_set_2")), Qt::LeftButton);
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    dialogs.expect<setTimePeriod2>([](setTimePeriod2 *day) {
        Ui::setTimePeriodWidget *ui = day->rows()->ui();
        ui->timeEdit_begin1->setTime(QTime(8, 0));
        ui->timeEdit_end1->setTime(QTime(18, 0));
        ui->checkBox_alarm1->setChecked(true);
        QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    });
    click(qPrintable(button));
    QCOMPARE(dialogs.pending(), 0);
    // Nothing reaches the device before Save.
    QVERIFY(schedule(held()) == before);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // The test expects the day edited through btn_set_2 to land in Monday's first period, from 8
    // to 18 with alarm on.
    const CZRAlarmScheduleCfg after = schedule(held());
    const CZRTimePeriod &monday = *after.GetPeriod(ZRWEEKDAY_MONDAY, 0);
    QCOMPARE(monday.GetStartTime().GetHour(), 8);
    QCOMPARE(monday.GetEndTime().GetHour(), 18);
    QVERIFY(monday.IsEnabled(ZRDEFENSE_ALARM));
}

void tst_smart_crossline::copyToChannelsOfTheSameKind()
{
    // The analog recorder's network channels 9-12 (8-11 zero-based).
    open(QStringLiteral("dvr"), 8);
    // Channel 8's link is set and saved first: no email, buzzer on, and recording of channel 8
    // itself.
    child<QCheckBox>("cb_email")->setChecked(false);
    child<QCheckBox>("cb_beep")->setChecked(true);
    child<QCheckBox>("cb_record")->setChecked(true);
    child<channelsPanel>("widget_record")->setBtnCheck(8, true);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // An edit left unsaved does not travel.
    child<QCheckBox>("cb_enable")->click();

    DialogResponder dialogs;
    // Only channels from 8 upward may be picked as targets. Channels 9 and 10 are chosen, and each
    // costs exactly one write.
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        for (int c = 0; c < d->channelCount(); ++c)
            if (c != 8)
                QCOMPARE(d->channelButton(c)->isEnabled(), c >= 8);
        QTest::mouseClick(d->channelButton(9), Qt::LeftButton);
        QTest::mouseClick(d->channelButton(10), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    const int writes = PageFixture::sent(ZR_CMD_SET_SMART_CROSSLINE);
    click("btn_copy");
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_SMART_CROSSLINE), writes + 2);
    QCOMPARE(note(), QStringLiteral("K9210_CopyHeldSettings"));
    for (int c : {9, 10}) {
        const Event e = held(c);
        QCOMPARE(e.GetChannel(), c);
        QVERIFY(e.GetLink().GetBuzzerOn());
        QVERIFY(!e.GetEnable());
        // Recording its own channel becomes recording the target's.
        QCOMPARE(e.GetLink().GetRecordmask(), quint64(1) << c);
    }
    // The source channel stays disabled on the device too, since its enable was never saved.
    QVERIFY(!held(8).GetEnable());
}

void tst_smart_crossline::channelsWithoutAnalytics()
{
    // Of the analog recorder's analog channels only the first runs smart analysis.
    open(QStringLiteral("dvr"), 5);
    QVERIFY(!child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(!child<QPushButton>("btn_draw")->isEnabled());
    // A channel without analysis may or may not show the not-offered note, but its save and draw
    // buttons are off either way.
    QVERIFY(note().isEmpty() || note() == QStringLiteral("K9151_ChannelPageNotOffered"));
    child<QComboBox>("cb_channels")->setCurrentIndex(child<QComboBox>("cb_channels")->findData(0));
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(child<QPushButton>("btn_draw")->isEnabled());

    // The smart channels the channel mode page sets decide it: channel 6 takes the place of 1.
    CZRSmartChannel smart = heldRecord<CZRSmartChannel>(m_device->key(), ZR_CMD_GET_SMARTCHANNEL, 0);
    smart.SetSmartChannel(0, false);
    smart.SetSmartChannel(5, true);
    // The change goes into the emulator, not through the page. Switching channels afterwards shows
    // the page reads the smart channels again on each switch.
    Emu::Emulator::instance().withDevice(m_device->key(), [&](Emu::Device &d) { d.store(ZR_CMD_GET_SMARTCHANNEL, 0, smart); });
    child<QComboBox>("cb_channels")->setCurrentIndex(child<QComboBox>("cb_channels")->findData(5));
    QVERIFY(child<QPushButton>("btn_draw")->isEnabled());
    child<QComboBox>("cb_channels")->setCurrentIndex(child<QComboBox>("cb_channels")->findData(0));
    QVERIFY(!child<QPushButton>("btn_draw")->isEnabled());
}

void tst_smart_crossline::recorderClearsFiltersWithTheSwitch()
{
    open(QStringLiteral("dvr"));
    auto *peds = child<QCheckBox>("cb_peds");
    QVERIFY(peds->isVisibleTo(m_page.get()));
    // The recorder shows the pedestrian filter only.
    QVERIFY(!child<QCheckBox>("cb_vehc")->isVisibleTo(m_page.get())); // not in the event's abilities
    child<QCheckBox>("cb_enable")->click();
    peds->click();
    QVERIFY(peds->isChecked());
    // Switching the rules off unchecks the filter as well as disabling it.
    child<QCheckBox>("cb_enable")->click();
    QVERIFY(!peds->isChecked());
    QVERIFY(!peds->isEnabled());
}

void tst_smart_crossline::presetsOfTheDome()
{
    // The camera's dome stands at no preset: opening the page takes it to the first.
    PageFixture::clearSent();
    open(QStringLiteral("ipc"));
    // The third entry, Yard, is preset 4, so a combo index is not a preset number.
    QCOMPARE(items("cb_preset"), QStringList({"Gate", "K9211_PresetNumber", "Yard"}));
    QCOMPARE(child<QComboBox>("cb_preset")->currentIndex(), 0);
    QCOMPARE(domePreset(), 1);
    const QVector<Emu::PtzAction> moves = Emu::Emulator::instance().ptzLog();
    QVERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().command, int(ZR_PTZ_GOTO_PRESET));
    QCOMPARE(moves.last().speed, 1); // the preset travels in the fifth argument

    // Picking a preset moves the dome and shows its rules; Save ties the rules to it.
    child<QComboBox>("cb_preset")->setCurrentIndex(2);
    QCOMPARE(domePreset(), 4);
    // The PTZ log records the move to preset 4 through the same fifth-argument field.
    QCOMPARE(Emu::Emulator::instance().ptzLog().last().speed, 4);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(held().GetPreset(), 4);

    // A dome at a preset stays there; a preset it does not hold is refused.
    const int sentMoves = Emu::Emulator::instance().ptzLog().size();
    // A refresh while the dome stands at preset 4 sends no move and shows Yard again.
    click("btn_refresh");
    QCOMPARE(Emu::Emulator::instance().ptzLog().size(), sentMoves);
    QCOMPARE(child<QComboBox>("cb_preset")->currentText(), QStringLiteral("Yard"));
    // The direct SDK call carries preset 3 as its fifth argument. It must fail with
    // ZR_ERR_BAD_ARGUMENT and leave the dome at 4.
    QCOMPARE(ZRDevicePTZControl(m_device->handle(), ZR_PTZ_GOTO_PRESET, 0, 0, 3, 0, 0), int(ZR_ERR_BAD_ARGUMENT));
    QCOMPARE(domePreset(), 4);
}

void tst_smart_crossline::noPresets()
{
    // An empty presetList is passed as a device change when the fixture opens.
    const QJsonObject noList{{"ptz", QJsonObject{{"presetList", QJsonArray()}}}};
    open(QStringLiteral("ipc"), 0, noList);
    // Without presets the combo holds a single placeholder entry, and the dome stands at 0. Saving
    // still works and ties the rules to preset 0.
    QCOMPARE(items("cb_preset"), QStringList({"K8634_SmartPresetEmpty"}));
    QCOMPARE(domePreset(), 0);
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    child<QCheckBox>("cb_beep")->click();
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(held().GetPreset(), 0);
}

void tst_smart_crossline::lightsAndWhistle()
{
    open(QStringLiteral("ipc"));
    // The camera stores no flicker frequency yet: the lowest is shown and saved.
    QCOMPARE(held().GetLink().GetFlickerFreq(), 0);
    // Showing the lowest frequency for a stored 0 does not count as an unsaved change.
    QCOMPARE(child<QComboBox>("cb_FlickerFreq")->currentText(), QStringLiteral("K7061_LowFlicker"));
    QVERIFY(!m_page->hasUnsavedChanges());
    // A long audio file name is cut to the list's width, and saved whole.
    auto *audio = child<QComboBox>("cb_audioFile");
    const QString longName = QStringLiteral("Please leave the area, you are being recorded on camera.wav");
    // The long name is shortened only for display; the saved link holds the full text.
    QVERIFY(audio->itemText(1) != longName);
    audio->setCurrentIndex(1);
    child<QCheckBox>("cb_Whistle")->setChecked(true);
    child<QLineEdit>("lineEdit_Whistle")->setText(QStringLiteral("4"));
    child<QCheckBox>("cb_WarningLight")->setChecked(true);
    // Combo index 2 is saved as frequency 3, while the warm light mode is picked by item data 2
    // and saved as 2.
    child<QComboBox>("cb_FlickerFreq")->setCurrentIndex(2);
    child<QCheckBox>("cb_SmartFill")->setChecked(true);
    child<QComboBox>("cb_warmlightDeterrence")->setCurrentIndex(child<QComboBox>("cb_warmlightDeterrence")->findData(2));
    child<QLineEdit>("lineEdit_SnapIntervalTime")->setText(QStringLiteral("3"));
    child<QCheckBox>("cb_autoTrack")->setChecked(true);
    child<QLineEdit>("lineEdit_autoTrackTime")->setText(QStringLiteral("120"));
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Event e = held();
    const CZRAlarmLinkCfg link = e.GetLink();
    QCOMPARE(link.GetAudioFile(), longName);
    QVERIFY(link.GetWhistleOn());
    QCOMPARE(link.GetWhistleTimes(), 4);
    QVERIFY(link.GetWarningLightOn());
    QCOMPARE(link.GetFlickerFreq(), 3);
    QVERIFY(link.GetSmartFillOn());
    QCOMPARE(link.GetWarmLightMode(), 2);
    QCOMPARE(link.GetSnapInterval(), 3);
    QVERIFY(e.GetAutoTrackOn());
    QCOMPARE(e.GetAutoTrackTime(), 120);

    // A recorder without these lights shows none of their rows.
    open(QStringLiteral("nvr"));
    // cb_preset is hidden on the recorder as well, because it has no dome.
    for (const char *box : {"cb_SmartFill", "cb_WarningLight", "cb_Whistle", "cb_autoTrack", "cb_preset"})
        QVERIFY2(!child<QWidget>(box)->isVisibleTo(m_page.get()), box);
}

void tst_smart_crossline::lightRowsFollowTheFilters()
{
    open(QStringLiteral("ipc"));
    auto *fill = child<QCheckBox>("cb_SmartFill");
    // The camera demands a filter and starts with the pedestrian one.
    QVERIFY(child<QCheckBox>("cb_peds")->isChecked());
    // The smart fill row starts enabled because a filter is on.
    QVERIFY(fill->isEnabled());
    child<QCheckBox>("cb_enable")->click();
    child<QCheckBox>("cb_peds")->click();
    // With no filter checked, the fill and warm-light rows turn off, but the warning light row
    // stays on.
    QVERIFY(!fill->isEnabled());
    QVERIFY(!child<QComboBox>("cb_warmlightDeterrence")->isEnabled());
    QVERIFY(child<QCheckBox>("cb_WarningLight")->isEnabled());
    child<QCheckBox>("cb_vehc")->click();
    // Any one filter is enough to enable the fill row again.
    QVERIFY(fill->isEnabled());
}

// QTEST_MAIN is used here, not QTEST_GUILESS_MAIN, because the page and its dialogs are widgets.
QTEST_MAIN(tst_smart_crossline)
#include "tst_smart_crossline.moc"
