/*
 * Edits one alarm entry of the current channel's alarm configuration. The constructor registers
 * the config's get and set commands and binds the common widgets through closures that find the
 * entry with entryOf, so every binding reads and writes whichever configuration it is handed. On
 * each load, beforeFill passes the configuration to configRead, then afterFill drops pending
 * dialog edits, shows or hides rows by entry flags and config capabilities, and draws the region.
 * Edits confirmed in the schedule, PTZ and linkage dialogs wait in three optionals until
 * collectExtra merges them into the edited copy with the region and linkage widgets. copyInto
 * fills other channels and records in m_copySkips what did not fit, and reportCopySkips shows that
 * list.
 */
#include "pages/alarm/AlarmEventPage.h"
#include "shell/PageIds.h"

#include "ui_AlarmEventPage.h"

#include "editors/EditorLimits.h"
#include "editors/LinkageBlock.h"
#include "editors/ShowTimePeriod.h"
#include "editors/copyLinkage.h"
#include "editors/ptzLinkDlg.h"
#include "infra/CustomFrame.h"
#include "infra/MessageBox.h"
#include "infra/channelsPanel.h"
#include "sdk/ZRAbilities.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "shell/Overlay.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ability of ZRFUNCTION_OPTIONAL: the device shows no on-screen alarm message.

const char *const kSensitivityKeys[] = {
    QT_TRANSLATE_NOOP("AlarmEventPage", "K6288_Lowest"), QT_TRANSLATE_NOOP("AlarmEventPage", "K6289_Lower"),
    QT_TRANSLATE_NOOP("AlarmEventPage", "K0037_Middle"), QT_TRANSLATE_NOOP("AlarmEventPage", "K6290_High"),
    QT_TRANSLATE_NOOP("AlarmEventPage", "K6291_Higher"), QT_TRANSLATE_NOOP("AlarmEventPage", "K6292_Highest"),
};

// Toggles a label, field, unit and range as one group, so a hidden row leaves none of its parts on
// screen.
void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

// Events tied to a channel's picture or to a network camera's input; copyInto shifts their linkage
// masks relative to the target channel instead of copying them as they are.
bool videoEvent(int type)
{
    return type == ZR_ALARM_MOTION || type == ZR_ALARM_VIDEO_LOSS || type == ZR_ALARM_OCCLUSION
        || type == ZR_ALARM_NETWORK_INPUT;
}

} // namespace

// setupUi must come first, because every later step here reaches widgets through m_ui.
AlarmEventPage::AlarmEventPage(int eventType, QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::AlarmEventPage>()), m_eventType(eventType)
{
    m_ui->setupUi(this);
    // Item data = the device's sensitivity level, 1 (lowest) to 6.
    for (int level = 1; level <= int(sizeof kSensitivityKeys / sizeof *kSensitivityKeys); ++level)
        m_ui->cb_sensitive->addItem(tr(kSensitivityKeys[level - 1]), level);
    m_ui->widget_extra->hide();
    // The form stays at the top however few rows an event shows.
    m_ui->layout_left->addStretch(1);
    // The prototype carries the event type, so each read asks for this event's entries; alarmCfg()
    // stays null until the first read succeeds.
    setObject<CZRAlarmCfg>(ZR_CMD_GET_ALARMCFG, ZR_CMD_SET_ALARMCFG, CZRAlarmCfg(eventType));
    bindCommonFields();
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    setChannelWidgets(m_ui->cb_channel, m_ui->widget_preview, m_ui->btn_copy);
    // After the copy itself: what it had to leave out on some channels.
    connect(m_ui->btn_copy, &QAbstractButton::clicked, this, &AlarmEventPage::reportCopySkips);
}

AlarmEventPage::~AlarmEventPage() = default;

