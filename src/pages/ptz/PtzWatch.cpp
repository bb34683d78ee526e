/*
 * Edits the idle watch of dome channels. One record holds every channel, and m_channel picks the
 * entry that is shown and edited. Each bound field goes through infoField, which reaches
 * m_channel's entry at the moment of the read or write, so a channel change only needs a refill
 * from the record already held. beforeFill offers the modes the entry supports, and
 * refresh_mode_num offers the numbers of the chosen mode. collectExtra refuses an out-of-range
 * waiting time before a save.
 */
#include "pages/ptz/PtzWatch.h"

#include "pages/ptz/PtzChannels.h"
#include "sdk/ZRCommands.h"
#include "ui_PtzWatch.h"

namespace {

// The index is the watch mode number, which is also the item data of the mode combo.
const char *const kWatchModeKeys[CZRPTZWatchInfo::ModeCount] = {
    QT_TRANSLATE_NOOP("PtzWatch", "K0822_PTZHorRotation"),    QT_TRANSLATE_NOOP("PtzWatch", "K6702_frameScan"),
    QT_TRANSLATE_NOOP("PtzWatch", "K6703_RandomScan"),        QT_TRANSLATE_NOOP("PtzWatch", "K6704_PatrolScan"),
    QT_TRANSLATE_NOOP("PtzWatch", "K0824_PTZPattern_Pattern"), QT_TRANSLATE_NOOP("PtzWatch", "K6447_Preset"),
    QT_TRANSLATE_NOOP("PtzWatch", "K6706_PanoramaScan"),      QT_TRANSLATE_NOOP("PtzWatch", "K6707_VerticalScan"),
    QT_TRANSLATE_NOOP("PtzWatch", "K0823_PTZLineScan"),
};

} // namespace

PtzWatch::PtzWatch(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::PtzWatch>())
{
    m_ui->setupUi(this);
    using I = CZRPTZWatchInfo;
    setObject<CZRPTZWatchCfg>(ZR_CMD_GET_PTZ_WATCH, ZR_CMD_SET_PTZ_WATCH);
    // Both commands take the record as their output argument.
    setObjectArgs(ObjectArg::Output, ObjectArg::Output);
    bindCheck(m_ui->checkBox_beginWatch,
              infoField([](const I &i) { return i.GetEnabled(); }, [](I &i, const QVariant &v) { i.SetEnabled(v.toBool()); }));
    bindNumber(m_ui->lineEdit_watchWaitTime,
               infoField([](const I &i) { return i.GetWaitTime(); }, [](I &i, const QVariant &v) { i.SetWaitTime(v.toInt()); }),
               I::WaitTimeRange, m_ui->label_waitTimeRange);
    bindCombo(m_ui->comboBox_watchMode,
              infoField([](const I &i) { return i.GetWatchMode(); }, [](I &i, const QVariant &v) { i.SetWatchMode(v.toInt()); }));
    // Written only while shown: a mode without numbers keeps the stored number.
    bindCombo(m_ui->comboBox_watchModeNum, infoField([](const I &i) { return i.GetWatchModeNumber(); },
                                                     [](I &i, const QVariant &v) { i.SetWatchModeNumber(v.toInt()); }));
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_save, m_ui->pushButton_refreshData);
    // PtzChannels::fill adds the channels with signals blocked, so this slot does not run on the
    // first fill; loadExtra sets m_channel itself.
    connect(m_ui->comboBox_channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PtzWatch::channel_changed);
    connect(m_ui->comboBox_watchMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PtzWatch::mode_changed);
}

PtzWatch::~PtzWatch() = default;

FieldAccess PtzWatch::infoField(std::function<QVariant(const CZRPTZWatchInfo &)> get,
                                std::function<void(CZRPTZWatchInfo &, const QVariant &)> set)
{
    // Both lambdas read m_channel when they are called, not when they are bound. A missing entry
    // gives an invalid QVariant on read and skips the write.
    return FieldAccess{[this, get](const IZRConfig &cfg) {
                           const CZRPTZWatchInfo *info = shownInfo(cfg);
                           return info ? get(*info) : QVariant();
                       },
                       [this, set](IZRConfig &cfg, const QVariant &v) {
                           auto *watch = zrconfig_cast<CZRPTZWatchCfg>(&cfg);
                           if (CZRPTZWatchInfo *info = watch ? watch->Info(m_channel) : nullptr)
                               set(*info, v);
                       }};
}

