// The on-screen display page as an operator uses it: a channel's name and titles, the title boxes
// dragged on the live picture, the channels that have no titles or a fixed name, and what the
// device refuses or fails.

#include "emulator/Emulator.h"
#include "infra/DrawGraph.h"
#include "pages/channel/ChannelOSDCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/MouseDrag.h"
#include "support/PageFixture.h"
#include "HeldRecord.h"
#include "DrawingPageTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

using Osd = CZRChnOSDCfg;

// The channels of the recorder's profile that differ from the rest.
constexpr int kWithoutTitles = 1;
// Channel 5 has no constant: whatTheChannelAllows strips that channel's name and titles itself
// before opening the page.
constexpr int kFixedName = 2;

} // namespace

// Each slot drives the page as an operator would, through its widgets or by dragging on the
// overlay. It then checks the record the device holds, not only what the form shows. A slot ending
// in _data is run by QtTest first to fill the rows that its partner fetches with QFETCH.
class tst_channel_osd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void loadDragAndSave();
    void titlesStayOnThePicture_data();
    void titlesStayOnThePicture();
    void whatTheChannelAllows_data();
    void whatTheChannelAllows();
    void titleBoxFollowsItsCheckBox();
    void nameIsCutAtACharacter_data();
    void nameIsCutAtACharacter();
    void failedReadAndWrite_data();
    void failedReadAndWrite();
    void fisheyeOffersThePage();
    void deviceChecksWhatItIsSent_data();
    void deviceChecksWhatItIsSent();

private:
    // Every slot except fisheyeOffersThePage opens the "nvr" profile.
    void open(const QString &device = QStringLiteral("nvr"));
    // Looks a widget up by object name under m_page, so it is only valid after open has set the
    // page.
    template<typename T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    // The page's note text, compared literally with the expected key; an empty note is what a
    // clean reload is expected to leave.
    QString note() const { return PageFixture::note(*m_page); }
    // Saves by clicking the button, not by calling the page, so a disabled Save button is part of
    // what a test exercises.
    void save() { QTest::mouseClick(child<QPushButton>("pushButton_Save"), Qt::LeftButton); }
    // Picks the channel by its item data, not its row. If no item carries that data, findData
    // gives -1 and setCurrentIndex(-1) leaves the combo with no current item.
    void chooseChannel(int channel)
    {
        auto *combo = child<QComboBox>("comboBox_Channel");
        combo->setCurrentIndex(combo->findData(channel));
    }
    // Reads the device's own record for the channel, separately from the page. Comparing it before
    // and after a save shows what actually reached the device.
    Osd held(int channel) const { return heldRecord<Osd>(m_device->key(), ZR_CMD_GET_CHNOSD, channel); }
    // Drags a title's box by its middle so that its corner lands on (x, y) of the picture.
    void dragTitle(Osd::Title title, int x, int y);

    // Declared before m_page, so m_page is destroyed first, while the fixture it talks to still
    // exists.
    std::unique_ptr<PageFixture> m_device;
    std::unique_ptr<ChannelOSDCfg> m_page;
};

// QtTest calls this before every test function and every data row, so each case starts from
// whatever restartOnRecorder rebuilds.
void tst_channel_osd::init()
{
    restartOnRecorder(m_device, m_page);
}

void tst_channel_osd::open(const QString &device)
{
    loadOn(device, m_device, m_page);
}

// The start point comes from the page's own copy of the title, so a drag always starts from where
// the overlay shows the box, even after an earlier drag.
void tst_channel_osd::dragTitle(Osd::Title title, int x, int y)
{
    INFRA::DrawGraph *overlay = m_page->overlay();
    const CZRPosition from = m_page->osdCfg()->GetTitleRect(title);
    // The middle is taken as the corner plus half of TitleWidth and TitleHeight, so the box is
    // assumed to be exactly that size. For a corner at (16,16) moved to (300,250), the drag runs
    // from (16+W/2,16+H/2) to (300+W/2,250+H/2).
    const QPoint grab(from.left + Osd::TitleWidth / 2, from.top + Osd::TitleHeight / 2);
    const QPoint to(x + Osd::TitleWidth / 2, y + Osd::TitleHeight / 2);
    // Three points are used: the start, the halfway point and the end. Each is converted from
    // picture coordinates to overlay pixels by pictureToPixel, so the overlay sees at least one
    // intermediate move.
    MouseDrag::drag(overlay, {pictureToPixel(overlay, grab.x(), grab.y()),
                              pictureToPixel(overlay, (grab.x() + to.x()) / 2, (grab.y() + to.y()) / 2),
                              pictureToPixel(overlay, to.x(), to.y())});
}