void AlarmEventPage::bindCommonFields()
{
    using E = CZRAlarmInfo;
    using L = CZRAlarmLinkCfg;
    // Through entryAccess, a missing entry reads as an empty QVariant and a write is skipped.
    bindCheck(m_ui->cb_enable, entryAccess(&E::IsEnabled, &E::SetEnabled));
    // Sensitivity lives in the entry's general key/value block, not behind a getter pair, so it
    // gets hand-written closures in the same shape partAccess builds.
    bindCombo(m_ui->cb_sensitive,
              FieldAccess{[this](const IZRConfig &cfg) {
                              // entryOf takes a non-const config; this closure only reads through
                              // it.
                              const CZRAlarmInfo *e = entryOf(const_cast<IZRConfig &>(cfg));
                              return e ? QVariant(e->General().GetValue(CZRAlarmGeneralCfg::Sensitivity)) : QVariant();
                          },
                          [this](IZRConfig &cfg, const QVariant &v) {
                              if (CZRAlarmInfo *e = entryOf(cfg))
                                  e->General().SetValue(CZRAlarmGeneralCfg::Sensitivity, v.toInt());
                          }});
    // Delay and buzzer fields belong to the linkage, reached through linkAccess; each gets its
    // range and the label that displays it.
    bindNumber(m_ui->lineEdit_outputDelay, linkAccess(&L::GetAlarmOutDelay, &L::SetAlarmOutDelay),
               E::OutputDelayRange, m_ui->label_outputDelayRange);
    bindNumber(m_ui->lineEdit_recordDelay, linkAccess(&L::GetRecordDelay, &L::SetRecordDelay), E::RecordDelayRange,
               m_ui->label_recordDelayRange);
    bindNumber(m_ui->lineEdit_beepLength, linkAccess(&L::GetBuzzerTime, &L::SetBuzzerTime), E::BuzzerTimeRange,
               m_ui->label_beepRange);
    // The snap interval is a field of the entry itself, not of its linkage.
    bindNumber(m_ui->lineEdit_SnapIntervalTime, entryAccess(&E::GetSnapInterval, &E::SetSnapInterval),
               E::SnapIntervalRange, m_ui->label_second);
    bindCheck(m_ui->cb_ptz, linkAccess(&L::GetPtzOn, &L::SetPtzOn));
    bindCheck(m_ui->cb_screenTip, linkAccess(&L::GetMessageOn, &L::SetMessageOn));
    bindCheck(m_ui->cb_email, linkAccess(&L::GetEmailOn, &L::SetEmailOn));
    bindCheck(m_ui->cb_beep, linkAccess(&L::GetBuzzerOn, &L::SetBuzzerOn));
    // The smart light delay only counts while the light is available: read by hand below.
    m_ui->lineEdit_smartlightDelay->setValidator(
        new QIntValidator(E::SmartLightDelayRange.min, E::SmartLightDelayRange.max, m_ui->lineEdit_smartlightDelay));
    m_ui->label_smartlightRange->setText(
        QStringLiteral("(%1~%2)").arg(E::SmartLightDelayRange.min).arg(E::SmartLightDelayRange.max));
}

// Looks up the entry by the configuration's own related channel, not the page's current channel,
// so it also finds the right entry in a copy meant for another channel. It returns null when the
// cast fails or no entry matches.
CZRAlarmInfo *AlarmEventPage::entryOf(IZRConfig &cfg) const
{
    auto *alarm = zrconfig_cast<CZRAlarmCfg>(&cfg);
    return alarm ? alarm->FindAlarmInfo(entryFor(alarm->GetRelatedChannel())) : nullptr;
}

// Same lookup as entryOf, but in the loaded configuration and for the channel chosen on the page.
const CZRAlarmInfo *AlarmEventPage::currentEntry() const
{
    const CZRAlarmCfg *cfg = alarmCfg();
    return cfg ? cfg->FindAlarmInfo(entryFor(currentChannel())) : nullptr;
}

void AlarmEventPage::addRow(const QString &label, QWidget *field)
{
    // Under the channel and sensitivity rows, in their columns.
    QGridLayout *grid = m_ui->gridLayout_settings;
    // rowCount is the first row after the existing ones, so each added row goes below the last.
    const int row = grid->rowCount();
    auto *name = new QLabel(label, this);
    // Rows keep their height; the space below the form is not theirs.
    for (QWidget *w : {static_cast<QWidget *>(name), field})
        w->setSizePolicy(w->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // Column 0 holds the label; showRow relies on this to find it again.
    grid->addWidget(name, row, 0);
    grid->addWidget(field, row, 1);
}

void AlarmEventPage::showRow(QWidget *field, bool visible)
{
    QGridLayout *grid = m_ui->gridLayout_settings;
    // indexOf gives -1 for a widget not in this grid, so a field not added through addRow is left
    // alone.
    const int index = grid->indexOf(field);
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    field->setVisible(visible);
    // Finds the label by the field's row in column 0, the cell addRow put it in.
    if (QLayoutItem *label = grid->itemAtPosition(row, 0); label && label->widget())
        label->widget()->setVisible(visible);
}

void AlarmEventPage::addNameRow()
{
    // Kept as a member so collectExtra can write the trimmed name, and only while the row is
    // visible.
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEdit_name"));
    addRow(tr("K0623_Name"), m_name);
    // The name is limited to MaxNameLength counted in characters.
    bindText(m_name, entryAccess(&CZRAlarmInfo::GetName, &CZRAlarmInfo::SetName), CZRAlarmInfo::MaxNameLength, false,
             TextLimit::Characters);
}

void AlarmEventPage::addContactTypeRow()
{
    // Device values: 0 normally open, 1 normally closed.
    QComboBox *type =
        addChoiceRow("cb_type", tr("K2211_HvType"), {tr("K6327_NormalOpen"), tr("K6328_NormalClose")});
    // Item data 0 and 1 come from addChoiceRow's index numbering.
    bindCombo(type, entryAccess(&CZRAlarmInfo::GetContactType, &CZRAlarmInfo::SetContactType));
}

QComboBox *AlarmEventPage::addChoiceRow(const char *objectName, const QString &label, const QStringList &items)
{
    // The items carry their index as data: for {"A", "B", "C"} the values are 0, 1 and 2.
    auto *combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(objectName));
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items.at(i), i);
    addRow(label, combo);
    return combo;
}

