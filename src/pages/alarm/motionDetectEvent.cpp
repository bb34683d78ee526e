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

namespace {

constexpr int kTimeoutMs = 5000;
// Abilities of ZRFUNCTION_OPTIONAL.
constexpr int kPeopleFilter = 151;
constexpr int kVehicleFilter = 153;
constexpr int kMotionFilter = 170;
constexpr int kSmartPlan = 181;

} // namespace

motionDetectEvent::motionDetectEvent(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_MOTION, parent)
{
    QWidget *extra = m_ui->widget_extra;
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
    m_whistle = new QCheckBox(tr("K8538_Whistle"), extra);
    m_whistle->setObjectName(QStringLiteral("cb_whistle"));
    m_audioLabel = new QLabel(tr("K8642_Audio_File"), extra);
    m_audioFile = new QComboBox(extra);
    m_audioFile->setObjectName(QStringLiteral("cb_audioFile"));
    m_repeatLabel = new QLabel(tr("K8595_NumTimes"), extra);
    m_repeat = new QLineEdit(extra);
    m_repeat->setObjectName(QStringLiteral("lineEdit_numTimes"));
    m_repeat->setValidator(new QIntValidator(CZRMotionFilterCfg::MinRepeat, CZRMotionFilterCfg::MaxRepeat, m_repeat));
    m_repeatRange = new QLabel(QStringLiteral("(%1~%2)").arg(CZRMotionFilterCfg::MinRepeat).arg(CZRMotionFilterCfg::MaxRepeat),
                               extra);
    grid->addWidget(m_peds, 0, 0);
    grid->addWidget(m_vehc, 0, 1);
    grid->addWidget(m_motion, 0, 2);
    grid->addWidget(m_warningLight, 1, 0);
    grid->addWidget(m_whistle, 1, 1);
    grid->addWidget(m_audioLabel, 2, 0);
    grid->addWidget(m_audioFile, 2, 1, 1, 2);
    grid->addWidget(m_repeatLabel, 3, 0);
    grid->addWidget(m_repeat, 3, 1);
    grid->addWidget(m_repeatRange, 3, 2);
    extra->show();
    connect(m_peds, &QCheckBox::toggled, this, &motionDetectEvent::OnPedsVehcChecked);
    connect(m_vehc, &QCheckBox::toggled, this, &motionDetectEvent::OnPedsVehcChecked);
    showFilterRecord(false);
    for (QCheckBox *box : {m_peds, m_vehc, m_motion})
        box->hide();
}

motionDetectEvent::~motionDetectEvent() = default;

bool motionDetectEvent::planClaimsMotion()
{
    if (!hasAbility(ZRFUNCTION_OPTIONAL, kSmartPlan))
        return false;
    ZRHandle cgi = 0;
    const RemoteConfigLoginInfo login = loginInfo();
    if (ZRCGIConfigCreate(&cgi, &login) != ZR_OK)
        return false;
    CZRSmartPlan plan;
    const bool claims = ZRCGIConfigGetSmartPlan(cgi, currentChannel(), &plan) == ZR_OK && plan.GetMotionFlag();
    ZRCGIConfigDelete(cgi);
    return claims;
}

bool motionDetectEvent::anyFilterVisible() const
{
    return !m_peds->isHidden() || !m_vehc->isHidden() || !m_motion->isHidden();
}

void motionDetectEvent::showFilterRecord(bool read)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_warningLight, m_whistle, m_audioLabel, m_audioFile,
                                                        m_repeatLabel, m_repeat, m_repeatRange})
        w->setVisible(read);
    if (!read)
        return;
    m_warningLight->setChecked(m_filter.GetWarningLight());
    m_whistle->setChecked(m_filter.GetWhistle());
    const QSignalBlocker block(m_audioFile);
    m_audioFile->clear();
    const QStringList files = m_filter.GetAudioFiles();
    for (int i = 0; i < files.size(); ++i)
        m_audioFile->addItem(files.at(i), i);
    PageForm::selectData(m_audioFile, m_filter.GetAudioFile());
    m_repeat->setText(QString::number(m_filter.GetRepeat()));
}

