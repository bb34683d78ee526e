/*
 * Implements a transparent overlay widget that keeps editable shapes in a fixed coordinate space
 * and converts them to widget pixels only when painting or hit-testing. All state lives in one
 * DrawGraphState behind d. The public Draw… methods write into it after clamping their input to
 * the space, and the Get… methods read it back. A mouse press picks a drag kind and snapshots the
 * grabbed shape through grab, each move applies the drag against that snapshot, and release ends
 * it and emits changed() if anything was modified. paintEvent redraws everything from the state
 * after each update().
 */
#include "infra/DrawGraph.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace INFRA {

namespace {

constexpr qreal HandleRadius = 6.0; // pixels around a point or corner that grab it
constexpr qreal MinCreatedSide = 3.0; // pixels; a smaller new rectangle is a stray click
// DrawCharacter truncates the OSD text to this many characters.
constexpr int MaxTextLength = 128;
// What a caller hands in is kept, up to these bounds (device data may carry absurd counts).
constexpr int MaxGivenPoints = 256;
// Applies separately to rectangles and covers added by DrawRect and DrawCover; what the operator
// creates with the mouse is limited by maxRects and maxCovers instead.
constexpr int MaxGivenRects = 64;

// A movable text box for the time stamp or the OSD text, positioned in the coordinate space.
// present is set only by DrawTime or DrawCharacter, so until then the label is neither painted nor
// hit by a press, whatever visible says. For the time stamp, text is not read: the shown text is
// formatted from the clock each time it is measured or painted.
struct Label
{
    QPoint pos;
    QString text;
    bool present = false;
    bool visible = true;
};

// Normalises two edge coordinates given in any order, so the size is never negative. For example,
// left 50 and right 20 give x 20 with width 30, and x + width is the right edge, as this code uses
// everywhere.
QRect fromEdges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QSize(std::abs(right - left), std::abs(bottom - top)));
}

// Corners are numbered clockwise from top left, and (index + 2) % 4 is the opposite corner.
// Corners 1 and 2 use x + width and y + height, so corner 2 of QRect(10, 10, 5, 5) is (15, 15),
// not the (14, 14) that QRect::bottomRight gives. Any index past 3 means bottom left.
QPoint corner(const QRect &r, int index)
{
    switch (index) {
    case 0: return QPoint(r.x(), r.y());
    case 1: return QPoint(r.x() + r.width(), r.y());
    case 2: return QPoint(r.x() + r.width(), r.y() + r.height());
    default: return QPoint(r.x(), r.y() + r.height());
    }
}

// Projects p onto the segment and clamps the parameter t to 0..1, so a point beyond an end is
// measured to that end; a zero-length segment is measured to a. Example: a (0,0), b (10,0), p
// (15,3) gives t = 150/100, clamped to 1, and a distance of hypot(5, 3) ≈ 5.83.
qreal distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const qreal len2 = QPointF::dotProduct(ab, ab);
    const qreal t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Bounding box of points in the inclusive sense used for clamping moves.
void bounds(const QVector<QPoint> &points, int &minX, int &minY, int &maxX, int &maxY)
{
    // With no points the bounds stay at INT_MAX and INT_MIN; moveSelected returns before calling
    // this on an empty list.
    minX = minY = INT_MAX;
    maxX = maxY = INT_MIN;
    for (const QPoint &p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
}

} // namespace

// Holds the configuration, every shape, the selection and the drag in progress. Clear() replaces
// the whole object and carries over only the configuration fields (space, mode, colour, limits,
// label size).
struct DrawGraphState
{
    // Cells flips grid cells, Point moves one vertex, Body moves a whole shape from its snapshot,
    // and Corner resizes a rectangle around the opposite corner. Create is a Point or Corner drag
    // on a line or rectangle made by this press, which release discards if it is too small.
    enum class Drag { None, Cells, Point, Body, Corner, Create };

    QSize space{DrawGraph::DefaultSpace, DrawGraph::DefaultSpace};
    DrawGraph::Mode mode = DrawGraph::Mode::None;
    QColor color{0, 220, 0};
    // Limits for what the operator adds with the mouse; SetMaxPoints never lets the point limit
    // drop below 2.
    int maxRects = 8;
    int maxCovers = 4;
    int maxPoints = 16;
    QSize labelSize; // empty: labels as large as their text

    // Zero rows means no grid has been set: painting and Motion-mode presses check rows > 0, while
    // DrawMotion always sets at least one row and one column.
    int rows = 0;
    int columns = 0;
    // Row-major: the cell at row r, column c is at index r * columns + c, and the vector always
    // holds exactly rows * columns entries.
    QVector<bool> cells;
    bool motionVisible = true;

    QVector<QPoint> polygon;
    // Only set with at least three points, whether by DrawPolygon, by a click on the first point,
    // or by a double click.
    bool polygonClosed = false;
    bool polygonVisible = true;

    // Either empty or exactly two points: start and end.
    QVector<QPoint> line;
    // One of the Direction values, clamped to -1..2 by SetLineDirection.
    int lineDirection = DrawGraph::DirectionNone;
    bool lineVisible = true;

    QVector<QPoint> multiLine;
    int multiLineDirection = DrawGraph::DirectionNone;
    bool multiLineVisible = true;

    QVector<QRect> rects;
    bool rectsVisible = true;
    QVector<QRect> covers;
    bool coversVisible = true;

    Label time;
    Label character;

