// The emulated devices' stitching record and fish-eye cameras as a device checks them, through
// the SDK calls a page makes.

#include "api/RemoteConfigLoginInfo.h"
#include "emulator/EmuFishEye.h"
#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"

#include <QtTest>

#include <cstring>
#include <future>

namespace {

ZRHandle openDevice(const QString &name)
{
    ZRHandle h = 0;
    ZRDeviceOpen(&h, CZRUrl(QStringLiteral("emu://admin:admin@%1/").arg(name)), nullptr, nullptr);
    return h;
}

RemoteConfigLoginInfo loginTo(const QString &name)
{
    RemoteConfigLoginInfo login;
    std::memset(&login, 0, sizeof login);
    const QByteArray address = QStringLiteral("emu://admin:admin@%1/").arg(name).toUtf8();
    std::strncpy(login.address, address.constData(), sizeof login.address - 1);
    return login;
}

CZRFishEyeSingle heldCamera(int row)
{
    CZRFishEye table;
    Emu::Emulator::instance().storedObject(QStringLiteral("fisheye"), ZR_CMD_GET_FISHEYE, 0, &table);
    return table.Get(row) ? *table.Get(row) : CZRFishEyeSingle();
}

// Moves the device's clock on until the call under way has answered.
template<typename T> bool letClockRun(std::future<T> &call)
{
    for (int i = 0; i < 500; ++i) {
        if (call.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready)
            return true;
        Emu::Emulator::instance().clock().advance(Emu::FishEyeAnswerMs);
    }
    return false;
}

} // namespace

class tst_emu_stitching_fisheye : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void stitchingWrite_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("expected");
        QTest::newRow("within the channel's range") << "ipc" << 0 << 5 << int(ZR_OK);
        QTest::newRow("below it") << "ipc" << 0 << 4 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("above it, within the general one") << "ipc" << 0 << 121 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("a channel that does not stitch") << "nvr" << 3 << 30 << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("no such channel") << "ipc" << 1 << 30 << int(ZR_ERR_NOT_FOUND);
    }

    void stitchingWrite()
    {
        QFETCH(QString, device);
        QFETCH(int, channel);
        QFETCH(int, distance);
        QFETCH(int, expected);
        QVERIFY(openDevice(device));
        const RemoteConfigLoginInfo login = loginTo(device);
        ZRHandle cgi = 0;
        QCOMPARE(ZRCGIConfigCreate(&cgi, &login), int(ZR_OK));
        // The client claims the widest range: what the channel allows is the device's to say.
        CZRImageStitching sent;
        sent.SetSupported(true);
        sent.SetMinimum(1);
        sent.SetMaximum(200);
        sent.SetDistance(distance);
        QCOMPARE(ZRErrorName(ZRCGIConfigSetImageStitchingConfig(cgi, channel, &sent)), ZRErrorName(expected));
        CZRImageStitching held;
        if (expected != ZR_ERR_NOT_FOUND) {
            QCOMPARE(ZRCGIConfigGetImageStitchingConfig(cgi, channel, &held), int(ZR_OK));
            QCOMPARE(held.GetDistance(), expected == ZR_OK ? distance : device == QLatin1String("ipc") ? 30 : 10);
            QCOMPARE(held.AllowedDistances().max, device == QLatin1String("ipc") ? 120 : 200);
        }
        ZRCGIConfigDelete(cgi);
    }

    void fishEyeTableTakesTheDeviceItsTime()
    {
        const ZRHandle h = openDevice(QStringLiteral("fisheye"));
        Emu::Emulator::instance().clock().setManual(true);
        auto reading = std::async(std::launch::async, [h] {
            CZRFishEye table;
            const int rc = ZRDeviceIoControl(h, ZR_CMD_GET_FISHEYE, nullptr, &table, 5000);
            return rc == ZR_OK ? table.GetCount() : rc;
        });
        // The device's clock stands still: no answer, however long the caller waits.
        QCOMPARE(reading.wait_for(std::chrono::milliseconds(150)), std::future_status::timeout);
        QVERIFY(letClockRun(reading));
        QCOMPARE(reading.get(), 3);
        // A device whose clock does not move past it lets the caller's time-out run out.
        CZRFishEye table;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_FISHEYE, nullptr, &table, 200), int(ZR_ERR_TIMEOUT));
    }

    void fishEyeWrite_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("a view the mount offers") << 2 << 2 << 1 << int(ZR_OK) << false;
        QTest::newRow("a view it does not") << 2 << 2 << 4 << int(ZR_ERR_BAD_ARGUMENT) << false;
        QTest::newRow("a mount that offers none") << 0 << 2 << 0 << int(ZR_ERR_BAD_ARGUMENT) << false;
        QTest::newRow("no such mount") << 0 << 3 << 0 << int(ZR_ERR_BAD_ARGUMENT) << false;
        QTest::newRow("no such view") << 1 << 1 << 6 << int(ZR_ERR_BAD_ARGUMENT) << false;
        QTest::newRow("no such camera") << 5 << 0 << 0 << int(ZR_ERR_NOT_FOUND) << false;
        QTest::newRow("a change to a camera that restarts") << 1 << 1 << 3 << int(ZR_OK) << true;
        QTest::newRow("its own settings again") << 1 << 1 << 2 << int(ZR_OK) << false;
    }

    void fishEyeWrite()
    {
        QFETCH(int, channel);
        QFETCH(int, mount);
        QFETCH(int, mode);
        QFETCH(int, expected);
        QFETCH(bool, restarts);
        const ZRHandle h = openDevice(QStringLiteral("fisheye"));
        const int row = qMin(channel, 2);
        CZRFishEye table;
        Emu::Emulator::instance().clock().setManual(true);
        auto reading = std::async(std::launch::async,
                                  [&] { return ZRDeviceIoControl(h, ZR_CMD_GET_FISHEYE, nullptr, &table, 5000); });
        QVERIFY(letClockRun(reading));
        QCOMPARE(reading.get(), int(ZR_OK));
        const CZRFishEyeSingle before = heldCamera(row);
        // The client's own idea of the camera's facts is not taken.
        CZRFishEyeSingle sent = *table.Get(row);
        sent.SetChannel(channel);
        sent.SetMountMode(mount);
        sent.SetDisplayMode(mode);
        sent.SetAddress(QStringLiteral("10.9.9.9"));
        sent.SetWallMask(63);
        QCOMPARE(ZRErrorName(ZRDeviceIoControl(h, ZR_CMD_SET_FISHEYE, &sent, nullptr, 5000)), ZRErrorName(expected));
        const CZRFishEyeSingle after = heldCamera(row);
        QCOMPARE(after.GetMountMode(), expected == ZR_OK ? mount : before.GetMountMode());
        QCOMPARE(after.GetDisplayMode(), expected == ZR_OK ? mode : before.GetDisplayMode());
        QCOMPARE(after.GetAddress(), before.GetAddress());
        QCOMPARE(after.GetWallMask(), before.GetWallMask());
        CZRDeviceInfo info;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000) == ZR_ERR_OFFLINE, restarts);
    }
};

QTEST_GUILESS_MAIN(tst_emu_stitching_fisheye)
#include "tst_emu_stitching_fisheye.moc"
