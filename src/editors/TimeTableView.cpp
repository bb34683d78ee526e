/*
 * A painted day table of rows split into equal lanes, with segments scaled from seconds to pixels
 * under a header of even hours. Its geometry (drawRect, rowHeight, rowRect, cellRect, hitTest) is
 * recomputed from the current size on each call, so painting and hit testing stay in agreement. A
 * press, each new cell entered while dragging, and Space all go through report(), which emits
 * clickedTimePanel with the row's index and the lane's kind. A keyboard cursor (row, hour) sits on
 * the lane of m_cursorKind. It is drawn while the widget has focus and announced to assistive
 * technology through an accessibility factory that presents each row as a child.
 */
#include "editors/TimeTableView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cmath>

// Only warnings and above are enabled by default, so the drag trace in mouseMoveEvent prints only
// when logging rules turn debug on.
Q_LOGGING_CATEGORY(lcTimeTable, "rc.editors.timetable", QtWarningMsg)

namespace {

constexpr int Hours = 24;

// A row of the table for assistive technology: named after its day.
class TimeRowAccessible final : public QAccessibleInterface
{
public:
    // The view is held through a QPointer, so isValid() turns false once the view is destroyed or
    // its row count drops to m_row or below. Every query checks this first.
    TimeRowAccessible(TimeTableView *view, int row) : m_view(view), m_row(row) {}

