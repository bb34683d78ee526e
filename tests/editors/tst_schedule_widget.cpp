/*
 * Drives the week schedule editor, ShowTimePeriodWidget, and its TimeTableView through mouse
 * events, keys, accessibility queries and the per-day set dialog, then checks the resulting
 * schedule text and painted lanes. The Editor helper sets the widget up in the order a page does:
 * schedule, seven days, visible lanes from a kind mask, edit kind 4, then resetRows and refresh.
 * The view reports each cell it hits through clickedTimePanel, and the widget toggles only hours
 * of the edit kind. RemoteSessionState is a process-wide singleton whose ability the editor
 * consults, so init clears it before every test.
 */
#include "api/RemoteSessionState.h"
#include "editors/PeriodRowsEditor.h"
#include "editors/ShowTimePeriodWidget.h"
#include "editors/TimeTableView.h"
#include "editors/setTimePeriodWidget.h"
#include "sdk/ZRConfig.h"
#include "support/DialogResponder.h"
#include "support/TestPaths.h"
#include "ScheduleText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "ui_setTimePeriodWidget.h"

namespace {

// Bit n stands for kind n, so kinds 4, 1 and 2 use bits 4, 1 and 2; the mask is 0x16, not 4|1|2.
constexpr quint32 AllLanes = (1u << 4) | (1u << 1) | (1u << 2);

// One clickedTimePanel emission, keeping only its first three arguments.
struct Emitted
{
    int row, kind, hour;
    bool operator==(const Emitted &o) const { return row == o.row && kind == o.kind && hour == o.hour; }
};

// Keeps the emissions in order, so a cell reported twice shows up as a duplicate entry.
QVector<Emitted> emitted(const QSignalSpy &spy)
{
    QVector<Emitted> out;
    for (const QList<QVariant> &args : spy)
        out.append({args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt()});
    return out;
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons held)
{
    // Moves carry no button of their own, only the held state; press and release name the left
    // button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The middle of an hour cell of a row's lane, with the minute given.
QPoint cellPoint(const TimeTableView &view, int row, int lane, int hour, int minute = 30)
{
    // Worked: in a 480-pixel row, hour 10 at minute 30 lands 10.5 × 20 = 210 pixels from the left.
    // The y value is the middle of the lane, with lanes splitting the row height evenly.
    const QRect r = view.rowRect(row);
    const int lanes = view.row(row)->lanes.size();
    const double cellW = r.width() / 24.0;
    const int laneH = r.height() / lanes;
    return QPoint(r.left() + int((hour + minute / 60.0) * cellW), r.top() + lane * laneH + laneH / 2);
}

// Schedule editor set up as a page does it: four slots a day, every lane, seven days.
struct Editor
{
    ShowTimePeriodWidget widget;
    // By default there are four free slots a day and all three lanes.
    explicit Editor(const CZRAlarmScheduleCfg &schedule = CZRAlarmScheduleCfg(4), quint32 mask = AllLanes)
    {
        widget.setSchedule(schedule);
        widget.setDayCount(7);
        for (int kind : {1, 2, 4})
            widget.setLaneVisible(mask & (1u << kind), kind);
        widget.setEditKind(4);
        widget.resetRows();
        widget.refresh();
    }
    TimeTableView &view() { return *widget.view(); }
};

} // namespace

class tst_schedule_widget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lanesFollowTheMask_data();
    void lanesFollowTheMask();
    void kindColours_data();
    void kindColours();
    void hitTest();
    void dragReportsEachCellOnce();
    void clickTogglesTheEditKindOnly();
    void twoSlotDevice();
    void keyboardTogglesAndAnnounces();
    void rowsAreNamedForAssistiveTechnology();
    void eraseOneKindKeepsTheOther();
    void dayCountHidesButtons();
    void setOpensThePeriodEditorForTheDay();
    void weekPicture();
};

// Runs before each test. twoSlotDevice points the singleton at a local object, and this keeps that
// pointer from reaching later tests.
void tst_schedule_widget::init()
{
    RemoteSessionState::instance().abilityValid = false;
    RemoteSessionState::instance().ability = nullptr;
}

