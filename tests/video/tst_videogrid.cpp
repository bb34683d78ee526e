// Live preview: frames arrive at the grid while it plays and is shown, stop with StopPlay, and a
// stream that cannot be opened or breaks off leaves a clear "no video" state.

#include "infra/DrawGraph.h"
#include "infra/IVMSDataPanelGrid.h"
#include "infra/VideoDisplayPanel.h"
#include "infra/VideoGrid.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using INFRA::VideoGrid;

namespace {

const QString KnownUrl = QStringLiteral("10.0.0.5/mode=real&idc=1&ids=2");
const QByteArray KnownKey = "key-1";

// A camera that knows one stream and one key, and can be told to fail after some frames.
struct FakeCamera
{
    int framesLeft = 1000000;
    int opened = 0;
    int closed = 0;
    QSize size{320, 180};
};

class FakeSource : public INFRA::VideoFrameSource
{
public:
    explicit FakeSource(FakeCamera *camera) : m_camera(camera) {}
    int Open(const QString &url, int stream, const QByteArray &key) override
    {
        if (url != KnownUrl || stream != 0)
            return -10;
        if (key != KnownKey)
            return -11;
        ++m_camera->opened;
        return 0;
    }
    int GetFrame(QImage *frame) override
    {
        if (m_camera->framesLeft-- <= 0)
            return -12;
        *frame = QImage(m_camera->size, QImage::Format_RGB32);
        frame->fill(Qt::darkGreen);
        return 0;
    }
    void Close() override { ++m_camera->closed; }

private:
    FakeCamera *m_camera;
};

std::shared_ptr<IVMSDataPanelGrid> gridData(const QString &url, const QByteArray &key, int stream = 0)
{
    auto data = IVMSDataPanelGrid::CreateObject();
    data->SetStreamURL(url);
    data->SetStream(stream);
    data->SetAccessKey(key);
    return data;
}

} // namespace

Q_DECLARE_METATYPE(std::shared_ptr<IVMSDataPanelGrid>)

class tst_videogrid : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void framesArriveAndStopAfterStopPlay();
    void noVideo_data();
    void noVideo();
    void brokenStreamShowsNoVideo();
    void hiddenGridFetchesNothing();
    void accessKeyFieldIsBounded();
    void panelGivesItsGrids();

private:
    FakeCamera m_camera;
};

void tst_videogrid::init()
{
    m_camera = FakeCamera();
    VideoGrid::SetFrameSourceFactory([this] { return std::make_unique<FakeSource>(&m_camera); });
}

void tst_videogrid::cleanup()
{
    VideoGrid::SetFrameSourceFactory({});
}

