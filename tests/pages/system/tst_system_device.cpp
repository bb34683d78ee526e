// The emulated device behind the system pages: it checks general settings the way a device
// does, and runs the cloud upgrade on its clock.

#include "support/PageFixture.h"
#include "emulator/EmuSystemInfo.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"

#include <QJsonArray>
#include <QtTest>

#include <functional>

using Edit = std::function<void(CZRGeneralCfg &)>;
// Registering the std::function type lets QTest::addColumn<Edit> and QFETCH carry each row's edit
// through QVariant, so the data table below can hold code rather than values.
Q_DECLARE_METATYPE(Edit)

class tst_system_device : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before every test function and every data row, so each row starts from a
    // fresh emulator and a config stored by an earlier row cannot leak into the next.
    void init() { Emu::Emulator::instance().resetAll(); }

    // Most rows come in pairs on either side of one limit (63/64 bytes, 998/999, 60/61 minutes),
    // so moving a limit by one shows up as a failing row.
    void generalWriteIsChecked_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("result");
        // name builds a device name of `bytes` UTF-8 bytes by repeating `unit`: "a" is one byte,
        // so 63 gives 63 repetitions; "名" is three bytes, so 63/3 = 21 and 66/3 = 22 repetitions.
        // The limit is therefore on bytes, not characters.
        const auto name = [](int bytes, const QString &unit) {
            return Edit([=](CZRGeneralCfg &c) { c.SetDeviceName(QString(unit).repeated(bytes / unit.toUtf8().size())); });
        };
        QTest::newRow("name of 63 bytes") << name(63, QStringLiteral("a")) << int(ZR_OK);
        QTest::newRow("name of 64 bytes") << name(64, QStringLiteral("a")) << int(ZR_ERR_BAD_ARGUMENT);
        // 21 three-byte characters make 63 bytes and pass like 63 ASCII letters; 22 make 66 bytes
        // and fail.
        QTest::newRow("21 three-byte characters") << name(63, QStringLiteral("名")) << int(ZR_OK);
        QTest::newRow("22 three-byte characters") << name(66, QStringLiteral("名")) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("device number 998") << Edit([](CZRGeneralCfg &c) { c.SetDeviceNo(998); }) << int(ZR_OK);
        QTest::newRow("device number 999") << Edit([](CZRGeneralCfg &c) { c.SetDeviceNo(999); }) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("logout 60") << Edit([](CZRGeneralCfg &c) { c.SetLogoutMinutes(60); }) << int(ZR_OK);
        QTest::newRow("logout 61") << Edit([](CZRGeneralCfg &c) { c.SetLogoutMinutes(61); }) << int(ZR_ERR_BAD_ARGUMENT);
        // Whether a language is offered depends on the profile's supported-language list; these
        // rows take 31 as offered and 5 as not offered for the "nvr" profile.
        QTest::newRow("offered language") << Edit([](CZRGeneralCfg &c) { c.SetLanguage(31); }) << int(ZR_OK);
        QTest::newRow("language not offered") << Edit([](CZRGeneralCfg &c) { c.SetLanguage(5); })
                                              << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("video standard not offered")
            << Edit([](CZRGeneralCfg &c) { c.SetVideoStandard(2); }) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("date format 3") << Edit([](CZRGeneralCfg &c) { c.SetDateFormat(3); }) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("daylight rule out of range")
            << Edit([](CZRGeneralCfg &c) { c.DST().SetBeginWeek(6); }) << int(ZR_ERR_BAD_ARGUMENT);
    }
    // Reads the device's own config, applies the row's one edit, and writes it back. Because every
    // other field is unchanged, a rejection can only come from that edit.
    void generalWriteIsChecked()
    {
        QFETCH(Edit, edit);
        QFETCH(int, result);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        CZRGeneralCfg cfg;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_GENERALCFG, nullptr, &cfg, 5000), int(ZR_OK));
        const CZRGeneralCfg before = cfg;
        edit(cfg);
        // Comparing error names rather than raw codes makes a mismatch print readable names.
        QCOMPARE(ZRErrorName(ZRDeviceIoControl(device.handle(), ZR_CMD_SET_GENERALCFG, &cfg, nullptr, 5000)),
                 ZRErrorName(result));
        // A rejected write must leave the whole stored config as it was, including the untouched
        // fields; an accepted one must store exactly the edited config. This depends on
        // CZRGeneralCfg having an equality operator.
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG), result == ZR_OK ? cfg : before);
    }

    // What the device supports is its own to say: a write cannot change it.
    void generalWriteKeepsWhatTheDeviceSupports()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        CZRGeneralCfg cfg;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_GENERALCFG, nullptr, &cfg, 5000), int(ZR_OK));
        const QVector<int> languages = cfg.GetSupportLanguages();
        // The write tries to change the support fields along with one settable field. Afterwards
        // the support fields must still match what the device reported, and only the device number
        // may take effect.
        cfg.SetSupportLanguages({0, 5});
        cfg.SetEncodeSupport(true, false);
        // 7 is a valid device number, so the write as a whole is accepted (ZR_OK). That proves the
        // support fields were ignored on purpose, not rejected.
        cfg.SetDeviceNo(7);
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_SET_GENERALCFG, &cfg, nullptr, 5000), int(ZR_OK));
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetSupportLanguages(), languages);
        QVERIFY(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).IsH265Supported());
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetDeviceNo(), 7);
    }

    // With the clock in manual mode, the 10000 ms job moves only when advance() is called. With
    // queryingAnswers = 1, the first query answers ZR_CLOUD_QUERYING and the second gives the
    // scripted ZR_CLOUD_NEW_VERSION.
    void cloudUpgradeRunsOnTheDeviceClock()
    {
        Emu::Emulator &emu = Emu::Emulator::instance();
        emu.clock().setManual(true);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        Emu::CloudUpgradeScript script;
        script.queryState = ZR_CLOUD_NEW_VERSION;
        script.queryingAnswers = 1;
        script.version = QStringLiteral("V9.0.0");
        script.releaseDate = QStringLiteral("2030-01-02");
        script.durationMs = 10000;
        QVERIFY(Emu::setCloudUpgrade(device.key(), script));

        CZRCloudUpgradeInfo info;
        // call chooses buffers by command: progress sends nothing and reads info, upgrade sends
        // info and reads nothing, and query both sends and reads info.
        const auto call = [&](int code) {
            IZRConfig *in = code == ZR_CMD_CLOUD_PROGRESS ? nullptr : &info;
            IZRConfig *out = code == ZR_CMD_CLOUD_UPGRADE ? nullptr : &info;
            return ZRDeviceIoControl(device.handle(), code, in, out, 5000);
        };
        QCOMPARE(call(ZR_CMD_CLOUD_PROGRESS), int(ZR_ERR_NOT_FOUND)); // nothing started yet
        QCOMPARE(call(ZR_CMD_CLOUD_QUERY), int(ZR_OK));
        QCOMPARE(info.GetState(), int(ZR_CLOUD_QUERYING));
        QCOMPARE(call(ZR_CMD_CLOUD_QUERY), int(ZR_OK));
        QCOMPARE(info.GetState(), int(ZR_CLOUD_NEW_VERSION));
        QCOMPARE(info.GetNewVersion(), QStringLiteral("V9.0.0"));
        QCOMPARE(call(ZR_CMD_CLOUD_UPGRADE), int(ZR_OK));
        // A second order while the job runs is refused as busy; it does not restart the job.
        QCOMPARE(call(ZR_CMD_CLOUD_UPGRADE), int(ZR_ERR_BUSY));
        emu.clock().advance(4000);
        QCOMPARE(call(ZR_CMD_CLOUD_PROGRESS), int(ZR_OK));
        // While the job runs, the progress command puts a percentage in the state field, taken
        // from elapsed device time: 4000 of 10000 ms gives 40.
        QCOMPARE(info.GetState(), 40);
        QCOMPARE(call(ZR_CMD_CLOUD_QUERY), int(ZR_OK));
        // During the job a query answers downloading instead of repeating the offer.
        QCOMPARE(info.GetState(), int(ZR_CLOUD_DOWNLOADING));
        emu.clock().advance(6000);
        QCOMPARE(call(ZR_CMD_CLOUD_PROGRESS), int(ZR_OK));
        // After the full 10000 ms, progress reports ZR_CLOUD_PROGRESS_DONE rather than a
        // percentage.
        QCOMPARE(info.GetState(), int(ZR_CLOUD_PROGRESS_DONE));
        // The device now runs the new version and has nothing newer to offer.
        QCOMPARE(call(ZR_CMD_CLOUD_QUERY), int(ZR_OK));
        QCOMPARE(info.GetState(), int(ZR_CLOUD_UP_TO_DATE));
        // With nothing newer on offer, a fresh upgrade order fails instead of being accepted.
        QCOMPARE(call(ZR_CMD_CLOUD_UPGRADE), int(ZR_ERR_FAILED));
        CZRDeviceInfo firmware;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_DEVICEINFO, nullptr, &firmware, 5000), int(ZR_OK));
        // The new firmware string joins the script's version and release date as "version
        // Build:date".
        QCOMPARE(firmware.GetFirmwareVersion(), QStringLiteral("V9.0.0 Build:2030-01-02"));
    }

    // The "dvr" profile has no cloud-upgrade ability, so both query and order are refused even
    // with no script set.
    void cloudUpgradeNeedsTheAbility()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("dvr")));
        CZRCloudUpgradeInfo info;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_CLOUD_QUERY, &info, &info, 5000), int(ZR_ERR_NOT_SUPPORTED));
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_CLOUD_UPGRADE, &info, nullptr, 5000),
                 int(ZR_ERR_NOT_SUPPORTED));
    }

    // The profile's "disks" value is either a count of plain disks or an array of records with
    // status and attribute. Each row gives the count the device must report and whether any disk
    // must count as writable.
    void disksFromTheProfile_data()
    {
        QTest::addColumn<QJsonValue>("disks");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("writable");
        QTest::newRow("two plain disks") << QJsonValue(2) << 2 << true;
        QTest::newRow("no disk") << QJsonValue(0) << 0 << false;
        QJsonArray records{QJsonObject{{"status", -17}, {"attribute", 0x200}}, QJsonObject{{"status", 0}, {"attribute", 0}}};
        QTest::newRow("absent and read-only") << QJsonValue(records) << 2 << false;
        // Appending a third record to the same array makes the next row a superset of the previous
        // one, so only that record can make the set writable.
        records.append(QJsonObject{{"status", 3}, {"attribute", 0x201}});
        QTest::newRow("one writable among them") << QJsonValue(records) << 3 << true;
        // A count far above the limit is clamped to CZRHDDCfg::MaxDisks instead of failing or
        // allocating that many records.
        QTest::newRow("absurd count") << QJsonValue(1000000) << int(CZRHDDCfg::MaxDisks) << true;
    }
    void disksFromTheProfile()
    {
        QFETCH(QJsonValue, disks);
        QFETCH(int, count);
        QFETCH(bool, writable);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), QJsonObject{{"disks", disks}}));
        CZRHDDCfg hdd;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_HDDCFG, nullptr, &hdd, 5000), int(ZR_OK));
        QCOMPARE(hdd.GetHDDCount(), count);
        QCOMPARE(hdd.HasWritableDisk(), writable);
        // No record exists at index count. With zero disks, even index 0 must be empty.
        QVERIFY(!hdd.GetHDD(count));
    }
};

QTEST_MAIN(tst_system_device)
#include "tst_system_device.moc"
