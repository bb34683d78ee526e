/*
 * Edits one channel's snapshot settings. The picture format, resolution and quality are bound
 * straight to the channel's record. The enable flag, interval and count are bound through
 * whichever mode cb_snapmode selects. Switching modes collects the shown fields into the working
 * copy m_work and refills the page from it with m_switching set, so the combo lists and the
 * working copy survive the switch. collectExtra merges the working copy's modes into the record
 * being collected, and afterFill resets the copy after each load. Copy reads each chosen channel
 * from the device, applies copyChannel and stops at the first channel that fails.
 */
#include "pages/storage/SnapCfg.h"

#include "editors/CopyToChannels.h"
#include "editors/ShowTimePeriod.h"
#include "sdk/ZRCommands.h"
#include "shell/PictureQuality.h"
#include "shell/ResolutionLabel.h"
#include "ui_SnapCfg.h"

namespace {

using Info = CZRSnapChannelInfo;

// Mode names by the mode's value.
const char *const kModeKeys[ZR_SNAPMODE_COUNT] = {
    QT_TRANSLATE_NOOP("SnapCfg", "snapTriggerManual"), QT_TRANSLATE_NOOP("SnapCfg", "snapTriggerPeriod"),
    QT_TRANSLATE_NOOP("SnapCfg", "K6478_EventTriggeredSnapshot"), QT_TRANSLATE_NOOP("SnapCfg", "K6479_AlarmSnapshot"),
    QT_TRANSLATE_NOOP("SnapCfg", "K6409_TimePicture"), QT_TRANSLATE_NOOP("SnapCfg", "Initizeing")};
// Unit names by the unit's value, longest first.
const char *const kUnitKeys[ZR_TIMEUNIT_COUNT] = {
    QT_TRANSLATE_NOOP("SnapCfg", "K6590_Day"), QT_TRANSLATE_NOOP("SnapCfg", "K6799_Hour"),
    QT_TRANSLATE_NOOP("SnapCfg", "K6262_Min"), QT_TRANSLATE_NOOP("SnapCfg", "K3554_Second"),
    QT_TRANSLATE_NOOP("SnapCfg", "K6446_MS")};

// Finds the record of the channel the config names as current. Returns null when cfg is not a
// CZRSnapCfg or holds no record for that channel.
const Info *channelOf(const IZRConfig &cfg)
{
    const auto *snap = zrconfig_cast<CZRSnapCfg>(&cfg);
    return snap ? snap->FindSnapChannel(snap->GetCurChannel()) : nullptr;
}

// Reuses the const lookup. The const_cast is what lets callers holding a non-const config write
// through the result.
Info *channelOf(IZRConfig &cfg)
{
    return const_cast<Info *>(channelOf(static_cast<const IZRConfig &>(cfg)));
}

// A field of the channel's record: format, resolution or quality.
FieldAccess channelAccess(int (Info::*get)() const, void (Info::*set)(int))
{
    // With no channel record the getter yields an invalid QVariant and the setter writes nothing.
    return FieldAccess{[get](const IZRConfig &cfg) {
                           const Info *info = channelOf(cfg);
                           return info ? QVariant((info->*get)()) : QVariant();
                       },
                       [set](IZRConfig &cfg, const QVariant &v) {
                           if (Info *info = channelOf(cfg))
                               (info->*set)(v.toInt());
                       }};
}

// Whether a target channel can take a mode as the source has it; the mode copied into it.
bool copyMode(const CZRSnapMode &from, CZRSnapMode &to)
{
    // Checked before any write: the target must support the source's chosen unit and have the same
    // schedule slots. Where both modes carry a snap count, the source count must also lie in
    // SnapNumRange.
    if (!to.IsSupportTimeUnit(from.GetTimeUnit()) || !to.Schedule().HasSameSlots(from.Schedule())
        || (to.HasSnapNum() && from.HasSnapNum() && !CZRSnapMode::SnapNumRange.contains(from.GetSnapNum())))
        return false;
    // Only units both modes support are looked at, and each such interval must fit the target's
    // range for that unit. For example, a source hourly interval of 5 is copied only if the
    // target's hour range contains 5.
    for (int u = 0; u < ZR_TIMEUNIT_COUNT; ++u) {
        if (!from.IsSupportTimeUnit(u) || !to.IsSupportTimeUnit(u))
            continue;
        if (!to.IntervalRange(u).contains(from.GetInterval(u)))
            return false;
        to.SetInterval(u, from.GetInterval(u));
    }
    // The enable flag, unit, count (where both have one) and schedule follow only after every
    // interval has passed.
    to.SetEnable(from.IsEnable());
    to.SetTimeUnit(from.GetTimeUnit());
    if (to.HasSnapNum() && from.HasSnapNum())
        to.SetSnapNum(from.GetSnapNum());
    to.Schedule() = from.Schedule();
    return true;
}

// The source channel's settings into a target that can take all of them; false leaves the
// target unwritten.
bool copyChannel(const Info &from, Info &to)
{
    // A resolution below MaskedResolutionTypes must be one the target offers. A type at or above
    // it is taken only when the target already stores that very type.
    const int type = from.GetResolution();
    const bool resolution = (type < Info::MaskedResolutionTypes && to.IsSupportResolution(type)) || type == to.GetResolution();
    if (!to.IsSupportPicFormat(from.GetPicFormat()) || !resolution || !to.IsSupportPicQuality(from.GetPicQuality()))
        return false;
    // Each source mode needs a mode of the same value in the target, and that mode must take the
    // copy. One missing or refused mode fails the whole channel.
    for (int i = 0; i < from.GetSnapModeCount(); ++i) {
        const CZRSnapMode &mode = *from.GetSnapMode(i);
        CZRSnapMode *target = to.FindSnapMode(mode.GetMode());
        if (!target || !copyMode(mode, *target))
            return false;
    }
    // The channel's picture fields are written only after every mode has been copied.
    to.SetPicFormat(from.GetPicFormat());
    to.SetResolution(type);
    to.SetPicQuality(from.GetPicQuality());
    return true;
}

} // namespace

