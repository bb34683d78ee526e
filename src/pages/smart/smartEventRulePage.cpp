/*
 * Implements the shared page behind every rule-based smart event kind, shaped by a SmartKindSpec.
 * It builds the form, binds the event-wide checkboxes and the interval to the channel's event, and
 * writes per-rule values (sensitivity, threshold, percent, direction, loitering measures) straight
 * into the base class's edited event. On a load, fillDrawing takes the event, refills the rule
 * list and shows the chosen rule, whose selection refreshes the sliders and directions and
 * switches the drawn shape. Saving collects the sliders and the kind's extras, puts the edits into
 * the outgoing config, and confirmSave then asks the device about each filter and the enable
 * before anything is sent.
 */
#include "pages/smart/smartEventRulePage.h"

#include "editors/ptzLinkDlg.h"
#include "editors/copyLinkage.h"
#include "editors/EditorLimits.h"
#include "infra/DrawGraph.h"
#include "infra/ZRSliderWithEdit.h"
#include "infra/channelsPanel.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRChnModeCfgEx.h"
#include "shell/SmartChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Event = CZRSmartEventBase;

// Ability numbers under ZRFUNCTION_OPTIONAL; beforeFill shows each filter checkbox only when its
// option is present.
constexpr int kPedestrianOption = 152; // function options that offer the target filters
constexpr int kVehicleOption = 154;
// The extended ability set: the device says which analog channels carry analytics in its smart
// channel records (command 161, as the channel mode page edits them).
constexpr int kExtendedAbilities = 168;

// The crossing directions in the order offered, with their device values.
const struct
{
    const char *text;
    int value;
} kDirections[] = {{"A<->B", Event::Both}, {"A->B", Event::AToB}, {"A<-B", Event::BToA}};

} // namespace

// The form is built first, because binding and the page and channel widgets all take the widgets
// it creates.
smartEventRulePage::smartEventRulePage(const SmartKindSpec &spec, QWidget *parent)
    : smartEventBase(spec.shape, parent), m_spec(spec)
{
    buildForm();
    // The whole collection is read and written with the spec's commands.
    setObject<CZRSmartEvent>(spec.readCommand, spec.writeCommand);
    bindCheck(m_enable, eventAccess(&Event::GetEnable, &Event::SetEnable));
    bindCheck(m_track, eventAccess(&Event::GetTrack, &Event::SetTrack));
    bindCheck(m_peds, eventAccess(&Event::GetPedestrianFilter, &Event::SetPedestrianFilter));
    bindCheck(m_vehc, eventAccess(&Event::GetVehicleFilter, &Event::SetVehicleFilter));
    // The field is kept so beforeFill can narrow the 0..600 range to the collection's own limits
    // on every load.
    m_intervalField = bindNumber(m_interval, eventAccess(&Event::GetInterval, &Event::SetInterval), ZRRange{0, 600},
                                 m_intervalRange, OutOfRange::KeepStored);
    setPageWidgets(m_note, m_save, m_refresh);
    setChannelWidgets(m_channels, m_preview, nullptr);
    // Must follow setChannelWidgets, as the base requires.
    setUpSmartOverlay();
    // A kind without a shape draws nothing over the picture.
    if (spec.shape < 0 && overlay())
        overlay()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // What the kind has of the linkage: the lights and the whistle, auto-tracking.
    unsigned rows = ~0u;
    // Worked case: with neither Lights nor WarningLight, both the Whistle and WarningLight bits
    // are cleared; with WarningLight alone only Whistle is cleared. Every other row stays set from
    // ~0u.
    if (!has(SmartKindSpec::Lights))
        rows &= ~((1u << LinkageModel::Whistle) | (has(SmartKindSpec::WarningLight) ? 0u : 1u << LinkageModel::WarningLight));
    if (!has(SmartKindSpec::AutoTrack))
        rows &= ~(1u << LinkageModel::AutoTrack);
    setKindLinkage(rows);
    // Texts are set once here; changeEvent repeats this on each language change.
    retranslate();
}

smartEventRulePage::~smartEventRulePage() = default;

