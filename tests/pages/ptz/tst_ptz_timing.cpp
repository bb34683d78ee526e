// The timed PTZ program page as an operator uses it: a day with one task or a table of tasks,
// the checks of the table's times, copying a day, the waiting time, and what the device stores.

#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "pages/ptz/ptztimingtask.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRPTZTimingTask.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {

using Task = CZRPTZTimingTask;

// Selects the item whose item data equals `data`, so callers pass enum values or numbers rather
// than positions, and the combo's item order does not matter. QVERIFY2 returns only from this
// helper. A missing item marks the test failed, but the calling test goes on with the combo
// unchanged.
void choose(QComboBox *combo, int data)
{
    const int index = combo->findData(data);
    // findData gives -1 when no item matches. Without this check, setCurrentIndex(-1) would
    // quietly clear the combo instead of reporting the value the test asked for.
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item with data %1").arg(data)));
    combo->setCurrentIndex(index);
}

// Uses QAbstractButton::click(), which emits the button's signals without any mouse events.
// Compare the mouse click used on the radio button in wholeDayChoiceClickedAgainKeepsTheNumber.
void click(const QWidget &page, const char *name)
{
    PageFixture::child<QAbstractButton>(page, name)->click();
}

// Fills table row `row`: "08:00-10:00" with a task mode (and its first number).
void setRow(const QWidget &page, int row, const QString &span, int mode = Task::AutoScan)
{
    // `span` must hold both ends joined by one '-', each written as "HH:mm". For "08:00-10:00",
    // ends is {"08:00", "10:00"}. A string without '-' leaves a single element, and at(1) has
    // nothing to read.
    const QStringList ends = span.split(QLatin1Char('-'));
    // Row widgets are found by object names built from the row index. Row 4 uses "start_4",
    // "end_4" and "mode_4", so a row the table lacks makes the lookup fail.
    const QByteArray r = QByteArray::number(row);
    PageFixture::child<QTimeEdit>(page, "start_" + r)->setTime(QTime::fromString(ends.at(0), QStringLiteral("HH:mm")));
    PageFixture::child<QTimeEdit>(page, "end_" + r)->setTime(QTime::fromString(ends.at(1), QStringLiteral("HH:mm")));
    // The mode is set last so the page can refill that row's number list for the new mode, which
    // numbersFollowTheMode checks after each call.
    choose(PageFixture::child<QComboBox>(page, "mode_" + r), mode);
}

// Copies the given tasks into consecutive slots from 0, in the order given, and counts them in
// day.count. Results are compared whole against stored days with ==, so both the task order and
// the count matter.
Task::Day dayWith(std::initializer_list<Task::Task> tasks)
{
    Task::Day day;
    for (const Task::Task &t : tasks)
        day.tasks[size_t(day.count++)] = t;
    return day;
}

// Hours and minutes are narrowed to quint8 as the record keeps them. `row` is the table row the
// task belongs to. The whole-day cases below use row 0 from 00:00 to 23:59.
Task::Task task(quint8 row, quint8 mode, quint8 number, int fromH, int fromM, int toH, int toM)
{
    Task::Task t;
    t.row = row;
    t.mode = mode;
    t.number = number;
    t.startHour = quint8(fromH);
    t.startMinute = quint8(fromM);
    t.endHour = quint8(toH);
    t.endMinute = quint8(toM);
    return t;
}

// A record as the device could hold it: the numbers it offers and a waiting time.
Task deviceRecord()
{
    // Tests below depend on these numbers: the waiting time shows as "30", PatternScan offers 4
    // numbers, and PatrolScan's maximum of 8 is checked after a failed read.
    Task held;
    held.SetWaitTime(30);
    held.SetNumberRange(Task::Preset, {1, 16});
    held.SetNumberRange(Task::PatrolScan, {1, 8});
    held.SetNumberRange(Task::PatternScan, {1, 4});
    return held;
}

int setsSent(const PageFixture &f)
{
    int n = 0;
    // Only writes with the set-task code in this fixture's write log count, so reads and other
    // commands are ignored. Each matching write adds its bool as 1.
    for (const Emu::WriteRecord &w : Emu::Emulator::instance().writeLog(f.key()))
        n += w.code == ZR_CGI_SET_TIMING_TASK;
    return n;
}

} // namespace

