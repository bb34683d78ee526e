#include "pages/alarm/lightdeter.h"

#include "ui_lightdeter.h"

#include "editors/ShowTimePeriod.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"

namespace {

const char *const kLightTypeKeys[] = {
    QT_TRANSLATE_NOOP("lightdeter", "K7060_NormallyOn"), QT_TRANSLATE_NOOP("lightdeter", "K7061_LowFlicker"),
    QT_TRANSLATE_NOOP("lightdeter", "K7062_MidFlicker"), QT_TRANSLATE_NOOP("lightdeter", "K7063_HighFlicker"),
};

} // namespace

lightdeter::lightdeter(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::lightdeter>())
{
    m_ui->setupUi(this);
    // Item data = the record's light type, NormallyOn..HighFlicker in order.
    for (int type = 0; type < int(sizeof kLightTypeKeys / sizeof *kLightTypeKeys); ++type)
        m_ui->cb_lightType->addItem(tr(kLightTypeKeys[type]), type);

    setObject<CZRLightDeterCfg>(ZR_CMD_GET_LIGHTDETER, ZR_CMD_SET_LIGHTDETER);
    bind(m_ui->cb_enable, &CZRLightDeterCfg::GetEnabled, &CZRLightDeterCfg::SetEnabled);
    bind(m_ui->cb_lightType, &CZRLightDeterCfg::GetLightType, &CZRLightDeterCfg::SetLightType);
    bind(m_ui->cb_tracking, &CZRLightDeterCfg::GetTracking, &CZRLightDeterCfg::SetTracking);
    bindNumber(m_ui->lineEdit_duration, &CZRLightDeterCfg::GetDuration, &CZRLightDeterCfg::SetDuration,
               CZRLightDeterCfg::DurationRange, m_ui->label_durationRange);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    setChannelWidgets(m_ui->cb_channels, m_ui->widget_preview, m_ui->btn_copy);
    // After the copy itself: the channels that kept their own schedule.
    connect(m_ui->btn_copy, &QAbstractButton::clicked, this, [this] {
        if (!m_copySkips.isEmpty())
            showNote(m_ui->labelNote, m_copySkips.text());
        m_copySkips.clear();
    });
}

lightdeter::~lightdeter() = default;

void lightdeter::afterFill(const IZRConfig &)
{
    m_schedule.reset();
}

bool lightdeter::editable(const IZRConfig &cfg) const
{
    const auto *light = zrconfig_cast<CZRLightDeterCfg>(&cfg);
    const bool supported = light && light->IsSupported();
    m_ui->btn_period->setEnabled(supported);
    return supported;
}

void lightdeter::on_btn_period_clicked()
{
    const CZRLightDeterCfg *cfg = lightCfg();
    if (!cfg)
        return;
    // The dialog edits a copy; the page keeps it and writes it with Save.
    CZRAlarmScheduleCfg schedule = m_schedule.value_or(cfg->Schedule());
    // The white light is armed by alarm periods.
    if (ShowTimePeriod::edit(this, schedule, ZRDEFENSE_ALARM)) {
        m_schedule = schedule;
        updateModified();
    }
}

void lightdeter::writeFailed(int code)
{
    // A schedule the device refused is not offered again.
    if (code == ZR_ERR_BAD_ARGUMENT)
        m_schedule.reset();
}

bool lightdeter::collectExtra(IZRConfig &cfg)
{
    if (m_schedule)
        static_cast<CZRLightDeterCfg &>(cfg).Schedule() = *m_schedule;
    return true;
}

bool lightdeter::copyInto(IZRConfig &target, const IZRConfig &source, int channel) const
{
    auto &to = static_cast<CZRLightDeterCfg &>(target);
    const auto &from = static_cast<const CZRLightDeterCfg &>(source);
    // A camera without a white light takes nothing; it is reported with the failures.
    if (!to.IsSupported())
        return false;
    ChannelPage::copyInto(target, source, channel);
    if (to.Schedule().HasSameSlots(from.Schedule()))
        to.Schedule() = from.Schedule();
    else
        m_copySkips.add(CopySkips::Schedule, channel);
    return true;
}
