/*
 * Reuses the shared alarm page for device exceptions: the channel box lists kinds of exception
 * instead of ports, and the preview and schedule button are removed.
 */
#include "pages/alarm/exceptionHandle.h"

#include "ui_AlarmEventPage.h"

exceptionHandle::exceptionHandle(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_EXCEPTION, parent)
{
    m_ui->label_channel->setText(tr("K6234_EventType"));
    m_ui->cb_channel->setObjectName(QStringLiteral("cb_eventtype"));
    dropPreview();
    m_ui->btn_period->hide();
}

void exceptionHandle::fillChannels()
{
    // The kinds of exception in device order: the channels of the exception configuration.
    static const char *const keys[] = {
        QT_TR_NOOP("K6221_NoWritableDisk"), QT_TR_NOOP("K4739_DiskNoSpace"),
        QT_TR_NOOP("K3562_NetworkDisconnection"), QT_TR_NOOP("K6182_IPConfilict"),
        QT_TR_NOOP("K6082_HardDiskSmart"), QT_TR_NOOP("info_log.logIllegalAccess"),
    };
    // Item data is the kind's index in the table, so the keys must stay in the device's order.
    for (int kind = 0; kind < int(sizeof keys / sizeof *keys); ++kind)
        m_ui->cb_channel->addItem(tr(keys[kind]), kind);
}