void motionDetectEvent::loadExtras(const CZRAlarmInfo &)
{
    const bool plan = !m_hosted && (hasAbility(ZRFUNCTION_OPTIONAL, kPeopleFilter) || hasAbility(ZRFUNCTION_OPTIONAL, kVehicleFilter))
        && planClaimsMotion();
    m_peds->setVisible(hasAbility(ZRFUNCTION_OPTIONAL, kPeopleFilter) && !plan);
    m_vehc->setVisible(hasAbility(ZRFUNCTION_OPTIONAL, kVehicleFilter) && !plan);
    m_motion->setVisible(hasAbility(ZRFUNCTION_OPTIONAL, kMotionFilter));
    m_peds->setEnabled(true);
    m_vehc->setEnabled(true);
    m_filterRead = false;
    if (anyFilterVisible()) {
        CZRMotionFilterCfg record(currentChannel());
        m_filterRead = readObject(ZR_CMD_GET_MOTIONFILTER, record, kTimeoutMs);
        if (m_filterRead) {
            m_filter = record;
            if (deviceInfo().GetDeviceType() != toInt(DeviceType::Camera)) {
                const quint32 cap = m_filter.GetCapability();
                if (!(cap & CZRMotionFilterCfg::VehicleFilter))
                    m_vehc->hide();
                if (!(cap & CZRMotionFilterCfg::MotionFilter))
                    m_motion->hide();
                if (cap & CZRMotionFilterCfg::FiltersFixed) {
                    m_peds->setEnabled(false);
                    m_vehc->setEnabled(false);
                }
            }
            m_peds->setChecked(m_filter.GetPeople());
            m_vehc->setChecked(m_filter.GetVehicle());
            m_motion->setChecked(m_filter.GetMotion());
        } else {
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

void motionDetectEvent::OnPedsVehcChecked()
{
    // Filtering targets needs the motion detection itself switched on.
    if ((m_peds->isChecked() || m_vehc->isChecked()) && m_ui->cb_enable->isEnabled())
        m_ui->cb_enable->setChecked(true);
}

bool motionDetectEvent::beforeSave()
{
    // The smart plan runs motion detection itself: switching the filters on here takes it over.
    const bool filters = (!m_peds->isHidden() && m_peds->isChecked()) || (!m_vehc->isHidden() && m_vehc->isChecked());
    if (!filters || m_hosted || !planClaimsMotion())
        return true;
    const QString text = tr("K8658_SmartPlanTips")
                             .arg(tr("K8662_SmartMotionDetection"), tr("K6062_MotionDetection"));
    return askYesNo(text);
}

bool motionDetectEvent::beforeWrite()
{
    const int channel = currentChannel();
    const int people = !m_peds->isHidden() && m_peds->isChecked() ? 1 : -1;
    const int vehicle = !m_vehc->isHidden() && m_vehc->isChecked() ? 2 : -1;
    return SmartRejectCheck(this, people, channel) == 1 && SmartRejectCheck(this, vehicle, channel) == 1;
}

int motionDetectEvent::writeExtra(const IZRConfig &)
{
    // Without a successful read the record holds nothing of the device's: writing it would
    // switch the device's filters off.
    if (!m_filterRead || !anyFilterVisible())
        return ZR_OK;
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
    PageForm::readNumber(m_repeat, &repeat, CZRMotionFilterCfg::MinRepeat, CZRMotionFilterCfg::MaxRepeat);
    record.SetRepeat(repeat);
    return ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_MOTIONFILTER, &record, nullptr, kTimeoutMs);
}

QString motionDetectEvent::failureText(int code) const
{
    // The device runs out of smart-filter capacity across its channels.
    return code == ZR_ERR_SMART_FILTER_ABILITY ? tr("K8607_ExceedSmartFilterAbility") : saveFailedText();
}