// Creates a slider, its bound edit and a label parented to the page; the label's key is stored and
// it joins m_labels so retranslate can translate it. buildForm places the three widgets later.
smartEventRulePage::RuleSlider smartEventRulePage::makeSlider(const QString &name, const char *editName, const char *key)
{
    RuleSlider s;
    s.slider = new ZRSliderWithEdit(this);
    s.slider->setObjectName(name);
    s.slider->setOrientation(Qt::Horizontal);
    s.edit = new QLineEdit(this);
    s.edit->setObjectName(QLatin1String(editName));
    s.edit->setMaximumWidth(50);
    s.slider->setBoundEdit(s.edit);
    s.label = new QLabel(this);
    s.label->setProperty("textKey", QByteArray(key));
    s.label->setBuddy(s.edit);
    m_labels << s.label;
    return s;
}

void smartEventRulePage::buildForm()
{
    const QString suffix = QLatin1String(m_spec.suffix);
    const auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // The main widgets carry the kind's suffix where it has one.
    const auto suffixed = [&suffix](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name) + suffix);
        return w;
    };
    const auto label = [this](const char *key) {
        auto *l = new QLabel(this);
        l->setProperty("textKey", QByteArray(key));
        m_labels << l;
        return l;
    };
    // The static_casts only narrow back the QWidget pointer the lambdas return.
    m_channels = static_cast<QComboBox *>(suffixed(new QComboBox(this), "cb_channels"));
    m_enable = static_cast<QCheckBox *>(suffixed(new QCheckBox(this), "cb_enable"));
    m_track = static_cast<QCheckBox *>(suffixed(new QCheckBox(this), "cb_track"));
    m_track->hide();
    m_peds = static_cast<QCheckBox *>(named(new QCheckBox(this), "cb_peds"));
    m_vehc = static_cast<QCheckBox *>(named(new QCheckBox(this), "cb_vehc"));
    // The filters start hidden; beforeFill decides on each load whether they are shown.
    m_peds->hide();
    m_vehc->hide();
    m_rules = static_cast<QComboBox *>(suffixed(new QComboBox(this), "cb_warnning"));
    m_directions = static_cast<QComboBox *>(named(new QComboBox(this), "cb_direct"));
    m_sensitivity = makeSlider(QStringLiteral("hs_sensitive") + suffix, "lineEdit_sensitive", QT_TR_NOOP("K6249_Sensitivity"));
    // A slider the kind lacks stays a RuleSlider with no slider, and every later use tests
    // s.slider before touching it.
    if (has(SmartKindSpec::Threshold))
        m_threshold = makeSlider(QStringLiteral("hs_threshold") + suffix, "lineEdit_threshold", QT_TR_NOOP("K6494_TimeThreshold"));
    if (has(SmartKindSpec::Percent))
        m_percent = makeSlider(QLatin1String(m_spec.percentName), "lineEdit_percent", QT_TR_NOOP("K6495_Percent"));
    // The loitering boxes exist only for Wander; later code tests m_journey alone for all three.
    if (has(SmartKindSpec::Wander)) {
        m_journey = static_cast<QCheckBox *>(named(new QCheckBox(this), "cb_journey"));
        m_offsets = static_cast<QCheckBox *>(named(new QCheckBox(this), "cb_offsets"));
        m_weight = static_cast<QCheckBox *>(named(new QCheckBox(this), "cb_weight"));
    }
    m_interval = static_cast<QLineEdit *>(named(new QLineEdit(this), "lineEdit_interval"));
    m_interval->setMaximumWidth(60);
    m_intervalRange = new QLabel(this);
    m_draw = static_cast<QPushButton *>(named(new QPushButton(this), "btn_draw"));
    m_clear = static_cast<QPushButton *>(named(new QPushButton(this), "btn_clear"));
    m_period = static_cast<QPushButton *>(named(new QPushButton(this), "btn_period"));
    m_copy = static_cast<QPushButton *>(suffixed(new QPushButton(this), "btn_copy"));
    // The save button is the page's one, by its plain name.
    m_save = static_cast<QPushButton *>(named(new QPushButton(this), "btn_save"));
    m_refresh = static_cast<QPushButton *>(suffixed(new QPushButton(this), "btn_refresh"));
    m_note = static_cast<QLabel *>(named(new QLabel(this), "labelNote"));
    m_note->setMaximumWidth(256);
    m_note->setWordWrap(true);
    m_preview = named(new QWidget(this), "labelPreview");
    m_preview->setMinimumSize(352, 288);
    m_preview->setStyleSheet(QStringLiteral("background-color: black;"));
    m_presets = static_cast<QComboBox *>(named(new QComboBox(this), "cb_preset"));
    m_presets->setMinimumWidth(120);
    auto *presetLabel = label(QT_TR_NOOP("K8631_SmartPreset"));
    // The base must hold the block before setUpLinkageSchedules connects its schedule buttons.
    auto *link = new LinkageBlock(this);
    setLinkageBlock(link);
    setUpLinkageSchedules();
    // Only kinds with target filters get the preset row, and setPresetRow decides when it is
    // shown; every other kind hides both widgets for good.
    if (has(SmartKindSpec::Filters)) {
        setPresetRow(m_presets, presetLabel);
    } else {
        m_presets->hide();
        presetLabel->hide();
    }

    auto *page = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(label(QT_TR_NOOP("K0478_Channel")));
    top->addWidget(m_channels);
    top->addStretch();
    page->addLayout(top);

    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(m_preview, 1);
    auto *drawRow = new QHBoxLayout;
    drawRow->addWidget(m_draw);
    drawRow->addWidget(m_clear);
    drawRow->addStretch();
    left->addLayout(drawRow);
    middle->addLayout(left, 1);
    // Shapeless kinds keep both buttons in the layout, hidden.
    if (m_spec.shape < 0) {
        m_draw->hide();
        m_clear->hide();
    }

    // The row counter moves on only after a row is placed, so rows a kind lacks leave no gaps in
    // the grid.
    auto *form = new QGridLayout;
    int row = 0;
    form->addWidget(m_enable, row++, 0, 1, 3);
    form->addWidget(m_track, row++, 0, 1, 3);
    auto *filters = new QHBoxLayout;
    filters->addWidget(m_peds);
    filters->addWidget(m_vehc);
    filters->addWidget(presetLabel);
    filters->addWidget(m_presets);
    filters->addStretch();
    form->addLayout(filters, row++, 0, 1, 3);
    m_rulesLabel = label(QT_TR_NOOP("K6492_WarningSurfaces"));
    form->addWidget(m_rulesLabel, row, 0);
    form->addWidget(m_rules, row++, 1, 1, 2);
    // The picker is hidden but still filled, so the one rule stays selected and is edited.
    if (has(SmartKindSpec::OneRule)) {
        m_rulesLabel->hide();
        m_rules->hide();
    }
    m_directionsLabel = label(QT_TR_NOOP("K6493_Direction"));
    form->addWidget(m_directionsLabel, row, 0);
    form->addWidget(m_directions, row++, 1, 1, 2);
    if (!has(SmartKindSpec::Directions)) {
        m_directionsLabel->hide();
        m_directions->hide();
    }
    for (const RuleSlider &s : {m_sensitivity, m_threshold, m_percent}) {
        if (!s.slider)
            continue;
        form->addWidget(s.label, row, 0);
        form->addWidget(s.slider, row, 1);
        form->addWidget(s.edit, row++, 2);
    }
    // The hidden sensitivity is still connected and still collected on save.
    if (has(SmartKindSpec::NoSensitivity)) {
        m_sensitivity.label->hide();
        m_sensitivity.slider->hide();
        m_sensitivity.edit->hide();
    }
    // Derived pages add their own widgets here through kindArea().
    m_kindArea = new QVBoxLayout;
    form->addLayout(m_kindArea, row++, 0, 1, 3);
    if (m_journey) {
        auto *measures = new QHBoxLayout;
        measures->addWidget(m_journey);
        measures->addWidget(m_offsets);
        measures->addWidget(m_weight);
        measures->addStretch();
        form->addLayout(measures, row++, 0, 1, 3);
    }
    form->addWidget(label(QT_TR_NOOP("K6253_Interval")), row, 0);
    auto *interval = new QHBoxLayout;
    interval->addWidget(m_interval);
    interval->addWidget(m_intervalRange);
    interval->addStretch();
    form->addLayout(interval, row++, 1, 1, 2);
    form->addWidget(m_period, row++, 0, 1, 2, Qt::AlignLeft);
    // The stretch below the last row keeps the form packed at the top.
    form->setRowStretch(row, 1);
    middle->addLayout(form, 1);
    page->addLayout(middle, 1);
    page->addWidget(link);
    auto *copyRow = new QHBoxLayout;
    copyRow->addWidget(m_copy);
    copyRow->addStretch();
    page->addLayout(copyRow);

    connect(m_rules, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &smartEventRulePage::on_cb_warnning_currentIndexChanged);
    connect(m_directions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &smartEventRulePage::on_cb_direct_currentIndexChanged);
    connect(m_draw, &QPushButton::clicked, this, &smartEventRulePage::on_btn_draw_clicked);
    connect(m_clear, &QPushButton::clicked, this, &smartEventRulePage::on_btn_clear_clicked);
    connect(m_period, &QPushButton::clicked, this, &smartEventRulePage::on_btn_period_clicked);
    connect(m_copy, &QPushButton::clicked, this, &smartEventRulePage::on_btn_copy_clicked);
    connect(link->ptzButton(), &QPushButton::clicked, this, &smartEventRulePage::on_btn_ptz_clicked);
    // A value typed into an edit is taken as a released slider.
    const auto released = [this](const RuleSlider &s, void (smartEventRulePage::*slot)()) {
        if (!s.slider)
            return;
        connect(s.slider, &QSlider::sliderReleased, this, slot);
        connect(s.edit, &QLineEdit::editingFinished, this, slot);
    };
    released(m_sensitivity, &smartEventRulePage::on_hs_sensitive_sliderReleased);
    released(m_threshold, &smartEventRulePage::on_hs_threshold_sliderReleased);
    released(m_percent, &smartEventRulePage::on_hs_proportion_sliderReleased);
    for (QCheckBox *box : {m_journey, m_offsets, m_weight})
        if (box)
            connect(box, &QCheckBox::clicked, this, &smartEventRulePage::wanderChanged);
    // stateChanged also fires on changes made in code, such as the load's fill or
    // updateFilterState clearing the boxes, so OnPedsVehcChecked runs then too.
    connect(m_peds, &QCheckBox::stateChanged, this, &smartEventRulePage::OnPedsVehcChecked);
    connect(m_vehc, &QCheckBox::stateChanged, this, &smartEventRulePage::OnPedsVehcChecked);
    connect(m_enable, &QCheckBox::stateChanged, this, &smartEventRulePage::on_cb_enable_stateChanged);
}