void tst_schedule_widget::lanesFollowTheMask_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<QVector<int>>("kinds");
    // Lanes always come in the order 4, 1, 2, whichever kinds the mask leaves in.
    QTest::newRow("all three in order 4, 1, 2") << AllLanes << QVector<int>{4, 1, 2};
    QTest::newRow("motion and alarm") << quint32((1u << 1) | (1u << 2)) << QVector<int>{1, 2};
    QTest::newRow("normal only") << quint32(1u << 4) << QVector<int>{4};
    QTest::newRow("none") << quint32(0) << QVector<int>{};
}

void tst_schedule_widget::lanesFollowTheMask()
{
    QFETCH(quint32, mask);
    QFETCH(QVector<int>, kinds);
    CZRAlarmScheduleCfg schedule(4);
    // Row 0 is Sunday, so day 2 is Tuesday. The /5 slot shows in both the kind 4 and kind 1 lanes.
    ScheduleText::setDay(schedule, 2, QStringLiteral("08:00-12:00/5 13:00-14:00/2 free free"));
    Editor e(schedule, mask);

    QCOMPARE(e.view().rowCount(), 7);
    const TimeRow &tuesday = *e.view().row(2);
    QCOMPARE(tuesday.label, QStringLiteral("K3750_Tuesday"));
    QVector<int> shown;
    for (const TimeLane &lane : tuesday.lanes) {
        shown << lane.kind;
        QCOMPARE(lane.colour, e.widget.kindColour(lane.kind));
        if (lane.kind == 4 || lane.kind == 1) {
            QCOMPARE(lane.segments.size(), 1);
            // Segments are in seconds from midnight: 8 × 3600 = 28800.
            QCOMPARE(lane.segments[0].start, 8 * 3600);
            QCOMPARE(lane.segments[0].end, 12 * 3600);
        } else {
            // Only kind 2 reaches here, from the 13-14 slot.
            QCOMPARE(lane.segments.size(), 1);
            QCOMPARE(lane.segments[0].start, 13 * 3600);
        }
    }
    QCOMPARE(shown, kinds);
}

// Colours come from custom.ini in the current directory, under [Color]. A value that is not a
// colour falls back to the default, and setKindColour overrides the file.
void tst_schedule_widget::kindColours_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("motionOverride");
    QTest::addColumn<QStringList>("expected"); // kinds 1, 2, 4, 8

    QTest::newRow("no file: defaults") << QString() << QString()
                                       << QStringList{"#0cbfc2", "#7d0000", "#22ac38", "#4b0082"};
    QTest::newRow("file values") << "[Color]\nColorMD=#112233\nColorAlarm=#445566\nColorNormal=#778899\n" << QString()
                                 << QStringList{"#112233", "#445566", "#778899", "#4b0082"};
    QTest::newRow("bad value falls back") << "[Color]\nColorMD=notacolour\n" << QString()
                                          << QStringList{"#0cbfc2", "#7d0000", "#22ac38", "#4b0082"};
    QTest::newRow("override wins") << "[Color]\nColorMD=#112233\n" << "#abcdef"
                                   << QStringList{"#abcdef", "#7d0000", "#22ac38", "#4b0082"};
}

