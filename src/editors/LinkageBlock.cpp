#include "editors/LinkageBlock.h"

#include "infra/channelsPanel.h"
#include "sdk/config/CZRAlarmLinkCfg.h"
#include "shell/CommonWidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using M = LinkageModel;

// The rows in the order they are shown, with their texts.
struct RowText
{
    M::Row row;
    const char *box;
    const char *number; // null: the row has no number
};
const RowText kRows[] = {
    {M::AlarmOut, QT_TRANSLATE_NOOP("LinkageBlock", "K6063_AlarmOut"), QT_TRANSLATE_NOOP("LinkageBlock", "K6231_AlarmDelay")},
    {M::Record, QT_TRANSLATE_NOOP("LinkageBlock", "K6201_RecordChannel"), QT_TRANSLATE_NOOP("LinkageBlock", "K6247_RecordDelay")},
    {M::Snapshot, QT_TRANSLATE_NOOP("LinkageBlock", "K3540_Snapshot"), QT_TRANSLATE_NOOP("LinkageBlock", "K6781_SnapIntervalTime")},
    {M::Tour, QT_TRANSLATE_NOOP("LinkageBlock", "K6445_Tour"), nullptr},
    {M::Ptz, QT_TRANSLATE_NOOP("LinkageBlock", "K6211_PTZAct"), nullptr},
    {M::Message, QT_TRANSLATE_NOOP("LinkageBlock", "K6241_ShowMessage"), nullptr},
    {M::Email, QT_TRANSLATE_NOOP("LinkageBlock", "K6263_SendEmail"), nullptr},
    {M::Buzzer, QT_TRANSLATE_NOOP("LinkageBlock", "K6260_Buzzer"), QT_TRANSLATE_NOOP("LinkageBlock", "K6716_BuzzerAlarmTime")},
    {M::WhiteLight, QT_TRANSLATE_NOOP("LinkageBlock", "K8652_WhiteLight"), QT_TRANSLATE_NOOP("LinkageBlock", "K6231_AlarmDelay")},
};

// The tip a switched-on row without a chosen channel or output shows.
const char *tipOf(M::Row row)
{
    switch (row) {
    case M::AlarmOut: return QT_TRANSLATE_NOOP("LinkageBlock", "K6392_ActionAlarmTip");
    case M::Record: return QT_TRANSLATE_NOOP("LinkageBlock", "K6389_ActionRecordTip");
    case M::Tour: return QT_TRANSLATE_NOOP("LinkageBlock", "K6391_ActionTourTip");
    case M::Snapshot: return QT_TRANSLATE_NOOP("LinkageBlock", "K6390_ActionSnapTip");
    default: return nullptr;
    }
}

// The ranges the devices allow for the binary record's numbers (seconds).
constexpr ZRRange kDelayRange{10, 300};
constexpr ZRRange kBuzzerRange{1, 30};

} // namespace

LinkageModel LinkageModel::fromAlarmLink(const CZRAlarmLinkCfg &link, unsigned offered, int lightOn, int lightOff)
{
    LinkageModel m;
    for (int r = 0; r < RowCount; ++r)
        m.actions[r].offered = (offered >> r) & 1u;
    m[AlarmOut].on = link.GetAlarmOutOn();
    m[AlarmOut].mask = link.GetAlarmOutmask();
    m[AlarmOut].value = link.GetAlarmOutDelay();
    m[AlarmOut].range = kDelayRange;
    m[Record].on = link.GetRecordOn();
    m[Record].mask = link.GetRecordmask();
    m[Record].value = link.GetRecordDelay();
    m[Record].range = kDelayRange;
    m[Snapshot].on = link.GetSnapOn();
    m[Snapshot].mask = link.GetSnapmask();
    m[Tour].on = link.GetTourOn();
    m[Tour].mask = link.GetTourmask();
    m[Ptz].on = link.GetPtzOn();
    m[Message].on = link.GetMessageOn();
    m[Email].on = link.GetEmailOn();
    m[Buzzer].on = link.GetBuzzerOn();
    m[Buzzer].value = link.GetBuzzerTime();
    m[Buzzer].range = kBuzzerRange;
    // A mode that is neither on nor off means the device has no white light.
    const int mode = link.GetSmartLightMode();
    m[WhiteLight].offered = m[WhiteLight].offered && (mode == lightOn || mode == lightOff);
    m[WhiteLight].on = mode == lightOn;
    m[WhiteLight].value = link.GetSmartLightDelay();
    m[WhiteLight].range = kDelayRange;
    return m;
}

