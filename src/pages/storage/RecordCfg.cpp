/*
 * Edits one channel's recording settings: most fields are bound through FieldAccess pairs that
 * find the record config's entry for its current channel on each read and write, while the weekly
 * schedule widget is filled and read by hand. loadExtra decides whether the page loads at all and
 * whether ANR is offered; afterFill shows or hides fields by the device's ability bits and loads
 * the schedule; collectExtra writes the schedule back and hasPendingEdits compares it with the
 * stored one. copyInto carries what the operator can see of the current channel over to another
 * channel.
 */
#include "pages/storage/RecordCfg.h"

#include "editors/ShowTimePeriodWidget.h"
#include "sdk/ZRCommands.h"
#include "sdk/config/CZRAbilityFunctionOption.h"
#include "sdk/config/CZRRecordCfg.h"
#include "shell/RemoteConfigContainer.h"
#include "ui_RecordCfg.h"

namespace {

using R = CZRRecordCfg;
using Info = CZRRecChannelInfo;

constexpr int kCameraType = 101;
constexpr int kRecordPageQuery = 35;  // the per-channel page query of a camera
constexpr int kAllKinds = ZRDEFENSE_NORMAL | ZRDEFENSE_MOTION | ZRDEFENSE_ALARM;
// The bound the pre-record field starts with; afterFill narrows its upper end to the device's own
// maximum.
constexpr ZRRange kPreRecordBound{0, 3600};

// A field of the related channel's data.
FieldAccess infoAccess(std::function<QVariant(const Info &)> get, std::function<void(Info &, const QVariant &)> set)
{
    // Both sides look up the channel entry on every call, so they follow channel switches; without
    // a record config or an entry for its channel the read gives an empty QVariant and the write
    // does nothing.
    return FieldAccess{[get](const IZRConfig &cfg) {
                           const auto *r = zrconfig_cast<R>(&cfg);
                           const Info *info = r ? r->FindRecChannel(r->GetChannel()) : nullptr;
                           return info ? get(*info) : QVariant();
                       },
                       [set](IZRConfig &cfg, const QVariant &v) {
                           auto *r = zrconfig_cast<R>(&cfg);
                           if (Info *info = r ? r->FindRecChannel(r->GetChannel()) : nullptr)
                               set(*info, v);
                       }};
}

FieldAccess optionAccess(int bit)
{
    // The write changes only the given bit, e.g. options 0b0101 with bit 0b0010 set gives 0b0111,
    // and with bit 0b0100 cleared gives 0b0001.
    return infoAccess([bit](const Info &i) { return QVariant(bool(i.options & bit)); },
                      [bit](Info &i, const QVariant &v) { i.options = v.toBool() ? i.options | bit : i.options & ~bit; });
}

// The related channel's record mode, held in the modes the object carries.
FieldAccess modeAccess()
{
    // The mode lives in the object's RecordCtrl per channel, not in the channel entry, so it
    // cannot go through infoAccess.
    return FieldAccess{[](const IZRConfig &cfg) {
                           const auto *r = zrconfig_cast<R>(&cfg);
                           return r ? QVariant(r->RecordCtrl().GetChannelRecType(r->GetChannel())) : QVariant();
                       },
                       [](IZRConfig &cfg, const QVariant &v) {
                           if (auto *r = zrconfig_cast<R>(&cfg))
                               r->RecordCtrl().SetChannelRecType(r->GetChannel(), v.toInt());
                       }};
}

} // namespace

