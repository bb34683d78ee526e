#include "editors/LinkageBlock.h"

#include "infra/channelsPanel.h"
#include "sdk/config/CZRAlarmLinkCfg.h"
#include "shell/CommonWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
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
    {M::SmartFill, QT_TRANSLATE_NOOP("LinkageBlock", "K8536_SmartFill"), QT_TRANSLATE_NOOP("LinkageBlock", "K9212_Duration")},
    {M::WarningLight, QT_TRANSLATE_NOOP("LinkageBlock", "K8539_WarningLight"), QT_TRANSLATE_NOOP("LinkageBlock", "K9212_Duration")},
    {M::Whistle, QT_TRANSLATE_NOOP("LinkageBlock", "K8538_Whistle"), QT_TRANSLATE_NOOP("LinkageBlock", "K8595_NumTimes")},
    {M::AutoTrack, QT_TRANSLATE_NOOP("LinkageBlock", "K8632_SmartAutoTrack"), QT_TRANSLATE_NOOP("LinkageBlock", "K8633_SmartAutoTrackTime")},
};

// The deterrence modes of the smart fill lights and the warning light's flicker frequencies.
const struct
{
    const char *key;
    int value;
} kDeterrence[] = {{QT_TRANSLATE_NOOP("LinkageBlock", "K7060_NormallyOn"), 0},
                   {QT_TRANSLATE_NOOP("LinkageBlock", "K7061_LowFlicker"), 1},
                   {QT_TRANSLATE_NOOP("LinkageBlock", "K7062_MidFlicker"), 2},
                   {QT_TRANSLATE_NOOP("LinkageBlock", "K7063_HighFlicker"), 3}};

// The name of a row's number.
const char *numberKey(M::Row row)
{
    for (const RowText &t : kRows)
        if (t.row == row)
            return t.number;
    return nullptr;
}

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
constexpr ZRRange kSnapRange{2, 5};
constexpr ZRRange kWarningLightRange{5, 30};
constexpr ZRRange kWhistleRange{1, 10};

// Selects the item holding `value`; nothing when none does.
void selectValue(QComboBox *combo, const QVariant &value)
{
    combo->setCurrentIndex(combo->findData(value));
}

// The selected item's value, or `kept` when none is selected.
template<typename T>
T selectedValue(const QComboBox *combo, const T &kept)
{
    return combo->currentIndex() >= 0 ? combo->currentData().value<T>() : kept;
}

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
    m[Snapshot].value = link.GetSnapInterval();
    m[Snapshot].range = kSnapRange;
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
    m[SmartFill].on = link.GetSmartFillOn();
    m[SmartFill].value = link.GetSmartFillTime();
    m[SmartFill].range = kDelayRange;
    m.warmLight = link.GetWarmLightMode();
    m.whiteDeterrence = link.GetWhiteLightDeterMode();
    m[WarningLight].on = link.GetWarningLightOn();
    m[WarningLight].value = link.GetWarningLightTime();
    m[WarningLight].range = kWarningLightRange;
    // A frequency the device never set shows (and saves) the lowest.
    m.flicker = link.GetFlickerFreq() == 0 ? 1 : link.GetFlickerFreq();
    m[Whistle].on = link.GetWhistleOn();
    m[Whistle].value = link.GetWhistleTimes();
    m[Whistle].range = kWhistleRange;
    m.audioFile = link.GetAudioFile();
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
    if (m[Snapshot].offered)
        link.SetSnapInterval(m[Snapshot].value);
    if (m[SmartFill].offered) {
        link.SetSmartFillOn(m[SmartFill].on);
        link.SetSmartFillTime(m[SmartFill].value);
        link.SetWarmLightMode(m.warmLight);
        link.SetWhiteLightDeterMode(m.whiteDeterrence);
    }
    if (m[WarningLight].offered) {
        link.SetWarningLightOn(m[WarningLight].on);
        link.SetWarningLightTime(m[WarningLight].value);
        link.SetFlickerFreq(m.flicker);
    }
    if (m[Whistle].offered) {
        link.SetWhistleOn(m[Whistle].on);
        link.SetWhistleTimes(m[Whistle].value);
        link.SetAudioFile(m.audioFile);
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
    addRow(M::SmartFill, "cb_SmartFill", nullptr, "lineEdit_SmartFill");
    m_warmLight = addCombo(M::SmartFill, "cb_warmlightDeterrence", QT_TR_NOOP("K9213_WarmLightDeterrence"));
    m_whiteDeterrence = addCombo(M::SmartFill, "cb_whiteLightDeterrence", QT_TR_NOOP("K9214_WhiteLightDeterrence"));
    addRow(M::WarningLight, "cb_WarningLight", nullptr, "lineEdit_WarningLight");
    m_flicker = addCombo(M::WarningLight, "cb_FlickerFreq", QT_TR_NOOP("K8537_FlickerFreq"));
    m_warningLightPeriod = addButton(M::WarningLight, "btn_warningLightPeriod");
    addRow(M::Whistle, "cb_Whistle", nullptr, "lineEdit_Whistle");
    m_audioFile = addCombo(M::Whistle, "cb_audioFile", QT_TR_NOOP("K8642_Audio_File"));
    m_audioFile->setMinimumWidth(120);
    m_audioFile->setMaximumWidth(200);
    m_whistlePeriod = addButton(M::Whistle, "btn_whistlePeriod");
    addRow(M::AutoTrack, "cb_autoTrack", nullptr, "lineEdit_autoTrackTime");
    retranslate();
}

