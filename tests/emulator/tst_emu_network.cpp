// The emulated device's TCP/IP settings as a device checks them, its IP conflict test and its
// restart command, through the SDK calls a page makes.

#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"

#include <QtTest>

#include <functional>

namespace {

ZRHandle openRecorder(const QString &user = QStringLiteral("admin"))
{
    ZRHandle h = 0;
    ZRDeviceOpen(&h, CZRUrl(QStringLiteral("emu://%1:%1@nvr/").arg(user)), nullptr, nullptr);
    return h;
}

using Change = std::function<void(CZRNetCfg &)>;

void changeLan(CZRNetCfg &cfg, int i, const std::function<void(CZRNetInterface &)> &fn)
{
    CZRNetInterface lan = cfg.GetInterface(i);
    fn(lan);
    cfg.SetInterface(i, lan);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class tst_emu_network : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void writesAreChecked_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("result");
        QTest::newRow("as read") << Change([](CZRNetCfg &) {}) << int(ZR_OK);
        QTest::newRow("gateway outside the subnet")
            << Change([](CZRNetCfg &c) { changeLan(c, 0, [](CZRNetInterface &l) { l.SetGateway("192.168.7.1"); }); })
            << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("no gateway") << Change([](CZRNetCfg &c) { changeLan(c, 0, [](CZRNetInterface &l) { l.SetGateway(""); }); })
                                    << int(ZR_OK);
        QTest::newRow("mask with a hole")
            << Change([](CZRNetCfg &c) { changeLan(c, 0, [](CZRNetInterface &l) { l.SetSubnetMask("255.0.255.0"); }); })
            << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("the network's own address")
            << Change([](CZRNetCfg &c) { changeLan(c, 0, [](CZRNetInterface &l) { l.SetIpAddress("192.168.1.0"); }); })
            << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("not an address")
            << Change([](CZRNetCfg &c) { changeLan(c, 1, [](CZRNetInterface &l) { l.SetIpAddress("192.168.2"); }); })
            << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("DHCP on: the addresses are the server's")
            << Change([](CZRNetCfg &c) {
                   changeLan(c, 0, [](CZRNetInterface &l) {
                       l.SetFlag(CZRNetInterface::DhcpOn, true);
                       l.SetIpAddress("");
                   });
               })
            << int(ZR_OK);
        QTest::newRow("HTTP port = RTSP port") << Change([](CZRNetCfg &c) { c.SetHttpPort(554); }) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("HTTPS port = TCP port") << Change([](CZRNetCfg &c) { c.SetHttpsPort(8000); }) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("port 0") << Change([](CZRNetCfg &c) { c.SetTcpPort(0); }) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("Ethernet mode the interface lacks")
            << Change([](CZRNetCfg &c) { changeLan(c, 0, [](CZRNetInterface &l) { l.SetEthMode(12); }); })
            << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("without a mode list only the current mode")
            << Change([](CZRNetCfg &c) { changeLan(c, 1, [](CZRNetInterface &l) { l.SetEthMode(6); }); })
            << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("PoE mode the interface lacks")
            << Change([](CZRNetCfg &c) { changeLan(c, 0, [](CZRNetInterface &l) { l.SetPoeMode(3); }); })
            << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("an interface less") << Change([](CZRNetCfg &c) {
            const CZRNetInterface first = c.GetInterface(0);
            c.ClearInterfaces();
            c.SetInterface(0, first);
            c.SetDefaultRoute(0);
        }) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("default route past the interfaces") << Change([](CZRNetCfg &c) { c.SetDefaultRoute(2); })
                                                           << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("user limit above the maximum") << Change([](CZRNetCfg &c) { c.SetMaxUsers(129); })
                                                      << int(ZR_ERR_BAD_ARGUMENT);
    }
    void writesAreChecked()
    {
        QFETCH(Change, change);
        QFETCH(int, result);
        const ZRHandle h = openRecorder();
        CZRNetCfg cfg;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_NETCFG, nullptr, &cfg, 5000), int(ZR_OK));
        QCOMPARE(cfg.GetInterfaceCount(), 2);
        const CZRNetCfg before = cfg;
        change(cfg);
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_SET_NETCFG, &cfg, nullptr, 5000), result);
        CZRNetCfg stored;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_NETCFG, nullptr, &stored, 5000), int(ZR_OK));
        QCOMPARE(stored, result == ZR_OK ? cfg : before);
    }

    void deviceKeepsWhatItDecides()
    {
        const ZRHandle h = openRecorder();
        CZRNetCfg cfg;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_NETCFG, nullptr, &cfg, 5000), int(ZR_OK));
        const CZRNetCfg before = cfg;
        changeLan(cfg, 0, [](CZRNetInterface &l) {
            l.SetMac("00:00:00:00:00:01");
            l.SetEthModeMask(0xFFFFFFFFu);
        });
        cfg.SetMaxUsersMax(1000);
        cfg.SetRtspUrl("rtsp://elsewhere");
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_SET_NETCFG, &cfg, nullptr, 5000), int(ZR_OK));
        CZRNetCfg stored;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_NETCFG, nullptr, &stored, 5000), int(ZR_OK));
        QCOMPARE(stored, before);
    }

    void settingsNeedTheNetworkRight()
    {
        const ZRHandle h = openRecorder(QStringLiteral("operator"));
        CZRNetCfg cfg;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_NETCFG, nullptr, &cfg, 5000), int(ZR_OK));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_SET_NETCFG, &cfg, nullptr, 5000), int(ZR_ERR_NO_RIGHT));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_REBOOT, nullptr, nullptr, 5000), int(ZR_ERR_NO_RIGHT));
    }

    void conflictTest_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("conflict");
        QTest::newRow("another host") << "192.168.2.50" << int(ZR_OK) << 1;
        QTest::newRow("the device's own") << "192.168.1.100" << int(ZR_OK) << 0;
        QTest::newRow("free") << "192.168.1.99" << int(ZR_OK) << 0;
        QTest::newRow("not an address") << "192.168.1" << int(ZR_ERR_BAD_ARGUMENT) << 0;
    }
    void conflictTest()
    {
        QFETCH(QString, address);
        QFETCH(int, result);
        QFETCH(int, conflict);
        const ZRHandle h = openRecorder();
        CZRTestIPConflict test;
        test.setCheckConflictIP(address);
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_TEST_IP_CONFLICT, &test, &test, 3000), result);
        QCOMPARE(test.GetResult(), conflict);
    }

    void restartDropsTheSessionAndKeepsTheSettings()
    {
        const ZRHandle h = openRecorder();
        CZRNetCfg cfg;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_NETCFG, nullptr, &cfg, 5000), int(ZR_OK));
        cfg.SetHttpPort(8080);
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_SET_NETCFG, &cfg, nullptr, 5000), int(ZR_OK));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_REBOOT, nullptr, nullptr, 5000), int(ZR_OK));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_NETCFG, nullptr, &cfg, 5000), int(ZR_ERR_OFFLINE));
        const ZRHandle again = openRecorder();
        CZRNetCfg stored;
        QCOMPARE(ZRDeviceIoControl(again, ZR_CMD_GET_NETCFG, nullptr, &stored, 5000), int(ZR_OK));
        QCOMPARE(stored.GetHttpPort(), 8080);
    }
};

QTEST_MAIN(tst_emu_network)
#include "tst_emu_network.moc"
