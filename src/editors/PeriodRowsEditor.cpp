/*
 * Drives the period form that the host dialog holds. The constructor builds the six row records
 * from the generated form, names them and watches their time edits, and setLaneMask hides the kind
 * columns that are not in the mask. setSchedule, setDay and then loadRows show one day of the
 * owner's schedule, disabling any row whose slot is missing or holds a hidden kind. confirm first
 * checks the order of every enabled row's times. It then writes each enabled row into the same
 * slot of the current day and of every checked day, touching only the shown kinds. The event
 * filter remembers the last focused time edit, and setDefaultTime and setCurrentTime act on that
 * edit.
 */
#include "editors/PeriodRowsEditor.h"

#include "infra/MessageBox.h"
#include "sdk/ZRConfig.h"

#include "ui_setTimePeriodWidget.h"

#include <QDialog>
#include <QEvent>

namespace {
// The columns in the order they are written.
constexpr int ColumnKinds[] = {ZRDEFENSE_NORMAL, ZRDEFENSE_MOTION, ZRDEFENSE_ALARM};

// Only hour, minute and second are passed, so any milliseconds in the edit's time are dropped.
void copyClock(CZRTime &t, const QTime &from)
{
    t.SetTime(from.hour(), from.minute(), from.second());
}

QTime timeOf(const CZRTime &t)
{
    const QTime q(t.GetHour(), t.GetMinute(), t.GetSecond());
    // An out-of-range stored clock, such as hour 24, makes the QTime invalid, so the edit is given
    // midnight instead.
    return q.isValid() ? q : QTime(0, 0, 0);
}
} // namespace

// Any kind other than the three column kinds gives null, and several callers dereference the
// result directly, so only ColumnKinds values may be passed.
QCheckBox *PeriodRowsEditor::Row::kindBox(int kind) const
{
    switch (kind) {
    case ZRDEFENSE_NORMAL: return normal;
    case ZRDEFENSE_MOTION: return motion;
    case ZRDEFENSE_ALARM: return alarm;
    default: return nullptr;
    }
}

// m_clock starts as the wall clock; setClock can replace it.
PeriodRowsEditor::PeriodRowsEditor(QWidget *host)
    : QObject(host), m_host(host), m_ui(std::make_unique<Ui::setTimePeriodWidget>()),
      m_clock([] { return QTime::currentTime(); })
{
    // The generated widgets are created on, and parented to, the host; the row pointers below are
    // read from them afterwards.
    m_ui->setupUi(host);
    Ui::setTimePeriodWidget &u = *m_ui;
    const Row rows[RowCount] = {
        {u.label_period1, u.timeEdit_begin1, u.timeEdit_end1, u.checkBox_timer1, u.checkBox_detect1, u.checkBox_alarm1},
        {u.label_period2, u.timeEdit_begin2, u.timeEdit_end2, u.checkBox_timer2, u.checkBox_detect2, u.checkBox_alarm2},
        {u.label_period3, u.timeEdit_begin3, u.timeEdit_end3, u.checkBox_timer3, u.checkBox_detect3, u.checkBox_alarm3},
        {u.label_period4, u.timeEdit_begin4, u.timeEdit_end4, u.checkBox_timer4, u.checkBox_detect4, u.checkBox_alarm4},
        {u.label_period5, u.timeEdit_begin5, u.timeEdit_end5, u.checkBox_timer5, u.checkBox_detect5, u.checkBox_alarm5},
        {u.label_period6, u.timeEdit_begin6, u.timeEdit_end6, u.checkBox_timer6, u.checkBox_detect6, u.checkBox_alarm6},
    };
    for (int r = 0; r < RowCount; ++r) {
        m_rows[r] = rows[r];
        // The row label is the translated text followed directly by the row number 1..6, and the
        // two time edits reuse it as their accessible name.
        const QString name = QStringLiteral("%1%2").arg(tr("K3762_Time")).arg(r + 1);
        m_rows[r].label->setText(name);
        m_rows[r].begin->setAccessibleName(name);
        m_rows[r].end->setAccessibleName(name);
        // Focus-in on either edit is caught by eventFilter, which records the edit that
        // setDefaultTime and setCurrentTime will change.
        m_rows[r].begin->installEventFilter(this);
        m_rows[r].end->installEventFilter(this);
        m_rows[r].label->setBuddy(m_rows[r].begin);
    }
    // Each kind is shown through bit (1 << kind), and all three columns start out visible.
    setLaneMask((1u << ZRDEFENSE_NORMAL) | (1u << ZRDEFENSE_MOTION) | (1u << ZRDEFENSE_ALARM));
}

