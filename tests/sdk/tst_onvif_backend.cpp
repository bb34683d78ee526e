// The ONVIF backend of the SDK against the emulated device's ONVIF face.
#include "emulator/EmuOnvif.h"
#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/base/CZRUrl.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

class TestOnvifBackend : public QObject
{
    Q_OBJECT

private:
    quint16 m_port = 0;

    QByteArray address(const QString &account) const
    {
        return QStringLiteral("onvif://%1@127.0.0.1:%2/").arg(account).arg(m_port).toLatin1();
    }

private slots:
    void initTestCase()
    {
        m_port = Emu::startOnvifFace(QStringLiteral("ipc"));
        QVERIFY(m_port != 0);
    }
    void init()
    {
        Emu::Emulator::instance().resetAll();
        Emu::setOnvifClockSkew(QStringLiteral("ipc"), 0);
    }

    void loginsAreCheckedByTheDevice_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<qint64>("deviceSkew");
        QTest::addColumn<int>("result");
        QTest::newRow("admin") << QStringLiteral("admin:admin") << qint64(0) << int(ZR_OK);
        QTest::newRow("wrong password") << QStringLiteral("admin:nimda") << qint64(0) << int(ZR_ERR_AUTH);
        QTest::newRow("unknown user") << QStringLiteral("nobody:admin") << qint64(0) << int(ZR_ERR_AUTH);
        // The device's clock is read first, so a device far off the local clock still lets in.
        QTest::newRow("device clock a day ahead") << QStringLiteral("admin:admin") << qint64(86400) << int(ZR_OK);
    }
    void loginsAreCheckedByTheDevice()
    {
        QFETCH(QString, account);
        QFETCH(qint64, deviceSkew);
        QFETCH(int, result);
        Emu::setOnvifClockSkew(QStringLiteral("ipc"), deviceSkew);
        ZRHandle h = 7;
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(address(account).constData()), nullptr, nullptr), result);
        QCOMPARE(h != 0, result == ZR_OK);
        if (h)
            QCOMPARE(ZRDeviceClose(h), int(ZR_OK));
    }

    void deviceInformationComesFromTheDevice()
    {
        ZRHandle h = 0;
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(address(QStringLiteral("admin:admin")).constData()), nullptr, nullptr), int(ZR_OK));
        Emu::Profile profile;
        QString error;
        QVERIFY(Emu::loadProfile(QStringLiteral("ipc"), &profile, &error));
        CZRDeviceInfo info;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 3000), int(ZR_OK));
        QCOMPARE(info.GetModel(), profile.model);
        QCOMPARE(info.GetSerial(), profile.serial);
        CZRUserAccount accounts;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_USERACCOUNT, nullptr, &accounts, 3000), int(ZR_ERR_NOT_SUPPORTED));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &accounts, 3000), int(ZR_ERR_BAD_ARGUMENT));
        // The device going offline shows as a failed read, not as a crash or a hang.
        Emu::Emulator::instance().setOffline(true);
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 3000), int(ZR_ERR_FAILED));
        QCOMPARE(ZRDeviceClose(h), int(ZR_OK));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 3000), int(ZR_ERR_BAD_HANDLE));
    }

    void unreachableAndSilentDevicesFailInTime()
    {
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            closedPort = probe.serverPort();
        }
        ZRHandle h = 0;
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(QStringLiteral("onvif://admin:admin@127.0.0.1:%1/").arg(closedPort)), nullptr, nullptr),
                 int(ZR_ERR_OFFLINE));

        // A device that takes the connection and never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ZRDeviceOpen(&h, CZRUrl(QStringLiteral("onvif://admin:admin@127.0.0.1:%1/").arg(silent.serverPort())), nullptr,
                              nullptr),
                 int(ZR_ERR_TIMEOUT));
        QVERIFY(clock.elapsed() < 8000);
        QCOMPARE(h, ZRHandle(0));
    }
};

QTEST_GUILESS_MAIN(TestOnvifBackend)
#include "tst_onvif_backend.moc"
