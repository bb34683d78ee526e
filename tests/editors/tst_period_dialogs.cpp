#include "editors/PeriodRowsEditor.h"
#include "editors/ShowTimePeriod.h"
#include "editors/TimeTableView.h"
#include "editors/setTimePeriod2.h"
#include "editors/setTimePeriodWidget.h"
#include "sdk/ZRConfig.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/TestPaths.h"
#include "ScheduleText.h"

#include <QPushButton>
#include <QtTest>

#include "ui_setTimePeriodWidget.h"

namespace {

constexpr quint32 AllColumns = (1u << 4) | (1u << 1) | (1u << 2);

// Sets a row of the form: begin, end and the boxes of kinds 4, 1 and 2.
void setRow(Ui::setTimePeriodWidget *ui, int row, QTime begin, QTime end, bool normal = true, bool motion = false,
            bool alarm = false)
{
    QTimeEdit *const begins[] = {ui->timeEdit_begin1, ui->timeEdit_begin2, ui->timeEdit_begin3,
                                 ui->timeEdit_begin4, ui->timeEdit_begin5, ui->timeEdit_begin6};
    QTimeEdit *const ends[] = {ui->timeEdit_end1, ui->timeEdit_end2, ui->timeEdit_end3,
                               ui->timeEdit_end4, ui->timeEdit_end5, ui->timeEdit_end6};
    QCheckBox *const normals[] = {ui->checkBox_timer1, ui->checkBox_timer2, ui->checkBox_timer3,
                                  ui->checkBox_timer4, ui->checkBox_timer5, ui->checkBox_timer6};
    QCheckBox *const motions[] = {ui->checkBox_detect1, ui->checkBox_detect2, ui->checkBox_detect3,
                                  ui->checkBox_detect4, ui->checkBox_detect5, ui->checkBox_detect6};
    QCheckBox *const alarms[] = {ui->checkBox_alarm1, ui->checkBox_alarm2, ui->checkBox_alarm3,
                                 ui->checkBox_alarm4, ui->checkBox_alarm5, ui->checkBox_alarm6};
    begins[row - 1]->setTime(begin);
    ends[row - 1]->setTime(end);
    normals[row - 1]->setChecked(normal);
    motions[row - 1]->setChecked(motion);
    alarms[row - 1]->setChecked(alarm);
}

void focusEdit(QWidget *edit)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &in);
}

} // namespace

class tst_period_dialogs : public QObject
{
    Q_OBJECT
private slots:
    void endBeforeBeginIsRefused_data();
    void endBeforeBeginIsRefused();
    void equalTimesPass();
    void copyWritesTheDaysOwnSlots();
    void hiddenKindIsLeftAsItWas();
    void dayBoxes();
    void timeButtons_data();
    void timeButtons();
    void cancelChangesNothing();
    void noScheduleClosesWithoutWriting();
    void secondDialogByItsButtons();
    void weekDialog();
};

void tst_period_dialogs::endBeforeBeginIsRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("row 1") << 1;
    QTest::newRow("row 3 after two good rows") << 3;
    QTest::newRow("row 6") << 6;
}

void tst_period_dialogs::endBeforeBeginIsRefused()
{
    QFETCH(int, row);
    CZRAlarmScheduleCfg schedule(6);
    const CZRAlarmScheduleCfg before = schedule;
    setTimePeriodWidget dialog;
    dialog.setLaneMask(AllColumns);
    dialog.setSchedule(&schedule);
    dialog.setDay(2);
    dialog.loadRows();
    Ui::setTimePeriodWidget *ui = dialog.rows()->ui();
    for (int r = 1; r <= 6; ++r)
        setRow(ui, r, QTime(r, 0), QTime(r, 30));
    setRow(ui, row, QTime(10, 0, 1), QTime(10, 0, 0));
    dialog.show();

    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("K4754_ErrMsgAboutTime"));
    QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    QCOMPARE(boxes.boxes().value(0).title, QStringLiteral("K4705_Message"));
    QCOMPARE(boxes.boxes().value(0).kind, INFRA::MessageBox::Kind::Warning);
    QVERIFY(dialog.isVisible());
    QVERIFY(schedule == before);
}

