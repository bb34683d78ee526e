// The drawing overlay: what is drawn reads back unchanged, and mouse and keyboard edits land on
// the picture where the operator made them, whatever the widget's size.

#include "infra/DrawGraph.h"
#include "support/MouseDrag.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using INFRA::DrawGraph;

namespace {

using MouseDrag::drag;
using MouseDrag::send;

void click(QWidget *w, const QPoint &pos) { drag(w, {pos}); }

void key(QWidget *w, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, k, modifiers);
    QApplication::sendEvent(w, &event);
}

// One pixel is one unit: mouse positions read as coordinates.
struct PixelGraph
{
    DrawGraph graph;
    PixelGraph()
    {
        graph.resize(400, 300);
        graph.SetCoordinateSpace(QSize(400, 300));
    }
};

} // namespace

class tst_drawgraph : public QObject
{
    Q_OBJECT
private slots:
    void drawThenGet_data();
    void drawThenGet();
    void motionGridIsBounded_data();
    void motionGridIsBounded();
    void dragTogglesEachCellOnce();
    void polygonByClicks();
    void lineDrawnByDragKeepsItsDirection();
    void rectanglesAndCovers();
    void keyboardNudgesAndDeletes();
    void labelsAreDragged();
    void fixedSizeLabelsStayWhole();
    void resizeKeepsRelativePositions();
    void hiddenShapesAreNotEdited();
    void clearKeepsModeAndSpace();
};

void tst_drawgraph::drawThenGet_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<QPoint>>("input");
    QTest::addColumn<QVector<QPoint>>("expected");

    const QVector<QPoint> tri = {{100, 200}, {4000, 300}, {2500, 8000}};
    QTest::newRow("polygon") << "polygon" << tri << tri;
    QTest::newRow("polygon outside the picture is clamped")
        << "polygon" << QVector<QPoint>{{-5, 10}, {9000, 20}, {30, 99999}}
        << QVector<QPoint>{{0, 10}, {8192, 20}, {30, 8192}};
    QVector<QPoint> many;
    for (int i = 0; i < 1000; ++i)
        many << QPoint(i, i);
    QTest::newRow("absurd point count is bounded") << "multiline" << many << many.mid(0, 256);
    QTest::newRow("line") << "line" << QVector<QPoint>{{4096, 30}, {4096, 8162}} << QVector<QPoint>{{4096, 30}, {4096, 8162}};
    QTest::newRow("multi-line") << "multiline" << tri << tri;
    QTest::newRow("rect") << "rect" << QVector<QPoint>{{10, 20}, {2058, 1044}} << QVector<QPoint>{{10, 20}, {2058, 1044}};
    QTest::newRow("rect given backwards is normalised")
        << "rect" << QVector<QPoint>{{2058, 1044}, {10, 20}} << QVector<QPoint>{{10, 20}, {2058, 1044}};
    QTest::newRow("rect clipped to the picture")
        << "rect" << QVector<QPoint>{{8000, -100}, {9000, 100}} << QVector<QPoint>{{8000, 0}, {8192, 100}};
    QTest::newRow("cover") << "cover" << QVector<QPoint>{{0, 0}, {8192, 8192}} << QVector<QPoint>{{0, 0}, {8192, 8192}};
    QTest::newRow("time") << "time" << QVector<QPoint>{{700, 500}} << QVector<QPoint>{{700, 500}};
    QTest::newRow("time clamped") << "time" << QVector<QPoint>{{-1, 9000}} << QVector<QPoint>{{0, 8192}};
    QTest::newRow("character") << "character" << QVector<QPoint>{{6000, 7000}} << QVector<QPoint>{{6000, 7000}};
}

