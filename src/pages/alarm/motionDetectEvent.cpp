/*
 * Extends the shared alarm page for motion detection with people, vehicle and motion filter boxes,
 * plus the device's motion-filter record: warning light, whistle, audio file, repeat count and
 * their periods. loadExtras decides which filter boxes show, using abilities, the smart plan and
 * the record's capability bits, and reads the record into m_filter; the record's rows show only
 * after a successful read. Saving passes through the base page's hooks: readExtras validates the
 * repeat count, beforeSave runs the smart conflict check, beforeWrite runs the smart reject checks
 * and writeExtra sends the record. Edited periods wait in the two optional schedules until written
 * or until the next load.
 */
#include "pages/alarm/motionDetectEvent.h"
#include "shell/PageIds.h"

#include "ui_AlarmEventPage.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "shell/SmartChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Milliseconds that each read or write of the filter record waits for the device.
constexpr int kTimeoutMs = 5000;
// Abilities of ZRFUNCTION_OPTIONAL.
// The smart functions' index of smart motion detection in the device's exclusion list.
constexpr int kSmartMotionFeature = 4;

} // namespace

motionDetectEvent::motionDetectEvent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_MOTION, parent)
{
    QWidget *extra = m_ui->widget_extra;
    // One grid holds the extra controls: filters on row 0, warning light and whistle with their
    // period buttons on rows 1 and 2, the audio file on row 3 across two columns, and the repeat
    // count with its range on row 4.
    auto *grid = new QGridLayout(extra);
    grid->setContentsMargins(0, 0, 0, 0);
    m_peds = new QCheckBox(tr("K8500_HumanBodyFilter"), extra);
    m_peds->setObjectName(QStringLiteral("checkBoxPeds"));
    m_vehc = new QCheckBox(tr("K8501_VehcFilter"), extra);
    m_vehc->setObjectName(QStringLiteral("checkBoxVehc"));
    m_motion = new QCheckBox(tr("K6062_MotionDetection"), extra);
    m_motion->setObjectName(QStringLiteral("checkBoxMotion"));
    m_warningLight = new QCheckBox(tr("K8539_WarningLight"), extra);
    m_warningLight->setObjectName(QStringLiteral("cb_warningLight"));
    m_warningLightPeriod = new QPushButton(tr("K6458_TimePeriods"), extra);
    m_warningLightPeriod->setObjectName(QStringLiteral("btn_warningLightPeriod"));
    m_whistle = new QCheckBox(tr("K8538_Whistle"), extra);
    m_whistle->setObjectName(QStringLiteral("cb_whistle"));
    m_whistlePeriod = new QPushButton(tr("K6458_TimePeriods"), extra);
    m_whistlePeriod->setObjectName(QStringLiteral("btn_whistlePeriod"));
    m_audioLabel = new QLabel(tr("K8642_Audio_File"), extra);
    m_audioFile = new QComboBox(extra);
    m_audioFile->setObjectName(QStringLiteral("cb_audioFile"));
    m_repeatLabel = new QLabel(tr("K8595_NumTimes"), extra);
    m_repeat = new QLineEdit(extra);
    m_repeat->setObjectName(QStringLiteral("lineEdit_numTimes"));
    // The validator only shapes typing; readExtras checks the count again with takeNumber before a
    // save.
    m_repeat->setValidator(new QIntValidator(CZRMotionFilterCfg::MinRepeat, CZRMotionFilterCfg::MaxRepeat, m_repeat));
    m_repeatRange = new QLabel(QStringLiteral("(%1~%2)").arg(CZRMotionFilterCfg::MinRepeat).arg(CZRMotionFilterCfg::MaxRepeat),
                               extra);
    grid->addWidget(m_peds, 0, 0);
    grid->addWidget(m_vehc, 0, 1);
    grid->addWidget(m_motion, 0, 2);
    grid->addWidget(m_warningLight, 1, 0);
    grid->addWidget(m_warningLightPeriod, 1, 1);
    grid->addWidget(m_whistle, 2, 0);
    grid->addWidget(m_whistlePeriod, 2, 1);
    grid->addWidget(m_audioLabel, 3, 0);
    grid->addWidget(m_audioFile, 3, 1, 1, 2);
    grid->addWidget(m_repeatLabel, 4, 0);
    grid->addWidget(m_repeat, 4, 1);
    grid->addWidget(m_repeatRange, 4, 2);
    extra->show();
    connect(m_peds, &QCheckBox::toggled, this, &motionDetectEvent::OnPedsVehcChecked);
    connect(m_vehc, &QCheckBox::toggled, this, &motionDetectEvent::OnPedsVehcChecked);
    connect(m_ui->cb_enable, &QCheckBox::stateChanged, this, &motionDetectEvent::on_cb_enable_stateChanged);
    // Only the operator's clicks: the load sets the box as the device has it.
    connect(m_ui->cb_smartLight, &QCheckBox::clicked, this, &motionDetectEvent::OnSmartLightChecked);
    connect(m_warningLightPeriod, &QPushButton::clicked, this, &motionDetectEvent::on_btn_warningLightPeriod_clicked);
    connect(m_whistlePeriod, &QPushButton::clicked, this, &motionDetectEvent::on_btn_whistlePeriod_clicked);
    // Until a load reads the record, its rows and all three filter boxes stay hidden.
    showFilterRecord(false);
    for (QCheckBox *box : {m_peds, m_vehc, m_motion})
        box->hide();
}

