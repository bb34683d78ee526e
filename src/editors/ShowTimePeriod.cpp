/*
 * A modal dialog that shows one kind's periods for each day of the week and edits one day at a
 * time. It works on its own copy of the schedule: refresh() rebuilds the view with one lane per
 * day in a fixed colour. A day button opens setTimePeriod2 on that copy with only this kind's
 * lane, and redraws if the editor accepts. edit() wraps the whole cycle of copying in, running the
 * dialog and copying back. OK ends the dialog with 1 and Cancel with 0.
 */
#include "editors/ShowTimePeriod.h"

#include "editors/ShowTimePeriodWidget.h"
#include "editors/TimeTableView.h"
#include "editors/setTimePeriod2.h"

#include "ui_ShowTimePeriod.h"

namespace {
const QColor LaneColour(QStringLiteral("#8ED463"));
} // namespace

ShowTimePeriod::ShowTimePeriod(QWidget *parent, int kind)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::ShowTimePeriod>()), m_kind(kind)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6458_TimePeriods"));
    QPushButton *const set[] = {m_ui->btn_set_1, m_ui->btn_set_2, m_ui->btn_set_3, m_ui->btn_set_4,
                                m_ui->btn_set_5, m_ui->btn_set_6, m_ui->btn_set_7};
    // Each Set button gets a spoken name that includes its day, because the buttons look alike
    // apart from their position.
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d)
        set[d]->setAccessibleName(QStringLiteral("%1 %2").arg(tr("K3551_Set"), ShowTimePeriodWidget::dayName(d)));
    m_ui->widget_time->setAccessibleName(tr("K6458_TimePeriods"));
    // The cursor kind equals the kind of the single lane, so the keyboard cursor lands on that
    // lane.
    m_ui->widget_time->setCursorKind(m_kind);
}

ShowTimePeriod::~ShowTimePeriod() = default;

bool ShowTimePeriod::edit(QWidget *parent, CZRAlarmScheduleCfg &schedule, int kind)
{
    ShowTimePeriod dlg(parent, kind);
    dlg.setSchedule(schedule);
    dlg.refresh();
    // Only OK gives result 1; any other ending leaves the caller's schedule untouched.
    if (dlg.exec() != 1)
        return false;
    schedule = dlg.schedule();
    return true;
}

TimeTableView *ShowTimePeriod::view() const
{
    return m_ui->widget_time;
}

void ShowTimePeriod::refresh()
{
    TimeTableView *v = view();
    // setRowCount keeps existing rows and their lanes, so the rows are cleared first; otherwise
    // every refresh would append another lane to each day.
    v->clearRows();
    v->setRowCount(CZRAlarmScheduleCfg::DayCount);
    for (int d = 0; d < CZRAlarmScheduleCfg::DayCount; ++d) {
        TimeLane lane;
        lane.kind = m_kind;
        lane.colour = LaneColour;
        lane.segments = ShowTimePeriodWidget::segmentsOf(m_schedule, d, m_kind);
        TimeRow *row = v->row(d);
        row->lanes.append(lane);
        row->label = ShowTimePeriodWidget::dayName(d);
    }
    v->update();
}

void ShowTimePeriod::editDay(int day)
{
    setTimePeriod2 editor(this);
    // Only this dialog's kind bit is set, so the editor offers just that kind.
    editor.setLaneMask(1u << m_kind);
    editor.setDay(day);
    editor.setSchedule(&m_schedule);
    editor.loadRows();
    // The grid is redrawn only when the editor is accepted.
    if (editor.exec() == 1)
        refresh();
}

// The buttons run Sunday first, matching the day order of the view rows.
void ShowTimePeriod::on_btn_set_1_clicked() { editDay(ZRWEEKDAY_SUNDAY); }
void ShowTimePeriod::on_btn_set_2_clicked() { editDay(ZRWEEKDAY_MONDAY); }
void ShowTimePeriod::on_btn_set_3_clicked() { editDay(ZRWEEKDAY_TUESDAY); }
void ShowTimePeriod::on_btn_set_4_clicked() { editDay(ZRWEEKDAY_WEDNESDAY); }
void ShowTimePeriod::on_btn_set_5_clicked() { editDay(ZRWEEKDAY_THURSDAY); }
void ShowTimePeriod::on_btn_set_6_clicked() { editDay(ZRWEEKDAY_FRIDAY); }
void ShowTimePeriod::on_btn_set_7_clicked() { editDay(ZRWEEKDAY_SATURDAY); }
void ShowTimePeriod::on_btn_ok_clicked() { done(1); }
void ShowTimePeriod::on_btn_cancel_clicked() { done(0); }
