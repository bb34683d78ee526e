/*
 * Shared base for the smart-event pages: it holds a working copy and a loaded copy of one
 * channel's smart event, keeps the overlay drawing and the event in step, builds the linkage
 * block's model, and runs the dome preset row. takeEvent loads both copies, switchRule stores the
 * drawing into the last rule and draws the next one, and putEdits writes the working copy over the
 * device's event while keeping five fields the target already holds. Points are kept in a square
 * device space; pixels are scaled by shifting left 13. m_switching silences the overlay's change
 * handler while the page itself clears or redraws it.
 */
#include "pages/smart/smartEventBase.h"

#include "editors/ShowTimePeriod.h"
#include "infra/DrawGraph.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRPtzPreset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kEdgeGap = 30;           // pixels between a default line and the picture's edges
constexpr int kFilterRuleOption = 187; // a camera's function option: at least one filter
constexpr int kEmailOption = 4;        // the device sends e-mail
constexpr int kPresetOption = 189;     // the rules belong to a dome preset
constexpr int kAutoTrackOption = 190;  // the dome can track what set the event off
// Timeout for each of the three preset reads and nothing else.
constexpr int kPresetTimeoutMs = 5000;
// The range given to the auto-track time row of the linkage model.
constexpr ZRRange kAutoTrackRange{0, 300};

} // namespace

smartEventBase::smartEventBase(int shapeKind, QWidget *parent)
    : ChannelDrawingPage(2, parent), m_shapeKind(shapeKind) // the channel's smart functions
{
}

smartEventBase::~smartEventBase() = default;

// Scales a pixel as pixel × 8192 / preview size in 64-bit arithmetic: x 176 on a preview 352 wide
// gives 4096.
bool smartEventBase::toDevice(const QPoint &pixel, const QSize &preview, QPoint *device)
{
    // An empty preview cannot be scaled; on false *device is left untouched.
    if (preview.width() <= 0 || preview.height() <= 0)
        return false;
    *device = QPoint(int((qint64(pixel.x()) << 13) / preview.width()), int((qint64(pixel.y()) << 13) / preview.height()));
    return true;
}

QVector<QPoint> smartEventBase::defaultShape(int kind, const QSize &preview)
{
    const int w = preview.width(), h = preview.height();
    QVector<QPoint> pixels;
    // The default polygon spans the middle half of the width, kEdgeGap from top and bottom: a
    // 352×288 preview gives x 88 and 264, y 30 and 258. Every other kind gets a vertical line at
    // half the width.
    if (kind == ShapePolygon)
        pixels = {{w / 4, kEdgeGap}, {w / 4, h - kEdgeGap}, {3 * w / 4, h - kEdgeGap}, {3 * w / 4, kEdgeGap}};
    else
        pixels = {{w / 2, kEdgeGap}, {w / 2, h - kEdgeGap}};
    QVector<QPoint> out;
    for (const QPoint &p : pixels) {
        QPoint d;
        // One failing point yields an empty result, which drawDefault treats as nothing to draw.
        if (!toDevice(p, preview, &d))
            return {};
        // Clamping keeps points inside the device space: on a preview 20 px high, h - kEdgeGap is
        // -10 and becomes 0.
        out << QPoint(qBound(0, d.x(), ZRSmartSpace::Side), qBound(0, d.y(), ZRSmartSpace::Side));
    }
    return out;
}

void smartEventBase::setUpSmartOverlay()
{
    setUpOverlay();
    if (INFRA::DrawGraph *graph = overlay()) {
        // The overlay works in device coordinates, so its points are stored without rescaling.
        graph->SetCoordinateSpace(QSize(ZRSmartSpace::Side, ZRSmartSpace::Side));
        graph->SetMaxPoints(CZRSmartEventBase::MaxAreaPoints);
    }
    // Applies the draw mode now that the overlay exists.
    setShapeKind(m_shapeKind);
    // The event follows the drawing as the operator edits it.
    if (INFRA::DrawGraph *graph = overlay())
        connect(graph, &INFRA::DrawGraph::changed, this, [this] {
            // Changes from the page's own Clear or redraw are skipped, so only the operator's
            // edits are stored and mark the page modified.
            if (m_switching)
                return;
            storeDrawing();
            updateModified();
        });
}

