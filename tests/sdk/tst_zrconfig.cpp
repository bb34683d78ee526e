// The configuration value classes: bounds, copies across the base class, readable dumps.

#include "sdk/ZRConfig.h"

#include <QtTest>

#include <memory>

class TestZRConfig : public QObject
{
    Q_OBJECT

private slots:
    // The device's packed date and time, as the clock, the log span and the online users carry
    // it: year - 2000 in bits 31-26, month 25-22, day 21-17, hour 16-12, minute 11-6, second 5-0.
    // Known words pin the layout; the page and the emulated device share the code, so a round
    // trip alone would pass with any layout.
    void packedDateTime_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<uint>("word");
        QTest::newRow("clock: leap day") << QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)) << 0x60BAD149u;
        QTest::newRow("online user's login") << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)) << 0x60CA7209u;
        QTest::newRow("log span: first moment") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << 0x00420000u;
        QTest::newRow("log span: last moment") << QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)) << 0x973F7EFBu;
    }
    void packedDateTime()
    {
        QFETCH(QDateTime, when);
        QFETCH(uint, word);
        QCOMPARE(CZRTimeCfg::PackDateTime(CZRTime::FromQDateTime(when)), word);
        QCOMPARE(CZRTimeCfg::UnpackDateTime(word).ToQDateTime(), when);
    }

    // A drawn back-light area lies inside the picture and is not empty; the default area has none.
    void backlightAreaInsideThePicture_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QVector<int>>("area"); // x, y, width, height
        QTest::addColumn<bool>("valid");
        const int side = CZRImageBacklight::AreaSpace;
        QTest::newRow("default area") << false << QVector<int>{0, 0, 0, 0} << true;
        QTest::newRow("drawn inside") << true << QVector<int>{100, 200, 3000, 2000} << true;
        QTest::newRow("whole picture") << true << QVector<int>{0, 0, side, side} << true;
        QTest::newRow("empty") << true << QVector<int>{100, 100, 0, 50} << false;
        QTest::newRow("past the right edge") << true << QVector<int>{side - 10, 0, 20, 20} << false;
        QTest::newRow("past the bottom") << true << QVector<int>{0, side - 10, 20, 20} << false;
        QTest::newRow("beyond any picture") << true << QVector<int>{0x7FFFFF00, 0, 0x7FFFFF00, 20} << false;
    }
    void backlightAreaInsideThePicture()
    {
        QFETCH(bool, drawn);
        QFETCH(QVector<int>, area);
        QFETCH(bool, valid);
        CZRImageInfo info;
        info.backlight.SetUserArea(drawn);
        info.backlight.SetAreaX(area[0]);
        info.backlight.SetAreaY(area[1]);
        info.backlight.SetAreaWidth(area[2]);
        info.backlight.SetAreaHeight(area[3]);
        QCOMPARE(info.IsValid(), valid);
    }

    void abilitiesPerFamilyAndBounded()
    {
        CZRAbilityFunctionOption ab;
        ab.SetSupport(ZRFUNCTION_OPTIONAL, 99);
        ab.SetSupport(ZRFUNCTION_OPTIONAL_ALARM, 1);
        ab.SetSupport(ZRFUNCTION_OPTIONAL_SMART, 255);
        QVERIFY(ab.IsSupport(ZRFUNCTION_OPTIONAL, 99));
        QVERIFY(!ab.IsSupport(ZRFUNCTION_OPTIONAL_CUSTOMABILITY, 99)); // families are apart
        QVERIFY(ab.IsSupport(ZRFUNCTION_OPTIONAL_SMART, 255));
        ab.SetSupport(ZRFUNCTION_OPTIONAL, 256);
        ab.SetSupport(ZRFUNCTION_OPTIONAL, -1);
        ab.SetSupport(ZRAbilityFamily(7), 1);
        QVERIFY(!ab.IsSupport(ZRFUNCTION_OPTIONAL, 256));
        QVERIFY(!ab.IsSupport(ZRFUNCTION_OPTIONAL, -1));
        QVERIFY(!ab.IsSupport(ZRAbilityFamily(7), 1));
        QCOMPARE(ab.Supported(ZRFUNCTION_OPTIONAL), QVector<int>{99});
        ab.SetSupport(ZRFUNCTION_OPTIONAL, 99, false);
        QVERIFY(!ab.IsSupport(ZRFUNCTION_OPTIONAL, 99));
        ab.Reset();
        QVERIFY(!ab.IsSupport(ZRFUNCTION_OPTIONAL_ALARM, 1));
    }

    void deviceInfoKeepsFieldWidths()
    {
        CZRDeviceInfo info;
        info.SetAnalogChannelCount(70000);
        info.SetAlarmCount(300, -4);
        QCOMPARE(info.GetAnalogChannelCount(), 0xFFFF);
        QCOMPARE(info.GetAlarmInCount(), 255);
        QCOMPARE(info.GetAlarmOutCount(), 0);
        QCOMPARE(info.GetVersion(ZR_VERSION_FACE_CAPTURE), QStringLiteral("0"));
        QCOMPARE(info.GetVersion(12), QStringLiteral("0"));
        info.SetDeviceType(101);
        info.SetModelSerial(QStringLiteral("M"), QStringLiteral("S"));
        info.Reset();
        QCOMPARE(info.GetDeviceType(), 0);
        QVERIFY(!info.HasModelSerial());
        QCOMPARE(info, CZRDeviceInfo());
    }

    void userAuthBounded()
    {
        CZRUserAuth auth;
        for (int r : {17, 14, 24, 18, 255, 256, -1})
            auth.GrantRight(r);
        QCOMPARE(auth.Rights(), (QVector<int>{14, 17, 18, 24, 255}));
        QVERIFY(!auth.HasRight(256));
        auth.Reset();
        QVERIFY(!auth.HasRight(17));
    }

    void accountLookups()
    {
        CZRUserAccount acc;
        acc.AddRight(CZRRightInfo(1, QStringLiteral("Playback")));
        acc.AddRight(CZRRightInfo(2, QStringLiteral("RecordMode")));
        CZRGroupInfo ops(2);
        ops.SetName(QStringLiteral("operator"));
        CZRUserInfo op(5);
        op.SetName(QStringLiteral("operator"));
        op.AddRight(2);
        ops.AddUser(op);
        CZRGroupInfo admins(1);
        CZRUserInfo admin(1);
        admin.SetName(QStringLiteral("admin"));
        admin.AddRight(1);
        admin.AddRight(2);
        admins.AddUser(admin);
        acc.AddGroup(admins);
        acc.AddGroup(ops);

        QCOMPARE(acc.GetUserCount(), 2);
        QCOMPARE(acc.GetUser(1)->GetName(), QStringLiteral("operator"));
        QVERIFY(!acc.GetUser(2));
        QVERIFY(!acc.GetUser(-1));
        QCOMPARE(acc.FindUser(5)->GetName(), QStringLiteral("operator"));
        QCOMPARE(acc.GroupOfUser(QStringLiteral("operator"))->GetNumber(), 2);
        QCOMPARE(acc.RightNamesOfUser(QStringLiteral("operator")), QStringList{QStringLiteral("RecordMode")});
        QCOMPARE(acc.RightNamesOfUser(QStringLiteral("admin")).size(), 2);
        QVERIFY(acc.RightNamesOfUser(QStringLiteral("nobody")).isEmpty());
        QVERIFY(!acc.GetRight(2));
    }

    // clone and assignFrom work through the base class and refuse another type.
    void cloneAndAssignThroughBase()
    {
        CZRFishEyeChnShow q;
        q.SetChannel(3);
        q.SetFunction(33);
        const std::unique_ptr<IZRConfig> copy(static_cast<const IZRConfig &>(q).clone());
        QCOMPARE(copy->GetType(), int(ZR_CFG_FISHEYE_CHNSHOW));
        QCOMPARE(copy->Dump(), q.Dump());
        QCOMPARE(copy->GetChannel(), 3);

        CZRFishEyeChnShow target;
        QVERIFY(target.assignFrom(*copy));
        QCOMPARE(target.GetFunction(), 33);
        CZRUrlInfo other;
        QVERIFY(!target.assignFrom(other));
        QVERIFY(zrconfig_cast<CZRFishEyeChnShow>(copy.get()));
        QVERIFY(!zrconfig_cast<CZRUrlInfo>(copy.get()));
    }

    // A slot or mode found for editing in a copy belongs to that copy alone, and a NAS
    // password never shows in the record's text.
    void editedCopiesLeaveTheirOriginal()
    {
        CZRNasCfg nas;
        CZRNasInfo slot;
        slot.SetDiskNo(1);
        slot.SetPassword(ZRSecret(QStringLiteral("pa55")));
        nas.AddNas(slot);
        CZRNasCfg nasCopy = nas;
        nasCopy.FindNas(1)->SetServerAddr(QStringLiteral("10.0.0.1"));
        QVERIFY(nas.FindNas(1)->GetServerAddr().isEmpty());
        QVERIFY(!nas.Dump().contains(QLatin1String("pa55")));

        CZRSnapCfg snap;
        snap.FindSnapChannel(0)->AddSnapMode(CZRSnapMode(ZR_SNAPMODE_EVENT));
        CZRSnapCfg snapCopy = snap;
        snapCopy.FindSnapChannel(0)->FindSnapMode(ZR_SNAPMODE_EVENT)->SetEnable(true);
        QVERIFY(!snap.FindSnapChannel(0)->FindSnapMode(ZR_SNAPMODE_EVENT)->IsEnable());
    }

    void dumpAndXmlAreReadable()
    {
        CZRUrlInfo url;
        url.SetUrl(QStringLiteral("http://web/mode=real&idc=1&ids=2"));
        QCOMPARE(url.Dump(), QStringLiteral("CZRUrlInfo{url=http://web/mode=real&idc=1&ids=2}"));
        QCOMPARE(url.ToXml(), QStringLiteral("<CZRUrlInfo><url>http://web/mode=real&amp;idc=1&amp;ids=2</url></CZRUrlInfo>"));
        CZRDeviceInfo info;
        info.SetFirmwareVersion(QStringLiteral("V1 Build:2024"));
        QVERIFY(info.Dump().contains(QStringLiteral("firmware=V1 Build:2024")));
    }
};

QTEST_GUILESS_MAIN(TestZRConfig)
#include "tst_zrconfig.moc"