SnapCfg::SnapCfg(QWidget *parent) : ChannelPage(parent), m_ui(std::make_unique<Ui::SnapCfg>())
{
    m_ui->setupUi(this);
    // Loads with ZR_CMD_GET_SNAPCFG and saves with ZR_CMD_SET_SNAPCFG.
    setObject<CZRSnapCfg>(ZR_CMD_GET_SNAPCFG, ZR_CMD_SET_SNAPCFG);
    bindCheck(m_ui->cb_enable, modeAccess([](const CZRSnapMode &m) { return QVariant(m.IsEnable()); },
                                          [](CZRSnapMode &m, const QVariant &v) { m.SetEnable(v.toBool()); }));
    bindCombo(m_ui->cb_format, channelAccess(&Info::GetPicFormat, &Info::SetPicFormat));
    bindCombo(m_ui->cb_resolution, channelAccess(&Info::GetResolution, &Info::SetResolution));
    bindCombo(m_ui->cb_quality, channelAccess(&Info::GetPicQuality, &Info::SetPicQuality));
    // The interval in the unit chosen in cb_timeIntervalUnit, within that unit's bounds.
    m_interval = bindNumber(m_ui->lineEdit_interval,
                            modeAccess([this](const CZRSnapMode &m) { return QVariant(m.GetInterval(m_unit)); },
                                       [this](CZRSnapMode &m, const QVariant &v) { m.SetInterval(m_unit, v.toInt()); }),
                            ZRRange{0, 0}, m_ui->label_intervalRange);
    // The count has one fixed range for every mode. The interval above starts at {0,0} and gets
    // its real bounds per unit from showUnitRange.
    m_count = bindNumber(m_ui->lineEdit_count,
                         modeAccess([](const CZRSnapMode &m) { return QVariant(m.GetSnapNum()); },
                                    [](CZRSnapMode &m, const QVariant &v) { m.SetSnapNum(v.toInt()); }),
                         CZRSnapMode::SnapNumRange, m_ui->label_countRange);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    // Copy is the page's own: it stops at the first channel that fails.
    setChannelWidgets(m_ui->cb_channel, nullptr, nullptr);
}

SnapCfg::~SnapCfg() = default;

