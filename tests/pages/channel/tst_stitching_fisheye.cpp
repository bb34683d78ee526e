// The image stitching page on the camera and the recorder, and the fish-eye page with its
// dialog and its reading worker on the fish-eye device, driven as an operator drives them.

#include "emulator/EmuFishEye.h"
#include "emulator/Emulator.h"
#include "pages/channel/ChannelImageStitching.h"
#include "pages/channel/FishEye.h"
#include "pages/channel/FishEyeCfgDialog.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

void typeNumber(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Selecting all and sending Backspace empties the field through key events; the digits are
    // then typed, so the field reacts as it would to the operator.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

int storedDistance(const PageFixture &device, int channel = 0)
{
    // Reads the distance the device stores for a channel through the CGI read code, not what the
    // page shows.
    return device.stored<CZRImageStitching>(ZR_CGI_GET_IMAGE_STITCHING, channel).GetDistance();
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

QTableWidget *cameraTable(const QWidget &page)
{
    return PageFixture::child<QTableWidget>(page, "tableWidget");
}

void refresh(const QWidget &page)
{
    QTest::mouseClick(PageFixture::child<QPushButton>(page, "btnRefresh"), Qt::LeftButton);
}

// Lets the device's clock run until the worker's read has ended (the worker may not have
// reached the device yet when the clock first moves).
bool readEnds(const FishEye &page)
{
    // qWaitFor polls the lambda, and each poll moves the manual clock by one answer time, so a
    // worker that reaches the device late still gets its answer; it gives up after 5000 ms.
    return QTest::qWaitFor(
        [&] {
            Emu::Emulator::instance().clock().advance(Emu::FishEyeAnswerMs);
            return !page.isReading();
        },
        5000);
}

// The read ends and the page shows the table.
bool tableArrives(const FishEye &page)
{
    // The rows are filled after the read ends, so a second wait for at least one row follows.
    return readEnds(page) && QTest::qWaitFor([&] { return cameraTable(page)->rowCount() > 0; }, 3000);
}

void doubleClickRow(QTableWidget *table, int row)
{
    // Aims at the centre of the row's second cell; the single click comes before the double click,
    // as a mouse does it.
    const QPoint at = table->visualItemRect(table->item(row, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

void choose(QComboBox *combo, int data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(QString::number(data)));
    // Sets the index without emitting activated; the dialog checks that call this use only the
    // current selection.
    combo->setCurrentIndex(index);
}

CZRFishEyeSingle storedCamera(const PageFixture &device, int row)
{
    const CZRFishEye table = device.stored<CZRFishEye>(ZR_CMD_GET_FISHEYE);
    // A missing row yields a default camera, so comparisons fail on values.
    return table.Get(row) ? *table.Get(row) : CZRFishEyeSingle();
}

bool deviceRestarted(const PageFixture &device)
{
    CZRDeviceInfo info;
    // A restarted device is judged by its answering ZR_ERR_OFFLINE to a device-information query.
    return ZRDeviceIoControl(device.handle(), ZR_CMD_GET_DEVICEINFO, nullptr, &info, 5000) == ZR_ERR_OFFLINE;
}

} // namespace

class tst_stitching_fisheye : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test; the emulator's state is reset so no test sees another's
    // devices, failures or clock.
    void init() { Emu::Emulator::instance().resetAll(); }

    void stitchingShowsTheChannelsRange();
    void stitchingSavesTheTypedDistance_data();
    void stitchingSavesTheTypedDistance();
    void stitchingChannelWithOneSensor();
    void stitchingFailures_data();
    void stitchingFailures();
    void stitchingWebSessionEndsWithThePage();

    void fishEyeListsTheCameras();
    void fishEyeRefreshWhileReadingIsIgnored();
    void fishEyeFailedRead();
    void fishEyeEdit_data();
    void fishEyeEdit();
    void fishEyeMountWithoutDisplayModes();
    void fishEyeUnknownValuesShowNothing();
    void fishEyePageGoesWhileTheWorkerReads();
};

// --- image stitching ------------------------------------------------------------------------------

void tst_stitching_fisheye::stitchingShowsTheChannelsRange()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("ipc")));
    auto page = device.load<ChannelImageStitching>();
    QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_Distance")->text(), QStringLiteral("30"));
    // The label shows this channel's lowest and highest distance; the next test types values on
    // both sides of this range.
    QCOMPARE(PageFixture::child<QLabel>(*page, "label_range")->text(), QStringLiteral("(5~120)"));
    QVERIFY(PageFixture::child<QGroupBox>(*page, "groupDistance")->isEnabled());
    QVERIFY(PageFixture::child<QPushButton>(*page, "btnSave")->isEnabled());
}

