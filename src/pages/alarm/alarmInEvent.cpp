/*
 * Sets up the shared alarm page for alarm inputs. It relabels and renames the channel box, drops
 * the preview, adds the name, event-type and contact-type rows, and lists one numbered port per
 * input the device reports.
 */
#include "pages/alarm/alarmInEvent.h"

#include "ui_AlarmEventPage.h"

#include <QComboBox>

alarmInEvent::alarmInEvent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_INPUT, parent)
{
    m_ui->label_channel->setText(tr("K0050_AlarmIn"));
    m_ui->cb_channel->setObjectName(QStringLiteral("cb_alarmin"));
    dropPreview();
    addNameRow();
    // What the input is wired as; device values 0..3 in this order.
    QComboBox *event = addChoiceRow("cb_eventtype", tr("K6234_EventType"),
                                    {tr("K0631_Alarm"), tr("K9205_Intrusion"), tr("K9206_Fire"), tr("K9207_DoorContact")});
    bindCombo(event, entryAccess(&CZRAlarmInfo::GetMode, &CZRAlarmInfo::SetMode));
    addContactTypeRow();
}

void alarmInEvent::fillChannels()
{
    addNumberedItems(deviceInfo().GetAlarmInCount());
}

int alarmInEvent::copyChannelCount() const
{
    // Clamped so that neither a negative count nor a count above the configuration's entries can
    // make copy reach past them.
    return qBound(0, deviceInfo().GetAlarmInCount(), CZRAlarmCfg::MaxEntries);
}
