// The region-of-interest page as an operator uses it: streams and areas picked, each area
// switched on, named, levelled and drawn on the live picture, what the device stores of it,
// and what it refuses or fails.

#include "emulator/Emulator.h"
#include "infra/DrawGraph.h"
#include "pages/channel/ROIConfig.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/ComboItems.h"
#include "support/MouseDrag.h"
#include "support/PageFixture.h"
#include "DrawingPageTest.h"
#include "HeldRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using RoiEdit = std::function<void(CZRChannelROICfg &)>;
Q_DECLARE_METATYPE(RoiEdit)

namespace {

using Roi = CZRChannelROICfg;
using Area = CZRROIAreaCfg;

// The device's first areas, as the profile gives them.
const CZRPosition kFirstArea{32, 120, 160, 216};
const CZRPosition kSecondArea{200, 120, 328, 216};

// Picks an item as the operator does, so the page hears of it.
void pick(QComboBox *combo, int data)
{
    // findData gives -1 when no item carries this data, and QVERIFY2 then fails with the combo's
    // object name and the missing value in the message.
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no item %2").arg(combo->objectName()).arg(data)));
    // setCurrentIndex alone never emits activated, which Qt sends only for user picks; emitting it
    // by hand makes the page react as it would to the operator.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Types text key by key, any character.
void type(QLineEdit *edit, const QString &text)
{
    // Focus first so the key events reach the field as typing would.
    edit->setFocus();
    for (const QChar c : text) {
        // Key_unknown with the character as the event's text lets QLineEdit insert characters that
        // have no key code, one QChar per event, so the field's own length handling sees each
        // character arrive.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// A stream without that many areas yields a default-constructed area, so checks fail on its values
// rather than on a null pointer.
Area areaOf(const Roi &cfg, int stream, int index)
{
    const Area *a = cfg.GetAreaByIndex(stream, index);
    return a ? *a : Area();
}

} // namespace

class tst_roi_config : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void loadShowsStreamsAndAreas();
    void drawAndSaveAnArea();
    void switchingKeepsRectanglesUntilSave();
    void nameCutToItsField_data();
    void nameCutToItsField();
    void switchedOnAreaNeedsARectangle();
    void failedReadAndWrite_data();
    void failedReadAndWrite();
    void deviceChecksWhatItIsSent_data();
    void deviceChecksWhatItIsSent();

private:
    // Rebuilds the page from the device; used both to start a test and to check what a fresh page
    // shows after a save.
    void open();
    template<typename T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    QString note() const { return PageFixture::note(*m_page); }
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Reads the record the device holds for a channel, not what the page shows, so tests can
    // compare stored state before and after.
    Roi held(int channel = 0) const { return heldRecord<Roi>(m_device->key(), ZR_CMD_GET_ROICFG, channel); }
    // Clears the picture and draws a rectangle from one picture point to another.
    void redraw(const QPoint &from, const QPoint &to);
    QVector<CZRPosition> drawn() const;
    void compareRect(const CZRPosition &stored, const CZRPosition &expected) const;

    std::unique_ptr<PageFixture> m_device;
    std::unique_ptr<ROIConfig> m_page;
};

void tst_roi_config::init()
{
    // QtTest calls init before every test function; both members go to restartOnRecorder, so each
    // test starts on a newly set-up device and page.
    restartOnRecorder(m_device, m_page);
}

void tst_roi_config::open()
{
    // The old page goes before the sent-command log is cleared, so later PageFixture::sent counts
    // cover only what the new page and the test send.
    m_page.reset();
    PageFixture::clearSent();
    m_page = m_device->load<ROIConfig>();
}

void tst_roi_config::redraw(const QPoint &from, const QPoint &to)
{
    // Clearing first leaves only the new rectangle on the overlay, which lets callers read it back
    // as drawn().value(0).
    click("btn_clear");
    INFRA::DrawGraph *overlay = m_page->overlay();
    // Each picture point is turned into overlay pixels, and the drag passes through the midpoint,
    // so there is a move between press and release; from (100, 300) to (300, 450) it passes (200,
    // 375).
    MouseDrag::drag(overlay, {pictureToPixel(overlay, from.x(), from.y()),
                              pictureToPixel(overlay, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2),
                              pictureToPixel(overlay, to.x(), to.y())});
}

QVector<CZRPosition> tst_roi_config::drawn() const
{
    // Converts each overlay rectangle back to picture positions (left, top, right, bottom) through
    // toPosition.
    QVector<CZRPosition> out;
    for (const QRect &r : m_page->overlay()->GetRect())
        out << ChannelDrawingPage::toPosition(r);
    return out;
}

void tst_roi_config::compareRect(const CZRPosition &s, const CZRPosition &e) const
{
    // Picture points go to pixels and back, so each edge may drift; every edge must lie within
    // pixelSlack of the expected one, e.g. with a slack of 2 a stored left of 101 passes for 100.
    const int slack = pixelSlack(m_page->overlay());
    QVERIFY2(qAbs(s.left - e.left) <= slack && qAbs(s.top - e.top) <= slack && qAbs(s.right - e.right) <= slack
                 && qAbs(s.bottom - e.bottom) <= slack,
             qPrintable(QStringLiteral("rectangle %1, expected %2").arg(s.Text(), e.Text())));
}

void tst_roi_config::loadShowsStreamsAndAreas()
{
    open();
    auto *streams = child<QComboBox>("cb_streamtype");
    auto *areas = child<QComboBox>("cb_areanum");
    // Channel 1 has a third stream; the list's 0, 1, 2 stand for the device's streams 1, 2, 3.
    QCOMPARE(ComboItems::texts(streams), QStringList({"K0435_MainStream", "K6459_SubStream", "K0642_ThirdStream"}));
    // Item data are the list positions 0, 1, 2, and the later checks pick streams by these values.
    QCOMPARE(ComboItems::data(streams), QVector<int>({0, 1, 2}));
    QCOMPARE(ComboItems::texts(areas), QStringList({"1", "2", "3", "4"}));
    QVERIFY(!child<QCheckBox>("checkBox_Enable")->isChecked());
    // The level list holds the values 0 to 5, and a newly loaded area shows the first of them.
    QCOMPARE(child<QComboBox>("cb_upgrade")->currentText(), QStringLiteral("K6240_Standard"));
    QCOMPARE(ComboItems::data(child<QComboBox>("cb_upgrade")), QVector<int>({0, 1, 2, 3, 4, 5}));
    // Only the shown area's rectangle is on the overlay: the main stream's first area.
    QCOMPARE(drawn(), QVector<CZRPosition>({kFirstArea}));

    // The sub stream offers two areas, so the area list shrinks to match it.
    pick(streams, 1);
    QCOMPARE(m_page->shownStream(), int(Roi::SubStream));
    QCOMPARE(ComboItems::texts(areas), QStringList({"1", "2"}));
    pick(areas, 1);
    QCOMPARE(drawn(), QVector<CZRPosition>({kSecondArea}));

    // Channel 2 has no third stream; the sub stream stays shown.
    ComboItems::choose(child<QComboBox>("cb_channels"), 1);
    QCOMPARE(ComboItems::texts(streams), QStringList({"K0435_MainStream", "K6459_SubStream"}));
    QCOMPARE(streams->currentData().toInt(), 1);
    // Changing channel reloads the page from the device, which counts as no edit.
    QVERIFY(!m_page->hasUnsavedChanges());
}

void tst_roi_config::drawAndSaveAnArea()
{
    open();
    // Snapshot kept to prove that only the edited area changes in the device's record.
    const Roi before = held();
    pick(child<QComboBox>("cb_areanum"), 1);
    // The first area is off after load, so one click switches area 2 on.
    child<QCheckBox>("checkBox_Enable")->click();
    ComboItems::choose(child<QComboBox>("cb_upgrade"), 5);
    type(child<QLineEdit>("le_areaname"), QStringLiteral("Door"));
    redraw({100, 300}, {300, 450});
    QVERIFY(m_page->hasUnsavedChanges());
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(!m_page->hasUnsavedChanges());

    const Roi stored = held();
    const Area area = areaOf(stored, Roi::MainStream, 1);
    QVERIFY(area.GetEnable());
    QCOMPARE(area.GetLevel(), 5);
    QCOMPARE(area.GetName().toQString(), QStringLiteral("Door"));
    compareRect(area.GetRect(), {100, 300, 300, 450});
    // Nothing else changed.
    Roi expected = before;
    *expected.GetAreaByIndex(Roi::MainStream, 1) = area;
    // Comparing the whole record against the snapshot with only main area 2 replaced catches a
    // change to any other area or stream.
    QCOMPARE(stored, expected);

    // A fresh page shows it.
    open();
    // The new page starts on area 1, so area 2 must be picked to see what was saved.
    pick(child<QComboBox>("cb_areanum"), 1);
    QVERIFY(child<QCheckBox>("checkBox_Enable")->isChecked());
    QCOMPARE(child<QLineEdit>("le_areaname")->text(), QStringLiteral("Door"));
    QCOMPARE(drawn(), QVector<CZRPosition>({area.GetRect()}));
}

void tst_roi_config::switchingKeepsRectanglesUntilSave()
{
    open();
    auto *areas = child<QComboBox>("cb_areanum");
    auto *streams = child<QComboBox>("cb_streamtype");
    // This draws on the area shown after load: the main stream's first area.
    redraw({100, 300}, {200, 400});
    // Switch, level and name belong to the area shown: this name goes when the operator moves on.
    type(child<QLineEdit>("le_areaname"), QStringLiteral("Dropped"));
    pick(areas, 1);
    // The newly shown area's name field is loaded from that area, so the typed name is not carried
    // over.
    QCOMPARE(child<QLineEdit>("le_areaname")->text(), QString());
    redraw({400, 300}, {500, 400});
    // Data 2 is the third stream.
    pick(streams, 2);
    redraw({50, 450}, {150, 550});
    // Back on the main stream's first area, then on the third stream: each shows its own drawing.
    pick(streams, 0);
    // Changing stream shows that stream's first area.
    QCOMPARE(areas->currentData().toInt(), 0);
    compareRect(drawn().value(0), {100, 300, 200, 400});
    pick(streams, 2);
    compareRect(drawn().value(0), {50, 450, 150, 550});
    child<QCheckBox>("checkBox_Enable")->click();
    type(child<QLineEdit>("le_areaname"), QStringLiteral("Gate"));
    // Nothing has been sent yet: every drawing and field so far is held by the page until Save.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_ROICFG), 0);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));

    const Roi stored = held();
    compareRect(areaOf(stored, Roi::MainStream, 0).GetRect(), {100, 300, 200, 400});
    // The name typed before moving away was dropped, so the stored name is empty.
    QCOMPARE(areaOf(stored, Roi::MainStream, 0).GetName().toQString(), QString());
    compareRect(areaOf(stored, Roi::MainStream, 1).GetRect(), {400, 300, 500, 400});
    // The third stream is the device's stream 3.
    const Area third = areaOf(stored, Roi::ThirdStreamNo, 0);
    compareRect(third.GetRect(), {50, 450, 150, 550});
    QVERIFY(third.GetEnable());
    QCOMPARE(third.GetName().toQString(), QStringLiteral("Gate"));
    // The sub stream was never drawn on, so its rectangle is compared exactly rather than within
    // the slack.
    QCOMPARE(areaOf(stored, Roi::SubStream, 0).GetRect(), kFirstArea);
}

void tst_roi_config::nameCutToItsField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The name is held to 64 UTF-8 bytes: 64 one-byte letters fit exactly, and 70 are cut to 64.
    QTest::newRow("64 letters") << QString(64, 'n') << QString(64, 'n');
    QTest::newRow("70 letters") << QString(70, 'n') << QString(64, 'n');
    // Each of these is two bytes in UTF-8: 40 of them make 80 bytes, cut to 32 letters, exactly 64
    // bytes.
    QTest::newRow("two-byte letters") << QString(40, QChar(0xE9)) << QString(32, QChar(0xE9));
    // A three-byte character that would cross byte 64 is left out whole.
    QTest::newRow("three-byte letters") << QString(30, QChar(0x4E2D)) << QString(21, QChar(0x4E2D));
    // One byte plus 21 three-byte characters comes to exactly 64 bytes, so the cut is the same 21
    // characters.
    QTest::newRow("one, then three-byte letters") << "a" + QString(30, QChar(0x4E2D)) << "a" + QString(21, QChar(0x4E2D));
}

void tst_roi_config::nameCutToItsField()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    open();
    type(child<QLineEdit>("le_areaname"), typed);
    // The field already cuts while typing, before anything is saved.
    QCOMPARE(child<QLineEdit>("le_areaname")->text(), stored);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(areaOf(held(), Roi::MainStream, 0).GetName().toQString(), stored);
    // The record's own field keeps the same whatever it is given.
    Area a;
    // SetName cuts without the page, so the limit holds for any caller of the record.
    a.SetName(typed);
    QCOMPARE(a.GetName().toQString(), stored);
    QVERIFY(a.GetName().Length() <= Area::MaxNameBytes);
}