void AlarmEventPage::dropPreview()
{
    // Clearing m_preview keeps afterFill from showing the region buttons on later loads.
    m_preview = false;
    setPreviewShown(false);
    showAll({m_ui->labelPreview, m_ui->widget_preview, m_ui->btn_all, m_ui->btn_clear}, false);
}

void AlarmEventPage::useLinkageDialog(QAbstractButton *button)
{
    // The linkage group box is moved into this frame; from then on the page reads it only when OK
    // is pressed.
    m_linkDialog = new CustomFrame(this);
    m_linkDialog->setObjectName(QStringLiteral("linkageDialog"));
    m_linkDialog->setWindowTitle(tr("K9706_Linkage"));
    auto *layout = new QVBoxLayout(m_linkDialog);
    layout->addWidget(m_ui->groupBox_link);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(tr("K0420_Confirm"), m_linkDialog);
    ok->setObjectName(QStringLiteral("btn_ok"));
    auto *cancel = new QPushButton(tr("K0421_Cancel"), m_linkDialog);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // OK closes the dialog only when takeLinkageEdit accepts the values, so a warning leaves the
    // dialog open for correction.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (takeLinkageEdit())
            m_linkDialog->accept();
    });
    connect(cancel, &QPushButton::clicked, m_linkDialog, &QDialog::reject);
    // The dialog opens through openLinkageDialog, which can undo an edit the operator cancels.
    connect(button, &QAbstractButton::clicked, this, &AlarmEventPage::openLinkageDialog);
}

void AlarmEventPage::openLinkageDialog()
{
    // Nothing opens before a load or when the channel has no entry.
    if (!m_linkDialog || !currentEntry())
        return;
    // A PTZ edit made inside the dialog counts only when the dialog is confirmed.
    const std::optional<CZRAlarmLinkCfg> ptzBefore = m_ptzLink;
    if (m_linkDialog->exec() != QDialog::Accepted) {
        // On cancel the PTZ edit is rolled back and the widgets are repainted from the loaded
        // linkage plus the last confirmed edit, wiping changes never confirmed.
        m_ptzLink = ptzBefore;
        if (const std::unique_ptr<CZRAlarmCfg> cfg = withLinkEdit())
            showLinkageOf(*cfg);
        updateModified();
    }
}

// Works on a copy, so the loaded configuration stays as the device holds it; returns null before a
// load or when the entry is missing.
std::unique_ptr<CZRAlarmCfg> AlarmEventPage::withLinkEdit() const
{
    const CZRAlarmCfg *loaded = alarmCfg();
    if (!loaded)
        return nullptr;
    auto cfg = std::make_unique<CZRAlarmCfg>(*loaded);
    CZRAlarmInfo *entry = entryOf(*cfg);
    if (!entry)
        return nullptr;
    if (m_linkEdit)
        entry->Link() = *m_linkEdit;
    return cfg;
}

void AlarmEventPage::showLinkageOf(const CZRAlarmCfg &cfg)
{
    const CZRAlarmInfo *entry = entryOf(const_cast<CZRAlarmCfg &>(cfg));
    if (!entry)
        return;
    // Only the fields inside the linkage group are repainted; the signal blocker keeps repainting
    // from counting as an operator edit.
    for (const auto &f : boundFields()) {
        if (!m_ui->groupBox_link->isAncestorOf(f->widget()))
            continue;
        const QSignalBlocker block(f->widget());
        f->show(f->valueIn(cfg));
    }
    showLinkage(cfg, *entry);
}