// Labels are translated from their stored key; QT_TR_NOOP at creation only marks those keys, and
// tr here translates them in the current language.
void smartEventRulePage::retranslate()
{
    for (QLabel *l : m_labels)
        l->setText(tr(l->property("textKey").toByteArray().constData()));
    m_enable->setText(tr("K6235_Enable"));
    m_peds->setText(tr("K8500_HumanBodyFilter"));
    m_vehc->setText(tr("K8501_VehcFilter"));
    m_draw->setText(tr("K6491_PlotArea"));
    m_clear->setText(tr("K3550_Clear"));
    m_period->setText(tr("K6458_TimePeriods"));
    m_copy->setText(tr("K6257_Copy"));
    m_save->setText(tr("K0009_Save"));
    m_refresh->setText(tr("K0414_Refresh"));
    if (m_journey) {
        m_journey->setText(tr("K6564_Journey"));
        m_offsets->setText(tr("K6565_Offset"));
        m_weight->setText(tr("K6566_Weight"));
    }
}

void smartEventRulePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    smartEventBase::changeEvent(event);
}

// Decides whether the current channel runs analytics. It is true unless the device has the
// extended ability, is not the type beforeFill treats as a camera, and the channel is analog; only
// then is the smart channel record read, and a failed read fails the load.
bool smartEventRulePage::loadExtra()
{
    if (!smartEventBase::loadExtra())
        return false;
    m_smartChannel = true;
    const SessionFacts &s = session();
    if (s.hasAbility(ZRFUNCTION_OPTIONAL, kExtendedAbilities) && s.deviceType() != 101
        && s.isAnalogChannel(currentChannel())) {
        CZRSmartChannel channels;
        if (!readObject(ZR_CMD_GET_SMARTCHANNEL, channels))
            return false;
        // The channel is smart only when the device has any smart analog channel and lists this
        // one.
        m_smartChannel = channels.GetSmartAnalogChannelMaxCount() > 0 && channels.IsSmartChannel(currentChannel());
    }
    return true;
}

