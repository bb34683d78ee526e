#include "pages/alarm/AlarmEventPage.h"

#include "ui_AlarmEventPage.h"

#include "editors/CopyToChannels.h"
#include "editors/ShowTimePeriod.h"
#include "editors/EditorLimits.h"
#include "editors/copyLinkage.h"
#include "editors/ptzLinkDlg.h"
#include "editors/selectCopyChannelDlg.h"
#include "infra/channelsPanel.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "shell/Overlay.h"

#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>

namespace {

constexpr int kTimeoutMs = 5000;
// Ability of ZRFUNCTION_OPTIONAL: the device shows no on-screen alarm message.
constexpr int kNoScreenMessage = 183;
constexpr int kSmartLightDevice = 101;

const char *const kSensitivityKeys[] = {
    QT_TRANSLATE_NOOP("AlarmEventPage", "K6288_Lowest"), QT_TRANSLATE_NOOP("AlarmEventPage", "K6289_Lower"),
    QT_TRANSLATE_NOOP("AlarmEventPage", "K0037_Middle"), QT_TRANSLATE_NOOP("AlarmEventPage", "K6290_High"),
    QT_TRANSLATE_NOOP("AlarmEventPage", "K6291_Higher"), QT_TRANSLATE_NOOP("AlarmEventPage", "K6292_Highest"),
};

QString rangeText(const CZRAlarmInfo::Range &r)
{
    return QStringLiteral("(%1~%2)").arg(r.min).arg(r.max);
}

void setRange(QLineEdit *edit, QLabel *label, const CZRAlarmInfo::Range &r)
{
    edit->setValidator(new QIntValidator(r.min, r.max, edit));
    label->setText(rangeText(r));
}

void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

// Shows a mask on a panel of `count` buttons (at most the 64 bits a mask has).
void showMask(channelsPanel *panel, int count, quint64 mask)
{
    count = qBound(0, count, CZRAlarmLinkCfg::MaxChannels);
    panel->setMaxBtnCheckNum(0);
    panel->setChannelCount(count);
    for (int c = 0; c < count; ++c)
        panel->setBtnCheck(c, (mask >> c) & 1u);
}

quint64 panelMask(const channelsPanel *panel)
{
    quint64 mask = 0;
    for (int c : panel->checkedChannels())
        if (c >= 0 && c < CZRAlarmLinkCfg::MaxChannels)
            mask |= quint64(1) << c;
    return mask;
}

} // namespace

AlarmEventPage::AlarmEventPage(int eventType, QWidget *parent)
    : CommonWidget(parent), m_ui(std::make_unique<Ui::AlarmEventPage>()), m_eventType(eventType)
{
    m_ui->setupUi(this);
    for (const char *key : kSensitivityKeys)
        m_ui->cb_sensitive->addItem(tr(key));
    setRange(m_ui->lineEdit_outputDelay, m_ui->label_outputDelayRange, CZRAlarmInfo::OutputDelayRange);
    setRange(m_ui->lineEdit_recordDelay, m_ui->label_recordDelayRange, CZRAlarmInfo::RecordDelayRange);
    setRange(m_ui->lineEdit_beepLength, m_ui->label_beepRange, CZRAlarmInfo::BuzzerTimeRange);
    setRange(m_ui->lineEdit_smartlightDelay, m_ui->label_smartlightRange, CZRAlarmInfo::SmartLightDelayRange);
    setRange(m_ui->lineEdit_SnapIntervalTime, m_ui->label_second, CZRAlarmInfo::SnapIntervalRange);
    m_ui->widget_extra->hide();
    createPreviewPanel(m_ui->widget_preview);
}

AlarmEventPage::~AlarmEventPage() = default;

int AlarmEventPage::channelTotal() const
{
    const int n = qMax(m_deviceInfo.GetChannelCount(), m_deviceInfo.GetLocalChannelCount());
    return qBound(0, n, kMaxEditorChannels);
}

bool AlarmEventPage::isLocalChannel(int channel) const
{
    return channel < m_deviceInfo.GetAnalogChannelCount();
}

CZRAlarmInfo *AlarmEventPage::currentEntry()
{
    return m_cfg ? m_cfg->FindAlarmInfo(entryFor(m_channel)) : nullptr;
}