motionDetectEvent::~motionDetectEvent() = default;

bool motionDetectEvent::planClaimsMotion()
{
    // Without the smart-plan ability there is no plan to ask, so nothing is claimed.
    if (!hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_SMART_PLAN))
        return false;
    ZRHandle cgi = 0;
    const RemoteConfigLoginInfo login = loginInfo();
    if (ZRCGIConfigCreate(&cgi, &login) != ZR_OK)
        return false;
    CZRSmartPlan plan;
    // True only when the plan is read for the current channel and has its motion flag set; a
    // failed read counts as no claim.
    const bool claims = ZRCGIConfigGetSmartPlan(cgi, currentChannel(), &plan) == ZR_OK && plan.GetMotionFlag();
    ZRCGIConfigDelete(cgi);
    return claims;
}

bool motionDetectEvent::anyFilterVisible() const
{
    // isHidden rather than isVisible, so the answer holds even while the page itself is not on
    // screen.
    return !m_peds->isHidden() || !m_vehc->isHidden() || !m_motion->isHidden();
}

void motionDetectEvent::showFilterRecord(bool read)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_warningLight, m_warningLightPeriod, m_whistle, m_whistlePeriod,
                                                        m_audioLabel, m_audioFile, m_repeatLabel, m_repeat,
                                                        m_repeatRange})
        w->setVisible(read);
    if (!read)
        return;
    m_warningLight->setChecked(m_filter.GetWarningLight());
    m_whistle->setChecked(m_filter.GetWhistle());
    // Blocked while the list is rebuilt, so clearing and adding items emits no index changes.
    const QSignalBlocker block(m_audioFile);
    m_audioFile->clear();
    const QStringList files = m_filter.GetAudioFiles();
    // Item data is each file's position in the record's list, which is the value the record's
    // audio file selects.
    for (int i = 0; i < files.size(); ++i)
        m_audioFile->addItem(files.at(i), i);
    PageForm::selectData(m_audioFile, m_filter.GetAudioFile());
    m_repeat->setText(QString::number(m_filter.GetRepeat()));
}

void motionDetectEvent::loadExtras(const CZRAlarmInfo &)
{
    // Each load asks the conflict question afresh and drops periods confirmed before it.
    m_conflictAnswered = false;
    m_lightSchedule.reset();
    m_whistleSchedule.reset();
    // The plan hides the people and vehicle boxes only when the page is not hosted, the device has
    // either filter ability and the plan claims motion. The motion box ignores the plan.
    const bool plan = !m_hosted && (hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_PEOPLE_FILTER) || hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_VEHICLE_FILTER))
        && planClaimsMotion();
    m_peds->setVisible(hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_PEOPLE_FILTER) && !plan);
    m_vehc->setVisible(hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_VEHICLE_FILTER) && !plan);
    m_motion->setVisible(hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_MOTION_FILTER));
    // Re-enabled on every load, since a previous record or failed read may have disabled them.
    m_peds->setEnabled(true);
    m_vehc->setEnabled(true);
    m_filterRead = false;
    // The record is read only when some filter box shows; otherwise m_filterRead stays false.
    if (anyFilterVisible()) {
        CZRMotionFilterCfg record(currentChannel());
        m_filterRead = readObject(ZR_CMD_GET_MOTIONFILTER, record, kTimeoutMs);
        if (m_filterRead) {
            m_filter = record;
            // Capability bits narrow the boxes only on devices other than cameras.
            if (deviceInfo().GetDeviceType() != toInt(DeviceType::Camera)) {
                const quint32 cap = m_filter.GetCapability();
                if (!(cap & CZRMotionFilterCfg::VehicleFilter))
                    m_vehc->hide();
                if (!(cap & CZRMotionFilterCfg::MotionFilter))
                    m_motion->hide();
                // Fixed filters still show their values but cannot be changed, so switchesOn never
                // counts them.
                if (cap & CZRMotionFilterCfg::FiltersFixed) {
                    m_peds->setEnabled(false);
                    m_vehc->setEnabled(false);
                }
            }
            // As the device has them: showing them switches nothing else on.
            const QSignalBlocker blockPeople(m_peds);
            const QSignalBlocker blockVehicle(m_vehc);
            m_peds->setChecked(m_filter.GetPeople());
            m_vehc->setChecked(m_filter.GetVehicle());
            m_motion->setChecked(m_filter.GetMotion());
        } else {
            // A failed read unchecks and locks the people box only; the vehicle and motion boxes
            // keep whatever state they had.
            m_peds->setChecked(false);
            m_peds->setEnabled(false);
        }
    }
    showFilterRecord(m_filterRead);
}