void smartEventBase::setShapeKind(int kind)
{
    m_shapeKind = kind;
    INFRA::DrawGraph *graph = overlay();
    if (!graph)
        return;
    // Any other kind, ShapeCountLine included, draws as a plain line.
    switch (kind) {
    case ShapePolygon: graph->SetDrawMode(INFRA::DrawGraph::Mode::Polygon); break;
    case ShapeMultiLine: graph->SetDrawMode(INFRA::DrawGraph::Mode::MultiLine); break;
    default: graph->SetDrawMode(INFRA::DrawGraph::Mode::Line); break;
    }
}

void smartEventBase::takeEvent(const CZRSmartEvent &events)
{
    // With no event for the channel both copies stay empty, and the edit routines return early.
    const CZRSmartEventBase *e = events.GetSmartEvent(currentChannel());
    m_event.reset();
    m_loadedEvent.reset();
    if (e) {
        m_event = *e;
        m_loadedEvent = *e;
    }
    // No rule is shown, so storeDrawing does nothing until switchRule picks one.
    m_rule = m_lastRule = m_lastDirection = -1;
    m_switching = true;
    if (INFRA::DrawGraph *graph = overlay())
        graph->Clear();
    m_switching = false;
}

void smartEventBase::putEdits(CZRSmartEvent &events)
{
    // A drawing not yet stored is pulled into the working copy before it is copied out.
    storeDrawing();
    CZRSmartEventBase *target = events.GetSmartEvent(currentChannel());
    if (!target || !m_event)
        return;
    // The bound fields are already in the target; the rest is the page's own.
    CZRSmartEventBase edited = *m_event;
    // These five fields are taken from the target, so the page's copy of them never overwrites
    // what is already there.
    edited.SetEnable(target->GetEnable());
    edited.SetTrack(target->GetTrack());
    edited.SetPedestrianFilter(target->GetPedestrianFilter());
    edited.SetVehicleFilter(target->GetVehicleFilter());
    edited.SetInterval(target->GetInterval());
    *target = edited;
}

bool smartEventBase::eventEdited() const
{
    // With nothing loaded the page counts as unedited.
    if (!m_event || !m_loadedEvent)
        return false;
    if (*m_event != *m_loadedEvent)
        return true;
    // A hidden linkage block adds no edits.
    if (!m_linkage || !m_linkage->isVisibleTo(this))
        return false;
    // The linkage block as the operator left it: a row that cannot be read is an edit too.
    LinkageModel model = linkageModel(*m_event);
    // What the block shows for the loaded event (a value it puts right is no edit of the operator).
    CZRSmartEventBase shownAtLoad = *m_event;
    // The untouched model goes through putLinkage, so values the block would put right show up on
    // both sides of the comparison and only the operator's changes differ.
    putLinkage(model, shownAtLoad);
    const char *tip = nullptr;
    if (!m_linkage->readModel(model, &tip))
        return true;
    CZRSmartEventBase shown = *m_event;
    putLinkage(model, shown);
    return shown != shownAtLoad;
}

void smartEventBase::storeDrawing()
{
    INFRA::DrawGraph *graph = overlay();
    // m_lastRule is the rule now drawn on the overlay: -1 after takeEvent, after a rule the event
    // lacks, and after drawDefault.
    const int rule = m_lastRule;
    if (!graph || !m_event || !m_event->IsRule(rule))
        return;
    CZRSmartEventSub *sub = m_event->GetSub(rule);
    switch (m_shapeKind) {
    case ShapeLine:
    case ShapeCountLine: {
        const QVector<QPoint> line = graph->GetLine();
        // Only a complete two-point line is stored; otherwise the rule keeps its stored points.
        if (line.size() == 2) {
            m_event->SetExist(rule, true); // drawn by hand
            sub->SetStartPoint(line[0]);
            sub->SetEndPoint(line[1]);
        }
        // The box the counts are written in is the event's, whichever rule is shown.
        if (m_shapeKind == ShapeCountLine) {
            const QVector<QRect> boxes = graph->GetRect();
            if (!boxes.isEmpty())
                m_event->SetCaptionPosition(boxes.first().topLeft());
        }
        break;
    }
    case ShapePolygon: {
        const QVector<QPoint> points = graph->GetPoints();
        // An empty polygon leaves the stored area untouched.
        if (points.isEmpty())
            break;
        m_event->SetExist(rule, true);
        // The stored area is replaced as a whole, not merged with the new points.
        m_event->RemoveAreaAllPoint(rule);
        for (const QPoint &p : points)
            m_event->AddAreaPoint(rule, p);
        break;
    }
    case ShapeMultiLine:
        // Fewer than two points make no multi-line, so the stored one stays.
        if (graph->GetMultiLine().size() < 2)
            break;
        m_event->SetExist(rule, true);
        sub->RemoveAllLineExPoints();
        for (const QPoint &p : graph->GetMultiLine())
            sub->AddLineExPoints(p);
        break;
    default: break;
    }
}

