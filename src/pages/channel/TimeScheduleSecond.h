#pragma once

#include "infra/CustomFrame.h"
#include "sdk/config/CZRCameraIllScheduleCfg.h"

class CustomSchedule;
class QLabel;
class QPushButton;

// The weekly fill-light timetable of the image page's configuration. Confirm hands the edited
// timetable back (result 1); the image page sends it.
class TimeScheduleSecond final : public CustomFrame
{
    Q_OBJECT
public:
    explicit TimeScheduleSecond(QWidget *parent = nullptr);
    ~TimeScheduleSecond() override;

    void setSchedule(const CZRCameraIllScheduleCfg &schedule);
    const CZRCameraIllScheduleCfg &schedule() const { return m_schedule; }
    CustomSchedule *timetable() const { return m_timetable; }

public slots:
    void onBtnOk();

private:
    CustomSchedule *m_timetable;
    QLabel *m_note;
    CZRCameraIllScheduleCfg m_schedule;
};
