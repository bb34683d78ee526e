// Device sessions through the SDK calls: open and close, the command table's checks, time-outs,
// rights, the five built-in devices, CGI and face-search handles, PTZ and live streams.

#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/ZRNetSDK.h"
#include "sdk/ZRStream.h"
#include "sdk/cgi/ZRCgiCodes.h"

#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

#include <cstring>

namespace {

ZRHandle openDevice(const char *address, int *rc = nullptr)
{
    ZRHandle h = 0;
    const int result = ZRDeviceOpen(&h, CZRUrl(address), nullptr, nullptr);
    if (rc)
        *rc = result;
    return h;
}

// A 1416-byte login record with the address at offset 8.
QByteArray loginRecord(const QByteArray &address)
{
    QByteArray rec(1416, '\0');
    std::memcpy(rec.data() + 8, address.constData(), size_t(qMin(address.size(), 767)));
    return rec;
}

int okHandler(Emu::CommandContext &)
{
    return ZR_OK;
}

constexpr int TestCode = 0x7F000001;

} // namespace

class TestZRCore : public QObject
{
    Q_OBJECT

private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void openChecksAddressAndAccount_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<int>("expected");
        QTest::newRow("emu admin") << QByteArray("emu://admin:admin@nvr/") << int(ZR_OK);
        QTest::newRow("emu operator") << QByteArray("emu://operator:operator@dvr") << int(ZR_OK);
        QTest::newRow("http web login") << QByteArray("http://admin:admin@web/") << int(ZR_OK);
        QTest::newRow("https web login") << QByteArray("https://operator:operator@ipc/") << int(ZR_OK);
        QTest::newRow("wrong password") << QByteArray("emu://admin:nimda@nvr/") << int(ZR_ERR_AUTH);
        QTest::newRow("other's password") << QByteArray("emu://operator:admin@nvr/") << int(ZR_ERR_AUTH);
        QTest::newRow("unknown user") << QByteArray("emu://root:admin@nvr/") << int(ZR_ERR_AUTH);
        QTest::newRow("no user") << QByteArray("emu://fisheye/") << int(ZR_ERR_AUTH);
        QTest::newRow("unknown device") << QByteArray("emu://admin:admin@xvr/") << int(ZR_ERR_NO_DEVICE);
        QTest::newRow("unknown web host") << QByteArray("http://admin:admin@example.com/") << int(ZR_ERR_NO_DEVICE);
        QTest::newRow("missing file") << QByteArray("emu://admin:admin@/no/such/dev.json") << int(ZR_ERR_NO_DEVICE);
        QTest::newRow("other scheme") << QByteArray("rtsp://admin:admin@nvr/") << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("no scheme") << QByteArray("admin:admin@nvr") << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("empty") << QByteArray("") << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("garbage") << QByteArray("\x01\xff://@@[::") << int(ZR_ERR_NOT_SUPPORTED);
    }
    void openChecksAddressAndAccount()
    {
        QFETCH(QByteArray, address);
        QFETCH(int, expected);
        int rc = 0;
        const ZRHandle h = openDevice(address.constData(), &rc);
        QCOMPARE(ZRErrorName(rc), ZRErrorName(expected));
        QCOMPARE(h != 0, expected == ZR_OK);
        QCOMPARE(Emu::Emulator::instance().isOpen(h), expected == ZR_OK);
    }

    void openNeedsAHandleOut()
    {
        QCOMPARE(ZRDeviceOpen(nullptr, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), int(ZR_ERR_BAD_ARGUMENT));
    }

    void closedAndUnknownHandlesAreRefused()
    {
        const ZRHandle h = openDevice("emu://admin:admin@nvr/");
        const ZRHandle other = openDevice("emu://admin:admin@nvr/");
        QVERIFY(h && other && h != other);
        QCOMPARE(ZRDeviceClose(h), int(ZR_OK));
        QCOMPARE(ZRDeviceClose(h), int(ZR_ERR_BAD_HANDLE));
        QVERIFY(Emu::Emulator::instance().closedHandles().contains(h));
        QVERIFY(!Emu::Emulator::instance().isOpen(h));
        CZRDeviceInfo info;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000), int(ZR_ERR_BAD_HANDLE));
        QCOMPARE(ZRDeviceIoControl(0, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000), int(ZR_ERR_BAD_HANDLE));
        QCOMPARE(ZRDeviceClose(0xDEADBEEF), int(ZR_ERR_BAD_HANDLE));
        // The other session on the same device is untouched.
        QCOMPARE(ZRDeviceIoControl(other, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000), int(ZR_OK));
    }

    // Every built-in device opens with both accounts and answers the session's commands from its data.
    void builtInDevicesAnswerSessionCommands_data()
    {
        QTest::addColumn<QByteArray>("scheme");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("uvr");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("digital");
        QTest::addColumn<bool>("fishEye");
        QTest::newRow("nvr") << QByteArray("emu") << "nvr" << 100 << false << 0 << 16 << false;
        QTest::newRow("dvr") << QByteArray("emu") << "dvr" << 102 << true << 8 << 4 << false;
        QTest::newRow("ipc") << QByteArray("emu") << "ipc" << 101 << false << 0 << 1 << false;
        QTest::newRow("fisheye") << QByteArray("emu") << "fisheye" << 101 << false << 0 << 1 << true;
        QTest::newRow("web") << QByteArray("http") << "web" << 101 << false << 0 << 0 << false;
    }
    void builtInDevicesAnswerSessionCommands()
    {
        QFETCH(QByteArray, scheme);
        QFETCH(QString, profile);
        QFETCH(int, deviceType);
        QFETCH(bool, uvr);
        QFETCH(int, analog);
        QFETCH(int, digital);
        QFETCH(bool, fishEye);
        for (const char *account : {"admin:admin", "operator:operator"}) {
            const QByteArray address = scheme + "://" + account + "@" + profile.toUtf8() + "/";
            int rc = 0;
            const ZRHandle h = openDevice(address.constData(), &rc);
            QCOMPARE(ZRErrorName(rc), "ZR_OK");
            const bool admin = std::strncmp(account, "admin", 5) == 0;

            CZRAbilityFunctionOption ab;
            QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_ABILITY, nullptr, &ab, 2000), int(ZR_OK));
            QCOMPARE(ab.IsSupport(ZRFUNCTION_OPTIONAL, 99), fishEye);

            CZRDeviceInfo info;
            QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 2000), int(ZR_OK));
            QCOMPARE(info.GetDeviceType(), deviceType);
            QCOMPARE(info.bIsUvr(), uvr);
            QCOMPARE(info.GetAnalogChannelCount(), analog);
            QCOMPARE(info.GetDigitalChannelCount(), digital);
            QVERIFY2(info.GetFirmwareVersion().contains(QLatin1String("Build:")), qPrintable(info.Dump()));
            QVERIFY(!info.GetModel().isEmpty());

            CZRUserAuth auth;
            QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_USERAUTH, nullptr, &auth, 2000), int(ZR_OK));
            QVERIFY(auth.HasRight(14));
            // The operator has no network right, but on the device reached through its web
            // interface, whose login shows the network pages.
            QCOMPARE(auth.HasRight(17), admin || profile == QLatin1String("web"));

            CZRUserAccount accounts;
            QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_USERACCOUNT, nullptr, &accounts, 5000), int(ZR_OK));
            QVERIFY(accounts.FindUserByName(QStringLiteral("admin")));
            QVERIFY(accounts.FindUserByName(QStringLiteral("operator")));
            QVERIFY(accounts.RightNamesOfUser(QStringLiteral("admin")).size()
                    > accounts.RightNamesOfUser(QStringLiteral("operator")).size());

            CZRFishEyeChnShow q;
            q.SetChannel(0);
            q.SetFunction(32);
            rc = ZRDeviceIoControl(h, ZR_CMD_GET_FISHEYE_CHNSHOW, nullptr, &q, 5000);
            QCOMPARE(ZRErrorName(rc), ZRErrorName(fishEye ? ZR_OK : ZR_ERR_NOT_SUPPORTED));
            QCOMPARE(q.GetAnswer(), fishEye ? 1 : 0);

            CZRUrlInfo url;
            QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_URLINFO, nullptr, &url, 3000), int(ZR_OK));
            QCOMPARE(url.GetUrl(), QString::fromUtf8(scheme) + QStringLiteral("://") + profile
                                       + QStringLiteral("/mode=real&idc=1&ids=2"));
            QCOMPARE(ZRDeviceClose(h), int(ZR_OK));
        }
    }

    void fishEyeAnswersPerChannelAndFunction()
    {
        const ZRHandle h = openDevice("emu://admin:admin@fisheye/");
        CZRFishEyeChnShow q;
        q.SetFunction(31); // not a fish-eye function of this device
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_FISHEYE_CHNSHOW, nullptr, &q, 5000), int(ZR_OK));
        QCOMPARE(q.GetAnswer(), 0);
        q.SetChannel(1); // the camera has one channel
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_FISHEYE_CHNSHOW, nullptr, &q, 5000), int(ZR_ERR_NOT_FOUND));
        QCOMPARE(Emu::Emulator::instance().commandLog().last().channel, 1);
    }

    // A device slower than the caller's time-out fails at the time-out, not when it answers.
    void latencyBeyondTimeOutFailsAtTheTimeOut()
    {
        const ZRHandle h = openDevice("emu://admin:admin@nvr/");
        Emu::Emulator::instance().setLatency(ZR_CMD_GET_DEVICEINFO, 300);
        CZRDeviceInfo info;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 100), int(ZR_ERR_TIMEOUT));
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed >= 95 && elapsed < 250, qPrintable(QString::number(elapsed)));
        QCOMPARE(info.GetDeviceType(), 0); // nothing filled

        timer.restart();
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, 1000), int(ZR_OK));
        QVERIFY(timer.elapsed() >= 295);
        QCOMPARE(info.GetDeviceType(), 100);
    }

    // Each position accepts exactly its own shape of arguments and object types.
    void argumentPositionsAndTypes_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("in");  // "-" none, "url", "fish", "same" (the output object)
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("expected");
        const int out = int(Emu::ArgPos::Out), in = int(Emu::ArgPos::In), both = int(Emu::ArgPos::Both),
                  inOut = int(Emu::ArgPos::InOut), none = int(Emu::ArgPos::None);
        const int ok = ZR_OK, bad = ZR_ERR_BAD_ARGUMENT;
        QTest::newRow("out ok") << out << "-" << "url" << ok;
        QTest::newRow("out missing") << out << "-" << "-" << bad;
        QTest::newRow("out with input") << out << "url" << "url" << bad;
        QTest::newRow("out wrong type") << out << "-" << "fish" << bad;
        QTest::newRow("in ok") << in << "url" << "-" << ok;
        QTest::newRow("in given as out") << in << "-" << "url" << bad;
        QTest::newRow("in wrong type") << in << "fish" << "-" << bad;
        QTest::newRow("both same object") << both << "same" << "url" << ok;
        QTest::newRow("both two objects") << both << "url" << "url" << ok;
        QTest::newRow("both only out") << both << "-" << "url" << bad;
        QTest::newRow("in->out ok") << inOut << "url" << "fish" << ok;
        QTest::newRow("in->out swapped") << inOut << "fish" << "url" << bad;
        QTest::newRow("none ok") << none << "-" << "-" << ok;
        QTest::newRow("none with object") << none << "url" << "-" << bad;
    }
    void argumentPositionsAndTypes()
    {
        QFETCH(int, pos);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(int, expected);
        Emu::CommandRow row;
        row.code = TestCode;
        row.pos = Emu::ArgPos(pos);
        row.type = ZR_CFG_URL_INFO;
        row.outType = row.pos == Emu::ArgPos::InOut ? int(ZR_CFG_FISHEYE_CHNSHOW) : 0;
        row.handler = okHandler;
        Emu::addCommand(row);

        CZRUrlInfo urlIn, urlOut;
        CZRFishEyeChnShow fishIn, fishOut;
        IZRConfig *outObj = out == QLatin1String("url") ? static_cast<IZRConfig *>(&urlOut)
                          : out == QLatin1String("fish") ? static_cast<IZRConfig *>(&fishOut) : nullptr;
        IZRConfig *inObj = in == QLatin1String("url") ? static_cast<IZRConfig *>(&urlIn)
                         : in == QLatin1String("fish") ? static_cast<IZRConfig *>(&fishIn)
                         : in == QLatin1String("same") ? outObj : nullptr;
        const ZRHandle h = openDevice("emu://admin:admin@nvr/");
        QCOMPARE(ZRErrorName(ZRDeviceIoControl(h, TestCode, inObj, outObj, 5000)), ZRErrorName(expected));
    }

    void unknownCodeAndWrongObjectOnBuiltInCommand()
    {
        const ZRHandle h = openDevice("emu://admin:admin@nvr/");
        CZRDeviceInfo info;
        CZRUserAuth auth;
        QCOMPARE(ZRDeviceIoControl(h, 0x7FFFFFF0, nullptr, &info, 5000), int(ZR_ERR_NOT_SUPPORTED));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &auth, 5000), int(ZR_ERR_BAD_ARGUMENT));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, &info, nullptr, 5000), int(ZR_ERR_BAD_ARGUMENT));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, &info, -1), int(ZR_ERR_BAD_ARGUMENT));
    }

    // The device refuses a command the logged-in user has no right for, whatever the client shows.
    void commandNeedsItsRight()
    {
        Emu::CommandRow row;
        row.code = TestCode;
        row.pos = Emu::ArgPos::None;
        row.right = 17;
        row.handler = okHandler;
        Emu::addCommand(row);
        const ZRHandle op = openDevice("emu://operator:operator@nvr/");
        const ZRHandle admin = openDevice("emu://admin:admin@nvr/");
        QCOMPARE(ZRDeviceIoControl(op, TestCode, nullptr, nullptr, 5000), int(ZR_ERR_NO_RIGHT));
        QCOMPARE(ZRDeviceIoControl(admin, TestCode, nullptr, nullptr, 5000), int(ZR_OK));
    }

    void cgiHandlesBindToTheLoginRecord()
    {
        Emu::CommandRow get;
        get.code = ZR_CGI_BASE + 1;
        get.type = ZR_CFG_URL_INFO;
        get.handler = Emu::readStored;
        get.storeKey = get.code;
        get.factory = [](const Emu::Profile &p, int ch) -> IZRConfig * {
            auto *u = new CZRUrlInfo;
            u->SetUrl(p.name + QString::number(ch));
            return u;
        };
        Emu::addCommand(get);
        Emu::CommandRow set = get;
        set.code = ZR_CGI_BASE + 2;
        set.pos = Emu::ArgPos::In;
        set.handler = Emu::writeStored;
        Emu::addCommand(set);

        const QByteArray rec = loginRecord("emu://admin:admin@ipc/");
        ZRHandle cgi = 0;
        QCOMPARE(ZRCGIConfigCreate(&cgi, rec.constData()), int(ZR_OK));
        CZRUrlInfo value;
        QCOMPARE(ZRCGIConfigGet(cgi, ZR_CGI_BASE + 1, 0, &value), int(ZR_OK));
        QCOMPARE(value.GetUrl(), QStringLiteral("ipc0"));
        value.SetUrl(QStringLiteral("changed"));
        QCOMPARE(ZRCGIConfigSet(cgi, ZR_CGI_BASE + 2, 0, &value), int(ZR_OK));
        CZRUrlInfo stored;
        QVERIFY(Emu::Emulator::instance().storedObject(QStringLiteral("ipc"), ZR_CGI_BASE + 1, 0, &stored));
        QCOMPARE(stored.GetUrl(), QStringLiteral("changed"));

        QCOMPARE(ZRDeviceClose(cgi), int(ZR_ERR_BAD_HANDLE)); // not a device handle
        QCOMPARE(ZRCGIConfigDelete(cgi), int(ZR_OK));
        QCOMPARE(ZRCGIConfigDelete(cgi), int(ZR_ERR_BAD_HANDLE));
        QCOMPARE(ZRCGIConfigGet(cgi, ZR_CGI_BASE + 1, 0, &value), int(ZR_ERR_BAD_HANDLE));
    }

    void auxiliaryHandlesAuthenticate_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<int>("expected");
        QTest::newRow("ok") << QByteArray("emu://operator:operator@nvr/") << int(ZR_OK);
        QTest::newRow("web") << QByteArray("http://admin:admin@web/") << int(ZR_OK);
        QTest::newRow("wrong password") << QByteArray("emu://admin:x@nvr/") << int(ZR_ERR_AUTH);
        QTest::newRow("unknown") << QByteArray("emu://admin:admin@zz/") << int(ZR_ERR_NO_DEVICE);
        QTest::newRow("no terminator") << QByteArray(800, 'x') << int(ZR_ERR_NOT_SUPPORTED);
    }
    void auxiliaryHandlesAuthenticate()
    {
        QFETCH(QByteArray, address);
        QFETCH(int, expected);
        QByteArray rec = loginRecord(address);
        if (address.size() >= 768)
            std::memset(rec.data() + 8, 'x', 768); // the whole field, no NUL inside it
        ZRHandle cgi = 1, face = 1;
        QCOMPARE(ZRErrorName(ZRCGIConfigCreate(&cgi, rec.constData())), ZRErrorName(expected));
        QCOMPARE(ZRErrorName(ZRFaceSearchCreate(&face, rec.constData())), ZRErrorName(expected));
        QCOMPARE(cgi != 0, expected == ZR_OK);
        QCOMPARE(face != 0, expected == ZR_OK);
        if (expected == ZR_OK) {
            QCOMPARE(ZRCGIConfigDelete(face), int(ZR_ERR_BAD_HANDLE)); // each kind closes its own
            QCOMPARE(ZRFaceSearchDelete(face), int(ZR_OK));
            QCOMPARE(ZRCGIConfigDelete(cgi), int(ZR_OK));
        }
        QCOMPARE(ZRCGIConfigCreate(&cgi, nullptr), int(ZR_ERR_BAD_ARGUMENT));
        QCOMPARE(ZRFaceSearchCreate(nullptr, rec.constData()), int(ZR_ERR_BAD_ARGUMENT));
    }

    void ptzActionsAreValidatedAndRecorded_data()
    {
        QTest::addColumn<QVector<int>>("args"); // command, channel, param, speed, x, y
        QTest::addColumn<int>("expected");
        QTest::newRow("left press") << QVector<int>{2, 0, 0, 5, 0, 0} << int(ZR_OK);
        QTest::newRow("preset in speed") << QVector<int>{10, 3, 0, 2, 0, 0} << int(ZR_OK);
        QTest::newRow("preset the dome lacks") << QVector<int>{10, 3, 0, 255, 0, 0} << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("channel without a dome") << QVector<int>{2, 15, 0, 5, 0, 0} << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("release") << QVector<int>{2, 3, 0, 5, 0, 1} << int(ZR_OK);
        QTest::newRow("channel past the end") << QVector<int>{2, 16, 0, 5, 0, 0} << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("negative channel") << QVector<int>{2, -1, 0, 5, 0, 0} << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("speed too big") << QVector<int>{2, 0, 0, 256, 0, 0} << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("bad command") << QVector<int>{-3, 0, 0, 1, 0, 0} << int(ZR_ERR_BAD_ARGUMENT);
    }
    void ptzActionsAreValidatedAndRecorded()
    {
        QFETCH(QVector<int>, args);
        QFETCH(int, expected);
        const ZRHandle h = openDevice("emu://admin:admin@nvr/");
        QCOMPARE(ZRDevicePTZControl(h, args[0], args[1], args[2], args[3], args[4], args[5]), expected);
        const QVector<Emu::PtzAction> log = Emu::Emulator::instance().ptzLog();
        QCOMPARE(log.size(), expected == ZR_OK ? 1 : 0);
        if (expected == ZR_OK) {
            const Emu::PtzAction &a = log.first();
            QCOMPARE((QVector<int>{a.command, a.channel, a.param, a.speed, a.x, a.y}), args);
            QCOMPARE(a.handle, h);
        }
        QCOMPARE(ZRDevicePTZControl(0, 2, 0, 0, 5, 0, 0), int(ZR_ERR_BAD_HANDLE));
    }

    void streamAddressIsCheckedAgainstTheOpenDevice_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("expected");
        QTest::newRow("last channel") << QByteArray("emu://admin:admin@nvr//mode=real&idc=16&ids=2") << int(ZR_OK);
        QTest::newRow("without credentials") << QByteArray("emu://nvr/mode=real&idc=1&ids=0") << int(ZR_OK);
        QTest::newRow("channel past the end") << QByteArray("emu://nvr/mode=real&idc=17&ids=2") << int(ZR_ERR_NOT_FOUND);
        QTest::newRow("channel 0") << QByteArray("emu://nvr/mode=real&idc=0&ids=2") << int(ZR_ERR_NOT_FOUND);
        QTest::newRow("bad stream") << QByteArray("emu://nvr/mode=real&idc=1&ids=9") << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("not open") << QByteArray("emu://dvr/mode=real&idc=1&ids=2") << int(ZR_ERR_NO_DEVICE);
        QTest::newRow("not a stream") << QByteArray("emu://admin:admin@nvr/") << int(ZR_ERR_BAD_DATA);
        QTest::newRow("bad number") << QByteArray("emu://nvr/mode=real&idc=x&ids=2") << int(ZR_ERR_BAD_DATA);
    }
    void streamAddressIsCheckedAgainstTheOpenDevice()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, expected);
        openDevice("emu://admin:admin@nvr/");
        ZRHandle s = 1;
        // The device was opened without an access key: streams carry none either.
        QCOMPARE(ZRErrorName(ZRStreamOpen(stream.constData(), nullptr, &s)), ZRErrorName(expected));
        QCOMPARE(s != 0, expected == ZR_OK);
        if (expected == ZR_OK)
            QCOMPARE(ZRStreamOpen(stream.constData(), "not-the-key", &s), int(ZR_ERR_AUTH));
    }

    void streamGivesMovingPicturesWhileTheDeviceIsOpen()
    {
        Emu::Emulator &emu = Emu::Emulator::instance();
        emu.clock().setManual(true);
        const ZRHandle h = openDevice("http://admin:admin@web/");
        CZRUrlInfo url;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_URLINFO, nullptr, &url, 3000), int(ZR_OK));
        ZRHandle s = 0;
        QCOMPARE(ZRStreamOpen(url.GetUrl().toUtf8().constData(), nullptr, &s), int(ZR_OK));
        QImage first, second;
        QCOMPARE(ZRStreamGetFrame(s, &first), int(ZR_OK));
        QCOMPARE(first.size(), QSize(640, 360));
        emu.clock().advance(500);
        QCOMPARE(ZRStreamGetFrame(s, &second), int(ZR_OK));
        QVERIFY(first != second);

        QCOMPARE(ZRDeviceClose(h), int(ZR_OK));
        QCOMPARE(ZRStreamGetFrame(s, &second), int(ZR_ERR_OFFLINE));
        QCOMPARE(ZRStreamClose(s), int(ZR_OK));
        QCOMPARE(ZRStreamGetFrame(s, &second), int(ZR_ERR_BAD_HANDLE));
        QCOMPARE(ZRStreamOpen(nullptr, nullptr, &s), int(ZR_ERR_BAD_ARGUMENT));
    }
};

QTEST_MAIN(TestZRCore)
#include "tst_zrcore.moc"