bool AlarmEventPage::takeLinkageEdit()
{
    // Starts from the last confirmed linkage, so fields that are hidden or disabled keep their
    // values instead of reverting to the loaded ones.
    const std::unique_ptr<CZRAlarmCfg> cfg = withLinkEdit();
    CZRAlarmInfo *entry = cfg ? entryOf(*cfg) : nullptr;
    if (!entry)
        return false;
    for (const auto &f : boundFields()) {
        QWidget *w = f->widget();
        // Hidden or disabled widgets are skipped; their values come from the starting copy.
        if (!m_ui->groupBox_link->isAncestorOf(w) || !w->isVisibleTo(m_ui->groupBox_link) || !w->isEnabled())
            continue;
        QVariant value;
        // A field whose text cannot be read is skipped and keeps the copy's value.
        if (f->read(&value))
            f->storeIn(*cfg, value);
    }
    QString tip;
    // readLinkage then reads the switches, channel panels and smart light; a section on with no
    // channel fails here with its tip.
    if (!readLinkage(entry->Link(), &tip)) {
        INFRA::MessageBox::Warning(m_linkDialog, tr("K4705_Message"), tip);
        return false;
    }
    // Stored only after every check passed, then marked as a modification for Save.
    m_linkEdit = entry->Link();
    updateModified();
    return true;
}

void AlarmEventPage::showDeviceDefaults()
{
    const CZRAlarmCfg *loaded = alarmCfg();
    if (!loaded)
        return;
    // A fresh configuration for the current channel is filled by the defaults command; a failed
    // read or a missing entry only shows a failure note.
    CZRAlarmCfg factory(m_eventType);
    factory.SetRelatedChannel(currentChannel());
    const CZRAlarmInfo *defaults = nullptr;
    if (!readObject(ZR_CMD_GET_ALARMDEFAULT, factory)
        || !(defaults = factory.FindAlarmInfo(entryFor(currentChannel())))) {
        showNoteText(tr("K8657_OperateFailed"));
        return;
    }
    // The loaded configuration with the factory entry; what the device decides stays as read.
    CZRAlarmCfg shown(*loaded);
    CZRAlarmInfo entry = *defaults;
    if (const CZRAlarmInfo *held = shown.FindAlarmInfo(entry.GetChannel())) {
        entry.SetFlags(held->GetFlags());
        entry.SetStatus(held->GetStatus());
    }
    shown.SetAlarmInfo(entry);
    // Every bound field is repainted from the merged copy, with signals blocked as in
    // showLinkageOf.
    for (const auto &f : boundFields()) {
        const QSignalBlocker block(f->widget());
        f->show(f->valueIn(shown));
    }
    showLinkage(shown, entry);
    // The defaults become pending edits so Save writes them; the linkage edit is set only with a
    // dialog, because without one collectExtra reads the linkage widgets just repainted.
    m_schedule = entry.Schedule();
    m_ptzLink = entry.Link();
    if (m_linkDialog)
        m_linkEdit = entry.Link();
    // The region is taken only when the loaded entry allows editing it.
    if (m_regionEditable) {
        m_region = entry.Region();
        drawRegion();
    }
    updateModified();
    showNoteText(tr("K9204_DefaultsShown"));
}

void AlarmEventPage::editSchedule(std::optional<CZRAlarmScheduleCfg> &pending, const CZRAlarmScheduleCfg &stored,
                                  int kind)
{
    // The dialog edits a copy; the page keeps it and writes it with Save.
    CZRAlarmScheduleCfg schedule = pending.value_or(stored);
    // A cancelled dialog leaves the pending edit as it was.
    if (ShowTimePeriod::edit(this, schedule, kind)) {
        pending = schedule;
        updateModified();
    }
}

void AlarmEventPage::reportCopySkips()
{
    // The list is cleared even when empty, so each copy starts with no skips.
    if (!m_copySkips.isEmpty())
        showNoteText(m_copySkips.text());
    m_copySkips.clear();
}

void AlarmEventPage::showNoteText(const QString &text)
{
    showNote(m_ui->labelNote, text);
}

// --- load ---------------------------------------------------------------------------------------

void AlarmEventPage::setEditing(bool enabled)
{
    // Disabling also turns the region buttons off; enabling leaves them as afterFill set them, by
    // the entry's region flag.
    ChannelPage::setEditing(enabled);
    // The region buttons follow the entry once it is shown.
    if (!enabled) {
        m_ui->btn_all->setEnabled(false);
        m_ui->btn_clear->setEnabled(false);
    }
}

