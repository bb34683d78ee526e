// The smart event kinds besides line crossing, as an operator uses them: the rules each kind
// has on each device, an area drawn and the kind's own values typed in and saved, values outside
// the device's ranges, the loitering measures of each rule, and what the device refuses or fails.

#include "emulator/Emulator.h"
#include "infra/DrawGraph.h"
#include "pages/smart/SurveillanceThread.h"
#include "pages/smart/smartEventAudioException.h"
#include "pages/smart/smartEventKinds.h"
#include "pages/smart/smartEventPassLine.h"
#include "pages/smart/SmartPassLineReport.h"
#include "sdk/config/CZRSmartAudio.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/PageFixture.h"
#include "../channel/HeldRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QTableWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

using Event = CZRSmartEventBase;

// Maps a page id to the page class that handles it and loads it through the fixture; an id not
// listed here yields nullptr, which open() then fails on.
std::unique_ptr<smartEventRulePage> loadPage(PageFixture &f, int id)
{
    switch (id) {
    case 121: return f.load<smartEventAreaIntrusion>();
    case 122: return f.load<smartEventAreaIn>();
    case 123: return f.load<smartEventAreaOut>();
    case 124: return f.load<smartEventAreaMove>();
    case 125: return f.load<smartEventAreaLeft>();
    case 126: return f.load<smartEventAreaLose>();
    case 127: return f.load<smartEventWanderDetect>();
    case 128: return f.load<smartEventPersonGether>();
    case 129: return f.load<smartEventParkingDetect>();
    case 130: return f.load<SmartEventVirtualFocal>();
    case 171: return f.load<SmartEventSceneChange>();
    case 131: return f.load<smartEventAudioException>();
    case 170: return f.load<smartEventPassLine>();
    default: return nullptr;
    }
}

} // namespace

// Each test opens a device in the emulator, loads one smart event page on it and drives the page's
// widgets as an operator would, then checks the record the emulator holds against what was typed.
class tst_smart_kinds : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void kinds_data();
    void kinds();
    void wanderMeasuresPerRule();
    void sliderTypedWithoutLeavingTheField();
    void regionFiltersFollowTheSwitchOnARecorder();
    void failedReadAndWrite_data();
    void failedReadAndWrite();
    void kindNotOffered();
    void audioSwitchesAndLevels();
    void levelPollOnTheTestClock();
    void restBetweenPolls_data();
    void restBetweenPolls();
    void pollStopsWithTheHandleAndThePage();
    void countingLineAndItsBox();
    void countingOnTooManyChannels();
    void report_data();
    void report();
    void reportThatFailsOrOverflows();

private:
    // Replaces any page and device from an earlier call, so it can be called several times within
    // one test.
    void open(const QString &device, int id, const QJsonObject &changes = QJsonObject());
    template<typename T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    template<typename T> T *maybe(const char *name) const { return m_page->findChild<T *>(QLatin1String(name)); }
    QString note() const { return PageFixture::note(*m_page); }
    // Reads back the record the emulator now holds for this device under the given command code,
    // at index 0, and returns its first event, or a default event when the record has none.
    Event held(int code) const
    {
        const CZRSmartEvent events = heldRecord<CZRSmartEvent>(m_device->key(), code, 0);
        const Event *e = events.GetSmartEvent(0);
        return e ? *e : Event();
    }
    // False when the widget is absent; visibility is judged relative to the page, so the check
    // works even though the page itself is never shown on screen.
    bool shown(const char *name) const
    {
        QWidget *w = maybe<QWidget>(name);
        return w && w->isVisibleTo(m_page.get());
    }
    // Types a value into a field and presses Enter, as the operator does.
    void type(const char *edit, int value)
    {
        // Select-all then Backspace empties the field before the digits go in, and Return commits
        // the value the way the operator's Enter does.
        auto *e = child<QLineEdit>(edit);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, QString::number(value));
        QTest::keyClick(e, Qt::Key_Return);
    }

    // The page is declared after the device but must always be destroyed before it, which
    // cleanup() and open() do by resetting m_page first.
    std::unique_ptr<PageFixture> m_device;
    std::unique_ptr<smartEventRulePage> m_page;
};