void smartEventBase::switchRule(int rule, int direction)
{
    INFRA::DrawGraph *graph = overlay();
    if (!graph || !m_event)
        return;
    // The drawing is stored into the rule being left before the overlay is cleared.
    storeDrawing();
    m_switching = true;
    graph->Clear();
    // A rule the event lacks becomes -1, so the next storeDrawing stores nothing.
    m_rule = m_event->IsRule(rule) ? rule : -1;
    m_lastRule = m_rule;
    m_lastDirection = direction;
    // The redraw runs with m_switching set, so the overlay's change signals from it are ignored.
    drawRule(direction);
    m_switching = false;
}

void smartEventBase::drawRule(int direction)
{
    INFRA::DrawGraph *graph = overlay();
    // switchRule has already checked the overlay and the event; a rule never drawn leaves the
    // overlay empty.
    if (!m_event->GetIsExist(m_rule))
        return;
    const CZRSmartEventSub *sub = m_event->GetSub(m_rule);
    switch (m_shapeKind) {
    case ShapeCountLine: {
        const QPoint corner = m_event->GetCaptionPosition();
        // The caption box has a fixed size at its stored corner and is labelled with a marker
        // text.
        graph->DrawRect(QRect(corner, QSize(CaptionBoxWidth, CaptionBoxHeight)));
        graph->DrawCharacter(corner, QStringLiteral("#OSD#"));
        graph->DrawLine(sub->GetStartPoint(), sub->GetEndPoint(), direction);
        break;
    }
    case ShapeLine:
        graph->DrawLine(sub->GetStartPoint(), sub->GetEndPoint(), direction);
        break;
    case ShapePolygon: {
        QVector<QPoint> points;
        for (int p = 0; p < m_event->GetAreaPointCount(m_rule); ++p)
            points << m_event->GetAreaPoint(m_rule, p);
        graph->DrawPolygon(points);
        break;
    }
    case ShapeMultiLine: {
        QVector<QPoint> points;
        for (int p = 0; p < sub->GetLineExPointCount(); ++p)
            points << sub->GetLineExPoint(p);
        graph->DrawMultiLine(points, direction);
        break;
    }
    default: break;
    }
}

bool smartEventBase::drawDefault(int direction)
{
    INFRA::DrawGraph *graph = overlay();
    if (!graph || !m_event || !m_event->IsRule(m_rule))
        return false;
    // Count lines and multi-lines also get a plain two-point line by default.
    const int kind = m_shapeKind == ShapePolygon ? ShapePolygon : ShapeLine;
    // The overlay's own size serves as the preview, so the default is laid out in its pixels.
    const QVector<QPoint> shape = defaultShape(kind, graph->size());
    if (shape.isEmpty())
        return false;
    m_event->SetExist(m_rule, true);
    // The area is cleared for both kinds; a line also has its line points replaced below.
    m_event->RemoveAreaAllPoint(m_rule);
    CZRSmartEventSub *sub = m_event->GetSub(m_rule);
    if (kind == ShapePolygon) {
        for (const QPoint &p : shape)
            m_event->AddAreaPoint(m_rule, p);
    } else {
        sub->SetStartPoint(shape[0]);
        sub->SetEndPoint(shape[1]);
        sub->RemoveAllLineExPoints();
        // The line is stored a second time as a two-point multi-line, so both forms hold the same
        // line.
        sub->AddLineExPoints(shape[0]);
        sub->AddLineExPoints(shape[1]);
        sub->SetDirection(direction);
    }
    // Drawn from the rule itself, so what is shown is what is stored.
    m_lastRule = -1;
    // With m_lastRule at -1 switchRule skips storing the old drawing and draws the new default.
    switchRule(m_rule, direction);
    updateModified();
    return true;
}