void tst_drawgraph::drawThenGet()
{
    QFETCH(QString, kind);
    QFETCH(QVector<QPoint>, input);
    QFETCH(QVector<QPoint>, expected);

    DrawGraph graph;
    graph.resize(640, 360);
    QVector<QPoint> got;
    if (kind == QLatin1String("polygon")) {
        graph.DrawPolygon(input);
        QVERIFY(graph.IsPolygonClosed());
        got = graph.GetPoints();
    } else if (kind == QLatin1String("line")) {
        graph.DrawLine(input[0], input[1], DrawGraph::DirectionAToB);
        QCOMPARE(graph.GetLineDirection(), int(DrawGraph::DirectionAToB));
        got = graph.GetLine();
    } else if (kind == QLatin1String("multiline")) {
        graph.DrawMultiLine(input, DrawGraph::DirectionBoth);
        QCOMPARE(graph.GetMultiLineDirection(), int(DrawGraph::DirectionBoth));
        got = graph.GetMultiLine();
    } else if (kind == QLatin1String("rect") || kind == QLatin1String("cover")) {
        const QRect r(input[0], QSize(input[1].x() - input[0].x(), input[1].y() - input[0].y()));
        const bool cover = kind == QLatin1String("cover");
        cover ? graph.DrawCover(r) : graph.DrawRect(r);
        const QVector<QRect> rects = cover ? graph.GetCover() : graph.GetRect();
        QCOMPARE(rects.size(), 1);
        got = {rects[0].topLeft(), rects[0].topLeft() + QPoint(rects[0].width(), rects[0].height())};
        QVERIFY((cover ? graph.GetRect() : graph.GetCover()).isEmpty());
    } else if (kind == QLatin1String("time")) {
        graph.DrawTime(input[0]);
        got = {graph.GetTimePosition()};
    } else {
        graph.DrawCharacter(input[0], QStringLiteral("#OSD#"));
        QCOMPARE(graph.GetCharacterText(), QStringLiteral("#OSD#"));
        got = {graph.GetCharacterPosition()};
    }
    QCOMPARE(got, expected);
    graph.grab(); // painting every kind must not disturb what reads back
    graph.Clear();
    QVERIFY(graph.GetPoints().isEmpty() && graph.GetLine().isEmpty() && graph.GetMultiLine().isEmpty());
    QVERIFY(graph.GetRect().isEmpty() && graph.GetCover().isEmpty());
}

void tst_drawgraph::motionGridIsBounded_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<bool>>("cells");
    QTest::addColumn<int>("expectedRows");
    QTest::addColumn<int>("expectedColumns");
    QTest::addColumn<QVector<bool>>("expectedCells");

    QTest::newRow("2x3") << 2 << 3 << QVector<bool>{1, 0, 1, 0, 1, 1} << 2 << 3 << QVector<bool>{1, 0, 1, 0, 1, 1};
    QTest::newRow("too few cells are clear") << 2 << 2 << QVector<bool>{1} << 2 << 2 << QVector<bool>{1, 0, 0, 0};
    QTest::newRow("too many cells are dropped") << 1 << 2 << QVector<bool>{1, 1, 1} << 1 << 2 << QVector<bool>{1, 1};
    QVector<bool> full(32 * 32, true);
    QTest::newRow("absurd size is clamped to 32x32") << 1000 << 40 << QVector<bool>(40 * 1000, true) << 32 << 32 << full;
    QTest::newRow("zero size is one cell") << 0 << -3 << QVector<bool>{} << 1 << 1 << QVector<bool>{0};
}

void tst_drawgraph::motionGridIsBounded()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QVector<bool>, cells);
    DrawGraph graph;
    graph.resize(320, 240);
    graph.DrawMotion(rows, columns, cells);
    QTEST(graph.MotionRows(), "expectedRows");
    QTEST(graph.MotionColumns(), "expectedColumns");
    QTEST(graph.GetMotion(), "expectedCells");
    graph.grab();
}