void tst_schedule_widget::kindColours()
{
    QFETCH(QString, ini);
    QFETCH(QString, motionOverride);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!ini.isEmpty()) {
        QFile f(dir.filePath(QStringLiteral("custom.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini.toUtf8());
    }
    const QString before = QDir::currentPath();
    // The current directory moves to the temporary one for the widget and is restored before the
    // compare, so a failing compare does not leave it changed.
    QDir::setCurrent(dir.path());
    ShowTimePeriodWidget w;
    if (!motionOverride.isEmpty())
        w.setKindColour(1, motionOverride);
    w.setKindColour(8, QStringLiteral("#ffffff")); // only kinds 1, 2 and 4 take an override
    QStringList got;
    // Kind 8 keeps its default colour in every row.
    for (int kind : {1, 2, 4, 8})
        got << w.kindColour(kind).name();
    QDir::setCurrent(before);
    QCOMPARE(got, expected);
}

void tst_schedule_widget::hitTest()
{
    Editor e;
    TimeTableView &v = e.view();
    TimeTableView::Cell cell;

    // Monday, second lane (kind 1), 10:30.
    QCOMPARE(v.hitTest(cellPoint(v, 1, 1, 10, 30), &cell), 0);
    // Lane 1 is kind 1 because lanes run 4, 1, 2.
    QCOMPARE(cell.row, 1);
    QCOMPARE(cell.kind, 1);
    QCOMPARE(cell.hour, 10);
    // Pixel rounding can shift the minute slightly; three minutes of drift are allowed.
    QVERIFY2(qAbs(cell.minute - 30) <= 3, qPrintable(QString::number(cell.minute)));

    const QRect first = v.rowRect(0), second = v.rowRect(1);
    const QPoint misses[] = {
        {2, 2},                                         // margin
        {first.center().x(), first.top() - 2},          // header
        {first.center().x(), first.bottom() + 3},       // gap between rows
        {first.left() - 1, first.center().y()},         // left of the cells
        {first.right() + 2, second.center().y()},       // right of the cells
        {first.center().x(), v.rowRect(6).bottom() + 4} // below the last row
    };
    for (const QPoint &p : misses) {
        // The cell is reset first, so row -1 after a miss holds whether or not hitTest writes the
        // cell.
        cell = TimeTableView::Cell();
        QCOMPARE(v.hitTest(p, &cell), int(TimeTableView::HitMiss));
        QCOMPARE(cell.row, -1);
    }
    QSignalSpy spy(&v, &TimeTableView::clickedTimePanel);
    // A press in the gap between rows emits nothing.
    sendMouse(&v, QEvent::MouseButtonPress, misses[2], Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
}

void tst_schedule_widget::dragReportsEachCellOnce()
{
    Editor e;
    TimeTableView &v = e.view();
    QSignalSpy spy(&v, &TimeTableView::clickedTimePanel);
    // Each cell is reported once per drag. Moves inside the cell just reported add nothing, and so
    // does coming back to it after leaving the cells. Moves after the release add nothing either.
    sendMouse(&v, QEvent::MouseButtonPress, cellPoint(v, 1, 0, 3, 10), Qt::LeftButton);
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 1, 0, 3, 50), Qt::LeftButton); // same cell
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 1, 0, 4, 20), Qt::LeftButton);
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 1, 0, 4, 40), Qt::LeftButton);
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 1, 0, 5, 30), Qt::LeftButton);
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 1, 1, 5, 30), Qt::LeftButton); // other lane
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 2, 1, 5, 30), Qt::LeftButton); // other row
    sendMouse(&v, QEvent::MouseMove, QPoint(1, 1), Qt::LeftButton);              // off the cells
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 2, 1, 5, 10), Qt::LeftButton); // back: same cell
    sendMouse(&v, QEvent::MouseButtonRelease, cellPoint(v, 2, 1, 5, 10), Qt::NoButton);
    sendMouse(&v, QEvent::MouseMove, cellPoint(v, 2, 1, 9, 10), Qt::NoButton); // not held
    // The press and first moves give Monday kind 4 at hours 3, 4 and 5. The lane and row changes
    // then give kind 1 at hour 5 on Monday and Tuesday.
    const QVector<Emitted> expected{{1, 4, 3}, {1, 4, 4}, {1, 4, 5}, {1, 1, 5}, {2, 1, 5}};
    QCOMPARE(emitted(spy), expected);
    // Dragging over kind 4 cells of Monday armed hours 3 to 5; the other kinds were ignored.
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 1), QStringLiteral("03:00:00-06:00:00/4 free free free"));
    // Tuesday only had kind 1 reported, so it stays free.
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 2), QStringLiteral("free free free free"));
}