void tst_period_dialogs::equalTimesPass()
{
    CZRAlarmScheduleCfg schedule(6);
    setTimePeriodWidget dialog;
    dialog.setLaneMask(AllColumns);
    dialog.setSchedule(&schedule);
    dialog.setDay(5);
    dialog.loadRows();
    setRow(dialog.rows()->ui(), 1, QTime(10, 0), QTime(10, 0), true, true);
    dialog.show();
    // A picture of the editor under the build folder, to look at.
    QVERIFY(dialog.grab().save(QDir(TestPaths::binDir()).absoluteFilePath(QStringLiteral("../period-editor.png"))));
    QTest::mouseClick(dialog.rows()->ui()->btn_ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ScheduleText::day(schedule, 5).section(QLatin1Char(' '), 0, 0), QStringLiteral("10:00:00-10:00:00/5"));
}

void tst_period_dialogs::copyWritesTheDaysOwnSlots()
{
    CZRAlarmScheduleCfg schedule;
    ScheduleText::setDay(schedule, 1, QStringLiteral("01:00-02:00/4 03:00-04:00/4 05:00-06:00/4 07:00-08:00/1 "
                                                     "09:00-10:00/2 11:00-12:00/4"));
    ScheduleText::setDay(schedule, 2, QStringLiteral("13:00-14:00/4 15:00-16:00/5 17:00-18:00/2"));
    ScheduleText::setDay(schedule, 6, QStringLiteral("free"));
    ScheduleText::setDay(schedule, 3, QStringLiteral("20:00-21:00/4"));
    setTimePeriodWidget dialog;
    dialog.setLaneMask(AllColumns);
    dialog.setSchedule(&schedule);
    // Monday first: Tuesday, with three slots, then offers three rows and clears the others.
    dialog.setDay(1);
    dialog.loadRows();
    dialog.setDay(2);
    dialog.loadRows();
    Ui::setTimePeriodWidget *ui = dialog.rows()->ui();
    QVERIFY(ui->timeEdit_begin3->isEnabled());
    QVERIFY(!ui->timeEdit_begin4->isEnabled() && !ui->checkBox_detect6->isEnabled());
    QCOMPARE(ui->timeEdit_begin4->time(), QTime(0, 0));
    ui->timeEdit_begin1->setTime(QTime(12, 30));
    ui->checkBox_sathurday->setChecked(true);
    dialog.show();
    QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), 1);

    // No day grows: Tuesday keeps three slots, Saturday its one.
    QCOMPARE(ScheduleText::day(schedule, 2),
             QStringLiteral("12:30:00-14:00:00/4 15:00:00-16:00:00/5 17:00:00-18:00:00/2"));
    QCOMPARE(ScheduleText::day(schedule, 6), QStringLiteral("12:30:00-14:00:00/4"));
    QCOMPARE(ScheduleText::day(schedule, 3), QStringLiteral("20:00:00-21:00:00/4")); // not chosen
}

void tst_period_dialogs::hiddenKindIsLeftAsItWas()
{
    CZRAlarmScheduleCfg schedule;
    ScheduleText::setDay(schedule, 0, QStringLiteral("08:00-12:00/4 13:00-14:00/2 free free free free"));
    setTimePeriodWidget dialog;
    dialog.setLaneMask(1u << 1); // the motion column only
    dialog.setSchedule(&schedule);
    dialog.setDay(0);
    dialog.loadRows();
    Ui::setTimePeriodWidget *ui = dialog.rows()->ui();
    QVERIFY(ui->label_normal->isHidden() && ui->checkBox_timer1->isHidden() && ui->checkBox_alarm6->isHidden());
    QVERIFY(!ui->label_detection->isHidden() && !ui->checkBox_detect3->isHidden());
    // Slots that hold a period of a hidden kind are not offered; free ones are.
    QVERIFY(!ui->timeEdit_begin1->isEnabled() && !ui->checkBox_detect2->isEnabled());
    QVERIFY(ui->timeEdit_begin3->isEnabled());
    setRow(ui, 3, QTime(18, 0), QTime(20, 0), false, true, false);
    dialog.show();
    QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    QCOMPARE(ScheduleText::day(schedule, 0).section(QLatin1Char(' '), 0, 2),
             QStringLiteral("08:00:00-12:00:00/4 13:00:00-14:00:00/2 18:00:00-20:00:00/1"));
}

