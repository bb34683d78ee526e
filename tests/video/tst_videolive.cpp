// The preview grid on the emulated device's live stream, the way a page starts it.

#include "infra/IVMSDataPanelGrid.h"
#include "infra/VideoDisplayPanel.h"
#include "infra/VideoGrid.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCore.h"

#include <QSignalSpy>
#include <QtTest>

using INFRA::VideoGrid;

class tst_videolive : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void playsTheDevicesPicture_data();
    void playsTheDevicesPicture();
    void closedDeviceEndsInNoVideo();

private:
    ZRHandle m_device = 0;
};

void tst_videolive::init()
{
    QCOMPARE(ZRDeviceOpen(&m_device, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_OK));
}

void tst_videolive::cleanup()
{
    if (m_device)
        ZRDeviceClose(m_device);
    m_device = 0;
}

void tst_videolive::playsTheDevicesPicture_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("plays");
    // The address a page builds: "<device address>/mode=real&idc=<channel + 1>&ids=2".
    QTest::newRow("first channel") << "emu://admin:admin@nvr//mode=real&idc=1&ids=2" << true;
    QTest::newRow("last channel") << "emu://admin:admin@nvr//mode=real&idc=16&ids=2" << true;
    QTest::newRow("unknown channel") << "emu://admin:admin@nvr//mode=real&idc=17&ids=2" << false;
    QTest::newRow("device not open") << "emu://admin:admin@dvr//mode=real&idc=1&ids=2" << false;
    QTest::newRow("not a stream address") << "emu://admin:admin@nvr/" << false;
}

void tst_videolive::playsTheDevicesPicture()
{
    QFETCH(QString, url);
    QFETCH(bool, plays);
    INFRA::VideoDisplayPanel panel;
    panel.CreatePlayerWnd();
    panel.resize(640, 360);
    panel.show();
    VideoGrid *grid = panel.GetIndexGrid(0);
    grid->StopPlay(true);
    auto data = IVMSDataPanelGrid::CreateObject();
    data->SetStreamURL(url);
    data->SetStream(0);
    data->SetAccessKey(QByteArray()); // the device was opened without one
    grid->SetGridData(data);
    QSignalSpy frames(grid, &VideoGrid::frameArrived);

    QCOMPARE(grid->PlayLive() == 0, plays);
    if (!plays) {
        QCOMPARE(grid->PlayState(), VideoGrid::State::NoVideo);
        QVERIFY(!frames.wait(3 * VideoGrid::FrameIntervalMs));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 2, 3000);
    QVERIFY(!grid->CurrentFrame().isNull());
    grid->StopPlay(true);
    frames.clear();
    QVERIFY(!frames.wait(3 * VideoGrid::FrameIntervalMs));
}

void tst_videolive::closedDeviceEndsInNoVideo()
{
    VideoGrid grid;
    grid.resize(320, 180);
    grid.show();
    auto data = IVMSDataPanelGrid::CreateObject();
    data->SetStreamURL(QStringLiteral("emu://admin:admin@nvr//mode=real&idc=3&ids=2"));
    grid.SetGridData(data);
    QSignalSpy frames(&grid, &VideoGrid::frameArrived);
    QCOMPARE(grid.PlayLive(), 0);
    QVERIFY(frames.wait(2000));

    QCOMPARE(ZRDeviceClose(m_device), int(ZR_OK));
    m_device = 0;
    QTRY_COMPARE_WITH_TIMEOUT(grid.PlayState(), VideoGrid::State::NoVideo, 2000);
    QVERIFY(grid.CurrentFrame().isNull());
}

QTEST_MAIN(tst_videolive)
#include "tst_videolive.moc"