void motionDetectEvent::on_cb_audioFile_currentIndexChanged(int)
{
    // The choice is read back on save.
}

// Acts only while the enable box is enabled; checking it there fires on_cb_enable_stateChanged,
// whose conflict check may still undo it.
void motionDetectEvent::OnPedsVehcChecked()
{
    // Filtering targets needs the motion detection itself switched on.
    if ((m_peds->isChecked() || m_vehc->isChecked()) && m_ui->cb_enable->isEnabled())
        m_ui->cb_enable->setChecked(true);
}

bool motionDetectEvent::conflictCheckPasses(bool withPlanTips)
{
    // Passes without asking once answered in this load, when hosted, or without the smart-plan
    // ability.
    if (m_conflictAnswered || m_hosted || !hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_SMART_PLAN))
        return true;
    ZRHandle cgi = 0;
    const RemoteConfigLoginInfo login = loginInfo();
    if (ZRCGIConfigCreate(&cgi, &login) != ZR_OK)
        return true; // no web interface to ask: the device decides on the save
    const int answer = SmartExclusionCheck(this, cgi, tr("K8662_SmartMotionDetection"), currentChannel(),
                                           kSmartMotionFeature, nullptr, withPlanTips);
    ZRCGIConfigDelete(cgi);
    // Any answer except -3 counts as answered and is not asked again until the next load; -3 fails
    // the check and leaves it to be asked again.
    m_conflictAnswered = answer != -3;
    return m_conflictAnswered;
}

void motionDetectEvent::on_cb_enable_stateChanged(int state)
{
    // Only switching on is checked; unchecking never asks.
    if (state == Qt::Checked && !conflictCheckPasses(false)) {
        // Blocked so that undoing the tick does not re-enter this slot; since the box then emits
        // nothing, updateModified is called directly.
        const QSignalBlocker block(m_ui->cb_enable);
        m_ui->cb_enable->setChecked(false);
        updateModified();
    }
}

void motionDetectEvent::OnSmartLightChecked(bool checked)
{
    if (checked && !conflictCheckPasses(false)) {
        const QSignalBlocker block(m_ui->cb_smartLight);
        m_ui->cb_smartLight->setChecked(false);
    }
}

void motionDetectEvent::on_btn_warningLightPeriod_clicked()
{
    // Without a read record there are no stored periods to start from, so the button does nothing.
    if (m_filterRead)
        editSchedule(m_lightSchedule, m_filter.WarningLightSchedule(), ZRDEFENSE_ALARM);
}

void motionDetectEvent::on_btn_whistlePeriod_clicked()
{
    if (m_filterRead)
        editSchedule(m_whistleSchedule, m_filter.WhistleSchedule(), ZRDEFENSE_ALARM);
}

bool motionDetectEvent::switchesOn() const
{
    const CZRAlarmInfo *entry = currentEntry();
    // With no current entry there is nothing to compare, so nothing counts as switched on.
    if (!entry)
        return false;
    // A box counts only when it is shown, enabled, checked and stored off. For example, a checked
    // people box over an unread record counts, because its stored value is then false.
    const auto turnedOn = [](const QCheckBox *box, bool stored) {
        return !box->isHidden() && box->isEnabled() && box->isChecked() && !stored;
    };
    // The smart light counts as stored on only for a mode above 1, so a checked box over mode 0 or
    // 1 counts as switching it on.
    return turnedOn(m_ui->cb_enable, entry->IsEnabled()) || turnedOn(m_peds, m_filterRead && m_filter.GetPeople())
        || turnedOn(m_vehc, m_filterRead && m_filter.GetVehicle())
        || turnedOn(m_ui->cb_smartLight, entry->Link().GetSmartLightMode() > 1);
}