void LinkageModel::toAlarmLink(CZRAlarmLinkCfg &link, int lightOn, int lightOff) const
{
    const M &m = *this;
    if (m[AlarmOut].offered) {
        link.SetAlarmOutOn(m[AlarmOut].on);
        link.SetAlarmOutmask(m[AlarmOut].mask);
        link.SetAlarmOutDelay(m[AlarmOut].value);
    }
    if (m[Record].offered) {
        link.SetRecordOn(m[Record].on);
        link.SetRecordmask(m[Record].mask);
        link.SetRecordDelay(m[Record].value);
    }
    if (m[Snapshot].offered) {
        link.SetSnapOn(m[Snapshot].on);
        link.SetSnapmask(m[Snapshot].mask);
    }
    if (m[Tour].offered) {
        link.SetTourOn(m[Tour].on);
        link.SetTourmask(m[Tour].mask);
    }
    if (m[Ptz].offered)
        link.SetPtzOn(m[Ptz].on);
    if (m[Message].offered)
        link.SetMessageOn(m[Message].on);
    if (m[Email].offered)
        link.SetEmailOn(m[Email].on);
    if (m[Buzzer].offered) {
        link.SetBuzzerOn(m[Buzzer].on);
        link.SetBuzzerTime(m[Buzzer].value);
    }
    if (m[WhiteLight].offered) {
        link.SetSmartLightMode(m[WhiteLight].on ? lightOn : lightOff);
        link.SetSmartLightDelay(m[WhiteLight].value);
    }
}

LinkageBlock::LinkageBlock(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("groupBox_link"));
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    addRow(M::AlarmOut, "cb_alarmout", "widgetAlarmout", "lineEdit_outputDelay");
    addRow(M::Record, "cb_record", "widget_record", "lineEdit_recordDelay");
    addRow(M::Snapshot, "cb_captrue", "widget_captrue", "lineEdit_SnapIntervalTime");
    addRow(M::Tour, "cb_patrol", "widget_patrol", nullptr);
    addRow(M::Ptz, "cb_ptz", nullptr, nullptr);
    m_ptzButton = new QPushButton(this);
    m_ptzButton->setObjectName(QStringLiteral("btn_ptz"));
    grid->addWidget(m_ptzButton, M::Ptz, 1, Qt::AlignLeft);
    addRow(M::Message, "cb_screenTip", nullptr, nullptr);
    addRow(M::Email, "cb_email", nullptr, nullptr);
    addRow(M::Buzzer, "cb_beep", nullptr, "lineEdit_beepLength");
    addRow(M::WhiteLight, "cb_smartLight", nullptr, "lineEdit_smartlightDelay");
    retranslate();
}

LinkageBlock::~LinkageBlock() = default;

void LinkageBlock::addRow(LinkageModel::Row row, const char *boxName, const char *panelName, const char *numberName)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    RowWidgets &w = m_rows[row];
    w.box = new QCheckBox(this);
    w.box->setObjectName(QLatin1String(boxName));
    grid->addWidget(w.box, row, 0, Qt::AlignTop);
    auto *right = new QHBoxLayout;
    if (panelName) {
        w.panel = new channelsPanel(this);
        w.panel->setObjectName(QLatin1String(panelName));
        w.panel->setColumns(16);
        right->addWidget(w.panel, 1);
    }
    if (numberName) {
        w.numberLabel = new QLabel(this);
        w.number = new QLineEdit(this);
        w.number->setObjectName(QLatin1String(numberName));
        w.number->setMaximumWidth(60);
        w.rangeLabel = new QLabel(this);
        right->addWidget(w.numberLabel);
        right->addWidget(w.number);
        right->addWidget(w.rangeLabel);
    }
    right->addStretch();
    grid->addLayout(right, row, 1);
}

