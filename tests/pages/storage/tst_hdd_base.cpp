// The disk page as an operator uses it: the disk list, formatting with its wait, adding and
// removing disks, the attribute dialog and the general storage settings.

#include "emulator/EmuStorage.h"
#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "pages/storage/DialogHddCfg.h"
#include "pages/storage/DialogWithProgressBar.h"
#include "pages/storage/HDDBaseCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRGeneralCfg.h"
#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "sdk/config/CZRHDDCfg.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Looks up the disk table by its object name, so every helper below reads the same widget the
// operator sees.
QTableWidget *table(const QWidget &page)
{
    return PageFixture::child<QTableWidget>(page, "tableWidget_hddCfg");
}

// Collects the text of each column in one row, in column order. Every cell of the row must hold an
// item, including the "--" cells of an empty slot.
QStringList rowTexts(const QWidget &page, int row)
{
    QStringList out;
    for (int col = 0; col < table(page)->columnCount(); ++col)
        out << table(page)->item(row, col)->text();
    return out;
}

// Clicks the centre of the row's second cell, as an operator would, and then checks that the table
// really selected that row. A later button check then runs against the intended slot.
void clickRow(const QWidget &page, int row)
{
    QTableWidget *t = table(page);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(row, 1)).center());
    QCOMPARE(t->selectedItems().first()->row(), row);
}

