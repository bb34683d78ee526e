/*
 * Edits a channel's per-stream regions of interest. The switch, level and name fields are bound
 * through areaField to the area at m_stream and m_area, while rectangles are kept apart in
 * m_rects, one list per stream with one entry per area. A load runs beforeFill, which rebuilds the
 * lists and both rectangle sets, then fillDrawing shows the current area's rectangle. Switching
 * stream or area first folds the drawn rectangle into m_rects through rectsNow, then refills with
 * m_switching set so beforeFill keeps the lists and rectangles. collectExtra writes every
 * rectangle back and refuses a save while an enabled area has none.
 */
#include "pages/channel/ROIConfig.h"

#include "infra/DrawGraph.h"
#include "sdk/ZRCommands.h"
#include "shell/TextConversions.h"
#include "ui_ROIConfig.h"

#include <QEvent>

namespace {

using Roi = CZRChannelROICfg;
using Area = CZRROIAreaCfg;

constexpr int kRoiPageQuery = 36; // the channel's page query knows this page by it

// The level list: item data is the level the device stores.
const char *const kLevels[] = {QT_TRANSLATE_NOOP("ROIConfig", "K6315_Lowest"), QT_TRANSLATE_NOOP("ROIConfig", "K6367_Low"),
                               QT_TRANSLATE_NOOP("ROIConfig", "K6240_Standard"), QT_TRANSLATE_NOOP("ROIConfig", "K6314_Good"),
                               QT_TRANSLATE_NOOP("ROIConfig", "K6368_Better"), QT_TRANSLATE_NOOP("ROIConfig", "K6313_Best")};
// The stream list: item data 0, 1, 2 stands for the device's streams 1, 2, 3.
const char *const kStreams[] = {QT_TRANSLATE_NOOP("ROIConfig", "K0435_MainStream"),
                                QT_TRANSLATE_NOOP("ROIConfig", "K6459_SubStream"),
                                QT_TRANSLATE_NOOP("ROIConfig", "K0642_ThirdStream")};

// A device rectangle as the picture can show it: brought onto the picture; none without size.
CZRPosition shownRect(const CZRPosition &p)
{
    // A rectangle with no size on the picture becomes the default position, the same value
    // drawnRect gives for no drawing, so m_rects and m_loadedRects compare alike.
    const QRect r = ChannelDrawingPage::onPicture(p);
    return r.isEmpty() ? CZRPosition() : ChannelDrawingPage::toPosition(r);
}

int streamOfItem(int data)
{
    // Inverse of the m_stream - MainStream lookup in fillStreams: item data 0 gives the main
    // stream.
    return data + Roi::MainStream;
}

} // namespace

ROIConfig::ROIConfig(QWidget *parent)
    : ChannelDrawingPage(kRoiPageQuery, parent), m_ui(std::make_unique<Ui::ROIConfig>())
{
    m_ui->setupUi(this);
    setObject<Roi>(ZR_CMD_GET_ROICFG, ZR_CMD_SET_ROICFG);
    // Each level is both the item data and the index into kLevels, which changeEvent relies on to
    // retitle items.
    for (int level = Area::LevelRange.min; level <= Area::LevelRange.max; ++level)
        m_ui->cb_upgrade->addItem(tr(kLevels[level]), level);
    // The bound fields resolve the area at each read or write, so they follow m_stream and m_area
    // as the operator switches.
    bindCheck(m_ui->checkBox_Enable, areaField([](const Area &a) { return QVariant(a.GetEnable()); },
                                               [](Area &a, const QVariant &v) { a.SetEnable(v.toBool()); }));
    bindCombo(m_ui->cb_upgrade, areaField([](const Area &a) { return QVariant(a.GetLevel()); },
                                          [](Area &a, const QVariant &v) { a.SetLevel(v.toInt()); }));
    bindText(m_ui->le_areaname,
             areaField([](const Area &a) { return QVariant(a.GetName().toQString()); },
                       [](Area &a, const QVariant &v) { a.SetName(v.toString()); }),
             Area::MaxNameBytes, false);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    // Another channel's regions are not this one's: the drawing goes before the channel loads.
    connect(m_ui->cb_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (INFRA::DrawGraph *graph = overlay())
            graph->Clear();
    });
    setChannelWidgets(m_ui->cb_channels, m_ui->labelPreview, nullptr);
    // The overlay is created here; every use of overlay() in this file still checks it for null.
    setUpOverlay();
    if (INFRA::DrawGraph *graph = overlay()) {
        // One rectangle: the area shown.
        graph->SetDrawMode(INFRA::DrawGraph::Mode::Rect);
        graph->SetMaxRects(1);
    }
}

