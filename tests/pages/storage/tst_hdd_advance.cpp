// The storage mode page as an operator uses it: disk groups per channel, capacity quotas within
// the device's capacity, and the restart another mode takes.

#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "pages/storage/HDDAdvanceCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

QComboBox *combo(const QWidget &page, const char *name)
{
    return PageFixture::child<QComboBox>(page, name);
}

// Selecting all and deleting empties the field. The new text is then typed key by key, so the
// field's validator and edit signals see an operator's typing, and Return ends the edit.
void retype(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The recorder's storage abilities, with four disk groups offered to choose from.
const QJsonObject kStorage{{"storage", QJsonObject{{"modeAbility", 0x802}, {"offeredGroups", 4}}}};

// A recorder with one disk in quota mode `mode`; its first channel holds the quotas given (MB).
bool openWithQuotas(PageFixture &device, int mode, uint32_t recordMB, uint32_t pictureMB, int days)
{
    // Opens the recorder with one disk in the given mode, reads back the device's record, and
    // changes only channel 0's quotas. put() then stores it, so the page loads these values.
    if (!device.open(QStringLiteral("nvr"), {{"storage", QJsonObject{{"modeAbility", 0x802}, {"mode", mode}}}, {"disks", 1}}))
        return false;
    CZRHDDAdvancedCfg held;
    if (ZRDeviceIoControl(device.handle(), ZR_CMD_GET_HDDADVANCED, nullptr, &held, 5000) != ZR_OK)
        return false;
    held.GetHddChannelInfo(0)->recordQuota = recordMB;
    held.GetHddChannelInfo(0)->pictureQuota = pictureMB;
    held.GetHddChannelInfo(0)->quotaDays = days;
    device.put(ZR_CMD_GET_HDDADVANCED, 0, held);
    return true;
}

} // namespace