// Fails with the button's name when the button is disabled, so a test never clicks a button the
// page has greyed out.
void click(const QWidget &page, const char *button)
{
    QPushButton *b = PageFixture::child<QPushButton>(page, button);
    QVERIFY2(b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clears the field and then types key by key, so the page gets the same edit signals as from a
// keyboard. The shares in the camera tests and the day checks depend on those signals.
void retype(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Builds one disk entry for the emulator. It defaults to kind 1 and 1024 MB, which shows as
// "1.00GB", and always has zero free space, so free sums stay easy to predict.
QJsonObject disk(int attr, int kind = 1, qint64 totalMB = 1024)
{
    return QJsonObject{{"attr", attr}, {"kind", kind}, {"totalMB", totalMB}, {"freeMB", 0}};
}

// Reads the disk list the emulator now holds and finds the disk by id. Ids count from 1, so row 0
// is id 1. An absent id gives a default-constructed record, which lets callers test IsPresent
// without a null check.
CZRHDDInfo storedDisk(const PageFixture &device, int id)
{
    const CZRHDDCfg hdd = device.stored<CZRHDDCfg>(ZR_CMD_GET_HDDCFG);
    const CZRHDDInfo *d = hdd.FindHDD(id);
    return d ? *d : CZRHDDInfo();
}

} // namespace

class tst_hdd_base : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from the same emulator state. It uses an automatic clock and the poll
    // interval that -1 selects, so the 60000 ms interval and manual clock that the format tests
    // set do not carry into the next test. Sent-command counts also start at zero.
    void init()
    {
        Emu::Emulator::instance().resetAll();
        Emu::Emulator::instance().clock().setManual(false);
        Progress_Thread::setDefaultPollInterval(-1);
        PageFixture::clearSent();
    }

    // The default recorder has four slots: three disks, one of them unformatted and one in error,
    // and an empty fourth slot shown with "--".
    void loadShowsEverySlot()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<HDDBaseCfg>();
        // The whole first row is checked: model with its slot prefix, status, attribute, kind,
        // total, free and group.
        QCOMPARE(table(*page)->rowCount(), 4);
        QCOMPARE(rowTexts(*page, 0), (QStringList{"[1] ST4000VX", "K3503_Normal", "K6370_RW", "K3511_Local", "3.64TB",
                                                  "1.82TB", "1"}));
        QCOMPARE(rowTexts(*page, 1).mid(1, 2), (QStringList{"K3710_UnFormat", "K6371_R"}));
        QCOMPARE(rowTexts(*page, 2).at(1), QStringLiteral("K0804_Error"));
        QCOMPARE(rowTexts(*page, 3), (QStringList{"[4]", "info_log.no_disk", "--", "--", "--", "--", "--"}));
        // The sums count the present disks: total of their capacities, free of their free space.
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_totalCapacity")->text(), QStringLiteral("5.91TB"));
        // The free sum equals the first disk's free space, so the other present disks contribute
        // none.
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_freeCapacity")->text(), QStringLiteral("1.82TB"));
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_totalDays")->text(), QStringLiteral("42"));
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_remainDays")->text(), QStringLiteral("17"));
        QVERIFY(PageFixture::child<QCheckBox>(*page, "cBox_dormant")->isChecked());
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_keeprecdays")->text(), QStringLiteral("7"));
        QCOMPARE(PageFixture::child<QComboBox>(*page, "coBox_autoDeleteFile")->currentText(), QStringLiteral("K6333_Never"));
        // With auto-delete set to Never, the custom day field stays hidden.
        QVERIFY(!PageFixture::child<QLineEdit>(*page, "lineEdit_keepDaysValue")->isVisible());

        // An empty slot offers Add and no format; a disk offers Delete and a format.
        QPushButton *addOrDel = PageFixture::child<QPushButton>(*page, "button_addOrDel");
        QPushButton *format = PageFixture::child<QPushButton>(*page, "button_format");
        // Before any row is chosen, the page offers Add and keeps format disabled.
        QCOMPARE(addOrDel->text(), QStringLiteral("K0007_Add"));
        QVERIFY(!format->isEnabled());
        clickRow(*page, 3);
        QCOMPARE(addOrDel->text(), QStringLiteral("K0007_Add"));
        QVERIFY(!format->isEnabled());
        clickRow(*page, 0);
        QCOMPARE(addOrDel->text(), QStringLiteral("K0008_Delete"));
        QVERIFY(format->isEnabled());
    }

    // The same page on a recorder of type "dvr" uses another caption for the days label and lists
    // a backup eSATA disk. It hides the sleep and reserved-day controls and shows the custom day
    // field with 14.
    void dvrShowsItsOwnCaptionsAndRows()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("dvr")));
        auto page = device.load<HDDBaseCfg>();
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_totalDaysName")->text(), QStringLiteral("K6788_DaysRecorded"));
        QCOMPARE(rowTexts(*page, 1).mid(1, 3), (QStringList{"K6178_Backup", "K6570_BackupDisk", "K6513_eSATA"}));
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "cBox_dormant")->isVisible());
        QVERIFY(!PageFixture::child<QLineEdit>(*page, "lineEdit_keeprecdays")->isVisible());
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_keepDaysValue")->text(), QStringLiteral("14"));
    }

    // Capacities switch unit at 1024: 1023 MB stays "1023.00MB", 1024 MB becomes "1.00GB" and
    // 1048576 MB becomes "1.00TB". Day counts from 30000 upward show as ">30000", and 65535 shows
    // as "N/A".
    void capacityAndDayTexts_data()
    {
        QTest::addColumn<qint64>("mb");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("daysShown");
        QTest::newRow("below a GB") << qint64(1023) << "1023.00MB" << 29999 << "29999";
        QTest::newRow("one GB") << qint64(1024) << "1.00GB" << 30000 << ">30000";
        QTest::newRow("one TB") << qint64(1048576) << "1.00TB" << 65534 << ">30000";
        QTest::newRow("no figure") << qint64(0) << "0.00MB" << 65535 << "N/A";
    }
    void capacityAndDayTexts()
    {
        QFETCH(qint64, mb);
        QFETCH(QString, capacity);
        QFETCH(int, days);
        QFETCH(QString, daysShown);
        PageFixture device;
        // With a single disk, its row and the total label must read the same, and the total and
        // remaining day labels get the same count.
        QVERIFY(device.open(QStringLiteral("nvr"), {{"disks", QJsonArray{disk(3, 1, mb)}},
                                                    {"storage", QJsonObject{{"totalDays", days}, {"remainDays", days}}}}));
        auto page = device.load<HDDBaseCfg>();
        QCOMPARE(rowTexts(*page, 0).at(4), capacity);
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_totalCapacity")->text(), capacity);
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_totalDays")->text(), daysShown);
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_remainDays")->text(), daysShown);
    }

    // Each row starts from one attribute, picks an entry in the dialog and expects the attribute
    // word the device then holds. "group only" changes just the group and keeps the attribute.
    void attributeChoiceIsSaved_data()
    {
        QTest::addColumn<int>("attr");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("stored");
        QTest::newRow("read-only to read/write") << 0x1 << 1 << "K6370_RW" << 1 << 0x3;
        QTest::newRow("read/write to read-only") << 0x3 << 1 << "K6371_R" << 2 << 0x1;
        QTest::newRow("redundant keeps reading and writing") << 0x3 << 1 << "K6372_Redundance" << 1 << 0xB;
        QTest::newRow("redundant back to read/write") << 0xB << 1 << "K6370_RW" << 1 << 0x3;
        QTest::newRow("backup disk leaves backup") << 0x10 << 3 << "K6370_RW" << 1 << 0x3;
        QTest::newRow("eSATA disk becomes backup") << 0x3 << 3 << "K6178_Backup" << 1 << 0x12;
        QTest::newRow("group only") << 0x3 << 1 << "K6370_RW" << 3 << 0x3;
    }
    void attributeChoiceIsSaved()
    {
        QFETCH(int, attr);
        QFETCH(int, kind);
        QFETCH(QString, choice);
        QFETCH(int, group);
        QFETCH(int, stored);
        PageFixture device;
        // The first disk sits in group 2 with its own attribute. The end of the test shows that
        // editing the second disk leaves these values alone.
        QJsonObject other = disk(0x3);
        other.insert("group", 2);
        QVERIFY(device.open(QStringLiteral("nvr"),
                            {{"disks", QJsonArray{other, disk(attr, kind)}}, {"storage", QJsonObject{{"ability", 0x38}}}}));
        auto page = device.load<HDDBaseCfg>();
        DialogResponder dialogs;
        dialogs.expect<DialogHddCfg>([&](DialogHddCfg *d) {
            auto *disks = PageFixture::child<QComboBox>(*d, "coBox_hddList");
            // The dialog lists both disks, and index 1 selects the second one, which has id 2.
            QCOMPARE(disks->count(), 2);
            disks->setCurrentIndex(1);
            auto *property = PageFixture::child<QComboBox>(*d, "coBox_property");
            // The backup entry is offered only for a disk of kind 3.
            QCOMPARE(property->findText(QStringLiteral("K6178_Backup")) >= 0, kind == 3);
            property->setCurrentIndex(property->findText(choice));
            auto *groups = PageFixture::child<QComboBox>(*d, "coBox_diskGroupList");
            // Groups are chosen by their item data, not by their position in the list.
            groups->setCurrentIndex(groups->findData(group));
            QTest::mouseClick(PageFixture::child<QPushButton>(*d, "btn_confirm"), Qt::LeftButton);
        });
        click(*page, "button_HDDCfg");
        // Confirming the dialog only marks the page as changed. Nothing reaches the device until
        // the save.
        QVERIFY(page->hasUnsavedChanges());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(int(storedDisk(device, 2).attr), stored);
        QCOMPARE(storedDisk(device, 2).group, group);
        // The disk the operator left alone keeps what it had.
        QCOMPARE(int(storedDisk(device, 1).attr), 0x3);
        QCOMPARE(storedDisk(device, 1).group, 2);
    }

    void cancelledAttributeDialogChangesNothing()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        // A model name longer than its field shows as far as the field goes, as in the table.
        CZRHDDCfg held;
        // The test reads the disk list directly with a 5000 ms timeout and puts it back with a
        // 40-character model, longer than the page can show.
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_HDDCFG, nullptr, &held, 5000), int(ZR_OK));
        held.GetHDD(0)->model = QString(40, QLatin1Char('M'));
        device.put(ZR_CMD_GET_HDDCFG, 0, held);
        auto page = device.load<HDDBaseCfg>();
        // Table and dialog cut the model to MaxModelLength characters after the "[1] " prefix.
        const QString model = QStringLiteral("[1] ") + QString(CZRHDDInfo::MaxModelLength, QLatin1Char('M'));
        QCOMPARE(rowTexts(*page, 0).at(0), model);
        DialogResponder dialogs;
        QString listed;
        dialogs.expect<DialogHddCfg>([&listed](DialogHddCfg *d) {
            listed = PageFixture::child<QComboBox>(*d, "coBox_hddList")->itemText(0);
            auto *property = PageFixture::child<QComboBox>(*d, "coBox_property");
            property->setCurrentIndex(property->findText(QStringLiteral("K6372_Redundance")));
            // Apply is pressed before Cancel. The page still reports no unsaved change afterwards,
            // so the applied choice does not survive a cancelled dialog.
            QTest::mouseClick(PageFixture::child<QPushButton>(*d, "pushButton_apply"), Qt::LeftButton);
            QTest::mouseClick(PageFixture::child<QPushButton>(*d, "btn_cancel"), Qt::LeftButton);
        });
        click(*page, "button_HDDCfg");
        QVERIFY(!page->hasUnsavedChanges());
        QCOMPARE(listed, model);
    }

    // A row with storedDays -1 expects no write at all: custom mode with empty or zero days, or a
    // reserved count that is empty or above 31. A reserved count of "0" is accepted.
    void autoDeleteAndReservedDays_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("reserved");
        QTest::addColumn<int>("storedDays"); // -1: nothing written
        QTest::newRow("never writes 0") << "K6333_Never" << "" << "7" << 0;
        QTest::newRow("custom days") << "K6316_Custom" << "31" << "0" << 31;
        QTest::newRow("custom without days") << "K6316_Custom" << "" << "7" << -1;
        QTest::newRow("custom 0 days") << "K6316_Custom" << "0" << "7" << -1;
        QTest::newRow("reserved 32 days") << "K6333_Never" << "" << "32" << -1;
        QTest::newRow("reserved emptied") << "K6333_Never" << "" << "" << -1;
    }
    void autoDeleteAndReservedDays()
    {
        QFETCH(QString, mode);
        QFETCH(QString, days);
        QFETCH(QString, reserved);
        QFETCH(int, storedDays);
        PageFixture device;
        // The device starts with 5 auto-delete days and 7 reserved days. A refused save must leave
        // exactly these values.
        QVERIFY(device.open(QStringLiteral("nvr"), {{"storage", QJsonObject{{"ability", 0x1400}, {"autoDeleteDays", 5},
                                                                             {"reservedDays", 7}}}}));
        auto page = device.load<HDDBaseCfg>();
        auto *combo = PageFixture::child<QComboBox>(*page, "coBox_autoDeleteFile");
        combo->setCurrentIndex(combo->findText(mode));
        if (mode == QLatin1String("K6316_Custom"))
            retype(PageFixture::child<QLineEdit>(*page, "lineEdit_keepDaysValue"), days);
        retype(PageFixture::child<QLineEdit>(*page, "lineEdit_keeprecdays"), reserved);
        // Counting restarts here, so only commands sent by the save are checked.
        PageFixture::clearSent();
        // Warning boxes raised by invalid input may appear without being scripted.
        device.boxes().allowUnexpected();
        PageFixture::save(*page);
        const CZRHDDCfg hdd = device.stored<CZRHDDCfg>(ZR_CMD_GET_HDDCFG);
        // The reserved range is checked first and names its own field, even when the auto-delete
        // input is also invalid.
        if (reserved.isEmpty() || reserved.toInt() > 31) {
            // Not stored, and the operator is told which field.
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K9663_ReservedDaysRange"));
            QCOMPARE(PageFixture::sent(ZR_CMD_SET_HDDCFG), 0);
            QCOMPARE(hdd.GetReservedDays(), 7);
            return;
        }
        if (storedDays < 0) {
            QCOMPARE(PageFixture::sent(ZR_CMD_SET_HDDCFG), 0);
            QCOMPARE(hdd.GetAutoDeleteDays(), 5);
            QCOMPARE(hdd.GetReservedDays(), 7);
            return;
        }
        // In Never mode, auto-delete days are written as 0.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(hdd.GetAutoDeleteDays(), storedDays);
        QCOMPARE(hdd.GetReservedDays(), reserved.toInt());
    }

    void failedReadAndWrite()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        // Only the next read fails. The page then shows the load failure and disables saving and
        // the attribute dialog.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_HDDCFG, ZR_ERR_FAILED);
        auto page = device.load<HDDBaseCfg>();
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        QVERIFY(!PageFixture::child<QPushButton>(*page, "button_save")->isEnabled());
        QVERIFY(!PageFixture::child<QPushButton>(*page, "button_HDDCfg")->isEnabled());

        // Reloading succeeds, because the failure applied to one read only.
        page->initData();
        auto *sleep = PageFixture::child<QCheckBox>(*page, "cBox_dormant");
        // The click lands near the left edge, on the indicator. The sleep box starts checked and
        // becomes unchecked.
        QTest::mouseClick(sleep, Qt::LeftButton, {}, QPoint(6, sleep->height() / 2));
        QVERIFY(!sleep->isChecked());
        Emu::Emulator::instance().failNext(ZR_CMD_SET_HDDCFG, ZR_ERR_FAILED);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        // After the failed write, the device still holds the sleep setting the page loaded.
        QVERIFY(device.stored<CZRHDDCfg>(ZR_CMD_GET_HDDCFG).GetSleep());
    }

    // The recorder's disks take their time to apply a save: the page waits 7.5 s for it.
    void recorderSaveWaitsForTheDisks()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<HDDBaseCfg>();
        auto *sleep = PageFixture::child<QCheckBox>(*page, "cBox_dormant");
        QTest::mouseClick(sleep, Qt::LeftButton, {}, QPoint(6, sleep->height() / 2));
        QVERIFY(!sleep->isChecked());
        // A latency of 5.5 s is longer than the 5000 ms the test's own reads allow, but shorter
        // than the page's wait, so the save still succeeds.
        Emu::Emulator::instance().setLatency(ZR_CMD_SET_HDDCFG, 5500);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(!device.stored<CZRHDDCfg>(ZR_CMD_GET_HDDCFG).GetSleep());
    }

    // A camera's full-card choice the list does not know stays; a record without the shown
    // channel's shares still saves the rest.
    void cameraKeepsWhatItCannotShow()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("ipc")));
        CZRGeneralCfg general;
        CZRHDDAdvancedCfg disks;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_GENERALCFG, nullptr, &general, 5000), int(ZR_OK));
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_HDDADVANCED, nullptr, &disks, 5000), int(ZR_OK));
        // Policy 5 is not among the page's full-card entries, and a channel count of 0 leaves no
        // shares to show.
        general.SetDiskFullPolicy(5);
        device.put(ZR_CMD_GET_GENERALCFG, 0, general);
        disks.SetChannelCount(0);
        device.put(ZR_CMD_GET_HDDADVANCED, 0, disks);
        auto page = device.load<HDDBaseCfg>();
        // An unknown policy leaves the combo with no selection. The record-share field is disabled
        // because there is no channel.
        QCOMPARE(PageFixture::child<QComboBox>(*page, "cb_hddFull")->currentIndex(), -1);
        QVERIFY(!PageFixture::child<QLineEdit>(*page, "lineEdit_recQuota")->isEnabled());
        int sentPolicy = -1;
        // The hook sees the general record as it is written. The page sends the policy it loaded,
        // 5, and not a value taken from the empty combo.
        Emu::Emulator::instance().adjustNextWrite(ZR_CMD_SET_GENERALCFG, [&sentPolicy](IZRConfig &sent) {
            sentPolicy = static_cast<CZRGeneralCfg &>(sent).GetDiskFullPolicy();
        });
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_HDDADVANCED), 1);
        QCOMPARE(sentPolicy, 5);
    }

    // The device refuses what it does not offer: an attribute outside its ability word, a backup
    // disk that is no eSATA disk, a network disk in a local bay, and on a camera the recorder's
    // disk list.
    void deviceRefusesWhatItDoesNotOffer_data()
    {
        QTest::addColumn<int>("ability");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("attr");
        QTest::addColumn<int>("expected");
        QTest::newRow("read/write offered") << 0x8 << 1 << 0x3 << int(ZR_OK);
        QTest::newRow("read/write not offered") << 0x30 << 1 << 0x3 << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("read-only not offered") << 0x28 << 1 << 0x1 << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("redundant not offered") << 0x18 << 1 << 0xB << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("backup on a local disk") << 0x38 << 1 << 0x10 << int(ZR_ERR_NOT_SUPPORTED);
        QTest::newRow("backup on eSATA") << 0x38 << 3 << 0x10 << int(ZR_OK);
    }
    // These checks talk straight to the emulated device without any page, so they show the rules
    // the page has to live with.
    void deviceRefusesWhatItDoesNotOffer()
    {
        QFETCH(int, ability);
        QFETCH(int, kind);
        QFETCH(int, attr);
        QFETCH(int, expected);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"),
                            {{"disks", QJsonArray{disk(0, kind), QJsonObject{{"status", -17}, {"attribute", 0}}}},
                             {"storage", QJsonObject{{"ability", ability}}}}));
        CZRHDDCfg hdd;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_HDDCFG, nullptr, &hdd, 5000), int(ZR_OK));
        hdd.GetHDD(0)->attr = uint32_t(attr);
        // Writes use a 7500 ms timeout, the same wait the page allows its disk saves.
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_SET_HDDCFG, &hdd, nullptr, 7500), expected);
        QCOMPARE(int(storedDisk(device, 1).attr), expected == ZR_OK ? attr : 0);
        // The second slot is a local bay: no disk goes there by command.
        hdd.SetCurHdd(*hdd.GetHDD(1));
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_HDD_ADD, &hdd, nullptr, 7500), int(ZR_ERR_NOT_SUPPORTED));

        PageFixture camera;
        QVERIFY(camera.open(QStringLiteral("ipc")));
        // A camera answers both disk-list reads and writes with not-supported, whatever record is
        // passed.
        QCOMPARE(ZRDeviceIoControl(camera.handle(), ZR_CMD_GET_HDDCFG, nullptr, &hdd, 5000), int(ZR_ERR_NOT_SUPPORTED));
        QCOMPARE(ZRDeviceIoControl(camera.handle(), ZR_CMD_SET_HDDCFG, &hdd, nullptr, 7500), int(ZR_ERR_NOT_SUPPORTED));
    }

    // A camera keeps its card in the advanced record: the page reads that and the general
    // settings, never the recorder's disk list, and shows the card's shares in percent.
    void cameraShowsItsCardShares()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("ipc")));
        auto page = device.load<HDDBaseCfg>();
        // One read each of the advanced and general records, and none of the disk list.
        QCOMPARE(PageFixture::sent(ZR_CMD_GET_HDDADVANCED), 1);
        QCOMPARE(PageFixture::sent(ZR_CMD_GET_GENERALCFG), 1);
        QCOMPARE(PageFixture::sent(ZR_CMD_GET_HDDCFG), 0);
        QCOMPARE(rowTexts(*page, 0), (QStringList{"[1] SD-128G", "K3503_Normal", "K6370_RW", "other", "120.00GB",
                                                  "40.00GB", "1"}));
        QVERIFY(PageFixture::child<QGroupBox>(*page, "groupBox_IPC")->isVisible());
        QVERIFY(!PageFixture::child<QGroupBox>(*page, "gBox_currencyCfg")->isVisible());
        QVERIFY(!PageFixture::child<QPushButton>(*page, "button_HDDCfg")->isVisible());
        // The shares split the card: 80 % of 120 GB gives 96 GB for recordings and 20 % gives 24
        // GB for pictures. 80 GB is used, which is 120 minus 40.
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_recCapacity")->text(), QStringLiteral("96.00GB"));
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_picCapacity")->text(), QStringLiteral("24.00GB"));
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_used")->text(), QStringLiteral("80.00GB"));
        QCOMPARE(PageFixture::child<QComboBox>(*page, "cb_hddFull")->currentText(), QStringLiteral("K6107_Overwrite"));

        // The two shares make the whole card: typing one sets the other.
        auto *record = PageFixture::child<QLineEdit>(*page, "lineEdit_recQuota");
        auto *picture = PageFixture::child<QLineEdit>(*page, "lineEdit_picQuota");
        QCOMPARE(record->text(), QStringLiteral("80"));
        // Typing 30 for pictures sets recordings to 100 − 30 = 70. Typing 55 for recordings sets
        // pictures to 45.
        retype(picture, QStringLiteral("30"));
        QCOMPARE(record->text(), QStringLiteral("70"));
        retype(record, QStringLiteral("55"));
        QCOMPARE(picture->text(), QStringLiteral("45"));
    }

    void cameraSaveWritesSharesThenFullCard_data()
    {
        // 0 means no write fails. Otherwise the value is the set command whose next call fails.
        QTest::addColumn<int>("failing");
        QTest::addRow("both taken") << 0;
        QTest::addRow("shares refused") << int(ZR_CMD_SET_HDDADVANCED);
        QTest::addRow("full-card choice refused") << int(ZR_CMD_SET_GENERALCFG);
    }

    void cameraSaveWritesSharesThenFullCard()
    {
        QFETCH(int, failing);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("ipc")));
        auto page = device.load<HDDBaseCfg>();
        // Pictures go from 20 to 30, so recordings go from 80 to 70.
        retype(PageFixture::child<QLineEdit>(*page, "lineEdit_picQuota"), QStringLiteral("30"));
        auto *full = PageFixture::child<QComboBox>(*page, "cb_hddFull");
        full->setFocus();
        // One step up from Overwrite selects Stop.
        QTest::keyClick(full, Qt::Key_Up);
        QCOMPARE(full->currentText(), QStringLiteral("K3534_Stop"));
        if (failing)
            Emu::Emulator::instance().failNext(failing, ZR_ERR_FAILED);
        PageFixture::clearSent();
        PageFixture::save(*page);

        const CZRHDDAdvancedCfg adv = device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED);
        const CZRGeneralCfg general = device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG);
        // If the shares write fails, the shares keep 20/80 and the general record is never sent.
        const bool sharesTaken = failing != int(ZR_CMD_SET_HDDADVANCED);
        QCOMPARE(PageFixture::note(*page),
                 failing ? QStringLiteral("K0645_SaveFailed") : QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(adv.GetHddChannelInfo(0)->pictureQuota, sharesTaken ? 30u : 20u);
        QCOMPARE(adv.GetHddChannelInfo(0)->recordQuota, sharesTaken ? 70u : 80u);
        // The full-card choice goes only after the shares were taken.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_GENERALCFG), sharesTaken ? 1 : 0);
        // The loaded policy 1 stays after any failure. A successful save stores Stop as 0.
        QCOMPARE(general.GetDiskFullPolicy(), failing ? 1 : 0);
        // A camera save never touches the recorder's disk list.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_HDDCFG), 0);
    }

    void addAndDeleteDisks()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<HDDBaseCfg>();
        // Row 3 is the empty slot with id 4. After the add, the device holds a network disk of
        // 1.00TB there and the row shows it as unformatted.
        clickRow(*page, 3);
        click(*page, "button_addOrDel");
        QCOMPARE(PageFixture::sent(ZR_CMD_HDD_ADD), 1);
        QVERIFY(storedDisk(device, 4).IsPresent());
        QCOMPARE(rowTexts(*page, 3).mid(1, 4), (QStringList{"K3710_UnFormat", "K6370_RW", "K6033_Network", "1.00TB"}));

        // Row 0 holds a disk, so the same button now deletes it. The row then shows the empty-slot
        // text.
        clickRow(*page, 0);
        click(*page, "button_addOrDel");
        QCOMPARE(PageFixture::sent(ZR_CMD_HDD_DELETE), 1);
        QVERIFY(!storedDisk(device, 1).IsPresent());
        QCOMPARE(rowTexts(*page, 0).at(1), QStringLiteral("info_log.no_disk"));

        // A refused delete says so, and the same row is not sent again until it is chosen anew.
        clickRow(*page, 1);
        Emu::Emulator::instance().failNext(ZR_CMD_HDD_DELETE, ZR_ERR_FAILED);
        click(*page, "button_addOrDel");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
        QVERIFY(storedDisk(device, 2).IsPresent());
        // After the refused delete, the button stays disabled until another row is clicked.
        QVERIFY(!PageFixture::child<QPushButton>(*page, "button_addOrDel")->isEnabled());
        clickRow(*page, 2);
        QVERIFY(PageFixture::child<QPushButton>(*page, "button_addOrDel")->isEnabled());
    }

    void formatQuestion_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("formatsSent");
        QTest::addColumn<QString>("note");
        // Cancelling the warning sends no format. The error disk in row 2 gets its format sent,
        // the device refuses it, and no wait dialog opens.
        QTest::newRow("cancel sends nothing") << 0 << int(INFRA::MessageBox::Cancel) << 0 << "";
        QTest::newRow("refused format opens no wait") << 2 << int(INFRA::MessageBox::Ok) << 1 << "K6404_OperationFail";
    }
    void formatQuestion()
    {
        QFETCH(int, row);
        QFETCH(int, answer);
        QFETCH(int, formatsSent);
        QFETCH(QString, note);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<HDDBaseCfg>();
        clickRow(*page, row);
        // The responder here has no expectations. Its titles list shows whether any dialog
        // appeared.
        DialogResponder dialogs; // no dialog may open
        device.answerNextBox(QStringLiteral("K6522_OperationDeleteRecordingTipo"), answer);
        click(*page, "button_format");
        // The wait lasts 200 ms past the page's delay before it would show the progress dialog, so
        // a wrongly opened dialog would be caught.
        QTest::qWait(HDDBaseCfg::ProgressDelayMs + 200);
        QCOMPARE(PageFixture::sent(ZR_CMD_HDD_FORMAT), formatsSent);
        QCOMPARE(dialogs.titles().size(), 0);
        if (!note.isEmpty())
            QCOMPARE(PageFixture::note(*page), note);
    }

    void formatWaitsForTheDevice()
    {
        // With a manual clock, the emulated format finishes only when the test advances time. A
        // 60000 ms interval means no poll happens unless pollNow is called, apart from the
        // dialog's first poll.
        Emu::Emulator::instance().clock().setManual(true);
        Progress_Thread::setDefaultPollInterval(60000); // the test decides when the wait polls
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<HDDBaseCfg>();
        clickRow(*page, 0);
        MessageBoxResponder &boxes = device.boxes();
        boxes.expect(QStringLiteral("K6522_OperationDeleteRecordingTipo"), INFRA::MessageBox::Ok);
        boxes.expect(QStringLiteral("K2354_Success"));
        QVector<int> shown;
        DialogResponder dialogs;
        dialogs.expect<DialogWithProgressBar>([&shown](DialogWithProgressBar *d) {
            // The wait dialog opens at 383×151 with an empty title.
            QCOMPARE(d->size(), QSize(383, 151));
            QCOMPARE(d->windowTitle(), QString());
            // The first poll happens on its own. The read fails while the disk formats, and
            // progress stays at 0.
            QTRY_COMPARE(PageFixture::sent(ZR_CMD_GET_HDDCFG), 1); // the first poll failed: formatting
            shown << d->progress();
            // Each further failed poll raises progress by 10: 0, then 10, then 20.
            d->pollNow();
            QTRY_COMPARE(d->progress(), 10);
            shown << d->progress();
            d->pollNow();
            QTRY_COMPARE(d->progress(), 20);
            shown << d->progress();
            // Advancing the clock by the full format time makes the next poll succeed. The dialog
            // closes and the success box follows.
            Emu::Emulator::instance().clock().advance(Emu::DefaultFormatMs);
            d->pollNow();
        });
        PageFixture::clearSent();
        click(*page, "button_format");
        QTRY_COMPARE(dialogs.pending(), 0);
        QTRY_COMPARE(boxes.pending(), 0);
        QCOMPARE(shown, (QVector<int>{0, 10, 20}));
        // The page shows the formatted disk: empty again.
        QTRY_COMPARE(rowTexts(*page, 0).at(5), QStringLiteral("3.64TB"));
        QCOMPARE(PageFixture::sent(ZR_CMD_HDD_FORMAT), 1);
    }

    void formatThatNeverEnds()
    {
        Emu::Emulator::instance().clock().setManual(true); // the format never ends
        Progress_Thread::setDefaultPollInterval(60000);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<HDDBaseCfg>();
        clickRow(*page, 0);
        MessageBoxResponder &boxes = device.boxes();
        boxes.expect(QStringLiteral("K6522_OperationDeleteRecordingTipo"), INFRA::MessageBox::Ok);
        boxes.expect(QStringLiteral("K2356_Fail"));
        int reached = -1;
        DialogResponder dialogs;
        dialogs.expect<DialogWithProgressBar>([&reached](DialogWithProgressBar *d) {
            // Nine forced polls plus the first make ten reads. After them the wait gives up with
            // progress at 80, closes, and shows the failure box.
            for (int i = 0; i < 9; ++i)
                d->pollNow();
            QTRY_COMPARE(PageFixture::sent(ZR_CMD_GET_HDDCFG), 10);
            QTRY_COMPARE(d->progress(), 80);
            reached = d->progress();
        });
        PageFixture::clearSent();
        click(*page, "button_format");
        QTRY_COMPARE(dialogs.pending(), 0);
        QTRY_COMPARE(boxes.pending(), 0);
        // After the failure, no modal window may stay open.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(reached, 80);
        QTest::qWait(50);
        // During the 50 ms that follow, the count stays at ten, so a failed format triggers no
        // refresh of the disk list.
        QCOMPARE(PageFixture::sent(ZR_CMD_GET_HDDCFG), 10); // ten polls, and no refresh after the failure
    }

    void closingTheWaitStopsItsWorker()
    {
        Emu::Emulator::instance().clock().setManual(true);
        Progress_Thread::setDefaultPollInterval(60000);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        CZRHDDCfg request;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_HDDCFG, nullptr, &request, 5000), int(ZR_OK));
        request.SetCurHdd(*request.GetHDD(0));
        // The format is started directly, and the dialog is built by hand, so this test covers
        // only the wait's worker.
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_HDD_FORMAT, &request, nullptr, 5000), int(ZR_OK));
        PageFixture::clearSent();
        QElapsedTimer clock;
        clock.start();
        auto dialog = std::make_unique<DialogWithProgressBar>(device.handle(), ZR_CMD_GET_HDDCFG);
        // The worker's first poll is sent. The next one would wait the full 60000 ms.
        QTRY_COMPARE(PageFixture::sent(ZR_CMD_GET_HDDCFG), 1);
        dialog.reset(); // mid-wait: the worker stops and is joined
        // Destroying the dialog must interrupt the worker's long wait. It finishes well inside 10
        // s, not after the 60 s interval.
        QVERIFY(clock.elapsed() < 10000);
        QTest::qWait(50);
        // No poll arrives after the dialog is destroyed.
        QCOMPARE(PageFixture::sent(ZR_CMD_GET_HDDCFG), 1);
    }
};

QTEST_MAIN(tst_hdd_base)
#include "tst_hdd_base.moc"
