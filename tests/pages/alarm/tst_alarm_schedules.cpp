// Every schedule of the alarm pages edited as an operator edits it: the schedule button, Set on
// Monday, a period from 08:00 to 18:00 in the first row, OK, OK, Save; then what the device
// stored, a second save that changes something else, and the week shown again after a reload. On
// a device that keeps four periods a day and on one that keeps two.

#include "editors/PeriodRowsEditor.h"
#include "editors/ShowTimePeriod.h"
#include "editors/setTimePeriod2.h"
#include "emulator/EmuAlarm.h"
#include "emulator/Emulator.h"
#include "pages/alarm/alarmInEvent.h"
#include "pages/alarm/alarmOutEvent.h"
#include "pages/alarm/lightdeter.h"
#include "pages/alarm/motionDetectEvent.h"
#include "pages/alarm/netalarmevent.h"
#include "pages/alarm/videoLossEvent.h"
#include "pages/alarm/videoOcclusion.h"
#include "sdk/ZRCommands.h"
#include "support/DialogResponder.h"
#include "support/PageFixture.h"
#include "support/TestPaths.h"

#include "ui_setTimePeriodWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

enum class Page {
    Motion, VideoLoss, Occlusion, AlarmIn, NetworkAlarm, WhiteLight, AlarmOut, OcclusionLight, MotionLight,
    MotionWhistle
};

// Builds the widget under test. The light and whistle variants reuse the motion widget, and the
// occlusion light reuses the occlusion widget, so one widget holds several schedules that are
// reached by different buttons. It returns null only for a value outside the enum.
std::unique_ptr<CommonWidget> makePage(Page page)
{
    switch (page) {
    case Page::Motion:
    case Page::MotionLight:
    case Page::MotionWhistle: return std::make_unique<motionDetectEvent>();
    case Page::VideoLoss: return std::make_unique<videoLossEvent>();
    case Page::Occlusion:
    case Page::OcclusionLight: return std::make_unique<videoOcclusion>();
    case Page::AlarmIn: return std::make_unique<alarmInEvent>();
    case Page::AlarmOut: return std::make_unique<alarmOutEvent>();
    case Page::NetworkAlarm: return std::make_unique<netalarmevent>();
    case Page::WhiteLight: return std::make_unique<lightdeter>();
    }
    return nullptr;
}

// The button that opens the schedule.
const char *scheduleButton(Page page)
{
    switch (page) {
    case Page::NetworkAlarm: return "btn_disarmingPeriod";
    case Page::OcclusionLight:
    case Page::MotionLight: return "btn_warningLightPeriod";
    case Page::MotionWhistle: return "btn_whistlePeriod";
    // Motion, video loss, occlusion, alarm input, alarm output and white light each open their
    // schedule with the same button name.
    default: return "btn_period";
    }
}

// The schedule the device holds for the page's first channel (or port, or input).
CZRAlarmScheduleCfg storedSchedule(const PageFixture &device, Page page)
{
    // White light keeps its schedule in its own record, read for channel 0.
    if (page == Page::WhiteLight)
        return device.stored<CZRLightDeterCfg>(ZR_CMD_GET_LIGHTDETER, 0).Schedule();
    // The motion warning light and whistle schedules both live in the motion filter record of
    // channel 0.
    if (page == Page::MotionLight || page == Page::MotionWhistle) {
        const CZRMotionFilterCfg filter = device.stored<CZRMotionFilterCfg>(ZR_CMD_GET_MOTIONFILTER, 0);
        return page == Page::MotionLight ? filter.WarningLightSchedule() : filter.WhistleSchedule();
    }
    // Every other page shares the alarm configuration, and the alarm type picks the record.
    // Anything not named falls through to network input, which here can only be the network alarm
    // page.
    const int type = page == Page::Motion ? ZR_ALARM_MOTION
        : page == Page::VideoLoss         ? ZR_ALARM_VIDEO_LOSS
        : page == Page::Occlusion || page == Page::OcclusionLight ? ZR_ALARM_OCCLUSION
        : page == Page::AlarmIn           ? ZR_ALARM_INPUT
        : page == Page::AlarmOut          ? ZR_ALARM_OUTPUT
                                          : ZR_ALARM_NETWORK_INPUT;
    CZRAlarmCfg cfg(type);
    // The emulator keys alarm records by type and index together. Index 0 is the first channel,
    // port or input.
    Emu::Emulator::instance().storedObject(device.key(), ZR_CMD_GET_ALARMCFG, Emu::Alarm::storeIndex(type, 0), &cfg);
    // With no alarm entry stored, a default schedule is returned instead of reading entry 0.
    if (!cfg.GetAlarmInfoCount())
        return CZRAlarmScheduleCfg();
    // The occlusion warning light shares the occlusion alarm entry and reads its second schedule.
    return page == Page::OcclusionLight ? cfg.GetAlarmInfo(0).WarningLightSchedule() : cfg.GetAlarmInfo(0).Schedule();
}