void smartEventBase::clearRule()
{
    if (!m_event || !m_event->IsRule(m_rule))
        return;
    // A multi-segment event loses its line points; otherwise only the exist flag is cleared.
    if (m_event->GetMultiSegment())
        m_event->GetSub(m_rule)->RemoveAllLineExPoints();
    m_event->SetExist(m_rule, false);
    m_switching = true;
    if (INFRA::DrawGraph *graph = overlay())
        graph->Clear();
    m_switching = false;
    updateModified();
}

unsigned smartEventBase::offeredLinkage(const CZRSmartEventBase &event) const
{
    using M = LinkageModel;
    // These rows are always offered; the rest depend on the device and the event.
    unsigned offered = (1u << M::Record) | (1u << M::Snapshot) | (1u << M::Tour) | (1u << M::Ptz)
        | (1u << M::Message) | (1u << M::Buzzer) | (1u << M::WhiteLight);
    if (session().deviceInfo.GetAlarmOutCount() > 0)
        offered |= 1u << M::AlarmOut;
    // A device that sends no e-mail, or reports its mail elsewhere, has no e-mail row.
    if (!session().hasAbility(ZRFUNCTION_OPTIONAL, 183) && session().hasAbility(ZRFUNCTION_OPTIONAL, kEmailOption))
        offered |= 1u << M::Email;
    // The lights and the whistle the device has, as its event says.
    if (event.HasLight(CZRSmartEventBase::SmartFillLight))
        offered |= 1u << M::SmartFill;
    if (event.HasLight(CZRSmartEventBase::WarningLight))
        offered |= 1u << M::WarningLight;
    if (event.HasLight(CZRSmartEventBase::Whistle))
        offered |= 1u << M::Whistle;
    if (session().hasAbility(ZRFUNCTION_OPTIONAL, kAutoTrackOption) && event.GetAutoTrackOffered())
        offered |= 1u << M::AutoTrack;
    // m_kindRows masks the set down to the rows this page kind allows.
    return offered & m_kindRows;
}

LinkageModel smartEventBase::linkageModel(const CZRSmartEventBase &event) const
{
    using M = LinkageModel;
    // The model is built from the event's alarm link, with the white-light codes for this device
    // type.
    LinkageModel model = LinkageModel::fromAlarmLink(event.GetLink(), offeredLinkage(event), whiteLightOn(),
                                                     whiteLightOff());
    model.audioFiles = event.GetAudioFiles();
    model[M::AutoTrack].on = event.GetAutoTrackOn();
    model[M::AutoTrack].value = event.GetAutoTrackTime();
    model[M::AutoTrack].range = kAutoTrackRange;
    return model;
}

void smartEventBase::putLinkage(const LinkageModel &model, CZRSmartEventBase &event) const
{
    model.toAlarmLink(event.Link(), whiteLightOn(), whiteLightOff());
    // Auto-track is written back only when offered, so an event without it keeps its values.
    if (model[LinkageModel::AutoTrack].offered) {
        event.SetAutoTrackOn(model[LinkageModel::AutoTrack].on);
        event.SetAutoTrackTime(model[LinkageModel::AutoTrack].value);
    }
}

int smartEventBase::whiteLightOn() const
{
    return session().deviceType() == 101 ? 1 : 2;
}

int smartEventBase::whiteLightOff() const
{
    return session().deviceType() == 101 ? 0 : 1;
}

void smartEventBase::showLinkage(const CZRSmartEvent &events, const CZRSmartEventBase &event)
{
    if (!m_linkage)
        return;
    LinkageModel model = linkageModel(event);
    // The record and snapshot limits come from the whole configuration, not from the one event.
    model.recordMax = events.GetRecordChannelMax();
    model.snapMax = events.GetSnapChannelMax();
    m_linkage->setCounts(session().deviceInfo.GetAlarmOutCount(), session().channelCount());
    m_linkage->showModel(model);
}