QFormLayout *AlarmEventPage::extraForm()
{
    if (!m_extraForm) {
        m_extraForm = new QFormLayout(m_ui->widget_extra);
        m_extraForm->setContentsMargins(0, 0, 0, 0);
        m_ui->widget_extra->show();
    }
    return m_extraForm;
}

void AlarmEventPage::addNameRow()
{
    m_name = new QLineEdit(m_ui->widget_extra);
    m_name->setObjectName(QStringLiteral("lineEdit_name"));
    m_name->setMaxLength(CZRAlarmInfo::MaxNameLength);
    extraForm()->addRow(tr("K0623_Name"), m_name);
}

void AlarmEventPage::addContactTypeRow()
{
    // Device values: 0 normally open, 1 normally closed.
    m_contactType = addChoiceRow("cb_type", tr("K2211_HvType"), {tr("K6327_NormalOpen"), tr("K6328_NormalClose")});
}

QComboBox *AlarmEventPage::addChoiceRow(const char *objectName, const QString &label, const QStringList &items)
{
    auto *combo = new QComboBox(m_ui->widget_extra);
    combo->setObjectName(QLatin1String(objectName));
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items.at(i), i);
    extraForm()->addRow(label, combo);
    return combo;
}

void AlarmEventPage::dropPreview()
{
    m_preview = false;
    showAll({m_ui->labelPreview, m_ui->widget_preview, m_ui->btn_all, m_ui->btn_clear}, false);
}

void AlarmEventPage::fillChannels()
{
    addNumberedItems(channelTotal());
}

void AlarmEventPage::addNumberedItems(int count)
{
    count = qBound(0, count, kMaxEditorChannels);
    for (int c = 0; c < count; ++c)
        m_ui->cb_channel->addItem(QString::number(c + 1), c);
}

int AlarmEventPage::copyChannelCount() const
{
    return channelTotal();
}

void AlarmEventPage::loadDevice()
{
    if (m_deviceLoaded)
        return;
    // Both are read once; without them the page shows no channels.
    if (!readObject(ZR_CMD_GET_DEVICEINFO, m_deviceInfo, kTimeoutMs)
        || !readObject(ZR_CMD_GET_ABILITY, m_ability, kTimeoutMs))
        return;
    m_deviceLoaded = true;
    const QSignalBlocker block(m_ui->cb_channel);
    m_ui->cb_channel->clear();
    fillChannels();
    m_ui->btn_copy->setVisible(copyChannelCount() > 1);
}

void AlarmEventPage::setEditButtons(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(m_ui->btn_all), static_cast<QWidget *>(m_ui->btn_clear),
                       static_cast<QWidget *>(m_ui->btn_copy), static_cast<QWidget *>(m_ui->btn_save)})
        w->setEnabled(enabled);
}

void AlarmEventPage::initData()
{
    if (!deviceHandle())
        return;
    if (!m_cfg)
        m_cfg = std::make_unique<CZRAlarmCfg>(m_eventType);
    setEditButtons(true);
    loadDevice();
    bool ok = false;
    m_channel = m_ui->cb_channel->currentData().toInt(&ok);
    if (!ok)
        m_channel = 0;
    m_cfg->SetRelatedChannel(m_channel);
    if (!m_deviceLoaded || !readObject(ZR_CMD_GET_ALARMCFG, *m_cfg, kTimeoutMs)) {
        setEditButtons(false);
        return;
    }
    configRead(*m_cfg);
    m_ui->widget_record->setMaxBtnCheckNum(0);
    const CZRAlarmInfo *entry = currentEntry();
    if (!entry)
        return;
    const bool settable = entry->HasFlag(CZRAlarmInfo::Settable);
    m_ui->cb_enable->setEnabled(settable);
    m_ui->cb_sensitive->setEnabled(settable);
    m_ui->label_sensitive->setEnabled(settable);
    m_ui->cb_enable->setChecked(entry->IsEnabled());
    const bool sensitivity = entry->HasFlag(CZRAlarmInfo::SensitivityShown);
    m_ui->cb_sensitive->setVisible(sensitivity);
    m_ui->label_sensitive->setVisible(sensitivity);
    {
        const QSignalBlocker block(m_ui->cb_sensitive);
        // A level outside the table shows no selection.
        const int level = entry->General().GetValue(CZRAlarmGeneralCfg::Sensitivity);
        m_ui->cb_sensitive->setCurrentIndex(level >= 1 && level <= m_ui->cb_sensitive->count() ? level - 1 : -1);
        m_sensitivity = m_ui->cb_sensitive->currentIndex();
    }
    showLinkage(*entry);

    m_regionEditable = entry->HasFlag(CZRAlarmInfo::RegionSupported);
    m_ui->btn_all->setEnabled(m_regionEditable);
    m_ui->btn_clear->setEnabled(m_regionEditable);
    m_ui->btn_all->setVisible(m_regionEditable && m_preview);
    m_ui->btn_clear->setVisible(m_regionEditable && m_preview);
    m_region = m_regionEditable ? entry->Region() : CZRAlarmRegionCfg();
    drawRegion();

    const int interval = entry->GetSnapInterval();
    showAll({m_ui->lineEdit_SnapIntervalTime, m_ui->labelSnapIntervalTime, m_ui->label_IntervarTime,
                m_ui->label_second},
               interval != 0);
    if (interval != 0)
        m_ui->lineEdit_SnapIntervalTime->setText(QString::number(interval));
    if (m_name)
        m_name->setText(entry->GetName());
    if (m_contactType)
        PageForm::selectData(m_contactType, entry->GetContactType());
    loadExtras(*entry);
}