void tst_stitching_fisheye::stitchingSavesTheTypedDistance_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("within the range") << "75" << 75;
    QTest::newRow("the channel's maximum") << "120" << 120;
    // Values outside the range are brought to its nearest end before saving, and the field then
    // shows the stored value.
    QTest::newRow("above it: brought to it") << "150" << 120;
    QTest::newRow("below the minimum: brought to it") << "2" << 5;
}

void tst_stitching_fisheye::stitchingSavesTheTypedDistance()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("ipc")));
    auto page = device.load<ChannelImageStitching>();
    typeNumber(PageFixture::child<QLineEdit>(*page, "lineEdit_Distance"), typed);
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(storedDistance(device), stored);
    QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_Distance")->text(), QString::number(stored));
}

void tst_stitching_fisheye::stitchingChannelWithOneSensor()
{
    // The recorder's channels do not stitch: nothing to set, and nothing is sent.
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelImageStitching>();
    QCOMPARE(PageFixture::child<QComboBox>(*page, "comboBox_Channel")->currentText(), QStringLiteral("K6033_Network-1"));
    QVERIFY(!PageFixture::child<QGroupBox>(*page, "groupDistance")->isEnabled());
    QVERIFY(!PageFixture::child<QPushButton>(*page, "btnSave")->isEnabled());
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9151_ChannelPageNotOffered"));
    // The range label differs from the camera's range for this channel.
    QCOMPARE(PageFixture::child<QLabel>(*page, "label_range")->text(), QStringLiteral("(1~200)"));
    PageFixture::clearSent();
    PageFixture::save(*page);
    // Save was disabled, and no write of the stitching setting was sent.
    QCOMPARE(PageFixture::sent(ZR_CGI_SET_IMAGE_STITCHING), 0);
}

void tst_stitching_fisheye::stitchingFailures_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("saveEnabled");
    // A failed read leaves Save disabled; a failed write leaves it enabled for another try.
    QTest::newRow("read") << int(ZR_CGI_GET_IMAGE_STITCHING) << "K9111_LoadFailed" << false;
    QTest::newRow("write") << int(ZR_CGI_SET_IMAGE_STITCHING) << "K0645_SaveFailed" << true;
}

void tst_stitching_fisheye::stitchingFailures()
{
    QFETCH(int, failing);
    QFETCH(QString, note);
    QFETCH(bool, saveEnabled);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("ipc")));
    auto page = device.load<ChannelImageStitching>();
    auto *distance = PageFixture::child<QLineEdit>(*page, "lineEdit_Distance");
    typeNumber(distance, QStringLiteral("64"));
    Emu::Emulator::instance().failNext(failing, ZR_ERR_TIMEOUT);
    // The row's failing command decides whether Refresh or Save triggers it.
    if (failing == ZR_CGI_GET_IMAGE_STITCHING)
        refresh(*page);
    else
        PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), note);
    QCOMPARE(PageFixture::child<QPushButton>(*page, "btnSave")->isEnabled(), saveEnabled);
    // What the operator typed stays on screen; the device keeps its own.
    QCOMPARE(distance->text(), QStringLiteral("64"));
    // 30 is the distance the device held when the page loaded.
    QCOMPARE(storedDistance(device), 30);
}