// The mode is looked up by m_mode on every read and write, not when the binding is built. That
// lets one binding follow whichever mode is selected. A missing channel or mode gives an invalid
// value and no write.
FieldAccess SnapCfg::modeAccess(std::function<QVariant(const CZRSnapMode &)> get,
                                std::function<void(CZRSnapMode &, const QVariant &)> set) const
{
    // The mode shown on the page, in whichever copy of the channel's record.
    return FieldAccess{[this, get](const IZRConfig &cfg) {
                           const Info *info = channelOf(cfg);
                           const CZRSnapMode *mode = info ? info->FindSnapMode(m_mode) : nullptr;
                           return mode ? get(*mode) : QVariant();
                       },
                       [this, set](IZRConfig &cfg, const QVariant &v) {
                           Info *info = channelOf(cfg);
                           if (CZRSnapMode *mode = info ? info->FindSnapMode(m_mode) : nullptr)
                               set(*mode, v);
                       }};
}

// Looks in m_work, not in the loaded record, so dialog and unit edits land in the working copy.
CZRSnapMode *SnapCfg::workMode()
{
    Info *info = channelOf(m_work);
    return info ? info->FindSnapMode(m_mode) : nullptr;
}

const CZRSnapMode *SnapCfg::workMode() const
{
    // The const overload delegates to the non-const lookup, which changes nothing.
    return const_cast<SnapCfg *>(this)->workMode();
}

void SnapCfg::fillChannels()
{
    ChannelPage::fillChannels();
    // The copy button is shown only when more than one channel can take a copy.
    m_ui->btn_copy->setVisible(copyChannelCount() > 1);
}

// --- filling ------------------------------------------------------------------------------------

void SnapCfg::beforeFill(const IZRConfig &cfg)
{
    const Info *info = channelOf(cfg);
    // Without a channel record the page's lists are left as they were.
    if (!info)
        return;
    // The three channel combos and the mode list are rebuilt only on a load. During a mode switch
    // the channel fields keep what was typed. The signal blockers stop clearing and refilling from
    // firing change slots.
    if (!m_switching) {
        {
            const QSignalBlocker block(m_ui->cb_format);
            m_ui->cb_format->clear();
            // JPEG is the only format listed, and the list stays empty when the channel does not
            // support it.
            if (info->IsSupportPicFormat(Info::JpegFormat))
                m_ui->cb_format->addItem(QStringLiteral("JPEG"), Info::JpegFormat);
        }
        const QSignalBlocker blockResolution(m_ui->cb_resolution);
        m_ui->cb_resolution->clear();
        // Every resolution type below the mask is listed when the channel supports it, labelled by
        // ResolutionTypeLabel.
        for (int type = 0; type < Info::MaskedResolutionTypes; ++type)
            if (info->IsSupportResolution(type))
                m_ui->cb_resolution->addItem(ResolutionTypeLabel(type), type);
        // A size beyond the offer mask is listed as the one the channel stores.
        const int stored = info->GetResolution();
        // A stored size beyond the mask is added only when ResolutionTypeSize knows it.
        if (stored >= Info::MaskedResolutionTypes && ResolutionTypeSize(stored).isValid())
            m_ui->cb_resolution->addItem(ResolutionTypeLabel(stored), stored);
        const QSignalBlocker blockQuality(m_ui->cb_quality);
        m_ui->cb_quality->clear();
        for (int q = 0; q < PictureQualityCount; ++q)
            if (info->IsSupportPicQuality(q))
                m_ui->cb_quality->addItem(PictureQualityText(q), q);
        fillModes(*info);
    }
    // If the channel has no mode matching m_mode, the unit becomes -1 and the unit list is rebuilt
    // from a default-built mode.
    const CZRSnapMode *mode = info->FindSnapMode(m_mode);
    if (!mode) {
        m_unit = -1;
        fillUnits(CZRSnapMode());
        return;
    }
    // On a switch this unit comes from the working copy's mode.
    m_unit = mode->GetTimeUnit();
    fillUnits(*mode);
    showUnitRange(*mode);
    // The count row appears only for modes that carry a snap count.
    const bool count = mode->HasSnapNum();
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_count), static_cast<QWidget *>(m_ui->lineEdit_count),
                       static_cast<QWidget *>(m_ui->label_countRange)})
        w->setVisible(count);
}