ROIConfig::~ROIConfig() = default;

// Wraps a getter and setter for one area into a FieldAccess. When the record is not an ROI record
// or m_area is past the stream's area count, the getter yields an empty QVariant and the setter
// does nothing.
FieldAccess ROIConfig::areaField(QVariant (*get)(const Area &), void (*set)(Area &, const QVariant &))
{
    return FieldAccess{[this, get](const IZRConfig &cfg) {
                           const auto *roi = zrconfig_cast<Roi>(&cfg);
                           const Area *a = roi && m_area < roi->GetAreaCount(m_stream) ? roi->GetAreaByIndex(m_stream, m_area) : nullptr;
                           return a ? get(*a) : QVariant();
                       },
                       [this, set](IZRConfig &cfg, const QVariant &v) {
                           auto *roi = zrconfig_cast<Roi>(&cfg);
                           if (Area *a = roi && m_area < roi->GetAreaCount(m_stream) ? roi->GetAreaByIndex(m_stream, m_area) : nullptr)
                               set(*a, v);
                       }};
}

void ROIConfig::fillStreams(const Roi &cfg)
{
    QComboBox *streams = m_ui->cb_streamtype;
    // Blocks currentIndexChanged while the list is rebuilt and reselected.
    const QSignalBlocker block(streams);
    streams->clear();
    // Without a third stream two items are offered; the last has data 1, so a shown third stream
    // falls back to the main stream.
    const int offered = cfg.GetThirdStream() ? Roi::StreamCount : Roi::StreamCount - 1;
    for (int i = 0; i < offered; ++i)
        streams->addItem(tr(kStreams[i]), i);
    // The stream shown before stays shown while the channel has it.
    if (streamOfItem(offered - 1) < m_stream)
        m_stream = Roi::MainStream;
    streams->setCurrentIndex(streams->findData(m_stream - Roi::MainStream));
}

// Lists the areas of m_stream, 1-based with 0-based data. An m_area past the new count drops to
// the first area; with no areas findData gives -1 and nothing is selected.
void ROIConfig::fillAreas(const Roi &cfg)
{
    QComboBox *areas = m_ui->cb_areanum;
    const QSignalBlocker block(areas);
    areas->clear();
    for (int i = 0; i < cfg.GetAreaCount(m_stream); ++i)
        areas->addItem(QString::number(i + 1), i);
    if (m_area >= areas->count())
        m_area = 0;
    areas->setCurrentIndex(areas->findData(m_area));
}

void ROIConfig::beforeFill(const IZRConfig &cfg)
{
    // Only showArea sets m_switching, around a refill from the same record; returning here keeps
    // the lists and the unsaved rectangles in m_rects.
    if (m_switching)
        return;
    // A load: the lists and the rectangles start from the record.
    const auto &roi = static_cast<const Roi &>(cfg);
    fillStreams(roi);
    fillAreas(roi);
    // One list per stream, indexed by stream - 1 as in every use of m_rects, each with one
    // rectangle per area in the record's order.
    m_loadedRects = Rects(Roi::StreamCount);
    for (int s = Roi::MainStream; s <= Roi::ThirdStreamNo; ++s)
        for (int i = 0; i < roi.GetAreaCount(s); ++i)
            m_loadedRects[s - 1] << shownRect(roi.GetAreaByIndex(s, i)->GetRect());
    // Both sets start equal, so hasPendingEdits reports nothing until a rectangle is redrawn or
    // cleared.
    m_rects = m_loadedRects;
}

void ROIConfig::fillDrawing(const IZRConfig &)
{
    // hasArea guards the index into m_rects below; without an area the overlay is only cleared.
    const bool area = hasArea();
    if (INFRA::DrawGraph *graph = overlay()) {
        graph->Clear();
        if (area) {
            const CZRPosition &r = m_rects[m_stream - 1][m_area];
            if (r != CZRPosition())
                graph->DrawRect(onPicture(r));
        }
    }
    // A stream without areas has nothing to switch on, name or draw.
    const bool editing = m_ui->btn_save->isEnabled();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->checkBox_Enable, m_ui->cb_upgrade, m_ui->le_areaname,
                                                       m_ui->btn_clear})
        w->setEnabled(editing && area);
    if (INFRA::DrawGraph *graph = overlay())
        graph->setEnabled(editing && area);
}