void LinkageBlock::setCounts(int alarmOutputs, int channels)
{
    m_outputs = qBound(0, alarmOutputs, CZRAlarmLinkCfg::MaxChannels);
    m_channels = qBound(0, channels, CZRAlarmLinkCfg::MaxChannels);
}

void LinkageBlock::showMask(channelsPanel *panel, int count, quint64 mask)
{
    count = qBound(0, count, CZRAlarmLinkCfg::MaxChannels);
    panel->setMaxBtnCheckNum(0);
    panel->setChannelCount(count);
    for (int c = 0; c < count; ++c)
        panel->setBtnCheck(c, (mask >> c) & 1u);
}

quint64 LinkageBlock::panelMask(const channelsPanel *panel)
{
    quint64 mask = 0;
    for (int c : panel->checkedChannels())
        if (c >= 0 && c < CZRAlarmLinkCfg::MaxChannels)
            mask |= quint64(1) << c;
    return mask;
}

void LinkageBlock::showModel(const LinkageModel &model)
{
    bool any = false;
    for (int r = 0; r < M::RowCount; ++r) {
        const M::Action &a = model.actions[r];
        RowWidgets &w = m_rows[r];
        any = any || a.offered;
        w.box->setVisible(a.offered);
        w.box->setChecked(a.on);
        if (w.panel) {
            w.panel->setVisible(a.offered);
            showMask(w.panel, r == M::AlarmOut ? m_outputs : m_channels, a.mask);
            if (r == M::Record)
                w.panel->setMaxBtnCheckNum(model.recordMax);
            if (r == M::Snapshot)
                w.panel->setMaxBtnCheckNum(model.snapMax);
        }
        if (w.number) {
            const bool shown = a.offered && a.hasNumber();
            for (QWidget *x : {static_cast<QWidget *>(w.numberLabel), static_cast<QWidget *>(w.number),
                               static_cast<QWidget *>(w.rangeLabel)})
                x->setVisible(shown);
            w.number->setValidator(new QIntValidator(a.range.min, a.range.max, w.number));
            w.number->setText(QString::number(a.value));
            w.rangeLabel->setText(QStringLiteral("(%1~%2)").arg(a.range.min).arg(a.range.max));
        }
    }
    m_ptzButton->setVisible(model[M::Ptz].offered);
    setVisible(any);
}

bool LinkageBlock::readModel(LinkageModel &model, const char **tipKey) const
{
    for (int r = 0; r < M::RowCount; ++r) {
        M::Action &a = model.actions[r];
        const RowWidgets &w = m_rows[r];
        if (!a.offered)
            continue;
        const bool on = w.box->isChecked();
        quint64 mask = a.mask;
        if (w.panel) {
            mask = panelMask(w.panel);
            if (on && mask == 0 && tipOf(M::Row(r))) {
                *tipKey = tipOf(M::Row(r));
                return false;
            }
        }
        int value = a.value;
        if (w.number && a.hasNumber())
            PageForm::readNumber(w.number, &value, a.range.min, a.range.max);
        a.on = on;
        a.mask = mask;
        a.value = value;
    }
    return true;
}

void LinkageBlock::retranslate()
{
    setTitle(tr("K6326_Action"));
    for (const RowText &t : kRows) {
        RowWidgets &w = m_rows[t.row];
        w.box->setText(tr(t.box));
        if (w.numberLabel)
            w.numberLabel->setText(tr(t.number));
    }
    m_ptzButton->setText(tr("K3551_Set"));
}

void LinkageBlock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}