RecordCfg::RecordCfg(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::RecordCfg>())
{
    m_ui->setupUi(this);
    setObject<R>(ZR_CMD_GET_RECORDCFG, ZR_CMD_SET_RECORDCFG);
    bindRadio({{m_ui->rd_close, ZRRECCTRL_STOP}, {m_ui->rd_manual, ZRRECCTRL_MANUAL}, {m_ui->rd_setting, ZRRECCTRL_SCHEDULE}},
              modeAccess());
    bindCheck(m_ui->cb_mainstream, optionAccess(Info::MainStream));
    bindCheck(m_ui->cb_substrream, optionAccess(Info::SubStream));
    bindCheck(m_ui->cb_eventstreamtype, optionAccess(Info::EventStream));
    bindNumber(m_ui->lineEdit_len,
               infoAccess([](const Info &i) { return QVariant(i.packMinutes); }, [](Info &i, const QVariant &v) { i.packMinutes = v.toInt(); }),
               R::PackRange, m_ui->label_lenRange, OutOfRange::KeepStored);
    // The pre-record field is kept so afterFill can change its range once the device's maximum is
    // known.
    m_preRecord = bindNumber(m_ui->lineEdit_prerecord,
                             infoAccess([](const Info &i) { return QVariant(i.preRecordSeconds); },
                                        [](Info &i, const QVariant &v) { i.preRecordSeconds = v.toInt(); }),
                             kPreRecordBound, m_ui->label_prerecordRange, OutOfRange::KeepStored);
    bindCheck(m_ui->cb_redundancy, optionAccess(Info::Redundant));
    bindCheck(m_ui->checkBoxANR,
              infoAccess([](const Info &i) { return QVariant(i.anrOn); }, [](Info &i, const QVariant &v) { i.anrOn = v.toBool(); }));
    setPageWidgets(m_ui->label_note, m_ui->btn_save, m_ui->btn_refresh);
    setChannelWidgets(m_ui->cb_channel, nullptr, m_ui->btn_copy);

    ShowTimePeriodWidget *week = m_ui->widget_time;
    week->setDayCount(ShowTimePeriodWidget::MaxDays);
    const auto kinds = kindRows();
    for (const auto &k : kinds) {
        // One colour feeds both the legend label and the schedule lane of the same kind, so they
        // always match.
        const QString colour = kindColour(k.kind);
        k.legend->setStyleSheet(QStringLiteral("background-color: ") + colour);
        week->setKindColour(k.kind, colour);
        const int kind = k.kind;
        // A kind box acts as a choice of the kind being edited, not as an on/off setting.
        connect(k.box, &QCheckBox::clicked, this, [this, kind] { chooseKind(kind); });
    }
    chooseKind(ZRDEFENSE_NORMAL);
    // The schedule is not a bound field, so its edits must mark the page modified themselves.
    connect(week, &ShowTimePeriodWidget::scheduleEdited, this, &RecordCfg::updateModified);
    for (QCheckBox *box : {m_ui->cb_mainstream, m_ui->cb_substrream, m_ui->cb_eventstreamtype})
        connect(box, &QCheckBox::clicked, this, [this, box] { streamClicked(box); });
    for (QAbstractButton *mode : {static_cast<QAbstractButton *>(m_ui->rd_setting), static_cast<QAbstractButton *>(m_ui->rd_manual),
                                  static_cast<QAbstractButton *>(m_ui->rd_close)})
        connect(mode, &QAbstractButton::toggled, this, &RecordCfg::showModeGroup);
}

RecordCfg::~RecordCfg() = default;

// The order is normal, motion, alarm; afterFill takes the first offered kind in this order as the
// fallback edit kind.
std::array<RecordCfg::KindRow, 3> RecordCfg::kindRows() const
{
    return {{{m_ui->cb_normal, m_ui->label_normal_color, ZRDEFENSE_NORMAL},
             {m_ui->cb_detection, m_ui->label_detection_color, ZRDEFENSE_MOTION},
             {m_ui->cb_alarm, m_ui->label_alarm_color, ZRDEFENSE_ALARM}}};
}

// Each colour comes from "custom.ini" with the literal as fallback; any kind other than motion or
// alarm gets the normal colour.
QString RecordCfg::kindColour(int kind)
{
    switch (kind) {
    case ZRDEFENSE_MOTION: return ShowTimePeriodWidget::iniColour(QStringLiteral("Color/ColorMD"), QStringLiteral("#0CBFC2")).name();
    case ZRDEFENSE_ALARM: return ShowTimePeriodWidget::iniColour(QStringLiteral("Color/ColorAlarm"), QStringLiteral("#7D0000")).name();
    default: return ShowTimePeriodWidget::iniColour(QStringLiteral("Color/ColorNormal"), QStringLiteral("#2E8B57")).name();
    }
}