void tst_period_dialogs::dayBoxes()
{
    setTimePeriodWidget dialog;
    Ui::setTimePeriodWidget *ui = dialog.rows()->ui();
    QCheckBox *const days[] = {ui->checkBox_sunday, ui->checkBox_monday, ui->checkBox_tuesday, ui->checkBox_wednesday,
                               ui->checkBox_thursday, ui->checkBox_friday, ui->checkBox_sathurday};
    ui->checkBox_all->setChecked(true);
    ui->checkBox_friday->setChecked(true);
    dialog.setDay(3);
    for (int d = 0; d < 7; ++d) {
        QCOMPARE(days[d]->isChecked(), d == 3);
        QCOMPARE(days[d]->isEnabled(), d != 3);
    }
    QVERIFY(!ui->checkBox_all->isChecked());
    dialog.setDay(9); // ignored
    QCOMPARE(dialog.rows()->day(), 3);

    dialog.show();
    QTest::mouseClick(ui->checkBox_all, Qt::LeftButton);
    for (QCheckBox *box : days)
        QVERIFY(box->isChecked());
    QTest::mouseClick(ui->checkBox_all, Qt::LeftButton);
    for (int d = 0; d < 7; ++d)
        QCOMPARE(days[d]->isChecked(), d == 3);
}

void tst_period_dialogs::timeButtons_data()
{
    QTest::addColumn<bool>("endEdit");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("default on a begin") << false << false << QTime(0, 0, 0);
    QTest::newRow("default on an end") << true << false << QTime(23, 59, 59);
    QTest::newRow("current on a begin") << false << true << QTime(12, 34, 56);
    QTest::newRow("current on an end") << true << true << QTime(12, 34, 56);
}

void tst_period_dialogs::timeButtons()
{
    QFETCH(bool, endEdit);
    QFETCH(bool, current);
    QFETCH(QTime, expected);
    setTimePeriodWidget dialog;
    dialog.rows()->setClock([] { return QTime(12, 34, 56); });
    Ui::setTimePeriodWidget *ui = dialog.rows()->ui();
    setRow(ui, 4, QTime(5, 6, 7), QTime(8, 9, 10));
    QPushButton *button = current ? ui->btn_curTime : ui->btn_defaultTime;
    dialog.show();
    QTest::mouseClick(button, Qt::LeftButton); // no edit had the focus yet: nothing happens
    QCOMPARE(ui->timeEdit_begin4->time(), QTime(5, 6, 7));
    QCOMPARE(ui->timeEdit_end4->time(), QTime(8, 9, 10));

    QTimeEdit *edit = endEdit ? ui->timeEdit_end4 : ui->timeEdit_begin4;
    QTimeEdit *other = endEdit ? ui->timeEdit_begin4 : ui->timeEdit_end4;
    const QTime otherBefore = other->time();
    focusEdit(edit);
    QTest::mouseClick(button, Qt::LeftButton); // the button takes the focus; the edit is remembered
    QCOMPARE(edit->time(), expected);
    QCOMPARE(other->time(), otherBefore);
}

void tst_period_dialogs::cancelChangesNothing()
{
    CZRAlarmScheduleCfg schedule(6);
    const CZRAlarmScheduleCfg before = schedule;
    setTimePeriodWidget dialog;
    dialog.setSchedule(&schedule);
    dialog.setDay(0);
    dialog.loadRows();
    setRow(dialog.rows()->ui(), 1, QTime(1, 0), QTime(2, 0));
    dialog.show();
    QTest::mouseClick(dialog.rows()->ui()->btn_cancel, Qt::LeftButton);
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible());
    QVERIFY(schedule == before);
}