void tst_channel_osd::loadDragAndSave()
{
    open();
    // The recorder's network channels are named as such.
    QCOMPARE(child<QComboBox>("comboBox_Channel")->itemText(0), QStringLiteral("K6033_Network-1"));
    // Taken straight after load, so the later checks can tell which parts of the record the drag
    // and the rename changed.
    const Osd before = held(0);
    QCOMPARE(child<QLineEdit>("lineEdit_ChannelName")->text(), QStringLiteral("Camera 01"));
    QVERIFY(child<QCheckBox>("checkBox_ChannelTitle")->isChecked());
    QVERIFY(child<QCheckBox>("checkBox_TimeTitle")->isChecked());
    INFRA::DrawGraph *overlay = m_page->overlay();
    // The overlay starts with the time title at the stored box's corner, which shows the page maps
    // the device's coordinates onto the overlay.
    QCOMPARE(overlay->GetTimePosition(), QPoint(before.GetTitleRect(Osd::TimeTitle).left, before.GetTitleRect(Osd::TimeTitle).top));
    QCOMPARE(overlay->GetCharacterText(), QStringLiteral("Camera 01"));

    // The operator drags the time title to the middle and renames the channel.
    dragTitle(Osd::TimeTitle, 300, 250);
    // A drag on its own already counts as an unsaved change, before any field is edited.
    QVERIFY(m_page->hasUnsavedChanges());
    child<QLineEdit>("lineEdit_ChannelName")->setText(QStringLiteral("Gate"));
    // The overlay's name text follows the line edit at once, before anything is saved.
    QCOMPARE(overlay->GetCharacterText(), QStringLiteral("Gate"));
    save();
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    // A successful save clears the unsaved flag.
    QVERIFY(!m_page->hasUnsavedChanges());
    const Osd after = held(0);
    QCOMPARE(after.GetChannelName().toQString(), QStringLiteral("Gate"));
    const CZRPosition time = after.GetTitleRect(Osd::TimeTitle);
    // The stored corner is allowed to be off by pixelSlack(overlay) on each axis, because the
    // target passes through overlay pixel coordinates on the way.
    QVERIFY2(qAbs(time.left - 300) <= pixelSlack(overlay) && qAbs(time.top - 250) <= pixelSlack(overlay),
             qPrintable(time.Text()));
    // Moving a box keeps its size: only the corner changes.
    QCOMPARE(time.right - time.left, Osd::TitleWidth);
    QCOMPARE(time.bottom - time.top, Osd::TitleHeight);
    // The channel title was not dragged, so its box must be stored exactly as before.
    QCOMPARE(after.GetTitleRect(Osd::ChannelTitle), before.GetTitleRect(Osd::ChannelTitle));

    // The live picture writes the new name in the channel title's box.
    const QImage frame = nextPreviewFrame(*m_page, 0);
    QVERIFY(!frame.isNull());
    const CZRPosition name = after.GetTitleRect(Osd::ChannelTitle);
    bool written = false;
    // Samples every second pixel along the middle row of the channel title's box and stops at the
    // first one with lightness above 240 (QColor lightness runs 0 to 255). This proves something
    // bright is drawn in the box, not that it reads "Gate".
    for (int x = name.left; x < name.right && !written; x += 2)
        written = pictureColour(frame, x, (name.top + name.bottom) / 2).lightness() > 240;
    QVERIFY(written);
}

void tst_channel_osd::titlesStayOnThePicture_data()
{
    QTest::addColumn<int>("storedLeft");
    QTest::addColumn<int>("storedTop");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<QPoint>("draggedTo");
    QTest::addColumn<QPoint>("saved");
    // The farthest corner a full-size box can take and still lie inside the picture; every row
    // expects a clamped corner between (0,0) and this point.
    const QPoint corner(ZRPictureSpace::Width - Osd::TitleWidth, ZRPictureSpace::Height - Osd::TitleHeight);
    // Rows with dragged false never use draggedTo, so an empty QPoint stands there. The rows
    // expect a box that would leave the picture to end flush with the edge it crossed, with the
    // other axis unchanged and the size kept.
    QTest::newRow("dragged past the bottom-right corner") << 16 << 16 << true << QPoint(690, 570) << corner;
    QTest::newRow("dragged past the top-left corner") << 300 << 300 << true << QPoint(-200, -200) << QPoint(0, 0);
    QTest::newRow("stored across the right edge") << 650 << 100 << false << QPoint() << QPoint(corner.x(), 100);
    QTest::newRow("stored across the bottom edge") << 100 << 560 << false << QPoint() << QPoint(100, corner.y());
}