bool motionDetectEvent::readExtras(CZRAlarmInfo &)
{
    // The repeat count travels in the filter record, written after the event: a count outside
    // its range stops the save before anything is sent.
    if (!m_filterRead || !anyFilterVisible() || !m_repeat->isVisibleTo(this))
        return true;
    // isVisibleTo(this) tests the row against the page, so the count is validated even while the
    // page is off screen.
    int repeat = 0;
    QString refusal;
    if (!takeNumber(m_repeat, {CZRMotionFilterCfg::MinRepeat, CZRMotionFilterCfg::MaxRepeat}, &repeat, &refusal)) {
        // The refusal from takeNumber follows the save-failed text, and returning false stops the
        // save.
        showNoteText(saveFailedText() + QLatin1Char(' ') + refusal);
        return false;
    }
    return true;
}

// Nothing is asked when switchesOn is false. Otherwise planClaimsMotion queries the device even if
// the conflict was already answered in this load.
bool motionDetectEvent::beforeSave()
{
    // Detection switched on where the device runs smart functions: the device's conflict check,
    // naming motion detection too when its smart plan already claims it.
    return !switchesOn() || conflictCheckPasses(planClaimsMotion());
}

bool motionDetectEvent::beforeWrite()
{
    const int channel = currentChannel();
    // Each filter goes to SmartRejectCheck as 1 for people or 2 for vehicles when shown and
    // checked, and as -1 otherwise.
    const int people = !m_peds->isHidden() && m_peds->isChecked() ? 1 : -1;
    const int vehicle = !m_vehc->isHidden() && m_vehc->isChecked() ? 2 : -1;
    // Both checks must return 1, and the vehicle check is skipped once the people check fails.
    return SmartRejectCheck(this, people, channel) == 1 && SmartRejectCheck(this, vehicle, channel) == 1;
}

int motionDetectEvent::writeExtra(const IZRConfig &)
{
    // Without a successful read the record holds nothing of the device's: writing it would
    // switch the device's filters off.
    if (!m_filterRead || !anyFilterVisible())
        return ZR_OK;
    // Starts from the record as read, so hidden boxes and untouched fields keep the device's
    // values while m_filter itself stays unchanged.
    CZRMotionFilterCfg record = m_filter;
    record.SetChannel(currentChannel());
    if (!m_peds->isHidden())
        record.SetPeople(m_peds->isChecked());
    if (!m_vehc->isHidden())
        record.SetVehicle(m_vehc->isChecked());
    if (!m_motion->isHidden())
        record.SetMotion(m_motion->isChecked());
    record.SetWarningLight(m_warningLight->isChecked());
    record.SetWhistle(m_whistle->isChecked());
    int audio = record.GetAudioFile();
    PageForm::readData(m_audioFile, &audio);
    record.SetAudioFile(audio);
    int repeat = record.GetRepeat();
    QString refusal;
    // readExtras has already refused counts outside the range; a hidden row sends the stored count
    // back unchanged.
    if (m_repeat->isVisibleTo(this))
        takeNumber(m_repeat, {CZRMotionFilterCfg::MinRepeat, CZRMotionFilterCfg::MaxRepeat}, &repeat, &refusal);
    record.SetRepeat(repeat);
    // Periods are replaced only when edited since the last load; otherwise the record's own
    // periods are sent back.
    if (m_lightSchedule)
        record.WarningLightSchedule() = *m_lightSchedule;
    if (m_whistleSchedule)
        record.WhistleSchedule() = *m_whistleSchedule;
    const int result = ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_MOTIONFILTER, &record, nullptr, kTimeoutMs);
    if (result == ZR_ERR_BAD_ARGUMENT) {
        // Periods the device refused are not offered again.
        m_lightSchedule.reset();
        m_whistleSchedule.reset();
    }
    return result;
}

// Any other code gets the generic save-failed text.
QString motionDetectEvent::failureText(int code) const
{
    // The device runs out of smart-filter capacity across its channels.
    return code == ZR_ERR_SMART_FILTER_ABILITY ? tr("K8607_ExceedSmartFilterAbility") : saveFailedText();
}