    DrawGraph::Shape selected = DrawGraph::Shape::None;
    // Index into rects or covers for those shapes, 0 for the other shapes, and -1 when nothing is
    // selected.
    int selectedIndex = -1;

    Drag drag = Drag::None;
    DrawGraph::Shape dragShape = DrawGraph::Shape::None;
    int dragIndex = -1; // rectangle index
    int dragPoint = -1; // point index or corner 0..3 (clockwise from top left)
    // The press position in space units, not clamped, so Body deltas keep growing when the pointer
    // leaves the widget.
    QPoint dragOrigin;
    // The last pointer position in widget pixels; the next Cells move walks from here.
    QPointF lastPixel;
    // Snapshot taken at press of the dragged shape's points, or a label's single position. Body
    // drags rebuild the shape from it on each move, so clamping at an edge does not accumulate.
    QVector<QPoint> originalPoints;
    QRect originalRect;
    // Cells already flipped during this drag, so that passing over a cell again does not flip it
    // back.
    QSet<int> toggledCells;
    // Whether the current press or drag modified anything; release emits changed() only when it is
    // set.
    bool dragChanged = false;

    // Returns null for rectangles, labels and None; callers use these null results as type tests
    // in their if-chains.
    QVector<QPoint> *pointsOf(DrawGraph::Shape shape)
    {
        switch (shape) {
        case DrawGraph::Shape::Polygon: return &polygon;
        case DrawGraph::Shape::Line: return &line;
        case DrawGraph::Shape::MultiLine: return &multiLine;
        default: return nullptr;
        }
    }
    QVector<QRect> *rectsOf(DrawGraph::Shape shape)
    {
        return shape == DrawGraph::Shape::Rect ? &rects : shape == DrawGraph::Shape::Cover ? &covers : nullptr;
    }
    Label *labelOf(DrawGraph::Shape shape)
    {
        return shape == DrawGraph::Shape::Time ? &time : shape == DrawGraph::Shape::Character ? &character : nullptr;
    }
    bool isVisible(DrawGraph::Shape shape) const
    {
        switch (shape) {
        case DrawGraph::Shape::Polygon: return polygonVisible;
        case DrawGraph::Shape::Line: return lineVisible;
        case DrawGraph::Shape::MultiLine: return multiLineVisible;
        case DrawGraph::Shape::Rect: return rectsVisible;
        case DrawGraph::Shape::Cover: return coversVisible;
        case DrawGraph::Shape::Time: return time.present && time.visible;
        case DrawGraph::Shape::Character: return character.present && character.visible;
        default: return false;
        }
    }
    // Both sides must be positive. SetLabelSize stores an empty size for invalid input, and a size
    // such as 0 x 5 also leaves labels sized to their text.
    bool fixedLabels() const { return labelSize.width() > 0 && labelSize.height() > 0; }
    // A label's corner: on the picture, and with a fixed size, so that the whole box is.
    QPoint clampLabel(const QPoint &p) const
    {
        // The upper bound is the space minus the box size, floored at 0, so a box larger than the
        // space is pinned at 0. Example: a space 8192 wide with boxes 1000 wide allows x from 0 to
        // 7192.
        if (!fixedLabels())
            return clamp(p);
        return QPoint(std::clamp(p.x(), 0, std::max(0, space.width() - labelSize.width())),
                      std::clamp(p.y(), 0, std::max(0, space.height() - labelSize.height())));
    }
    // The bounds include width and height themselves, because right and bottom edges lie at x +
    // width and y + height.
    QPoint clamp(const QPoint &p) const
    {
        return QPoint(std::clamp(p.x(), 0, space.width()), std::clamp(p.y(), 0, space.height()));
    }
    QVector<QPoint> clamp(QVector<QPoint> points, int limit) const
    {
        // Truncates before clamping. The vector is taken by value, so the caller's copy stays as
        // it was.
        if (points.size() > limit)
            points.resize(limit);
        for (QPoint &p : points)
            p = clamp(p);
        return points;
    }
    // Edges are x and x + width, so a rectangle given with a negative size is taken as drawn.
    QRect clip(const QRect &r) const
    {
        // Example in a 100 x 100 space: QRect(-10, 5, 30, 20) has edges -10..20, which clamp to
        // 0..20, giving width 20. QRect(50, 0, -20, 10) has edges 50 and 30, giving x 30, width
        // 20. A rectangle wholly outside comes out empty, and DrawRect and DrawCover drop it.
        return fromEdges(std::clamp(r.x(), 0, space.width()), std::clamp(r.y(), 0, space.height()),
                         std::clamp(r.x() + r.width(), 0, space.width()),
                         std::clamp(r.y() + r.height(), 0, space.height()));
    }
    // Largest part of delta that keeps a box [minX..maxX] x [minY..maxY] inside the space.
    QPoint clampDelta(const QPoint &delta, int minX, int minY, int maxX, int maxY) const
    {
        // Example: a box from x 10 to 90 in a width of 100, asked to move by -30, moves by
        // clamp(-30, -10, 10) = -10.
        return QPoint(std::clamp(delta.x(), -minX, space.width() - maxX),
                      std::clamp(delta.y(), -minY, space.height() - maxY));
    }
};

DrawGraph::DrawGraph(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<DrawGraphState>())
{
    // An overlay: the picture below shows through everywhere nothing is drawn.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // Lets arrow and Delete keys reach keyPressEvent; a left press also takes focus.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, mouseMoveEvent arrives only while a button is held, so it runs only during
    // drags.
    setMouseTracking(false);
}

