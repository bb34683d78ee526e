/*
 * Edits the dome's caption settings: three combos are bound to getter/setter pairs of the caption
 * record, which the GET and SET commands read and write. beforeFill rebuilds each combo from the
 * record's support flags and shows the azimuth row only when the dome reports one.
 */
#include "pages/ptz/PtzOSDCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRPTZOSDCfg.h"
#include "ui_PtzOSDCfg.h"

namespace {

// Display options 0..4: off, on, and shown for a while after a change.
const char *const kCaptionOptionKeys[CZRPTZOSDCfg::OptionCount] = {
    QT_TRANSLATE_NOOP("PtzOSDCfg", "K0070_Close"),
    QT_TRANSLATE_NOOP("PtzOSDCfg", "K6411_Open"),
    QT_TRANSLATE_NOOP("PtzOSDCfg", "K8201_Show2Seconds"),
    QT_TRANSLATE_NOOP("PtzOSDCfg", "K8202_Show5Seconds"),
    QT_TRANSLATE_NOOP("PtzOSDCfg", "K8203_Show10Seconds"),
};

} // namespace

PtzOSDCfg::PtzOSDCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::PtzOSDCfg>())
{
    m_ui->setupUi(this);
    using O = CZRPTZOSDCfg;
    setObject<O>(ZR_CMD_GET_PTZ_OSD, ZR_CMD_SET_PTZ_OSD);
    // Both commands take the record as their output argument.
    setObjectArgs(ObjectArg::Output, ObjectArg::Output);
    bind(m_ui->comboBox_shot, &O::GetZoomDisplay, &O::SetZoomDisplay);
    // Hidden on a dome without azimuth: the kit then leaves the stored choice as read.
    bind(m_ui->comboBox_azimuth, &O::GetAzimuthDisplay, &O::SetAzimuthDisplay);
    bind(m_ui->comboBox_presetCaption, &O::GetPresetTitleDisplay, &O::SetPresetTitleDisplay);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_save, m_ui->pushButton_refresh);
}

PtzOSDCfg::~PtzOSDCfg() = default;

void PtzOSDCfg::beforeFill(const IZRConfig &cfg)
{
    const auto *osd = zrconfig_cast<CZRPTZOSDCfg>(&cfg);
    // A record of another type leaves the combos as they were.
    if (!osd)
        return;
    // Item data is the option number, not the row: with option 1 unsupported, option 2 sits in row
    // 1 but keeps data 2.
    const auto offer = [this](QComboBox *combo, auto supports) {
        // The blocker keeps clear and addItem from emitting change signals while the list is
        // rebuilt.
        const QSignalBlocker block(combo);
        combo->clear();
        for (int n = 0; n < CZRPTZOSDCfg::OptionCount; ++n)
            if (supports(n))
                combo->addItem(tr(kCaptionOptionKeys[n]), n);
    };
    offer(m_ui->comboBox_shot, [osd](int n) { return osd->Get_zoom_support_time(n); });
    offer(m_ui->comboBox_azimuth, [osd](int n) { return osd->Get_azimuth_support_time(n); });
    offer(m_ui->comboBox_presetCaption, [osd](int n) { return osd->Get_presetTitle_support_time(n); });
    m_ui->comboBox_azimuth->setVisible(osd->GetAzimuthPresent());
    m_ui->label_azimuth->setVisible(osd->GetAzimuthPresent());
}