void AlarmEventPage::beforeFill(const IZRConfig &object)
{
    // The cast holds because setObject registered a CZRAlarmCfg.
    configRead(static_cast<const CZRAlarmCfg &>(object));
}

void AlarmEventPage::afterFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRAlarmCfg &>(object);
    // A new read replaces any edits still waiting from the dialogs.
    m_schedule.reset();
    m_ptzLink.reset();
    m_linkEdit.reset();
    m_ui->labelPreview->clear();
    // Cleared first so a channel without the record section keeps no old limit; showLinkage sets
    // it again when recording is linked.
    m_ui->widget_record->setMaxBtnCheckNum(0);
    const CZRAlarmInfo *entry = currentEntry();
    // Without an entry the rest of the form keeps what it showed before.
    if (!entry)
        return;
    // Without the Settable flag the enable switch and sensitivity are shown but locked.
    const bool settable = entry->HasFlag(CZRAlarmInfo::Settable);
    m_ui->cb_enable->setEnabled(settable);
    m_ui->cb_sensitive->setEnabled(settable);
    m_ui->label_sensitive->setEnabled(settable);
    const bool sensitivity = entry->HasFlag(CZRAlarmInfo::SensitivityShown);
    m_ui->cb_sensitive->setVisible(sensitivity);
    m_ui->label_sensitive->setVisible(sensitivity);
    showLinkage(cfg, *entry);

    m_regionEditable = entry->HasFlag(CZRAlarmInfo::RegionSupported);
    m_ui->btn_all->setEnabled(m_regionEditable);
    m_ui->btn_clear->setEnabled(m_regionEditable);
    // The region buttons also need the preview, which dropPreview removes for good.
    m_ui->btn_all->setVisible(m_regionEditable && m_preview);
    m_ui->btn_clear->setVisible(m_regionEditable && m_preview);
    // A page that cannot edit the region draws an empty one, clearing the previous channel's grid.
    m_region = m_regionEditable ? entry->Region() : CZRAlarmRegionCfg();
    drawRegion();

    // A snap interval of zero from the device hides the whole row.
    showAll({m_ui->lineEdit_SnapIntervalTime, m_ui->labelSnapIntervalTime, m_ui->label_IntervarTime,
             m_ui->label_second},
            entry->GetSnapInterval() != 0);
    loadExtras(*entry);
}

void AlarmEventPage::showLinkage(const CZRAlarmCfg &cfg, const CZRAlarmInfo &entry)
{
    const CZRAlarmLinkCfg &link = entry.Link();
    const int channels = channelTotal();

    // Each section appears only when its capability bit is set, and only then are its switch and
    // mask filled.
    const bool alarmOut = cfg.HasCapability(CZRAlarmCfg::LinkAlarmOut);
    showAll({m_ui->cb_alarmout, m_ui->widgetAlarmout, m_ui->label_outputDelay, m_ui->lineEdit_outputDelay,
             m_ui->label_outputDelayUint, m_ui->label_outputDelayRange},
            alarmOut);
    if (alarmOut) {
        m_ui->cb_alarmout->setChecked(link.GetAlarmOutOn());
        // Alarm outputs are sized by the device's output count; the other panels use the channel
        // total.
        LinkageBlock::showMask(m_ui->widgetAlarmout, deviceInfo().GetAlarmOutCount(), link.GetAlarmOutmask());
    }

    const bool record = cfg.HasCapability(CZRAlarmCfg::LinkRecord);
    showAll({m_ui->cb_record, m_ui->widget_record, m_ui->label_recordDelay, m_ui->lineEdit_recordDelay,
             m_ui->label_recordDelayUint, m_ui->label_recordDelayRange},
            record);
    if (record) {
        m_ui->cb_record->setChecked(link.GetRecordOn());
        LinkageBlock::showMask(m_ui->widget_record, channels, link.GetRecordmask());
        // The device limits how many record channels can be ticked.
        m_ui->widget_record->setMaxBtnCheckNum(cfg.GetRecordChannelCount());
    }

    showAll({m_ui->cb_ptz, m_ui->btn_ptz}, cfg.HasCapability(CZRAlarmCfg::LinkPtz));

    const bool tour = cfg.HasCapability(CZRAlarmCfg::LinkTour);
    showAll({m_ui->cb_patrol, m_ui->widget_patrol}, tour);
    if (tour) {
        m_ui->cb_patrol->setChecked(link.GetTourOn());
        LinkageBlock::showMask(m_ui->widget_patrol, channels, link.GetTourmask());
    }

    // The buzzer switch follows the capability; its time row also needs a nonzero time from the
    // device.
    const bool buzzer = cfg.HasCapability(CZRAlarmCfg::LinkBuzzer);
    m_ui->cb_beep->setVisible(buzzer);
    showAll({m_ui->label_beepLength, m_ui->lineEdit_beepLength, m_ui->label_beepTime, m_ui->label_beepRange},
            buzzer && link.GetBuzzerTime() != 0);

    const bool snap = cfg.HasCapability(CZRAlarmCfg::LinkSnapshot);
    m_ui->cb_captrue->setVisible(snap);
    // The snap channel panel needs a nonzero snap channel count on top of the capability.
    m_ui->widget_captrue->setVisible(snap && cfg.GetSnapChannelCount() != 0);
    if (snap) {
        m_ui->cb_captrue->setChecked(link.GetSnapOn());
        if (cfg.GetSnapChannelCount() != 0) {
            LinkageBlock::showMask(m_ui->widget_captrue, channels, link.GetSnapmask());
            m_ui->widget_captrue->setMaxBtnCheckNum(cfg.GetSnapChannelCount());
        }
    }

    m_ui->cb_email->setVisible(cfg.HasCapability(CZRAlarmCfg::LinkEmail));
    // The message switch also hides when the device reports it shows no on-screen message.
    m_ui->cb_screenTip->setVisible(cfg.HasCapability(CZRAlarmCfg::LinkMessage)
                                   && !hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_NO_SCREEN_MESSAGE));
    showSmartLight(cfg, link);
    // With no capability bits at all the whole linkage group is hidden.
    m_ui->groupBox_link->setVisible(cfg.GetCapability() != 0);
}

