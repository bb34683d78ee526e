/*
 * Draws an overlay record onto a page's drawing graph and reads the operator's edits back into the
 * same record. Both functions pick the graph's draw or read call by the record's type, so the type
 * must stay the same between drawOverlay and readOverlay for the read to fetch the shape that was
 * drawn. Types without a case of their own, including Cover and Covers, reach the default branch.
 * There they split into covers or a polygon. A null page, or a page without a drawing graph,
 * leaves both the graph and the record untouched.
 */
#include "shell/Overlay.h"

#include "infra/DrawGraph.h"
#include "shell/CommonWidget.h"

namespace {

// Cover and Covers have no case labels, so the default branches of both switches use this to tell
// covers from polygons.
bool isCoverType(int type)
{
    return type == OverlayRecord::Cover || type == OverlayRecord::Covers;
}

// An OSD record with empty text is drawn with this marker in place of the text.
const QString kOsdMarker = QStringLiteral("#OSD#");

} // namespace

void drawOverlay(CommonWidget *page, const OverlayRecord &overlay)
{
    INFRA::DrawGraph *graph = page ? page->drawGraph() : nullptr;
    if (!graph)
        return;
    // Clearing first keeps the previous record's shapes from staying on the picture.
    graph->Clear();
    // An invalid (default) QColor leaves the graph's current color as it is.
    if (overlay.color.isValid())
        graph->SetColor(overlay.color);
    const QVector<QPoint> &p = overlay.points;
    switch (overlay.type) {
    case OverlayRecord::Line:
        // A line needs two points. With fewer nothing is drawn, and points after the second are
        // ignored.
        if (p.size() >= 2)
            graph->DrawLine(p[0], p[1], overlay.direction);
        break;
    case OverlayRecord::MotionGrid: {
        const CZRAlarmRegionCfg &r = overlay.region;
        QVector<bool> cells;
        // Cells are flattened row by row: with 3 columns, cell (1, 2) is index 1*3+2 = 5. Any
        // non-zero region value counts as set.
        cells.reserve(r.GetRows() * r.GetColumns());
        for (int row = 0; row < r.GetRows(); ++row)
            for (int column = 0; column < r.GetColumns(); ++column)
                cells.append(r.GetRegionValue(row, column) != 0);
        graph->DrawMotion(r.GetRows(), r.GetColumns(), cells);
        break;
    }
    case OverlayRecord::Time:
        if (!p.isEmpty())
            graph->DrawTime(p[0]);
        break;
    case OverlayRecord::Osd:
        if (!p.isEmpty())
            graph->DrawCharacter(p[0], overlay.text.isEmpty() ? kOsdMarker : overlay.text);
        break;
    case OverlayRecord::RectWithLine:
        // Only the first rectangle is drawn.
        if (!overlay.rects.isEmpty())
            graph->DrawRect(overlay.rects[0]);
        if (p.size() >= 2)
            graph->DrawLine(p[0], p[1], overlay.direction);
        break;
    case OverlayRecord::Rects:
        for (const QRect &r : overlay.rects)
            graph->DrawRect(r);
        break;
    case OverlayRecord::MultiLine:
        graph->DrawMultiLine(p, overlay.direction);
        break;
    default:
        if (isCoverType(overlay.type)) {
            for (const QRect &r : overlay.rects)
                graph->DrawCover(r);
        } else {
            // Polygon and every type number the switch does not name, such as 4 or 8.
            graph->DrawPolygon(p);
        }
        break;
    }
}

int readOverlay(CommonWidget *page, OverlayRecord &overlay)
{
    INFRA::DrawGraph *graph = page ? page->drawGraph() : nullptr;
    if (!graph)
        return -1;
    switch (overlay.type) {
    case OverlayRecord::Line:
        overlay.points = graph->GetLine();
        overlay.direction = graph->GetLineDirection();
        break;
    case OverlayRecord::MotionGrid: {
        CZRAlarmRegionCfg &r = overlay.region;
        // On a size mismatch the function returns -1 and the record's grid is left unchanged.
        const QVector<bool> cells = graph->GetMotion();
        // The grid drawn is the record's; a grid of another size is not the operator's edit.
        if (graph->MotionRows() != r.GetRows() || graph->MotionColumns() != r.GetColumns())
            return -1;
        for (int row = 0; row < r.GetRows(); ++row)
            for (int column = 0; column < r.GetColumns(); ++column)
                r.SetRegionValue(row, column, cells.value(row * r.GetColumns() + column) ? 1 : 0);
        break;
    }
    case OverlayRecord::Time:
        // Replaces all points with the single position.
        overlay.points = {graph->GetTimePosition()};
        break;
    case OverlayRecord::Osd:
        overlay.points = {graph->GetCharacterPosition()};
        break;
    case OverlayRecord::RectWithLine:
        overlay.rects = graph->GetRect();
        overlay.points = graph->GetLine();
        overlay.direction = graph->GetLineDirection();
        break;
    case OverlayRecord::Rects:
        overlay.rects = graph->GetRect();
        break;
    case OverlayRecord::MultiLine:
        overlay.points = graph->GetMultiLine();
        overlay.direction = graph->GetMultiLineDirection();
        break;
    default:
        if (isCoverType(overlay.type))
            overlay.rects = graph->GetCover();
        else
            overlay.points = graph->GetPoints();
        break;
    }
    // Every type reports 0 once a graph exists.
    return 0;
}