PeriodRowsEditor::~PeriodRowsEditor() = default;

bool PeriodRowsEditor::isKindShown(int kind) const
{
    // Only kinds 1..31 are accepted, so the shift stays inside 32 bits and kind 0 is never shown.
    // For example, kind 2 tests bit 4.
    return kind > 0 && kind < 32 && (m_laneMask & (1u << kind));
}

void PeriodRowsEditor::setLaneMask(quint32 mask)
{
    // This only shows or hides widgets; the rows' enabled state depends on the mask too, but it is
    // recomputed only by loadRows.
    m_laneMask = mask;
    const QPair<int, QLabel *> headers[] = {{ZRDEFENSE_NORMAL, m_ui->label_normal},
                                            {ZRDEFENSE_MOTION, m_ui->label_detection},
                                            {ZRDEFENSE_ALARM, m_ui->label_alarm}};
    for (const auto &h : headers) {
        const bool shown = isKindShown(h.first);
        h.second->setVisible(shown);
        for (const Row &row : m_rows)
            row.kindBox(h.first)->setVisible(shown);
    }
}

void PeriodRowsEditor::setKindLabel(int kind, const QString &text)
{
    QLabel *label = kind == ZRDEFENSE_NORMAL ? m_ui->label_normal
        : kind == ZRDEFENSE_MOTION           ? m_ui->label_detection
        : kind == ZRDEFENSE_ALARM            ? m_ui->label_alarm
                                             : nullptr;
    // Only the three column kinds have a header, so any other kind is ignored.
    if (!label)
        return;
    label->setText(text);
    // Each checkbox's accessible name joins the row label and the column text with a space.
    for (int r = 0; r < RowCount; ++r)
        m_rows[r].kindBox(kind)->setAccessibleName(QStringLiteral("%1 %2").arg(m_rows[r].label->text(), text));
}

QCheckBox *PeriodRowsEditor::dayBox(int day) const
{
    QCheckBox *const boxes[] = {m_ui->checkBox_sunday, m_ui->checkBox_monday, m_ui->checkBox_tuesday,
                                m_ui->checkBox_wednesday, m_ui->checkBox_thursday, m_ui->checkBox_friday,
                                m_ui->checkBox_sathurday};
    // The boxes run Sunday to Saturday, so index equals day 0..6, and IsValidDay keeps the index
    // in range.
    return CZRAlarmScheduleCfg::IsValidDay(day) ? boxes[day] : nullptr;
}

void PeriodRowsEditor::setDay(int day)
{
    if (!CZRAlarmScheduleCfg::IsValidDay(day))
        return;
    m_day = day;
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d) {
        // The current day's box stays checked and disabled, so it is always a target and cannot be
        // unchecked; every other day is cleared.
        dayBox(d)->setChecked(d == day);
        dayBox(d)->setEnabled(d != day);
    }
    m_ui->checkBox_all->setChecked(false);
}

bool PeriodRowsEditor::slotEditable(int day, int row) const
{
    // The result is null when no schedule is set or the day has fewer slots than `row`.
    const CZRTimePeriod *slot = m_schedule ? m_schedule->GetPeriod(day, row) : nullptr;
    if (!slot)
        return false; // the device gave the day no such slot
    // A slot that holds a period of a kind this dialog does not show is left exactly as it is.
    for (int kind : ColumnKinds)
        if (!isKindShown(kind) && slot->IsEnabled(kind))
            return false;
    return true;
}