DrawGraph::~DrawGraph() = default;

void DrawGraph::SetCoordinateSpace(const QSize &space)
{
    // Non-positive sizes are ignored, which keeps the divisions by the space size in toPixel
    // non-zero.
    if (space.width() <= 0 || space.height() <= 0)
        return;
    // Clears before storing the new size, because existing shapes are in the old space's units and
    // would land on other spots of the picture.
    Clear();
    d->space = space;
}

QSize DrawGraph::CoordinateSpace() const { return d->space; }
void DrawGraph::SetDrawMode(Mode mode) { d->mode = mode; }
DrawGraph::Mode DrawGraph::DrawMode() const { return d->mode; }
QColor DrawGraph::Color() const { return d->color; }
void DrawGraph::SetMaxRects(int count) { d->maxRects = std::max(0, count); }
void DrawGraph::SetMaxCovers(int count) { d->maxCovers = std::max(0, count); }
void DrawGraph::SetMaxPoints(int count) { d->maxPoints = std::max(2, count); }
QSize DrawGraph::LabelSize() const { return d->labelSize; }

void DrawGraph::SetLabelSize(const QSize &size)
{
    // An invalid size becomes empty, which means text-sized labels. Existing positions are clamped
    // again so that a fixed box stays wholly on the picture.
    d->labelSize = size.isValid() ? size : QSize();
    d->time.pos = d->clampLabel(d->time.pos);
    d->character.pos = d->clampLabel(d->character.pos);
    update();
}

void DrawGraph::SetColor(const QColor &color)
{
    if (color.isValid())
        d->color = color;
    update();
}

void DrawGraph::DrawMotion(int rows, int columns, const QVector<bool> &cells)
{
    // Rows and columns are clamped to 1..32 each, then the cells are truncated or padded with
    // false to exactly rows * columns. Example: a 2 x 3 grid given 4 cells gets two trailing clear
    // cells, so painting and toggling never index past the vector.
    d->rows = std::clamp(rows, 1, MaxGridSide);
    d->columns = std::clamp(columns, 1, MaxGridSide);
    d->cells = cells.mid(0, d->rows * d->columns);
    d->cells.resize(d->rows * d->columns); // missing cells are clear
    d->mode = Mode::Motion;
    update();
}

QVector<bool> DrawGraph::GetMotion() const { return d->cells; }
int DrawGraph::MotionRows() const { return d->rows; }
int DrawGraph::MotionColumns() const { return d->columns; }

void DrawGraph::ShowMotion(bool visible)
{
    d->motionVisible = visible;
    update();
}

void DrawGraph::DrawPolygon(const QVector<QPoint> &points, bool closed)
{
    d->polygon = d->clamp(points, MaxGivenPoints);
    // closed is honoured only with three or more points kept after truncation.
    d->polygonClosed = closed && d->polygon.size() >= 3;
    d->mode = Mode::Polygon;
    update();
}

QVector<QPoint> DrawGraph::GetPoints() const { return d->polygon; }
bool DrawGraph::IsPolygonClosed() const { return d->polygonClosed; }

void DrawGraph::ShowPolygon(bool visible)
{
    d->polygonVisible = visible;
    update();
}

void DrawGraph::DrawLine(const QPoint &start, const QPoint &end, int direction)
{
    d->line = {d->clamp(start), d->clamp(end)};
    // SetLineDirection calls update(), so this method needs no update() of its own.
    SetLineDirection(direction);
    d->mode = Mode::Line;
}

QVector<QPoint> DrawGraph::GetLine() const { return d->line; }
int DrawGraph::GetLineDirection() const { return d->lineDirection; }

void DrawGraph::SetLineDirection(int direction)
{
    // Out-of-range values are pulled to the nearest end: 5 becomes DirectionBToA and -7 becomes
    // DirectionNone.
    d->lineDirection = std::clamp(direction, int(DirectionNone), int(DirectionBToA));
    update();
}

void DrawGraph::ShowLine(bool visible)
{
    d->lineVisible = visible;
    update();
}

void DrawGraph::DrawMultiLine(const QVector<QPoint> &points, int direction)
{
    d->multiLine = d->clamp(points, MaxGivenPoints);
    SetMultiLineDirection(direction);
    d->mode = Mode::MultiLine;
}

QVector<QPoint> DrawGraph::GetMultiLine() const { return d->multiLine; }
int DrawGraph::GetMultiLineDirection() const { return d->multiLineDirection; }

void DrawGraph::SetMultiLineDirection(int direction)
{
    d->multiLineDirection = std::clamp(direction, int(DirectionNone), int(DirectionBToA));
    update();
}

void DrawGraph::ShowMultiLine(bool visible)
{
    d->multiLineVisible = visible;
    update();
}

void DrawGraph::DrawRect(const QRect &rect)
{
    const QRect r = d->clip(rect);
    // Appends rather than replaces. A rectangle left empty by clipping is dropped, but the mode
    // still switches to Rect.
    if (!r.isEmpty() && d->rects.size() < MaxGivenRects)
        d->rects.append(r);
    d->mode = Mode::Rect;
    update();
}

QVector<QRect> DrawGraph::GetRect() const { return d->rects; }

void DrawGraph::ShowRect(bool visible)
{
    d->rectsVisible = visible;
    update();
}