// Editable only for a smart channel whose event exists and has at least one rule.
bool smartEventRulePage::channelEditable(const IZRConfig &cfg) const
{
    const auto &events = static_cast<const CZRSmartEvent &>(cfg);
    const Event *e = events.GetSmartEvent(currentChannel());
    return m_smartChannel && e && e->GetRuleCount() > 0;
}

void smartEventRulePage::beforeFill(const IZRConfig &cfg)
{
    const auto &events = static_cast<const CZRSmartEvent &>(cfg);
    const Event *e = events.GetSmartEvent(currentChannel());
    const SessionFacts &s = session();
    const bool camera = s.deviceType() == 101;
    // A filter is offered when the device supports it and, on a recorder, the event says so.
    const auto offered = [&](int option, Event::Ability bit) {
        // On a camera the device ability alone is enough; on other devices the event's own ability
        // bit must also be set.
        return e && has(SmartKindSpec::Filters) && s.hasAbility(ZRFUNCTION_OPTIONAL, option) && (camera || e->HasAbility(bit));
    };
    m_peds->setVisible(offered(kPedestrianOption, Event::PedestrianFilter));
    m_vehc->setVisible(offered(kVehicleOption, Event::VehicleFilter));
    // Worked case: limits -5 and 3 give 0..3; limits 10 and 4 give 10..10, so the range never
    // inverts.
    const int low = std::max(0, events.GetIntervalMin());
    const int high = std::max(low, events.GetIntervalMax());
    setNumberRange(m_intervalField, ZRRange{low, high});
}