void AlarmEventPage::showSmartLight(const CZRAlarmCfg &cfg, const CZRAlarmLinkCfg &link)
{
    // Mode 0 = not available, 1 = off, anything else = on; the box shows on, on every device.
    const int mode = link.GetSmartLightMode();
    // Cameras decide by the capability bit, other devices by the mode: a mode of 1 on a recorder
    // shows the box unchecked, a mode of 3 shows it checked.
    const bool visible = deviceInfo().GetDeviceType() == toInt(DeviceType::Camera) ? cfg.HasCapability(CZRAlarmCfg::SmartLight)
                                                                           : mode != 0;
    m_ui->cb_smartLight->setVisible(visible);
    m_ui->cb_smartLight->setChecked(mode > 1);
    // The delay row only appears with a delay above zero.
    const bool delay = visible && link.GetSmartLightDelay() > 0;
    showAll({m_ui->label_smartlightDelay, m_ui->lineEdit_smartlightDelay, m_ui->label_smartLighttime,
             m_ui->label_smartlightRange},
            delay);
    if (delay)
        m_ui->lineEdit_smartlightDelay->setText(QString::number(link.GetSmartLightDelay()));
}

void AlarmEventPage::drawRegion()
{
    // The region is drawn as a motion grid over the preview.
    OverlayRecord record;
    record.type = OverlayRecord::MotionGrid;
    record.region = m_region;
    drawOverlay(this, record);
}

void AlarmEventPage::on_btn_all_clicked()
{
    // Marks every cell of the current grid with 1, then redraws.
    for (int r = 0; r < m_region.GetRows(); ++r)
        for (int c = 0; c < m_region.GetColumns(); ++c)
            m_region.SetRegionValue(r, c, 1);
    drawRegion();
}

void AlarmEventPage::on_btn_clear_clicked()
{
    // Resizes the grid to its own dimensions and redraws it.
    m_region.SetSize(m_region.GetRows(), m_region.GetColumns());
    drawRegion();
}

void AlarmEventPage::on_btn_period_clicked()
{
    // The schedule kind follows the event type through scheduleKind.
    if (const CZRAlarmInfo *entry = currentEntry())
        editSchedule(m_schedule, entry->Schedule(), scheduleKind());
}

void AlarmEventPage::on_btn_ptz_clicked()
{
    const CZRAlarmInfo *entry = currentEntry();
    if (!entry)
        return;
    // Starts from an earlier PTZ edit when there is one, else from the loaded linkage; the dialog
    // edits this copy.
    CZRAlarmLinkCfg copy = m_ptzLink.value_or(entry->Link());
    const int total = deviceInfo().GetLocalChannelCount() + deviceInfo().GetDigitalChannelCount();
    // The channel count is clamped to 0..kMaxEditorChannels: 4 local plus 8 digital channels give
    // 12.
    ptzLinkDlg dlg(qBound(0, total, kMaxEditorChannels), CZRAlarmLinkCfg::MaxPtzLinks, this);
    dlg.setLinkCfg(&copy);
    // A result of 1 is QDialog::Accepted; any other result keeps the previous PTZ edit.
    if (dlg.exec() == 1) {
        m_ptzLink = copy;
        updateModified();
    }
}

