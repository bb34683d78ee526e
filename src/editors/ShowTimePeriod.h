#pragma once

#include "infra/CustomFrame.h"
#include "sdk/config/CZRAlarmScheduleCfg.h"

#include <memory>

class TimeTableView;

namespace Ui {
class ShowTimePeriod;
}

// The weekly schedule dialog of the event pages: shows the periods of one kind (the kind the
// page's event is armed by) over the week and edits one day at a time in a period dialog;
// periods of other kinds are left as they are. The page clones its schedule in, runs the dialog
// and, on result 1, clones schedule() back.
class ShowTimePeriod final : public CustomFrame
{
    Q_OBJECT
public:
    explicit ShowTimePeriod(QWidget *parent = nullptr, int kind = ZRDEFENSE_MOTION);
    ~ShowTimePeriod() override;

    const CZRAlarmScheduleCfg &schedule() const { return m_schedule; }
    void setSchedule(const CZRAlarmScheduleCfg &schedule) { m_schedule = schedule; }
    void refresh();
    TimeTableView *view() const;

    // Runs the dialog over `schedule`; on confirm the edits replace it and true is returned.
    static bool edit(QWidget *parent, CZRAlarmScheduleCfg &schedule, int kind = ZRDEFENSE_MOTION);
    int kind() const { return m_kind; }

private slots:
    void on_btn_set_1_clicked();
    void on_btn_set_2_clicked();
    void on_btn_set_3_clicked();
    void on_btn_set_4_clicked();
    void on_btn_set_5_clicked();
    void on_btn_set_6_clicked();
    void on_btn_set_7_clicked();
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    void editDay(int day);

    std::unique_ptr<Ui::ShowTimePeriod> m_ui;
    CZRAlarmScheduleCfg m_schedule;
    int m_kind;
};