void tst_schedule_widget::clickTogglesTheEditKindOnly()
{
    Editor e;
    QSignalSpy edited(&e.widget, &ShowTimePeriodWidget::scheduleEdited);
    TimeTableView &v = e.view();
    // Saturday is row 6. A click at 23:45 arms hour 23, stored to 23:59:59, which the lane shows
    // as ending at 86399 seconds.
    sendMouse(&v, QEvent::MouseButtonPress, cellPoint(v, 6, 0, 23, 45), Qt::LeftButton);
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 6), QStringLiteral("23:00:00-23:59:59/4 free free free"));
    QCOMPARE(v.row(6)->lanes[0].segments.size(), 1);
    QCOMPARE(v.row(6)->lanes[0].segments[0].end, 86399);
    // The release ends the press, so the next press in the same cell is a new click and turns the
    // hour back off.
    sendMouse(&v, QEvent::MouseButtonRelease, cellPoint(v, 6, 0, 23, 45), Qt::NoButton);
    sendMouse(&v, QEvent::MouseButtonPress, cellPoint(v, 6, 0, 23, 5), Qt::LeftButton);
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 6), QStringLiteral("free free free free"));
    // scheduleEdited fires once for each change.
    QCOMPARE(edited.count(), 2);

    // Out-of-range reports change nothing.
    const CZRAlarmScheduleCfg before = e.widget.schedule();
    // The arguments are row, kind, hour and minute. Each call breaks one of them: row 7, hour 24,
    // minute -1, and kind 2, which is not the edit kind.
    e.widget.recvClickedTimePanel(7, 4, 3, 0);
    e.widget.recvClickedTimePanel(1, 4, 24, 0);
    e.widget.recvClickedTimePanel(1, 4, 3, -1);
    e.widget.recvClickedTimePanel(1, 2, 3, 0);
    QVERIFY(e.widget.schedule() == before);
}

void tst_schedule_widget::twoSlotDevice()
{
    CZRAbilityFunctionOption ability;
    ability.SetSupport(ZRFUNCTION_OPTIONAL, 115);
    RemoteSessionState::instance().ability = &ability;
    RemoteSessionState::instance().abilityValid = true;
    // With this ability set, the widget fills only two slots a day, so the clicks at 9 and 13 are
    // refused.
    Editor e;
    for (int hour : {1, 5, 9, 13})
        e.widget.recvClickedTimePanel(3, 4, hour, 0);
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 3),
             QStringLiteral("01:00:00-02:00:00/4 05:00:00-06:00:00/4 free free"));
    // Clears the pointer to the local ability before that object goes out of scope.
    init();
}

void tst_schedule_widget::keyboardTogglesAndAnnounces()
{
    Editor e;
    e.widget.show();
    // Shown and exposed so the view can hold focus for the key clicks.
    QVERIFY(QTest::qWaitForWindowExposed(&e.widget));
    TimeTableView &v = e.view();
    v.setFocus();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&v);
    QSignalSpy spy(&v, &TimeTableView::clickedTimePanel);

    // What assistive technology reads after each key: the focused row and the cell description.
    QStringList heard;
    // After each key, records the focused row's name and the view's cell description.
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&v, key);
        QAccessibleInterface *row = table->focusChild();
        heard << QStringLiteral("%1 | %2").arg(row ? row->text(QAccessible::Name) : QString(), v.accessibleDescription());
    };
    // Down moves from Sunday to Monday, and ten Rights then reach hour 10.
    press(Qt::Key_Down);
    for (int i = 0; i < 10; ++i)
        press(Qt::Key_Right);
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    // End jumps to hour 23, and neither Right at 23 nor Up on row 0 wraps.
    press(Qt::Key_End);
    press(Qt::Key_Right); // stays on 23
    press(Qt::Key_Up);
    press(Qt::Key_Up); // stays on the first row
    press(Qt::Key_Space);

    // The Spaces toggled Monday 10 and 11, which join into 10-12, and Sunday 23.
    const QVector<Emitted> expected{{1, 4, 10}, {1, 4, 11}, {0, 4, 23}};
    QCOMPARE(emitted(spy), expected);
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 1), QStringLiteral("10:00:00-12:00:00/4 free free free"));
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 0), QStringLiteral("23:00:00-23:59:59/4 free free free"));
    QCOMPARE(v.cursorRow(), 0);
    QCOMPARE(v.cursorHour(), 23);

    const QString monday = QStringLiteral("K3749_Monday | K3749_Monday %1, K6240_Standard: %2");
    // heard[0] comes after Down, heard[10] after the tenth Right, and heard[11] after the first
    // Space, which flips the state text.
    QCOMPARE(heard.value(0), monday.arg(QStringLiteral("00:00-01:00"), QStringLiteral("K8802_ScheduleHourClear")));
    QCOMPARE(heard.value(10), monday.arg(QStringLiteral("10:00-11:00"), QStringLiteral("K8802_ScheduleHourClear")));
    QCOMPARE(heard.value(11), monday.arg(QStringLiteral("10:00-11:00"), QStringLiteral("K8801_ScheduleHourSet")));
    // The spoken text gives the last hour as 23:00-24:00, although it is stored to 23:59:59.
    QCOMPARE(heard.last(), QStringLiteral("K3748_Sunday | K3748_Sunday 23:00-24:00, K6240_Standard: K8801_ScheduleHourSet"));
    QCOMPARE(table->text(QAccessible::Value), v.cursorText());
}