void tst_stitching_fisheye::stitchingWebSessionEndsWithThePage()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("ipc")));
    auto page = device.load<ChannelImageStitching>();
    // Dropping the page must close exactly one emulator handle.
    const int closedBefore = Emu::Emulator::instance().closedHandles().size();
    page.reset();
    QCOMPARE(Emu::Emulator::instance().closedHandles().size(), closedBefore + 1);
}

// --- fish-eye -------------------------------------------------------------------------------------

void tst_stitching_fisheye::fishEyeListsTheCameras()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("fisheye")));
    // With the clock manual, the device's answer waits until readEnds moves the clock, so the page
    // can be seen mid-read.
    Emu::Emulator::instance().clock().setManual(true);
    auto page = device.load<FishEye>();
    // The device takes its time: the page waits for it without blocking.
    QVERIFY(page->isReading());
    QCOMPARE(cameraTable(*page)->rowCount(), 0);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9168_ReadingCameras"));
    QVERIFY(tableArrives(*page));
    QTableWidget *table = cameraTable(*page);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("K4552_HvIP"));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(rowTexts(table, 0), QStringList({"192.168.1.64", "K6727_Desktop", "K6730_FishEye"}));
    QCOMPARE(rowTexts(table, 1), QStringList({"192.168.1.65", "K6728_Ceiling", "K9163_FishEyeFourPtz"}));
    QCOMPARE(rowTexts(table, 2), QStringList({"192.168.1.66", "K6729_Wall", "K6731_Panoramic"}));
    QTRY_COMPARE(PageFixture::note(*page), QString());
}

void tst_stitching_fisheye::fishEyeRefreshWhileReadingIsIgnored()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("fisheye")));
    Emu::Emulator::instance().clock().setManual(true);
    PageFixture::clearSent();
    auto page = device.load<FishEye>();
    refresh(*page);
    // Both clicks come while the first read is pending; the count below shows they send nothing.
    refresh(*page);
    QVERIFY(tableArrives(*page));
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_FISHEYE), 1);
    // Once the read has ended, Refresh reads again.
    refresh(*page);
    QVERIFY(page->isReading());
    QVERIFY(tableArrives(*page));
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_FISHEYE), 2);
}

void tst_stitching_fisheye::fishEyeFailedRead()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("fisheye")));
    Emu::Emulator::instance().clock().setManual(true);
    auto page = device.load<FishEye>();
    QVERIFY(tableArrives(*page));
    Emu::Emulator::instance().failNext(ZR_CMD_GET_FISHEYE, ZR_ERR_TIMEOUT);
    refresh(*page);
    QVERIFY(readEnds(*page));
    // QTRY_COMPARE because the note is set when the worker's result reaches the page, possibly
    // after the read has ended.
    QTRY_COMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    // The table stays as the last good read left it; Refresh is what is left to do.
    QCOMPARE(cameraTable(*page)->rowCount(), 3);
    QVERIFY(PageFixture::child<QPushButton>(*page, "btnRefresh")->isEnabled());
    refresh(*page);
    QVERIFY(tableArrives(*page));
    QTRY_COMPARE(PageFixture::note(*page), QString());
}

void tst_stitching_fisheye::fishEyeEdit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("mount");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("restartAnswer"); // 0: no question expected
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("storedMount");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<bool>("restarts");
    // Rows give the camera row, the mount and view picked in the dialog, the expected answer to
    // the restart question, whether the write fails, and the expected note, stored values and
    // restart; stored values only matter when no restart happens.
    const int yes = INFRA::MessageBox::Yes, no = INFRA::MessageBox::No;
    QTest::newRow("plain camera: another view") << 0 << 0 << 1 << 0 << false << "K0646_SaveSuccess" << 0 << 1 << false;
    QTest::newRow("plain camera: another mount") << 2 << 0 << 4 << 0 << false << "K0646_SaveSuccess" << 0 << 4 << false;
    QTest::newRow("restart confirmed") << 1 << 1 << 5 << yes << false << "K0646_SaveSuccess" << 1 << 5 << true;
    // Declining sends nothing, so the camera keeps mount 1 and view 2, which the case with nothing
    // changed shows it holds already.
    QTest::newRow("restart declined") << 1 << 1 << 5 << no << false << "" << 1 << 2 << false;
    // Picking the values the camera already holds asks no restart question, yet one write is still
    // sent.
    QTest::newRow("restart camera, nothing changed") << 1 << 1 << 2 << 0 << false << "K0646_SaveSuccess" << 1 << 2 << false;
    QTest::newRow("restart confirmed, write refused") << 1 << 2 << 0 << yes << true << "K0645_SaveFailed" << 1 << 2 << false;
    QTest::newRow("write refused") << 0 << 0 << 1 << 0 << true << "K0645_SaveFailed" << 0 << 0 << false;
}

