/*
 * Edits one channel's weekly PTZ timing-task record over the device's web interface. readRecord
 * fetches the record into m_record, the working copy, and into m_stored, the baseline. showRecord
 * and showDay put the enabled flag, the waiting time and one day's tasks on the form. collectDay
 * reads the form back and checks it, and storeShownDay writes that day into m_record. The shown
 * day must be stored before another day is shown, copied or saved, because only m_record carries
 * the other days. The Shown entries keep a stored mode or number that the combos cannot display,
 * so an untouched row saves what it read.
 */
#include "pages/ptz/ptztimingtask.h"

#include "infra/MessageBox.h"
#include "pages/ptz/PtzChannels.h"
#include "sdk/ZRNetCGI.h"
#include "shell/TextConversions.h"
#include "ui_ptztimingtask.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QIntValidator>
#include <QTimeEdit>

#include <algorithm>

namespace {

// Entry i is the caption of mode i. addTaskModes stores the index as item data, and showDay
// selects by the record's mode value, so this order must follow the record's mode numbering.
const char *const kTaskModeKeys[CZRPTZTimingTask::ModeCount] = {
    QT_TRANSLATE_NOOP("ptztimingtask", "K6203_Stop"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6701_AutoScan"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6702_frameScan"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6703_RandomScan"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6704_PatrolScan"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6705_PatternScan"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K4770_Preset"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6706_PanoramaScan"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6707_VerticalScan"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6760_BallMachineRestart"),
    QT_TRANSLATE_NOOP("ptztimingtask", "K6761_BallMachineSelf-test"),
};

// A task number is one byte on the device.
constexpr int MaxTaskNumber = 255;

// Each item carries its mode as data, which chosenTask and the row connections read back through
// currentData().
void addTaskModes(QComboBox *combo)
{
    for (int mode = 0; mode < CZRPTZTimingTask::ModeCount; ++mode)
        combo->addItem(QCoreApplication::translate("ptztimingtask", kTaskModeKeys[mode]), mode);
}

// Stored hours and minutes beyond a clock's range are clamped so the editor gets a valid time; for
// example, 24:75 shows as 23:59.
QTime taskTime(int hour, int minute)
{
    return QTime(qBound(0, hour, 23), qBound(0, minute, 59));
}

// Only a single task spanning exactly 00:00 to 23:59 is shown with the whole-day choice. One task
// ending at 23:58, or two tasks, go to the table.
bool isWholeDay(const CZRPTZTimingTask::Day &day)
{
    if (day.count != 1)
        return false;
    const CZRPTZTimingTask::Task &t = day.tasks[0];
    return t.startHour == 0 && t.startMinute == 0 && t.endHour == 23 && t.endMinute == 59;
}

} // namespace

ptztimingtask::ptztimingtask(QWidget *parent)
    : CommonWidget(parent), m_ui(std::make_unique<Ui::ptztimingtask>())
{
    m_ui->setupUi(this);
    m_dayButtons = {m_ui->monday, m_ui->tuesday, m_ui->wednesday, m_ui->thursday,
                    m_ui->friday, m_ui->saturday, m_ui->sunday};
    m_copyBoxes = {m_ui->cb_monday, m_ui->cb_tuesday, m_ui->cb_wednesday, m_ui->cb_thursday,
                   m_ui->cb_friday, m_ui->cb_saturday, m_ui->cb_sunday};
    // The group is exclusive, so checking one day button unchecks the previous one. switchDay
    // relies on this when it puts the check back.
    auto *days = new QButtonGroup(this);
    for (QAbstractButton *b : qAsConst(m_dayButtons)) {
        b->setCheckable(true);
        days->addButton(b);
        // The seven days share the page's width rather than widening the page beyond it.
        b->setMinimumWidth(1);
        b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
    }
    // Select-all mirrors the boxes: it is checked when every enabled box is checked, so the shown
    // day's disabled box never holds it off.
    for (QCheckBox *box : qAsConst(m_copyBoxes))
        connect(box, &QCheckBox::stateChanged, this, [this] {
            const bool all = std::all_of(m_copyBoxes.cbegin(), m_copyBoxes.cend(),
                                         [](QCheckBox *b) { return !b->isEnabled() || b->isChecked(); });
            m_ui->cb_selectall->setChecked(all);
        });

    // The validator and the range label take the same constant, so the range shown and the range
    // save accepts agree.
    m_ui->lineEdit->setValidator(new QIntValidator(CZRPTZTimingTask::WaitTimeRange.min,
                                                   CZRPTZTimingTask::WaitTimeRange.max, m_ui->lineEdit));
    m_ui->label_waitRange->setText(QStringLiteral("(%1~%2)")
                                       .arg(CZRPTZTimingTask::WaitTimeRange.min)
                                       .arg(CZRPTZTimingTask::WaitTimeRange.max));
    addTaskModes(m_ui->cb_taskmode);
    // m_record holds no channel's data yet, so these numbers come from the record as built.
    fillNumbers(m_ui->cb_tasknum, CZRPTZTimingTask::Stop);

    QTableWidget *table = m_ui->tableWidget;
    table->setRowCount(TableRows);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr("K3703_StartTime"), tr("K3704_EndTime"), tr("K6821_TaskMode"), tr("K6452_No")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(26);
    for (int r = 0; r < TableRows; ++r) {
        // The four editors are parented to the table, which owns them after setCellWidget; m_rows
        // only keeps the pointers.
        Row row{new QTimeEdit(table), new QTimeEdit(table), new QComboBox(table), new QComboBox(table)};
        for (QTimeEdit *t : {row.start, row.end})
            t->setDisplayFormat(QStringLiteral("HH:mm"));
        row.start->setObjectName(QStringLiteral("start_%1").arg(r));
        row.end->setObjectName(QStringLiteral("end_%1").arg(r));
        row.mode->setObjectName(QStringLiteral("mode_%1").arg(r));
        row.number->setObjectName(QStringLiteral("number_%1").arg(r));
        addTaskModes(row.mode);
        fillNumbers(row.number, CZRPTZTimingTask::Stop);
        table->setCellWidget(r, 0, row.start);
        table->setCellWidget(r, 1, row.end);
        table->setCellWidget(r, 2, row.mode);
        table->setCellWidget(r, 3, row.number);
        // A mode change refills that row's numbers from the record's range for the new mode. The
        // index r is captured, and m_rows holds all rows before any of these signals can fire.
        connect(row.mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, r] {
            fillNumbers(m_rows[r].number, m_rows[r].mode->currentData().toInt());
        });
        m_rows << row;
    }
    // One Shown entry per row, at the same index as in m_rows.
    m_shownRows.resize(TableRows);
    m_ui->radioButton_2->setChecked(true);
    setWholeDay(false);
    placeButtonRow(m_ui->labelNote, m_ui->ptn_refresh, m_ui->ptn_save);
    // Nothing to save before a read succeeded.
    m_ui->ptn_save->setEnabled(false);
}

