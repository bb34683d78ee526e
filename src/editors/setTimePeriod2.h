#pragma once

#include "infra/CustomFrame.h"

class CZRAlarmScheduleCfg;
class PeriodRowsEditor;

// The stand-alone period dialog of the weekly schedule dialog: the period editor's form and
// rules behind its own slot names. Result 1 when confirmed.
class setTimePeriod2 final : public CustomFrame
{
    Q_OBJECT
public:
    explicit setTimePeriod2(QWidget *parent = nullptr);
    ~setTimePeriod2() override;

    void setLaneMask(quint32 mask);
    void setSchedule(CZRAlarmScheduleCfg *schedule);
    void setDay(int day);
    void loadRows();
    PeriodRowsEditor *rows() const { return m_rows; }

private slots:
    void on_btn_defaultTime_clicked();
    void on_btn_curTime_clicked();
    void on_checkBox_all_clicked(bool on);
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    PeriodRowsEditor *m_rows;
};
