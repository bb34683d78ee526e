// The recording pages as an operator uses them: a channel's mode, kinds, streams and limits,
// copy to other channels, and the record mode of every channel in one go.

#include "editors/ShowTimePeriodWidget.h"
#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "pages/storage/RecordCfg.h"
#include "pages/storage/RecordControl.h"
#include "sdk/ZRCommands.h"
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

QJsonObject recordOffer(const QJsonObject &offer)
{
    return {{QStringLiteral("record"), offer}};
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

CZRRecordCfg storedRecord(const PageFixture &device, int channel)
{
    CZRRecordCfg cfg;
    cfg.SetRelatedChannel(channel);
    if (!Emu::Emulator::instance().storedObject(device.key(), ZR_CMD_GET_RECORDCFG, channel, &cfg))
        qFatal("no record settings for channel %d", channel);
    return cfg;
}

} // namespace

class tst_record : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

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
        QCOMPARE(m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(1), int(ZRRECCTRL_SCHEDULE));
    }

    void oneStreamAtATime()
    {
        PageFixture device;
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
        QCOMPARE(storedRecord(device, 0).FindRecChannel(0)->options & 0xE, int(CZRRecChannelInfo::SubStream));
    }

    void severalStreamsAreIndependent()
    {
        auto page = m_device.load<RecordCfg>();
        auto *main = PageFixture::child<QCheckBox>(*page, "cb_mainstream");
        QVERIFY(!main->isEnabled());
        click(PageFixture::child<QCheckBox>(*page, "cb_substrream"));
        click(PageFixture::child<QCheckBox>(*page, "cb_eventstreamtype"));
        QVERIFY(main->isChecked());
        PageFixture::save(*page);
        QCOMPARE(storedRecord(m_device, 0).FindRecChannel(0)->options & 0xE, 0xE);
    }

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
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRRecChannelInfo info = *storedRecord(m_device, 0).FindRecChannel(0);
        QCOMPARE(info.packMinutes, pack);
        QCOMPARE(info.preRecordSeconds, preRecord);
        QVERIFY(info.options & CZRRecChannelInfo::Redundant);
    }

    void kindsTheDeviceLacksAreHidden()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), recordOffer({{QStringLiteral("guards"), ZRDEFENSE_NORMAL | ZRDEFENSE_ALARM}})));
        auto page = device.load<RecordCfg>();
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_detection")->isVisible());
        QVERIFY(!PageFixture::child<QLabel>(*page, "label_detection_color")->isVisible());
        QVERIFY(PageFixture::child<QCheckBox>(*page, "cb_alarm")->isVisible());
        auto *week = PageFixture::child<ShowTimePeriodWidget>(*page, "widget_time");
        QVERIFY(!(week->laneMask() & (1u << ZRDEFENSE_MOTION)));
        click(PageFixture::child<QCheckBox>(*page, "cb_alarm"));
        QCOMPARE(week->editKind(), int(ZRDEFENSE_ALARM));
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_normal")->isChecked());
    }

    void legendColoursFallBack()
    {
        QTemporaryDir empty;
        const QString before = QDir::currentPath();
        QDir::setCurrent(empty.path());
        const QStringList colours = {RecordCfg::kindColour(ZRDEFENSE_NORMAL), RecordCfg::kindColour(ZRDEFENSE_MOTION),
                                     RecordCfg::kindColour(ZRDEFENSE_ALARM)};
        QDir::setCurrent(before);
        QCOMPARE(colours, (QStringList{"#2e8b57", "#0cbfc2", "#7d0000"}));
    }

    void anrWhereTheChannelCanFillGaps()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), recordOffer({{QStringLiteral("anrChannels"), QJsonArray{0}}})));
        auto page = device.load<RecordCfg>();
        auto *anr = PageFixture::child<QCheckBox>(*page, "checkBoxANR");
        QVERIFY(anr->isVisible() && anr->isEnabled());
        click(anr);
        PageFixture::save(*page);
        QVERIFY(storedRecord(device, 0).FindRecChannel(0)->anrOn);
        auto *channel = PageFixture::child<QComboBox>(*page, "cb_channel");
        channel->setCurrentIndex(1);
        QVERIFY(anr->isVisible() && !anr->isEnabled());
    }

    void failedReadLeavesRefreshAndChannel()
    {
        Emu::Emulator::instance().failNext(ZR_CMD_GET_RECORDCFG, ZR_ERR_FAILED);
        auto page = m_device.load<RecordCfg>();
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
        boxes.expectAny();
        Emu::Emulator::instance().failNext(ZR_CMD_GET_RECORDCFG, ZR_ERR_TIMEOUT, 1);
        PageFixture::child<QLabel>(*page, "label_note")->clear();
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_copy"), Qt::LeftButton);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(PageFixture::note(*page) != QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(storedRecord(m_device, 3).FindRecChannel(3)->packMinutes, 30);
        QCOMPARE(m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(3), int(ZRRECCTRL_MANUAL));
    }

    // --- record control ------------------------------------------------------------------------

    void allChannelsRow()
    {
        auto page = m_device.load<RecordControl>();
        QCOMPARE(page->channelRows().size(), 16);
        QCOMPARE(page->allRow()->type(), int(ZRRECCTRL_SCHEDULE));
        click(page->allRow()->findChild<QRadioButton *>("rd_manual"));
        for (const ChannelRecordControl *row : page->channelRows())
            QCOMPARE(row->type(), int(ZRRECCTRL_MANUAL));
        // Another mode in one row clears the all-channels row.
        click(page->channelRows()[4]->findChild<QRadioButton *>("rd_stop"));
        QCOMPARE(page->allRow()->type(), int(ChannelRecordControl::NoType));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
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
        Emu::Emulator::instance().failNext(ZR_CMD_SET_RECORDCTRL, ZR_ERR_FAILED);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(m_device.stored<CZRRecordCtrl>(ZR_CMD_GET_RECORDCTRL).GetChannelRecType(0), int(ZRRECCTRL_SCHEDULE));
    }

private:
    PageFixture m_device;
};

QTEST_MAIN(tst_record)
#include "tst_record.moc"