class tst_hdd_advance : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        PageFixture::clearSent();
    }

    void groupsPerChannel()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), kStorage));
        auto page = device.load<HDDAdvanceCfg>();
        QCOMPARE(combo(*page, "cb_mode")->count(), 3);
        QCOMPARE(combo(*page, "cb_mode")->currentText(), QStringLiteral("K6503_Group"));
        // One entry per channel: sixteen on the recorder.
        QCOMPARE(combo(*page, "cb_channel")->count(), 16);
        combo(*page, "cb_channel")->setCurrentIndex(1);
        // Each channel starts in group 1 + ch % 4, so channel index 1 shows group 2.
        QCOMPARE(combo(*page, "cb_diskpack")->currentText(), QStringLiteral("2"));

        combo(*page, "cb_channel")->setCurrentIndex(2);
        // The group is picked by its item data, which is the group number, not by its position in
        // the list.
        combo(*page, "cb_diskpack")->setCurrentIndex(combo(*page, "cb_diskpack")->findData(4));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        CZRHDDAdvancedCfg adv = device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED);
        QCOMPARE(adv.GetHddChannelInfo(2)->groups, QVector<int>{4});
        QCOMPARE(adv.GetHddChannelInfo(3)->groups, QVector<int>{4}); // as it was: 1 + 3 % 4

        // All channels at once, at Save.
        QTest::mouseClick(PageFixture::child<QCheckBox>(*page, "cb_all"), Qt::LeftButton);
        combo(*page, "cb_diskpack")->setCurrentIndex(combo(*page, "cb_diskpack")->findData(3));
        PageFixture::save(*page);
        adv = device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED);
        for (int ch = 0; ch < adv.GetChannelCount(); ++ch)
            QCOMPARE(adv.GetHddChannelInfo(ch)->groups, QVector<int>{3});
    }

    // Choosing a group for all channels and unchecking "all" again leaves every channel's group.
    void allChannelsUndoneByUnchecking()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), kStorage));
        auto page = device.load<HDDAdvanceCfg>();
        auto *all = PageFixture::child<QCheckBox>(*page, "cb_all");
        QTest::mouseClick(all, Qt::LeftButton);
        combo(*page, "cb_diskpack")->setCurrentIndex(combo(*page, "cb_diskpack")->findData(4));
        QVERIFY(page->hasUnsavedChanges());
        QTest::mouseClick(all, Qt::LeftButton);
        // Unchecking "all" frees the channel choice again and drops the group chosen for all
        // channels.
        QVERIFY(combo(*page, "cb_channel")->isEnabled());
        QCOMPARE(combo(*page, "cb_diskpack")->currentText(), QStringLiteral("1")); // channel 1's own
        QVERIFY(!page->hasUnsavedChanges());
        PageFixture::save(*page);
        const CZRHDDAdvancedCfg adv = device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED);
        for (int ch = 0; ch < adv.GetChannelCount(); ++ch)
            QCOMPARE(adv.GetHddChannelInfo(ch)->groups, QVector<int>{1 + ch % 4});
    }

    // Quotas that are no whole GB show their fraction, and stay as the device holds them unless
    // the operator types another number; finishing an edit without a change is no change.
    void quotasKeepTheDeviceValue()
    {
        PageFixture device;
        QVERIFY(openWithQuotas(device, 1, 1500, 500, 0));
        auto page = device.load<HDDAdvanceCfg>();
        auto *record = PageFixture::child<QLineEdit>(*page, "lineEdit_rec");
        auto *picture = PageFixture::child<QLineEdit>(*page, "lineEdit_pic");
        // Megabytes are shown as gigabytes to two places: 1500 / 1024 = 1.4648 shows "1.46", and
        // 500 / 1024 = 0.488 shows "0.49".
        QCOMPARE(record->text(), QStringLiteral("1.46"));
        QCOMPARE(picture->text(), QStringLiteral("0.49"));
        // Pressing Return in a field whose text did not change must not count as an edit.
        for (QLineEdit *edit : {record, picture}) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QVERIFY(!page->hasUnsavedChanges());
        // The quota fields now edit the second channel; 2.5 GB typed there is stored as 2.5 × 1024
        // = 2560 MB.
        combo(*page, "cb_channel_2")->setCurrentIndex(1);
        retype(record, QStringLiteral("2.5"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRHDDAdvancedCfg adv = device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED);
        // Channel 0 keeps the device's own 1500 MB. Reading back the shown "1.46" would have given
        // 1.46 × 1024 = 1495.04 MB.
        QCOMPARE(adv.GetHddChannelInfo(0)->recordQuota, 1500u);
        QCOMPARE(adv.GetHddChannelInfo(0)->pictureQuota, 500u);
        QCOMPARE(adv.GetHddChannelInfo(1)->recordQuota, 2560u);
    }

    // A quota the page cannot take stops the save and names its field; the device keeps its own.
    void unfinishedQuotaStopsTheSave_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        // Mode 1 edits quotas in GB. Mode 2 edits days, and there 400 is above the 365 allowed.
        QTest::newRow("record quota emptied") << 1 << "lineEdit_rec" << "" << "K9660_RecordQuotaGBInvalid";
        QTest::newRow("picture quota emptied") << 1 << "lineEdit_pic" << "" << "K9661_PictureQuotaGBInvalid";
        QTest::newRow("days above 365") << 2 << "lineEdit_rec_2" << "400" << "K9662_QuotaDaysRange";
    }
    void unfinishedQuotaStopsTheSave()
    {
        QFETCH(int, mode);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        PageFixture device;
        QVERIFY(openWithQuotas(device, mode, 2048, 1024, 30));
        auto page = device.load<HDDAdvanceCfg>();
        auto *edit = PageFixture::child<QLineEdit>(*page, field.toLatin1().constData());
        retype(edit, typed);
        // The field keeps what was typed instead of replacing it, so the operator sees which value
        // the save refused.
        QCOMPARE(edit->text(), typed);
        // Counts are cleared so the write count covers only this save.
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_HDDADVANCED), 0);
        // The stored record is copied before it is read.
        const CZRHDDAdvancedCfg stored = device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED);
        const CZRHDDChannelInfo *info = stored.GetHddChannelInfo(0);
        QVERIFY(info);
        QCOMPARE(info->recordQuota, 2048u);
        QCOMPARE(info->pictureQuota, 1024u);
        QCOMPARE(info->quotaDays, 30);
    }

    void quotasStayWithinTheCapacity()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), {{"storage", QJsonObject{{"modeAbility", 0x2}, {"mode", 1}}},
                                                    {"disks", 1}}));
        auto page = device.load<HDDAdvanceCfg>();
        QCOMPARE(combo(*page, "cb_mode")->currentText(), QStringLiteral("K6530_Quota(Capacity)"));
        QLabel *free = PageFixture::child<QLabel>(*page, "label_free");
        // With one disk, all 1024 GB start free. Typing 1000 GB for records leaves 24 GB.
        QCOMPARE(free->text(), QStringLiteral("1024GB"));
        retype(PageFixture::child<QLineEdit>(*page, "lineEdit_rec"), QStringLiteral("1000"));
        QCOMPARE(free->text(), QStringLiteral("24GB"));

        // Beyond the capacity: told, and the quota goes back to 0.
        device.answerNextBox(QStringLiteral("K6519_TotalQuotaLargerTip"), INFRA::MessageBox::Ok);
        retype(PageFixture::child<QLineEdit>(*page, "lineEdit_pic"), QStringLiteral("25"));
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_pic")->text(), QStringLiteral("0"));
        QCOMPARE(free->text(), QStringLiteral("24GB"));

        PageFixture::save(*page);
        const CZRHDDAdvancedCfg adv = device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED);
        // The quota is stored in MB: 1000 GB × 1024 = 1,024,000.
        QCOMPARE(adv.GetHddChannelInfo(0)->recordQuota, 1000u * 1024u);
        QCOMPARE(adv.GetHddChannelInfo(0)->pictureQuota, 0u);
    }

    void anotherModeRestarts_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("writeError");
        QTest::addColumn<int>("writes");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<int>("storedMode");
        // Answering No to the restart question writes nothing. Yes writes mode 2 and emits one
        // noteReboot. A refused write emits no restart notice, shows the save failure, and the
        // device stays in mode 0.
        QTest::newRow("no changes nothing") << int(INFRA::MessageBox::No) << 0 << 0 << 0 << 0;
        QTest::newRow("yes restarts") << int(INFRA::MessageBox::Yes) << 0 << 1 << 1 << 2;
        QTest::newRow("refused write does not restart") << int(INFRA::MessageBox::Yes) << int(ZR_ERR_FAILED) << 1 << 0 << 0;
    }
    void anotherModeRestarts()
    {
        QFETCH(int, answer);
        QFETCH(int, writeError);
        QFETCH(int, writes);
        QFETCH(int, restarts);
        QFETCH(int, storedMode);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), kStorage));
        auto page = device.load<HDDAdvanceCfg>();
        // Counts the page's restart notices during the save.
        QSignalSpy notices(page.get(), &CommonWidget::noteReboot);
        combo(*page, "cb_mode")->setCurrentIndex(combo(*page, "cb_mode")->findData(2));
        // Mode 2 shows the days field, which the other modes hide.
        QVERIFY(PageFixture::child<QLineEdit>(*page, "lineEdit_rec_2")->isVisible());
        if (writeError)
            Emu::Emulator::instance().failNext(ZR_CMD_SET_HDDADVANCED, writeError);
        device.answerNextBox(QStringLiteral("K6808_SettingRestartTip"), answer);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_HDDADVANCED), writes);
        QCOMPARE(notices.count(), restarts);
        if (writeError)
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(device.stored<CZRHDDAdvancedCfg>(ZR_CMD_GET_HDDADVANCED).GetStorageMode(), storedMode);
    }
};

QTEST_MAIN(tst_hdd_advance)
#include "tst_hdd_advance.moc"
