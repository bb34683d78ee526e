/*
 * Edits the auxiliary analog outputs of a CZRCVBSCfg record through the SettingsPage load and save
 * cycle: setObject names the get and set commands, the interval is a bound field, and the output
 * combo and channel buttons are handled here. On each load beforeFill rebuilds the combo from the
 * record's outputs and afterFill shows the chosen output's channels and interval; before a save
 * collectExtra writes the selection and the channel ticks back. The combo's data is an output
 * type, not an index, so every lookup goes through GetAuxoutInfoByOutType. Only an output that
 * reports itself configurable lets its interval and channels be edited.
 */
#include "pages/channel/CVBSCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRCVBSCfg.h"
#include "ui_CVBSCfg.h"

namespace {

const CZRCVBSCfg &asCvbs(const IZRConfig &cfg)
{
    // The page is set up with setObject<CZRCVBSCfg>, so every record it is handed is cast to that
    // type.
    return static_cast<const CZRCVBSCfg &>(cfg);
}

} // namespace

CVBSCfg::CVBSCfg(QWidget *parent) : SettingsPage(parent), m_ui(std::make_unique<Ui::CVBSCfg>())
{
    m_ui->setupUi(this);
    setObject<CZRCVBSCfg>(ZR_CMD_GET_CVBS, ZR_CMD_SET_CVBS);
    // The interval belongs to the output the combo shows; an output that cannot be configured
    // keeps its own.
    FieldAccess interval{[this](const IZRConfig &cfg) {
                             // An empty QVariant leaves the interval blank when the combo shows no
                             // output.
                             const CZRAAuxoutInfo *out = shownOutput(asCvbs(cfg));
                             return out ? QVariant(out->GetInterval()) : QVariant();
                         },
                         [this](IZRConfig &cfg, const QVariant &value) {
                             auto &cvbs = static_cast<CZRCVBSCfg &>(cfg);
                             CZRAAuxoutInfo *out = cvbs.GetAuxoutInfoByOutType(m_ui->cb_outpt->currentData().toInt());
                             // The record is left untouched when the combo is empty or the output
                             // refuses configuration, so such an output saves with its own
                             // interval.
                             if (out && m_ui->cb_outpt->currentIndex() >= 0 && out->IsConfigurable())
                                 out->SetInterval(value.toInt());
                         }};
    m_interval = bindNumber(m_ui->le_interval, std::move(interval), CZRAAuxoutInfo::IntervalRange, m_ui->label_range);
    m_ui->widget_channels->setChannelCount(CZRAAuxoutInfo::MaxChannels);
    connect(m_ui->widget_channels, &channelsPanel::btnClicked, this, &CVBSCfg::channelBtnClicked);
    setPageWidgets(m_ui->label_note, m_ui->btn_save, m_ui->btn_refresh);
}

CVBSCfg::~CVBSCfg() = default;

const CZRAAuxoutInfo *CVBSCfg::shownOutput(const CZRCVBSCfg &cfg) const
{
    // An index of -1, from an empty combo or a selected output the list does not hold, yields null
    // instead of a lookup by stale data.
    if (m_ui->cb_outpt->currentIndex() < 0)
        return nullptr;
    return cfg.GetAuxoutInfoByOutType(m_ui->cb_outpt->currentData().toInt());
}

void CVBSCfg::beforeFill(const IZRConfig &object)
{
    const CZRCVBSCfg &cfg = asCvbs(object);
    QComboBox *combo = m_ui->cb_outpt;
    // Signals are blocked so clearing and refilling do not run on_cb_outpt_currentIndexChanged on
    // a half-built list.
    const QSignalBlocker block(combo);
    combo->clear();
    for (int i = 0; i < cfg.GetAuxoutCount(); ++i)
        combo->addItem(cfg.GetAuxoutInfoByIndex(i)->GetName(), cfg.GetAuxoutInfoByIndex(i)->GetOutType());
    // A selected output the list does not hold shows none; the save then keeps it.
    combo->setCurrentIndex(combo->findData(cfg.GetSelectedOutput()));
}

void CVBSCfg::afterFill(const IZRConfig &)
{
    showOutput();
}

