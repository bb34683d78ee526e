#pragma once

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

// One painted time span of a lane, in seconds of the day.
struct TimeSegment
{
    int start = 0;
    int end = 0;
};

// A band of a row: its segments share one colour and one kind.
struct TimeLane
{
    QVector<TimeSegment> segments;
    QColor colour;
    QString label;
    int kind = 0;
};

struct TimeRow
{
    QVector<TimeLane> lanes;
    QColor colour;
    QString label;
    int index = 0; // reported in clicks
    int spare = 0;
};

// A painted table of rows over one day: each row holds lanes, each lane its time segments. A
// press on an hour cell, every new cell a drag enters, and Space on the keyboard cursor report
// the cell through clickedTimePanel.
class TimeTableView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int VisibleStart = 0;
    static constexpr int VisibleEnd = 86399;
    static constexpr int Margin = 10;
    static constexpr int RowGap = 5;
    static constexpr int HitMiss = -11;

    struct Cell
    {
        int row = -1;
        int kind = 0;
        int hour = -1;
        int minute = 0;
    };

    explicit TimeTableView(QWidget *parent = nullptr);
    ~TimeTableView() override;

    // New rows get their index and no lanes; surplus rows go with their lanes and segments.
    void setRowCount(int count);
    void clearRows();
    int rowCount() const { return m_rows.size(); }
    TimeRow *row(int i);
    const TimeRow *row(int i) const;

    // 0 and the cell under pos, or HitMiss outside every cell.
    int hitTest(const QPoint &pos, Cell *cell) const;
    // The rectangle a row or a cell takes on screen (empty when out of range).
    QRect rowRect(int row) const;
    QRect cellRect(int row, int lane, int hour) const;

    // The kind whose lane the keyboard cursor sits on; Space reports it.
    void setCursorKind(int kind);
    int cursorRow() const { return m_cursorRow; }
    int cursorHour() const { return m_cursorHour; }
    // What the cursor points at, as assistive technology reads it ("Monday 10:00").
    QString cursorText() const;

signals:
    void clickedTimePanel(int row, int kind, int hour, int minute);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The widget less the margin on every side; follows every resize.
    QRect drawRect() const;
    int headerHeight() const;
    int rowHeight() const;
    int cursorLane() const;
    void moveCursor(int row, int hour);
    void announceCursor();
    void report(const Cell &cell);

    QVector<TimeRow> m_rows;
    int m_headerHeight = 0;
    Cell m_last;
    int m_cursorRow = 0;
    int m_cursorHour = 0;
    int m_cursorKind = 0;
};