void tst_drawgraph::dragTogglesEachCellOnce()
{
    DrawGraph graph;
    graph.resize(400, 400); // 4 x 4 cells of 100 pixels
    QVector<bool> cells(16, false);
    cells[1] = true;
    graph.DrawMotion(4, 4, cells);
    QSignalSpy changed(&graph, &DrawGraph::changed);

    // Wander inside the first cell, cross into the second, go back, then jump diagonally two
    // cells to the right: the path passes cells 0, 1 and 2 and must flip each exactly once.
    drag(&graph, {{10, 10}, {30, 20}, {50, 50}, {150, 50}, {160, 60}, {50, 40}, {290, 40}});
    QVector<bool> expected(16, false);
    expected[0] = true;
    expected[1] = false;
    expected[2] = true;
    QCOMPARE(graph.GetMotion(), expected);
    QCOMPARE(changed.count(), 1);

    // A second drag over the same cells flips them back; a click flips one cell.
    drag(&graph, {{290, 40}, {10, 40}});
    click(&graph, {350, 350});
    expected = cells;
    expected[15] = true;
    QCOMPARE(graph.GetMotion(), expected);
    QCOMPARE(changed.count(), 3);
}

void tst_drawgraph::polygonByClicks()
{
    PixelGraph p;
    DrawGraph &g = p.graph;
    g.DrawPolygon({}, false);
    g.SetMaxPoints(4);
    QSignalSpy changed(&g, &DrawGraph::changed);

    click(&g, {50, 50});
    click(&g, {200, 60});
    click(&g, {120, 200});
    QVERIFY(!g.IsPolygonClosed());
    click(&g, {51, 49}); // on the first point: closes
    QVERIFY(g.IsPolygonClosed());
    QCOMPARE(g.GetPoints(), (QVector<QPoint>{{50, 50}, {200, 60}, {120, 200}}));
    click(&g, {300, 250}); // a closed polygon takes no more points
    QCOMPARE(g.GetPoints().size(), 3);

    drag(&g, {{200, 60}, {250, 80}, {260, 90}}); // drag a point
    QCOMPARE(g.GetPoints()[1], QPoint(260, 90));
    drag(&g, {{120, 100}, {130, 110}}); // drag the whole polygon by its inside
    QCOMPARE(g.GetPoints(), (QVector<QPoint>{{60, 60}, {270, 100}, {130, 210}}));
    QCOMPARE(changed.count(), 6);

    // The point limit holds, and a double click closes an open polygon.
    g.DrawPolygon({}, false);
    for (const QPoint &pt : {QPoint(10, 10), QPoint(100, 10), QPoint(100, 100), QPoint(10, 100), QPoint(50, 150)})
        click(&g, pt);
    QCOMPARE(g.GetPoints().size(), 4);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(300, 280), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &dbl);
    QVERIFY(g.IsPolygonClosed());
}

void tst_drawgraph::lineDrawnByDragKeepsItsDirection()
{
    PixelGraph p;
    DrawGraph &g = p.graph;
    g.SetDrawMode(DrawGraph::Mode::Line);
    g.SetLineDirection(DrawGraph::DirectionBToA);
    click(&g, {10, 10}); // a click draws no line
    QVERIFY(g.GetLine().isEmpty());
    drag(&g, {{20, 30}, {100, 100}, {200, 250}});
    QCOMPARE(g.GetLine(), (QVector<QPoint>{{20, 30}, {200, 250}}));
    drag(&g, {{110, 140}, {120, 150}}); // on the line: moves it
    QCOMPARE(g.GetLine(), (QVector<QPoint>{{30, 40}, {210, 260}}));
    drag(&g, {{210, 260}, {390, 290}}); // its end point
    QCOMPARE(g.GetLine(), (QVector<QPoint>{{30, 40}, {390, 290}}));
    QCOMPARE(g.GetLineDirection(), int(DrawGraph::DirectionBToA));

    g.DrawMultiLine({}, DrawGraph::DirectionAToB);
    for (const QPoint &pt : {QPoint(10, 280), QPoint(150, 200), QPoint(300, 280)})
        click(&g, pt);
    QCOMPARE(g.GetMultiLine(), (QVector<QPoint>{{10, 280}, {150, 200}, {300, 280}}));
    g.grab();
}

