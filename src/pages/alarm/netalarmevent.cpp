#include "pages/alarm/netalarmevent.h"

#include "ui_AlarmEventPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

netalarmevent::netalarmevent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_NETWORK_INPUT, parent)
{
    m_input = addChoiceRow("cb_alarmin", tr("K0050_AlarmIn"), {});
    addContactTypeRow();
    connect(m_input, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &netalarmevent::on_cb_alarmin_currentIndexChanged);
    connect(m_ui->cb_enable, &QCheckBox::clicked, this, &netalarmevent::on_cb_enable_clicked);

    // The input's own buttons: its arming schedule, its linkage, its defaults, copy.
    m_ui->btn_period->setObjectName(QStringLiteral("btn_disarmingPeriod"));
    m_ui->btn_period->setText(tr("K7039_ArmDisarmPeriod"));
    const int after = m_ui->layout_buttons->indexOf(m_ui->btn_period) + 1;
    m_linkage = addButton("btn_linkage", tr("K9706_Linkage"), after);
    m_default = addButton("btn_defalt", tr("K6321_Default"), after + 1);
    m_ui->btn_copy->setObjectName(QStringLiteral("btn_copyto"));
    // Four buttons do not fit beside the picture in one row: copy goes under them.
    auto *secondRow = new QHBoxLayout;
    m_ui->layout_buttons->removeWidget(m_ui->btn_copy);
    secondRow->addWidget(m_ui->btn_copy);
    secondRow->addStretch(1);
    m_ui->layout_left->insertLayout(m_ui->layout_left->indexOf(m_ui->layout_buttons) + 1, secondRow);
    useLinkageDialog(m_linkage);
    connect(m_default, &QPushButton::clicked, this, &netalarmevent::on_btn_defalt_clicked);
}

netalarmevent::~netalarmevent() = default;

QPushButton *netalarmevent::addButton(const char *objectName, const QString &text, int index)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    m_ui->layout_buttons->insertWidget(index, button);
    return button;
}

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

void netalarmevent::loadExtras(const CZRAlarmInfo &)
{
    followEnable();
}

void netalarmevent::setEditing(bool enabled)
{
    AlarmEventPage::setEditing(enabled);
    m_default->setEnabled(enabled);
    followEnable();
}

void netalarmevent::followEnable()
{
    // An input that is off raises nothing: its schedule and linkage wait until it is on.
    const bool on = m_ui->cb_enable->isChecked() && m_ui->btn_save->isEnabled();
    m_ui->btn_period->setEnabled(on);
    m_linkage->setEnabled(on && !m_ui->groupBox_link->isHidden());
}

void netalarmevent::on_cb_alarmin_currentIndexChanged(int)
{
    initData();
}

void netalarmevent::on_cb_enable_clicked(bool)
{
    followEnable();
}

void netalarmevent::on_btn_defalt_clicked()
{
    showDeviceDefaults();
    followEnable();
}