const CZRPTZWatchInfo *PtzWatch::shownInfo(const IZRConfig &cfg) const
{
    const auto *watch = zrconfig_cast<CZRPTZWatchCfg>(&cfg);
    return watch ? watch->Info(m_channel) : nullptr;
}

bool PtzWatch::loadExtra()
{
    PtzChannels::fill(m_ui->comboBox_channel, session().channelCount());
    // Invalid current data converts to 0, and qMax keeps the channel from going negative.
    m_channel = qMax(0, m_ui->comboBox_channel->currentData().toInt());
    // With no channels the load reports failure.
    return m_ui->comboBox_channel->count() > 0;
}

bool PtzWatch::editable(const IZRConfig &cfg) const
{
    // A channel the record has no entry for cannot be saved.
    return shownInfo(cfg) != nullptr;
}

void PtzWatch::beforeFill(const IZRConfig &cfg)
{
    const CZRPTZWatchInfo *info = shownInfo(cfg);
    const QSignalBlocker block(m_ui->comboBox_watchMode);
    m_ui->comboBox_watchMode->clear();
    // Without an entry the mode list stays empty, and refresh_mode_num gets no entry and so a
    // count of 0, which hides the number row.
    for (int mode = 0; info && mode < CZRPTZWatchInfo::ModeCount; ++mode)
        if (info->Get_watch_mode(mode))
            m_ui->comboBox_watchMode->addItem(tr(kWatchModeKeys[mode]), mode);
    refresh_mode_num(info, info ? info->GetWatchMode() : -1, info ? info->GetWatchModeNumber() : 0);
}

bool PtzWatch::collectExtra(IZRConfig &)
{
    // A waiting time outside the dome's range is refused here, never brought into it.
    QLineEdit *wait = m_ui->lineEdit_watchWaitTime;
    bool number = false;
    const int seconds = wait->text().trimmed().toInt(&number);
    // The check applies only while the field is visible and enabled. Text like "abc" fails toInt
    // and is refused just like a number outside the range.
    if (wait->isVisibleTo(this) && wait->isEnabled() && (!number || !CZRPTZWatchInfo::WaitTimeRange.contains(seconds))) {
        showNote(noteLabel(), tr("K9665_WatchWaitTimeRange"));
        wait->setFocus();
        return false;
    }
    return true;
}

void PtzWatch::afterFill(const IZRConfig &cfg)
{
    if (!shownInfo(cfg))
        showNote(noteLabel(), tr("K9111_LoadFailed"));
}

void PtzWatch::refresh_mode_num(const CZRPTZWatchInfo *info, int mode, int number)
{
    QComboBox *numbers = m_ui->comboBox_watchModeNum;
    const QSignalBlocker block(numbers);
    numbers->clear();
    const int count = info ? info->ModeNumberCount(mode) : 0;
    // Numbers run from 1 to count, with item data equal to the number: a count of 4 gives items 1
    // to 4.
    for (int n = 1; n <= count; ++n)
        numbers->addItem(QString::number(n), n);
    PageForm::selectData(numbers, number);
    // When selectData leaves nothing selected, for example number 7 with a count of 4, the first
    // item (1) is chosen.
    if (count > 0 && numbers->currentIndex() < 0)
        numbers->setCurrentIndex(0);
    numbers->setVisible(count > 0);
    m_ui->label_watchModeNum->setVisible(count > 0);
}

void PtzWatch::channel_changed(int index)
{
    bool ok = false;
    const int channel = m_ui->comboBox_channel->itemData(index).toInt(&ok);
    // An index without item data, such as -1 from a cleared combo, changes nothing.
    if (!ok)
        return;
    m_channel = channel;
    // The record holds every channel: the choice only shows another entry of it.
    if (const IZRConfig *cfg = object()) {
        setEditing(editable(*cfg));
        fill(*cfg);
    }
}

void PtzWatch::mode_changed(int index)
{
    const IZRConfig *cfg = object();
    const CZRPTZWatchInfo *info = cfg ? shownInfo(*cfg) : nullptr;
    const int mode = m_ui->comboBox_watchMode->itemData(index).toInt();
    // Back on the stored mode, the stored number comes back too.
    const int number = info && info->GetWatchMode() == mode ? info->GetWatchModeNumber() : 1;
    // For any mode other than the stored one, the number passed is 1.
    refresh_mode_num(info, mode, number);
    // The number combo was refilled with its signals blocked, so updateModified is called here
    // once both combos have changed.
    updateModified();
}
