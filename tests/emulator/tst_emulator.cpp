// The emulated device's control surface: fault injection, stored settings, restarts, the job
// clock, and profile loading including malformed files.

#include "emulator/EmuProfile.h"
#include "emulator/EmuProfiles.h"
#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

Emu::Emulator &emu()
{
    return Emu::Emulator::instance();
}

ZRHandle openDevice(const QString &address, int *rc = nullptr)
{
    ZRHandle h = 0;
    const int result = ZRDeviceOpen(&h, CZRUrl(address), nullptr, nullptr);
    if (rc)
        *rc = result;
    return h;
}

int readInfo(ZRHandle h, CZRDeviceInfo *info = nullptr)
{
    CZRDeviceInfo local;
    return ZRDeviceIoControl(h, ZR_CMD_GET_DEVICEINFO, nullptr, info ? info : &local, 5000);
}

// A stored setting pair for the tests: read 0x7F000010, write 0x7F000011, per channel; the
// device accepts only texts of at most 8 characters.
constexpr int ReadCode = 0x7F000010;
constexpr int WriteCode = 0x7F000011;

void addStoredPair()
{
    Emu::CommandRow read;
    read.code = ReadCode;
    read.type = ZR_CFG_URL_INFO;
    read.handler = Emu::readStored;
    read.storeKey = ReadCode;
    read.factory = [](const Emu::Profile &, int) -> IZRConfig * { return new CZRUrlInfo; };
    Emu::addCommand(read);
    Emu::CommandRow write = read;
    write.code = WriteCode;
    write.pos = Emu::ArgPos::In;
    write.handler = Emu::writeStored;
    write.validate = [](const Emu::CommandContext &, const IZRConfig &v) {
        return static_cast<const CZRUrlInfo &>(v).GetUrl().size() <= 8 ? int(ZR_OK) : int(ZR_ERR_BAD_ARGUMENT);
    };
    Emu::addCommand(write);
}

} // namespace

class TestEmulator : public QObject
{
    Q_OBJECT

private slots:
    void init() { emu().resetAll(); }