void tst_smart_kinds::init()
{
    // Every test starts from the emulator's default devices and records, so saves made by one test
    // never show up in another.
    Emu::Emulator::instance().resetAll();
}

void tst_smart_kinds::cleanup()
{
    // The page goes before its device because it still refers to it; the clock is put back to
    // automatic so a test that stopped on a failure while the clock was manual cannot leave later
    // tests with a frozen clock.
    m_page.reset();
    m_device.reset();
    Emu::Emulator::instance().clock().setManual(false);
}

void tst_smart_kinds::open(const QString &device, int id, const QJsonObject &changes)
{
    // The old page is dropped before the old device is replaced, so it never outlives the device
    // it was opened on.
    m_page.reset();
    m_device = std::make_unique<PageFixture>();
    QVERIFY(m_device->open(device, changes));
    m_page = loadPage(*m_device, id);
    QVERIFY(m_page);
    // A fixed size gives the drawing overlay a known, non-empty size, which the default-area check
    // in kinds() divides by; processEvents lets the layout and any queued work settle first.
    m_page->resize(1000, 800);
    QCoreApplication::processEvents();
}

void tst_smart_kinds::kinds_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("rules");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("threshold"); // slider name, empty when the kind has none
    QTest::addColumn<QPoint>("thresholdRange");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QPoint>("percentRange");
    QTest::addColumn<bool>("area");    // rules drawn as polygons
    QTest::addColumn<bool>("filters"); // target filters, the lights and the whistle, auto-tracking
    // Each row gives the slider names with their expected ranges as QPoint(minimum, maximum); an
    // empty name with a null point means the kind has no such slider.
    const QPoint none;
    // The camera and the recorder differ in rule count and ranges for the same kind, so intrusion
    // is checked on both.
    QTest::newRow("intrusion, camera") << "ipc" << 121 << int(ZR_CMD_GET_SMART_INTRUSION) << 4 << "" << "hs_threshold"
                                       << QPoint(0, 10) << "hs_proportion" << QPoint(1, 100) << true << true;
    QTest::newRow("intrusion, recorder") << "nvr" << 121 << int(ZR_CMD_GET_SMART_INTRUSION) << 2 << "" << "hs_threshold"
                                         << QPoint(1, 60) << "hs_proportion" << QPoint(10, 90) << true << true;
    QTest::newRow("region entrance") << "ipc" << 122 << int(ZR_CMD_GET_SMART_AREAIN) << 4 << "" << "" << none << ""
                                     << none << true << true;
    QTest::newRow("region exit, recorder") << "nvr" << 123 << int(ZR_CMD_GET_SMART_AREAOUT) << 2 << "" << "" << none
                                           << "" << none << true << true;
    QTest::newRow("fast moving") << "ipc" << 124 << int(ZR_CMD_GET_SMART_AREAMOVE) << 1 << "" << "" << none << ""
                                 << none << true << false;
    // The unattended-object page names its rule box, threshold widgets, enable switch and refresh
    // button with the "_Left" suffix, while the other kinds use the plain names.
    QTest::newRow("unattended object") << "ipc" << 125 << int(ZR_CMD_GET_SMART_AREALEFT) << 4 << "_Left"
                                       << "hs_threshold_Left" << QPoint(5, 3600) << "" << none << true << false;
    QTest::newRow("object missing") << "ipc" << 126 << int(ZR_CMD_GET_SMART_AREALOSE) << 4 << "" << "hs_threshold"
                                    << QPoint(5, 3600) << "" << none << true << false;
    QTest::newRow("loitering") << "ipc" << 127 << int(ZR_CMD_GET_SMART_WANDER) << 4 << "" << "hs_threshold"
                               << QPoint(5, 300) << "" << none << true << false;
    QTest::newRow("people gathering") << "ipc" << 128 << int(ZR_CMD_GET_SMART_GATHER) << 1 << "" << "" << none
                                      << "hs_percent" << QPoint(5, 100) << true << false;
    QTest::newRow("parking") << "ipc" << 129 << int(ZR_CMD_GET_SMART_PARKING) << 4 << "" << "hs_threshold"
                             << QPoint(10, 600) << "" << none << true << false;
    QTest::newRow("defocus") << "ipc" << 130 << int(ZR_CMD_GET_SMART_VIRTUALFOCAL) << 1 << "" << "" << none << ""
                             << none << false << false;
    QTest::newRow("scene change") << "ipc" << 171 << int(ZR_CMD_GET_SMART_SCENECHANGE) << 1 << "" << "" << none << ""
                                  << none << false << false;
}