    bool isValid() const override { return m_view && m_row < m_view->rowCount(); }
    // Rows are plain structs, not QObjects, so there is no object to return.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return m_view->row(m_row)->label;
        // Only the row under the cursor carries a description: the text of the cursor's cell.
        if (t == QAccessible::Description && m_view->cursorRow() == m_row)
            return m_view->cursorText();
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect r = m_view->rowRect(m_row);
        // Assistive technology expects screen coordinates, so the widget-local row rectangle is
        // mapped to global coordinates.
        return QRect(m_view->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Row; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = isValid() && m_view->hasFocus() && m_view->cursorRow() == m_row;
        return s;
    }
    int row() const { return m_row; }

private:
    QPointer<TimeTableView> m_view;
    int m_row;
};

class TimeTableAccessible final : public QAccessibleWidget
{
public:
    // Presents the view as a table whose children are its rows.
    explicit TimeTableAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Table) {}
    ~TimeTableAccessible() override
    {
        // The row interfaces were registered with QAccessible, so they are released by id here.
        for (QAccessible::Id id : qAsConst(m_rowIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return view()->rowCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= view()->rowCount())
            return nullptr;
        // A cached interface is reused, so a row keeps one identity across queries.
        auto it = m_rowIds.constFind(index);
        if (it != m_rowIds.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *row = new TimeRowAccessible(view(), index);
        // Registering the interface gives it an id that QAccessible can look up, and the
        // destructor deletes it by that id.
        m_rowIds.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A foreign interface, or a row whose view is gone or shrank, gives -1.
        const auto *row = dynamic_cast<const TimeRowAccessible *>(child);
        return row && row->isValid() ? row->row() : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // When the view has focus, the focused child is the cursor's row.
        return view()->hasFocus() ? child(view()->cursorRow()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return view()->cursorText();
        return QAccessibleWidget::text(t);
    }

private:
    TimeTableView *view() const { return static_cast<TimeTableView *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_rowIds;
};

QAccessibleInterface *timeTableFactory(const QString &className, QObject *object)
{
    // The factory matches by class name, so only TimeTableView widgets get this interface.
    if (className == QLatin1String("TimeTableView") && object && object->isWidgetType())
        return new TimeTableAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// Pads to two digits: 9 gives "09:00", and 24 gives "24:00", used as the end of the last hour.
QString hourText(int hour) { return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')); }

} // namespace

TimeTableView::TimeTableView(QWidget *parent) : QWidget(parent)
{
    // A static local is initialised once per process, so the factory is installed once however
    // many views are created.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(timeTableFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setFocusPolicy(Qt::StrongFocus);
    // StrongFocus lets Tab or a click give the keyboard cursor focus. With tracking off, move
    // events arrive only while a button is held.
    setMouseTracking(false);
}

TimeTableView::~TimeTableView() = default;

void TimeTableView::setRowCount(int count)
{
    // Rows kept across the call keep their lanes; only new rows start empty with index equal to
    // their position.
    count = std::max(count, 0);
    const int old = m_rows.size();
    m_rows.resize(count);
    for (int i = old; i < count; ++i) {
        m_rows[i] = TimeRow();
        m_rows[i].index = i;
    }
    // The cursor row is pulled into range: row 6 with 3 rows becomes row 2, and with 0 rows it
    // becomes 0.
    m_cursorRow = std::clamp(m_cursorRow, 0, std::max(count - 1, 0));
    update();
}

void TimeTableView::clearRows()
{
    // The cursor stays where it was: a redraw rebuilds the rows and the operator keeps their place.
    m_rows.clear();
    update();
}

TimeRow *TimeTableView::row(int i)
{
    // An out-of-range index gives nullptr; callers must check for it.
    return i >= 0 && i < m_rows.size() ? &m_rows[i] : nullptr;
}

const TimeRow *TimeTableView::row(int i) const
{
    return i >= 0 && i < m_rows.size() ? &m_rows[i] : nullptr;
}

QRect TimeTableView::drawRect() const
{
    return rect().adjusted(Margin, Margin, -Margin, -Margin);
}

int TimeTableView::headerHeight() const
{
    return fontMetrics().height();
}

int TimeTableView::rowHeight() const
{
    if (m_rows.isEmpty())
        return 0;
    const int rows = m_rows.size();
    // The rows share the height left after the header and the gaps between them. For example, a
    // 200-pixel widget gives a draw height of 180; with a 16-pixel header and 7 rows, (180 - 35 -
    // 16 + 5) / 7 = 19.
    return std::max((drawRect().height() - RowGap * rows - headerHeight() + RowGap) / rows, 0);
}

QRect TimeTableView::rowRect(int r) const
{
    if (r < 0 || r >= m_rows.size())
        return QRect();
    const int h = rowHeight();
    // Row r starts below the header after r rows and r gaps. With a top of 10, a header of 16 and
    // h = 19, row 2 starts at 10 + 16 + 2 * 24 = 74.
    return QRect(drawRect().left(), drawRect().top() + headerHeight() + r * (h + RowGap), drawRect().width(), h);
}

QRect TimeTableView::cellRect(int r, int lane, int hour) const
{
    const QRect rr = rowRect(r);
    if (rr.isEmpty() || lane < 0 || lane >= m_rows[r].lanes.size() || hour < 0 || hour >= Hours)
        return QRect();
    const int laneH = rr.height() / m_rows[r].lanes.size();
    const double cellW = rr.width() / double(Hours);
    // Each hour boundary is rounded on its own, so neighbouring cells share an edge. At a width of
    // 500, cellW is about 20.83, and hour 1 spans from 21 to 42.
    const int x0 = rr.left() + int(std::lround(hour * cellW));
    const int x1 = rr.left() + int(std::lround((hour + 1) * cellW));
    return QRect(x0, rr.top() + lane * laneH, x1 - x0, laneH);
}

int TimeTableView::hitTest(const QPoint &pos, Cell *cell) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        const QRect rr = rowRect(r);
        const int lanes = m_rows[r].lanes.size();
        if (lanes == 0 || rr.width() <= 0)
            continue;
        const int laneH = rr.height() / lanes;
        // Lanes get whole pixels, so rows whose height does not divide evenly leave a strip at the
        // bottom that counts as a miss.
        if (laneH <= 0 || pos.x() < rr.left() || pos.x() >= rr.left() + rr.width() || pos.y() < rr.top()
            || pos.y() >= rr.top() + laneH * lanes)
            continue;
        const double cellW = rr.width() / double(Hours);
        const double dx = pos.x() - rr.left();
        // min() keeps a point on the last pixel from turning into hour 24 through floating-point
        // rounding.
        const int hour = std::min(int(dx / cellW), Hours - 1);
        const int lane = (pos.y() - rr.top()) / laneH;
        if (cell) {
            // The row's stored index is reported, not its position in m_rows.
            cell->row = m_rows[r].index;
            cell->kind = m_rows[r].lanes[lane].kind;
            cell->hour = hour;
            // The offset within the hour is scaled to minutes. At cellW = 20, dx = 65 gives hour 3
            // and minute (65 - 60) * 60 / 20 = 15.
            cell->minute = std::clamp(int((dx - hour * cellW) * 60 / cellW), 0, 59);
        }
        // The first row that contains the point wins.
        return 0;
    }
    return HitMiss;
}

void TimeTableView::setCursorKind(int kind)
{
    m_cursorKind = kind;
    update();
}

int TimeTableView::cursorLane() const
{
    // Returns -1 when there is no row or no lane. If no lane has the cursor kind, the cursor falls
    // back to lane 0.
    const TimeRow *r = row(m_cursorRow);
    if (!r || r->lanes.isEmpty())
        return -1;
    for (int l = 0; l < r->lanes.size(); ++l)
        if (r->lanes[l].kind == m_cursorKind)
            return l;
    return 0;
}

QString TimeTableView::cursorText() const
{
    const TimeRow *r = row(m_cursorRow);
    if (!r)
        return QString();
    QString text = QStringLiteral("%1 %2-%3").arg(r->label, hourText(m_cursorHour), hourText(m_cursorHour + 1));
    const int lane = cursorLane();
    if (lane < 0)
        return text;
    const TimeLane &l = r->lanes[lane];
    // Only the first second of the hour is tested against the segments. Hour 10 gives t = 36000,
    // which a segment from 32400 to 39600 contains, so the hour is read as set.
    const int t = m_cursorHour * 3600;
    const bool set = std::any_of(l.segments.begin(), l.segments.end(),
                                 [t](const TimeSegment &s) { return s.start <= t && t < s.end; });
    return QStringLiteral("%1, %2: %3").arg(text, l.label, set ? tr("K8801_ScheduleHourSet") : tr("K8802_ScheduleHourClear"));
}

void TimeTableView::moveCursor(int r, int hour)
{
    // Moves past an edge are pinned to it.
    r = std::clamp(r, 0, std::max(m_rows.size() - 1, 0));
    hour = std::clamp(hour, 0, Hours - 1);
    // A key that cannot move the cursor, such as Left at hour 0, neither repaints nor announces.
    if (r == m_cursorRow && hour == m_cursorHour)
        return;
    m_cursorRow = r;
    m_cursorHour = hour;
    update();
    announceCursor();
}

void TimeTableView::announceCursor()
{
    if (m_rows.isEmpty())
        return;
    // The description carries the cell; the focus event names the row it belongs to.
    setAccessibleDescription(cursorText());
    // A focus event with the row as its child makes the reader query the row interface, whose
    // description is the cursor's cell.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_cursorRow);
    QAccessible::updateAccessibility(&focus);
}

void TimeTableView::report(const Cell &cell)
{
    // m_last lets mouseMoveEvent skip repeats within the same cell.
    m_last = cell;
    emit clickedTimePanel(cell.row, cell.kind, cell.hour, cell.minute);
}

void TimeTableView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    m_headerHeight = headerHeight();
    const QRect dr = drawRect();
    const QColor grid = palette().color(QPalette::Mid);

    p.setPen(palette().color(QPalette::Text));
    // Thirteen labels (0, 2, …, 24) sit at twelfths of the width. Each label is clamped so its
    // text stays inside the widget; the one at 24 would otherwise overhang the right edge.
    for (int k = 0; k <= 12; ++k) {
        const int x = dr.left() + k * dr.width() / 12;
        const QString label = QString::number(2 * k);
        const int w = fontMetrics().horizontalAdvance(label);
        const int left = std::clamp(x - w / 2, 0, std::max(width() - w, 0));
        p.drawText(QRect(left, dr.top(), w, m_headerHeight), Qt::AlignCenter, label);
    }

    // VisibleEnd is the last second of the day, so a segment ending at 86399 reaches the right
    // edge.
    const double scale = dr.width() / double(VisibleEnd - VisibleStart);
    for (int r = 0; r < m_rows.size(); ++r) {
        const TimeRow &row = m_rows[r];
        const QRect rr = rowRect(r);
        if (rr.height() <= 0)
            continue;
        if (row.colour.isValid())
            p.fillRect(rr, row.colour.lighter(190));
        const int lanes = row.lanes.size();
        const int laneH = lanes ? rr.height() / lanes : rr.height();
        for (int l = 0; l < lanes; ++l) {
            const TimeLane &lane = row.lanes[l];
            for (const TimeSegment &s : lane.segments) {
                // Segments are clamped to the visible day; a segment whose end lies before its
                // start is skipped.
                const int from = std::clamp(s.start, VisibleStart, VisibleEnd);
                const int to = std::clamp(s.end, VisibleStart, VisibleEnd);
                if (to < from)
                    continue;
                const int x = dr.left() + int((from - VisibleStart) * scale);
                // The fill extends one pixel past the truncated width and the lane height.
                p.fillRect(QRect(x, rr.top() + l * laneH, int((to - from) * scale) + 1, laneH + 1), lane.colour);
            }
        }
        p.setPen(grid);
        for (int l = 1; l < lanes; ++l)
            p.drawLine(rr.left(), rr.top() + l * laneH, rr.right(), rr.top() + l * laneH);
        for (int k = 1; k < 12; ++k) {
            const int x = dr.left() + k * dr.width() / 12;
            p.drawLine(x, rr.top(), x, rr.bottom());
        }
        p.drawRect(rr.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(rr, Qt::AlignCenter, row.label);
    }

    if (hasFocus() && !m_rows.isEmpty()) {
        const int lane = cursorLane();
        // Without a usable lane, the cursor outlines the whole row.
        const QRect cursor = lane >= 0 ? cellRect(m_cursorRow, lane, m_cursorHour) : rowRect(m_cursorRow);
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cursor.adjusted(1, 1, -1, -1));
    }
}

void TimeTableView::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go to QWidget's default handling.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    Cell cell;
    if (hitTest(event->pos(), &cell) != 0)
        return;
    // The reported index is mapped back to a position so the cursor follows the click.
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].index == cell.row)
            moveCursor(r, cell.hour);
    report(cell);
}

void TimeTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    Cell cell;
    if (hitTest(event->pos(), &cell) != 0)
        return;
    qCDebug(lcTimeTable, "nDay: %d ,nType: %d ,nHout: %d ,nMin: %d ,", cell.row, cell.kind, cell.hour, cell.minute);
    // The minute is ignored, so movement within one hour cell reports nothing more.
    if (cell.row == m_last.row && cell.kind == m_last.kind && cell.hour == m_last.hour)
        return;
    report(cell);
}

void TimeTableView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(m_cursorRow, m_cursorHour - 1); break;
    case Qt::Key_Right: moveCursor(m_cursorRow, m_cursorHour + 1); break;
    case Qt::Key_Up: moveCursor(m_cursorRow - 1, m_cursorHour); break;
    case Qt::Key_Down: moveCursor(m_cursorRow + 1, m_cursorHour); break;
    case Qt::Key_Home: moveCursor(m_cursorRow, 0); break;
    case Qt::Key_End: moveCursor(m_cursorRow, Hours - 1); break;
    // Space reports the cursor's cell as a click at minute 0.
    case Qt::Key_Space: {
        const int lane = cursorLane();
        if (lane < 0)
            break;
        Cell cell;
        cell.row = m_rows[m_cursorRow].index;
        cell.kind = m_rows[m_cursorRow].lanes[lane].kind;
        cell.hour = m_cursorHour;
        cell.minute = 0;
        report(cell);
        // The owner redraws the lanes; say what the cell holds now.
        announceCursor();
        break;
    }
    // Unhandled keys return without accept() so the parent can handle them.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TimeTableView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Gaining focus announces the cursor and repaints to show it; paintEvent draws the cursor only
    // while the widget has focus.
    announceCursor();
    update();
}

void TimeTableView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The repaint removes the cursor outline.
    update();
}