void smartEventRulePage::fillDrawing(const IZRConfig &cfg)
{
    const auto &events = static_cast<const CZRSmartEvent &>(cfg);
    // Read before takeEvent replaces the event, so after a refresh the operator stays on the same
    // rule number when it still exists.
    const int previous = m_rules->currentIndex();
    takeEvent(events);
    const Event *e = editedEvent();
    {
        // Blocked so clearing and refilling triggers no rule switch against a half-built list; the
        // one switch is made at the end.
        const QSignalBlocker block(m_rules);
        m_rules->clear();
        for (int i = 0; e && i < e->GetRuleCount(); ++i)
            m_rules->addItem(QString::number(i + 1), i);
        // Worked case: previous 2 with four rules keeps 2; previous 2 with two rules falls to 0;
        // no rules gives -1.
        m_rules->setCurrentIndex(previous >= 0 && previous < m_rules->count() ? previous : (m_rules->count() ? 0 : -1));
    }
    if (e) {
        showLinkage(events, *e);
        showKind(*e);
    } else if (linkage())
        linkage()->hide();
    updateFilterState();
    // Called directly because the signal was blocked during the refill.
    on_cb_warnning_currentIndexChanged(m_rules->currentIndex());
}

void smartEventRulePage::setEditing(bool enabled)
{
    smartEventBase::setEditing(enabled);
    // Null entries, such as the loitering boxes on other kinds, are skipped.
    for (QWidget *w : std::initializer_list<QWidget *>{m_rules, m_directions, m_draw, m_clear, m_period, m_copy,
                                                       m_presets, linkage(), m_journey, m_offsets, m_weight})
        if (w)
            w->setEnabled(enabled);
    for (const RuleSlider &s : {m_sensitivity, m_threshold, m_percent})
        if (s.slider) {
            s.slider->setEnabled(enabled);
            s.edit->setEnabled(enabled);
        }
    setKindEditing(enabled);
    // Re-enabling re-derives the filters from the enable box instead of enabling both of them
    // outright.
    if (enabled)
        updateFilterState();
}

void smartEventRulePage::updateFilterState()
{
    // The filters act only while the rule set is on; a recorder that shows analog and digital
    // channels apart also clears them when it is switched off.
    const bool on = m_enable->isChecked() && m_enable->isEnabled();
    // isVisibleTo rather than isVisible, so the result does not depend on whether the page itself
    // is on screen.
    m_peds->setEnabled(on && m_peds->isVisibleTo(this));
    m_vehc->setEnabled(on && m_vehc->isVisibleTo(this));
    if (!m_enable->isChecked() && session().deviceInfo.bIsUvr()) {
        m_peds->setChecked(false);
        m_vehc->setChecked(false);
    }
    // Runs last, after any clearing, so the light rows see the final filter state.
    updateLightRows(m_peds, m_vehc);
}

