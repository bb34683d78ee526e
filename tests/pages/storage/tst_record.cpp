// The recording pages as an operator uses them: a channel's mode, kinds, streams and limits,
// copy to other channels, and the record mode of every channel in one go.

#include "editors/ShowTimePeriodWidget.h"
#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "pages/storage/RecordCfg.h"
#include "pages/storage/RecordControl.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRRecordCfg.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Nests the given overrides under a "record" key; each test that opens its own device passes the
// result as the second argument of PageFixture::open.
QJsonObject recordOffer(const QJsonObject &offer)
{
    return {{QStringLiteral("record"), offer}};
}

void click(QAbstractButton *button)
{
    // The click lands 6 px from the left edge, at half the height, where a check box or radio
    // button draws its indicator, so it falls inside the button's hit area even when the widget is
    // much wider than its indicator and text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

CZRRecordCfg storedRecord(const PageFixture &device, int channel)
{
    // Reads the emulator's store directly instead of sending a command through the SDK the way
    // readRecord below does.
    CZRRecordCfg cfg;
    cfg.SetRelatedChannel(channel);
    // qFatal ends the whole run because a helper that returns a value cannot use QVERIFY, which
    // only works in void functions.
    if (!Emu::Emulator::instance().storedObject(device.key(), ZR_CMD_GET_RECORDCFG, channel, &cfg))
        qFatal("no record settings for channel %d", channel);
    return cfg;
}

// A channel's settings read from the device, as a client reads them.
CZRRecordCfg readRecord(const PageFixture &device, int channel)
{
    CZRRecordCfg cfg;
    cfg.SetRelatedChannel(channel);
    // Goes through ZRDeviceIoControl like any client, so the device's replies and checks apply to
    // this read, unlike storedRecord.
    if (ZRDeviceIoControl(device.handle(), ZR_CMD_GET_RECORDCFG, nullptr, &cfg, 5000) != ZR_OK)
        qFatal("cannot read the record settings of channel %d", channel);
    return cfg;
}

} // namespace

