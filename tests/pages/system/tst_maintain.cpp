// The maintenance page as an operator uses it: the reboot schedule, rebooting, restoring groups
// of settings and the factory state, configuration files and the local upgrade, against the
// emulated device.

#include "emulator/EmuAlarm.h"
#include "emulator/EmuMaintain.h"
#include "emulator/Emulator.h"
#include "pages/system/SystemMaintain.h"
#include "pages/system/upgradeDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRAlarmCfg.h"
#include "sdk/config/CZRCameraImageCfg.h"
#include "sdk/config/CZRCodeCfg.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRGeneralCfg.h"
#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "sdk/config/CZRMotionFilterCfg.h"
#include "sdk/config/CZRPTZWatchCfg.h"
#include "sdk/config/CZRRecordCfg.h"
#include "sdk/config/CZRServerCfg.h"
#include "sdk/config/CZRNetServices.h"
#include "sdk/config/CZRSystemMaintain.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using M = CZRSystemMaintain;

// The operator picks `path` in the file dialog the next click opens.
void click(QWidget &page, const char *button)
{
    QTest::mouseClick(PageFixture::child<QPushButton>(page, button), Qt::LeftButton);
}

void check(QWidget &page, const char *box)
{
    // setChecked changes the state without a mouse click, so it emits toggled but not clicked.
    PageFixture::child<QCheckBox>(page, box)->setChecked(true);
}

int sent(int code)
{
    return PageFixture::sent(code);
}

// A record of each restore group the recorder offers, by the group's box.
struct GroupRecord
{
    // The object name of the check box that selects this group on the page.
    QByteArray box;
    // The read command under which the emulator stores this record, and index is its slot under
    // that command.
    int code;
    int index;
    // Creates an empty config object of the record's type, for put and storedObject. The callers
    // own the result and hold it in a unique_ptr.
    std::function<IZRConfig *()> make;
};

template<class T> GroupRecord record(const char *box, int code, int index = 0)
{
    return {box, code, index, [] { return new T; }};
}

GroupRecord alarmRecord(const char *box, int type)
{
    // Alarm records of different types share one read command, so the emulator's store index for
    // the type, channel 0, tells them apart.
    return {box, ZR_CMD_GET_ALARMCFG, Emu::Alarm::storeIndex(type, 0), [type] { return new CZRAlarmCfg(type); }};
}

const QVector<GroupRecord> &groupRecords()
{
    // Built once. Network and detect each own two records, so a group is checked against every
    // record under its box.
    static const QVector<GroupRecord> records = {
        record<CZRGeneralCfg>("checkBox_General", ZR_CMD_GET_GENERALCFG),
        record<CZRNtpCfg>("checkBox_Network", ZR_CMD_GET_NTP),
        record<CZRFtpCfg>("checkBox_Network", ZR_CMD_GET_FTP),
        alarmRecord("checkBox_Alarm", ZR_ALARM_INPUT),
        alarmRecord("checkBox_Detect", ZR_ALARM_MOTION),
        record<CZRMotionFilterCfg>("checkBox_Detect", ZR_CMD_GET_MOTIONFILTER),
        alarmRecord("checkBox_Exception", ZR_ALARM_EXCEPTION),
        record<CZRCodeCfg>("checkBox_Encode", ZR_CMD_GET_CODECFG),
        record<CZRRecordCfg>("checkBox_Record", ZR_CMD_GET_RECORDCFG),
        record<CZRPTZWatchCfg>("checkBox_PTZ", ZR_CMD_GET_PTZ_WATCH),
        record<CZRCameraImageCfg>("checkBox_Image", ZR_CMD_GET_IMAGECFG),
        record<CZRHDDAdvancedCfg>("checkBox_Storage", ZR_CMD_GET_HDDADVANCED),
    };
    return records;
}

} // namespace