bool CVBSCfg::editable(const IZRConfig &cfg) const
{
    // A record with no outputs cannot be saved.
    return asCvbs(cfg).GetAuxoutCount() > 0;
}

void CVBSCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    // Kept so showOutput can apply the same editing state again when the shown output changes.
    m_editing = enabled;
    const CZRAAuxoutInfo *out = object() ? shownOutput(asCvbs(*object())) : nullptr;
    // The output combo follows the editing state alone; the interval, the all box and the channel
    // buttons also need a configurable output.
    const bool configurable = enabled && out && out->IsConfigurable();
    m_ui->cb_outpt->setEnabled(enabled);
    m_ui->le_interval->setEnabled(configurable);
    m_ui->cb_all->setEnabled(configurable);
    m_ui->widget_channels->setEnabled(configurable);
}

void CVBSCfg::showOutput()
{
    const CZRAAuxoutInfo *out = object() ? shownOutput(asCvbs(*object())) : nullptr;
    channelsPanel *panel = m_ui->widget_channels;
    for (int c = 0; c < panel->channelCount(); ++c) {
        // A button shows only for a channel the output may show, and a hidden button is left
        // unchecked; with no output every button hides.
        const bool allowed = out && out->IsChannelAllowed(c);
        panel->setBtnVisible(c, allowed);
        panel->setBtnCheck(c, allowed && out->IsChannelSelected(c));
    }
    m_interval->show(out ? QVariant(out->GetInterval()) : QVariant());
    updateAllBox();
    // Applied again because the newly shown output may differ in whether it can be configured.
    setEditing(m_editing);
}

void CVBSCfg::updateAllBox()
{
    const channelsPanel *panel = m_ui->widget_channels;
    // Example: visible buttons 1 and 3 checked and 2 unchecked give all false; no visible button
    // leaves any false, so the all box is cleared either way.
    bool any = false;
    bool all = true;
    for (int c = 0; c < panel->channelCount(); ++c) {
        if (!panel->isBtnVisible(c))
            continue;
        any = true;
        all = all && panel->getBtnCheck(c);
    }
    m_ui->cb_all->setChecked(any && all);
}

void CVBSCfg::on_cb_outpt_currentIndexChanged(int)
{
    // Before the first load there is no record to show.
    if (!object())
        return;
    showOutput();
    updateModified();
}

void CVBSCfg::on_cb_all_clicked(bool checked)
{
    m_ui->widget_channels->setAllCheck(checked);
    updateModified();
}

void CVBSCfg::channelBtnClicked(int, bool)
{
    updateAllBox();
    updateModified();
}

bool CVBSCfg::collectExtra(IZRConfig &object)
{
    auto &cfg = static_cast<CZRCVBSCfg &>(object);
    if (m_ui->cb_outpt->currentIndex() < 0)
        return true; // no output picked: the device keeps its own
    // The chosen output type becomes the record's selection before its channels are written.
    cfg.SetSelectedOutput(m_ui->cb_outpt->currentData().toInt());
    CZRAAuxoutInfo *out = cfg.GetAuxoutInfoByOutType(cfg.GetSelectedOutput());
    if (!out || !out->IsConfigurable())
        return true;
    // Only channels the output allows are written; the others keep what the device sent.
    for (int c = 0; c < CZRAAuxoutInfo::MaxChannels; ++c)
        if (out->IsChannelAllowed(c))
            out->SetSelelctChannel(c, m_ui->widget_channels->getBtnCheck(c));
    return true;
}

bool CVBSCfg::hasPendingEdits() const
{
    if (!object() || m_ui->cb_outpt->currentIndex() < 0)
        return false;
    const CZRCVBSCfg &cfg = asCvbs(*object());
    // A different output picked counts as an edit on its own, before any channel is compared.
    if (m_ui->cb_outpt->currentData().toInt() != cfg.GetSelectedOutput())
        return true;
    const CZRAAuxoutInfo *out = shownOutput(cfg);
    if (!out)
        return false;
    for (int c = 0; c < CZRAAuxoutInfo::MaxChannels; ++c)
        if (out->IsChannelAllowed(c) && m_ui->widget_channels->getBtnCheck(c) != out->IsChannelSelected(c))
            return true;
    return false;
}