// The CGI handle exists only after readRecord has created it, so it is released only in that case.
ptztimingtask::~ptztimingtask()
{
    if (m_cgi)
        ZRCGIConfigDelete(m_cgi);
}

void ptztimingtask::initData()
{
    if (!deviceHandle())
        return;
    // The channel list is filled only once, so later refreshes keep the channel the operator
    // chose.
    if (m_ui->cb_channel->count() == 0) {
        PtzChannels::fill(m_ui->cb_channel, session().channelCount());
        m_channel = qMax(0, m_ui->cb_channel->currentData().toInt());
    }
    readRecord();
    showRecord();
}

void ptztimingtask::on_ptn_refresh_clicked()
{
    initData();
}

// A failed creation leaves m_cgi at 0, so the next read tries again. The record is read into a
// fresh object, so a failed read leaves m_record and m_stored untouched.
bool ptztimingtask::readRecord()
{
    // The web session logs in with the page's login record, as every page's does.
    if (!m_cgi && ZRCGIConfigCreate(&m_cgi, &m_loginInfo) != ZR_OK)
        m_cgi = 0;
    CZRPTZTimingTask fresh(m_channel);
    fresh.Clear();
    const bool ok = m_cgi && ZRCGIConfigGetTimingTask(m_cgi, m_channel, &fresh) == ZR_OK;
    if (ok) {
        releaseActions();
        m_record = m_stored = fresh;
        // m_stored becomes the baseline that hasUnsavedChanges compares against.
        m_loaded = m_everLoaded = true;
        showNote(m_ui->labelNote, QString());
    } else {
        // The record held stays (it is not this channel's when the channel changed): no save.
        m_loaded = false;
        holdActions(m_ui->ptn_refresh);
        showNote(m_ui->labelNote, tr("K9111_LoadFailed"));
    }
    // Save and Copy are enabled only while the held record belongs to the shown channel.
    m_ui->ptn_save->setEnabled(m_loaded);
    m_ui->ptn_copy->setEnabled(m_loaded);
    return ok;
}

