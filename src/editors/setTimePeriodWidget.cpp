/*
 * Hosts a PeriodRowsEditor on a frameless dialog in the same way as the stand-alone period dialog,
 * but here the editor owns the form. This class connects the form's buttons to its own slots
 * explicitly and forwards each to the editor. Cancel closes with 0; Confirm is handed to the
 * editor's confirmAndClose.
 */
#include "editors/setTimePeriodWidget.h"

#include "editors/PeriodRowsEditor.h"

#include "ui_setTimePeriodWidget.h"

setTimePeriodWidget::setTimePeriodWidget(QWidget *parent)
    : INFRA::FrameLessDialog(parent), m_rows(new PeriodRowsEditor(this))
{
    setWindowTitle(tr("K6458_TimePeriods"));
    // The form belongs to the editor, so its buttons exist only after m_rows is built in the
    // initializer list; the connects must come after that.
    Ui::setTimePeriodWidget *ui = m_rows->ui();
    connect(ui->btn_defaultTime, &QPushButton::clicked, this, &setTimePeriodWidget::OnDefaultTime);
    connect(ui->btn_curTime, &QPushButton::clicked, this, &setTimePeriodWidget::OnCurTime);
    connect(ui->checkBox_all, &QCheckBox::clicked, this, &setTimePeriodWidget::OnCheckBoxAll);
    connect(ui->btn_ok, &QPushButton::clicked, this, &setTimePeriodWidget::OnConfirm);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &setTimePeriodWidget::OnCancel);
    SetDefaultButton(ui->btn_ok);
}

setTimePeriodWidget::~setTimePeriodWidget() = default;

void setTimePeriodWidget::setLaneMask(quint32 mask) { m_rows->setLaneMask(mask); }
void setTimePeriodWidget::setSchedule(CZRAlarmScheduleCfg *schedule) { m_rows->setSchedule(schedule); }
void setTimePeriodWidget::setDay(int day) { m_rows->setDay(day); }
void setTimePeriodWidget::loadRows() { m_rows->loadRows(); }
void setTimePeriodWidget::setKindLabel(int kind, const QString &text) { m_rows->setKindLabel(kind, text); }
void setTimePeriodWidget::OnDefaultTime() { m_rows->setDefaultTime(); }
void setTimePeriodWidget::OnCurTime() { m_rows->setCurrentTime(); }
void setTimePeriodWidget::OnCheckBoxAll(bool on) { m_rows->checkAllDays(on); }

void setTimePeriodWidget::OnConfirm()
{
    m_rows->confirmAndClose(this);
}

void setTimePeriodWidget::OnCancel()
{
    done(0);
}