// Exercises the RecordCfg and RecordControl pages. Most tests use m_device on the default "nvr"
// profile, and tests that need a different offer open a local PageFixture.
class tst_record : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test, so settings saved by one test never reach the next before
        // m_device is reopened.
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

    // Choosing manual mode disables the schedule group, and the save writes the mode into the
    // record control object for the current channel only.
    void modeDecidesTheSchedule()
    {
        auto page = m_device.load<RecordCfg>();
        auto *group = PageFixture::child<QGroupBox>(*page, "groupBox");
        QVERIFY(PageFixture::child<QRadioButton>(*page, "rd_setting")->isChecked());
        QVERIFY(group->isEnabled());
        click(PageFixture::child<QRadioButton>(*page, "rd_manual"));
        QVERIFY(!group->isEnabled());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(0), int(ZRRECCTRL_MANUAL));
        // Channel 1 keeps the schedule mode, which shows that only the page's channel was changed.
        QCOMPARE(m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(1), int(ZRRECCTRL_SCHEDULE));
    }

    void oneStreamAtATime()
    {
        PageFixture device;
        // Under this ability value the main stream box is enabled, and the stream boxes act as a
        // single choice.
        QVERIFY(device.open(QStringLiteral("nvr"), recordOffer({{QStringLiteral("ability"), 0x10f}})));
        auto page = device.load<RecordCfg>();
        auto *main = PageFixture::child<QCheckBox>(*page, "cb_mainstream");
        auto *sub = PageFixture::child<QCheckBox>(*page, "cb_substrream");
        QVERIFY(main->isEnabled() && main->isChecked());
        click(sub);
        QVERIFY(sub->isChecked() && !main->isChecked());
        click(sub); // the only checked box stays checked
        QVERIFY(sub->isChecked());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // Masking with 0xE drops the bits outside it, such as redundancy, so only the stream bits
        // are compared.
        QCOMPARE(storedRecord(device, 0).FindRecChannel(0)->options & 0xE, int(CZRRecChannelInfo::SubStream));
    }

    void severalStreamsAreIndependent()
    {
        // Under the default offer the main stream box is disabled but stays checked, and clicking
        // the other two adds them instead of replacing it, so every bit under 0xE ends up set.
        auto page = m_device.load<RecordCfg>();
        auto *main = PageFixture::child<QCheckBox>(*page, "cb_mainstream");
        QVERIFY(!main->isEnabled());
        click(PageFixture::child<QCheckBox>(*page, "cb_substrream"));
        click(PageFixture::child<QCheckBox>(*page, "cb_eventstreamtype"));
        QVERIFY(main->isChecked());
        PageFixture::save(*page);
        QCOMPARE(storedRecord(m_device, 0).FindRecChannel(0)->options & 0xE, 0xE);
    }

    // The rows check both limits. Pack 0 and 121 are refused and the stored 60 stays, while 120 is
    // stored. Pre-record 31 is refused and 5 stays, while 30 is stored, which matches the "(0~30)"
    // label.
    void valuesOutsideTheirRangeAreNotStored_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pack");
        QTest::addColumn<int>("preRecord");
        QTest::newRow("pack 0") << QByteArray("lineEdit_len") << "0" << 60 << 5;
        QTest::newRow("pack 121") << QByteArray("lineEdit_len") << "121" << 60 << 5;
        QTest::newRow("pack 120") << QByteArray("lineEdit_len") << "120" << 120 << 5;
        QTest::newRow("pre-record above the longest") << QByteArray("lineEdit_prerecord") << "31" << 60 << 5;
        QTest::newRow("pre-record at the longest") << QByteArray("lineEdit_prerecord") << "30" << 60 << 30;
    }
    // The redundancy click is a second change that must reach the device even when the typed value
    // is refused.
    void valuesOutsideTheirRangeAreNotStored()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(int, pack);
        QFETCH(int, preRecord);
        auto page = m_device.load<RecordCfg>();
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_prerecordRange")->text(), QStringLiteral("(0~30)"));
        PageFixture::child<QLineEdit>(*page, field.constData())->setText(typed);
        click(PageFixture::child<QCheckBox>(*page, "cb_redundancy")); // the rest of the save proceeds
        PageFixture::save(*page);
        // The rest is saved; the note says which value the device did not take.
        const bool kept = field == "lineEdit_len" ? pack != typed.toInt() : preRecord != typed.toInt();
        // A refusal appends the not-stored key and the field's accessible name after a space; the
        // trailing space in the literal is part of that format.
        QCOMPARE(PageFixture::note(*page), kept ? QStringLiteral("K0646_SaveSuccess K9274_NotStored ")
                                                      + PageFixture::child<QLineEdit>(*page, field.constData())->accessibleName()
                                                : QStringLiteral("K0646_SaveSuccess"));
        const CZRRecChannelInfo info = *storedRecord(m_device, 0).FindRecChannel(0);
        QCOMPARE(info.packMinutes, pack);
        QCOMPARE(info.preRecordSeconds, preRecord);
        // Every row expects the redundant bit, whether or not the typed value was accepted.
        QVERIFY(info.options & CZRRecChannelInfo::Redundant);
    }

    void kindsTheDeviceLacksAreHidden()
    {
        PageFixture device;
        // The offer lists only normal and alarm guards, so the motion kind and the detection
        // controls must be absent.
        QVERIFY(device.open(QStringLiteral("nvr"), recordOffer({{QStringLiteral("guards"), ZRDEFENSE_NORMAL | ZRDEFENSE_ALARM}})));
        auto page = device.load<RecordCfg>();
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_detection")->isVisible());
        QVERIFY(!PageFixture::child<QLabel>(*page, "label_detection_color")->isVisible());
        QVERIFY(PageFixture::child<QCheckBox>(*page, "cb_alarm")->isVisible());
        auto *week = PageFixture::child<ShowTimePeriodWidget>(*page, "widget_time");
        // laneMask holds one bit per defense kind, shifted by the kind's value.
        QVERIFY(!(week->laneMask() & (1u << ZRDEFENSE_MOTION)));
        click(PageFixture::child<QCheckBox>(*page, "cb_alarm"));
        // Clicking the alarm kind makes it the kind the week widget edits and unchecks normal, so
        // one kind is edited at a time.
        QCOMPARE(week->editKind(), int(ZRDEFENSE_ALARM));
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_normal")->isChecked());
    }

    void legendColoursFallBack()
    {
        // kindColour runs with an empty temporary directory as the working directory, so nothing
        // reachable through a relative path exists while it runs.
        QTemporaryDir empty;
        const QString before = QDir::currentPath();
        QDir::setCurrent(empty.path());
        const QStringList colours = {RecordCfg::kindColour(ZRDEFENSE_NORMAL), RecordCfg::kindColour(ZRDEFENSE_MOTION),
                                     RecordCfg::kindColour(ZRDEFENSE_ALARM)};
        // The working directory is restored before QCOMPARE because a failing compare returns from
        // the function and would leave it changed.
        QDir::setCurrent(before);
        QCOMPARE(colours, (QStringList{"#2e8b57", "#0cbfc2", "#7d0000"}));
    }

    void anrWhereTheChannelCanFillGaps()
    {
        PageFixture device;
        // Only channel 0 is listed, so channel 0's ANR box is enabled and channel 1's box shows
        // but stays disabled.
        QVERIFY(device.open(QStringLiteral("nvr"), recordOffer({{QStringLiteral("anrChannels"), QJsonArray{0}}})));
        auto page = device.load<RecordCfg>();
        auto *anr = PageFixture::child<QCheckBox>(*page, "checkBoxANR");
        QVERIFY(anr->isVisible() && anr->isEnabled());
        click(anr);
        PageFixture::save(*page);
        QVERIFY(storedRecord(device, 0).FindRecChannel(0)->anrOn);
        auto *channel = PageFixture::child<QComboBox>(*page, "cb_channel");
        // setCurrentIndex emits the combo's change signal, so the page reacts as it does when the
        // operator picks a channel.
        channel->setCurrentIndex(1);
        QVERIFY(anr->isVisible() && !anr->isEnabled());
    }

    void failedReadLeavesRefreshAndChannel()
    {
        // The failure is set before load, so it hits the page's first read.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_RECORDCFG, ZR_ERR_FAILED);
        auto page = m_device.load<RecordCfg>();
        // Refresh and the channel combo stay usable so the operator can retry or move to another
        // channel, while saving, copying and editing stay off.
        QVERIFY(PageFixture::child<QPushButton>(*page, "btn_refresh")->isEnabled());
        QVERIFY(PageFixture::child<QComboBox>(*page, "cb_channel")->isEnabled());
        for (const char *name : {"btn_save", "btn_copy"})
            QVERIFY2(!PageFixture::child<QPushButton>(*page, name)->isEnabled(), name);
        QVERIFY(!PageFixture::child<ShowTimePeriodWidget>(*page, "widget_time")->isEnabled());
        QVERIFY(!PageFixture::child<QRadioButton>(*page, "rd_setting")->isEnabled());
    }

    void copyToChannels()
    {
        auto page = m_device.load<RecordCfg>();
        // Manual mode and pack 30 are saved on channel 0 first, so the copy carries values that
        // differ from the targets'.
        click(PageFixture::child<QRadioButton>(*page, "rd_manual"));
        PageFixture::child<QLineEdit>(*page, "lineEdit_len")->setText(QStringLiteral("30"));
        PageFixture::save(*page);
        DialogResponder dialogs;
        dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
            for (int c : {2, 3})
                d->channelButton(c)->click();
            d->onBtnOk();
        });
        // The second target cannot be read: the copy says which channel failed, never success.
        MessageBoxResponder &boxes = m_device.boxes();
        // One message box of any text must appear and be answered; pending() at zero below
        // confirms that it did.
        boxes.expectAny();
        Emu::Emulator::instance().failNext(ZR_CMD_GET_RECORDCFG, ZR_ERR_TIMEOUT, 1);
        // Clearing the note removes the success left by the save, so the check below only sees
        // what the copy wrote.
        PageFixture::child<QLabel>(*page, "label_note")->clear();
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_copy"), Qt::LeftButton);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(PageFixture::note(*page) != QStringLiteral("K0646_SaveSuccess"));
        // Channel 3 holds both the pack duration and the manual mode from channel 0 once the copy
        // has ended.
        QCOMPARE(storedRecord(m_device, 3).FindRecChannel(3)->packMinutes, 30);
        QCOMPARE(m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(3), int(ZRRECCTRL_MANUAL));
    }

    // What copy carries: the mode, the schedule, and of the streams, pack duration, pre-record
    // and redundancy only what the device lets the operator see (and change) on this page.
    void copyCarriesWhatTheOperatorSees_data()
    {
        // Each row pairs an ability value with the parts copy must carry under it; the row names
        // say what the page shows for that value.
        QTest::addColumn<int>("ability");
        QTest::addColumn<bool>("streams");
        QTest::addColumn<bool>("pack");
        QTest::addColumn<bool>("preRecord");
        QTest::addColumn<bool>("redundant");
        QTest::newRow("everything shown") << 0x10f << true << true << true << true;
        QTest::newRow("streams, pre-record and redundancy hidden, pack fixed") << 0x2 << false << false << false << false;
        QTest::newRow("pack hidden") << 0x10d << true << false << true << true;
    }
    // Channel 0 is given values that all differ from channel 2's, and channel 2's values are taken
    // before the copy, so every field can show whether it was copied or left alone.
    void copyCarriesWhatTheOperatorSees()
    {
        QFETCH(int, ability);
        QFETCH(bool, streams);
        QFETCH(bool, pack);
        QFETCH(bool, preRecord);
        QFETCH(bool, redundant);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), recordOffer({{QStringLiteral("ability"), ability}})));
        // The source channel as the device holds it, every field away from the target's.
        CZRRecordCfg source = readRecord(device, 0);
        CZRRecChannelInfo *info = source.FindRecChannel(0);
        // Redundancy is set only when bit 0x1 of ability is set. For 0x10f and 0x10d that gives
        // Redundant, and for 0x2 it gives none, which matches the redundant column true, false,
        // true.
        info->options = CZRRecChannelInfo::SubStream | (ability & 0x1 ? CZRRecChannelInfo::Redundant : 0);
        info->packMinutes = 30;
        info->preRecordSeconds = 20;
        info->schedule.GetPeriod(2, 0)->SetFree(); // Tuesday without recording
        // put is used instead of the set command because deviceRefusesFieldsItDoesNotOffer shows
        // that the set command refuses a changed pack duration under ability 0x2.
        device.put(ZR_CMD_GET_RECORDCFG, 0, source);
        auto page = device.load<RecordCfg>();
        // The mode is saved on channel 0 so the copy has a mode of its own to carry.
        click(PageFixture::child<QRadioButton>(*page, "rd_manual"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // These are the target's own values: the expected result for every field the copy must
        // leave alone.
        const CZRRecChannelInfo before = *readRecord(device, 2).FindRecChannel(2);

        DialogResponder dialogs;
        dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
            d->channelButton(2)->click();
            d->onBtnOk();
        });
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_copy"), Qt::LeftButton);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRRecChannelInfo copied = *storedRecord(device, 2).FindRecChannel(2);
        QCOMPARE(device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(2), int(ZRRECCTRL_MANUAL));
        // The source schedule includes the freed Tuesday period, so this equality shows that the
        // schedule was copied.
        QVERIFY(copied.schedule == info->schedule);
        const int streamBits = CZRRecChannelInfo::MainStream | CZRRecChannelInfo::SubStream | CZRRecChannelInfo::EventStream;
        // When streams is true the stream bits must equal the source's sub stream only; otherwise
        // they must equal channel 2's bits from before.
        QCOMPARE(copied.options & streamBits, (streams ? info->options : before.options) & streamBits);
        QCOMPARE(copied.packMinutes, pack ? 30 : before.packMinutes);
        QCOMPARE(copied.preRecordSeconds, preRecord ? 20 : before.preRecordSeconds);
        // Redundancy is compared with the column directly, because for 0x2 the source had none to
        // carry.
        QCOMPARE(bool(copied.options & CZRRecChannelInfo::Redundant), redundant);
    }

    // The device keeps a pack duration it does not let change and a pre-record time it does not
    // offer; the page never sends another.
    void deviceRefusesFieldsItDoesNotOffer()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), recordOffer({{QStringLiteral("ability"), 0x2}})));
        CZRRecordCfg cfg = readRecord(device, 0);
        // Writing back exactly what was read succeeds, so each refusal below comes from the one
        // changed field.
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_SET_RECORDCFG, &cfg, nullptr, 5000), int(ZR_OK));
        cfg.FindRecChannel(0)->packMinutes = 30;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_SET_RECORDCFG, &cfg, nullptr, 5000), int(ZR_ERR_BAD_ARGUMENT));
        // cfg is taken again from the store because it still holds pack 30, which on its own would
        // make the next call fail.
        cfg = storedRecord(device, 0);
        cfg.FindRecChannel(0)->preRecordSeconds = 20;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_SET_RECORDCFG, &cfg, nullptr, 5000), int(ZR_ERR_BAD_ARGUMENT));
    }

    // The third ANR flag is the device's to keep where it has the ANR option, a camera among
    // them (which shows no ANR box); only a device without the option has it cleared.
    void thirdAnrFlag_data()
    {
        // Each row names a profile, whether it is given the ANR option, and whether the device's
        // anrKeep flag must survive a save.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("anrOption");
        QTest::addColumn<bool>("kept");
        QTest::newRow("recorder with the option") << "nvr" << true << true;
        QTest::newRow("camera with the option") << "ipc" << true << true;
        QTest::newRow("camera without the option") << "ipc" << false << false;
    }
    void thirdAnrFlag()
    {
        QFETCH(QString, profile);
        QFETCH(bool, anrOption);
        QFETCH(bool, kept);
        PageFixture device;
        QJsonObject changes;
        // Only the camera row with the option passes an "abilities" change with this function
        // list; the other rows open their profile as it is.
        if (profile == QLatin1String("ipc") && anrOption)
            changes.insert(QStringLiteral("abilities"),
                           QJsonObject{{"function", QJsonArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 24, 34, 100,
                                                               113, 125, 126, 127, 130, 136, 171}}});
        QVERIFY(device.open(profile, changes));
        CZRRecordCfg held = readRecord(device, 0);
        // anrKeep is set on the device before the page loads, and the save below makes no edit, so
        // any change to the flag comes from the page's save.
        held.FindRecChannel(0)->anrKeep = true;
        device.put(ZR_CMD_GET_RECORDCFG, 0, held);
        auto page = device.load<RecordCfg>();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(storedRecord(device, 0).FindRecChannel(0)->anrKeep, kept);
    }

    // A load that fails keeps the whole form as it was, the schedule with the other fields.
    void failedLoadKeepsTheSchedule()
    {
        // The schedule shown after a good load is the reference that the failed refresh must leave
        // in place.
        auto page = m_device.load<RecordCfg>();
        auto *week = PageFixture::child<ShowTimePeriodWidget>(*page, "widget_time");
        const CZRAlarmScheduleCfg shown = week->schedule();
        // Day 1 must have periods, otherwise a cleared widget would look the same as a kept one.
        QVERIFY(shown.GetPeriodCount(1) > 0);
        Emu::Emulator::instance().failNext(ZR_CMD_GET_RECORDCFG, ZR_ERR_FAILED);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_refresh"), Qt::LeftButton);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        QVERIFY(week->schedule() == shown);
    }

    // --- record control ------------------------------------------------------------------------

    void allChannelsRow()
    {
        // The nvr profile gives 16 channel rows, and the all-channels row starts on schedule
        // because every channel is on it.
        auto page = m_device.load<RecordControl>();
        QCOMPARE(page->channelRows().size(), 16);
        QCOMPARE(page->allRow()->type(), int(ZRRECCTRL_SCHEDULE));
        // The mode chosen in the all-channels row is applied to every channel row.
        click(page->allRow()->findChild<QRadioButton *>("rd_manual"));
        for (const ChannelRecordControl *row : page->channelRows())
            QCOMPARE(row->type(), int(ZRRECCTRL_MANUAL));
        // Another mode in one row clears the all-channels row.
        click(page->channelRows()[4]->findChild<QRadioButton *>("rd_stop"));
        // With the rows on different modes the all-channels row shows NoType instead of any one
        // mode.
        QCOMPARE(page->allRow()->type(), int(ChannelRecordControl::NoType));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // The save writes each row's own mode: channel 4 is stopped and the others stay manual.
        const CZRRecordCtrl stored = m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL);
        QCOMPARE(stored.GetChannelRecType(4), int(ZRRECCTRL_STOP));
        QCOMPARE(stored.GetChannelRecType(5), int(ZRRECCTRL_MANUAL));
        // Back to one mode everywhere: the all-channels row shows it again.
        click(page->channelRows()[4]->findChild<QRadioButton *>("rd_manual"));
        QCOMPARE(page->allRow()->type(), int(ZRRECCTRL_MANUAL));
    }

    void recordControlFailedSave()
    {
        auto page = m_device.load<RecordControl>();
        click(page->channelRows()[0]->findChild<QRadioButton *>("rd_stop"));
        // The failure is set after load, so it hits the save and not the page's read.
        Emu::Emulator::instance().failNext(ZR_CMD_SET_RECORDCTRL, ZR_ERR_FAILED);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        // After the failed save the device still holds schedule for channel 0, even though the row
        // shows stop.
        QCOMPARE(m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(0), int(ZRRECCTRL_SCHEDULE));
    }

private:
    // Opened on "nvr" in init before each test.
    PageFixture m_device;
};

QTEST_MAIN(tst_record)
#include "tst_record.moc"