void tst_period_dialogs::noScheduleClosesWithoutWriting()
{
    setTimePeriodWidget dialog;
    dialog.show();
    QTest::mouseClick(dialog.rows()->ui()->btn_ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void tst_period_dialogs::secondDialogByItsButtons()
{
    CZRAlarmScheduleCfg schedule(6);
    setTimePeriod2 dialog;
    dialog.rows()->setClock([] { return QTime(7, 8, 9); });
    dialog.setLaneMask(AllColumns);
    dialog.setSchedule(&schedule);
    dialog.setDay(4);
    dialog.loadRows();
    Ui::setTimePeriodWidget *ui = dialog.rows()->ui();
    dialog.show();
    setRow(ui, 1, QTime(1, 0), QTime(2, 0), false, false, true);
    focusEdit(ui->timeEdit_end1);
    QTest::mouseClick(ui->btn_curTime, Qt::LeftButton);
    focusEdit(ui->timeEdit_begin1);
    QTest::mouseClick(ui->btn_defaultTime, Qt::LeftButton);
    QTest::mouseClick(ui->checkBox_all, Qt::LeftButton);
    QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), 1);
    for (int d = 0; d < 7; ++d)
        QCOMPARE(ScheduleText::day(schedule, d).section(QLatin1Char(' '), 0, 0), QStringLiteral("00:00:00-07:08:09/2"));

    setTimePeriod2 refused;
    refused.setSchedule(&schedule);
    refused.setDay(0);
    setRow(refused.rows()->ui(), 2, QTime(9, 0), QTime(8, 0));
    refused.show();
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("K4754_ErrMsgAboutTime"));
    QTest::mouseClick(refused.rows()->ui()->btn_ok, Qt::LeftButton);
    QVERIFY(refused.isVisible());
    QTest::mouseClick(refused.rows()->ui()->btn_cancel, Qt::LeftButton);
    QCOMPARE(refused.result(), 0);
}

void tst_period_dialogs::weekDialog()
{
    CZRAlarmScheduleCfg schedule;
    for (int d = 0; d < 7; ++d)
        ScheduleText::setDay(schedule, d, QStringLiteral("08:00-09:00/1 10:00-11:00/4 12:00-13:00/3"));
    ShowTimePeriod dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("K6458_TimePeriods"));
    dialog.setSchedule(schedule);
    dialog.refresh();
    TimeTableView *view = dialog.view();
    QCOMPARE(view->rowCount(), 7);
    QCOMPARE(view->row(6)->label, QStringLiteral("K3754_Saturday"));
    QCOMPARE(view->row(2)->lanes.size(), 1);
    QCOMPARE(view->row(2)->lanes[0].colour, QColor(QStringLiteral("#8ED463")));
    QCOMPARE(view->row(2)->lanes[0].segments.size(), 2); // kind 1 only

    DialogResponder dialogs;
    // OK after editing Tuesday through btn_set_3.
    dialogs.expect<ShowTimePeriod>([](ShowTimePeriod *week) {
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_set_3")), Qt::LeftButton);
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    dialogs.expect<setTimePeriod2>([](setTimePeriod2 *day) {
        Ui::setTimePeriodWidget *ui = day->rows()->ui();
        QCOMPARE(day->rows()->day(), 2);
        QVERIFY(ui->label_normal->isHidden() && ui->label_alarm->isHidden() && !ui->label_detection->isHidden());
        QCOMPARE(ui->timeEdit_begin1->time(), QTime(8, 0));
        ui->timeEdit_end1->setTime(QTime(9, 30));
        // The slot of a normal period is not this dialog's to change.
        QVERIFY(!ui->checkBox_detect2->isEnabled());
        QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(ScheduleText::day(dialog.schedule(), 2).section(QLatin1Char(' '), 0, 2),
             QStringLiteral("08:00:00-09:30:00/1 10:00:00-11:00:00/4 12:00:00-13:00:00/3"));
    QCOMPARE(view->row(2)->lanes[0].segments.size(), 2);
    QCOMPARE(view->row(2)->lanes[0].segments[0].end, 9 * 3600 + 1800);

    // Cancel: the page's copy is not written back; the result says so.
    ShowTimePeriod second;
    second.setSchedule(schedule);
    second.refresh();
    dialogs.expect<ShowTimePeriod>([](ShowTimePeriod *week) {
        QTest::mouseClick(week->findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
    });
    QCOMPARE(second.exec(), 0);
}

QTEST_MAIN(tst_period_dialogs)
#include "tst_period_dialogs.moc"