void tst_stitching_fisheye::fishEyeEdit()
{
    QFETCH(int, row);
    QFETCH(int, mount);
    QFETCH(int, mode);
    QFETCH(int, restartAnswer);
    QFETCH(bool, writeFails);
    QFETCH(QString, note);
    QFETCH(int, storedMount);
    QFETCH(int, storedMode);
    QFETCH(bool, restarts);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("fisheye")));
    Emu::Emulator::instance().clock().setManual(true);
    auto page = device.load<FishEye>();
    QVERIFY(tableArrives(*page));
    if (restartAnswer)
        device.answerNextBox(QStringLiteral("K6113_NeedRestartDevice"), restartAnswer);
    if (writeFails)
        Emu::Emulator::instance().failNext(ZR_CMD_SET_FISHEYE, ZR_ERR_BUSY);
    // Counts the page's noteReboot signals; each restart case expects exactly one.
    QSignalSpy reboots(page.get(), &CommonWidget::noteReboot);
    PageFixture::clearSent();
    DialogResponder dialogs;
    // The handler runs when the dialog opens: it checks the address matches the row's first cell,
    // picks mount and view, and saves.
    dialogs.expect<FishEyeCfgDialog>([&](FishEyeCfgDialog *d) {
        QCOMPARE(PageFixture::child<QLineEdit>(*d, "lineEdit_Address")->text(), rowTexts(cameraTable(*page), row).first());
        choose(PageFixture::child<QComboBox>(*d, "comboBox_Mount"), mount);
        choose(PageFixture::child<QComboBox>(*d, "comboBox_Mode"), mode);
        QTest::mouseClick(PageFixture::child<QPushButton>(*d, "pushButton_Save"), Qt::LeftButton);
    });
    doubleClickRow(cameraTable(*page), row);
    // None left pending means the dialog opened and each queued answer was used.
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(device.boxes().pending(), 0);
    QCOMPARE(PageFixture::note(*page), note);
    QCOMPARE(reboots.count(), restarts ? 1 : 0);
    // Only a declined restart question stops the write; every other case sends exactly one.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_FISHEYE), restartAnswer == INFRA::MessageBox::No ? 0 : 1);
    QCOMPARE(deviceRestarted(device), restarts);
    if (restarts)
        return;
    const CZRFishEyeSingle camera = storedCamera(device, row);
    QCOMPARE(camera.GetMountMode(), storedMount);
    QCOMPARE(camera.GetDisplayMode(), storedMode);
    // Only a successful save starts a new read of the table.
    if (note == QLatin1String("K0646_SaveSuccess")) {
        // The page reads the table again and shows what the device holds.
        QVERIFY(page->isReading());
        QVERIFY(readEnds(*page));
        QTRY_COMPARE(rowTexts(cameraTable(*page), row).at(2), FishEyeCfgDialog::displayText(storedMode));
    }
}