// Each kind shows the device's rules with their ranges; an area drawn and the values typed in
// reach the device, a value outside the rule's range does not.
void tst_smart_kinds::kinds()
{
    QFETCH(QString, device);
    QFETCH(int, id);
    QFETCH(int, read);
    QFETCH(int, rules);
    QFETCH(QString, suffix);
    QFETCH(QString, threshold);
    QFETCH(QPoint, thresholdRange);
    QFETCH(QString, percent);
    QFETCH(QPoint, percentRange);
    QFETCH(bool, area);
    QFETCH(bool, filters);
    open(device, id);
    const QByteArray s = suffix.toLatin1();
    QVERIFY(!m_page->hasUnsavedChanges());
    // The rule box always exists with one entry per rule, but it is shown only when there is a
    // choice of rules or an area to draw.
    QCOMPARE(child<QComboBox>(("cb_warnning" + s).constData())->count(), rules);
    QCOMPARE(shown(("cb_warnning" + s).constData()), rules > 1 || area);
    QVERIFY(!shown("cb_direct"));
    QCOMPARE(shown("btn_draw"), area);
    // The camera has the lights, the whistle and a dome; the kinds without them show none of it.
    const bool camera = device == QLatin1String("ipc");
    QCOMPARE(shown("cb_peds"), filters);
    QCOMPARE(shown("cb_preset"), filters && camera);
    QCOMPARE(shown("btn_whistlePeriod"), filters && camera);
    QCOMPARE(shown("cb_autoTrack"), filters && camera);
    // The unattended-object kind (id 125) has the warning light on a camera even though it has no
    // target filters.
    QCOMPARE(shown("btn_warningLightPeriod"), (filters || id == 125) && camera);
    // Each kind has at most one threshold slider and one percent slider, under either name; this
    // checks that exactly the listed kind has one.
    QCOMPARE(bool(maybe<QSlider>("hs_threshold")) || bool(maybe<QSlider>("hs_threshold_Left")), !threshold.isEmpty());
    QCOMPARE(bool(maybe<QSlider>("hs_proportion")) || bool(maybe<QSlider>("hs_percent")), !percent.isEmpty());

    // The record as loaded, taken before any edit, is the baseline for both saves below.
    const Event before = held(read);
    if (!threshold.isEmpty()) {
        auto *slider = child<QSlider>(threshold.toLatin1().constData());
        QCOMPARE(QPoint(slider->minimum(), slider->maximum()), thresholdRange);
    }
    if (!percent.isEmpty()) {
        auto *slider = child<QSlider>(percent.toLatin1().constData());
        QCOMPARE(QPoint(slider->minimum(), slider->maximum()), percentRange);
    }
    // Below the rule's range: the field does not take it, and the save leaves the rule as it was.
    type("lineEdit_sensitive", 0);
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(*held(read).GetRule(0) == *before.GetRule(0));

    // Drawing with no points placed gives the rule the default shape checked below.
    if (area)
        QTest::mouseClick(child<QPushButton>("btn_draw"), Qt::LeftButton);
    // The threshold is typed at its range maximum, the percent at its minimum and the sensitivity
    // at the device's maximum, so each bound is shown to be accepted.
    if (!threshold.isEmpty())
        type("lineEdit_threshold", thresholdRange.y());
    if (!percent.isEmpty())
        type("lineEdit_percent", percentRange.x());
    type("lineEdit_sensitive", before.GetSensitiveMax(0));
    QVERIFY(m_page->hasUnsavedChanges());
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Event after = held(read);
    QCOMPARE(after.GetKind(), before.GetKind());
    QCOMPARE(after.GetSensitive(0), before.GetSensitiveMax(0));
    if (!threshold.isEmpty())
        QCOMPARE(after.GetTimeThreshold(0), thresholdRange.y());
    if (!percent.isEmpty())
        QCOMPARE(after.GetPercent(0), percentRange.x());
    // The kinds drawn as polygons report an existing area after the save, and the others report
    // none.
    QCOMPARE(after.GetIsExist(0), area);
    if (area) {
        // The default area: the middle half of the picture, 30 pixels from the top and the bottom.
        const QSize size = m_page->overlay()->size();
        QVector<QPoint> points;
        for (int p = 0; p < after.GetAreaPointCount(0); ++p)
            points << after.GetAreaPoint(0, p);
        QCOMPARE(points, smartEventBase::defaultShape(smartEventBase::ShapePolygon, size));
        QCOMPARE(points.size(), 4);
        // Points are stored on a 0..8192 scale, so a pixel x becomes x·8192/width: for an overlay
        // 1000 wide, x = (250·8192)/1000 = 2048.
        QCOMPARE(points[0], QPoint(((size.width() / 4) << 13) / size.width(), (30 << 13) / size.height()));
    }
    // A successful save makes the page's current values its new baseline, so nothing counts as
    // unsaved afterwards.
    QVERIFY(!m_page->hasUnsavedChanges());
}