void ptztimingtask::showRecord()
{
    // Before the first good read there is nothing to show: the form stays as built.
    if (!m_everLoaded)
        return;
    m_ui->cb_enable->setChecked(m_record.GetEnabled());
    m_ui->lineEdit->setText(QString::number(m_record.GetWaitTime()));
    const int day = shownDay();
    // The buttons run Monday first, so shownDay 1..7 indexes them as day - 1.
    m_dayButtons[day - 1]->setChecked(true);
    for (int d = 0; d < m_copyBoxes.size(); ++d) {
        // A day is not copied onto itself.
        m_copyBoxes[d]->setEnabled(d != day - 1);
        if (d == day - 1)
            m_copyBoxes[d]->setChecked(false);
    }
    // The record counts days Sunday first. With a DayCount of 7, day % DayCount turns page day 7
    // into record index 0 and leaves days 1..6 as they are.
    showDay(m_record.GetDay(day % CZRPTZTimingTask::DayCount));
}

void ptztimingtask::showDay(const CZRPTZTimingTask::Day &day)
{
    // Every row is reset first, so a row the day has no task for shows 00:00 and the first mode,
    // and it holds no stored task.
    m_shownRows.fill(Shown());
    m_shownWholeDay = Shown();
    for (const Row &row : qAsConst(m_rows)) {
        row.start->setTime(QTime(0, 0));
        row.end->setTime(QTime(0, 0));
        row.mode->setCurrentIndex(0);
    }
    const bool wholeDay = isWholeDay(day);
    if (wholeDay) {
        const CZRPTZTimingTask::Task &t = day.tasks[0];
        m_shownWholeDay = {true, t};
        PageForm::selectData(m_ui->cb_taskmode, int(t.mode));
        fillNumbers(m_ui->cb_tasknum, t.mode);
        PageForm::selectData(m_ui->cb_tasknum, int(t.number));
    } else {
        m_ui->cb_taskmode->setCurrentIndex(0);
        // The count is clamped to the array size, so a bad count from the device never reads past
        // tasks.
        for (int i = 0; i < qBound(0, day.count, CZRPTZTimingTask::MaxTasks); ++i) {
            const CZRPTZTimingTask::Task &t = day.tasks[size_t(i)];
            // Tasks are placed by their row field, not by their order. A task with row 3 fills the
            // fourth table row, and the rows before it stay empty.
            if (t.row >= TableRows)
                continue; // a row the table does not have
            const Row &row = m_rows[t.row];
            m_shownRows[t.row] = {true, t};
            row.start->setTime(taskTime(t.startHour, t.startMinute));
            row.end->setTime(taskTime(t.endHour, t.endMinute));
            // A mode outside the table shows no selection.
            PageForm::selectData(row.mode, int(t.mode));
            fillNumbers(row.number, t.mode);
            PageForm::selectData(row.number, int(t.number));
        }
    }
    (wholeDay ? m_ui->radioButton : m_ui->radioButton_2)->setChecked(true);
    setWholeDay(wholeDay);
}