// The check box in the first row for this kind: detect for motion, alarm for alarm, and timer for
// anything else.
QCheckBox *kindBox(Ui::setTimePeriodWidget *ui, int kind)
{
    return kind == ZRDEFENSE_MOTION ? ui->checkBox_detect1 : kind == ZRDEFENSE_ALARM ? ui->checkBox_alarm1 : ui->checkBox_timer1;
}

} // namespace

class tst_alarm_schedules : public QObject
{
    Q_OBJECT
private slots:
    void editedThroughTheDialogs_data();
    void editedThroughTheDialogs();
};

// There are twenty rows: the ten pages on a four-slot device, then the same ten on a two-slot one.
// Only plain motion expects the motion kind. The motion light and whistle pages, like the rest,
// are armed by alarm.
void tst_alarm_schedules::editedThroughTheDialogs_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("twoSlots");
    const QPair<const char *, Page> pages[] = {
        {"motion", Page::Motion},
        {"video loss", Page::VideoLoss},
        {"occlusion", Page::Occlusion},
        {"alarm input", Page::AlarmIn},
        {"network alarm", Page::NetworkAlarm},
        {"white light", Page::WhiteLight},
        {"alarm output", Page::AlarmOut},
        {"occlusion warning light", Page::OcclusionLight},
        {"motion warning light", Page::MotionLight},
        {"motion whistle", Page::MotionWhistle},
    };
    for (const bool two : {false, true})
        for (const auto &p : pages)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 slots").arg(QLatin1String(p.first)).arg(two ? 2 : 4)))
                << int(p.second) << (p.second == Page::Motion ? int(ZRDEFENSE_MOTION) : int(ZRDEFENSE_ALARM)) << two;
}

