/*
 * Adds the warning light to the common alarm page for occlusion events. The light's on switch and
 * flicker choice are bound through entryAccess, so the base page fills and reads them with the
 * rest of the entry. The light's weekly periods are kept apart in m_lightSchedule: it is set only
 * when the operator confirms the period dialog, written into the entry by readExtras and dropped
 * on every load. Copying to other channels carries the light settings only to targets that report
 * the light, and the periods only where their slots match.
 */
#include "pages/alarm/videoOcclusion.h"

#include "ui_AlarmEventPage.h"

#include "sdk/ZRErrors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

videoOcclusion::videoOcclusion(QWidget *parent)
    : AlarmEventPage(ZR_ALARM_OCCLUSION, parent)
{
    // The warning light and the button of its periods share a row.
    auto *lightRow = new QWidget(this);
    // No margins, so the check box and its button line up with the fields of the page's other
    // rows.
    auto *rowLayout = new QHBoxLayout(lightRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_light = new QCheckBox(tr("K9115_On"), lightRow);
    m_light->setObjectName(QStringLiteral("cb_warningLight"));
    m_lightPeriod = new QPushButton(tr("K6458_TimePeriods"), lightRow);
    m_lightPeriod->setObjectName(QStringLiteral("btn_warningLightPeriod"));
    rowLayout->addWidget(m_light);
    rowLayout->addWidget(m_lightPeriod);
    rowLayout->addStretch(1);
    addRow(tr("K8539_WarningLight"), lightRow);
    // Device values 0..3: steady, then low, medium and high flicker.
    m_flicker = addChoiceRow("cb_flicker", tr("K8537_FlickerFreq"),
                             {tr("K7060_NormallyOn"), tr("K7061_LowFlicker"), tr("K7062_MidFlicker"), tr("K7063_HighFlicker")});
    bindCheck(m_light, entryAccess(&CZRAlarmInfo::GetWarningLightOn, &CZRAlarmInfo::SetWarningLightOn));
    bindCombo(m_flicker, entryAccess(&CZRAlarmInfo::GetFlicker, &CZRAlarmInfo::SetFlicker));
    connect(m_lightPeriod, &QPushButton::clicked, this, &videoOcclusion::on_btn_warningLightPeriod_clicked);
}

videoOcclusion::~videoOcclusion() = default;

void videoOcclusion::loadExtras(const CZRAlarmInfo &entry)
{
    // Each entry starts with no pending periods; without this reset, periods confirmed for one
    // channel would be saved into the next one loaded.
    m_lightSchedule.reset();
    const bool light = entry.HasFlag(CZRAlarmInfo::WarningLightSupported);
    // Both rows hide together when the entry lacks the light flag; the check box row is hidden
    // through its parent, the row widget it shares with the period button.
    showRow(m_light->parentWidget(), light);
    showRow(m_flicker, light);
}

void videoOcclusion::on_btn_warningLightPeriod_clicked()
{
    // The light is armed by alarm periods, as the white light is.
    if (const CZRAlarmInfo *entry = currentEntry())
        editSchedule(m_lightSchedule, entry->WarningLightSchedule(), ZRDEFENSE_ALARM);
}

bool videoOcclusion::readExtras(CZRAlarmInfo &entry)
{
    if (m_lightSchedule)
        entry.WarningLightSchedule() = *m_lightSchedule;
    return true;
}

void videoOcclusion::writeFailed(int code)
{
    AlarmEventPage::writeFailed(code);
    // Only a bad-argument refusal drops the confirmed periods, so the next save sends the entry's
    // own periods; any other failure keeps them for another try.
    if (code == ZR_ERR_BAD_ARGUMENT)
        m_lightSchedule.reset();
}

bool videoOcclusion::copyInto(IZRConfig &target, const IZRConfig &source, int channel) const
{
    if (!AlarmEventPage::copyInto(target, source, channel))
        return false;
    // The source entry is the channel shown on this page, while the target entry is looked up by
    // the channel being copied to.
    const CZRAlarmInfo *from = static_cast<const CZRAlarmCfg &>(source).FindAlarmInfo(currentChannel());
    CZRAlarmInfo *to = static_cast<CZRAlarmCfg &>(target).FindAlarmInfo(channel);
    if (!from || !to || !to->HasFlag(CZRAlarmInfo::WarningLightSupported))
        return true;
    to->SetWarningLightOn(from->GetWarningLightOn());
    to->SetFlicker(from->GetFlicker());
    // Periods copy only between schedules with the same slots; otherwise the channel is noted as
    // skipped for its schedule, while the switch and flicker still copy.
    if (to->WarningLightSchedule().HasSameSlots(from->WarningLightSchedule()))
        to->WarningLightSchedule() = from->WarningLightSchedule();
    else
        noteCopySkipped(CopySkips::Schedule, channel);
    return true;
}