void tst_schedule_widget::rowsAreNamedForAssistiveTechnology()
{
    Editor e;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&e.view());
    QVERIFY(table);
    // There is one accessible Row per day, named by its day label; asking for child 7, past the
    // last one, gives null.
    QCOMPARE(table->childCount(), 7);
    QStringList names;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *row = table->child(i);
        QVERIFY(row);
        QCOMPARE(row->role(), QAccessible::Row);
        QCOMPARE(table->indexOfChild(row), i);
        names << row->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"K3748_Sunday", "K3749_Monday", "K3750_Tuesday", "K3751_Wednesday",
                                 "K3752_Thursday", "K3753_Friday", "K3754_Saturday"}));
    QVERIFY(!table->child(7));
    // The erase button's name joins the erase label and the day label.
    QCOMPARE(e.widget.eraseButton(3)->accessibleName(), QStringLiteral("K6561_Erase K3751_Wednesday"));

    e.widget.setDayCount(2);
    e.widget.refresh();
    // After a day-count change and refresh, the accessible children follow the new count.
    QCOMPARE(table->childCount(), 2);
}

void tst_schedule_widget::eraseOneKindKeepsTheOther()
{
    CZRAlarmScheduleCfg schedule(4);
    ScheduleText::setDay(schedule, 4, QStringLiteral("08:00-12:00/5 13:00-14:00/4 free free"));
    ScheduleText::setDay(schedule, 5, QStringLiteral("08:00-12:00/5 free free free"));
    Editor e(schedule);
    // Erase on Thursday removes only the edit kind: /5 becomes /1 and /4 becomes free, while
    // Friday keeps its /5.
    QTest::mouseClick(e.widget.eraseButton(4), Qt::LeftButton);
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 4), QStringLiteral("08:00:00-12:00:00/1 free free free"));
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 5), QStringLiteral("08:00:00-12:00:00/5 free free free"));
    // Lane 0 is kind 4 and is now empty; lane 1, kind 1, keeps 08-12.
    QCOMPARE(e.view().row(4)->lanes[0].segments.size(), 0);
    QCOMPARE(e.view().row(4)->lanes[1].segments.size(), 1);
}

void tst_schedule_widget::dayCountHidesButtons()
{
    Editor e;
    e.widget.setDayCount(9);
    // A count above seven is clamped to seven.
    QCOMPARE(e.widget.dayCount(), 7);
    e.widget.setDayCount(3);
    e.widget.resetRows();
    QCOMPARE(e.view().rowCount(), 3);
    for (int d = 0; d < 7; ++d) {
        // Buttons for days past the count are hidden, not removed, so eraseButton(d) still returns
        // a button for every d from 0 to 6.
        QCOMPARE(e.widget.eraseButton(d)->isHidden(), d >= 3);
        QCOMPARE(e.widget.setButton(d)->isHidden(), d >= 3);
    }
}