bool smartEventBase::readLinkage(CZRSmartEventBase &event)
{
    if (!m_linkage)
        return true;
    LinkageModel model = linkageModel(event);
    const char *tip = nullptr;
    // On a failed read the note shows the save-failed text and the block's tip translated in
    // LinkageBlock's context, and the event stays unchanged.
    if (!m_linkage->readModel(model, &tip)) {
        showNote(noteLabel(), QStringLiteral("%1,%2").arg(saveFailedText(), LinkageBlock::tr(tip)));
        return false;
    }
    putLinkage(model, event);
    return true;
}

void smartEventBase::updateLightRows(const QCheckBox *peds, const QCheckBox *vehc)
{
    // The lights that follow the targets act when a filter picks them, or when no filter can.
    if (m_linkage)
        m_linkage->setLightsEnabled(peds->isChecked() || vehc->isChecked() || (!peds->isEnabled() && !vehc->isEnabled()));
}

bool smartEventBase::filtersPresent(const QCheckBox *peds, const QCheckBox *vehc)
{
    // Without an event, or with either box hidden, there is nothing to require.
    if (!m_event || !peds->isVisibleTo(this) || !vehc->isVisibleTo(this))
        return true;
    // Device type 101 asks the device for the option; any other type relies on the event's flag,
    // except on a UVR.
    const bool demanded = session().deviceType() == 101
        ? session().hasAbility(ZRFUNCTION_OPTIONAL, kFilterRuleOption)
        : !session().deviceInfo.bIsUvr() && m_event->HasAbility(CZRSmartEventBase::FilterRequired);
    // The check passes when no filter is demanded, when both boxes are disabled, or when either is
    // checked.
    if (!demanded || (!peds->isEnabled() && !vehc->isEnabled()) || peds->isChecked() || vehc->isChecked())
        return true;
    // The text names both boxes; without a place for them they follow it.
    const QString text = tr("K8627_PedsVehiAtLeastOnce");
    showNote(noteLabel(), text.contains(QLatin1String("%2"))
                              ? text.arg(peds->text(), vehc->text())
                              : QStringList({text, peds->text(), vehc->text()}).join(QLatin1Char(' ')));
    return false;
}

void smartEventBase::editSchedule(CZRAlarmScheduleCfg &schedule)
{
    // The dialog edits a copy, so a cancelled dialog leaves the schedule unchanged.
    CZRAlarmScheduleCfg copy = schedule;
    if (ShowTimePeriod::edit(this, copy, ZRDEFENSE_ALARM)) {
        schedule = copy;
        updateModified();
    }
}

void smartEventBase::editRuleSchedule()
{
    editEventSchedule(&CZRSmartEventBase::GetSchedule, &CZRSmartEventBase::SetSchedule);
}

void smartEventBase::editEventSchedule(const CZRAlarmScheduleCfg &(CZRSmartEventBase::*get)() const,
                                       void (CZRSmartEventBase::*set)(const CZRAlarmScheduleCfg &))
{
    if (!m_event)
        return;
    // editSchedule already marks the page modified on accept; on cancel the same schedule is
    // written back.
    CZRAlarmScheduleCfg schedule = (*m_event.*get)();
    editSchedule(schedule);
    (*m_event.*set)(schedule);
    updateModified();
}

void smartEventBase::setUpLinkageSchedules()
{
    if (!m_linkage)
        return;
    // Each period button edits its own schedule of the working event.
    connect(m_linkage->warningLightPeriodButton(), &QPushButton::clicked, this, [this] {
        editEventSchedule(&CZRSmartEventBase::GetWarningLightSchedule, &CZRSmartEventBase::SetWarningLightSchedule);
    });
    connect(m_linkage->whistlePeriodButton(), &QPushButton::clicked, this, [this] {
        editEventSchedule(&CZRSmartEventBase::GetWhistleSchedule, &CZRSmartEventBase::SetWhistleSchedule);
    });
}

// --- presets --------------------------------------------------------------------------------

void smartEventBase::setPresetRow(QComboBox *presets, QWidget *label)
{
    m_presetCombo = presets;
    m_presetLabel = label;
    // The row stays hidden until readFromDevice finds that the event and the device both offer
    // presets.
    showPresetRow(false);
    connect(presets, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Items without data, such as the empty placeholder, move nothing.
        const QVariant number = m_presetCombo->itemData(index);
        if (number.isValid())
            goToPreset(number.toInt());
    });
}