bool RecordCfg::loadExtra()
{
    if (!ChannelPage::loadExtra())
        return false;
    // A camera says per channel whether it offers this page. A load that fails here leaves the
    // form, the schedule with it, as it was; a good one fills the schedule anew.
    if (session().deviceType() == kCameraType
        && IsFishEyeFunctionShown(deviceHandle(), currentChannel(), kRecordPageQuery) != 1)
        return false;
    m_anrOption = session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_ANR);
    // A camera can have the option yet never shows the box; collectExtra still depends on
    // m_anrOption alone.
    m_anrOffered = m_anrOption && session().deviceType() != kCameraType;
    return true;
}

void RecordCfg::afterFill(const IZRConfig &cfg)
{
    const auto &record = static_cast<const R &>(cfg);
    const int ability = record.GetAbility();
    const bool streams = ability & R::StreamChoice;
    m_ui->cb_mainstream->setVisible(streams);
    m_ui->cb_substrream->setVisible(streams);
    // The event stream needs both the stream choice and the device offering it.
    m_ui->cb_eventstreamtype->setVisible(streams && record.GetEventStreamOffered());
    if (ability & R::SeveralStreams)
        m_ui->cb_mainstream->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_len), static_cast<QWidget *>(m_ui->lineEdit_len),
                       static_cast<QWidget *>(m_ui->label_lenUnit), static_cast<QWidget *>(m_ui->label_lenRange)})
        w->setVisible(ability & R::PackShown);
    // Combined with the current state so a page that is not editable is not enabled by this line.
    m_ui->lineEdit_len->setEnabled(m_ui->lineEdit_len->isEnabled() && (ability & R::PackEditable));
    m_ui->cb_redundancy->setVisible(ability & R::RedundantOffered);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_prerecord), static_cast<QWidget *>(m_ui->lineEdit_prerecord),
                       static_cast<QWidget *>(m_ui->label_prerecordUnit), static_cast<QWidget *>(m_ui->label_prerecordRange)})
        w->setVisible(ability & R::PreRecordShown);
    // Replaces the upper end of the initial 0 to 3600 bound with the device's maximum.
    setNumberRange(m_preRecord, {0, record.GetMaxPreRecord()});
    m_ui->btn_copy->setVisible(record.GetCopyOffered());

    // The kinds the device records: their legend rows and lanes.
    const auto kinds = kindRows();
    ShowTimePeriodWidget *week = m_ui->widget_time;
    // 0 means no kind is offered; the kinds themselves are nonzero, so the first offered one
    // replaces it.
    int firstKind = 0;
    for (const auto &k : kinds) {
        const bool offered = record.IsSupportGuard(k.kind);
        k.box->setVisible(offered);
        k.legend->setVisible(offered);
        week->setLaneVisible(offered, k.kind);
        if (offered && !firstKind)
            firstKind = k.kind;
    }
    const Info *info = record.FindRecChannel(record.GetChannel());
    // A channel without an entry shows an empty schedule.
    week->setSchedule(info ? info->schedule : CZRAlarmScheduleCfg());
    week->resetRows();
    week->refresh();
    // If the kind being edited is not offered, editing moves to the first offered one; with none
    // offered it stays.
    if (!record.IsSupportGuard(week->editKind()) && firstKind)
        chooseKind(firstKind);

    // ANR: shown where the device has it, usable where the channel can fill gaps.
    m_ui->checkBoxANR->setVisible(m_anrOffered);
    // The box is usable only with ANR offered, a channel entry that can fill gaps, and the
    // schedule radio enabled.
    m_ui->checkBoxANR->setEnabled(m_anrOffered && info && info->anrAvailable && m_ui->rd_setting->isEnabled());
    showModeGroup();
}

void RecordCfg::chooseKind(int kind)
{
    m_ui->cb_normal->setChecked(kind == ZRDEFENSE_NORMAL);
    m_ui->cb_detection->setChecked(kind == ZRDEFENSE_MOTION);
    m_ui->cb_alarm->setChecked(kind == ZRDEFENSE_ALARM);
    m_ui->widget_time->setEditKind(kind);
}