void tst_roi_config::switchedOnAreaNeedsARectangle()
{
    open();
    // The first area is off after load; this click switches it on.
    child<QCheckBox>("checkBox_Enable")->click();
    // Clearing leaves the switched-on area with no rectangle.
    click("btn_clear");
    QVERIFY(drawn().isEmpty());
    QVERIFY(m_page->hasUnsavedChanges());
    const Roi before = held();
    click("btn_save");
    // contains rather than equality, since the note may carry more than this key.
    QVERIFY(note().contains(QLatin1String("K9552_RegionNotDrawn")));
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_ROICFG), 0);
    // A refused save sends nothing, so the device's record matches the snapshot in full.
    QCOMPARE(held(), before);
    // Switched off, an area may go without one.
    child<QCheckBox>("checkBox_Enable")->click();
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // The area was saved without a rectangle once switched off.
    QVERIFY(!areaOf(held(), Roi::MainStream, 0).HasRect());
    QVERIFY(!areaOf(held(), Roi::MainStream, 0).GetEnable());
}

void tst_roi_config::failedReadAndWrite_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("time-out") << int(ZR_ERR_TIMEOUT);
    QTest::newRow("refused") << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("offline") << int(ZR_ERR_OFFLINE);
}

void tst_roi_config::failedReadAndWrite()
{
    QFETCH(int, error);
    Emu::Emulator &emu = Emu::Emulator::instance();
    open();
    const Roi before = held();
    pick(child<QComboBox>("cb_streamtype"), 1);
    redraw({100, 300}, {200, 400});
    // Only the next write fails with the row's error; the later reads on this device succeed.
    emu.failNext(ZR_CMD_SET_ROICFG, error);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(held(), before);
    // The drawing and the choice stay for another try.
    QCOMPARE(m_page->shownStream(), int(Roi::SubStream));
    compareRect(drawn().value(0), {100, 300, 200, 400});
    QVERIFY(m_page->hasUnsavedChanges());

    // A failed read leaves the form as it was and takes no edits.
    emu.failNext(ZR_CMD_GET_ROICFG, error);
    click("btn_refresh");
    QCOMPARE(note(), QStringLiteral("K9111_LoadFailed"));
    compareRect(drawn().value(0), {100, 300, 200, 400});
    // After a failed read each editing control is disabled, so no edits can be made on a form the
    // device could not confirm.
    for (const char *name : {"btn_save", "btn_clear", "checkBox_Enable", "cb_upgrade", "le_areaname", "cb_streamtype",
                             "cb_areanum"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    QVERIFY(!m_page->overlay()->isEnabled());
    // A good read restores the device's values, so the unsaved drawing is gone and the first
    // area's rectangle is back.
    click("btn_refresh");
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    QCOMPARE(drawn(), QVector<CZRPosition>({kFirstArea}));
    QVERIFY(!m_page->hasUnsavedChanges());
    // A channel whose read fails shows none of the other channel's drawing.
    emu.failNext(ZR_CMD_GET_ROICFG, error);
    // The read of the second channel fails, and its drawing stays empty rather than showing the
    // first channel's rectangle.
    ComboItems::choose(child<QComboBox>("cb_channels"), 1);
    QVERIFY(drawn().isEmpty());
    QVERIFY(!child<QPushButton>("btn_save")->isEnabled());
}

void tst_roi_config::deviceChecksWhatItIsSent_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<RoiEdit>("edit");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("storedAsSent");
    // Gives the main stream's first area of whatever record the edit is handed.
    const auto main0 = [](Roi &r) { return r.GetAreaByIndex(Roi::MainStream, 0); };
    // 5 is the highest level on the page's list, and the device takes it together with the switch.
    QTest::newRow("level 5, on") << 0 << RoiEdit([=](Roi &r) { main0(r)->SetLevel(5); main0(r)->SetEnable(true); })
                                 << int(ZR_OK) << true;
    QTest::newRow("level 6") << 0 << RoiEdit([=](Roi &r) { main0(r)->SetLevel(6); }) << int(ZR_ERR_BAD_ARGUMENT) << false;
    QTest::newRow("level -1") << 0 << RoiEdit([=](Roi &r) { main0(r)->SetLevel(-1); }) << int(ZR_ERR_BAD_ARGUMENT)
                              << false;
    QTest::newRow("off the picture") << 0 << RoiEdit([=](Roi &r) { main0(r)->SetRect({600, 500, 705, 576}); })
                                     << int(ZR_ERR_BAD_ARGUMENT) << false;
    // Right and bottom lie before left and top.
    QTest::newRow("drawn backwards") << 0 << RoiEdit([=](Roi &r) { main0(r)->SetRect({200, 200, 100, 100}); })
                                     << int(ZR_ERR_BAD_ARGUMENT) << false;
    QTest::newRow("on, without a rectangle")
        << 0 << RoiEdit([=](Roi &r) { main0(r)->SetRect({}); main0(r)->SetEnable(true); }) << int(ZR_ERR_BAD_ARGUMENT)
        << false;
    QTest::newRow("off, without a rectangle") << 0 << RoiEdit([=](Roi &r) { main0(r)->SetRect({}); }) << int(ZR_OK)
                                              << true;
    // fromUtf8 with a length of 3 keeps the NUL between the two letters.
    QTest::newRow("a name with a NUL") << 0 << RoiEdit([=](Roi &r) { main0(r)->SetName(QString::fromUtf8("a\0b", 3)); })
                                       << int(ZR_ERR_BAD_ARGUMENT) << false;
    // The streams and their areas are the device's: more areas, or a third stream where there is
    // none, are not taken.
    QTest::newRow("third stream where there is none")
        << 1 << RoiEdit([](Roi &r) {
               // The second channel has no third stream; the device still answers ZR_OK, yet what
               // it stores differs from what was sent, so the expected stored record is the one
               // held before.
               r.SetThirdStream(true);
               r.SetAreaCount(Roi::ThirdStreamNo, 1);
               r.GetAreaByIndex(Roi::ThirdStreamNo, 0)->SetLevel(4);
               r.SetAreaCount(Roi::MainStream, 8);
               r.GetAreaByIndex(Roi::MainStream, 6)->SetLevel(4);
           })
        << int(ZR_OK) << false;
}

void tst_roi_config::deviceChecksWhatItIsSent()
{
    QFETCH(int, channel);
    QFETCH(RoiEdit, edit);
    QFETCH(int, result);
    QFETCH(bool, storedAsSent);
    const Roi before = held(channel);
    Roi sent = before;
    edit(sent);
    // Sends straight through the SDK, bypassing the page, with the edited record as input, no
    // output buffer, and a 5000 ms wait.
    QCOMPARE(ZRDeviceIoControl(m_device->handle(), ZR_CMD_SET_ROICFG, &sent, nullptr, 5000), result);
    // A rejected or trimmed write must leave the stored record exactly as it was read.
    QCOMPARE(held(channel), storedAsSent ? sent : before);
}

QTEST_MAIN(tst_roi_config)
#include "tst_roi_config.moc"