void DrawGraph::DrawCover(const QRect &rect)
{
    const QRect r = d->clip(rect);
    if (!r.isEmpty() && d->covers.size() < MaxGivenRects)
        d->covers.append(r);
    d->mode = Mode::Cover;
    update();
}

QVector<QRect> DrawGraph::GetCover() const { return d->covers; }

int DrawGraph::SelectedCover() const
{
    return d->selected == Shape::Cover ? d->selectedIndex : -1;
}

void DrawGraph::DeleteSelectCover()
{
    // Does nothing unless the selection is a cover.
    if (d->selected == Shape::Cover)
        DeleteSelected();
}

void DrawGraph::DeleteAllCover()
{
    // Deselects first, so that selectedIndex never refers to a cover that is gone; select emits
    // selectionChanged, but changed() is not emitted here.
    if (d->selected == Shape::Cover)
        select(Shape::None);
    d->covers.clear();
    update();
}

void DrawGraph::ShowCover(bool visible)
{
    d->coversVisible = visible;
    update();
}

void DrawGraph::DrawTime(const QPoint &position)
{
    d->time.pos = d->clampLabel(position);
    // Marks the label present; until then it is neither drawn nor hittable.
    d->time.present = true;
    update();
}

QPoint DrawGraph::GetTimePosition() const { return d->time.pos; }

void DrawGraph::ShowTime(bool visible)
{
    d->time.visible = visible;
    update();
}

void DrawGraph::DrawCharacter(const QPoint &position, const QString &text)
{
    d->character.pos = d->clampLabel(position);
    d->character.text = text.left(MaxTextLength);
    d->character.present = true;
    update();
}

QPoint DrawGraph::GetCharacterPosition() const { return d->character.pos; }
QString DrawGraph::GetCharacterText() const { return d->character.text; }

void DrawGraph::ShowCharacter(bool visible)
{
    d->character.visible = visible;
    update();
}

void DrawGraph::Clear()
{
    // The fresh state drops shapes, grid, labels, selection and any drag in progress.
    // selectionChanged is emitted only if something was selected, and changed() is not emitted.
    auto fresh = std::make_unique<DrawGraphState>();
    fresh->space = d->space;
    fresh->mode = d->mode;
    fresh->color = d->color;
    fresh->maxRects = d->maxRects;
    fresh->maxCovers = d->maxCovers;
    fresh->maxPoints = d->maxPoints;
    fresh->labelSize = d->labelSize;
    const bool hadSelection = d->selected != Shape::None;
    d = std::move(fresh);
    if (hadSelection)
        emit selectionChanged();
    update();
}

DrawGraph::Shape DrawGraph::SelectedShape() const { return d->selected; }

void DrawGraph::DeleteSelected()
{
    switch (d->selected) {
    case Shape::Rect:
    case Shape::Cover:
        // Removes the rectangle or cover at selectedIndex, so later ones shift down by one; the
        // selection is cleared just below.
        d->rectsOf(d->selected)->remove(d->selectedIndex);
        break;
    case Shape::Polygon:
        d->polygon.clear();
        // Reopened, so the next clicks in Polygon mode start a new polygon.
        d->polygonClosed = false;
        break;
    case Shape::Line:
    case Shape::MultiLine:
        d->pointsOf(d->selected)->clear();
        break;
    default:
        // Returns before select and changed(), so a selected label stays selected.
        return; // the time stamp and the OSD text are positions, not removable shapes
    }
    select(Shape::None);
    emit changed();
    update();
}

QPointF DrawGraph::toPixel(const QPoint &point) const
{
    // Scales by widget size over space size. Example: in a space 8192 wide and a widget 640 pixels
    // wide, x 4096 maps to 320.0.
    return QPointF(qreal(point.x()) * width() / d->space.width(), qreal(point.y()) * height() / d->space.height());
}

QRectF DrawGraph::toPixel(const QRect &rect) const
{
    // Built from corners 0 and 2, so the pixel rectangle reaches x + width, matching the edge
    // convention.
    return QRectF(toPixel(corner(rect, 0)), toPixel(corner(rect, 2)));
}

QPoint DrawGraph::toSpace(const QPointF &pixel, bool clamped) const
{
    if (width() <= 0 || height() <= 0)
        return QPoint();
    // The inverse of toPixel, rounded. Example: 320.4 px at 640 wide gives round(320.4 * 8192 /
    // 640) = round(4101.12) = 4101. A zero-size widget yields the origin. The unclamped form is
    // used for drag origins and deltas.
    const QPoint p(qRound(pixel.x() * d->space.width() / width()), qRound(pixel.y() * d->space.height() / height()));
    return clamped ? d->clamp(p) : p;
}

QRect DrawGraph::labelRect(Shape shape) const
{
    const Label *label = d->labelOf(shape);
    // A fixed label is its space-sized box, scaled into pixels.
    if (d->fixedLabels())
        return toPixel(QRect(label->pos, d->labelSize)).toRect();
    const QString text = shape == Shape::Time ? QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                              : label->text;
    // Measured in widget pixels from the current font, plus 8 x 4 px of padding. Empty text is
    // measured as a space so the box keeps a height. Such a box keeps its pixel size when the
    // widget resizes, so its extent in space units changes.
    const QSize size = fontMetrics().size(Qt::TextSingleLine, text.isEmpty() ? QStringLiteral(" ") : text) + QSize(8, 4);
    return QRect(toPixel(label->pos).toPoint(), size);
}