    void failNextFailsExactlyNTimes()
    {
        const ZRHandle h = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        emu().failNext(ZR_CMD_GET_DEVICEINFO, ZR_ERR_BUSY, 2);
        emu().clearCommandLog();
        QCOMPARE(readInfo(h), int(ZR_ERR_BUSY));
        QCOMPARE(readInfo(h), int(ZR_ERR_BUSY));
        QCOMPARE(readInfo(h), int(ZR_OK));
        // Other codes are not touched; a command's own answer such as -48 can be injected too.
        emu().failNext(ZR_CMD_GET_ABILITY, -48);
        CZRAbilityFunctionOption ab;
        QCOMPARE(readInfo(h), int(ZR_OK));
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_ABILITY, nullptr, &ab, 5000), -48);

        const QVector<Emu::LoggedCommand> log = emu().commandLog();
        QCOMPARE(log.size(), 5);
        QCOMPARE(log[0].code, int(ZR_CMD_GET_DEVICEINFO));
        QCOMPARE(log[0].handle, h);
        QCOMPARE(log[0].result, int(ZR_ERR_BUSY));
        QCOMPARE(log[4].result, -48);
        emu().clearCommandLog();
        QVERIFY(emu().commandLog().isEmpty());
    }

    void offlineFailsEveryCallAsLostConnection()
    {
        const ZRHandle h = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        emu().setOffline(true);
        QCOMPARE(readInfo(h), int(ZR_ERR_OFFLINE));
        QCOMPARE(ZRDevicePTZControl(h, 2, 0, 0, 1, 0, 0), int(ZR_ERR_OFFLINE));
        int rc = 0;
        QCOMPARE(openDevice(QStringLiteral("emu://admin:admin@nvr/"), &rc), ZRHandle(0));
        QCOMPARE(rc, int(ZR_ERR_OFFLINE));
        QCOMPARE(ZRDeviceClose(h), int(ZR_OK)); // closing still tidies up
        emu().setOffline(false);
        QCOMPARE(readInfo(openDevice(QStringLiteral("emu://admin:admin@nvr/"))), int(ZR_OK));
    }

    void hostileDataFillsTextsAndCountsToTheBrim()
    {
        const ZRHandle h = openDevice(QStringLiteral("emu://operator:operator@ipc/"));
        emu().setHostile(true);
        CZRDeviceInfo info;
        QCOMPARE(readInfo(h, &info), int(ZR_OK));
        QCOMPARE(info.GetDigitalChannelCount(), 0xFFFF);
        QCOMPARE(info.GetAlarmOutCount(), 255);
        // Texts fill their fixed fields to the brim, and no further.
        QCOMPARE(info.GetModel().size(), CZRDeviceInfo::TextField - 1);
        QVERIFY(info.GetFirmwareVersion().contains(QLatin1String("Build:")));
        CZRUserAccount accounts;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_USERACCOUNT, nullptr, &accounts, 5000), int(ZR_OK));
        QVERIFY(accounts.GetUserCount() >= 256);
        CZRUserAuth auth;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_USERAUTH, nullptr, &auth, 5000), int(ZR_OK));
        QVERIFY(auth.HasRight(ZRUSERAUTH_COUNT - 1));
        // Hostile answers are not stored: the device's own data is unchanged.
        emu().setHostile(false);
        QCOMPARE(readInfo(h, &info), int(ZR_OK));
        QCOMPARE(info.GetDigitalChannelCount(), 1);
    }

    void openTimeFaults()
    {
        emu().failOpen(ZR_ERR_BUSY, 1);
        int rc = 0;
        QCOMPARE(openDevice(QStringLiteral("emu://admin:admin@nvr/"), &rc), ZRHandle(0));
        QCOMPARE(rc, int(ZR_ERR_BUSY));
        emu().openWithNullHandle(1);
        QCOMPARE(openDevice(QStringLiteral("emu://admin:admin@nvr/"), &rc), ZRHandle(0));
        QCOMPARE(rc, int(ZR_OK));
        QVERIFY(openDevice(QStringLiteral("emu://admin:admin@nvr/"), &rc) != 0);
    }

    void faultSpec_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<bool>("valid");
        QTest::newRow("fail") << "fail:1:-8:2" << true;
        QTest::newRow("hex code, default times") << "fail:0x1:-8" << true;
        QTest::newRow("list") << "latency:49:20, offline ,hostile,openfail:-7:1,opennull" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("positive error") << "fail:1:8" << false;
        QTest::newRow("zero times") << "fail:1:-8:0" << false;
        QTest::newRow("not a number") << "latency:one:20" << false;
        QTest::newRow("unknown") << "explode" << false;
        QTest::newRow("missing part") << "fail:1" << false;
    }
    void faultSpec()
    {
        QFETCH(QString, spec);
        QFETCH(bool, valid);
        QString error;
        QCOMPARE(emu().applyFaultSpec(spec, &error), valid);
        QCOMPARE(error.isEmpty(), valid);
    }

    void faultSpecTakesEffect()
    {
        const ZRHandle h = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        QString error;
        QVERIFY(emu().applyFaultSpec(QStringLiteral("fail:1:-8:2,offline"), &error));
        QCOMPARE(readInfo(h), int(ZR_ERR_OFFLINE));
        emu().setOffline(false);
        QCOMPARE(readInfo(h), int(ZR_ERR_BUSY));
        QCOMPARE(readInfo(h), int(ZR_ERR_BUSY));
        QCOMPARE(readInfo(h), int(ZR_OK));
    }

    // A write is validated, stored per channel and logged; a read returns what is stored.
    void writesAreValidatedStoredAndLogged()
    {
        addStoredPair();
        const ZRHandle h = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        CZRUrlInfo value;
        QCOMPARE(ZRDeviceIoControl(h, ReadCode, nullptr, &value, 5000), int(ZR_OK));
        QCOMPARE(value.GetUrl(), QString()); // the factory default
        value.SetUrl(QStringLiteral("short"));
        QCOMPARE(ZRDeviceIoControl(h, WriteCode, &value, nullptr, 5000), int(ZR_OK));
        CZRUrlInfo tooLong;
        tooLong.SetUrl(QStringLiteral("much too long"));
        QCOMPARE(ZRDeviceIoControl(h, WriteCode, &tooLong, nullptr, 5000), int(ZR_ERR_BAD_ARGUMENT));

        CZRUrlInfo read;
        QCOMPARE(ZRDeviceIoControl(h, ReadCode, nullptr, &read, 5000), int(ZR_OK));
        QCOMPARE(read.GetUrl(), QStringLiteral("short"));
        CZRUrlInfo stored;
        QVERIFY(emu().storedObject(QStringLiteral("nvr"), ReadCode, 0, &stored));
        QCOMPARE(stored.GetUrl(), QStringLiteral("short"));
        const QVector<Emu::WriteRecord> writes = emu().writeLog(QStringLiteral("nvr"));
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0].code, WriteCode);
        QCOMPARE(writes[0].object->Dump(), value.Dump());

        // Another session on the same device sees the same state; another device does not.
        CZRUrlInfo viaOther;
        QCOMPARE(ZRDeviceIoControl(openDevice(QStringLiteral("emu://operator:operator@nvr/")), ReadCode, nullptr,
                                   &viaOther, 5000),
                 int(ZR_OK));
        QCOMPARE(viaOther.GetUrl(), QStringLiteral("short"));
        QVERIFY(!emu().storedObject(QStringLiteral("dvr"), ReadCode, 0, &stored));
    }

    // The device refuses a command to a user without the right it needs, whatever a client's
    // tree shows; the operator account of the recorder lacks rights 8, 11, 13, 17, 18, 20 and 21.
    void commandsNeedTheirRight_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("eventType"); // for the alarm configuration, else -1
        QTest::addColumn<bool>("allowed");
        QTest::newRow("encoding (14)") << int(ZR_CMD_GET_CODECFG) << -1 << true;
        QTest::newRow("general settings (13)") << int(ZR_CMD_GET_GENERALCFG) << -1 << false;
        QTest::newRow("motion alarm (18)") << int(ZR_CMD_GET_ALARMCFG) << int(ZR_ALARM_MOTION) << false;
        QTest::newRow("alarm input (8)") << int(ZR_CMD_GET_ALARMCFG) << int(ZR_ALARM_INPUT) << false;
        QTest::newRow("white light (18)") << int(ZR_CMD_GET_LIGHTDETER) << -1 << false;
        QTest::newRow("motion filter (18)") << int(ZR_CMD_GET_MOTIONFILTER) << -1 << false;
        QTest::newRow("outputs (20)") << int(ZR_CMD_GET_DISPLAYCFG) << -1 << false;
        QTest::newRow("cloud binding (17)") << int(ZR_CMD_GET_CLOUDCFG) << -1 << false;
        QTest::newRow("cloud upgrade (11)") << int(ZR_CMD_CLOUD_UPGRADE) << -1 << false;
    }
    void commandsNeedTheirRight()
    {
        QFETCH(int, code);
        QFETCH(int, eventType);
        QFETCH(bool, allowed);
        const ZRHandle admin = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        const ZRHandle op = openDevice(QStringLiteral("emu://operator:operator@nvr/"));
        QVERIFY(admin && op);
        Emu::CommandRow row;
        QVERIFY(Emu::findCommand(code, &row));
        // The object the command takes, made by the device's own rows.
        CZRAlarmCfg alarm(eventType);
        std::unique_ptr<IZRConfig> object;
        if (eventType >= 0)
            object.reset(alarm.clone());
        else if (row.factory)
            object.reset(row.factory(Emu::Profile(), 0));
        else
            object.reset(new CZRCloudUpgradeInfo);
        const bool input = row.pos == Emu::ArgPos::In;
        const auto call = [&](ZRHandle h) {
            std::unique_ptr<IZRConfig> o(object->clone());
            return ZRDeviceIoControl(h, code, input ? o.get() : nullptr, input ? nullptr : o.get(), 5000);
        };
        QVERIFY(call(admin) != ZR_ERR_NO_RIGHT);
        QCOMPARE(call(op) != ZR_ERR_NO_RIGHT, allowed);
    }

    void rebootDropsSessionsAndFactoryResetRestoresDefaults()
    {
        addStoredPair();
        const ZRHandle h = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        CZRUrlInfo value;
        value.SetUrl(QStringLiteral("kept"));
        QCOMPARE(ZRDeviceIoControl(h, WriteCode, &value, nullptr, 5000), int(ZR_OK));

        emu().reboot(QStringLiteral("nvr"));
        QCOMPARE(readInfo(h), int(ZR_ERR_OFFLINE));
        QCOMPARE(ZRDeviceClose(h), int(ZR_OK));
        const ZRHandle again = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        CZRUrlInfo read;
        QCOMPARE(ZRDeviceIoControl(again, ReadCode, nullptr, &read, 5000), int(ZR_OK));
        QCOMPARE(read.GetUrl(), QStringLiteral("kept"));

        emu().factoryReset(QStringLiteral("nvr"));
        QCOMPARE(ZRDeviceIoControl(again, ReadCode, nullptr, &read, 5000), int(ZR_OK));
        QCOMPARE(read.GetUrl(), QString());
        QVERIFY(emu().writeLog(QStringLiteral("nvr")).isEmpty());
    }

    void jobsAdvanceOnTheManualClock()
    {
        openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        emu().clock().setManual(true);
        const qint64 start = emu().clock().nowMs();
        QVERIFY(emu().withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
            d.startJob(QStringLiteral("format"), Emu::Job{start, 10000, -1});
            d.startJob(QStringLiteral("upgrade"), Emu::Job{start, 10000, 50});
        }));
        const auto progress = [](const QString &name) {
            int p = -1;
            bool failed = false;
            emu().withDevice(QStringLiteral("nvr"), [&](Emu::Device &d) {
                p = d.job(name)->progress(emu().clock().nowMs());
                failed = d.job(name)->failed(emu().clock().nowMs());
            });
            return qMakePair(p, failed);
        };
        QCOMPARE(progress(QStringLiteral("format")), qMakePair(0, false));
        emu().clock().advance(2500);
        QCOMPARE(progress(QStringLiteral("format")), qMakePair(25, false));
        emu().clock().advance(2500);
        QCOMPARE(progress(QStringLiteral("upgrade")), qMakePair(50, true));
        emu().clock().advance(60000);
        QCOMPARE(progress(QStringLiteral("format")), qMakePair(100, false));
        QVERIFY(!emu().withDevice(QStringLiteral("dvr"), [](Emu::Device &) {}));
    }

    void builtInProfilesLoad()
    {
        const QStringList names = Emu::builtInProfiles();
        QCOMPARE(names, (QStringList{"dvr", "fisheye", "hvr", "ipc", "nvr", "web"}));
        for (const QString &name : names) {
            Emu::Profile p;
            QString error;
            QVERIFY2(Emu::loadProfile(name, &p, &error), qPrintable(error));
            QVERIFY(p.findAccount(QStringLiteral("admin")));
            QVERIFY(p.findAccount(QStringLiteral("operator")));
            QVERIFY(p.channelCount() > 0);
        }
    }

    void profileFileOpensByPath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"deviceType\": 100, \"model\": \"X\", \"channels\": {\"digital\": 2}, \"groups\": [{\"number\": 1, \"name\": \"g\", \"rights\": [3]}], \"accounts\": [{\"name\": \"me\", \"password\": \"secret\", \"group\": 1}]}");
        f.close();
        int rc = 0;
        const ZRHandle h = openDevice(QStringLiteral("emu://me:secret@") + path, &rc);
        QCOMPARE(ZRErrorName(rc), "ZR_OK");
        CZRDeviceInfo info;
        QCOMPARE(readInfo(h, &info), int(ZR_OK));
        QCOMPARE(info.GetDigitalChannelCount(), 2);
        QCOMPARE(info.GetModel(), QStringLiteral("X"));
        CZRUserAuth auth;
        QCOMPARE(ZRDeviceIoControl(h, ZR_CMD_GET_USERAUTH, nullptr, &auth, 5000), int(ZR_OK));
        QCOMPARE(auth.Rights(), QVector<int>{3});
        openDevice(QStringLiteral("emu://me:wrong@") + path, &rc);
        QCOMPARE(rc, int(ZR_ERR_AUTH));
        QCOMPARE(emu().lastOpenResult(), int(ZR_ERR_AUTH));
        // A later good open leaves no stale failure for a client's message.
        openDevice(QStringLiteral("emu://me:secret@") + path, &rc);
        QCOMPARE(emu().lastOpenResult(), int(ZR_OK));
    }

    // A malformed or hostile profile gives a clear error and never a crash.
    void malformedProfilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        const QByteArray accounts = "\"groups\": [{\"number\": 1, \"name\": \"g\", \"rights\": []}], \"accounts\": [{\"name\": \"a\", \"password\": \"a\", \"group\": 1}]";
        QTest::newRow("not json") << QByteArray("{ nope") << "not JSON";
        QTest::newRow("array") << QByteArray("[1, 2]") << "JSON object";
        QTest::newRow("empty file") << QByteArray() << "not JSON";
        QTest::newRow("count out of range")
            << QByteArray("{\"channels\": {\"digital\": 70000}, " + accounts + "}") << "\"digital\"";
        QTest::newRow("fractional count")
            << QByteArray("{\"channels\": {\"digital\": 1.5}, " + accounts + "}") << "\"digital\"";
        QTest::newRow("text where number") << QByteArray("{\"deviceType\": \"nvr\", " + accounts + "}") << "\"deviceType\"";
        QTest::newRow("ability past 255")
            << QByteArray("{\"channels\": {\"digital\": 1}, \"abilities\": {\"smart\": [256]}, " + accounts + "}")
            << "\"smart\"";
        QTest::newRow("over-long text")
            << QByteArray("{\"channels\": {\"digital\": 1}, \"model\": \"" + QByteArray(5000, 'm') + "\", " + accounts + "}")
            << "\"model\"";
        QTest::newRow("no channels") << QByteArray("{" + accounts + "}") << "no channels";
        QTest::newRow("no accounts") << QByteArray("{\"channels\": {\"digital\": 1}}") << "no accounts";
        QTest::newRow("account without group")
            << QByteArray("{\"channels\": {\"digital\": 1}, \"accounts\": [{\"name\": \"a\", \"group\": 4}]}")
            << "existing group";
        QTest::newRow("channels not an object") << QByteArray("{\"channels\": 3, " + accounts + "}") << "\"channels\"";
        QTest::newRow("larger than a megabyte")
            << QByteArray("{\"model\": \"" + QByteArray(Emu::MaxProfileBytes, 'x') + "\"}") << "larger than";
    }
    void malformedProfilesAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        int rc = 0;
        QCOMPARE(openDevice(QStringLiteral("emu://a:a@") + path, &rc), ZRHandle(0));
        QCOMPARE(ZRErrorName(rc), "ZR_ERR_BAD_DATA");
        QVERIFY2(emu().lastOpenError().contains(reason), qPrintable(emu().lastOpenError()));
    }

    // The gates' canary: every secret a stored object holds starts as it, nested ones included.
    void secretsStartAsTheCanary()
    {
        emu().setSecretCanary(QStringLiteral("canary-1"));
        const ZRHandle h = openDevice(QStringLiteral("emu://admin:admin@nvr/"));
        QVERIFY(h);
        QStringList found;
        const auto collect = [&](int code, IZRConfig &cfg) {
            QCOMPARE(ZRDeviceIoControl(h, code, nullptr, &cfg, 5000), int(ZR_OK));
            cfg.VisitSecrets([&](ZRSecret &s) { found << s.text(); });
        };
        CZRPppoeCfg pppoe;
        collect(ZR_CMD_GET_PPPOE, pppoe);
        CZRSnmpCfg snmp;
        collect(ZR_CMD_GET_SNMP, snmp);
        CZREmailCfg mail;
        collect(ZR_CMD_GET_EMAIL, mail);
        CZRFtpCfg ftp;
        collect(ZR_CMD_GET_FTP, ftp);
        CZRNasCfg nas;
        collect(ZR_CMD_GET_NASCFG, nas);
        emu().setSecretCanary(QString());
        ZRDeviceClose(h);
        QVERIFY(found.size() >= 8); // PPPoE 1, SNMP 5, e-mail 1, FTP and NAS one per entry
        QCOMPARE(QSet<QString>(found.begin(), found.end()), QSet<QString>{QStringLiteral("canary-1")});
        QCOMPARE(pppoe.GetPassword().text(), QStringLiteral("canary-1"));
    }
};

QTEST_GUILESS_MAIN(TestEmulator)
#include "tst_emulator.moc"
