#include "pages/alarm/alarmOutEvent.h"

#include "ui_AlarmEventPage.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Mode value of an output driven by its schedule.
constexpr int kScheduleMode = 1;

} // namespace

alarmOutEvent::alarmOutEvent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_OUTPUT, parent)
{
    m_ui->label_channel->setText(tr("K6063_AlarmOut"));
    // The port is chosen in cb_alarmout; the linkage's check box of that name stays hidden here,
    // as an output triggers nothing further.
    m_ui->cb_alarmout->setObjectName(QStringLiteral("cb_linkAlarmout"));
    m_ui->cb_channel->setObjectName(QStringLiteral("cb_alarmout"));
    dropPreview();
    addNameRow();
    addContactTypeRow();
    // Device values: 0 by hand, 1 by the output's schedule, 2 stopped.
    m_mode = addChoiceRow("cb_mode", tr("K3024_Mode"), {tr("K6233_Manual"), tr("K6199_Schedule"), tr("K6203_Stop")});
    bindCombo(m_mode, entryAccess(&CZRAlarmInfo::GetMode, &CZRAlarmInfo::SetMode));
    // The schedule drives the output only in schedule mode.
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &alarmOutEvent::showScheduleButton);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("label_status"));
    addRow(tr("K6208_Status"), m_status);
}

alarmOutEvent::~alarmOutEvent() = default;

void alarmOutEvent::fillChannels()
{
    addNumberedItems(deviceInfo().GetAlarmOutCount());
}

void alarmOutEvent::loadExtras(const CZRAlarmInfo &entry)
{
    m_status->setText(entry.GetStatus() == 1 ? tr("K0631_Alarm") : tr("K3503_Normal"));
    showScheduleButton();
}

void alarmOutEvent::showScheduleButton()
{
    m_ui->btn_period->setVisible(m_mode->currentData().toInt() == kScheduleMode);
}