void tst_channel_osd::titlesStayOnThePicture()
{
    QFETCH(int, storedLeft);
    QFETCH(int, storedTop);
    QFETCH(bool, dragged);
    QFETCH(QPoint, draggedTo);
    QFETCH(QPoint, saved);
    // What a camera may report: a box that crosses the picture's edge.
    Osd osd = held(0);
    osd.SetTitleRect(Osd::TimeTitle, CZRPosition{storedLeft, storedTop, storedLeft + Osd::TitleWidth, storedTop + Osd::TitleHeight});
    m_device->put(ZR_CMD_GET_CHNOSD, 0, osd);
    open();
    if (dragged)
        dragTitle(Osd::TimeTitle, draggedTo.x(), draggedTo.y());
    // Saving with no drag at all must still store a box that lies inside the picture.
    save();
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const CZRPosition box = held(0).GetTitleRect(Osd::TimeTitle);
    QCOMPARE(QPoint(box.left, box.top), saved);
    QCOMPARE(box.right - box.left, Osd::TitleWidth);
    QCOMPARE(box.bottom - box.top, Osd::TitleHeight);
}

void tst_channel_osd::whatTheChannelAllows_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("nameEditable");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("saveEnabled");
    // Save is expected to be disabled only in the last row, where there is neither a name to edit
    // nor a title to show.
    QTest::newRow("a channel with everything") << 0 << true << true << true;
    QTest::newRow("a camera without titles") << kWithoutTitles << true << false << true;
    QTest::newRow("a camera whose name is fixed") << kFixedName << false << true << true;
    QTest::newRow("neither titles nor a name to change") << 5 << false << false << false;
}

void tst_channel_osd::whatTheChannelAllows()
{
    QFETCH(int, channel);
    QFETCH(bool, nameEditable);
    QFETCH(bool, titles);
    QFETCH(bool, saveEnabled);
    // Only channel 5's record is rewritten, before the page opens. The page then loads it with the
    // name locked and neither title supported.
    if (channel == 5) {
        Osd bare = held(5);
        bare.SetNameEditable(false);
        bare.SetTitleSupported(Osd::ChannelTitle, false);
        bare.SetTitleSupported(Osd::TimeTitle, false);
        m_device->put(ZR_CMD_GET_CHNOSD, 5, bare);
    }
    open();
    chooseChannel(channel);
    QCOMPARE(child<QLineEdit>("lineEdit_ChannelName")->isEnabled(), nameEditable);
    QCOMPARE(child<QCheckBox>("checkBox_ChannelTitle")->isEnabled(), titles);
    QCOMPARE(child<QCheckBox>("checkBox_TimeTitle")->isEnabled(), titles);
    QCOMPARE(child<QPushButton>("pushButton_Save")->isEnabled(), saveEnabled);
    // A channel without titles has no boxes to drag.
    if (!titles) {
        // The drag starts from wherever the page holds the time title's box. No shape may become
        // selected, because there is no box to grab.
        dragTitle(Osd::TimeTitle, 300, 300);
        QCOMPARE(m_page->overlay()->SelectedShape(), INFRA::DrawGraph::Shape::None);
    }
    // With Save disabled the click would do nothing, so the rest of the test does not apply.
    if (!saveEnabled)
        return;
    // A save keeps the fixed name as stored.
    const Osd before = held(channel);
    save();
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(held(channel), before);
}

void tst_channel_osd::titleBoxFollowsItsCheckBox()
{
    // The channel title is fixed in its place: it is shown, but has no box.
    Osd osd = held(0);
    // Only the channel title is made immovable; the time title keeps its box, so the two grabs
    // below can be compared.
    osd.SetTitleMovable(Osd::ChannelTitle, false);
    m_device->put(ZR_CMD_GET_CHNOSD, 0, osd);
    open();
    INFRA::DrawGraph *overlay = m_page->overlay();
    // Clicks 60 across and 15 down from a title's corner and notes whether a shape got selected.
    // It then clicks an empty spot to drop the selection, so the next call starts with nothing
    // selected.
    const auto grabs = [&](Osd::Title title) {
        const CZRPosition r = m_page->osdCfg()->GetTitleRect(title);
        QTest::mouseClick(overlay, Qt::LeftButton, {}, pictureToPixel(overlay, r.left + 60, r.top + 15));
        const INFRA::DrawGraph::Shape shape = overlay->SelectedShape();
        QTest::mouseClick(overlay, Qt::LeftButton, {}, pictureToPixel(overlay, 352, 300)); // nothing there
        return shape != INFRA::DrawGraph::Shape::None;
    };
    QVERIFY(grabs(Osd::TimeTitle));
    QVERIFY(!grabs(Osd::ChannelTitle));

    // Unchecked, the time title's box goes; checked again, it is back where it was.
    auto *time = child<QCheckBox>("checkBox_TimeTitle");
    // Three clicks in turn: unchecking removes the box, checking brings it back, and the final
    // click leaves the time title unchecked for the save.
    time->click();
    QVERIFY(!grabs(Osd::TimeTitle));
    time->click();
    QVERIFY(grabs(Osd::TimeTitle));

    time->click();
    save();
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Osd after = held(0);
    // Only the time title is hidden. The channel title stays shown, and its box is stored where it
    // was, because it could not be moved.
    QVERIFY(!after.GetTimeTitleShown());
    QVERIFY(after.GetChannelTitleShown());
    QCOMPARE(after.GetTitleRect(Osd::ChannelTitle), osd.GetTitleRect(Osd::ChannelTitle));
}