void AlarmEventPage::showLinkage(const CZRAlarmInfo &entry)
{
    const CZRAlarmCfg &cfg = *m_cfg;
    const CZRAlarmLinkCfg &link = entry.Link();
    const int channels = channelTotal();

    const bool alarmOut = cfg.HasCapability(CZRAlarmCfg::LinkAlarmOut);
    showAll({m_ui->cb_alarmout, m_ui->widgetAlarmout, m_ui->label_outputDelay, m_ui->lineEdit_outputDelay,
                m_ui->label_outputDelayUint, m_ui->label_outputDelayRange},
               alarmOut);
    if (alarmOut) {
        m_ui->cb_alarmout->setChecked(link.GetAlarmOutOn());
        showMask(m_ui->widgetAlarmout, m_deviceInfo.GetAlarmOutCount(), link.GetAlarmOutmask());
        m_ui->lineEdit_outputDelay->setText(QString::number(link.GetAlarmOutDelay()));
    }

    const bool record = cfg.HasCapability(CZRAlarmCfg::LinkRecord);
    showAll({m_ui->cb_record, m_ui->widget_record, m_ui->label_recordDelay, m_ui->lineEdit_recordDelay,
                m_ui->label_recordDelayUint, m_ui->label_recordDelayRange},
               record);
    if (record) {
        m_ui->cb_record->setChecked(link.GetRecordOn());
        showMask(m_ui->widget_record, channels, link.GetRecordmask());
        m_ui->widget_record->setMaxBtnCheckNum(cfg.GetRecordChannelCount());
        m_ui->lineEdit_recordDelay->setText(QString::number(link.GetRecordDelay()));
    }

    const bool ptz = cfg.HasCapability(CZRAlarmCfg::LinkPtz);
    showAll({m_ui->cb_ptz, m_ui->btn_ptz}, ptz);
    if (ptz)
        m_ui->cb_ptz->setChecked(link.GetPtzOn());

    const bool tour = cfg.HasCapability(CZRAlarmCfg::LinkTour);
    showAll({m_ui->cb_patrol, m_ui->widget_patrol}, tour);
    if (tour) {
        m_ui->cb_patrol->setChecked(link.GetTourOn());
        showMask(m_ui->widget_patrol, channels, link.GetTourmask());
    }

    const bool buzzer = cfg.HasCapability(CZRAlarmCfg::LinkBuzzer);
    m_ui->cb_beep->setVisible(buzzer);
    const bool buzzerTime = buzzer && link.GetBuzzerTime() != 0;
    showAll({m_ui->label_beepLength, m_ui->lineEdit_beepLength, m_ui->label_beepTime, m_ui->label_beepRange},
               buzzerTime);
    if (buzzer) {
        m_ui->cb_beep->setChecked(link.GetBuzzerOn());
        if (buzzerTime)
            m_ui->lineEdit_beepLength->setText(QString::number(link.GetBuzzerTime()));
    }

    const bool snap = cfg.HasCapability(CZRAlarmCfg::LinkSnapshot);
    m_ui->cb_captrue->setVisible(snap);
    m_ui->widget_captrue->setVisible(snap && cfg.GetSnapChannelCount() != 0);
    if (snap) {
        m_ui->cb_captrue->setChecked(link.GetSnapOn());
        if (cfg.GetSnapChannelCount() != 0) {
            showMask(m_ui->widget_captrue, channels, link.GetSnapmask());
            m_ui->widget_captrue->setMaxBtnCheckNum(cfg.GetSnapChannelCount());
        }
    }

    const bool email = cfg.HasCapability(CZRAlarmCfg::LinkEmail);
    m_ui->cb_email->setVisible(email);
    if (email)
        m_ui->cb_email->setChecked(link.GetEmailOn());

    const bool message = cfg.HasCapability(CZRAlarmCfg::LinkMessage) && !hasAbility(ZRFUNCTION_OPTIONAL, kNoScreenMessage);
    m_ui->cb_screenTip->setVisible(message);
    if (message)
        m_ui->cb_screenTip->setChecked(link.GetMessageOn());

    showSmartLight(link);
    m_ui->groupBox_link->setVisible(cfg.GetCapability() != 0);
}

