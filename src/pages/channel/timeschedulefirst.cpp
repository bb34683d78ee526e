/*
 * Lets the operator edit one channel's illumination timetable in a dialog. load reads the record
 * through the CGI link and hands its schedule to the timetable widget. Confirm copies that record,
 * swaps in the edited schedule and writes it back, closing with result 1 only after the write
 * succeeds.
 */
#include "pages/channel/timeschedulefirst.h"

#include "pages/channel/CustomSchedule.h"
#include "sdk/ZRErrors.h"

#include <QLabel>
#include <QPushButton>

timeschedulefirst::timeschedulefirst(const RemoteConfigLoginInfo &login, int channel, QWidget *parent)
    : CustomFrame(parent), m_channel(channel), m_record(channel), m_timetable(new CustomSchedule(this)),
      m_note(new QLabel(this))
{
    m_cgi.setLogin(login);
    m_ok = CustomSchedule::layOutDialog(this, m_timetable, m_note);
    connect(m_ok, &QPushButton::clicked, this, &timeschedulefirst::on_btnOk_clicked);
}

timeschedulefirst::~timeschedulefirst() = default;

bool timeschedulefirst::load()
{
    const bool ok = m_cgi.read(m_channel, &m_record) == ZR_OK;
    if (ok)
        m_timetable->setSchedule(m_record.Schedule());
    else
        m_note->setText(tr("K9111_LoadFailed"));
    // When the read fails, Confirm and the timetable are disabled, so on_btnOk_clicked cannot
    // write back a record that was never read.
    m_ok->setEnabled(ok);
    m_timetable->setEnabled(ok);
    return ok;
}

void timeschedulefirst::on_btnOk_clicked()
{
    // The record keeps everything but the timetable as the device sent it.
    CZRIlluminationCfg next = m_record;
    // When schedule() refuses the edited timetable, the dialog stays open and nothing is written.
    if (!m_timetable->schedule(&next.Schedule())) {
        m_note->setText(tr("K8401_TooManyLightPeriods"));
        return;
    }
    if (m_cgi.write(m_channel, next) != ZR_OK) {
        m_note->setText(tr("K0645_SaveFailed"));
        return;
    }
    done(1);
}