// --- save ---------------------------------------------------------------------------------------

bool AlarmEventPage::readSection(QCheckBox *box, channelsPanel *panel, bool *on, quint64 *mask)
{
    *on = box->isChecked();
    // A hidden panel leaves the mask as the caller passed it; only a visible panel can refuse an
    // empty choice.
    if (panel && panel->isVisibleTo(this)) {
        *mask = LinkageBlock::panelMask(panel);
        if (*on && *mask == 0)
            return false;
    }
    return true;
}

bool AlarmEventPage::readLinkage(CZRAlarmLinkCfg &link, QString *tip)
{
    // The sections whose switch needs a target: on with no channel chosen refuses the save.
    struct Section
    {
        QCheckBox *box;
        channelsPanel *panel;
        bool (CZRAlarmLinkCfg::*on)() const;
        void (CZRAlarmLinkCfg::*setOn)(bool);
        quint64 (CZRAlarmLinkCfg::*mask)() const;
        void (CZRAlarmLinkCfg::*setMask)(quint64);
        const char *tip;
    };
    const Section sections[] = {
        {m_ui->cb_alarmout, m_ui->widgetAlarmout, &CZRAlarmLinkCfg::GetAlarmOutOn, &CZRAlarmLinkCfg::SetAlarmOutOn,
         &CZRAlarmLinkCfg::GetAlarmOutmask, &CZRAlarmLinkCfg::SetAlarmOutmask, QT_TR_NOOP("K6392_ActionAlarmTip")},
        {m_ui->cb_record, m_ui->widget_record, &CZRAlarmLinkCfg::GetRecordOn, &CZRAlarmLinkCfg::SetRecordOn,
         &CZRAlarmLinkCfg::GetRecordmask, &CZRAlarmLinkCfg::SetRecordmask, QT_TR_NOOP("K6389_ActionRecordTip")},
        {m_ui->cb_patrol, m_ui->widget_patrol, &CZRAlarmLinkCfg::GetTourOn, &CZRAlarmLinkCfg::SetTourOn,
         &CZRAlarmLinkCfg::GetTourmask, &CZRAlarmLinkCfg::SetTourmask, QT_TR_NOOP("K6391_ActionTourTip")},
        {m_ui->cb_captrue, m_ui->widget_captrue, &CZRAlarmLinkCfg::GetSnapOn, &CZRAlarmLinkCfg::SetSnapOn,
         &CZRAlarmLinkCfg::GetSnapmask, &CZRAlarmLinkCfg::SetSnapmask, QT_TR_NOOP("K6390_ActionSnapTip")},
    };
    // Hidden sections are skipped and keep the link's values.
    for (const Section &s : sections) {
        if (!s.box->isVisibleTo(this))
            continue;
        bool on = false;
        quint64 mask = (link.*s.mask)();
        if (!readSection(s.box, s.panel, &on, &mask))
            return *tip = tr(s.tip), false;
        (link.*s.setOn)(on);
        (link.*s.setMask)(mask);
    }
    // A mode of 0 means the light is not available, so the link keeps it.
    if (m_ui->cb_smartLight->isVisibleTo(this) && link.GetSmartLightMode() != 0) {
        // Off is 1; on keeps the device's own "on" value when it had one.
        const int mode = link.GetSmartLightMode();
        // Unchecked gives 1; checked keeps a mode above 1, otherwise writes 2: mode 3 stays 3,
        // mode 1 becomes 2.
        link.SetSmartLightMode(m_ui->cb_smartLight->isChecked() ? (mode > 1 ? mode : 2) : 1);
        int delay = link.GetSmartLightDelay();
        // A hidden delay keeps the link's value; a visible one out of range fails with
        // takeNumber's tip.
        if (m_ui->lineEdit_smartlightDelay->isVisibleTo(this)
            && !takeNumber(m_ui->lineEdit_smartlightDelay, CZRAlarmInfo::SmartLightDelayRange, &delay, tip))
            return false;
        link.SetSmartLightDelay(delay);
    }
    return true;
}