void AlarmEventPage::showSmartLight(const CZRAlarmLinkCfg &link)
{
    // Mode 0 = not available, 1 = off, anything else = on; the box shows on, on every device.
    const int mode = link.GetSmartLightMode();
    const bool visible = m_deviceInfo.GetDeviceType() == kSmartLightDevice ? m_cfg->HasCapability(CZRAlarmCfg::SmartLight)
                                                                          : mode != 0;
    m_ui->cb_smartLight->setVisible(visible);
    m_ui->cb_smartLight->setChecked(mode > 1);
    const bool delay = visible && link.GetSmartLightDelay() > 0;
    showAll({m_ui->label_smartlightDelay, m_ui->lineEdit_smartlightDelay, m_ui->label_smartLighttime,
                m_ui->label_smartlightRange},
               delay);
    if (delay)
        m_ui->lineEdit_smartlightDelay->setText(QString::number(link.GetSmartLightDelay()));
}

void AlarmEventPage::drawRegion()
{
    OverlayRecord record;
    record.type = OverlayRecord::MotionGrid;
    record.region = m_region;
    drawOverlay(this, record);
}

void AlarmEventPage::on_btn_all_clicked()
{
    for (int r = 0; r < m_region.GetRows(); ++r)
        for (int c = 0; c < m_region.GetColumns(); ++c)
            m_region.SetRegionValue(r, c, 1);
    drawRegion();
}

void AlarmEventPage::on_btn_clear_clicked()
{
    m_region.SetSize(m_region.GetRows(), m_region.GetColumns());
    drawRegion();
}

void AlarmEventPage::on_cb_channel_currentIndexChanged(int index)
{
    bool ok = false;
    const int channel = m_ui->cb_channel->itemData(index).toInt(&ok);
    if (!ok)
        return;
    if (m_preview)
        emit notePreview(channel, true);
    m_ui->labelPreview->clear();
    m_channel = channel;
    initData();
}

void AlarmEventPage::on_cb_sensitive_currentIndexChanged(int index)
{
    m_sensitivity = index;
}

void AlarmEventPage::on_btn_period_clicked()
{
    CZRAlarmInfo *entry = currentEntry();
    if (!entry)
        return;
    // The dialog edits a copy; the page takes it on confirmation and writes it with Save.
    ShowTimePeriod::edit(this, entry->Schedule());
}

void AlarmEventPage::on_btn_ptz_clicked()
{
    CZRAlarmInfo *entry = currentEntry();
    if (!entry)
        return;
    CZRAlarmLinkCfg copy = entry->Link();
    const int total = m_deviceInfo.GetLocalChannelCount() + m_deviceInfo.GetDigitalChannelCount();
    ptzLinkDlg dlg(qBound(0, total, kMaxEditorChannels), CZRAlarmLinkCfg::MaxPtzLinks, this);
    dlg.setLinkCfg(&copy);
    if (dlg.exec() == 1)
        entry->Link() = copy;
}

bool AlarmEventPage::readSection(QCheckBox *box, channelsPanel *panel, bool *on, quint64 *mask)
{
    *on = box->isChecked();
    if (panel && panel->isVisibleTo(this)) {
        *mask = panelMask(panel);
        if (*on && *mask == 0)
            return false;
    }
    return true;
}

void AlarmEventPage::readDelay(QLineEdit *edit, int *value, const CZRAlarmInfo::Range &range)
{
    if (edit->isVisibleTo(this))
        PageForm::readNumber(edit, value, range.min, range.max);
}

