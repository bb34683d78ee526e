// The illumination page as an operator uses it on a camera: the fill light and its weekly
// timetable of light kinds, saved through the web interface; how stored ends show and go back;
// and a device that cannot be read or refuses the record.

#include "editors/ShowTimePeriodWidget.h"
#include "editors/TimeTableView.h"
#include "emulator/Emulator.h"
#include "pages/channel/CustomSchedule.h"
#include "pages/channel/Illumination.h"
#include "pages/channel/SingleSchedule.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRIlluminationCfg.h"
#include "support/PageFixture.h"
#include "HeldRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Builds an enabled slice of the given light kind running from start to end, both in seconds of
// the day.
CZRIllSlice slice(int kind, int start, int end)
{
    CZRIllSlice s;
    s.kind = kind;
    s.SetStart(start);
    s.SetEnd(end);
    s.enable = true;
    return s;
}

// Seconds since midnight; hms(23, 59, 59) is 86399, the last second a slice can end on.
int hms(int h, int m, int s)
{
    return h * 3600 + m * 60 + s;
}

} // namespace

class tst_illumination : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedEndsAsShown_data();
    void storedEndsAsShown();
    void loadShowsRecordAndOfferedModes();
    void saveKeepsUntouchedDaysAndOtherFields();
    void newPeriodEndsOnTheLastSecond();
    void fullDayTakesNoMorePeriods();
    void periodTheTimetableCannotShowIsKept_data();
    void periodTheTimetableCannotShowIsKept();
    void failedRead_data();
    void failedRead();
    void failedWriteKeepsDevice();
    void defaultRestoresTimetable();
    void recorderNamesNetworkChannels();

private:
    void open(const QString &profile = QStringLiteral("ipc"));
    // Reads the record the emulator holds for the illumination read, lets the test change it and
    // stores it back, so the next page load shows the change; it needs an opened fixture for key()
    // and must run before open() loads the page.
    void putRecord(const std::function<void(CZRIlluminationCfg &)> &change)
    {
        CZRIlluminationCfg cfg = heldRecord<CZRIlluminationCfg>(m_fixture->key(), ZR_CGI_ILLUMINATION_GET, 0);
        change(cfg);
        m_fixture->put(ZR_CGI_ILLUMINATION_GET, 0, cfg);
    }
    CZRIlluminationCfg stored() const { return heldRecord<CZRIlluminationCfg>(m_fixture->key(), ZR_CGI_ILLUMINATION_GET, 0); }
    template<class T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    QString note() const { return child<QLabel>("llabelNote")->text(); }
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    CustomSchedule *timetable() const { return child<CustomSchedule>("widget_schedule"); }
    // A click on an hour cell of a day's lane, as the operator paints it.
    void paintHour(int day, int kind, int hour)
    {
        timetable()->kindBox(kind)->click();
        TimeTableView *view = timetable()->editor()->view();
        const QVector<TimeLane> &lanes = view->row(day)->lanes;
        const int lane = int(std::find_if(lanes.begin(), lanes.end(),
                                          [kind](const TimeLane &l) { return l.kind == CustomSchedule::laneOf(kind); })
                             - lanes.begin());
        QCoreApplication::processEvents();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellRect(day, lane, hour).center());
    }

    // Recreated for every test by init and cleanup; cleanup releases the page before the fixture
    // it was loaded from.
    std::unique_ptr<PageFixture> m_fixture;
    std::unique_ptr<Illumination> m_page;
};

void tst_illumination::init()
{
    Emu::Emulator::instance().resetAll();
    m_fixture = std::make_unique<PageFixture>();
}

void tst_illumination::cleanup()
{
    m_page.reset();
    m_fixture.reset();
}

void tst_illumination::open(const QString &profile)
{
    // The fixture is opened only when no device is open yet, so a test that opened it and changed
    // records with putRecord keeps that device and its records.
    if (!m_fixture->handle())
        QVERIFY(m_fixture->open(profile));
    m_page = m_fixture->load<Illumination>();
    // A fixed size gives the timetable cells a definite layout before paintHour clicks them;
    // clearing the sent counts afterwards keeps the load's own reads out of every count.
    m_page->resize(1000, 700);
    PageFixture::clearSent();
}

