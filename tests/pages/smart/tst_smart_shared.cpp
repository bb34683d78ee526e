// The pieces the smart event pages share with the web interface's records: the linkage model
// over a device's linkage record, and the schedule editor's periods put into a record's daySlots.

#include "editors/CgiDaySlots.h"
#include "editors/LinkageBlock.h"
#include "infra/channelsPanel.h"
#include "pages/smart/smartEventBase.h"
#include "sdk/config/CZRAlarmLinkCfg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

class tst_smart_shared : public QObject
{
    Q_OBJECT
private slots:
    void daySlotsKeepTheRecordSlots();
    void whiteLightModes_data();
    void whiteLightModes();
    void hiddenRowsAreNotRead();
    void deviceCoordinates_data();
    void deviceCoordinates();
};

void tst_smart_shared::daySlotsKeepTheRecordSlots()
{
    CZRAlarmScheduleCfg week(3);
    *week.GetPeriod(ZRWEEKDAY_MONDAY, 0) = CZRTimePeriod(CZRTime(2000, 1, 1, 8, 30, 15), CZRTime(2000, 1, 1, 17, 45, 59), ZRDEFENSE_ALARM);
    *week.GetPeriod(ZRWEEKDAY_MONDAY, 2) = CZRTimePeriod(CZRTime(2000, 1, 1, 20, 0, 0), CZRTime(2000, 1, 1, 21, 0, 0), ZRDEFENSE_ALARM);
    *week.GetPeriod(ZRWEEKDAY_TUESDAY, 0) = CZRTimePeriod(CZRTime(2000, 1, 1, 1, 0, 0), CZRTime(2000, 1, 1, 2, 0, 0), ZRDEFENSE_MOTION);
    // The record has two daySlots on Monday, four on Tuesday, none on the other days.
    CgiDaySlots daySlots;
    daySlots[ZRWEEKDAY_MONDAY].resize(2);
    daySlots[ZRWEEKDAY_TUESDAY].resize(4);
    daySlots[ZRWEEKDAY_TUESDAY][3].enabled = true; // stale: written free
    toCgiDaySlots(week, ZRDEFENSE_ALARM, daySlots);

    QCOMPARE(daySlots[ZRWEEKDAY_MONDAY].size(), 2);
    const CgiTimeSlot &first = daySlots[ZRWEEKDAY_MONDAY][0];
    QVERIFY(first.enabled);
    QCOMPARE(QVector<int>({first.startHour, first.startMinute, first.startSecond, first.endHour, first.endMinute, first.endSecond}),
             QVector<int>({8, 30, 15, 17, 45, 59}));
    QVERIFY(!daySlots[ZRWEEKDAY_MONDAY][1].enabled);
    // A period armed for another kind is written, but not armed.
    QCOMPARE(daySlots[ZRWEEKDAY_TUESDAY].size(), 4);
    QVERIFY(!daySlots[ZRWEEKDAY_TUESDAY][0].enabled);
    QCOMPARE(daySlots[ZRWEEKDAY_TUESDAY][0].startHour, 1);
    QCOMPARE(daySlots[ZRWEEKDAY_TUESDAY][3], CgiTimeSlot());
    QVERIFY(daySlots[ZRWEEKDAY_SUNDAY].isEmpty());
}

void tst_smart_shared::whiteLightModes_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("off");
    QTest::newRow("camera") << 1 << 0;
    QTest::newRow("recorder") << 2 << 1;
}

void tst_smart_shared::whiteLightModes()
{
    QFETCH(int, on);
    QFETCH(int, off);
    CZRAlarmLinkCfg link;
    link.SetSmartLightMode(off);
    LinkageModel m = LinkageModel::fromAlarmLink(link, 1u << LinkageModel::WhiteLight, on, off);
    QVERIFY(m[LinkageModel::WhiteLight].offered);
    QVERIFY(!m[LinkageModel::WhiteLight].on);
    m[LinkageModel::WhiteLight].on = true;
    m.toAlarmLink(link, on, off);
    QCOMPARE(link.GetSmartLightMode(), on);
    // A mode that is neither means the device has no white light: the row is not offered.
    link.SetSmartLightMode(7);
    QVERIFY(!LinkageModel::fromAlarmLink(link, 1u << LinkageModel::WhiteLight, on, off)[LinkageModel::WhiteLight].offered);
}

void tst_smart_shared::hiddenRowsAreNotRead()
{
    CZRAlarmLinkCfg link;
    link.SetRecordOn(true);
    link.SetRecordmask(0x4);
    link.SetRecordDelay(30);
    link.SetBuzzerTime(3);
    link.SetAlarmOutDelay(10);
    LinkageBlock block;
    block.setCounts(2, 8);
    const unsigned offered = (1u << LinkageModel::Buzzer) | (1u << LinkageModel::AlarmOut);
    LinkageModel m = LinkageModel::fromAlarmLink(link, offered, 2, 1);
    block.showModel(m);
    block.findChild<QCheckBox *>(QStringLiteral("cb_beep"))->setChecked(true);
    // A number outside its range is refused with the number's name, not brought into range.
    auto *length = block.findChild<QLineEdit *>(QStringLiteral("lineEdit_beepLength"));
    length->setText(QStringLiteral("99"));
    const char *tip = nullptr;
    QVERIFY(!block.readModel(m, &tip));
    QCOMPARE(QByteArray(tip), QByteArray("K6716_BuzzerAlarmTime"));
    length->setText(QStringLiteral("30"));
    QVERIFY(block.readModel(m, &tip));
    m.toAlarmLink(link, 2, 1);
    QVERIFY(link.GetBuzzerOn());
    QCOMPARE(link.GetBuzzerTime(), 30);
    QCOMPARE(link.GetRecordmask(), quint64(0x4));
    QCOMPARE(link.GetRecordDelay(), 30);
    // An output switched on with none chosen is refused with the row's tip.
    block.findChild<QCheckBox *>(QStringLiteral("cb_alarmout"))->setChecked(true);
    QVERIFY(!block.readModel(m, &tip));
    QCOMPARE(QByteArray(tip), QByteArray("K6392_ActionAlarmTip"));
}

void tst_smart_shared::deviceCoordinates_data()
{
    QTest::addColumn<QSize>("preview");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("device");
    QTest::newRow("corner") << QSize(704, 576) << QPoint(704, 576) << QPoint(8192, 8192);
    QTest::newRow("truncated") << QSize(300, 200) << QPoint(1, 1) << QPoint(27, 40);
    QTest::newRow("middle") << QSize(641, 481) << QPoint(320, 240) << QPoint(4089, 4087);
}

void tst_smart_shared::deviceCoordinates()
{
    QFETCH(QSize, preview);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, device);
    QPoint out;
    QVERIFY(smartEventBase::toDevice(pixel, preview, &out));
    QCOMPARE(out, device);
    // A preview without a size converts nothing.
    QVERIFY(!smartEventBase::toDevice(pixel, QSize(0, preview.height()), &out));
    QVERIFY(!smartEventBase::toDevice(pixel, QSize(preview.width(), 0), &out));
    QVERIFY(smartEventBase::defaultShape(smartEventBase::ShapeLine, QSize(0, 0)).isEmpty());
}

QTEST_MAIN(tst_smart_shared)
#include "tst_smart_shared.moc"