void tst_schedule_widget::setOpensThePeriodEditorForTheDay()
{
    CZRAlarmScheduleCfg schedule(4);
    ScheduleText::setDay(schedule, 0, QStringLiteral("08:00-12:00/4 free free free"));
    // Only kinds 4 and 1 are shown, so the dialog hides the alarm label.
    Editor e(schedule, (1u << 4) | (1u << 1));
    e.widget.setDayCount(1);
    e.widget.refresh();

    // DialogResponder answers the next modal dialogs in order: the first is edited and accepted,
    // the second is rejected.
    DialogResponder dialogs;
    dialogs.expect<setTimePeriodWidget>([](setTimePeriodWidget *d) {
        Ui::setTimePeriodWidget *ui = d->rows()->ui();
        QCOMPARE(ui->timeEdit_begin1->time(), QTime(8, 0));
        QVERIFY(ui->checkBox_timer1->isChecked());
        QVERIFY(ui->label_alarm->isHidden());
        QVERIFY(!ui->checkBox_sunday->isEnabled());
        // Row 1 is stretched to 18:00, and row 2 becomes a kind 1 period 20-21, as the result
        // below shows.
        ui->timeEdit_end1->setTime(QTime(18, 0));
        ui->checkBox_detect2->setChecked(true);
        ui->timeEdit_begin2->setTime(QTime(20, 0));
        ui->timeEdit_end2->setTime(QTime(21, 0));
        QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
    });
    dialogs.expectReject();
    QTest::mouseClick(e.widget.setButton(0), Qt::LeftButton);
    // Only the first two slots are compared.
    QCOMPARE(ScheduleText::day(e.widget.schedule(), 0).section(QLatin1Char(' '), 0, 1),
             QStringLiteral("08:00:00-18:00:00/4 20:00:00-21:00:00/1"));
    // A one-row editor keeps its one row.
    QCOMPARE(e.view().rowCount(), 1);
    // 18 × 3600 = 64800 seconds.
    QCOMPARE(e.view().row(0)->lanes[0].segments[0].end, 18 * 3600);

    // Cancelled: nothing changes.
    const CZRAlarmScheduleCfg before = e.widget.schedule();
    QTest::mouseClick(e.widget.setButton(0), Qt::LeftButton);
    QVERIFY(e.widget.schedule() == before);
}

void tst_schedule_widget::weekPicture()
{
    CZRAlarmScheduleCfg schedule(4);
    const QString week[] = {
        QStringLiteral("00:00-23:59:59/4 free free free"),
        QStringLiteral("08:00-18:00/5 19:00-21:00/2 free free"),
        QStringLiteral("08:00-18:00/5 22:00-23:59:59/3 free free"),
        QStringLiteral("06:00-12:00/4 12:00-18:00/1 free free"),
        QStringLiteral("08:00-18:00/7 free free free"),
        QStringLiteral("09:30-15:45/2 free free free"),
        QStringLiteral("free free free free"),
    };
    for (int d = 0; d < 7; ++d)
        ScheduleText::setDay(schedule, d, week[d]);
    Editor e(schedule);
    e.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.widget));
    e.view().setFocus();
    QTest::keyClick(&e.view(), Qt::Key_Right);
    // Saves a picture of the whole week one level above the binary directory, and the save must
    // succeed.
    const QString path = QDir(TestPaths::binDir()).absoluteFilePath(QStringLiteral("../schedule-week.png"));
    QVERIFY(e.widget.grab().save(path));
    // Friday's alarm lane is painted at 13:30, its normal lane is not.
    const QImage image = e.view().grab().toImage();
    const QRect friday = e.view().rowRect(5);
    const int laneH = friday.height() / 3;
    // Worked: 27/48 of the width is 13.5 of 24 hours, which is 13:30. With lanes in the order 4,
    // 1, 2, lane 2 is kind 2 and lane 0 is kind 4; Friday's 09:30-15:45 period is kind 2 only.
    const int x = friday.left() + friday.width() * 27 / 48;
    QCOMPARE(image.pixelColor(QPoint(x, friday.top() + 2 * laneH + laneH / 2)).name(), e.widget.kindColour(2).name());
    QVERIFY(image.pixelColor(QPoint(x, friday.top() + laneH / 2)).name() != e.widget.kindColour(4).name());
}

QTEST_MAIN(tst_schedule_widget)
#include "tst_schedule_widget.moc"