void tst_illumination::storedEndsAsShown_data()
{
    QTest::addColumn<int>("storedEnd");
    QTest::addColumn<int>("shownMinute");
    // A stored end on second 59 shows as the next whole minute and any other end shows its own
    // minute: 23:59:59 becomes 1440 (24:00), 12:29:59 becomes 12 × 60 + 30 = 750, and 12:30:30
    // drops its seconds to 750 as well.
    QTest::newRow("23:59:59 is 24:00") << hms(23, 59, 59) << 1440;
    QTest::newRow("12:29:59 is 12:30") << hms(12, 29, 59) << 750;
    QTest::newRow("12:30:00 as stored") << hms(12, 30, 0) << 750;
    QTest::newRow("12:30:30 as stored") << hms(12, 30, 30) << 750;
    QTest::newRow("00:00:59 is 00:01") << hms(0, 0, 59) << 1;
}

void tst_illumination::storedEndsAsShown()
{
    QFETCH(int, storedEnd);
    QFETCH(int, shownMinute);
    CZRCameraIllScheduleCfg schedule;
    *schedule.GetSchedule(4, 2) = slice(CZRCameraIllScheduleCfg::WarmLight, 0, storedEnd);
    const SingleSchedule row = SingleSchedule::fromSlices(schedule, 4);
    QCOMPARE(row.periods().size(), 1);
    QCOMPARE(row.periods().at(0).endMinute, shownMinute);
    // The shown end is exclusive: the minute before it belongs to period 0 and the end minute
    // itself to no period (-1).
    QCOMPARE(row.periodAt(shownMinute - 1), 0);
    QCOMPARE(row.periodAt(shownMinute), -1);
    // A day left as it was goes back exactly as stored, whatever its end.
    CustomSchedule editor;
    editor.setSchedule(schedule);
    CZRCameraIllScheduleCfg back;
    QVERIFY(editor.schedule(&back));
    // Comparing the whole record shows that rounding ends for display never reaches the stored
    // seconds.
    QCOMPARE(back, schedule);
    QVERIFY(!editor.isEdited());
}

void tst_illumination::loadShowsRecordAndOfferedModes()
{
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    putRecord([](CZRIlluminationCfg &c) {
        // The mode mask decides which smart infrared modes the combo offers; this one yields two
        // entries, with the stored mode 2 current.
        c.SetModeMask(0x5);
        c.SetSmartIrMode(2);
        c.SetHighBeam(77);
    });
    open();
    auto *mode = child<QComboBox>("comboBox_SmartIR");
    QCOMPARE(mode->count(), 2);
    QCOMPARE(mode->itemText(0), QStringLiteral("K0070_Close"));
    QCOMPARE(mode->itemText(1), QStringLiteral("K6233_Manual"));
    QCOMPARE(mode->currentData().toInt(), 2);
    QCOMPARE(child<QSlider>("horizontalSlider_SmartIR")->value(), 77);
    // The factory timetable: infrared until six, smart light from six in the evening.
    const QVector<TimeSegment> smart = ShowTimePeriodWidget::segmentsOf(
        timetable()->editor()->schedule(), 0, CustomSchedule::laneOf(CZRCameraIllScheduleCfg::SmartLight));
    QCOMPARE(smart.size(), 1);
    QCOMPARE(smart.at(0).start, 18 * 3600);
    QCOMPARE(smart.at(0).end, 86399); // 24:00
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
}

void tst_illumination::saveKeepsUntouchedDaysAndOtherFields()
{
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    // An end the device stored at a whole minute, and a slice switched off.
    putRecord([](CZRIlluminationCfg &c) {
        *c.Schedule().GetSchedule(2, 2) = slice(CZRCameraIllScheduleCfg::WarmLight, hms(12, 0, 0), hms(12, 30, 0));
        // A switched-off slice must also come back unchanged, enable flag included, when its day
        // is not edited.
        CZRIllSlice off = slice(CZRCameraIllScheduleCfg::WarmLight, hms(7, 0, 0), hms(7, 59, 59));
        off.enable = false;
        *c.Schedule().GetSchedule(2, 3) = off;
    });
    const CZRIlluminationCfg before = stored();
    open();
    auto *third = child<QLineEdit>("hSlider_Third_edit");
    third->setFocus();
    third->selectAll();
    // Typing 20 into the over-exposure edit and pressing Return commits it; with the fill light
    // type set to 0 as well, the page holds two unsaved changes.
    QTest::keyClicks(third, QStringLiteral("20"));
    QTest::keyClick(third, Qt::Key_Return);
    auto *type = child<QComboBox>("comboBox_FillLightType");
    type->setCurrentIndex(type->findData(0));
    QVERIFY(m_page->hasUnsavedChanges());
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRIlluminationCfg after = stored();
    QCOMPARE(after.GetFillLightType(), 0);
    QCOMPARE(after.GetPreventOverExposure(), 20);
    QCOMPARE(after.GetSmartIrMode(), before.GetSmartIrMode());
    QCOMPARE(after.GetModeMask(), before.GetModeMask());
    // The timetable compares equal to the one before, so neither the whole-minute end of 12:30:00
    // nor the disabled slice was rewritten by a save that left the schedule alone.
    QCOMPARE(after.Schedule(), before.Schedule());
    QVERIFY(!m_page->hasUnsavedChanges());
}