void smartEventRulePage::on_cb_enable_stateChanged(int)
{
    updateFilterState();
}

void smartEventRulePage::fillDirections(int rule)
{
    const Event *e = editedEvent();
    // The flag stops on_cb_direct_currentIndexChanged from writing into the rule while items are
    // cleared and added.
    m_rebuildingDirections = true;
    m_directions->clear();
    // Only the directions the rule supports are offered, in the order of kDirections.
    for (const auto &d : kDirections)
        if (e && CZRSmartEventCrossLine::IsHaveDirection(*e, rule, d.value))
            m_directions->addItem(QString::fromLatin1(d.text), d.value);
    const CZRSmartEventSub *sub = e ? e->GetSub(rule) : nullptr;
    // The rule's stored direction is selected; -1 is handed over when the rule has no sub.
    PageForm::selectData(m_directions, sub ? sub->GetDirection() : -1);
    m_rebuildingDirections = false;
}

void smartEventRulePage::showSlider(const RuleSlider &s, int min, int max, int value)
{
    if (!s.slider)
        return;
    // The range goes to the bound field too, so it takes nothing outside it.
    s.slider->setRange(min, std::max(min, max));
    // Blocked so setting the shown value emits nothing; the edit then shows the slider's clamped
    // value, so 120 on 0..100 shows 100.
    const QSignalBlocker block(s.slider);
    s.slider->setValue(value);
    s.edit->setText(QString::number(s.slider->value()));
}

// The typed text wins when it parses as an integer, otherwise the slider's value is used. Worked
// case on a 0..100 rule: "75" gives 75 and true, "150" gives false so the rule keeps its value,
// "abc" falls back to the slider.
bool smartEventRulePage::releasedValue(const RuleSlider &s, int min, int max, int *value) const
{
    bool ok = false;
    const int typed = s.edit->text().toInt(&ok);
    *value = ok ? typed : s.slider->value();
    // A value outside the rule's range is not the rule's.
    return *value >= min && *value <= max;
}

void smartEventRulePage::on_cb_warnning_currentIndexChanged(int index)
{
    const Event *e = editedEvent();
    // No event or no such rule: nothing is shown, and switchRule gets -1 for both the rule and the
    // direction.
    if (!e || !e->IsRule(index)) {
        switchRule(-1, -1);
        return;
    }
    // A slider the kind lacks returns at once inside showSlider.
    showSlider(m_sensitivity, e->GetSensitiveMin(index), e->GetSensitiveMax(index), e->GetSensitive(index));
    showSlider(m_threshold, e->GetTimeThresholdMin(index), e->GetTimeThresholdMax(index), e->GetTimeThreshold(index));
    showSlider(m_percent, e->GetPercentMin(index), e->GetPercentMax(index), e->GetPercent(index));
    if (m_journey) {
        m_journey->setChecked(e->GetJourneyEnable(index));
        m_offsets->setChecked(e->GetOffsetsEnable(index));
        m_weight->setChecked(e->GetWeightEnable(index));
    }
    if (has(SmartKindSpec::Directions))
        fillDirections(index);
    // A crossing line may have several segments.
    if (m_spec.shape == ShapeLine)
        setShapeKind(e->GetMultiSegment() ? ShapeMultiLine : ShapeLine);
    // Read after fillDirections, so the direction is the new rule's.
    switchRule(index, m_directions->currentData().isValid() ? m_directions->currentData().toInt() : -1);
}

void smartEventRulePage::on_cb_direct_currentIndexChanged(int index)
{
    bool ok = false;
    // While fillDirections refills the list, the slot returns before storing anything.
    const int direction = index >= 0 ? m_directions->itemData(index).toInt(&ok) : -1;
    if (m_rebuildingDirections)
        return;
    Event *e = editedEvent();
    const int rule = currentRule();
    if (!e || !e->IsRule(rule))
        return;
    // The drawing is stored first, so the shape survives switchRule redrawing the rule for its new
    // direction.
    storeDrawing();
    e->GetSub(rule)->SetDirection(ok ? direction : -1);
    switchRule(rule, ok ? direction : -1);
    updateModified();
}