void tst_alarm_schedules::editedThroughTheDialogs()
{
    QFETCH(int, page);
    QFETCH(int, kind);
    QFETCH(bool, twoSlots);
    // Each row starts from the emulator's factory state, so an earlier row's saves cannot leak
    // into this one.
    Emu::Emulator::instance().resetAll();
    PageFixture device;
    // The recorder keeps two periods a day (ability 115); without it, four. The warning light
    // and whistle of motion detection come with its target filters (ability 151).
    QFile file(TestPaths::sourceDir() + QStringLiteral("/resources/devices/nvr.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray all = QJsonDocument::fromJson(file.readAll())["abilities"]["function"].toArray();
    QJsonArray functions;
    // The four-slot rows drop ability 115. The two-slot rows keep the file's list as it is, so
    // they rely on the file listing 115.
    for (const QJsonValue &n : all)
        if (twoSlots || n.toInt() != 115)
            functions.append(n);
    if (Page(page) == Page::MotionLight || Page(page) == Page::MotionWhistle)
        functions.append(151);
    // Only the function list of the device's abilities is replaced. The rest of the nvr profile
    // stands.
    const QJsonObject changes{{"abilities", QJsonObject{{"function", functions}}}};
    QVERIFY(device.open(QStringLiteral("nvr"), changes));
    std::unique_ptr<CommonWidget> p = makePage(Page(page));
    device.attach(*p);
    p->initData();
    p->show();
    const int slotCount = twoSlots ? 2 : 4;
    // Before any edit, the device already reports the full slot count for Monday, so the save
    // below must keep that count rather than shrink it to the one row that is edited.
    QCOMPARE(storedSchedule(device, Page(page)).GetPeriodCount(ZRWEEKDAY_MONDAY), slotCount);
    // An output driven by its schedule has none until one is set.
    const bool armedAllDay = Page(page) != Page::AlarmOut;
    // A network camera's input raises its alarm once it is switched on.
    if (Page(page) == Page::NetworkAlarm)
        p->findChild<QCheckBox *>(QStringLiteral("cb_enable"))->click();

    // The responder answers each modal dialog in the order it opens. The day editor opens from
    // inside the week handler's click on Set, so it is answered before the week's OK.
    DialogResponder dialogs;
    dialogs.expect<ShowTimePeriod>([&](ShowTimePeriod *week) {
        // The week shows what the event is armed by: all day, every day.
        QCOMPARE(week->kind(), kind);
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_set_2")), Qt::LeftButton);
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    dialogs.expect<setTimePeriod2>([&](setTimePeriod2 *day) {
        Ui::setTimePeriodWidget *ui = day->rows()->ui();
        if (armedAllDay)
            QCOMPARE(ui->timeEdit_end1->time(), QTime(23, 59, 59));
        QCOMPARE(kindBox(ui, kind)->isChecked(), armedAllDay);
        // Only the device's slots are offered.
        QCOMPARE(ui->timeEdit_begin2->isEnabled(), true);
        QCOMPARE(ui->timeEdit_begin3->isEnabled(), !twoSlots);
        QVERIFY(!ui->timeEdit_begin5->isEnabled());
        ui->timeEdit_begin1->setTime(QTime(8, 0));
        ui->timeEdit_end1->setTime(QTime(18, 0));
        kindBox(ui, kind)->setChecked(true);
        QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    });
    auto *button = p->findChild<QPushButton *>(QLatin1String(scheduleButton(Page(page))));
    // The button must be visible within the page and enabled. A hidden or disabled button would
    // make the click do nothing, and the failure would show up only as pending dialogs.
    QVERIFY(button && button->isVisibleTo(p.get()) && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Zero pending means both dialogs opened and were answered.
    QCOMPARE(dialogs.pending(), 0);
    PageFixture::save(*p);
    QCOMPARE(PageFixture::note(*p), QStringLiteral("K0646_SaveSuccess"));

    const CZRAlarmScheduleCfg stored = storedSchedule(device, Page(page));
    // Every day keeps the device's slot count, not just the Monday that was edited.
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        QCOMPARE(stored.GetPeriodCount(d), slotCount);
    const CZRTimePeriod &monday = *stored.GetPeriod(ZRWEEKDAY_MONDAY, 0);
    QCOMPARE(monday.GetStartTime().GetHour(), 8);
    QCOMPARE(monday.GetEndTime().GetHour(), 18);
    QVERIFY(monday.IsEnabled(kind));
    // Tuesday is untouched. An all-day event still ends at 23, while the alarm output still has no
    // armed period.
    if (armedAllDay)
        QCOMPARE(stored.GetPeriod(ZRWEEKDAY_TUESDAY, 0)->GetEndTime().GetHour(), 23);
    else
        QVERIFY(!stored.GetPeriod(ZRWEEKDAY_TUESDAY, 0)->IsEnabled(kind));

    // A later save of something else goes through too.
    if (auto *type = p->findChild<QComboBox *>(QStringLiteral("cb_type")))
        type->setCurrentIndex(1);
    else if (auto *email = p->findChild<QCheckBox *>(QStringLiteral("cb_email")); email && email->isVisibleTo(p.get()))
        email->click();
    else
        p->findChild<QCheckBox *>(QStringLiteral("cb_enable"))->click();
    // The second save changes the type, the e-mail box or the enable box, whichever the page has
    // first. Monday's 18:00 end must survive it, so a save must not resend a stale schedule.
    PageFixture::save(*p);
    QCOMPARE(PageFixture::note(*p), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(storedSchedule(device, Page(page)).GetPeriod(ZRWEEKDAY_MONDAY, 0)->GetEndTime().GetHour(), 18);

    // Shown again after a reload.
    p->initData();
    // After the reload, the week shows Monday's saved 08:00 start. Cancel closes it without
    // changing anything.
    dialogs.expect<ShowTimePeriod>([&](ShowTimePeriod *week) {
        QCOMPARE(week->schedule().GetPeriod(ZRWEEKDAY_MONDAY, 0)->GetStartTime().GetHour(), 8);
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(dialogs.pending(), 0);
}

QTEST_MAIN(tst_alarm_schedules)
#include "tst_alarm_schedules.moc"
