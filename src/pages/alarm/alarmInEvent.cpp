#include "pages/alarm/alarmInEvent.h"

#include "ui_AlarmEventPage.h"

alarmInEvent::alarmInEvent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_INPUT, parent)
{
    m_ui->label_channel->setText(tr("K0050_AlarmIn"));
    dropPreview();
    addNameRow();
    addContactTypeRow();
}

void alarmInEvent::fillChannels()
{
    addNumberedItems(deviceInfo().GetAlarmInCount());
}

int alarmInEvent::copyChannelCount() const
{
    return qBound(0, deviceInfo().GetAlarmInCount(), CZRAlarmCfg::MaxEntries);
}
