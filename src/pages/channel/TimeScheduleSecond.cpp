/*
 * Dialog around a CustomSchedule editor: setSchedule loads both the kept copy and the editor, and
 * OK copies the editor's result back only when it fits.
 */
#include "pages/channel/TimeScheduleSecond.h"

#include "pages/channel/CustomSchedule.h"

#include <QLabel>
#include <QPushButton>

TimeScheduleSecond::TimeScheduleSecond(QWidget *parent)
    : CustomFrame(parent), m_timetable(new CustomSchedule(this)), m_note(new QLabel(this))
{
    QPushButton *ok = CustomSchedule::layOutDialog(this, m_timetable, m_note);
    connect(ok, &QPushButton::clicked, this, &TimeScheduleSecond::onBtnOk);
}

TimeScheduleSecond::~TimeScheduleSecond() = default;

void TimeScheduleSecond::setSchedule(const CZRCameraIllScheduleCfg &schedule)
{
    m_schedule = schedule;
    m_timetable->setSchedule(schedule);
}

void TimeScheduleSecond::onBtnOk()
{
    CZRCameraIllScheduleCfg edited;
    // A schedule the editor cannot write out leaves m_schedule as it was and keeps the dialog open
    // with a note.
    if (!m_timetable->schedule(&edited)) {
        m_note->setText(tr("K8401_TooManyLightPeriods"));
        return;
    }
    m_schedule = edited;
    // Result 1 tells the caller to take schedule().
    done(1);
}