void SnapCfg::fillModes(const Info &info)
{
    const QSignalBlocker block(m_ui->cb_snapmode);
    m_ui->cb_snapmode->clear();
    for (int i = 0; i < info.GetSnapModeCount(); ++i) {
        const int mode = info.GetSnapMode(i)->GetMode();
        const bool known = mode >= 0 && mode < ZR_SNAPMODE_COUNT;
        // The item data is the mode value. Values outside kModeKeys get the unknown label rather
        // than indexing past the table.
        m_ui->cb_snapmode->addItem(known ? tr(kModeKeys[mode]) : tr("K3564_Unknown"), mode);
    }
    // The mode shown before stays in front where the channel has it.
    if (!PageForm::selectData(m_ui->cb_snapmode, m_mode) && m_ui->cb_snapmode->count() > 0)
        m_ui->cb_snapmode->setCurrentIndex(0);
    // m_mode is kept in step with the combo, or -1 when the channel lists no modes. Because
    // signals are blocked, setting the index here does not reach
    // on_cb_snapmode_currentIndexChanged.
    m_mode = m_ui->cb_snapmode->count() > 0 ? m_ui->cb_snapmode->currentData().toInt() : -1;
}

void SnapCfg::fillUnits(const CZRSnapMode &mode)
{
    const QSignalBlocker block(m_ui->cb_timeIntervalUnit);
    m_ui->cb_timeIntervalUnit->clear();
    // Only the units the mode supports are offered, in kUnitKeys order, and each item's data is
    // the unit value.
    for (int unit = 0; unit < ZR_TIMEUNIT_COUNT; ++unit)
        if (mode.IsSupportTimeUnit(unit))
            m_ui->cb_timeIntervalUnit->addItem(tr(kUnitKeys[unit]), unit);
    PageForm::selectData(m_ui->cb_timeIntervalUnit, m_unit);
}

void SnapCfg::showUnitRange(const CZRSnapMode &mode)
{
    // A unit the mode does not support gets the range {0,0}.
    setNumberRange(m_interval, mode.IsSupportTimeUnit(m_unit) ? mode.IntervalRange(m_unit) : ZRRange{0, 0});
}

void SnapCfg::afterFill(const IZRConfig &cfg)
{
    // A load (or the read-back of a save) starts the working copy afresh; a mode change keeps it.
    if (!m_switching)
        m_work = static_cast<const CZRSnapCfg &>(cfg);
}

bool SnapCfg::editable(const IZRConfig &cfg) const
{
    const Info *info = channelOf(cfg);
    // A channel is editable only when its record exists and lists at least one mode.
    return info && info->GetSnapModeCount() > 0;
}

void SnapCfg::setEditing(bool enabled)
{
    ChannelPage::setEditing(enabled);
    // These controls are not bound fields, so they are enabled and disabled here alongside the
    // base page's fields.
    for (QWidget *w : {static_cast<QWidget *>(m_ui->cb_snapmode), static_cast<QWidget *>(m_ui->cb_timeIntervalUnit),
                       static_cast<QWidget *>(m_ui->btn_defencePeriod), static_cast<QWidget *>(m_ui->btn_copy)})
        w->setEnabled(enabled);
}

// --- editing ------------------------------------------------------------------------------------

void SnapCfg::on_cb_snapmode_currentIndexChanged(int index)
{
    bool ok = false;
    const int mode = m_ui->cb_snapmode->itemData(index).toInt(&ok);
    // Invalid item data, nothing loaded yet, or re-selecting the shown mode changes nothing.
    if (!ok || !object() || mode == m_mode)
        return;
    // The shown mode's edits go into the working copy; the next mode is shown from it.
    collect(m_work);
    m_mode = mode;
    // m_switching makes beforeFill skip rebuilding the lists and afterFill keep m_work. It must be
    // cleared again once fill returns, or the next load would keep stale lists and a stale working
    // copy.
    m_switching = true;
    fill(m_work);
    m_switching = false;
    updateModified();
}

void SnapCfg::on_cb_timeIntervalUnit_currentIndexChanged(int index)
{
    bool ok = false;
    const int unit = m_ui->cb_timeIntervalUnit->itemData(index).toInt(&ok);
    CZRSnapMode *mode = workMode();
    // Ignored when the data is invalid, when the shown mode is not in the working copy, or when
    // the unit is unchanged.
    if (!ok || !mode || unit == m_unit)
        return;
    // What was typed for the unit left is kept for it; the edit shows the chosen unit's interval.
    QVariant typed;
    // Only a value the field reads successfully is stored under the old unit. m_unit then moves
    // before the range and value are shown, so both follow the new unit.
    if (m_interval->read(&typed))
        mode->SetInterval(m_unit, typed.toInt());
    m_unit = unit;
    showUnitRange(*mode);
    m_interval->show(mode->GetInterval(unit));
    updateModified();
}