bool AlarmEventPage::collectExtra(IZRConfig &object)
{
    // Without the entry the save stops with a failure note.
    CZRAlarmInfo *edited = entryOf(object);
    if (!edited) {
        showNoteText(saveFailedText());
        return false;
    }
    if (m_regionEditable) {
        OverlayRecord record;
        record.type = OverlayRecord::MotionGrid;
        record.region = m_region;
        // The overlay's grid replaces the entry's only when the read returns 0 and its size
        // matches the entry's grid.
        if (readOverlay(this, record) == 0 && record.region.GetRows() == edited->Region().GetRows()
            && record.region.GetColumns() == edited->Region().GetColumns()) {
            m_region = record.region;
            edited->Region() = m_region;
        }
    }
    if (m_schedule)
        edited->Schedule() = *m_schedule;
    // The dialog's linkage goes in before the PTZ list, so a PTZ edit overrides the list that
    // linkage carried.
    if (m_linkEdit)
        edited->Link() = *m_linkEdit;
    if (m_ptzLink) {
        // The entry's PTZ list is rebuilt from the pending edit, not merged with it.
        edited->Link().ClearPtzLinks();
        for (int i = 0; i < m_ptzLink->GetPtzLinkCount(); ++i)
            edited->Link().AddPtzLink(*m_ptzLink->GetPtzLink(i));
    }
    // A linkage shown in its dialog was read back when the dialog was confirmed.
    QString tip;
    // Without a dialog the linkage widgets are still on the page and are read here.
    if (!m_linkDialog && !readLinkage(edited->Link(), &tip)) {
        showNoteText(saveFailedText() + QLatin1Char(' ') + tip);
        return false;
    }
    // A port's name is kept without the blanks around it.
    if (m_name && m_name->isVisibleTo(this))
        edited->SetName(m_name->text().trimmed());
    // The page's own fields are read last; false stops the save.
    return readExtras(*edited);
}

int AlarmEventPage::scheduleKind() const
{
    // Motion detection is armed by motion periods, every other event by alarm periods.
    return m_eventType == ZR_ALARM_MOTION ? ZRDEFENSE_MOTION : ZRDEFENSE_ALARM;
}

void AlarmEventPage::writeFailed(int code)
{
    // What the device refused is not offered again: the dialogs start from its own schedule and
    // PTZ actions. A device that did not answer may take the same edits later.
    if (code == ZR_ERR_BAD_ARGUMENT) {
        m_schedule.reset();
        m_ptzLink.reset();
        if (m_linkEdit) {
            m_linkEdit.reset();
            // With the linkage edit gone, the widgets are repainted from the loaded linkage.
            if (const std::unique_ptr<CZRAlarmCfg> cfg = withLinkEdit())
                showLinkageOf(*cfg);
        }
    }
}

bool AlarmEventPage::confirmSave(const IZRConfig &, const IZRConfig &, bool *)
{
    // beforeSave runs first; beforeWrite runs only when it agrees.
    return beforeSave() && beforeWrite();
}

bool AlarmEventPage::copyInto(IZRConfig &target, const IZRConfig &source, int channel) const
{
    auto &cfg = static_cast<CZRAlarmCfg &>(target);
    // The source is the entry as the device holds it (last read or saved).
    const CZRAlarmInfo *from = static_cast<const CZRAlarmCfg &>(source).FindAlarmInfo(entryFor(currentChannel()));
    CZRAlarmInfo *to = cfg.FindAlarmInfo(entryFor(channel));
    // A channel without a matching entry is not copied.
    if (!from || !to)
        return false;
    // The general block, sensitivity included, is always copied.
    to->General() = from->General();
    // A schedule only fits a channel whose days hold the same slots, a region a grid of the same
    // size; a part that does not fit stays as the channel has it, and the page says so.
    if (to->Schedule().HasSameSlots(from->Schedule()))
        to->Schedule() = from->Schedule();
    else
        m_copySkips.add(CopySkips::Schedule, channel);
    // A grid of another size stays as it is; the skip is noted only when the source edits regions.
    const bool sameGrid = to->Region().GetRows() == from->Region().GetRows()
        && to->Region().GetColumns() == from->Region().GetColumns();
    if (sameGrid)
        to->Region() = from->Region();
    else if (from->HasFlag(CZRAlarmInfo::RegionSupported))
        m_copySkips.add(CopySkips::Region, channel);
    // Ports have no channel of their own: their linkage is copied as it is. Events of a channel
    // link to channels relative to it; a network camera's inputs belong to its channel.
    if (!videoEvent(m_eventType)) {
        // Ports and exception kinds copy their linkage unchanged.
        to->Link() = from->Link();
        return true;
    }
    // copyLinkage shifts the masks from the current channel to the target; 0 means success.
    return copyLinkage(&from->Link(), &to->Link(), currentChannel(), channel, channelTotal()) == 0;
}
