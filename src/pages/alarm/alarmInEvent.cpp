#include "pages/alarm/alarmInEvent.h"

#include "ui_AlarmEventPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

alarmInEvent::alarmInEvent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_INPUT, parent)
{
    m_ui->label_channel->setText(tr("K0050_AlarmIn"));
    QWidget *extra = m_ui->widget_extra;
    auto *form = new QFormLayout(extra);
    form->setContentsMargins(0, 0, 0, 0);
    m_name = new QLineEdit(extra);
    m_name->setObjectName(QStringLiteral("lineEdit_name"));
    m_name->setMaxLength(CZRAlarmInfo::MaxNameLength);
    m_type = new QComboBox(extra);
    m_type->setObjectName(QStringLiteral("cb_type"));
    m_type->addItem(tr("K6327_NormalOpen"), 0);
    m_type->addItem(tr("K6328_NormalClose"), 1);
    form->addRow(tr("K0623_Name"), m_name);
    form->addRow(tr("K2211_HvType"), m_type);
    extra->show();
}

alarmInEvent::~alarmInEvent() = default;

void alarmInEvent::fillChannels()
{
    const int ports = qBound(0, deviceInfo().GetAlarmInCount(), CZRAlarmCfg::MaxEntries);
    for (int p = 0; p < ports; ++p)
        m_ui->cb_channel->addItem(QString::number(p + 1), p);
}

int alarmInEvent::copyChannelCount() const
{
    return qBound(0, deviceInfo().GetAlarmInCount(), CZRAlarmCfg::MaxEntries);
}

void alarmInEvent::loadExtras(const CZRAlarmInfo &entry)
{
    m_name->setText(entry.GetName());
    PageForm::selectData(m_type, entry.GetContactType());
}

bool alarmInEvent::readExtras(CZRAlarmInfo &entry)
{
    entry.SetName(m_name->text().trimmed());
    int type = entry.GetContactType();
    PageForm::readData(m_type, &type);
    entry.SetContactType(type);
    return true;
}