void tst_drawgraph::rectanglesAndCovers()
{
    PixelGraph p;
    DrawGraph &g = p.graph;
    g.SetMaxCovers(2);
    g.SetDrawMode(DrawGraph::Mode::Cover);

    drag(&g, {{20, 20}, {60, 50}, {100, 80}});
    drag(&g, {{300, 200}, {200, 150}}); // drawn towards the top left
    drag(&g, {{150, 20}, {190, 60}}); // beyond the limit: nothing
    click(&g, {10, 280}); // a stray click leaves nothing
    QCOMPARE(g.GetCover(), (QVector<QRect>{QRect(20, 20, 80, 60), QRect(200, 150, 100, 50)}));

    drag(&g, {{50, 50}, {70, 60}}); // move the first by its body
    QCOMPARE(g.GetCover()[0], QRect(40, 30, 80, 60));
    drag(&g, {{300, 200}, {350, 260}}); // resize the second by its bottom-right corner
    QCOMPARE(g.GetCover()[1], QRect(200, 150, 150, 110));
    drag(&g, {{40, 30}, {0, -50}}); // top-left corner, clamped to the picture
    QCOMPARE(g.GetCover()[0], QRect(0, 0, 120, 90));
    QCOMPARE(g.SelectedCover(), 0);

    g.DeleteSelectCover();
    QCOMPARE(g.GetCover(), (QVector<QRect>{QRect(200, 150, 150, 110)}));
    QCOMPARE(g.SelectedCover(), -1);
    g.DeleteAllCover();
    QVERIFY(g.GetCover().isEmpty());

    // Rectangles edit the same way and stay apart from the covers.
    g.DrawRect(QRect(10, 10, 50, 50));
    drag(&g, {{100, 100}, {150, 140}});
    QCOMPARE(g.GetRect(), (QVector<QRect>{QRect(10, 10, 50, 50), QRect(100, 100, 50, 40)}));
    QVERIFY(g.GetCover().isEmpty());
}