void SnapCfg::on_btn_defencePeriod_clicked()
{
    // With no shown mode in the working copy, the period dialog is not opened.
    CZRSnapMode *mode = workMode();
    if (!mode)
        return;
    // The dialog edits a copy; confirmed, it replaces the mode's periods until Save.
    CZRAlarmScheduleCfg schedule = mode->Schedule();
    if (ShowTimePeriod::edit(this, schedule, ZRDEFENSE_NORMAL)) {
        mode->Schedule() = schedule;
        updateModified();
    }
}

// This always returns true, so it never blocks a collect. Modes other than the shown one are
// replaced whole by their working copies. For the shown mode the bound fields are already
// collected, so only the other units' intervals, the unit and the schedule come from here. For
// example, with minutes shown, the minute interval comes from the field and the other units'
// intervals come from m_work.
bool SnapCfg::collectExtra(IZRConfig &cfg)
{
    Info *info = channelOf(cfg);
    const Info *work = channelOf(m_work);
    // If the channel is missing from either record, nothing is merged.
    if (!info || !work)
        return true;
    for (int i = 0; i < info->GetSnapModeCount(); ++i) {
        CZRSnapMode &mode = *info->GetSnapMode(i);
        const CZRSnapMode *edited = work->FindSnapMode(mode.GetMode());
        // A mode missing from the working copy keeps its collected values.
        if (!edited)
            continue;
        if (mode.GetMode() != m_mode) {
            mode = *edited;
            continue;
        }
        // The shown mode: its fields are in already; the unit and the periods are kept here.
        for (int u = 0; u < ZR_TIMEUNIT_COUNT; ++u)
            if (u != m_unit)
                mode.SetInterval(u, edited->GetInterval(u));
        // An unsupported m_unit, such as -1, leaves the stored unit alone.
        if (mode.IsSupportTimeUnit(m_unit))
            mode.SetTimeUnit(m_unit);
        mode.Schedule() = edited->Schedule();
    }
    return true;
}

bool SnapCfg::hasPendingEdits() const
{
    const auto *held = zrconfig_cast<CZRSnapCfg>(object());
    if (!held)
        return false;
    const CZRSnapMode *mode = workMode();
    // Pending means the working copy differs from the loaded record, or the shown unit differs
    // from the one the mode stores.
    return m_work != *held || (mode && mode->IsSupportTimeUnit(m_unit) && mode->GetTimeUnit() != m_unit);
}

// --- copy ---------------------------------------------------------------------------------------

void SnapCfg::on_btn_copy_clicked()
{
    const auto *held = zrconfig_cast<CZRSnapCfg>(object());
    // The source is the channel as loaded, not m_work, so unsaved edits are not copied.
    const Info *source = held ? held->FindSnapChannel(currentChannel()) : nullptr;
    if (!source || !deviceHandle())
        return;
    // The current channel is skipped if it comes back among the targets.
    const QVector<int> targets = CopyToChannels::chooseChannels(this, copyChannelCount(), currentChannel(), copyExcluded());
    int copied = 0;
    for (int channel : targets) {
        if (channel == currentChannel())
            continue;
        // Each target is read as the device holds it; the first that fails ends the copy.
        const QVector<int> failed = CopyToChannels::runAs<CZRSnapCfg>(
            deviceHandle(), {channel}, {ZR_CMD_GET_SNAPCFG, ZR_CMD_SET_SNAPCFG},
            [](int c) {
                // The request only names the channel to be read.
                CZRSnapCfg cfg;
                cfg.SetCurChannel(c);
                return cfg;
            },
            [source](CZRSnapCfg &cfg, int c) {
                Info *target = cfg.FindSnapChannel(c);
                // Fails when the device's record lacks the channel or copyChannel refuses it.
                return target && copyChannel(*source, *target);
            });
        if (!failed.isEmpty()) {
            showNote(noteLabel(), saveFailedText());
            CopyToChannels::reportFailures(this, failed);
            return;
        }
        ++copied;
    }
    // The success note appears only if at least one channel was copied. Choosing no targets shows
    // nothing.
    if (copied > 0)
        showNote(noteLabel(), saveSucceededText());
}