class tst_ptz_timing : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Clears the emulator's stored records and logs before each test, so setsSent and stored()
        // see only what the current test did. Then it opens the default "ipc" device. The
        // extra-mode and channel tests open the device again with their own settings.
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("ipc")));
    }

    void loadShowsEachDayAsItIsKept()
    {
        Task held = deviceRecord();
        held.SetEnabled(true);
        held.SetWaitTime(120);
        // Day blocks count from Sunday as 0, so block 1 is Monday, the day the page shows first.
        // One task covering 00:00 to 23:59 in row 0 is shown as the whole-day choice, as the radio
        // button check below confirms.
        held.SetDay(1, dayWith({task(0, Task::Preset, 3, 0, 0, 23, 59)}));
        // Sunday holds tasks only in rows 2 and 5. Every other row stays empty, and the page shows
        // an empty row with the Stop mode, as checked on row 0 at the end.
        held.SetDay(0, dayWith({task(2, Task::PatrolScan, 2, 8, 0, 10, 0), task(5, Task::Restart, 0, 22, 0, 22, 30)}));
        m_device.put(ZR_CGI_GET_TIMING_TASK, 0, held);
        auto page = m_device.load<ptztimingtask>();

        QVERIFY(PageFixture::child<QCheckBox>(*page, "cb_enable")->isChecked());
        // The stored waiting time of 120 replaces the 30 that deviceRecord set.
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit")->text(), QStringLiteral("120"));
        // Monday: one task for the whole day.
        QVERIFY(PageFixture::child<QAbstractButton>(*page, "monday")->isChecked());
        QVERIFY(PageFixture::child<QRadioButton>(*page, "radioButton")->isChecked());
        QCOMPARE(PageFixture::child<QComboBox>(*page, "cb_taskmode")->currentData().toInt(), int(Task::Preset));
        QCOMPARE(PageFixture::child<QComboBox>(*page, "cb_tasknum")->currentData().toInt(), 3);
        // The whole-day controls and the table exclude each other. On Monday the mode combo is
        // enabled and the table disabled; after switching to Sunday it is the reverse.
        QVERIFY(PageFixture::child<QComboBox>(*page, "cb_taskmode")->isEnabled());
        QVERIFY(!PageFixture::child<QTableWidget>(*page, "tableWidget")->isEnabled());

        // Sunday: the tasks in their rows.
        click(*page, "sunday");
        // The page numbers Sunday as 7, although the record keeps it in block 0. Monday is 1 in
        // both.
        QCOMPARE(page->shownDay(), 7);
        QVERIFY(PageFixture::child<QRadioButton>(*page, "radioButton_2")->isChecked());
        QVERIFY(PageFixture::child<QTableWidget>(*page, "tableWidget")->isEnabled());
        QVERIFY(!PageFixture::child<QComboBox>(*page, "cb_taskmode")->isEnabled());
        QCOMPARE(PageFixture::child<QComboBox>(*page, "mode_2")->currentData().toInt(), int(Task::PatrolScan));
        // Number 2 lies within PatrolScan's range of 1 to 8 from deviceRecord, so the combo finds
        // an item for it.
        QCOMPARE(PageFixture::child<QComboBox>(*page, "number_2")->currentData().toInt(), 2);
        QCOMPARE(PageFixture::child<QTimeEdit>(*page, "end_5")->time(), QTime(22, 30));
        QCOMPARE(PageFixture::child<QComboBox>(*page, "mode_0")->currentData().toInt(), int(Task::Stop));
    }

    void tableTimesAreChecked_data()
    {
        // Entry r of `spans` fills table row r. An empty entry leaves that row untouched, which
        // lets a case skip row 1.
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<QString>("refusal");
        // An end of 10:00 equal to the next row's start counts as touching, not overlapping, and
        // the save goes through.
        QTest::newRow("touching spans") << QStringList{"08:00-10:00", "10:00-12:00"} << QString();
        QTest::newRow("overlap by a minute") << QStringList{"08:00-10:00", "09:59-12:00"}
                                             << QStringLiteral("K3337_TimeIntervalCrossing");
        // Row 2 lies wholly inside row 0 while row 1 is empty, so the check compares every pair of
        // used rows, not only neighbouring ones.
        QTest::newRow("later row inside an earlier one") << QStringList{"08:00-12:00", "", "09:00-10:00"}
                                                         << QStringLiteral("K3337_TimeIntervalCrossing");
        // Equal and reversed ends are refused under a different key from overlapping rows.
        QTest::newRow("equal start and end") << QStringList{"08:00-08:00"} << QStringLiteral("K4754_ErrMsgAboutTime");
        QTest::newRow("end before start") << QStringList{"12:00-10:00"} << QStringLiteral("K4754_ErrMsgAboutTime");
    }
    void tableTimesAreChecked()
    {
        QFETCH(QStringList, spans);
        QFETCH(QString, refusal);
        auto page = m_device.load<ptztimingtask>();
        for (int r = 0; r < spans.size(); ++r)
            if (!spans[r].isEmpty())
                setRow(*page, r, spans[r]);
        // Only the touching case has no refusal, so this branch checks that case's numbers: two
        // Monday tasks, the second from row 1 starting at hour 10.
        if (refusal.isEmpty()) {
            m_device.answerNextBox(QStringLiteral("保存成功"), INFRA::MessageBox::Ok);
            m_device.save(*page);
            // The page opens on Monday, so edits to the table land in day block 1 of the stored
            // record.
            const Task::Day monday = m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK).GetDay(1);
            QCOMPARE(monday.count, 2);
            QCOMPARE(monday.tasks[1].startHour, quint8(10));
            QCOMPARE(monday.tasks[1].row, quint8(1));
            return;
        }
        // The save raises two boxes in this order, the refusal and then a second box, and each is
        // answered with Ok.
        m_device.answerNextBox(refusal, INFRA::MessageBox::Ok);
        m_device.answerNextBox(QStringLiteral("时间无效"), INFRA::MessageBox::Ok);
        m_device.save(*page);
        // No set command reached the emulator, so nothing of the refused table was written.
        QCOMPARE(setsSent(m_device), 0);
        // Leaving the day is refused the same way: the operator stays on the faulty table.
        m_device.answerNextBox(refusal, INFRA::MessageBox::Ok);
        // Leaving the day runs the same time check as saving. The refusal keeps shownDay at 1 and
        // the Monday button checked.
        click(*page, "friday");
        QCOMPARE(page->shownDay(), 1);
        QVERIFY(PageFixture::child<QAbstractButton>(*page, "monday")->isChecked());
    }

    void wholeDayTaskAndCopyToOtherDays()
    {
        auto page = m_device.load<ptztimingtask>();
        // Choosing whole day disables the table at once, before any mode is picked.
        click(*page, "radioButton");
        QVERIFY(!PageFixture::child<QTableWidget>(*page, "tableWidget")->isEnabled());
        choose(PageFixture::child<QComboBox>(*page, "cb_taskmode"), Task::Preset);
        choose(PageFixture::child<QComboBox>(*page, "cb_tasknum"), 3);
        // The shown day is not a copy target.
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_monday")->isEnabled());
        click(*page, "cb_sunday");
        // The copy changes only the page's record. The single save that follows writes Monday and
        // Sunday together.
        click(*page, "ptn_copy");
        m_device.answerNextBox(QStringLiteral("保存成功"), INFRA::MessageBox::Ok);
        m_device.save(*page);

        const Task held = m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK);
        const Task::Day expected = dayWith({task(0, Task::Preset, 3, 0, 0, 23, 59)});
        // Dump() prints the whole stored record as the failure message when the days differ.
        QVERIFY2(held.GetDay(1) == expected, qPrintable(held.Dump()));
        QVERIFY(held.GetDay(0) == expected); // Sunday is day block 0
        // Tuesday stays empty, so only the ticked days received the copy.
        QCOMPARE(held.GetDay(2).count, 0);
    }

    void selectAllCopiesToEveryOtherDay()
    {
        auto page = m_device.load<ptztimingtask>();
        // "Select all" stands for every day except the shown one. It leaves Monday unticked.
        // Unticking Friday clears it, and ticking Friday again sets it once more because every
        // other day is ticked again.
        auto *all = PageFixture::child<QCheckBox>(*page, "cb_selectall");
        click(*page, "cb_selectall");
        QVERIFY(all->isChecked());
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_monday")->isChecked());
        click(*page, "cb_friday");
        QVERIFY(!all->isChecked());
        click(*page, "cb_friday");
        QVERIFY(all->isChecked());
    }

    void numbersFollowTheMode()
    {
        Task held = deviceRecord();
        // Replaces Preset's range of 1 to 16 from deviceRecord with 250 to 300; the later call
        // wins.
        held.SetNumberRange(Task::Preset, {250, 300});
        m_device.put(ZR_CGI_GET_TIMING_TASK, 0, held);
        auto page = m_device.load<ptztimingtask>();
        auto *numbers = PageFixture::child<QComboBox>(*page, "number_4");
        setRow(*page, 4, QStringLiteral("01:00-02:00"), Task::Preset);
        // A task number is one byte: the list ends at 255.
        QCOMPARE(numbers->count(), 6);
        QCOMPARE(numbers->itemData(0).toInt(), 250);
        QCOMPARE(numbers->itemData(5).toInt(), 255);
        QVERIFY(numbers->isEnabled());
        setRow(*page, 4, QStringLiteral("01:00-02:00"), Task::PatternScan);
        // PatternScan's range of 1 to 4 from deviceRecord gives 4 items. Switching modes replaces
        // the list rather than adding to it.
        QCOMPARE(numbers->count(), 4);
        setRow(*page, 4, QStringLiteral("01:00-02:00"), Task::RandomScan);
        // deviceRecord sets no range for RandomScan, so the list is empty and the combo disabled.
        QCOMPARE(numbers->count(), 0);
        QVERIFY(!numbers->isEnabled());
    }

    void waitingTimeStaysInItsRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("saved");
        QTest::newRow("in range") << QStringLiteral("720") << QStringLiteral("720") << true;
        // The field takes at most three characters, so the fourth key of "7200" is dropped and
        // "720" is saved.
        QTest::newRow("more digits than 720 cannot be typed") << QStringLiteral("7200") << QStringLiteral("720") << true;
        // "721" and "4" can be typed but lie outside the accepted range, so the save is refused.
        // An empty field is refused the same way.
        QTest::newRow("721 is not a waiting time") << QStringLiteral("721") << QStringLiteral("721") << false;
        QTest::newRow("4 is not a waiting time") << QStringLiteral("4") << QStringLiteral("4") << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void waitingTimeStaysInItsRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, saved);
        auto page = m_device.load<ptztimingtask>();
        auto *wait = PageFixture::child<QLineEdit>(*page, "lineEdit");
        // Selecting all and deleting removes the loaded "30", so the typed keys make up the whole
        // text.
        wait->selectAll();
        wait->del();
        // keyClicks sends real key events, so the field's own input limits act on them.
        QTest::keyClicks(wait, typed);
        QCOMPARE(wait->text(), shown);
        // Only a save that is sent raises the box. A refused save reports through the page's note
        // instead, which the else branch checks.
        if (saved)
            m_device.answerNextBox(QStringLiteral("保存成功"), INFRA::MessageBox::Ok);
        m_device.save(*page);
        // Counts set commands in the write log, so a refused value is proved never to reach the
        // device.
        QCOMPARE(setsSent(m_device), saved ? 1 : 0);
        if (saved)
            QCOMPARE(m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK).GetWaitTime(), shown.toInt());
        else
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K8205_WaitTimeOutOfRange"));
    }

    // A mode the table does not have and a number the list does not offer stay as the device
    // holds them through a day switch, a copy and a save.
    void tasksThePageCannotShowAreKept()
    {
        // Reopens the device with mode 12 added to the emulator's PTZ settings, so the device can
        // hold a task in that mode.
        QVERIFY(m_device.open(QStringLiteral("ipc"), {{"ptz", QJsonObject{{"extraTaskModes", QJsonArray{12}}}}}));
        Task held = deviceRecord();
        // Monday holds a single whole-day task in mode 12. Tuesday mixes a mode 12 row with an
        // ordinary preset row.
        const Task::Day monday = dayWith({task(0, 12, 0, 0, 0, 23, 59)});
        const Task::Day tuesday = dayWith({task(1, 12, 0, 8, 0, 10, 0), task(3, Task::Preset, 3, 12, 0, 13, 0)});
        held.SetDay(1, monday);
        held.SetDay(2, tuesday);
        m_device.put(ZR_CGI_GET_TIMING_TASK, 0, held);
        auto page = m_device.load<ptztimingtask>();
        QVERIFY(PageFixture::child<QRadioButton>(*page, "radioButton")->isChecked());
        // Index -1 means the combo has no item for mode 12 and selects nothing in its place.
        QCOMPARE(PageFixture::child<QComboBox>(*page, "cb_taskmode")->currentIndex(), -1);
        click(*page, "tuesday");
        // Tuesday is only shown here. Showing it must not change what is later stored for it.
        QCOMPARE(PageFixture::child<QComboBox>(*page, "mode_1")->currentIndex(), -1);
        click(*page, "monday");
        // Copies Monday, the mode 12 day, to Wednesday (block 3) before the save.
        click(*page, "cb_wednesday");
        click(*page, "ptn_copy");
        m_device.answerNextBox(QStringLiteral("保存成功"), INFRA::MessageBox::Ok);
        m_device.save(*page);
        const Task stored = m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK);
        QVERIFY2(stored.GetDay(1) == monday, qPrintable(stored.Dump()));
        QVERIFY(stored.GetDay(2) == tuesday);
        // Wednesday must equal Monday as held, mode 12 included.
        QVERIFY(stored.GetDay(3) == monday);
    }

    void numberOutsideTheListIsKeptAndItsRowNamed()
    {
        Task held = deviceRecord();
        // Number 40 lies outside Preset's range of 1 to 16 from deviceRecord.
        held.SetDay(1, dayWith({task(2, Task::Preset, 40, 8, 0, 10, 0)}));
        m_device.put(ZR_CGI_GET_TIMING_TASK, 0, held);
        auto page = m_device.load<ptztimingtask>();
        auto *number = PageFixture::child<QComboBox>(*page, "number_2");
        // With no item for 40, the row's number combo selects nothing.
        QCOMPARE(number->currentIndex(), -1);
        // The device refuses the number it no longer offers: the note names the row and day.
        m_device.save(*page);
        // The note counts rows from 1, so the task in table row 2 is named as row 3.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9664_TimingTaskRefused 3 K3749_Monday"));
        // After the refusal, the page's record still holds 40 rather than a number taken from the
        // list.
        QCOMPARE(page->record().GetDay(1).tasks[0].number, quint8(40));
        // Choosing 3, which the list offers, replaces the held 40, and the device accepts the next
        // save.
        choose(number, 3);
        m_device.answerNextBox(QStringLiteral("保存成功"), INFRA::MessageBox::Ok);
        m_device.save(*page);
        QCOMPARE(m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK).GetDay(1).tasks[0].number, quint8(3));
    }

    void wholeDayChoiceClickedAgainKeepsTheNumber()
    {
        auto page = m_device.load<ptztimingtask>();
        click(*page, "radioButton");
        choose(PageFixture::child<QComboBox>(*page, "cb_taskmode"), Task::Preset);
        choose(PageFixture::child<QComboBox>(*page, "cb_tasknum"), 3);
        // A real mouse click on the already checked whole-day choice goes through the button's
        // normal click handling. The preset number 3 chosen before must survive it.
        QTest::mouseClick(PageFixture::child<QRadioButton>(*page, "radioButton"), Qt::LeftButton);
        QCOMPARE(PageFixture::child<QComboBox>(*page, "cb_tasknum")->currentData().toInt(), 3);
    }

    // On a recorder each dome channel has its own record and its own shown day; a channel
    // without a dome reads nothing and saves nothing.
    void channelsReadSaveAndKeepTheirDay()
    {
        // The recorder has one record per dome channel. Channels 0 and 1 differ only in waiting
        // time, 30 against 120, so the shown text tells which record is loaded.
        QVERIFY(m_device.open(QStringLiteral("nvr")));
        Task first = deviceRecord();
        Task second = deviceRecord();
        second.SetWaitTime(120);
        m_device.put(ZR_CGI_GET_TIMING_TASK, 0, first);
        m_device.put(ZR_CGI_GET_TIMING_TASK, 1, second);
        auto page = m_device.load<ptztimingtask>();
        auto *channel = PageFixture::child<QComboBox>(*page, "cb_channel");
        auto *wait = PageFixture::child<QLineEdit>(*page, "lineEdit");
        QCOMPARE(wait->text(), QStringLiteral("30"));
        // Thursday is chosen on channel 0. Channel 1 then opens on Monday, its own shown day,
        // instead of taking Thursday over.
        click(*page, "thursday");
        choose(channel, 1);
        QCOMPARE(wait->text(), QStringLiteral("120"));
        QCOMPARE(page->shownDay(), 1);
        // Only channel 1's record is changed and saved. Channel 0 must stay not enabled on the
        // device.
        PageFixture::child<QCheckBox>(*page, "cb_enable")->setChecked(true);
        m_device.answerNextBox(QStringLiteral("保存成功"), INFRA::MessageBox::Ok);
        m_device.save(*page);
        QVERIFY(m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK, 1).GetEnabled());
        QVERIFY(!m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK, 0).GetEnabled());
        choose(channel, 0);
        QCOMPARE(wait->text(), QStringLiteral("30"));
        // Back on channel 0, Thursday (4) is shown again, so each channel keeps the day it last
        // showed.
        QCOMPARE(page->shownDay(), 4);
        QVERIFY(PageFixture::child<QAbstractButton>(*page, "thursday")->isChecked());

        // Channel 8 has no dome in the emulator's recorder, so reading it fails.
        choose(channel, 8); // a fixed camera
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        // After a failed read there is no record to write, so saving stays off.
        QVERIFY(!PageFixture::child<QPushButton>(*page, "ptn_save")->isEnabled());
    }

    void webSessionEndsWithThePage()
    {
        auto page = m_device.load<ptztimingtask>();
        // The last get-task command in the log gives the handle the page read with. A value of 0
        // means none was logged.
        ZRHandle cgi = 0;
        for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
            if (c.code == ZR_CGI_GET_TIMING_TASK)
                cgi = c.handle;
        QVERIFY(cgi != 0);
        QVERIFY(!Emu::Emulator::instance().closedHandles().contains(cgi));
        // Destroying the page is enough to close that handle on the emulator.
        page.reset();
        QVERIFY(Emu::Emulator::instance().closedHandles().contains(cgi));
    }

    void failures()
    {
        auto page = m_device.load<ptztimingtask>();
        auto *save = PageFixture::child<QPushButton>(*page, "ptn_save");
        QVERIFY(save->isEnabled());

        // A refused write says so and keeps the edits on the page.
        PageFixture::child<QCheckBox>(*page, "cb_enable")->setChecked(true);
        // failNext makes only the next set-task command fail, so the later save in this test goes
        // through.
        Emu::Emulator::instance().failNext(ZR_CGI_SET_TIMING_TASK, ZR_ERR_FAILED);
        m_device.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QVERIFY(PageFixture::child<QCheckBox>(*page, "cb_enable")->isChecked());
        // The device still holds the record as loaded, while the page keeps the operator's change.
        QVERIFY(!m_device.stored<Task>(ZR_CGI_GET_TIMING_TASK).GetEnabled());

        // A failed read keeps the record held and allows no save.
        Emu::Emulator::instance().failNext(ZR_CGI_GET_TIMING_TASK, ZR_ERR_TIMEOUT);
        // The refresh's read times out. The values from the first load, waiting time 30 and
        // PatrolScan's maximum of 8, are still shown and held.
        click(*page, "ptn_refresh");
        QVERIFY(!save->isEnabled());
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit")->text(), QStringLiteral("30"));
        QCOMPARE(page->record().NumberRange(Task::PatrolScan).max, 8);

        // A good save reads the record again.
        click(*page, "ptn_refresh");
        QVERIFY(save->isEnabled());
        // Counters are cleared after the refresh, so its own read is not counted. The single get
        // counted is the reread that follows the save.
        PageFixture::clearSent();
        m_device.answerNextBox(QStringLiteral("保存成功"), INFRA::MessageBox::Ok);
        m_device.save(*page);
        QCOMPARE(PageFixture::sent(ZR_CGI_GET_TIMING_TASK), 1);
    }

private:
    // One fixture per test object. init resets the emulator and opens the device again before each
    // test.
    PageFixture m_device;
};

QTEST_MAIN(tst_ptz_timing)
#include "tst_ptz_timing.moc"
