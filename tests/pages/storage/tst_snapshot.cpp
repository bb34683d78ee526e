// The snapshot page as an operator uses it: a channel's modes with the units each offers, edits
// kept across modes, the weekly periods, the wide sensor's resolution, copy to other channels
// and failures.

#include "editors/PeriodRowsEditor.h"
#include "editors/ShowTimePeriod.h"
#include "editors/selectCopyChannelDlg.h"
#include "editors/setTimePeriod2.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "pages/storage/SnapCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRSnapCfg.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"
#include "ui_setTimePeriodWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

namespace {

template<class T> T *child(const QWidget &page, const char *name)
{
    // Shorthand for PageFixture::child, used for pages and dialogs alike.
    return PageFixture::child<T>(page, name);
}

QStringList itemTexts(const QComboBox *combo)
{
    // Texts are gathered in combo order, so the comparisons check order as well as content.
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

void choose(const QWidget &page, const char *combo, int data)
{
    auto *box = child<QComboBox>(page, combo);
    const int index = box->findData(data);
    // QVERIFY2 reports which combo lacks the value; setCurrentIndex is not reached then.
    QVERIFY2(index >= 0, combo);
    box->setCurrentIndex(index);
}

void click(const QWidget &parent, const char *button)
{
    // Looks up a push button by object name under parent and clicks its centre.
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

} // namespace

class tst_snapshot : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test: a fresh emulator, m_device opened on "nvr", and sent counts at zero.
    void init()
    {
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
        PageFixture::clearSent();
    }

    void loadShowsTheChannel()
    {
        // Checks what the page shows for channel 0 after load: the mode list, the format, the
        // offered resolutions with type 14 selected, and the quality entries.
        auto page = m_device.load<SnapCfg>();
        QCOMPARE(itemTexts(child<QComboBox>(*page, "cb_snapmode")),
                 (QStringList{"snapTriggerPeriod", "K6478_EventTriggeredSnapshot", "K6479_AlarmSnapshot", "K6409_TimePicture"}));
        QCOMPARE(child<QComboBox>(*page, "cb_format")->currentText(), QStringLiteral("JPEG"));
        auto *resolution = child<QComboBox>(*page, "cb_resolution");
        QCOMPARE(itemTexts(resolution), (QStringList{"704x576(D1)", "640x480(VGA)", "1280x720(720P)", "1920x1080(1080P)",
                                                     "2560x1440(4M(16:9))"}));
        QCOMPARE(resolution->currentData().toInt(), 14);
        QCOMPARE(child<QComboBox>(*page, "cb_quality")->currentText(), QStringLiteral("K6314_Good"));
        QCOMPARE(child<QComboBox>(*page, "cb_quality")->count(), 6);

        // The wide sensor's channel stores type 47, listed by its size beside the offered ones.
        child<QComboBox>(*page, "cb_channel")->setCurrentIndex(1);
        QCOMPARE(resolution->currentText(), QStringLiteral("5120x1440"));
        QCOMPARE(resolution->currentData().toInt(), 47);
        // Saving something else keeps it.
        child<QCheckBox>(*page, "cb_enable")->click();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(stored(1).GetResolution(), 47);
    }

    void eachModeOffersItsUnits_data()
    {
        // Each row gives a mode, the units it offers, its default interval text, its range label,
        // and whether the count field shows.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("range");
        QTest::addColumn<bool>("count");
        QTest::newRow("period") << int(ZR_SNAPMODE_PERIOD) << QStringList{"K6799_Hour", "K6262_Min", "K3554_Second"} << "10"
                                << "(1~60)" << false;
        QTest::newRow("event") << int(ZR_SNAPMODE_EVENT) << QStringList{"K3554_Second", "K6446_MS"} << "2" << "(1~60)" << true;
        QTest::newRow("alarm") << int(ZR_SNAPMODE_ALARM) << QStringList{"K3554_Second", "K6446_MS"} << "500" << "(200~1000)"
                               << true;
        QTest::newRow("timed") << int(ZR_SNAPMODE_TIMED) << QStringList{"K6590_Day", "K6799_Hour"} << "12" << "(1~24)" << false;
    }
    void eachModeOffersItsUnits()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, units);
        QFETCH(QString, interval);
        QFETCH(QString, range);
        QFETCH(bool, count);
        auto page = m_device.load<SnapCfg>();
        choose(*page, "cb_snapmode", mode);
        QCOMPARE(itemTexts(child<QComboBox>(*page, "cb_timeIntervalUnit")), units);
        QCOMPARE(child<QLineEdit>(*page, "lineEdit_interval")->text(), interval);
        QCOMPARE(child<QLabel>(*page, "label_intervalRange")->text(), range);
        // isVisibleTo asks about visibility relative to the page, so the answer holds whether or
        // not the page window is shown.
        QCOMPARE(child<QLineEdit>(*page, "lineEdit_count")->isVisibleTo(page.get()), count);
        // Switching modes alone leaves nothing unsaved.
        QVERIFY(!page->hasUnsavedChanges());
    }

    void intervalWithinTheUnitsBounds_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        // The rows use the event mode. "seconds above" is refused because 61 is past the (1~60)
        // range shown for it.
        QTest::addColumn<int>("expected"); // -1: refused, the device keeps its mode as it was
        QTest::newRow("ms within") << int(ZR_TIMEUNIT_MS) << "300" << 300;
        QTest::newRow("ms below") << int(ZR_TIMEUNIT_MS) << "5" << -1;
        QTest::newRow("ms above") << int(ZR_TIMEUNIT_MS) << "5000" << -1;
        QTest::newRow("seconds above") << int(ZR_TIMEUNIT_SECOND) << "61" << -1;
    }
    void intervalWithinTheUnitsBounds()
    {
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        auto page = m_device.load<SnapCfg>();
        // The event mode is read through the SDK before the edit, so a refused save can be checked
        // against the whole mode.
        const CZRSnapMode before = *stored(0).FindSnapMode(ZR_SNAPMODE_EVENT);
        choose(*page, "cb_snapmode", ZR_SNAPMODE_EVENT);
        choose(*page, "cb_timeIntervalUnit", unit);
        child<QLineEdit>(*page, "lineEdit_interval")->setText(typed);
        PageFixture::save(*page);
        const CZRSnapMode mode = *stored(0).FindSnapMode(ZR_SNAPMODE_EVENT);
        if (expected < 0) {
            // The note begins with the refusal key and goes on after it, so only its start is
            // compared; the message prints the full note.
            QVERIFY2(PageFixture::note(*page).startsWith(QLatin1String("K9270_FieldRefused")), qPrintable(PageFixture::note(*page)));
            QVERIFY(mode == before);
            return;
        }
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(mode.GetTimeUnit(), unit);
        QCOMPARE(mode.GetInterval(unit), expected);
    }

    void editsOfSeveralModesAreSavedTogether()
    {
        // Edits to two modes, made while switching between them, must all be kept in the page
        // until one save sends them.
        auto page = m_device.load<SnapCfg>();
        choose(*page, "cb_snapmode", ZR_SNAPMODE_EVENT);
        child<QCheckBox>(*page, "cb_enable")->click();
        child<QLineEdit>(*page, "lineEdit_count")->setText(QStringLiteral("5"));
        choose(*page, "cb_snapmode", ZR_SNAPMODE_TIMED);
        choose(*page, "cb_timeIntervalUnit", ZR_TIMEUNIT_DAY);
        child<QLineEdit>(*page, "lineEdit_interval")->setText(QStringLiteral("3"));
        choose(*page, "cb_snapmode", ZR_SNAPMODE_EVENT);
        // Coming back to the event mode shows the edits made in it earlier.
        QVERIFY(!child<QCheckBox>(*page, "cb_enable")->isChecked());
        QCOMPARE(child<QLineEdit>(*page, "lineEdit_count")->text(), QStringLiteral("5"));
        QVERIFY(page->hasUnsavedChanges());
        // No set command has been sent yet: switching modes writes nothing to the device.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_SNAPCFG), 0);

        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRSnapChannelInfo info = stored(0);
        QVERIFY(!info.FindSnapMode(ZR_SNAPMODE_EVENT)->IsEnable());
        QCOMPARE(info.FindSnapMode(ZR_SNAPMODE_EVENT)->GetSnapNum(), 5);
        QCOMPARE(info.FindSnapMode(ZR_SNAPMODE_TIMED)->GetTimeUnit(), int(ZR_TIMEUNIT_DAY));
        QCOMPARE(info.FindSnapMode(ZR_SNAPMODE_TIMED)->GetInterval(ZR_TIMEUNIT_DAY), 3);
        // Each unit keeps its own interval, so choosing days leaves the hour value at its default
        // of 12.
        QCOMPARE(info.FindSnapMode(ZR_SNAPMODE_TIMED)->GetInterval(ZR_TIMEUNIT_HOUR), 12);
        QVERIFY(!page->hasUnsavedChanges());
    }

    void periodsEditedInTheWeeklyDialog()
    {
        auto page = m_device.load<SnapCfg>();
        choose(*page, "cb_snapmode", ZR_SNAPMODE_EVENT);
        // Each expectation answers one modal dialog in order, so both are queued before the click
        // that opens them.
        DialogResponder dialogs;
        // Cancelled: nothing changes.
        dialogs.expect<ShowTimePeriod>([](ShowTimePeriod *week) { click(*week, "btn_cancel"); });
        click(*page, "btn_defencePeriod");
        // A cancelled week dialog leaves no unsaved change.
        QVERIFY(!page->hasUnsavedChanges());

        dialogs.expect<ShowTimePeriod>([](ShowTimePeriod *week) {
            QCOMPARE(week->kind(), int(ZRDEFENSE_NORMAL));
            click(*week, "btn_set_2");
            click(*week, "btn_ok");
        });
        dialogs.expect<setTimePeriod2>([](setTimePeriod2 *day) {
            // The day dialog's first period row is set to 8:00 to 18:00 with its checkbox on, then
            // confirmed.
            Ui::setTimePeriodWidget *ui = day->rows()->ui();
            ui->timeEdit_begin1->setTime(QTime(8, 0));
            ui->timeEdit_end1->setTime(QTime(18, 0));
            ui->checkBox_timer1->setChecked(true);
            QTest::mouseClick(ui->btn_ok, Qt::LeftButton);
        });
        click(*page, "btn_defencePeriod");
        QCOMPARE(dialogs.pending(), 0);
        QVERIFY(page->hasUnsavedChanges());
        // Confirming the dialogs only marks the page changed; the device gets the periods at the
        // save.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_SNAPCFG), 0);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRTimePeriod monday = *stored(0).FindSnapMode(ZR_SNAPMODE_EVENT)->Schedule().GetPeriod(ZRWEEKDAY_MONDAY, 0);
        QCOMPARE(monday.GetStartTime().GetHour(), 8);
        QCOMPARE(monday.GetEndTime().GetHour(), 18);
        QVERIFY(monday.IsEnabled(ZRDEFENSE_NORMAL));
    }

    void copyStopsAtTheFirstChannelThatFails_data()
    {
        // written lists the channels that must hold the new quality after the copy stops.
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QVector<int>>("written");
        // Channel 4 keeps three periods a day where the others keep two: it cannot take them.
        QTest::newRow("a target that cannot take the settings") << false << "K9310_CopyFailedChannels 4" << QVector<int>{2};
        QTest::newRow("the first read fails") << true << "K9310_CopyFailedChannels 3" << QVector<int>{};
    }
    void copyStopsAtTheFirstChannelThatFails()
    {
        QFETCH(bool, readFails);
        QFETCH(QString, failure);
        QFETCH(QVector<int>, written);
        CZRSnapCfg odd;
        odd.SetCurChannel(3);
        // Channel 3 is read through the SDK, and its event schedule is replaced with a
        // CZRAlarmScheduleCfg built from 3 before being written back with put.
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_GET_SNAPCFG, nullptr, &odd, 5000), int(ZR_OK));
        odd.FindSnapChannel(3)->FindSnapMode(ZR_SNAPMODE_EVENT)->Schedule() = CZRAlarmScheduleCfg(3);
        m_device.put(ZR_CMD_GET_SNAPCFG, 3, odd);
        auto page = m_device.load<SnapCfg>();
        // Quality 5 is saved on channel 0 as the marker the checks below look for on each target.
        choose(*page, "cb_quality", 5);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));

        DialogResponder dialogs;
        dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
            for (int c : {2, 3, 4})
                d->channelButton(c)->click();
            click(*d, "btn_ok");
        });
        MessageBoxResponder &boxes = m_device.boxes();
        // The message box text must equal the row's failure string.
        boxes.expect(failure);
        // The failure is set after load and the save, so it hits the copy's first read.
        if (readFails)
            Emu::Emulator::instance().failNext(ZR_CMD_GET_SNAPCFG, ZR_ERR_TIMEOUT);
        click(*page, "btn_copy");
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(boxes.pending(), 0);
        // Both rows end with the save-failed note.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        // For the first row channel 2 holds quality 5 and channels 3 and 4 do not; for the second
        // row none of them does.
        for (int c : {2, 3, 4})
            QCOMPARE(stored(c).GetPicQuality() == 5, written.contains(c));
    }

    void failedWriteAndRead()
    {
        Emu::Emulator &emu = Emu::Emulator::instance();
        auto page = m_device.load<SnapCfg>();
        const CZRSnapChannelInfo before = stored(0);
        child<QCheckBox>(*page, "cb_enable")->click();
        // The write fails once, so the store must match the copy taken before the edit, and the
        // page keeps the change for another try.
        emu.failNext(ZR_CMD_SET_SNAPCFG, ZR_ERR_TIMEOUT);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(stored(0), before);
        QVERIFY(page->hasUnsavedChanges());
        // A failed refresh turns off every editing control, and the channel combo stays enabled.
        emu.failNext(ZR_CMD_GET_SNAPCFG, ZR_ERR_FAILED);
        click(*page, "btn_refresh");
        // child<QWidget> finds buttons and the combo alike, and the name is printed when a check
        // fails.
        for (const char *name : {"btn_save", "btn_copy", "btn_defencePeriod", "cb_snapmode"})
            QVERIFY2(!child<QWidget>(*page, name)->isEnabled(), name);
        QVERIFY(child<QComboBox>(*page, "cb_channel")->isEnabled());
    }

private:
    // What the device holds for a channel, read as any client reads it.
    CZRSnapChannelInfo stored(int channel) const
    {
        CZRSnapCfg cfg;
        // The channel is set on the request, and the reply is searched for that same channel.
        cfg.SetCurChannel(channel);
        if (ZRDeviceIoControl(m_device.handle(), ZR_CMD_GET_SNAPCFG, nullptr, &cfg, 5000) != ZR_OK)
            qFatal("cannot read the snapshot settings of channel %d", channel);
        return *cfg.FindSnapChannel(channel);
    }

    // Opened on "nvr" in init before each test.
    PageFixture m_device;
};

QTEST_MAIN(tst_snapshot)
#include "tst_snapshot.moc"