void RecordCfg::streamClicked(QCheckBox *box)
{
    const auto *record = static_cast<const R *>(object());
    if (record && (record->GetAbility() & R::SeveralStreams))
        return; // the streams are independent
    // One stream at a time: the clicked one, which stays checked when it was the only one.
    for (QCheckBox *other : {m_ui->cb_mainstream, m_ui->cb_substrream, m_ui->cb_eventstreamtype})
        other->setChecked(other == box);
}

void RecordCfg::showModeGroup()
{
    // The schedule group is usable only when schedule mode is both selectable and chosen.
    m_ui->groupBox->setEnabled(m_ui->rd_setting->isEnabled() && m_ui->rd_setting->isChecked());
}

bool RecordCfg::collectExtra(IZRConfig &cfg)
{
    auto &record = static_cast<R &>(cfg);
    Info *info = record.FindRecChannel(record.GetChannel());
    // Without an entry for the channel there is nothing to write, and the save still goes on.
    if (!info)
        return true;
    info->schedule = m_ui->widget_time->schedule();
    // The third ANR flag is cleared only on a device without the ANR option; a camera that has
    // the option keeps it although it shows no ANR box.
    if (!m_anrOption)
        info->anrKeep = false;
    return true;
}

bool RecordCfg::hasPendingEdits() const
{
    const auto *record = static_cast<const R *>(object());
    const Info *info = record ? record->FindRecChannel(record->GetChannel()) : nullptr;
    // Only the schedule is compared here; without a loaded object or channel entry nothing is
    // pending.
    return info && info->schedule != m_ui->widget_time->schedule();
}

void RecordCfg::setEditing(bool enabled)
{
    ChannelPage::setEditing(enabled);
    m_ui->widget_time->setEnabled(enabled);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->cb_normal), static_cast<QWidget *>(m_ui->cb_detection),
                       static_cast<QWidget *>(m_ui->cb_alarm)})
        w->setEnabled(enabled);
    // Run after the base so the group follows whatever enabled state the base left on the schedule
    // radio.
    showModeGroup();
}

bool RecordCfg::copyInto(IZRConfig &target, const IZRConfig &source, int channel) const
{
    auto &to = static_cast<R &>(target);
    const auto &from = static_cast<const R &>(source);
    Info *dest = to.FindRecChannel(channel);
    const Info *src = from.FindRecChannel(from.GetChannel());
    // False when either channel has no entry, so nothing is copied to that channel.
    if (!dest || !src)
        return false;
    // The schedule only fits days of the same slots; whether the target can fill gaps is its own.
    if (!dest->schedule.HasSameSlots(src->schedule))
        return false;
    // What the operator can see of the channel travels, nothing else: the mode, the streams
    // where they can be chosen, pack duration where it can be set, pre-record and redundancy
    // where they are shown.
    const int ability = from.GetAbility();
    // The mode is always copied, whatever the ability bits say.
    to.RecordCtrl().SetChannelRecType(channel, from.RecordCtrl().GetChannelRecType(from.GetChannel()));
    // Replaces only the given bits, e.g. dest 0b1010, src 0b0101 and bits 0b0011 give (0b1010 &
    // ~0b0011) | (0b0101 & 0b0011) = 0b1001.
    const auto copyBits = [&](int bits) { dest->options = (dest->options & ~bits) | (src->options & bits); };
    if (ability & R::StreamChoice)
        copyBits(Info::MainStream | Info::SubStream | Info::EventStream);
    if ((ability & R::PackShown) && (ability & R::PackEditable))
        dest->packMinutes = src->packMinutes;
    if (ability & R::PreRecordShown)
        dest->preRecordSeconds = src->preRecordSeconds;
    if (ability & R::RedundantOffered)
        copyBits(Info::Redundant);
    dest->schedule = src->schedule;
    // ANR stays off on a target channel that cannot fill gaps, even when the source has it on.
    dest->anrOn = src->anrOn && dest->anrAvailable;
    dest->anrKeep = src->anrKeep;
    return true;
}
