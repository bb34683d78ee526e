#include "pages/channel/areaCover.h"

#include "ui_areaCover.h"

#include "infra/DrawGraph.h"
#include "sdk/ZRCommands.h"

namespace {

using Cover = CZRChannelAreaCover;

constexpr int kMaskPageQuery = 33; // the channel's page query knows this page by it

} // namespace

areaCover::areaCover(QWidget *parent)
    : ChannelDrawingPage(kMaskPageQuery, parent), m_ui(std::make_unique<Ui::areaCover>())
{
    m_ui->setupUi(this);
    setObject<Cover>(ZR_CMD_GET_AREACOVER, ZR_CMD_SET_AREACOVER);
    bind(m_ui->checkBox_Enable, &Cover::GetCoverEnable, &Cover::SetCoverEnable);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    setChannelWidgets(m_ui->cb_channels, m_ui->labelPreview, nullptr);
    setUpOverlay();
    if (INFRA::DrawGraph *graph = overlay()) {
        // A press beside the masks starts a new one, as long as the record has room for it.
        graph->SetDrawMode(INFRA::DrawGraph::Mode::Cover);
        graph->SetMaxCovers(Cover::MaxAreas);
    }
}

areaCover::~areaCover() = default;

void areaCover::setEditing(bool enabled)
{
    ChannelDrawingPage::setEditing(enabled);
    m_ui->btn_delete->setEnabled(enabled);
    m_ui->btn_clearall->setEnabled(enabled);
}

QVector<CZRPosition> areaCover::masksOf(const Cover &cfg)
{
    QVector<CZRPosition> masks;
    for (int i = 0; i < Cover::MaxAreas; ++i) {
        const CZROSDWidget &area = cfg.GetCover(i);
        const QRect r = onPicture(area.GetPosition());
        if (area.IsValid() && !r.isEmpty())
            masks << toPosition(r);
    }
    return masks;
}

QVector<CZRPosition> areaCover::drawnMasks() const
{
    QVector<CZRPosition> masks;
    if (const INFRA::DrawGraph *graph = overlay())
        for (const QRect &r : graph->GetCover()) {
            // A rectangle drawn right to left or bottom up is the same rectangle; one with no
            // width or no height covers nothing.
            const CZRPosition p = toPosition(r);
            if (p.left < p.right && p.top < p.bottom && masks.size() < Cover::MaxAreas)
                masks << p;
        }
    return masks;
}

void areaCover::fillDrawing(const IZRConfig &cfg)
{
    INFRA::DrawGraph *graph = overlay();
    if (!graph)
        return;
    graph->DeleteAllCover();
    for (const CZRPosition &mask : masksOf(static_cast<const Cover &>(cfg)))
        graph->DrawCover(onPicture(mask));
    m_loadedMasks = drawnMasks();
}

bool areaCover::collectExtra(IZRConfig &cfg)
{
    auto &cover = static_cast<Cover &>(cfg);
    // The masks fill the areas from the first on, so a device that reads "count" areas gets
    // them all; the rest are written empty.
    const QVector<CZRPosition> masks = drawnMasks();
    for (int i = 0; i < Cover::MaxAreas; ++i) {
        CZROSDWidget area;
        area.SetKind(CZROSDWidget::Rectangle);
        area.SetValid(i < masks.size());
        area.SetPosition(i < masks.size() ? masks[i] : CZRPosition());
        cover.SetCover(i, area);
    }
    cover.SetCount(masks.size());
    return true;
}

bool areaCover::hasPendingEdits() const
{
    return coverCfg() && drawnMasks() != m_loadedMasks;
}

void areaCover::on_btn_delete_clicked()
{
    if (INFRA::DrawGraph *graph = overlay()) {
        graph->DeleteSelectCover();
        updateModified();
    }
}

void areaCover::on_btn_clearall_clicked()
{
    if (INFRA::DrawGraph *graph = overlay()) {
        graph->DeleteAllCover();
        updateModified();
    }
}

void areaCover::on_cb_channels_currentIndexChanged(int)
{
    // Another channel's masks are not this one's: the drawing goes before the channel loads.
    if (INFRA::DrawGraph *graph = overlay())
        graph->DeleteAllCover();
}