class tst_maintain : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        // m_device is reopened after the reset before each test, so tests that use it share the
        // default nvr profile.
        QVERIFY(m_device.open(QStringLiteral("nvr")));
        PageFixture::clearSent();
    }

    // --- the reboot schedule -------------------------------------------------------------------

    void rebootSchedule_data()
    {
        QTest::addColumn<bool>("minutesAllowed");
        QTest::addColumn<int>("minute");
        QTest::newRow("minutes allowed") << true << 45;
        QTest::newRow("whole hours only") << false << 0;
    }
    void rebootSchedule()
    {
        QFETCH(bool, minutesAllowed);
        QFETCH(int, minute);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"),
                            {{QStringLiteral("maintain"), QJsonObject{{QStringLiteral("minutesAllowed"), minutesAllowed}}}}));
        auto page = device.load<SystemMaintain>();
        auto *time = PageFixture::child<QTimeEdit>(*page, "timeEdit");
        QVERIFY(!time->isVisible()); // "never" has no time
        auto *day = PageFixture::child<QComboBox>(*page, "comboBox_Week");
        // Item data 1 selects a day, which makes the time edit appear.
        day->setCurrentIndex(day->findData(1));
        QVERIFY(time->isVisible());
        time->setTime(QTime(3, 45));
        // Return commits the typed time. Without minutes, 3:45 is cut to 3:00, so the minute read
        // back is 0.
        QTest::keyClick(time, Qt::Key_Return);
        QCOMPARE(time->time().minute(), minute);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const M stored = device.stored<M>(ZR_CMD_GET_MAINTAIN);
        QCOMPARE(stored.GetRebootDay(), 1);
        QCOMPARE(stored.GetRebootHour(), 3);
        QCOMPARE(stored.GetRebootMinute(), minute);
    }

    void onlySupportedGroupsShown()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"),
                            {{QStringLiteral("maintain"), QJsonObject{{QStringLiteral("categories"), QJsonArray{1, 4}}}}}));
        auto page = device.load<SystemMaintain>();
        QVERIFY(PageFixture::child<QCheckBox>(*page, "checkBox_General")->isVisible());
        QVERIFY(PageFixture::child<QCheckBox>(*page, "checkBox_Record")->isVisible());
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "checkBox_Network")->isVisible());
        auto *all = PageFixture::child<QCheckBox>(*page, "checkBox_ALL");
        // The click lands in the indicator area at the left edge. "All" checks only the groups
        // shown.
        QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(5, all->height() / 2));
        QVERIFY(PageFixture::child<QCheckBox>(*page, "checkBox_General")->isChecked());
        QVERIFY(PageFixture::child<QCheckBox>(*page, "checkBox_Record")->isChecked());
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "checkBox_Network")->isChecked());
        // Unchecking one group unchecks "all".
        auto *record = PageFixture::child<QCheckBox>(*page, "checkBox_Record");
        QTest::mouseClick(record, Qt::LeftButton, {}, QPoint(5, record->height() / 2));
        QVERIFY(!all->isChecked());
    }

    // --- reboot and restore --------------------------------------------------------------------

    void rebootNow_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("reboots") << false;
        QTest::newRow("refused") << true;
    }
    void rebootNow()
    {
        QFETCH(bool, fails);
        auto page = m_device.load<SystemMaintain>();
        QSignalSpy device(page.get(), &CommonWidget::noteRebootDevice);
        QSignalSpy saves(page.get(), &CommonWidget::noteReboot);
        if (fails)
            Emu::Emulator::instance().failNext(ZR_CMD_REBOOT, ZR_ERR_FAILED);
        m_device.answerNextBox(QStringLiteral("K8626_TipRebootDevice"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Reboot");
        QCOMPARE(device.count(), fails ? 0 : 1);
        // Rebooting the device signals noteRebootDevice, never noteReboot, whether it succeeds or
        // fails.
        QCOMPARE(saves.count(), 0);
        QCOMPARE(PageFixture::note(*page), fails ? QStringLiteral("K6404_OperationFail") : QStringLiteral("K6403_OperationSuccess"));
    }

    void restoreGroups_data()
    {
        QTest::addColumn<QByteArrayList>("boxes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("restarts");
        // Each row gives the groups to check, whether a confirmation is asked first, and whether
        // the restore signals a restart.
        QTest::newRow("record: no question") << QByteArrayList{"checkBox_Record"} << false << false;
        QTest::newRow("general: asked, read back") << QByteArrayList{"checkBox_General"} << true << false;
        QTest::newRow("network: restarts") << QByteArrayList{"checkBox_Network"} << true << true;
    }
    void restoreGroups()
    {
        QFETCH(QByteArrayList, boxes);
        QFETCH(bool, asked);
        QFETCH(bool, restarts);
        // A changed device name shows whether the general settings went back to the factory.
        CZRGeneralCfg general;
        ZRDeviceIoControl(m_device.handle(), ZR_CMD_GET_GENERALCFG, nullptr, &general, 5000);
        // "Renamed" marks the stored general record, so the test can tell whether that record was
        // restored or left alone.
        general.SetDeviceName(CZRString(QStringLiteral("Renamed")));
        m_device.put(ZR_CMD_GET_GENERALCFG, 0, general);

        auto page = m_device.load<SystemMaintain>();
        for (const QByteArray &box : boxes)
            check(*page, box.constData());
        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        MessageBoxResponder &questions = m_device.boxes();
        if (asked)
            questions.expect(QStringLiteral("K6798_RestoreDefaultConfigTip"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Execute");
        // Every expected question was asked. For the record group none is expected.
        QCOMPARE(questions.pending(), 0);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(notices.count(), restarts ? 1 : 0);
        // A group put back to the factory holds nothing until the device next builds it.
        const bool generalReset = boxes.contains("checkBox_General");
        CZRGeneralCfg now;
        const bool held = Emu::Emulator::instance().storedObject(m_device.key(), ZR_CMD_GET_GENERALCFG, 0, &now);
        // A restored group's record is gone from the emulator's store. Any other group's record
        // still holds "Renamed".
        QCOMPARE(held, !generalReset);
        if (held)
            QCOMPARE(now.GetDeviceName().toQString(), QStringLiteral("Renamed"));
    }

    void restoreAnsweredNoSendsNothing()
    {
        auto page = m_device.load<SystemMaintain>();
        check(*page, "checkBox_Encode");
        m_device.answerNextBox(QStringLiteral("K6798_RestoreDefaultConfigTip"), INFRA::MessageBox::Cancel);
        click(*page, "pushButton_Execute");
        // Cancelling the confirmation sends no restore command at all.
        QCOMPARE(sent(ZR_CMD_RESTORE), 0);
    }

    void refusedRestoreSaysSo_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<bool>("asked");
        QTest::newRow("record") << QByteArray("checkBox_Record") << false;
        QTest::newRow("encoding") << QByteArray("checkBox_Encode") << true;
        QTest::newRow("network") << QByteArray("checkBox_Network") << true;
    }
    void refusedRestoreSaysSo()
    {
        QFETCH(QByteArray, box);
        QFETCH(bool, asked);
        auto page = m_device.load<SystemMaintain>();
        check(*page, box.constData());
        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        // The device refuses the restore, so even the network group, which restarts on success,
        // signals no restart.
        Emu::Emulator::instance().failNext(ZR_CMD_RESTORE, ZR_ERR_FAILED);
        if (asked)
            m_device.answerNextBox(QStringLiteral("K6798_RestoreDefaultConfigTip"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Execute");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(notices.count(), 0);
    }

    // Each group the page offers keeps its records through a factory reset when it is checked;
    // every other group goes back to the factory (holds nothing until the device builds it again).
    void factoryResetKeepsCheckedGroups_data()
    {
        QTest::addColumn<QByteArray>("box");
        // The "nothing kept" row checks no group. Each other row checks one distinct box, giving
        // ten rows for twelve records because network and detect each own two.
        QTest::newRow("nothing kept") << QByteArray();
        QByteArrayList boxes;
        for (const GroupRecord &r : groupRecords())
            if (!boxes.contains(r.box))
                boxes << r.box;
        for (const QByteArray &box : boxes)
            QTest::newRow(box.constData()) << box;
    }
    void factoryResetKeepsCheckedGroups()
    {
        QFETCH(QByteArray, box);
        auto page = m_device.load<SystemMaintain>();
        // What the last restore chose is not carried into the reset.
        check(*page, "checkBox_Record");
        // Restores the record group and then unchecks it, so that an earlier restore's choice
        // cannot leak into the factory reset.
        click(*page, "pushButton_Execute");
        PageFixture::child<QCheckBox>(*page, "checkBox_Record")->setChecked(false);
        for (const GroupRecord &r : groupRecords()) {
            const std::unique_ptr<IZRConfig> record(r.make());
            // Stores a default record for every group first, so that each one has something to
            // keep or lose.
            m_device.put(r.code, r.index, *record);
        }
        if (!box.isEmpty())
            check(*page, box.constData());

        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        // When a group is checked, the question gains a second line saying the checked groups are
        // kept.
        m_device.answerNextBox(box.isEmpty() ? QStringLiteral("K6814_RestoreFactoryTip")
                                             : QStringLiteral("K6814_RestoreFactoryTip\nK9607_FactoryKeepsChecked"),
                               INFRA::MessageBox::Ok);
        click(*page, "pushButton_Restore");
        QCOMPARE(notices.count(), 1);
        for (const GroupRecord &r : groupRecords()) {
            const std::unique_ptr<IZRConfig> after(r.make());
            const bool held = Emu::Emulator::instance().storedObject(m_device.key(), r.code, r.index, after.get());
            // A record must survive only when its box is the checked one. With checkBox_Network,
            // for example, both the NTP and the FTP records stay and every other record goes. With
            // no box checked, every record must be gone.
            if (held != (r.box == box))
                QFAIL(qPrintable(QStringLiteral("%1 record %2/%3 %4")
                                     .arg(QString::fromLatin1(r.box))
                                     .arg(r.code)
                                     .arg(r.index)
                                     .arg(held ? QStringLiteral("kept") : QStringLiteral("reset"))));
        }
    }

    void failedFactoryResetSaysSo()
    {
        auto page = m_device.load<SystemMaintain>();
        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        Emu::Emulator::instance().failNext(ZR_CMD_RESTORE, ZR_ERR_FAILED);
        m_device.answerNextBox(QStringLiteral("K6814_RestoreFactoryTip"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Restore");
        QCOMPARE(notices.count(), 0);
        // A refused factory reset signals no restart and reports failure in the page's note.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
    }

    // --- configuration files -------------------------------------------------------------------

    void exportName_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("name");
        // The time 2026-12-13 08:15 becomes 20261213081500 in every row. Text from " Build" onward
        // is dropped.
        QTest::newRow("version") << "V3.2.1 Build:2024-05-17" << "V3.2.1.20261213081500.coi";
        QTest::newRow("no build") << "V3.2.1" << "V3.2.1.20261213081500.coi";
        // Each slash becomes "_" while the dots stay, and a name that is only ".." becomes "_".
        QTest::newRow("separators") << "../../etc/V1 Build" << ".._.._etc_V1.20261213081500.coi";
        QTest::newRow("dots alone") << ".. Build" << "_.20261213081500.coi";
        // Device names other systems reserve, in any case, also before an extension.
        QTest::newRow("CON") << "CON Build:1" << "_CON.20261213081500.coi";
        QTest::newRow("nul") << "nul" << "_nul.20261213081500.coi";
        // Reserved names get a leading "_" in any letter case, even before an extension. A longer
        // name that merely starts with one, such as CONSOLE, is left as it is.
        QTest::newRow("COM1 with a dot") << "COM1.x Build" << "_COM1.x.20261213081500.coi";
        QTest::newRow("lpt9") << "lpt9" << "_lpt9.20261213081500.coi";
        QTest::newRow("a name that only starts so") << "CONSOLE" << "CONSOLE.20261213081500.coi";
    }
    void exportName()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, name);
        QCOMPARE(SystemMaintain::exportName(firmware, QDateTime(QDate(2026, 12, 13), QTime(8, 15))), name);
    }

    void exportThenImport()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("site.coi"));
        CZRNtpCfg ntp;
        ZRDeviceIoControl(m_device.handle(), ZR_CMD_GET_NTP, nullptr, &ntp, 5000);
        // The interval at export time. The test changes it afterwards, and the import must bring
        // this value back.
        const int exported = ntp.GetInterval();
        auto page = m_device.load<SystemMaintain>();
        PageFixture::answerFileDialog(file);
        m_device.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Export");
        QVERIFY(QFileInfo::exists(file));

        ntp.SetInterval(exported + 5);
        m_device.put(ZR_CMD_GET_NTP, 0, ntp);

        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        PageFixture::answerFileDialog(file);
        // Import asks about a reboot first, then reports success, and signals the restart exactly
        // once.
        m_device.answerNextBox(QStringLiteral("K6793_ImportRebootTip"), INFRA::MessageBox::Yes);
        m_device.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Import");
        QCOMPARE(notices.count(), 1);
        QCOMPARE(m_device.stored<CZRNtpCfg>(ZR_CMD_GET_NTP).GetInterval(), exported);
    }

    void badConfigFilesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("another model") << "foreign";
        QTest::newRow("not ours") << "text";
    }
    void badConfigFilesRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("in.coi"));
        if (kind == QLatin1String("text")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[General]\nname=x\n");
        } else {
            // The file a device of that model writes.
            PageFixture source;
            // The foreign file is exported by an ipc device, while the damaged one comes from an
            // nvr like the target.
            QVERIFY(source.open(kind == QLatin1String("foreign") ? QStringLiteral("ipc") : QStringLiteral("nvr")));
            M request;
            QVERIFY(request.SetCfgExportFile(file.toUtf8().constData()));
            QCOMPARE(ZRDeviceIoControl(source.handle(), ZR_CMD_EXPORT_CONFIG, &request, nullptr, 5000), int(ZR_OK));
            if (kind == QLatin1String("damaged")) {
                QFile f(file);
                QVERIFY(f.open(QIODevice::ReadWrite));
                QByteArray data = f.readAll();
                // Flips one bit of the middle byte, so a 1000-byte file has byte 500 changed.
                data[data.size() / 2] = char(data[data.size() / 2] ^ 0x20);
                f.seek(0);
                f.write(data);
            }
        }
        auto page = m_device.load<SystemMaintain>();
        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        PageFixture::answerFileDialog(file);
        m_device.answerNextBox(QStringLiteral("K6793_ImportRebootTip"), INFRA::MessageBox::Yes);
        m_device.answerNextBox(QStringLiteral("K6404_OperationFail"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Import");
        // Each bad file is refused with no restart signal, and the device connection stays open.
        QCOMPARE(notices.count(), 0);
        QVERIFY(Emu::Emulator::instance().isOpen(m_device.handle()));
    }

    // --- upgrade -------------------------------------------------------------------------------

    void progressOf_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        // The rows agree with sending filling 0–50 and a negative total marking the writing phase,
        // which fills 50–100. For example, 40 written gives 50 + 20 = 70, and 300 written is
        // capped at 100.
        QTest::newRow("half sent") << 50 << 100 << 25;
        QTest::newRow("writing 40") << 40 << -1 << 70;
        // 2000000000 × 50 would not fit in an int, yet the result must still be 50.
        QTest::newRow("large file") << 2000000000 << 2000000000 << 50;
        QTest::newRow("beyond the end") << 300 << -1 << 100;
    }
    void progressOf()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(upgradeDlg::progressOf(done, total), percent);
    }

    void upgrade_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("right model") << "NVR-16" << false << true;
        QTest::newRow("another model") << "IPC-4MP" << false << false;
        QTest::newRow("damaged payload") << "NVR-16" << true << false;
    }
    void upgrade()
    {
        QFETCH(QString, model);
        QFETCH(bool, damaged);
        QFETCH(bool, succeeds);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("fw.upf"));
        QByteArray image = Emu::firmwareImage(model, QStringLiteral("V4.0.0 Build:2026-12-01"), QByteArray(4096, 'x'));
        // Changes the image's last byte, so the payload no longer matches what the image declares.
        if (damaged)
            image[image.size() - 1] = 'y';
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(image);
        f.close();

        // With a manual clock, progress moves only when the test advances it.
        Emu::Emulator::instance().clock().setManual(true);
        auto page = m_device.load<SystemMaintain>();
        PageFixture::answerFileDialog(file);
        click(*page, "pushButton_Select");
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_UpgradeFile")->text(), file);

        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        MessageBoxResponder &boxes = m_device.boxes();
        boxes.expect(QStringLiteral("K6792_BeSureUpdate"), INFRA::MessageBox::Yes);
        boxes.expect(succeeds ? QStringLiteral("K6018_UpdateSuccess") : QStringLiteral("K4723_UpFail"));
        DialogResponder dialogs;
        int halfway = -1;
        dialogs.expect<upgradeDlg>([&halfway](upgradeDlg *d) {
            // Escape does not close it while the device works.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            // One second sends half of the 4096-byte payload. Since sending fills only the first
            // half of the bar, the progress seen must lie above 0 and at most 50.
            Emu::Emulator::instance().clock().advance(1000); // half the file sent
            QTRY_VERIFY(d->progress() > 0);
            halfway = d->progress();
            // A minute more lets the device finish, so the dialog closes and the result box
            // follows.
            Emu::Emulator::instance().clock().advance(60000);
        });
        click(*page, "pushButton_Upgrade");
        QCOMPARE(boxes.pending(), 0);
        QVERIFY2(halfway > 0 && halfway <= 50, qPrintable(QString::number(halfway)));
        // The end command is sent once whether the upgrade succeeds or fails.
        QCOMPARE(sent(ZR_CMD_UPGRADE_END), 1);
        QCOMPARE(notices.count(), succeeds ? 1 : 0);
        CZRDeviceInfo info;
        QVERIFY(Emu::Emulator::instance().storedObject(m_device.key(), ZR_CMD_GET_DEVICEINFO, 0, &info));
        // Only a successful upgrade changes the device's firmware version to the image's V4.0.0.
        QCOMPARE(info.GetFirmwareVersion().startsWith(QLatin1String("V4.0.0")), succeeds);
    }

    void upgradeThatNeverStarts()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("notes.upf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not firmware");
        f.close();
        auto page = m_device.load<SystemMaintain>();
        // The file is set directly instead of through the file dialog, and it holds text that is
        // no firmware image.
        PageFixture::child<QLineEdit>(*page, "lineEdit_UpgradeFile")->setText(file);
        MessageBoxResponder &boxes = m_device.boxes();
        boxes.expect(QStringLiteral("K6792_BeSureUpdate"), INFRA::MessageBox::Yes);
        boxes.expect(QStringLiteral("K4723_UpFail"));
        click(*page, "pushButton_Upgrade");
        QCOMPARE(boxes.pending(), 0);
        // Even an upgrade that fails at once sends the end command once, and it leaves no modal
        // window open.
        QCOMPARE(sent(ZR_CMD_UPGRADE_END), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // The nvr device reopened by init before each test. Tests that need another profile open their
    // own PageFixture.
    PageFixture m_device;
};

QTEST_MAIN(tst_maintain)
#include "tst_maintain.moc"