void tst_illumination::newPeriodEndsOnTheLastSecond()
{
    open();
    // Painting hour 10 of day 3 in warm light adds one period on that day and marks the page as
    // changed.
    paintHour(3, CZRCameraIllScheduleCfg::WarmLight, 10);
    QVERIFY(m_page->hasUnsavedChanges());
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRCameraIllScheduleCfg s = stored().Schedule();
    std::vector<CZRIllSlice> used;
    // Collects every slot of day 3 in use, in whatever order the page wrote them; holds() then
    // checks membership without relying on slot positions.
    for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i)
        if (!s.GetSchedule(3, i)->IsUnused())
            used.push_back(*s.GetSchedule(3, i));
    const auto holds = [&used](const CZRIllSlice &x) { return std::find(used.begin(), used.end(), x) != used.end(); };
    // The day was written anew: every slice enabled, the new one 10:00:00-10:59:59, midnight
    // ends at 23:59:59.
    QCOMPARE(int(used.size()), 3);
    for (const CZRIllSlice &u : used)
        QVERIFY(u.enable);
    QVERIFY(holds(slice(CZRCameraIllScheduleCfg::WarmLight, hms(10, 0, 0), hms(10, 59, 59))));
    // The rewritten day gives each shown end back as the second before it: 24:00 as 23:59:59 and
    // 06:00 as 05:59:59.
    QVERIFY(holds(slice(CZRCameraIllScheduleCfg::SmartLight, hms(18, 0, 0), hms(23, 59, 59))));
    QVERIFY(holds(slice(CZRCameraIllScheduleCfg::InfraredLight, 0, hms(5, 59, 59))));
}

void tst_illumination::fullDayTakesNoMorePeriods()
{
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    putRecord([](CZRIlluminationCfg &c) {
        // Fills every slot of day 1 with a one-hour infrared slice at hours 0, 2, 4 and on, two
        // hours apart, so the day has no free slot.
        for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i)
            *c.Schedule().GetSchedule(1, i) = slice(CZRCameraIllScheduleCfg::InfraredLight, hms(2 * i, 0, 0), hms(2 * i, 59, 59));
    });
    const CZRIlluminationCfg before = stored();
    open();
    // Hour 20 on Monday would need a seventh slice: the day stays as it is.
    paintHour(1, CZRCameraIllScheduleCfg::WarmLight, 20);
    // No warm light segment appears on day 1 and the page stays unchanged, so the save that
    // follows writes the record back as it was.
    QVERIFY(ShowTimePeriodWidget::segmentsOf(timetable()->editor()->schedule(), 1,
                                             CustomSchedule::laneOf(CZRCameraIllScheduleCfg::WarmLight))
                .isEmpty());
    QVERIFY(!m_page->hasUnsavedChanges());
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(stored(), before);
}

void tst_illumination::periodTheTimetableCannotShowIsKept_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("named");
    // One slice ends before it starts and one lasts 30 seconds. The note names the day by its key,
    // day 2 being Tuesday, followed by the slice's stored times.
    QTest::newRow("past midnight") << hms(23, 0, 0) << hms(1, 0, 0) << QStringLiteral("K3750_Tuesday 23:00:00-01:00:00");
    QTest::newRow("under a minute") << hms(10, 0, 0) << hms(10, 0, 30) << QStringLiteral("K3750_Tuesday 10:00:00-10:00:30");
}

