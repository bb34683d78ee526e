#include "pages/alarm/netalarmevent.h"

#include "ui_AlarmEventPage.h"

#include <QComboBox>

#include <algorithm>

netalarmevent::netalarmevent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_NETWORK_INPUT, parent)
{
    m_input = addChoiceRow("cb_alarmin", tr("K0050_AlarmIn"), {});
    addContactTypeRow();
    connect(m_input, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &netalarmevent::on_cb_alarmin_currentIndexChanged);
}

netalarmevent::~netalarmevent() = default;

int netalarmevent::entryFor(int) const
{
    bool ok = false;
    const int input = m_input->currentData().toInt(&ok);
    return ok ? input : 0;
}

void netalarmevent::configRead(const CZRAlarmCfg &cfg)
{
    // The camera on this channel decides how many inputs it has; keep the chosen one if it is there.
    QVector<int> inputs;
    for (int i = 0; i < cfg.GetAlarmInfoCount(); ++i)
        inputs.append(cfg.GetAlarmInfo(i).GetChannel());
    std::sort(inputs.begin(), inputs.end());
    const QVariant chosen = m_input->currentData();
    const QSignalBlocker block(m_input);
    m_input->clear();
    for (int input : inputs)
        m_input->addItem(QString::number(input + 1), input);
    const int again = m_input->findData(chosen);
    m_input->setCurrentIndex(again >= 0 ? again : 0);
}

void netalarmevent::on_cb_alarmin_currentIndexChanged(int)
{
    initData();
}