void tst_stitching_fisheye::fishEyeMountWithoutDisplayModes()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("fisheye")));
    Emu::Emulator::instance().clock().setManual(true);
    auto page = device.load<FishEye>();
    QVERIFY(tableArrives(*page));
    PageFixture::clearSent();
    DialogResponder dialogs;
    dialogs.expect<FishEyeCfgDialog>([&](FishEyeCfgDialog *d) {
        auto *modes = PageFixture::child<QComboBox>(*d, "comboBox_Mode");
        auto *save = PageFixture::child<QPushButton>(*d, "pushButton_Save");
        // The first camera's dialog offers these two views while the desktop mount is chosen.
        QCOMPARE(itemTexts(modes), QStringList({"K6730_FishEye", "K6731_Panoramic"}));
        // The wall mount offers this camera nothing to show: there is nothing to save.
        choose(PageFixture::child<QComboBox>(*d, "comboBox_Mount"), CZRFishEyeSingle::Wall);
        QCOMPARE(modes->count(), 0);
        QVERIFY(!save->isEnabled());
        QCOMPARE(PageFixture::child<QLabel>(*d, "label_hint")->text(), QStringLiteral("K9167_NoDisplayModeForMount"));
        // Save is disabled, so the click leaves the dialog open.
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(d->isVisible());
        // The ceiling mount offers every view again.
        choose(PageFixture::child<QComboBox>(*d, "comboBox_Mount"), CZRFishEyeSingle::Ceiling);
        // The ceiling mount lists every view the record type counts.
        QCOMPARE(modes->count(), CZRFishEyeSingle::DisplayModeCount);
        QVERIFY(save->isEnabled());
        QCOMPARE(PageFixture::child<QLabel>(*d, "label_hint")->text(), QString());
        QTest::mouseClick(PageFixture::child<QPushButton>(*d, "pushButton_Cancel"), Qt::LeftButton);
    });
    doubleClickRow(cameraTable(*page), 0);
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_FISHEYE), 0);
    QCOMPARE(PageFixture::note(*page), QString());
    // Cancelling sends nothing, so the first camera keeps the desktop mount.
    QCOMPARE(storedCamera(device, 0).GetMountMode(), int(CZRFishEyeSingle::Desktop));
}

void tst_stitching_fisheye::fishEyeUnknownValuesShowNothing()
{
    // A camera that reports a mount and a view outside the known ones.
    const QJsonObject odd{{"channel", 0}, {"address", "10.0.0.9"}, {"mount", 7}, {"display", 9}, {"masks", QJsonArray{3, 3, 3}}};
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("fisheye"), {{"fisheyeCameras", QJsonArray{odd}}}));
    Emu::Emulator::instance().clock().setManual(true);
    auto page = device.load<FishEye>();
    QVERIFY(tableArrives(*page));
    // Unknown mount and view show as empty cells; the address still shows.
    QCOMPARE(rowTexts(cameraTable(*page), 0), QStringList({"10.0.0.9", "", ""}));
    DialogResponder dialogs;
    dialogs.expect<FishEyeCfgDialog>([&](FishEyeCfgDialog *d) {
        // No mount is chosen for the operator, so none is saved unchosen.
        QCOMPARE(PageFixture::child<QComboBox>(*d, "comboBox_Mount")->currentIndex(), -1);
        QVERIFY(!PageFixture::child<QPushButton>(*d, "pushButton_Save")->isEnabled());
        QTest::mouseClick(PageFixture::child<QPushButton>(*d, "pushButton_Cancel"), Qt::LeftButton);
    });
    doubleClickRow(cameraTable(*page), 0);
    QCOMPARE(dialogs.pending(), 0);
}

void tst_stitching_fisheye::fishEyePageGoesWhileTheWorkerReads()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("fisheye")));
    // While the worker waits for the device.
    auto page = device.load<FishEye>();
    QVERIFY(page->isReading());
    page.reset();
    // After the worker has posted the table, before the page took it.
    page = device.load<FishEye>();
    // Sleeping without processing events lets the worker finish and post its result while the page
    // never receives it.
    while (page->isReading())
        QThread::msleep(5);
    page.reset();
    // Delivers anything the worker posted after its page was destroyed; the test passes if this
    // returns without a crash.
    QCoreApplication::processEvents();
}

QTEST_MAIN(tst_stitching_fisheye)
#include "tst_stitching_fisheye.moc"