// The number combo is enabled only in whole-day mode, and only when the current mode offers
// numbers.
void ptztimingtask::setWholeDay(bool wholeDay)
{
    m_wholeDay = wholeDay;
    m_ui->cb_taskmode->setEnabled(wholeDay);
    m_ui->cb_tasknum->setEnabled(wholeDay && m_ui->cb_tasknum->count() > 0);
    m_ui->tableWidget->setEnabled(!wholeDay);
}

void ptztimingtask::fillNumbers(QComboBox *combo, int mode)
{
    const QSignalBlocker block(combo);
    combo->clear();
    const ZRRange range = m_record.NumberRange(mode);
    // The device's range may be wider than a task's one-byte number.
    for (int n = qMax(0, range.min); n <= qMin(MaxTaskNumber, range.max); ++n)
        combo->addItem(QString::number(n), n);
    const bool offered = combo->count() > 0;
    combo->setEnabled(offered && (combo != m_ui->cb_tasknum || m_ui->radioButton->isChecked()));
}

// A combo with no selection falls back to the stored task. A mode the list lacks keeps the stored
// mode. An empty number list keeps the stored number only while the mode is still the stored one;
// otherwise the number is 0. With no selection and no stored task, false is returned and the
// caller skips the row.
bool ptztimingtask::chosenTask(const QComboBox *mode, const QComboBox *number, const Shown &shown, int *taskMode,
                               int *taskNumber)
{
    if (mode->currentIndex() >= 0)
        *taskMode = mode->currentData().toInt();
    else if (shown.held)
        *taskMode = shown.task.mode;
    else
        return false;
    if (number->currentIndex() >= 0)
        *taskNumber = number->currentData().toInt();
    else
        *taskNumber = shown.held && shown.task.mode == *taskMode ? shown.task.number : 0;
    return true;
}

bool ptztimingtask::collectDay(CZRPTZTimingTask::Day *day, bool quiet) const
{
    CZRPTZTimingTask::Day next;
    // For the whole day, Stop yields an empty day. Any other mode becomes one task on row 0 ending
    // at 23:59, which is the shape isWholeDay recognises when the day is shown again.
    if (m_ui->radioButton->isChecked()) {
        int mode = CZRPTZTimingTask::Stop, number = 0;
        chosenTask(m_ui->cb_taskmode, m_ui->cb_tasknum, m_shownWholeDay, &mode, &number);
        if (mode != CZRPTZTimingTask::Stop) {
            CZRPTZTimingTask::Task &t = next.tasks[0];
            t.row = 0;
            t.mode = quint8(mode);
            t.number = quint8(number);
            t.endHour = 23;
            t.endMinute = 59;
            next.count = 1;
        }
        *day = next;
        return true;
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        const Row &row = m_rows[r];
        int mode = CZRPTZTimingTask::Stop, number = 0;
        // A row set to Stop, or with nothing chosen and nothing stored, is left out of the day.
        if (!chosenTask(row.mode, row.number, m_shownRows[r], &mode, &number) || mode == CZRPTZTimingTask::Stop)
            continue;
        const QTime start = row.start->time(), end = row.end->time();
        // Equal times are refused as well, e.g. 08:00 to 08:00.
        if (start >= end) {
            if (!quiet) {
                warn(tr("K4754_ErrMsgAboutTime"));
                row.start->setFocus();
            }
            return false;
        }
        CZRPTZTimingTask::Task t;
        t.row = quint8(r);
        t.mode = quint8(mode);
        t.number = quint8(number);
        t.startHour = quint8(start.hour());
        t.startMinute = quint8(start.minute());
        t.endHour = quint8(end.hour());
        t.endMinute = quint8(end.minute());
        // Spans that only touch do not overlap.
        for (int i = 0; i < next.count; ++i) {
            const CZRPTZTimingTask::Task &o = next.tasks[size_t(i)];
            // Each new task is compared with those already taken. For example, 09:59–11:00 starts
            // before 08:00–10:00 ends and ends after it starts, so the day is refused.
            if (t.startMinutes() < o.endMinutes() && o.startMinutes() < t.endMinutes()) {
                if (!quiet) {
                    warn(tr("K3337_TimeIntervalCrossing"));
                    row.start->setFocus();
                }
                return false;
            }
        }
        // At most TableRows tasks are added, and TableRows equals MaxTasks, so the index stays
        // inside tasks.
        next.tasks[size_t(next.count++)] = t;
    }
    *day = next;
    return true;
}