void ROIConfig::setEditing(bool enabled)
{
    // The lists stay usable whenever editing is, even for a stream with no areas; fillDrawing
    // later narrows btn_clear and the area widgets.
    ChannelDrawingPage::setEditing(enabled);
    m_ui->cb_streamtype->setEnabled(enabled);
    m_ui->cb_areanum->setEnabled(enabled);
    m_ui->btn_clear->setEnabled(enabled);
}

bool ROIConfig::hasArea() const
{
    const Roi *roi = roiCfg();
    // True only when m_area indexes an area of m_stream both in the record and in m_rects.
    return roi && m_area >= 0 && m_area < roi->GetAreaCount(m_stream) && m_stream - 1 < m_rects.size()
        && m_area < m_rects[m_stream - 1].size();
}

CZRPosition ROIConfig::drawnRect() const
{
    const INFRA::DrawGraph *graph = overlay();
    const QVector<QRect> drawn = graph ? graph->GetRect() : QVector<QRect>();
    // Only the first drawn rectangle counts, as the overlay allows one.
    const CZRPosition p = drawn.isEmpty() ? CZRPosition() : toPosition(drawn.first());
    // One without width or height marks nothing.
    return p.left < p.right && p.top < p.bottom ? p : CZRPosition();
}

ROIConfig::Rects ROIConfig::rectsNow() const
{
    // m_rects is left as it is; the switching handlers assign the result themselves.
    Rects now = m_rects;
    if (hasArea())
        now[m_stream - 1][m_area] = drawnRect();
    return now;
}

void ROIConfig::showArea()
{
    const Roi *roi = roiCfg();
    if (!roi)
        return;
    // While this flag is set, beforeFill returns at once, so the refill keeps the lists and
    // m_rects.
    m_switching = true;
    fill(*roi);
    m_switching = false;
}

void ROIConfig::on_cb_streamtype_activated(int index)
{
    const Roi *roi = roiCfg();
    if (!roi || index < 0)
        return;
    // The rectangle of the area being left is stored before m_stream and m_area change; the other
    // order would file it under the new area.
    m_rects = rectsNow();
    m_stream = streamOfItem(m_ui->cb_streamtype->itemData(index).toInt());
    m_area = 0;
    fillAreas(*roi);
    showArea();
}

void ROIConfig::on_cb_areanum_activated(int index)
{
    if (!roiCfg() || index < 0)
        return;
    m_rects = rectsNow();
    m_area = m_ui->cb_areanum->itemData(index).toInt();
    showArea();
}

void ROIConfig::on_btn_clear_clicked()
{
    if (INFRA::DrawGraph *graph = overlay()) {
        // An empty overlay makes drawnRect the default position, so rectsNow records no rectangle
        // for the area shown.
        graph->Clear();
        updateModified();
    }
}

bool ROIConfig::collectExtra(IZRConfig &cfg)
{
    auto &roi = static_cast<Roi &>(cfg);
    const Rects rects = rectsNow();
    // Writes stored rectangles, with the drawn one for the area shown, bounded by both the
    // record's and m_rects' counts.
    for (int s = Roi::MainStream; s <= Roi::ThirdStreamNo; ++s)
        for (int i = 0; i < roi.GetAreaCount(s) && i < rects.value(s - 1).size(); ++i)
            roi.GetAreaByIndex(s, i)->SetRect(rects[s - 1][i]);
    // A region that is on must have its place on the picture.
    for (int s = Roi::MainStream; s <= Roi::ThirdStreamNo; ++s)
        for (int i = 0; i < roi.GetAreaCount(s); ++i) {
            const Area &a = *roi.GetAreaByIndex(s, i);
            if (a.GetEnable() && !a.HasRect()) {
                // For the second area of the sub-stream, the note gets 2 and the sub-stream's
                // name.
                showNote(noteLabel(), withValues(tr("K9552_RegionNotDrawn"), {QString::number(i + 1), tr(kStreams[s - 1])}));
                return false;
            }
        }
    return true;
}

bool ROIConfig::hasPendingEdits() const
{
    // Only rectangles are compared here, against the set as loaded.
    return roiCfg() && rectsNow() != m_loadedRects;
}

void ROIConfig::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Items are retitled from their data, which indexes kLevels and kStreams, so the current
        // selection stays.
        for (int i = 0; i < m_ui->cb_upgrade->count(); ++i)
            m_ui->cb_upgrade->setItemText(i, tr(kLevels[m_ui->cb_upgrade->itemData(i).toInt()]));
        for (int i = 0; i < m_ui->cb_streamtype->count(); ++i)
            m_ui->cb_streamtype->setItemText(i, tr(kStreams[m_ui->cb_streamtype->itemData(i).toInt()]));
    }
    ChannelDrawingPage::changeEvent(event);
}
