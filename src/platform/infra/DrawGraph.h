#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace INFRA {

struct DrawGraphState;

// A transparent overlay that sits over the live picture and lets the operator edit shapes on it:
// the motion grid, one polygon, one line and one multi-line (each with a direction), rectangles,
// covers (masks) and the positions of the time stamp and of the OSD text.
//
// Coordinates: every point and rectangle of this API is in the overlay's coordinate space, which
// spans the whole picture, 0..width by 0..height of CoordinateSpace() (8192 x 8192 unless set),
// whatever the widget's pixel size. Shapes are kept in that space, so they stay on the same spot of
// the picture when the widget is resized, and Get… returns exactly what was drawn until the
// operator edits it. A rectangle's right/bottom edge is x + width / y + height.
//
// Mouse: points and corner handles are dragged, shapes are dragged by their body, a press on
// empty picture creates a shape of the current draw mode (each Draw… switches to its own mode).
// Motion mode toggles the cells a press or drag passes over, each cell once per drag. Polygon and
// multi-line modes add a point per click; the polygon closes on a click on its first point or on a
// double click. Keyboard: arrows nudge the selected shape (Shift: ten times as far), Delete removes
// it. Every edit by the operator emits changed().
class DrawGraph : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { None, Motion, Polygon, Line, MultiLine, Rect, Cover };
    // The values the devices use for a line's crossing direction.
    enum Direction { DirectionNone = -1, DirectionBoth = 0, DirectionAToB = 1, DirectionBToA = 2 };
    enum class Shape { None, Polygon, Line, MultiLine, Rect, Cover, Time, Character };

    static constexpr int MaxGridSide = 32;
    static constexpr int DefaultSpace = 8192;

    explicit DrawGraph(QWidget *parent = nullptr);
    ~DrawGraph() override;

    void SetCoordinateSpace(const QSize &space); // clears the drawing; empty sizes are refused
    QSize CoordinateSpace() const;
    void SetDrawMode(Mode mode);
    Mode DrawMode() const;
    void SetColor(const QColor &color);
    QColor Color() const;
    // Limits for what the operator may add; what Draw… is given is kept (clipped to the space,
    // at most 256 points per line or polygon and 64 rectangles or covers).
    void SetMaxRects(int count);
    void SetMaxCovers(int count);
    void SetMaxPoints(int count); // of the polygon and of the multi-line

    // Motion grid: rows x columns (1..32 each), cells row by row; missing cells are clear.
    void DrawMotion(int rows, int columns, const QVector<bool> &cells);
    QVector<bool> GetMotion() const;
    int MotionRows() const;
    int MotionColumns() const;
    void ShowMotion(bool visible);

    void DrawPolygon(const QVector<QPoint> &points, bool closed = true);
    QVector<QPoint> GetPoints() const;
    bool IsPolygonClosed() const;
    void ShowPolygon(bool visible);

    void DrawLine(const QPoint &start, const QPoint &end, int direction = DirectionNone);
    QVector<QPoint> GetLine() const; // start and end, or empty
    int GetLineDirection() const;
    void SetLineDirection(int direction);
    void ShowLine(bool visible);

    void DrawMultiLine(const QVector<QPoint> &points, int direction = DirectionNone);
    QVector<QPoint> GetMultiLine() const;
    int GetMultiLineDirection() const;
    void SetMultiLineDirection(int direction);
    void ShowMultiLine(bool visible);

    void DrawRect(const QRect &rect); // adds one
    QVector<QRect> GetRect() const;
    void ShowRect(bool visible);

    void DrawCover(const QRect &rect); // adds one
    QVector<QRect> GetCover() const;
    int SelectedCover() const; // -1 when none
    void DeleteSelectCover();
    void DeleteAllCover();
    void ShowCover(bool visible);

    // The time stamp and the OSD text: their top-left corner. With a label size (in the
    // coordinate space, a device's title box) both are boxes of that size that stay wholly on the
    // picture; without one (the default) they are as large as their text.
    void SetLabelSize(const QSize &size);
    QSize LabelSize() const;
    void DrawTime(const QPoint &position);
    QPoint GetTimePosition() const;
    void ShowTime(bool visible);
    void DrawCharacter(const QPoint &position, const QString &text);
    QPoint GetCharacterPosition() const;
    QString GetCharacterText() const;
    void ShowCharacter(bool visible);

    // Removes every shape and the selection; the draw mode, colour and limits stay.
    void Clear();

    Shape SelectedShape() const;
    void DeleteSelected();

signals:
    void changed();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointF toPixel(const QPoint &point) const;
    QRectF toPixel(const QRect &rect) const;
    QPoint toSpace(const QPointF &pixel, bool clamped = true) const;
    QRect labelRect(Shape shape) const;
    void select(Shape shape, int index = 0);
    bool moveSelected(const QPoint &delta);

    std::unique_ptr<DrawGraphState> d;
};

} // namespace INFRA