QComboBox *LinkageBlock::addCombo(LinkageModel::Row row, const char *name, const char *labelKey)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *right = static_cast<QHBoxLayout *>(grid->itemAtPosition(row, 1)->layout());
    auto *label = new QLabel(this);
    label->setProperty("textKey", QByteArray(labelKey));
    m_comboLabels << label;
    auto *combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    // Before the stretch that ends the row.
    right->insertWidget(right->count() - 1, label);
    right->insertWidget(right->count() - 1, combo);
    m_rows[row].extras << label << combo;
    return combo;
}

QPushButton *LinkageBlock::addButton(LinkageModel::Row row, const char *name)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *right = static_cast<QHBoxLayout *>(grid->itemAtPosition(row, 1)->layout());
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    right->insertWidget(right->count() - 1, button);
    m_rows[row].extras << button;
    return button;
}

void LinkageBlock::fillModes()
{
    for (QComboBox *combo : {m_warmLight, m_whiteDeterrence, m_flicker}) {
        const QVariant kept = combo->currentData();
        const QSignalBlocker block(combo);
        combo->clear();
        for (const auto &mode : kDeterrence)
            if (combo != m_flicker || mode.value > 0)
                combo->addItem(tr(mode.key), mode.value);
        combo->setCurrentIndex(combo->findData(kept));
    }
}

void LinkageBlock::setLightsEnabled(bool enabled)
{
    for (LinkageModel::Row row : {M::SmartFill, M::WhiteLight}) {
        RowWidgets &w = m_rows[row];
        w.box->setEnabled(enabled);
        if (w.number)
            w.number->setEnabled(enabled);
        for (QWidget *x : w.extras)
            x->setEnabled(enabled);
    }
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
    for (int r = 0; r < M::RowCount; ++r)
        for (QWidget *x : m_rows[r].extras)
            x->setVisible(model.actions[r].offered);
    selectValue(m_warmLight, model.warmLight);
    selectValue(m_whiteDeterrence, model.whiteDeterrence);
    selectValue(m_flicker, model.flicker);
    // The list shows each file's name cut to the combo's width; the item keeps the whole name.
    m_audioFile->clear();
    const QFontMetrics metrics(m_audioFile->font());
    const int room = qMax(40, m_audioFile->maximumWidth() - 20);
    for (const QString &file : model.audioFiles) {
        m_audioFile->addItem(metrics.elidedText(file, Qt::ElideRight, room), file);
        m_audioFile->setItemData(m_audioFile->count() - 1, file, Qt::ToolTipRole);
    }
    selectValue(m_audioFile, model.audioFile);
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
        if (w.number && a.hasNumber() && w.number->isVisibleTo(this)) {
            bool whole = false;
            value = w.number->text().trimmed().toInt(&whole);
            if (!whole || value < a.range.min || value > a.range.max) {
                *tipKey = numberKey(M::Row(r));
                return false;
            }
        }
        a.on = on;
        a.mask = mask;
        a.value = value;
    }
    if (model[M::SmartFill].offered) {
        model.warmLight = selectedValue(m_warmLight, model.warmLight);
        model.whiteDeterrence = selectedValue(m_whiteDeterrence, model.whiteDeterrence);
    }
    if (model[M::WarningLight].offered)
        model.flicker = selectedValue(m_flicker, model.flicker);
    if (model[M::Whistle].offered)
        model.audioFile = selectedValue(m_audioFile, model.audioFile);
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
    m_warningLightPeriod->setText(tr("K6458_TimePeriods"));
    m_whistlePeriod->setText(tr("K6458_TimePeriods"));
    for (QLabel *l : m_comboLabels)
        l->setText(tr(l->property("textKey").toByteArray().constData()));
    fillModes();
}

void LinkageBlock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}