void tst_channel_osd::nameIsCutAtACharacter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fits");
    // The rows imply a field of 31 bytes of UTF-8. 31 'n' fit and 32 are cut to 31. Thirty 'a'
    // plus a three-byte character make 33 bytes, so that character goes. "abc" plus nine U+4E2D (3
    // bytes each) is 30 bytes, so a following four-byte character cannot fit. Eleven U+4E2D make
    // 33 bytes, so ten (30 bytes) remain.
    const QString a30(30, QLatin1Char('a'));
    QTest::newRow("fits the field") << QString(31, QLatin1Char('n')) << QString(31, QLatin1Char('n'));
    QTest::newRow("one byte over") << QString(32, QLatin1Char('n')) << QString(31, QLatin1Char('n'));
    QTest::newRow("a three-byte character across the end") << a30 + QStringLiteral("\u20AC") << a30;
    QTest::newRow("a four-byte character across the end")
        << QStringLiteral("abc") + QString(9, QChar(0x4E2D)) + QStringLiteral("\U0001F600") << QStringLiteral("abc") + QString(9, QChar(0x4E2D));
    QTest::newRow("wide characters") << QString(11, QChar(0x4E2D)) << QString(10, QChar(0x4E2D));
}

void tst_channel_osd::nameIsCutAtACharacter()
{
    QFETCH(QString, typed);
    QFETCH(QString, fits);
    open();
    const QString before = held(0).GetChannelName().toQString();
    auto *edit = child<QLineEdit>("lineEdit_ChannelName");
    // Typed, the name stops where the device's field ends, at a whole character.
    edit->clear();
    edit->setFocus();
    // Iterates whole code points rather than UTF-16 units, so a character outside the BMP is sent
    // as one key event instead of two surrogates.
    for (const uint codePoint : typed.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // Key_unknown carries only the text, which QLineEdit inserts as typed input. This reaches
        // whatever length limit the page applies to typing.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, character, Qt::NoModifier);
    }
    QCOMPARE(edit->text(), fits);
    // Pasted past that, it is refused whole, never cut behind the operator's back.
    edit->setText(typed);
    save();
    if (typed == fits) {
        QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(held(0).GetChannelName().toQString(), fits);
    } else {
        // Matched as a prefix, since the refusal note may carry more text after the key; the full
        // note is printed if the check fails.
        QVERIFY2(note().startsWith(QLatin1String("K9270_FieldRefused")), qPrintable(note()));
        QCOMPARE(held(0).GetChannelName().toQString(), before);
    }
}