bool ptztimingtask::storeShownDay()
{
    CZRPTZTimingTask::Day day;
    if (!collectDay(&day))
        return false;
    // Only the shown day changes in m_record; the other days keep what they held.
    m_record.SetDay(shownDay() % CZRPTZTimingTask::DayCount, day);
    return true;
}

void ptztimingtask::warn(const QString &text) const
{
    // warn is const so that collectDay can call it, but the message box needs a non-const parent.
    INFRA::MessageBox::Warning(const_cast<ptztimingtask *>(this), tr("K4705_Message"), text);
}

void ptztimingtask::switchDay(int day)
{
    // Clicking the day already shown is not a switch.
    if (day == shownDay())
        return;
    // By now the exclusive group has moved the check to the clicked day, so a failed store puts
    // the check back.
    if (!storeShownDay()) {
        // The operator stays on the day with the faulty row.
        m_dayButtons[shownDay() - 1]->setChecked(true);
        return;
    }
    // The chosen day is remembered per channel, so returning to a channel shows the day last
    // viewed there.
    m_dayOfChannel.insert(m_channel, day);
    showRecord();
}

void ptztimingtask::on_cb_channel_currentIndexChanged(int index)
{
    bool ok = false;
    // Item data that is not a number is ignored.
    const int channel = m_ui->cb_channel->itemData(index).toInt(&ok);
    if (!ok || !deviceHandle())
        return;
    m_channel = channel;
    // A successful read replaces m_record, so unsaved edits made on the previous channel are
    // dropped.
    readRecord();
    showRecord();
}

void ptztimingtask::on_radioButton_clicked()
{
    // Clicking the choice already made changes nothing (the chosen number stays).
    if (!m_wholeDay)
        setWholeDay(true);
}

void ptztimingtask::on_radioButton_2_clicked()
{
    setWholeDay(false);
}

void ptztimingtask::on_cb_taskmode_currentIndexChanged(int)
{
    on_cb_IndexChanged();
}

void ptztimingtask::on_cb_IndexChanged()
{
    // Refills the whole-day number list for the mode now chosen.
    fillNumbers(m_ui->cb_tasknum, m_ui->cb_taskmode->currentData().toInt());
}

void ptztimingtask::on_cb_selectall_clicked()
{
    const bool on = m_ui->cb_selectall->isChecked();
    // Disabled boxes, such as the shown day's, are left as they are.
    for (QCheckBox *box : qAsConst(m_copyBoxes))
        if (box->isEnabled())
            box->setChecked(on);
}

void ptztimingtask::on_ptn_copy_clicked()
{
    // The shown day is stored first, so its current rows are what gets copied.
    if (!storeShownDay())
        return;
    const CZRPTZTimingTask::Day shown = m_record.GetDay(shownDay() % CZRPTZTimingTask::DayCount);
    // Copies go only into m_record; the device receives them with Save. Box d counts from Monday,
    // so (d + 1) % DayCount gives its record index.
    for (int d = 0; d < m_copyBoxes.size(); ++d)
        if (m_copyBoxes[d]->isEnabled() && m_copyBoxes[d]->isChecked())
            m_record.SetDay((d + 1) % CZRPTZTimingTask::DayCount, shown);
}