void tst_videogrid::framesArriveAndStopAfterStopPlay()
{
    VideoGrid grid;
    grid.resize(320, 180);
    grid.show();
    grid.GetDrawGraph()->DrawRect(QRect(100, 100, 2000, 2000)); // an overlay does not disturb play
    grid.SetGridData(gridData(KnownUrl, KnownKey));
    QSignalSpy frames(&grid, &VideoGrid::frameArrived);

    QCOMPARE(grid.PlayLive(), 0);
    QCOMPARE(grid.PlayState(), VideoGrid::State::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
    QCOMPARE(grid.CurrentFrame().size(), m_camera.size);
    QCOMPARE(grid.GetDrawGraph()->geometry(), grid.rect());

    // The overlay lets the picture show through except where it draws: a cover masks it.
    grid.GetDrawGraph()->DrawCover(QRect(4096, 4096, 4096, 4096));
    const QImage shown = grid.grab().toImage();
    QCOMPARE(QColor(shown.pixel(shown.width() / 4, shown.height() / 2)), QColor(Qt::darkGreen));
    QVERIFY(qGreen(shown.pixel(shown.width() * 3 / 4, shown.height() * 3 / 4)) < 100);

    grid.StopPlay(true);
    QCOMPARE(grid.PlayState(), VideoGrid::State::Idle);
    QVERIFY(grid.CurrentFrame().isNull());
    QCOMPARE(m_camera.closed, 1);
    frames.clear();
    QVERIFY(!frames.wait(3 * VideoGrid::FrameIntervalMs));

    // Playing again opens the stream anew; a second PlayLive closes the first stream.
    QCOMPARE(grid.PlayLive(), 0);
    QCOMPARE(grid.PlayLive(), 0);
    QCOMPARE(m_camera.opened, 3);
    QCOMPARE(m_camera.closed, 2);
    QVERIFY(frames.wait(2000));
}

void tst_videogrid::noVideo_data()
{
    QTest::addColumn<std::shared_ptr<IVMSDataPanelGrid>>("data");
    QTest::newRow("unknown stream address") << gridData(QStringLiteral("10.0.0.9/mode=real&idc=7&ids=2"), KnownKey);
    QTest::newRow("wrong access key") << gridData(KnownUrl, "nope");
    QTest::newRow("other stream number") << gridData(KnownUrl, KnownKey, 3);
    QTest::newRow("empty address") << gridData(QString(), KnownKey);
    QTest::newRow("over-long address") << gridData(KnownUrl + QString(5000, QLatin1Char('x')), KnownKey);
    QTest::newRow("no grid data") << std::shared_ptr<IVMSDataPanelGrid>();
}

void tst_videogrid::noVideo()
{
    QFETCH(std::shared_ptr<IVMSDataPanelGrid>, data);
    VideoGrid grid;
    grid.resize(320, 180);
    grid.show();
    grid.SetGridData(data);
    QSignalSpy frames(&grid, &VideoGrid::frameArrived);
    QSignalSpy states(&grid, &VideoGrid::stateChanged);

    QVERIFY(grid.PlayLive() != 0);
    QCOMPARE(grid.PlayState(), VideoGrid::State::NoVideo);
    QCOMPARE(states.count(), 1);
    QVERIFY(!grid.IsPlaying());
    QVERIFY(!frames.wait(3 * VideoGrid::FrameIntervalMs));
    QCOMPARE(m_camera.opened, 0);
    QVERIFY(!grid.grab().isNull());
    grid.StopPlay(true);
    QCOMPARE(m_camera.closed, 0); // nothing was opened, nothing is closed
}

void tst_videogrid::brokenStreamShowsNoVideo()
{
    m_camera.framesLeft = 2;
    VideoGrid grid;
    grid.resize(320, 180);
    grid.show();
    grid.SetGridData(gridData(KnownUrl, KnownKey));
    QSignalSpy frames(&grid, &VideoGrid::frameArrived);
    QCOMPARE(grid.PlayLive(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(grid.PlayState(), VideoGrid::State::NoVideo, 3000);
    QCOMPARE(frames.count(), 2);
    QCOMPARE(m_camera.closed, 1);
    QVERIFY(grid.CurrentFrame().isNull());

    // A picture of absurd size counts as a broken stream too.
    m_camera = FakeCamera();
    m_camera.size = QSize(VideoGrid::MaxFrameSide + 1, 2);
    QCOMPARE(grid.PlayLive(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(grid.PlayState(), VideoGrid::State::NoVideo, 3000);
}

void tst_videogrid::hiddenGridFetchesNothing()
{
    QWidget window;
    auto *grid = new VideoGrid(&window);
    grid->resize(320, 180);
    grid->SetGridData(gridData(KnownUrl, KnownKey));
    QSignalSpy frames(grid, &VideoGrid::frameArrived);

    QCOMPARE(grid->PlayLive(), 0); // the window is not shown yet
    QVERIFY(!frames.wait(3 * VideoGrid::FrameIntervalMs));
    window.show();
    QVERIFY(frames.wait(2000));
    window.hide();
    frames.clear();
    QVERIFY(!frames.wait(3 * VideoGrid::FrameIntervalMs));
    QCOMPARE(grid->PlayState(), VideoGrid::State::Playing); // paused, not stopped
    QCOMPARE(window.findChildren<QTimer *>().size(), 1); // one timer per grid
}

void tst_videogrid::accessKeyFieldIsBounded()
{
    auto data = IVMSDataPanelGrid::CreateObject();
    char field[IVMSDataPanelGrid::AccessKeyFieldSize];
    std::fill(std::begin(field), std::end(field), 'k'); // no terminator in the field
    data->SetAccessKey(field);
    QCOMPARE(data->AccessKey(), QByteArray(IVMSDataPanelGrid::AccessKeyFieldSize, 'k'));
    field[5] = '\0';
    data->SetAccessKey(field);
    QCOMPARE(data->AccessKey(), QByteArray("kkkkk"));
    data->SetAccessKey(nullptr);
    QVERIFY(data->AccessKey().isEmpty());
}

void tst_videogrid::panelGivesItsGrids()
{
    INFRA::VideoDisplayPanel panel;
    QCOMPARE(panel.GridCount(), 0);
    QVERIFY(!panel.GetIndexGrid(0));
    QCOMPARE(panel.CreatePlayerWnd(4), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY(panel.GetIndexGrid(i));
    QVERIFY(!panel.GetIndexGrid(4));
    QVERIFY(!panel.GetIndexGrid(-1));
    QCOMPARE(panel.CreatePlayerWnd(1000), int(INFRA::VideoDisplayPanel::MaxGrids));

    // The way a page starts its preview.
    QCOMPARE(panel.CreatePlayerWnd(), 1);
    panel.resize(400, 300);
    panel.show();
    VideoGrid *grid = panel.GetIndexGrid(0);
    grid->StopPlay(true);
    grid->SetGridData(gridData(KnownUrl, KnownKey));
    QSignalSpy frames(grid, &VideoGrid::frameArrived);
    QCOMPARE(grid->PlayLive(), 0);
    QVERIFY(frames.wait(2000));
}

QTEST_MAIN(tst_videogrid)
#include "tst_videogrid.moc"