void smartEventBase::showPresetRow(bool shown)
{
    if (m_presetCombo)
        m_presetCombo->setVisible(shown);
    if (m_presetLabel)
        m_presetLabel->setVisible(shown);
}

bool smartEventBase::presetRowShown() const
{
    return m_presetCombo && m_presetCombo->isVisibleTo(this);
}

int smartEventBase::readFromDevice(IZRConfig &fresh)
{
    const int rc = ChannelDrawingPage::readFromDevice(fresh);
    if (rc != ZR_OK || !m_presetCombo)
        return rc;
    // The configuration read here is taken to be a CZRSmartEvent.
    const auto &events = static_cast<const CZRSmartEvent &>(fresh);
    const CZRSmartEventBase *e = events.GetSmartEvent(currentChannel());
    const bool shown = e && e->GetPresetOffered() && session().hasAbility(ZRFUNCTION_OPTIONAL, kPresetOption);
    showPresetRow(shown);
    // Presets are loaded only when the row is shown, and their return code replaces the read's.
    return shown ? loadPresets() : rc;
}

int smartEventBase::loadPresets()
{
    const int channel = currentChannel();
    CZRPtzAdvCfg adv(channel);
    CZRPtzPresetPointCfg points(channel);
    CZRPTZSmartCurrentPreset current(channel);
    // The three reads run in order, and the first failure returns its code with the combo
    // untouched.
    for (const auto &read : {std::make_pair(ZR_CMD_GET_PTZ_ADV, static_cast<IZRConfig *>(&adv)),
                             std::make_pair(ZR_CMD_GET_PTZ_PRESETS, static_cast<IZRConfig *>(&points)),
                             std::make_pair(ZR_CMD_GET_PTZ_CURRENT_PRESET, static_cast<IZRConfig *>(&current))}) {
        const int rc = ZRDeviceIoControl(deviceHandle(), read.first, nullptr, read.second, kPresetTimeoutMs);
        if (rc != ZR_OK)
            return rc;
    }
    // Signals are blocked so filling and selecting do not move the dome through goToPreset.
    const QSignalBlocker block(m_presetCombo);
    m_presetCombo->clear();
    // The count is clamped to zero and MaxPresets, so a bad count never indexes past the list.
    const int count = qBound(0, points.GetPresetCount(), CZRPtzPresetPointCfg::MaxPresets);
    for (int i = 0; i < count; ++i) {
        const CZRPresetPoint p = points.GetPresetPointByIndex(i);
        // An unnamed preset is shown by its number, and the number is kept as the item's data.
        m_presetCombo->addItem(p.name.isEmpty() ? tr("K9211_PresetNumber").arg(p.number) : p.name, p.number);
    }
    if (m_presetCombo->count() == 0) {
        // The placeholder carries no data, so putPreset and the index handler ignore it.
        m_presetCombo->addItem(tr("K8634_SmartPresetEmpty"));
        m_presetCombo->setCurrentIndex(0);
        return ZR_OK;
    }
    int at = m_presetCombo->findData(current.GetCurrentPreset());
    // The rules belong to a preset: a dome standing at none goes to the first.
    if (current.GetCurrentPreset() == 0 || at < 0) {
        const int first = m_presetCombo->itemData(0).toInt();
        // If the move fails, index -1 leaves nothing selected.
        at = ZRDevicePTZControl(deviceHandle(), ZR_PTZ_GOTO_PRESET, channel, 0, first, 0, 0) == ZR_OK ? 0 : -1;
    }
    m_presetCombo->setCurrentIndex(at);
    return ZR_OK;
}

void smartEventBase::goToPreset(int number)
{
    const int rc = ZRDevicePTZControl(deviceHandle(), ZR_PTZ_GOTO_PRESET, currentChannel(), 0, number, 0, 0);
    if (rc != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        return;
    }
    // The rules of the new preset are the device's to show.
    initData();
}

void smartEventBase::putPreset(CZRSmartEventBase &event) const
{
    // A preset is written only while the row is shown and the selection carries a number; the
    // placeholder carries none.
    if (presetRowShown() && m_presetCombo->currentData().isValid())
        event.SetPreset(m_presetCombo->currentData().toInt());
}