void tst_smart_kinds::wanderMeasuresPerRule()
{
    open(QStringLiteral("ipc"), 127);
    auto *rules = child<QComboBox>("cb_warnning");
    auto *journey = child<QCheckBox>("cb_journey");
    auto *offsets = child<QCheckBox>("cb_offsets");
    auto *weight = child<QCheckBox>("cb_weight");
    // The three loitering checkboxes hold values per rule: rule 0 gets journey and weight, rule 2
    // gets offsets only, and rule 1 is never touched.
    journey->click();
    weight->click();
    // Switching to rule 2 must show rule 2's own values, all off, and not carry rule 0's ticks
    // across.
    rules->setCurrentIndex(2);
    QVERIFY(!journey->isChecked() && !offsets->isChecked() && !weight->isChecked());
    offsets->click();
    // Returning to rule 0 must bring back its ticks, proving the page kept them while rule 2 was
    // shown.
    rules->setCurrentIndex(0);
    QVERIFY(journey->isChecked() && !offsets->isChecked() && weight->isChecked());
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Event e = held(ZR_CMD_GET_SMART_WANDER);
    QVERIFY(e.GetJourneyEnable(0) && !e.GetOffsetsEnable(0) && e.GetWeightEnable(0));
    QVERIFY(!e.GetJourneyEnable(2) && e.GetOffsetsEnable(2) && !e.GetWeightEnable(2));
    // Rule 1 was never edited, so all three of its measures are still off on the device.
    QVERIFY(!e.GetJourneyEnable(1) && !e.GetOffsetsEnable(1) && !e.GetWeightEnable(1));
}

// A value typed into a slider's field counts at save, even when the field was not left.
void tst_smart_kinds::sliderTypedWithoutLeavingTheField()
{
    open(QStringLiteral("ipc"), 171);
    // setText without Return or leaving the field; the save itself must read the field's text, or
    // the old sensitivity would be written.
    child<QLineEdit>("lineEdit_sensitive")->setText(QStringLiteral("9"));
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(held(ZR_CMD_GET_SMART_SCENECHANGE).GetSensitive(0), 9);
}

// On a recorder that shows its channels apart, the region pages clear the filters with the
// switch, as line crossing does.
void tst_smart_kinds::regionFiltersFollowTheSwitchOnARecorder()
{
    for (int id : {122, 123}) {
        // Both region kinds are given in the device changes, so each of the two pages finds its
        // kind on this recorder.
        const QJsonObject kinds{{"areaIn", QJsonObject()}, {"areaOut", QJsonObject()}};
        open(QStringLiteral("dvr"), id, QJsonObject{{"smartEvent", QJsonObject{{"kinds", kinds}}}});
        auto *peds = child<QCheckBox>("cb_peds");
        QVERIFY(peds->isVisibleTo(m_page.get()));
        // The first click turns the rule on, which makes the filter checkbox usable; turning the
        // rule off again must both untick and disable the filter.
        child<QCheckBox>("cb_enable")->click();
        peds->click();
        QVERIFY(peds->isChecked());
        child<QCheckBox>("cb_enable")->click();
        QVERIFY(!peds->isChecked());
        QVERIFY(!peds->isEnabled());
    }
}