bool AlarmEventPage::readLinkage(CZRAlarmLinkCfg &link, const char **tip)
{
    bool on = false;
    quint64 mask = 0;
    if (m_ui->cb_alarmout->isVisibleTo(this)) {
        mask = link.GetAlarmOutmask();
        if (!readSection(m_ui->cb_alarmout, m_ui->widgetAlarmout, &on, &mask))
            return *tip = QT_TR_NOOP("K6392_ActionAlarmTip"), false;
        link.SetAlarmOutOn(on);
        link.SetAlarmOutmask(mask);
        int delay = link.GetAlarmOutDelay();
        readDelay(m_ui->lineEdit_outputDelay, &delay, CZRAlarmInfo::OutputDelayRange);
        link.SetAlarmOutDelay(delay);
    }
    if (m_ui->cb_record->isVisibleTo(this)) {
        mask = link.GetRecordmask();
        if (!readSection(m_ui->cb_record, m_ui->widget_record, &on, &mask))
            return *tip = QT_TR_NOOP("K6389_ActionRecordTip"), false;
        link.SetRecordOn(on);
        link.SetRecordmask(mask);
        int delay = link.GetRecordDelay();
        readDelay(m_ui->lineEdit_recordDelay, &delay, CZRAlarmInfo::RecordDelayRange);
        link.SetRecordDelay(delay);
    }
    if (m_ui->cb_patrol->isVisibleTo(this)) {
        mask = link.GetTourmask();
        if (!readSection(m_ui->cb_patrol, m_ui->widget_patrol, &on, &mask))
            return *tip = QT_TR_NOOP("K6391_ActionTourTip"), false;
        link.SetTourOn(on);
        link.SetTourmask(mask);
    }
    if (m_ui->cb_captrue->isVisibleTo(this)) {
        mask = link.GetSnapmask();
        if (!readSection(m_ui->cb_captrue, m_ui->widget_captrue, &on, &mask))
            return *tip = QT_TR_NOOP("K6390_ActionSnapTip"), false;
        link.SetSnapOn(on);
        link.SetSnapmask(mask);
    }
    if (m_ui->cb_ptz->isVisibleTo(this))
        link.SetPtzOn(m_ui->cb_ptz->isChecked());
    if (m_ui->cb_screenTip->isVisibleTo(this))
        link.SetMessageOn(m_ui->cb_screenTip->isChecked());
    if (m_ui->cb_email->isVisibleTo(this))
        link.SetEmailOn(m_ui->cb_email->isChecked());
    if (m_ui->cb_beep->isVisibleTo(this)) {
        link.SetBuzzerOn(m_ui->cb_beep->isChecked());
        int time = link.GetBuzzerTime();
        readDelay(m_ui->lineEdit_beepLength, &time, CZRAlarmInfo::BuzzerTimeRange);
        link.SetBuzzerTime(time);
    }
    if (m_ui->cb_smartLight->isVisibleTo(this) && link.GetSmartLightMode() != 0) {
        // Off is 1; on keeps the device's own "on" value when it had one.
        const int mode = link.GetSmartLightMode();
        link.SetSmartLightMode(m_ui->cb_smartLight->isChecked() ? (mode > 1 ? mode : 2) : 1);
        int delay = link.GetSmartLightDelay();
        readDelay(m_ui->lineEdit_smartlightDelay, &delay, CZRAlarmInfo::SmartLightDelayRange);
        link.SetSmartLightDelay(delay);
    }
    return true;
}

void AlarmEventPage::showNoteText(const QString &text)
{
    showNote(m_ui->labelNote, text);
}

int AlarmEventPage::writeAlarmCfg()
{
    m_cfg->SetRelatedChannel(m_channel);
    std::unique_ptr<IZRConfig> copy(m_cfg->clone());
    return ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_ALARMCFG, copy.get(), nullptr, kTimeoutMs);
}