void tst_illumination::periodTheTimetableCannotShowIsKept()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, named);
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    const CZRIllSlice odd = slice(CZRCameraIllScheduleCfg::WarmLight, start, end);
    putRecord([&](CZRIlluminationCfg &c) { *c.Schedule().GetSchedule(2, 4) = odd; });
    const CZRIlluminationCfg before = stored();
    open();
    // The page reports the kept slice in its note right after loading and does not count it as an
    // unsaved change.
    QCOMPARE(note(), QStringLiteral("K9711_LightPeriodsKept ") + named);
    QVERIFY(!m_page->hasUnsavedChanges());
    // Another field saves, and the timetable goes back exactly as read.
    auto *type = child<QComboBox>("comboBox_FillLightType");
    type->setCurrentIndex(type->findData(0));
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(stored().Schedule(), before.Schedule());
    // A new period on that very day: the day is written anew and the slice stays.
    paintHour(2, CZRCameraIllScheduleCfg::WarmLight, 14);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRCameraIllScheduleCfg s = stored().Schedule();
    bool kept = false, added = false;
    for (int i = 0; i < CZRCameraIllScheduleCfg::SlicesPerDay; ++i) {
        // Every slot of day 2 is scanned instead of a fixed one, so the test does not depend on
        // which slot each slice lands in.
        kept = kept || *s.GetSchedule(2, i) == odd;
        added = added || *s.GetSchedule(2, i) == slice(CZRCameraIllScheduleCfg::WarmLight, hms(14, 0, 0), hms(14, 59, 59));
    }
    QVERIFY(kept);
    QVERIFY(added);
}

void tst_illumination::failedRead_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("time-out") << int(ZR_ERR_TIMEOUT);
    QTest::newRow("refused") << int(ZR_ERR_NOT_SUPPORTED);
}

void tst_illumination::failedRead()
{
    QFETCH(int, error);
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    // The failure is armed before open(), so it hits the page's own first read.
    Emu::Emulator::instance().failNext(ZR_CGI_ILLUMINATION_GET, error);
    open();
    QCOMPARE(note(), QStringLiteral("K9111_LoadFailed"));
    for (const char *name : {"widget_schedule", "btn_save", "btn_default"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    // saveChanges() refuses while nothing was read and sends no write; the refresh then reads
    // again with the one-shot failure spent, enabling saving and clearing the note.
    QVERIFY(!m_page->saveChanges());
    QCOMPARE(PageFixture::sent(ZR_CGI_ILLUMINATION_SET), 0);
    click("btn_refresh");
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(note().isEmpty());
}

void tst_illumination::failedWriteKeepsDevice()
{
    open();
    const CZRIlluminationCfg before = stored();
    paintHour(4, CZRCameraIllScheduleCfg::WarmLight, 12);
    // The device refuses the next write; stored() still equals the record from before, and the
    // painted period stays unsaved so a second save succeeds and changes the device.
    Emu::Emulator::instance().failNext(ZR_CGI_ILLUMINATION_SET, ZR_ERR_BAD_ARGUMENT);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(stored(), before);
    // The edit is still there to save again.
    QVERIFY(m_page->hasUnsavedChanges());
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(stored() != before);
}

void tst_illumination::defaultRestoresTimetable()
{
    QVERIFY(m_fixture->open(QStringLiteral("ipc")));
    putRecord([](CZRIlluminationCfg &c) {
        // An empty timetable and a high beam of 5 make the defaults visible: after the default
        // command the high beam equals a default-constructed record's and day 0's first slot is
        // enabled again.
        c.Schedule().Clear();
        c.SetHighBeam(5);
    });
    open();
    click("btn_default");
    QCOMPARE(PageFixture::sent(ZR_CGI_ILLUMINATION_DEFAULT), 1);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(stored().GetHighBeam(), CZRIlluminationCfg().GetHighBeam());
    QVERIFY(stored().Schedule().GetSchedule(0, 0)->enable);
    // The page shows the restored high beam without a refresh by the test.
    QCOMPARE(child<QSlider>("horizontalSlider_SmartIR")->value(), CZRIlluminationCfg().GetHighBeam());
}

void tst_illumination::recorderNamesNetworkChannels()
{
    open(QStringLiteral("dvr"));
    auto *channel = child<QComboBox>("comboBox_Channel");
    QCOMPARE(channel->itemText(0), QStringLiteral("1"));
    // On a "dvr" profile the items are numbered from 1 and item 8 is named as the first network
    // channel, carrying channel number 8 as its data.
    QCOMPARE(channel->itemText(8), QStringLiteral("K6033_Network-1"));
    QCOMPARE(channel->itemData(8).toInt(), 8);
    channel->setCurrentIndex(8);
    // open() cleared the counts after loading, so this single read is the one that choosing the
    // channel sends.
    QCOMPARE(PageFixture::sent(ZR_CGI_ILLUMINATION_GET), 1);
}

QTEST_MAIN(tst_illumination)
#include "tst_illumination.moc"