// Shared by the three slider slots: the value goes into the current rule only when it lies in that
// rule's range from the given getters; otherwise nothing changes and the page is not marked
// modified.
void smartEventRulePage::takeSlider(const RuleSlider &s, int (Event::*min)(int) const, int (Event::*max)(int) const,
                                    void (Event::*set)(int, int))
{
    Event *e = editedEvent();
    const int rule = currentRule();
    int v = 0;
    if (!s.slider || !e || !e->IsRule(rule) || !releasedValue(s, (e->*min)(rule), (e->*max)(rule), &v))
        return;
    (e->*set)(rule, v);
    updateModified();
}

void smartEventRulePage::on_hs_sensitive_sliderReleased()
{
    takeSlider(m_sensitivity, &Event::GetSensitiveMin, &Event::GetSensitiveMax, &Event::SetSensitive);
}

void smartEventRulePage::on_hs_threshold_sliderReleased()
{
    takeSlider(m_threshold, &Event::GetTimeThresholdMin, &Event::GetTimeThresholdMax, &Event::SetTimeThreshold);
}

void smartEventRulePage::on_hs_proportion_sliderReleased()
{
    takeSlider(m_percent, &Event::GetPercentMin, &Event::GetPercentMax, &Event::SetPercent);
}

void smartEventRulePage::wanderChanged()
{
    Event *e = editedEvent();
    const int rule = currentRule();
    // All three measures are written together, whichever box was clicked.
    if (!m_journey || !e || !e->IsRule(rule))
        return;
    e->SetJourneyEnable(rule, m_journey->isChecked());
    e->SetOffsetsEnable(rule, m_offsets->isChecked());
    e->SetWeightEnable(rule, m_weight->isChecked());
    updateModified();
}

void smartEventRulePage::OnPedsVehcChecked(int state)
{
    // The light rows follow every change; only a check, not an uncheck, with a positive common
    // sensitivity goes further.
    updateLightRows(m_peds, m_vehc);
    Event *e = editedEvent();
    if (!e || state != Qt::Checked || e->GetCommonSensitive() <= 0)
        return;
    // A filter runs at the device's common sensitivity: every rule whose range holds it takes it.
    const int common = e->GetCommonSensitive();
    // Worked case: common 60 with rules of range 0..100 and 70..100: the first rule takes 60, the
    // second keeps its value.
    for (int i = 0; i < e->GetRuleCount(); ++i)
        if (common >= e->GetSensitiveMin(i) && common <= e->GetSensitiveMax(i))
            e->SetSensitive(i, common);
    const int rule = currentRule();
    // The slider is refreshed only when the shown rule took the value.
    if (e->IsRule(rule) && common >= e->GetSensitiveMin(rule) && common <= e->GetSensitiveMax(rule))
        showSlider(m_sensitivity, e->GetSensitiveMin(rule), e->GetSensitiveMax(rule), common);
    updateModified();
}

void smartEventRulePage::on_btn_draw_clicked()
{
    const QVariant direction = m_directions->currentData();
    // The shape test keeps shapeless kinds from drawing a default.
    if (m_spec.shape >= 0)
        drawDefault(direction.isValid() ? direction.toInt() : -1);
}

void smartEventRulePage::on_btn_clear_clicked()
{
    clearRule();
}

void smartEventRulePage::on_btn_period_clicked()
{
    editRuleSchedule();
}

void smartEventRulePage::on_btn_ptz_clicked()
{
    // The dialog edits a copy; only an accepted dialog (exec returning 1) writes it back and marks
    // the page modified. The channel count passed in is clamped to 0..kMaxEditorChannels.
    Event *e = editedEvent();
    if (!e)
        return;
    CZRAlarmLinkCfg copy = e->GetLink();
    ptzLinkDlg dlg(qBound(0, session().channelCount(), kMaxEditorChannels), CZRAlarmLinkCfg::MaxPtzLinks, this);
    dlg.resize(500, 528);
    dlg.setLinkCfg(&copy);
    if (dlg.exec() == 1) {
        e->SetLink(copy);
        updateModified();
    }
}