void tst_channel_osd::failedReadAndWrite_data()
{
    QTest::addColumn<int>("error");
    // Both rows must give the same outcome: which error the device reports does not change what
    // the page does.
    QTest::newRow("time-out") << int(ZR_ERR_TIMEOUT);
    QTest::newRow("refused") << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_channel_osd::failedReadAndWrite()
{
    QFETCH(int, error);
    Emu::Emulator &emu = Emu::Emulator::instance();
    open();
    const Osd before = held(0);
    child<QLineEdit>("lineEdit_ChannelName")->setText(QStringLiteral("Yard"));
    child<QCheckBox>("checkBox_TimeTitle")->click();
    // Arms a failure for the next SET only, so the later GET and refresh are unaffected by it.
    emu.failNext(ZR_CMD_SET_CHNOSD, error);
    save();
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    // A failed write leaves the device's record untouched, and the form keeps the operator's
    // edits.
    QCOMPARE(held(0), before);
    QCOMPARE(child<QLineEdit>("lineEdit_ChannelName")->text(), QStringLiteral("Yard"));

    // A failed read leaves the form as it was and offers nothing to save or drag.
    emu.failNext(ZR_CMD_GET_CHNOSD, error);
    QTest::mouseClick(child<QPushButton>("pushButton_Refresh"), Qt::LeftButton);
    QCOMPARE(note(), QStringLiteral("K9111_LoadFailed"));
    QVERIFY(!child<QPushButton>("pushButton_Save")->isEnabled());
    QVERIFY(!m_page->overlay()->isEnabled());
    QCOMPARE(child<QLineEdit>("lineEdit_ChannelName")->text(), QStringLiteral("Yard"));
    // The second refresh succeeds and overwrites the form with the device's record. That record
    // still holds "Camera 01", because the failed save stored nothing, and the note is cleared.
    QTest::mouseClick(child<QPushButton>("pushButton_Refresh"), Qt::LeftButton);
    QVERIFY(child<QPushButton>("pushButton_Save")->isEnabled());
    QVERIFY(m_page->overlay()->isEnabled());
    QCOMPARE(child<QLineEdit>("lineEdit_ChannelName")->text(), QStringLiteral("Camera 01"));
    QVERIFY(note().isEmpty());
}

void tst_channel_osd::fisheyeOffersThePage()
{
    // On the fisheye profile the page must still load, with Save and the name enabled and no note.
    open(QStringLiteral("fisheye"));
    QVERIFY(child<QPushButton>("pushButton_Save")->isEnabled());
    QVERIFY(child<QLineEdit>("lineEdit_ChannelName")->isEnabled());
    QVERIFY(note().isEmpty());
}

// These rows bypass the page and send records straight through ZRDeviceIoControl, to check what
// the device itself accepts. Each refused row expects an empty storedName, which the test never
// reads.
void tst_channel_osd::deviceChecksWhatItIsSent_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("timeLeft");
    QTest::addColumn<int>("timeWidth");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("storedName");
    QTest::newRow("a good record") << 0 << QByteArray("Dock") << 10 << 127 << int(ZR_OK) << QByteArray("Dock");
    // 32 bytes is one more than the 31 the field takes in nameIsCutAtACharacter.
    QTest::newRow("a name longer than its field") << 0 << QByteArray(32, 'x') << 10 << 127 << int(ZR_ERR_BAD_ARGUMENT) << QByteArray();
    QTest::newRow("a name that is not UTF-8") << 0 << QByteArray("Dock\xc3") << 10 << 127 << int(ZR_ERR_BAD_ARGUMENT) << QByteArray();
    // A left edge of 600 with width 127 puts the right edge at 727, past the right edge of the
    // picture.
    QTest::newRow("a box across the right edge") << 0 << QByteArray("Dock") << 600 << 127 << int(ZR_ERR_BAD_ARGUMENT) << QByteArray();
    QTest::newRow("a box off the left edge") << 0 << QByteArray("Dock") << -1 << 127 << int(ZR_ERR_BAD_ARGUMENT) << QByteArray();
    QTest::newRow("a box of no width") << 0 << QByteArray("Dock") << 10 << 0 << int(ZR_ERR_BAD_ARGUMENT) << QByteArray();
    // The device accepts the record but keeps channel 2's own name, so the result is ZR_OK while
    // the stored name differs from the one sent.
    QTest::newRow("a fixed name is kept") << kFixedName << QByteArray("Dock") << 10 << 127 << int(ZR_OK) << QByteArray("Camera 03");
}

void tst_channel_osd::deviceChecksWhatItIsSent()
{
    QFETCH(int, channel);
    QFETCH(QByteArray, name);
    QFETCH(int, timeLeft);
    QFETCH(int, timeWidth);
    QFETCH(int, result);
    QFETCH(QByteArray, storedName);
    const Osd before = held(channel);
    Osd sent = before;
    sent.SetChannelName(name);
    // Only the time title's left edge and width vary between rows; its top and bottom are always
    // 20 and 50.
    sent.SetTitleRect(Osd::TimeTitle, CZRPosition{timeLeft, 20, timeLeft + timeWidth, 50});
    QCOMPARE(ZRDeviceIoControl(m_device->handle(), ZR_CMD_SET_CHNOSD, &sent, nullptr, 5000), result);
    const Osd after = held(channel);
    // A refused record must change nothing at all, so the whole record is compared.
    if (result != ZR_OK) {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(after.GetChannelName().utf8(), storedName);
    QCOMPARE(after.GetTitleRect(Osd::TimeTitle), sent.GetTitleRect(Osd::TimeTitle));
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_channel_osd)
#include "tst_channel_osd.moc"