void tst_smart_kinds::failedReadAndWrite_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("intrusion read") << 121 << int(ZR_CMD_GET_SMART_INTRUSION) << "";
    QTest::newRow("intrusion write") << 121 << int(ZR_CMD_SET_SMART_INTRUSION) << "";
    QTest::newRow("unattended object read") << 125 << int(ZR_CMD_GET_SMART_AREALEFT) << "_Left";
    QTest::newRow("unattended object write") << 125 << int(ZR_CMD_SET_SMART_AREALEFT) << "_Left";
    QTest::newRow("defocus write") << 130 << int(ZR_CMD_SET_SMART_VIRTUALFOCAL) << "";
}

void tst_smart_kinds::failedReadAndWrite()
{
    QFETCH(int, id);
    QFETCH(int, code);
    QFETCH(QString, suffix);
    // Only the refresh button carries the kind's suffix; the save button has the same name on
    // every page.
    const QByteArray save = "btn_save", refresh = "btn_refresh" + suffix.toLatin1();
    // Write rows are told apart by an even command code, with the defocus write code listed on its
    // own; read codes are the odd ones.
    const bool write = code % 2 == 0 || code == ZR_CMD_SET_SMART_VIRTUALFOCAL;
    m_device = std::make_unique<PageFixture>();
    QVERIFY(m_device->open(QStringLiteral("ipc")));
    if (!write) {
        // The load's own read times out, so the page opens with no object and must keep save and
        // the schedule button off until a refresh succeeds.
        Emu::Emulator::instance().failNext(code, ZR_ERR_TIMEOUT);
        m_page = loadPage(*m_device, id);
        QVERIFY(!m_page->object());
        QVERIFY(!child<QPushButton>(save.constData())->isEnabled());
        QVERIFY(!child<QPushButton>("btn_period")->isEnabled());
        // The failure was set for the next call only, so the refresh's read succeeds and the page
        // becomes usable.
        QTest::mouseClick(child<QPushButton>(refresh.constData()), Qt::LeftButton);
        QVERIFY(m_page->object());
        QVERIFY(child<QPushButton>(save.constData())->isEnabled());
        return;
    }
    m_page = loadPage(*m_device, id);
    // Each write code's read code is one below it, which the held record is read with.
    const int read = code - 1;
    const Event before = held(read);
    child<QCheckBox>(("cb_enable" + suffix.toLatin1()).constData())->click();
    // The enable switch is flipped first so the save has a real change to lose when the write
    // times out.
    Emu::Emulator::instance().failNext(code, ZR_ERR_TIMEOUT);
    QTest::mouseClick(child<QPushButton>(save.constData()), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    // After the failed write the device record is unchanged, but the page keeps the operator's
    // edit, so a second save with no new input writes it.
    QCOMPARE(held(read), before);
    QVERIFY(child<QCheckBox>(("cb_enable" + suffix.toLatin1()).constData())->isChecked());
    QTest::mouseClick(child<QPushButton>(save.constData()), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(held(read).GetEnable() != before.GetEnable());
}

// A kind the device does not have: the page stays empty and says so, and nothing is written.
void tst_smart_kinds::kindNotOffered()
{
    // The recorder offers no loitering, so the page has no object and shows a note instead.
    open(QStringLiteral("nvr"), 127);
    QVERIFY(!m_page->object());
    QVERIFY(!child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(!note().isEmpty());
}

void tst_smart_kinds::audioSwitchesAndLevels()
{
    open(QStringLiteral("ipc"), 131);
    // The audio page has no general sensitivity slider and nothing to draw.
    QVERIFY(!shown("hs_sensitive"));
    QVERIFY(!shown("btn_draw"));
    auto *threshold = child<QSlider>("hs_sensitive_thr");
    auto *curve = child<SurveillanceWidget>("widget_surveillance");
    QCOMPARE(QPoint(threshold->minimum(), threshold->maximum()), QPoint(0, 80));
    // A typed threshold moves the slider and the line.
    type("lineEdit_sensitive_thr", 55);
    QCOMPARE(threshold->value(), 55);
    // The curve's threshold line follows the typed value as well as the slider.
    QCOMPARE(curve->thresholdShown(), 55);
    child<QCheckBox>("checkBox_audioUp")->click();
    type("lineEdit_sensitive_up", 30);
    // Only the rise switch and the input-exception switch are turned on, so the drop switch must
    // stay off on the device.
    child<QCheckBox>("checkBox_audioInException")->click();
    QVERIFY(m_page->hasUnsavedChanges());
    QTest::mouseClick(child<QPushButton>("btn_save"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Event e = held(ZR_CMD_GET_SMART_AUDIOEXCEPTION);
    QVERIFY(e.GetAudioInputException());
    QVERIFY(e.GetAudioRiseEnable());
    QVERIFY(!e.GetAudioDropEnable());
    QCOMPARE(e.GetAudioRise().value, 30);
    // Rise and threshold are read from the value member of what the event returns.
    QCOMPARE(e.GetAudioThreshold().value, 55);
    QVERIFY(!m_page->hasUnsavedChanges());
}

// The curve holds what the device heard, once a poll, and never more than its ring.
void tst_smart_kinds::levelPollOnTheTestClock()
{
    Emu::Clock &clock = Emu::Emulator::instance().clock();
    // With the clock manual, time moves only through advance(), so every sample's time is known.
    clock.setManual(true);
    open(QStringLiteral("ipc"), 131);
    auto *page = static_cast<smartEventAudioException *>(m_page.get());
    SurveillanceThread *poll = page->surveillance();
    // The background poll is stopped so that the only samples taken are the pollOnce() calls
    // below.
    poll->stopPolling();
    // The emulated level rises and falls over a 20-second cycle: 20 + 6 × the distance from the
    // start of the cycle, folded at its middle; at 3 s it is 38, at 10 s it peaks at 80, at 15 s
    // it is 50.
    const auto expected = [&clock] {
        const int phase = int((clock.nowMs() / 1000) % 20);
        return 20 + 6 * (phase < 10 ? phase : 20 - phase);
    };
    QVector<int> heard;
    for (int i = 0; i < 100; ++i) {
        QVERIFY(poll->pollOnce());
        // The expected level is computed before the clock advances, because each poll hears the
        // level at the current time.
        heard << expected();
        clock.advance(1000);
    }
    const QVector<int> samples = poll->samples();
    QCOMPARE(samples.size(), int(SurveillanceThread::RingSize));
    // Of the 100 polls only the newest RingSize samples are kept, in the order heard.
    QCOMPARE(samples, heard.mid(100 - SurveillanceThread::RingSize));
    // The curve gets the samples by its own copy.
    QTRY_COMPARE(child<SurveillanceWidget>("widget_surveillance")->samplesShown(), samples);
    clock.setManual(false);
}

void tst_smart_kinds::restBetweenPolls_data()
{
    QTest::addColumn<int>("took");
    QTest::addColumn<int>("rest");
    // These rows assume a period of 1000 ms: the rest is the period minus the time the poll took,
    // and never below zero, so a poll of 400 ms rests 600 and one of 2500 ms does not rest.
    QTest::newRow("quick") << 0 << 1000;
    QTest::newRow("slow") << 400 << 600;
    QTest::newRow("a whole period") << 1000 << 0;
    QTest::newRow("longer than a period") << 2500 << 0;
}

void tst_smart_kinds::restBetweenPolls()
{
    QFETCH(int, took);
    QFETCH(int, rest);
    QCOMPARE(SurveillanceThread::restAfter(took, SurveillanceThread::PeriodMs), rest);
}

// The poll ends when the page's device goes, and goes with the page.
void tst_smart_kinds::pollStopsWithTheHandleAndThePage()
{
    open(QStringLiteral("ipc"), 131);
    auto *page = static_cast<smartEventAudioException *>(m_page.get());
    SurveillanceThread *poll = page->surveillance();
    // The page's own poll is stopped and given a 5 ms period, so the restart below produces
    // refreshes within the wait of QTRY_VERIFY.
    poll->stopPolling();
    poll->setPeriod(5);
    QSignalSpy refreshed(poll, &SurveillanceThread::data_refresh);
    // Start_or_stop_thread toggles the poll: it starts it when stopped and stops it when running.
    page->Start_or_stop_thread();
    QVERIFY(poll->polling());
    QTRY_VERIFY(refreshed.count() >= 2);
    const ZRHandle handle = page->deviceHandle();
    // A zero handle stands for the device going away; the poll must notice this on its own and its
    // thread must end.
    page->setDeviceHandle(0);
    QTRY_VERIFY(!poll->polling());
    QTRY_VERIFY(poll->isFinished());
    page->setDeviceHandle(handle);
    page->Start_or_stop_thread();
    QVERIFY(poll->polling());
    // Stopping through the page waits for the thread, so it is finished straight after the call,
    // with no wait needed.
    page->Start_or_stop_thread();
    QVERIFY(!poll->polling());
    QVERIFY(poll->isFinished());
    page->Start_or_stop_thread();
    QTRY_VERIFY(refreshed.count() >= 4);
    // The page is destroyed while the poll is running, which must stop and join the thread without
    // a crash.
    m_page.reset(); // still polling: the page stops and joins it
}

void tst_smart_kinds::countingLineAndItsBox()
{
    open(QStringLiteral("ipc"), 170);
    QVERIFY(shown("comboBoxDirection"));
    // A camera has a single counting line, so the number box is either hidden or has one entry.
    QVERIFY(!shown("comboBoxNumber") || child<QComboBox>("comboBoxNumber")->count() == 1);
    const Event before = held(ZR_CMD_GET_SMART_PASSLINE);
    QTest::mouseClick(child<QPushButton>("pushButtonDraw"), Qt::LeftButton);
    INFRA::DrawGraph *overlay = m_page->overlay();
    // Three points: the corner of the counts' box, the line's head and its tail.
    QCOMPARE(overlay->GetRect(), QVector<QRect>({QRect(before.GetCaptionPosition(), QSize(2048, 1024))}));
    QCOMPARE(overlay->GetLine().size(), 2);
    const QVector<QPoint> line = overlay->GetLine();
    // Statistics overlay is ticked to check that it is saved along with the line.
    child<QCheckBox>("checkBoxStatistics")->click();
    QTest::mouseClick(child<QPushButton>("pushButtonSave"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Event e = held(ZR_CMD_GET_SMART_PASSLINE);
    QVERIFY(e.GetIsExist(0));
    // The line saved is the one drawn, head then tail, and the counts' box stays where it was.
    QCOMPARE(QVector<QPoint>({e.GetSub(0)->GetStartPoint(), e.GetSub(0)->GetEndPoint()}), line);
    QCOMPARE(e.GetCaptionPosition(), before.GetCaptionPosition());
    QVERIFY(e.GetStatisticsOverlay());
}

// The recorder counts on two channels at once; a third is refused with the device's reason.
void tst_smart_kinds::countingOnTooManyChannels()
{
    open(QStringLiteral("nvr"), 170);
    auto *channels = child<QComboBox>("comboBoxChannel");
    // Channels 1 and 2 fill the recorder's counting capacity, so enabling channel 0 third is
    // refused with the device's reason.
    for (int channel : {1, 2, 0}) {
        channels->setCurrentIndex(channels->findData(channel));
        child<QCheckBox>("checkBoxEnable")->click();
        QTest::mouseClick(child<QPushButton>("pushButtonSave"), Qt::LeftButton);
        QCOMPARE(note(), channel ? QStringLiteral("K0646_SaveSuccess") : QStringLiteral("K8607_ExceedSmartFilterAbility"));
    }
    // held() reads index 0, which here is channel 0, so this proves the refused enable was not
    // written.
    QVERIFY(!held(ZR_CMD_GET_SMART_PASSLINE).GetEnable());
}

void tst_smart_kinds::report_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("header");
    // Only the first and last row labels are listed; the rows count between them comes from the
    // row's last column.
    QTest::addColumn<QStringList>("labels"); // the first and the last row
    QTest::addColumn<int>("rows");
    QTest::newRow("daily") << 0 << "K6681_StatisticsTime(Hour)" << QStringList{"00:00-01:00", "23:00-00:00"} << 24;
    QTest::newRow("weekly") << 1 << "K6682_StatisticsTime(Day)" << QStringList{"K3748_Sunday", "K3754_Saturday"} << 7;
    // The monthly report is grouped by week, which gives 5 rows numbered 1 to 5.
    QTest::newRow("monthly") << 2 << "K6683_StatisticsTime(Week)" << QStringList{"1", "5"} << 5;
    QTest::newRow("annual") << 3 << "K6684_StatisticsTime(Month)" << QStringList{"1", "12"} << 12;
}

void tst_smart_kinds::report()
{
    QFETCH(int, type);
    QFETCH(QString, header);
    QFETCH(QStringList, labels);
    QFETCH(int, rows);
    m_device = std::make_unique<PageFixture>();
    QVERIFY(m_device->open(QStringLiteral("ipc")));
    auto page = m_device->load<SmartPassLineReport>();
    PageFixture::child<QComboBox>(*page, "reportTypeCombox")->setCurrentIndex(type);
    // Statistics type index 1 is the one whose column is headed with the number of people leaving,
    // matching the Leave query below.
    PageFixture::child<QComboBox>(*page, "statisticsTypeCombox")->setCurrentIndex(1);
    PageFixture::child<QDateEdit>(*page, "dateEdit")->setDate(QDate(2026, 3, 1));
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "statisticsPushButton"), Qt::LeftButton);
    auto *table = PageFixture::child<QTableWidget>(*page, "tableWidget");
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), header);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("K6679_LeaveTheNumberOfPeople"));
    QCOMPARE(table->item(0, 0)->text(), labels.first());
    QCOMPARE(table->item(rows - 1, 0)->text(), labels.last());
    QVector<int> counts;
    for (int i = 0; i < rows; ++i)
        counts << table->item(i, 1)->text().toInt();
    // The device's own answer to the same query, and the chart shows what the table shows.
    CZRPassLineReportCfg query(0);
    query.SetDate(2026, 3, 1);
    query.SetReportType(type);
    query.SetStatisticsType(CZRPassLineReportCfg::Leave);
    QCOMPARE(ZRDeviceIoControl(m_device->handle(), ZR_CMD_GET_PASSLINE_REPORT, &query, &query, 5000), int(ZR_OK));
    QVector<int> device;
    for (int i = 0; i < query.getPassLineDataCount(CZRPassLineReportCfg::Leave); ++i)
        device << query.getPassLineData(CZRPassLineReportCfg::Leave, i);
    QCOMPARE(counts, device);
    QCOMPARE(PageFixture::child<PassLineChart>(*page, "widgetChart")->values(), counts);
}

// A failed report leaves the last one shown; a device that sends more values than a week has
// days shows seven.
void tst_smart_kinds::reportThatFailsOrOverflows()
{
    m_device = std::make_unique<PageFixture>();
    QVERIFY(m_device->open(QStringLiteral("ipc")));
    auto page = m_device->load<SmartPassLineReport>();
    auto *table = PageFixture::child<QTableWidget>(*page, "tableWidget");
    auto *query = PageFixture::child<QPushButton>(*page, "statisticsPushButton");
    PageFixture::child<QComboBox>(*page, "reportTypeCombox")->setCurrentIndex(1);
    QTest::mouseClick(query, Qt::LeftButton);
    QCOMPARE(table->rowCount(), 7);
    // The first count of the weekly report is kept to show that the failed report below leaves it
    // in place.
    const QString first = table->item(0, 1)->text();
    // Only the next report call fails; the annual report it was meant for never replaces the
    // weekly table.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_PASSLINE_REPORT, ZR_ERR_TIMEOUT);
    PageFixture::child<QComboBox>(*page, "reportTypeCombox")->setCurrentIndex(3);
    QTest::mouseClick(query, Qt::LeftButton);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9732_ReportFailed"));
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->item(0, 1)->text(), first);
    // In hostile mode the emulator answers with more values than a week has days; the table must
    // still show seven rows, Sunday to Saturday.
    Emu::Emulator::instance().setHostile(true);
    PageFixture::child<QComboBox>(*page, "reportTypeCombox")->setCurrentIndex(1);
    QTest::mouseClick(query, Qt::LeftButton);
    Emu::Emulator::instance().setHostile(false);
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->item(6, 0)->text(), QStringLiteral("K3754_Saturday"));
    // The seventh value is 0x7FFFFFFF, the largest int, and the table shows it as it is.
    QCOMPARE(table->item(6, 1)->text(), QString::number(0x7FFFFFFF));
}

QTEST_MAIN(tst_smart_kinds)
#include "tst_smart_kinds.moc"