void PeriodRowsEditor::loadRows()
{
    // Without a schedule, the rows keep whatever they showed before.
    if (!m_schedule)
        return;
    // One row per slot of the day; rows the day has no slot for, or whose slot belongs to a kind
    // not shown here, are shown but not offered.
    for (int r = 0; r < RowCount; ++r) {
        const Row &row = m_rows[r];
        const CZRTimePeriod *p = m_schedule->GetPeriod(m_day, r);
        // A row with no slot shows 00:00–00:00 with no kind checked.
        row.begin->setTime(p ? timeOf(p->GetStartTime()) : QTime(0, 0, 0));
        row.end->setTime(p ? timeOf(p->GetEndTime()) : QTime(0, 0, 0));
        for (int kind : ColumnKinds)
            row.kindBox(kind)->setChecked(p && p->IsEnabled(kind));
        // The enabled state matters beyond display: confirm skips any row whose begin edit is
        // disabled, so this is what keeps such slots unwritten.
        const bool editable = slotEditable(m_day, r);
        for (QWidget *w : {static_cast<QWidget *>(row.label), static_cast<QWidget *>(row.begin),
                           static_cast<QWidget *>(row.end), static_cast<QWidget *>(row.normal),
                           static_cast<QWidget *>(row.motion), static_cast<QWidget *>(row.alarm)})
            w->setEnabled(editable);
    }
}

void PeriodRowsEditor::setDefaultTime()
{
    // An end edit is set to 23:59:59 and a begin edit to 00:00:00, which together span the whole
    // day. Nothing happens until a time edit has had the focus.
    if (m_focused)
        m_focused->setTime(m_focusedIsEnd ? QTime(23, 59, 59) : QTime(0, 0, 0));
}

void PeriodRowsEditor::setCurrentTime()
{
    if (m_focused)
        m_focused->setTime(m_clock());
}

void PeriodRowsEditor::checkAllDays(bool on)
{
    // The current day stays checked even when "all" is turned off.
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        dayBox(d)->setChecked(on || d == m_day);
}

PeriodRowsEditor::ConfirmResult PeriodRowsEditor::confirm()
{
    for (const Row &row : m_rows) {
        // Equal begin and end times pass. Because this check runs before the schedule check, a
        // wrong order is reported even when there is no schedule.
        if (row.begin->isEnabled() && row.end->time() < row.begin->time()) {
            INFRA::MessageBox::Warning(m_host, tr("K4705_Message"), tr("K4754_ErrMsgAboutTime"), INFRA::MessageBox::Ok);
            row.end->setFocus();
            return ConfirmResult::Refused;
        }
    }
    if (!m_schedule || !CZRAlarmScheduleCfg::IsValidDay(m_day))
        return ConfirmResult::NoTarget;

    // Each offered row goes into the same slot of every chosen day that has that slot free for
    // the shown kinds; a day never gets more slots than the device gave it.
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d) {
        // The current day is always written, whatever its box shows.
        if (d != m_day && !dayBox(d)->isChecked())
            continue;
        for (int r = 0; r < RowCount; ++r) {
            // A row's enabled state reflects the slot of m_day only, so each other day is checked
            // again. For example, if Tuesday's slot 3 holds the hidden alarm kind, row 3 is not
            // written to Tuesday.
            if (!m_rows[r].begin->isEnabled() || !slotEditable(d, r))
                continue;
            CZRTimePeriod *slot = m_schedule->GetPeriod(d, r);
            // Bits of hidden kinds are left untouched; slotEditable has already made sure none of
            // them are set.
            for (int kind : ColumnKinds)
                if (isKindShown(kind))
                    slot->SetEnable(kind, m_rows[r].kindBox(kind)->isChecked());
            copyClock(slot->GetStartTime(), m_rows[r].begin->time());
            copyClock(slot->GetEndTime(), m_rows[r].end->time());
        }
    }
    return ConfirmResult::Written;
}

void PeriodRowsEditor::confirmAndClose(QDialog *dialog)
{
    switch (confirm()) {
    case ConfirmResult::Refused: return;
    case ConfirmResult::NoTarget: dialog->done(0); return; // nothing written: the owner need not redraw
    case ConfirmResult::Written: dialog->done(1); return;
    }
}

bool PeriodRowsEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus-in is handled; losing the focus does not clear m_focused, so it keeps the last
    // edit.
    if (event->type() == QEvent::FocusIn) {
        for (const Row &row : m_rows) {
            if (watched == row.begin || watched == row.end) {
                m_focused = static_cast<QTimeEdit *>(watched);
                m_focusedIsEnd = watched == row.end;
            }
        }
    }
    // The event is never consumed, so the edits still get their focus.
    return QObject::eventFilter(watched, event);
}