void tst_drawgraph::keyboardNudgesAndDeletes()
{
    DrawGraph g;
    g.resize(400, 300);
    g.SetCoordinateSpace(QSize(800, 600)); // one pixel is two units
    g.DrawRect(QRect(100, 100, 200, 100));
    g.DrawRect(QRect(500, 400, 100, 100));
    QSignalSpy changed(&g, &DrawGraph::changed);

    key(&g, Qt::Key_Right); // nothing selected: nothing moves
    QCOMPARE(g.GetRect()[0], QRect(100, 100, 200, 100));

    click(&g, {100, 75}); // select the first
    QCOMPARE(g.SelectedShape(), DrawGraph::Shape::Rect);
    key(&g, Qt::Key_Right);
    key(&g, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(g.GetRect()[0], QRect(102, 120, 200, 100));
    for (int i = 0; i < 20; ++i)
        key(&g, Qt::Key_Up, Qt::ShiftModifier); // stops at the edge
    QCOMPARE(g.GetRect()[0], QRect(102, 0, 200, 100));
    key(&g, Qt::Key_Delete);
    QCOMPARE(g.GetRect(), (QVector<QRect>{QRect(500, 400, 100, 100)}));
    QCOMPARE(g.SelectedShape(), DrawGraph::Shape::None);

    g.DrawLine({10, 10}, {200, 10});
    click(&g, {50, 5});
    key(&g, Qt::Key_Left); // one pixel: two units
    QCOMPARE(g.GetLine(), (QVector<QPoint>{{8, 10}, {198, 10}}));
    key(&g, Qt::Key_Delete);
    QVERIFY(g.GetLine().isEmpty());
    QVERIFY(changed.count() >= 5);
}

void tst_drawgraph::labelsAreDragged()
{
    PixelGraph p;
    DrawGraph &g = p.graph;
    g.DrawTime({10, 10});
    g.DrawCharacter({10, 200}, QStringLiteral("Gate 1"));
    drag(&g, {{14, 14}, {100, 40}, {114, 54}});
    QCOMPARE(g.GetTimePosition(), QPoint(110, 50));
    drag(&g, {{14, 204}, {-500, 900}}); // dragged off the picture: the whole label stays on it
    QCOMPARE(g.GetCharacterPosition().x(), 0);
    QVERIFY(g.GetCharacterPosition().y() > 200 && g.GetCharacterPosition().y() < 300);
    QCOMPARE(g.GetTimePosition(), QPoint(110, 50));
    key(&g, Qt::Key_Delete); // positions cannot be deleted
    QCOMPARE(g.GetCharacterText(), QStringLiteral("Gate 1"));
}

void tst_drawgraph::fixedSizeLabelsStayWhole()
{
    PixelGraph p;
    DrawGraph &g = p.graph;
    g.SetLabelSize(QSize(100, 30));
    // Given or dragged past an edge, the whole box stays on the picture.
    g.DrawTime({350, 290});
    QCOMPARE(g.GetTimePosition(), QPoint(300, 270));
    g.DrawCharacter({10, 10}, QStringLiteral("Gate 1"));
    drag(&g, {{60, 20}, {900, 900}});
    QCOMPARE(g.GetCharacterPosition(), QPoint(300, 270));
    // The box is grabbed anywhere inside its size, not only where its text is.
    drag(&g, {{395, 295}, {295, 195}});
    QCOMPARE(g.GetCharacterPosition(), QPoint(200, 170));
    // The size outlives a clear.
    g.Clear();
    g.DrawTime({390, 0});
    QCOMPARE(g.GetTimePosition(), QPoint(300, 0));
}

void tst_drawgraph::resizeKeepsRelativePositions()
{
    DrawGraph g;
    g.resize(200, 100); // default space: 8192 x 8192
    g.SetDrawMode(DrawGraph::Mode::Rect);
    drag(&g, {{50, 25}, {100, 50}});
    QCOMPARE(g.GetRect(), (QVector<QRect>{QRect(QPoint(2048, 2048), QSize(2048, 2048))}));
    g.DrawPolygon({{0, 0}, {8192, 0}, {4096, 8192}});

    g.resize(800, 600);
    QCOMPARE(g.GetRect(), (QVector<QRect>{QRect(QPoint(2048, 2048), QSize(2048, 2048))}));
    // The corner is found where it now shows: a quarter of the way in.
    drag(&g, {{400, 300}, {600, 450}});
    QCOMPARE(g.GetRect(), (QVector<QRect>{QRect(QPoint(2048, 2048), QSize(4096, 4096))}));
    drag(&g, {{799, 0}, {200, 150}}); // the polygon's top-right point
    QCOMPARE(g.GetPoints()[1], QPoint(2048, 2048));
}

void tst_drawgraph::hiddenShapesAreNotEdited()
{
    PixelGraph p;
    DrawGraph &g = p.graph;
    g.DrawRect(QRect(10, 10, 100, 100));
    g.DrawTime({200, 200});
    g.ShowRect(false);
    g.ShowTime(false);
    drag(&g, {{50, 50}, {80, 80}}); // would move the rectangle if it were shown
    drag(&g, {{204, 204}, {250, 250}});
    QCOMPARE(g.GetRect(), (QVector<QRect>{QRect(10, 10, 100, 100)}));
    QCOMPARE(g.GetTimePosition(), QPoint(200, 200));

    g.DrawMotion(2, 2, {});
    g.ShowMotion(false);
    click(&g, {10, 10});
    QCOMPARE(g.GetMotion(), QVector<bool>(4, false));
}

void tst_drawgraph::clearKeepsModeAndSpace()
{
    PixelGraph p;
    DrawGraph &g = p.graph;
    g.DrawCover(QRect(1, 1, 10, 10));
    g.DrawTime({5, 5});
    g.DrawMotion(3, 3, QVector<bool>(9, true));
    g.Clear();
    QVERIFY(g.GetCover().isEmpty());
    QCOMPARE(g.MotionRows(), 0);
    QVERIFY(g.GetMotion().isEmpty());
    QCOMPARE(g.CoordinateSpace(), QSize(400, 300));
    QCOMPARE(g.DrawMode(), DrawGraph::Mode::Motion);
    drag(&g, {{10, 10}, {100, 100}}); // no grid: nothing to toggle, no crash
    QVERIFY(g.GetMotion().isEmpty());
}

QTEST_MAIN(tst_drawgraph)
#include "tst_drawgraph.moc"