bool smartEventRulePage::collectExtra(IZRConfig &cfg)
{
    // Order matters: the filter rule and the interval are checked before anything is written; the
    // sliders and the kind's extras go into the edited event; putEdits then copies the hand edits
    // into the outgoing config, whose event takes the preset and the linkage last.
    auto &events = static_cast<CZRSmartEvent &>(cfg);
    if (!filtersPresent(m_peds, m_vehc))
        return false;
    // An interval that is not a whole number is not saved, and neither is anything else.
    bool whole = false;
    m_interval->text().trimmed().toInt(&whole);
    if (!whole) {
        showNote(noteLabel(), saveFailedText());
        return false;
    }
    // The sliders as the operator left them, even when no release was seen.
    on_hs_sensitive_sliderReleased();
    on_hs_threshold_sliderReleased();
    on_hs_proportion_sliderReleased();
    if (editedEvent() && !collectKind(*editedEvent()))
        return false;
    putEdits(events);
    Event *e = events.GetSmartEvent(currentChannel());
    // When the outgoing config has no event for the channel, nothing more is written and the save
    // fails.
    if (!e)
        return false;
    putPreset(*e);
    // False when a switched-on linkage row has no target.
    return readLinkage(*e);
}

bool smartEventRulePage::confirmSave(const IZRConfig &, const IZRConfig &edited, bool *)
{
    const auto &events = static_cast<const CZRSmartEvent &>(edited);
    const Event *e = events.GetSmartEvent(currentChannel());
    if (!e)
        return false;
    // The device may refuse a filter or the event for reasons of its own; it says so, and the
    // operator's edits stay on the page.
    const int channel = currentChannel();
    const struct
    {
        int mode;
        SmartRejectVariant variant;
    } checks[] = {{e->GetPedestrianFilter() ? 1 : -1, SmartRejectVariant::TargetFilter},
                  {e->GetVehicleFilter() ? 2 : -1, SmartRejectVariant::TargetFilter},
                  {e->GetEnable() ? 0 : -1, SmartRejectVariant::SmartEvent}};
    for (const auto &c : checks) {
        bool answered = true;
        if (!SmartRejectCheck(this, c.mode, channel, c.variant, &answered))
            return false;
        // A device that cannot say whether it takes the feature is not sent it.
        if (!answered) {
            showNote(noteLabel(), saveFailedText());
            return false;
        }
    }
    return true;
}

QString smartEventRulePage::failureText(int code) const
{
    // Only the filter-ability error gets this page's own text; every other code goes to the base.
    if (code == ZR_ERR_SMART_FILTER_ABILITY)
        return tr("K8607_ExceedSmartFilterAbility");
    return smartEventBase::failureText(code);
}

void smartEventRulePage::on_btn_copy_clicked()
{
    // The same filter rule as on save is checked before copying.
    if (!filtersPresent(m_peds, m_vehc))
        return;
    copyToChannels();
}

bool smartEventRulePage::copyInto(IZRConfig &target, const IZRConfig &source, int channel) const
{
    const auto &from = static_cast<const CZRSmartEvent &>(source);
    auto &to = static_cast<CZRSmartEvent &>(target);
    const Event *src = from.GetSmartEvent(currentChannel());
    Event *dst = to.GetSmartEvent(channel);
    // Copies only between events with the same rule count; a mismatch or a missing event fails
    // that target.
    if (!src || !dst || src->GetRuleCount() != dst->GetRuleCount())
        return false;
    // The target's own link is set aside before the overwrite; copyLinkage merges the source link
    // into it for the source and target channels, and the result replaces the copied link.
    const CZRAlarmLinkCfg own = dst->GetLink();
    *dst = *src;
    // The copy is the target channel's event, acting on the target channel.
    dst->SetChannel(channel);
    CZRAlarmLinkCfg link = own;
    copyLinkage(&src->GetLink(), &link, currentChannel(), channel, session().channelCount());
    dst->SetLink(link);
    return true;
}

void smartEventRulePage::reportCopy(const QVector<int> &targets, const QVector<int> &failed)
{
    // The base report comes first; the extra note follows only when every target succeeded.
    smartEventBase::reportCopy(targets, failed);
    // Copy sends what the device holds; the operator's unsaved edits stay on this page.
    if (failed.isEmpty() && hasUnsavedChanges())
        showNote(noteLabel(), tr("K9210_CopyHeldSettings"));
}