void DrawGraph::select(Shape shape, int index)
{
    // No change means no signal and no repaint.
    if (d->selected == shape && d->selectedIndex == index)
        return;
    d->selected = shape;
    // None always gets index -1, whatever index is passed.
    d->selectedIndex = shape == Shape::None ? -1 : index;
    emit selectionChanged();
    update();
}

// Moves the selected shape by as much of delta as keeps it inside the space and reports whether
// anything moved. For point shapes the whole bounding box is clamped, so the shape keeps its form
// at an edge. Example: points spanning x 100..300 in a width of 8192, moved by +8000, move by
// 7892.
bool DrawGraph::moveSelected(const QPoint &delta)
{
    const Shape shape = d->selected;
    if (QVector<QPoint> *points = d->pointsOf(shape)) {
        if (points->isEmpty())
            return false;
        int x0, y0, x1, y1;
        bounds(*points, x0, y0, x1, y1);
        const QPoint step = d->clampDelta(delta, x0, y0, x1, y1);
        for (QPoint &p : *points)
            p += step;
        // False when clamping cancels the whole step, so a key press at an edge emits no
        // changed().
        return !step.isNull();
    }
    if (QVector<QRect> *rects = d->rectsOf(shape)) {
        QRect &r = (*rects)[d->selectedIndex];
        const QPoint step = d->clampDelta(delta, r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
        r.translate(step);
        return !step.isNull();
    }
    if (Label *label = d->labelOf(shape)) {
        // The whole label stays on the picture.
        const QRect box = labelRect(shape);
        // For text-sized labels the pixel box is converted back to space units; the +1 is needed
        // because QRect::bottomRight lies one pixel inside the box.
        const QPoint farCorner = d->fixedLabels()
            ? QPoint(d->labelSize.width(), d->labelSize.height())
            : toSpace(box.bottomRight() + QPoint(1, 1), false) - toSpace(box.topLeft(), false);
        const QPoint before = label->pos;
        // The far edge is capped at the space size, so a label that already reaches past the edge
        // can still move left or up.
        label->pos += d->clampDelta(delta, label->pos.x(), label->pos.y(),
                                    std::min(label->pos.x() + farCorner.x(), d->space.width()),
                                    std::min(label->pos.y() + farCorner.y(), d->space.height()));
        return label->pos != before;
    }
    return false;
}

// Paints back to front: grid, covers, rectangles, polygon, line, multi-line, then the labels on
// top. Selected rectangles and covers get corner handles, and every vertex of the point shapes
// gets one. A handle is a filled 6 px square centred on its point.
void DrawGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = d->color;
    QColor fill = color;
    fill.setAlpha(80);
    const QPen pen(color, 2);
    const auto handle = [&painter, &color](const QPointF &p) {
        painter.setBrush(color);
        painter.drawRect(QRectF(p - QPointF(3, 3), QSizeF(6, 6)));
        painter.setBrush(Qt::NoBrush);
    };

    if (d->motionVisible && d->rows > 0) {
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        for (int r = 0; r < d->rows; ++r) {
            for (int c = 0; c < d->columns; ++c) {
                // Cell edges are fractions of the widget size, so the last cell ends exactly at
                // the widget's edge; set cells are filled with the translucent colour.
                const QRectF cell(QPointF(qreal(c) * width() / d->columns, qreal(r) * height() / d->rows),
                                  QPointF(qreal(c + 1) * width() / d->columns, qreal(r + 1) * height() / d->rows));
                if (d->cells[r * d->columns + c])
                    painter.fillRect(cell, fill);
                painter.drawRect(cell);
            }
        }
    }

    painter.setPen(pen);
    if (d->coversVisible) {
        for (int i = 0; i < d->covers.size(); ++i) {
            const QRectF r = toPixel(d->covers[i]);
            // Covers are filled nearly opaque black, showing the area they mask.
            painter.fillRect(r, QColor(0, 0, 0, 170));
            painter.drawRect(r);
            if (d->selected == Shape::Cover && d->selectedIndex == i)
                for (int k = 0; k < 4; ++k)
                    handle(toPixel(corner(d->covers[i], k)));
        }
    }
    if (d->rectsVisible) {
        for (int i = 0; i < d->rects.size(); ++i) {
            painter.drawRect(toPixel(d->rects[i]));
            if (d->selected == Shape::Rect && d->selectedIndex == i)
                for (int k = 0; k < 4; ++k)
                    handle(toPixel(corner(d->rects[i], k)));
        }
    }
    if (d->polygonVisible && !d->polygon.isEmpty()) {
        QPolygonF poly;
        for (const QPoint &p : d->polygon)
            poly << toPixel(p);
        if (d->polygonClosed) {
            painter.setBrush(fill);
            painter.drawPolygon(poly);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.drawPolyline(poly);
        }
        for (const QPointF &p : poly)
            handle(p);
    }
    const auto drawDirected = [&](const QVector<QPoint> &points, int direction) {
        QPolygonF poly;
        for (const QPoint &p : points)
            poly << toPixel(p);
        painter.drawPolyline(poly);
        for (const QPointF &p : poly)
            handle(p);
        if (direction == DirectionNone)
            return;
        // A and B name the two sides of each segment; the arrow shows the crossing that counts.
        for (int i = 0; i + 1 < poly.size(); ++i) {
            const QPointF seg = poly[i + 1] - poly[i];
            const qreal len = std::hypot(seg.x(), seg.y());
            // Skips segments shorter than one pixel, which keeps the division by len well away
            // from zero.
            if (len < 1)
                continue;
            // The segment direction turned by 90 degrees, with unit length. For seg (10, 0) the
            // normal is (0, -1), so with y pointing down, A sits 22 px above a left-to-right
            // segment and B sits below it.
            const QPointF normal(seg.y() / len, -seg.x() / len);
            const QPointF mid = (poly[i] + poly[i + 1]) / 2;
            painter.drawText(QRectF(mid + normal * 22 - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, QStringLiteral("A"));
            painter.drawText(QRectF(mid - normal * 22 - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, QStringLiteral("B"));
            const auto arrow = [&](const QPointF &from, const QPointF &to) {
                painter.drawLine(from, to);
                const QPointF back = (from - to) / std::hypot((from - to).x(), (from - to).y());
                const QPointF side(back.y(), -back.x());
                painter.drawLine(to, to + back * 6 + side * 4);
                painter.drawLine(to, to + back * 6 - side * 4);
            };
            // AToB draws only the arrow from A's side to B's, and BToA only the reverse. Both
            // draws the two arrows, with the second shifted 6 px along the segment so they do not
            // overlap.
            if (direction != DirectionBToA)
                arrow(mid + normal * 12, mid - normal * 12);
            if (direction != DirectionAToB)
                arrow(mid - normal * 12 + seg / len * 6, mid + normal * 12 + seg / len * 6);
        }
    };
    // The line is drawn only when it has both of its points.
    if (d->lineVisible && d->line.size() == 2)
        drawDirected(d->line, d->lineDirection);
    if (d->multiLineVisible && !d->multiLine.isEmpty())
        drawDirected(d->multiLine, d->multiLineDirection);

    for (Shape shape : {Shape::Time, Shape::Character}) {
        if (!d->isVisible(shape))
            continue;
        const QRect box = labelRect(shape);
        if (d->fixedLabels()) {
            // A box to drag: outlined, and covering the title the picture shows beneath it.
            painter.fillRect(box, QColor(0, 0, 0, 200));
            painter.setPen(QPen(color, 1, d->selected == shape ? Qt::DashLine : Qt::SolidLine));
        } else {
            painter.fillRect(box, QColor(0, 0, 0, 90));
            painter.setPen(d->selected == shape ? QPen(color, 1, Qt::DashLine) : QPen(Qt::NoPen));
        }
        painter.drawRect(box);
        painter.setPen(Qt::white);
        const QString text = shape == Shape::Time
            ? QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
            : d->character.text;
        if (d->fixedLabels()) {
            // The text fits its box, as the device draws its titles.
            QFont small = font();
            // The font starts at three quarters of the box height and shrinks one pixel at a time
            // until the text fits the width minus 4 px, or reaches the 6 px floor. Example: a 40
            // px high box starts at 30 px.
            int size = std::max(6, box.height() * 3 / 4);
            small.setPixelSize(size);
            while (size > 6 && QFontMetrics(small).horizontalAdvance(text) > box.width() - 4)
                small.setPixelSize(--size);
            // The painter keeps its own font, so the next label does not inherit the shrunken one.
            painter.save();
            painter.setFont(small);
            painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
            painter.restore();
        } else {
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

// Hit tests in a fixed order, and the first hit wins: label boxes (the OSD text before the time),
// then vertices of the polygon, line and multi-line, then corners and bodies of covers and
// rectangles, then line segments, then the inside of a closed polygon. A press on nothing creates
// a shape of the current mode, or clears the selection.
void DrawGraph::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPointF px = event->localPos();
    // New points use the clamped position; the drag origin is kept unclamped.
    const QPoint sp = toSpace(px);
    d->dragOrigin = toSpace(px, false);
    d->lastPixel = px;
    d->dragChanged = false;
    d->drag = DrawGraphState::Drag::None;
    // Records what is dragged, snapshots its geometry for Body and Corner moves, and selects it;
    // this is the only place a drag other than Cells starts.
    const auto grab = [this](DrawGraphState::Drag drag, Shape shape, int index, int point) {
        d->drag = drag;
        d->dragShape = shape;
        d->dragIndex = index;
        d->dragPoint = point;
        if (QVector<QPoint> *points = d->pointsOf(shape))
            d->originalPoints = *points;
        if (QVector<QRect> *rects = d->rectsOf(shape))
            d->originalRect = rects->value(index);
        if (Label *label = d->labelOf(shape))
            d->originalPoints = {label->pos};
        select(shape, index);
    };
    const auto near = [&px](const QPointF &p) { return std::hypot(p.x() - px.x(), p.y() - px.y()) <= HandleRadius; };

    for (Shape shape : {Shape::Character, Shape::Time})
        if (d->isVisible(shape) && labelRect(shape).contains(px.toPoint()))
            return grab(DrawGraphState::Drag::Body, shape, 0, -1);

    for (Shape shape : {Shape::Polygon, Shape::Line, Shape::MultiLine}) {
        if (!d->isVisible(shape))
            continue;
        const QVector<QPoint> &points = *d->pointsOf(shape);
        for (int i = 0; i < points.size(); ++i) {
            if (!near(toPixel(points[i])))
                continue;
            // Clicking the first vertex of a polygon still being built, once it has three points,
            // closes the polygon instead of dragging that vertex.
            if (shape == Shape::Polygon && i == 0 && !d->polygonClosed && d->mode == Mode::Polygon && points.size() >= 3) {
                d->polygonClosed = true;
                select(shape);
                emit changed();
                update();
                return;
            }
            return grab(DrawGraphState::Drag::Point, shape, 0, i);
        }
    }

    for (Shape shape : {Shape::Cover, Shape::Rect}) {
        if (!d->isVisible(shape))
            continue;
        const QVector<QRect> &rects = *d->rectsOf(shape);
        // Searched from the last-added rectangle down, since later ones are painted above earlier
        // ones in the same list.
        for (int i = rects.size() - 1; i >= 0; --i)
            for (int k = 0; k < 4; ++k)
                if (near(toPixel(corner(rects[i], k))))
                    return grab(DrawGraphState::Drag::Corner, shape, i, k);
        for (int i = rects.size() - 1; i >= 0; --i)
            if (toPixel(rects[i]).contains(px))
                return grab(DrawGraphState::Drag::Body, shape, i, -1);
    }

    for (Shape shape : {Shape::Line, Shape::MultiLine}) {
        if (!d->isVisible(shape))
            continue;
        const QVector<QPoint> &points = *d->pointsOf(shape);
        for (int i = 0; i + 1 < points.size(); ++i)
            if (distanceToSegment(px, toPixel(points[i]), toPixel(points[i + 1])) <= HandleRadius)
                return grab(DrawGraphState::Drag::Body, shape, 0, -1);
    }
    if (d->polygonVisible && d->polygonClosed) {
        QPolygonF poly;
        for (const QPoint &p : d->polygon)
            poly << toPixel(p);
        if (poly.containsPoint(px, Qt::OddEvenFill))
            return grab(DrawGraphState::Drag::Body, Shape::Polygon, 0, -1);
    }

    // Nothing was hit: the press starts a new shape of the current mode.
    switch (d->mode) {
    case Mode::Motion:
        if (d->motionVisible && d->rows > 0) {
            select(Shape::None);
            d->drag = DrawGraphState::Drag::Cells;
            d->toggledCells.clear();
            // Calls the move handler at the press point, so the pressed cell flips at once;
            // lastPixel equals px here, so the walk covers only this point.
            mouseMoveEvent(event);
        }
        return;
    case Mode::Polygon:
    case Mode::MultiLine: {
        const Shape shape = d->mode == Mode::Polygon ? Shape::Polygon : Shape::MultiLine;
        QVector<QPoint> &points = *d->pointsOf(shape);
        // Hidden shapes, a full point list and a closed polygon refuse a new point; the break
        // leads to clearing the selection.
        if (!d->isVisible(shape) || points.size() >= d->maxPoints || (shape == Shape::Polygon && d->polygonClosed))
            break;
        points.append(sp);
        grab(DrawGraphState::Drag::Point, shape, 0, points.size() - 1);
        // Set so that release emits changed() for the new point even if the pointer never moves.
        d->dragChanged = true;
        update();
        return;
    }
    case Mode::Line:
        // A line is created only when none exists; to draw another, the old one must first be
        // deleted or cleared.
        if (!d->lineVisible || !d->line.isEmpty())
            break;
        // Starts as two equal points with the end point dragged as Create, so release drops the
        // line if it stays shorter than MinCreatedSide.
        d->line = {sp, sp};
        grab(DrawGraphState::Drag::Point, Shape::Line, 0, 1);
        d->drag = DrawGraphState::Drag::Create;
        return;
    case Mode::Rect:
    case Mode::Cover: {
        const Shape shape = d->mode == Mode::Rect ? Shape::Rect : Shape::Cover;
        QVector<QRect> &rects = *d->rectsOf(shape);
        if (!d->isVisible(shape) || rects.size() >= (shape == Shape::Rect ? d->maxRects : d->maxCovers))
            break;
        // Starts with zero size at the press point; corner 2 is dragged, so corner 0 stays fixed
        // at the press point.
        rects.append(QRect(sp, QSize(0, 0)));
        grab(DrawGraphState::Drag::Corner, shape, rects.size() - 1, 2);
        d->drag = DrawGraphState::Drag::Create;
        return;
    }
    case Mode::None:
        break;
    }
    // Reached when nothing was hit, or when creation was refused.
    select(Shape::None);
}

void DrawGraph::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF px = event->localPos();
    const QPoint sp = toSpace(px);
    switch (d->drag) {
    case DrawGraphState::Drag::None:
        return;
    case DrawGraphState::Drag::Cells: {
        // Walk from the last position in steps smaller than a cell, so a quick drag misses none.
        const QPointF from = d->lastPixel;
        // Steps half of the smaller cell side in pixels, at least 1. Example: a 100 px move over
        // 20 px cells gives ceil(100 / 10) = 10 samples.
        const qreal cellSide = std::max<qreal>(1, std::min(qreal(width()) / d->columns, qreal(height()) / d->rows));
        const int steps = std::max(1, int(std::ceil(std::hypot(px.x() - from.x(), px.y() - from.y()) / (cellSide / 2))));
        for (int s = 1; s <= steps; ++s) {
            const QPointF p = from + (px - from) * (qreal(s) / steps);
            // Samples outside the widget are skipped, including those exactly at its width or
            // height.
            if (p.x() < 0 || p.y() < 0 || p.x() >= width() || p.y() >= height())
                continue;
            const int c = std::clamp(int(p.x() * d->columns / width()), 0, d->columns - 1);
            const int r = std::clamp(int(p.y() * d->rows / height()), 0, d->rows - 1);
            const int cell = r * d->columns + c;
            if (d->toggledCells.contains(cell))
                continue;
            d->toggledCells.insert(cell);
            d->cells[cell] = !d->cells[cell];
            d->dragChanged = true;
        }
        break;
    }
    case DrawGraphState::Drag::Point:
    case DrawGraphState::Drag::Create:
        if (d->dragShape == Shape::Line || d->dragShape == Shape::Polygon || d->dragShape == Shape::MultiLine) {
            (*d->pointsOf(d->dragShape))[d->dragPoint] = sp;
            d->dragChanged = true;
            break;
        }
        // A Create drag on a rectangle falls through into the corner handling.
        Q_FALLTHROUGH();
    case DrawGraphState::Drag::Corner: {
        const QRect &o = d->originalRect;
        // Built from the press-time snapshot. Example: dragging corner 2 of (10,10,20,20) to
        // (5,40) keeps (10,10) and gives x 5, y 10, width 5, height 30; dragging past the fixed
        // corner flips the rectangle rather than giving it a negative size.
        const QPoint fixed = corner(o, (d->dragPoint + 2) % 4); // the opposite corner stays put
        (*d->rectsOf(d->dragShape))[d->dragIndex] = fromEdges(fixed.x(), fixed.y(), sp.x(), sp.y());
        d->dragChanged = true;
        break;
    }
    case DrawGraphState::Drag::Body: {
        // The geometry is reset to the snapshot and then moved by the whole delta since the press,
        // so pulling back from an edge moves the shape at once. moveSelected acts on the
        // selection, which grab set to this shape.
        const QPoint delta = toSpace(px, false) - d->dragOrigin;
        if (QVector<QPoint> *points = d->pointsOf(d->dragShape)) {
            *points = d->originalPoints;
        } else if (QVector<QRect> *rects = d->rectsOf(d->dragShape)) {
            (*rects)[d->dragIndex] = d->originalRect;
        } else if (Label *label = d->labelOf(d->dragShape)) {
            label->pos = d->originalPoints.value(0);
        }
        // moveSelected is called first so that it always runs, even when dragChanged is already
        // set.
        d->dragChanged = moveSelected(delta) || d->dragChanged;
        break;
    }
    }
    d->lastPixel = px;
    update();
}

void DrawGraph::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release that ends a drag is handled here.
    if (event->button() != Qt::LeftButton || d->drag == DrawGraphState::Drag::None)
        return QWidget::mouseReleaseEvent(event);
    if (d->drag == DrawGraphState::Drag::Create) {
        // A click without a drag leaves no degenerate shape behind.
        const bool tooSmall = [&] {
            // A rectangle is judged by its pixel size; any other Create drag is a line.
            if (QVector<QRect> *rects = d->rectsOf(d->dragShape)) {
                const QRectF r = toPixel(rects->at(d->dragIndex));
                return r.width() < MinCreatedSide || r.height() < MinCreatedSide;
            }
            const QVector<QPoint> &l = d->line;
            return l.size() == 2 && QLineF(toPixel(l[0]), toPixel(l[1])).length() < MinCreatedSide;
        }();
        if (tooSmall) {
            if (QVector<QRect> *rects = d->rectsOf(d->dragShape))
                rects->remove(d->dragIndex);
            else
                d->line.clear();
            select(Shape::None);
            // A discarded creation emits no changed().
            d->dragChanged = false;
        }
    }
    d->drag = DrawGraphState::Drag::None;
    if (d->dragChanged)
        emit changed();
    d->dragChanged = false;
    update();
}

void DrawGraph::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers a double click in place of the second press. When it falls on a polygon being
    // built with three or more points it closes the polygon; otherwise it acts as a press.
    if (event->button() == Qt::LeftButton && d->mode == Mode::Polygon && d->polygonVisible && !d->polygonClosed
        && d->polygon.size() >= 3) {
        d->polygonClosed = true;
        emit changed();
        update();
        return;
    }
    mousePressEvent(event);
}

void DrawGraph::keyPressEvent(QKeyEvent *event)
{
    // One screen pixel in the coordinate space, so a nudge is visible at any widget size.
    const int stepX = std::max(1, qRound(qreal(d->space.width()) / std::max(1, width())));
    const int stepY = std::max(1, qRound(qreal(d->space.height()) / std::max(1, height())));
    const int times = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint delta;
    switch (event->key()) {
    case Qt::Key_Left: delta = QPoint(-stepX * times, 0); break;
    case Qt::Key_Right: delta = QPoint(stepX * times, 0); break;
    case Qt::Key_Up: delta = QPoint(0, -stepY * times); break;
    case Qt::Key_Down: delta = QPoint(0, stepY * times); break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // With nothing selected, the key is passed on to the base class.
        if (d->selected == Shape::None)
            return QWidget::keyPressEvent(event);
        DeleteSelected();
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
    // Arrow keys with no selection are passed on to the base class as well.
    if (d->selected == Shape::None)
        return QWidget::keyPressEvent(event);
    // Emits and repaints only when the shape actually moved.
    if (moveSelected(delta)) {
        emit changed();
        update();
    }
}

} // namespace INFRA