// The note names the first task whose mode is outside the list, or whose number lies outside a
// non-empty range, by its one-based row and its day button's caption. A range with max below min
// means the mode takes no number, so any number passes. With no such task, the note is the general
// failure text.
QString ptztimingtask::refusedText(const CZRPTZTimingTask &sent) const
{
    // Sunday first in the record, Monday first on the page.
    for (int d = 1; d <= CZRPTZTimingTask::DayCount; ++d) {
        const CZRPTZTimingTask::Day &day = sent.GetDay(d % CZRPTZTimingTask::DayCount);
        for (int i = 0; i < qBound(0, day.count, CZRPTZTimingTask::MaxTasks); ++i) {
            const CZRPTZTimingTask::Task &t = day.tasks[size_t(i)];
            const ZRRange numbers = sent.NumberRange(t.mode);
            const bool numbered = numbers.max >= numbers.min;
            if (t.mode < CZRPTZTimingTask::ModeCount && (!numbered || numbers.contains(t.number)))
                continue;
            return withValues(tr("K9664_TimingTaskRefused"),
                              {QString::number(int(t.row) + 1), m_dayButtons[d - 1]->text()});
        }
    }
    return saveFailedText();
}

bool ptztimingtask::hasUnsavedChanges() const
{
    // Only a page that can save asks before it is left.
    if (!m_loaded || !m_ui->ptn_save->isEnabled())
        return false;
    // The check works on a copy, so asking changes nothing held. The shown day, the enabled flag
    // and the waiting time go into it as Save would put them.
    CZRPTZTimingTask shown = m_record;
    CZRPTZTimingTask::Day day;
    // quiet keeps this check free of message boxes.
    if (!collectDay(&day, true))
        return true; // a row left half-edited is an edit too
    shown.SetDay(shownDay() % CZRPTZTimingTask::DayCount, day);
    shown.SetEnabled(m_ui->cb_enable->isChecked());
    bool ok = false;
    const int wait = m_ui->lineEdit->text().toInt(&ok);
    // Text that is not a number differs from any stored waiting time.
    if (!ok)
        return true;
    shown.SetWaitTime(wait);
    return !(shown == m_stored);
}

void ptztimingtask::on_ptn_save_clicked()
{
    save();
}

bool ptztimingtask::save()
{
    // Without a loaded record or a CGI handle, the save has nothing to write to.
    if (!m_loaded || !m_cgi) {
        showNote(m_ui->labelNote, saveFailedText());
        return false;
    }
    if (!storeShownDay()) {
        warn(tr("时间无效"));
        return false;
    }
    QString text = m_ui->lineEdit->text();
    int pos = 0;
    // Intermediate text ("", "4" on the way to "45") is not a waiting time.
    if (m_ui->lineEdit->validator()->validate(text, pos) != QValidator::Acceptable) {
        // The range is shown beside the edit.
        showNote(m_ui->labelNote, tr("K8205_WaitTimeOutOfRange"));
        m_ui->lineEdit->setFocus();
        return false;
    }
    // The edited copy is what goes out; m_record takes it over only after the device accepts it.
    CZRPTZTimingTask edited = m_record;
    edited.SetEnabled(m_ui->cb_enable->isChecked());
    edited.SetWaitTime(text.toInt());
    if (ZRCGIConfigSetTimingTask(m_cgi, m_channel, &edited) != ZR_OK) {
        // The edits stay on the page to be corrected or saved again.
        showNote(m_ui->labelNote, refusedText(edited));
        return false;
    }
    m_record = m_stored = edited;
    showNote(m_ui->labelNote, saveSucceededText());
    INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("保存成功"));
    // Reading back shows what the device holds after the save; if that read fails, Save is
    // disabled again.
    readRecord();
    showRecord();
    return true;
}