void AlarmEventPage::on_btn_save_clicked()
{
    CZRAlarmInfo *entry = deviceHandle() ? currentEntry() : nullptr;
    if (!entry) {
        showNoteText(saveFailedText());
        return;
    }
    if (!beforeSave())
        return;
    // The edits go into a copy; the page's object changes only when the device took them.
    CZRAlarmInfo edited = *entry;
    if (m_ui->cb_enable->isVisibleTo(this) && m_ui->cb_enable->isEnabled())
        edited.SetEnabled(m_ui->cb_enable->isChecked());
    if (m_ui->cb_sensitive->isVisibleTo(this) && m_ui->cb_sensitive->isEnabled() && m_sensitivity >= 0)
        edited.General().SetValue(CZRAlarmGeneralCfg::Sensitivity, m_sensitivity + 1);
    if (m_regionEditable) {
        OverlayRecord record;
        record.type = OverlayRecord::MotionGrid;
        record.region = m_region;
        if (readOverlay(this, record) == 0 && record.region.GetRows() == edited.Region().GetRows()
            && record.region.GetColumns() == edited.Region().GetColumns()) {
            m_region = record.region;
            edited.Region() = m_region;
        }
    }
    const char *tip = nullptr;
    if (!readLinkage(edited.Link(), &tip)) {
        showNoteText(QStringLiteral("%1,%2").arg(saveFailedText(), tr(tip)));
        return;
    }
    if (m_ui->lineEdit_SnapIntervalTime->isVisibleTo(this)) {
        int interval = edited.GetSnapInterval();
        PageForm::readNumber(m_ui->lineEdit_SnapIntervalTime, &interval, CZRAlarmInfo::SnapIntervalRange.min,
                             CZRAlarmInfo::SnapIntervalRange.max);
        edited.SetSnapInterval(interval);
    }
    if (m_name)
        edited.SetName(m_name->text().trimmed());
    if (m_contactType) {
        int type = edited.GetContactType();
        PageForm::readData(m_contactType, &type);
        edited.SetContactType(type);
    }
    if (!readExtras(edited) || !beforeWrite())
        return;
    const CZRAlarmInfo held = *entry;
    *entry = edited;
    const int rc = writeAlarmCfg();
    if (rc != ZR_OK)
        *currentEntry() = held;
    finishSave(rc);
}

void AlarmEventPage::finishSave(int result)
{
    showNoteText(result == ZR_OK ? saveSucceededText() : saveFailedText());
    if (result == ZR_OK)
        initData();
}

void AlarmEventPage::on_btn_refresh_clicked()
{
    initData();
}

void AlarmEventPage::on_btn_copy_clicked()
{
    if (!deviceHandle() || !currentEntry())
        return;
    const int count = copyChannelCount();
    selectCopyChannelDlg dlg(count, this);
    dlg.setSourceChannel(m_channel);
    for (int c = 0; c < count; ++c)
        if (c != m_channel && isLocalChannel(c) != isLocalChannel(m_channel))
            dlg.disableChannel(c);
    if (dlg.exec() != 1)
        return;
    copyToChannels(dlg.selectedChannels());
}

void AlarmEventPage::copyToChannels(const QVector<int> &targets)
{
    // The source is the entry as the device holds it (last read or saved).
    const CZRAlarmInfo source = *currentEntry();
    const int from = m_channel;
    const int total = channelTotal();
    // Events of a channel link to channels relative to it; a network camera's inputs belong to its channel.
    const bool videoEvent = m_eventType == ZR_ALARM_MOTION || m_eventType == ZR_ALARM_VIDEO_LOSS
        || m_eventType == ZR_ALARM_OCCLUSION || m_eventType == ZR_ALARM_NETWORK_INPUT;
    const QVector<int> failed = CopyToChannels::runAs<CZRAlarmCfg>(
        deviceHandle(), targets, {ZR_CMD_GET_ALARMCFG, ZR_CMD_SET_ALARMCFG, kTimeoutMs},
        [this](int c) {
            CZRAlarmCfg cfg(m_eventType);
            cfg.SetRelatedChannel(c);
            return cfg;
        },
        [&](CZRAlarmCfg &cfg, int c) {
            CZRAlarmInfo *target = cfg.FindAlarmInfo(entryFor(c));
            if (!target)
                return false;
            target->General() = source.General();
            target->Schedule() = source.Schedule();
            // A region only fits a grid of the same size.
            if (target->Region().GetRows() == source.Region().GetRows()
                && target->Region().GetColumns() == source.Region().GetColumns())
                target->Region() = source.Region();
            // Ports have no channel of their own: their linkage is copied as it is.
            if (!videoEvent) {
                target->Link() = source.Link();
                return true;
            }
            return copyLinkage(&source.Link(), &target->Link(), from, c, total) == 0;
        });
    if (CopyToChannels::reportFailures(this, failed) && !targets.isEmpty())
        showNoteText(saveSucceededText());
}
