/*
 * Wraps a PeriodRowsEditor built on this frame and forwards every setter and button to it. The
 * form's slots are found by name. Only Cancel is handled here, closing with 0; confirming and
 * closing is left to the editor's confirmAndClose.
 */
#include "editors/setTimePeriod2.h"

#include "editors/PeriodRowsEditor.h"

// The form's setup connects the on_ slots by their names.
setTimePeriod2::setTimePeriod2(QWidget *parent) : CustomFrame(parent), m_rows(new PeriodRowsEditor(this))
{
    setWindowTitle(tr("K6458_TimePeriods"));
}

setTimePeriod2::~setTimePeriod2() = default;

void setTimePeriod2::setLaneMask(quint32 mask) { m_rows->setLaneMask(mask); }
void setTimePeriod2::setSchedule(CZRAlarmScheduleCfg *schedule) { m_rows->setSchedule(schedule); }
void setTimePeriod2::setDay(int day) { m_rows->setDay(day); }
void setTimePeriod2::loadRows() { m_rows->loadRows(); }
void setTimePeriod2::on_btn_defaultTime_clicked() { m_rows->setDefaultTime(); }
void setTimePeriod2::on_btn_curTime_clicked() { m_rows->setCurrentTime(); }
void setTimePeriod2::on_checkBox_all_clicked(bool on) { m_rows->checkAllDays(on); }

void setTimePeriod2::on_btn_ok_clicked()
{
    m_rows->confirmAndClose(this);
}

void setTimePeriod2::on_btn_cancel_clicked()
{
    done(0);
}
