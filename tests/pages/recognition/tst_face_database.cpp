// The face database page as an operator uses it: the libraries of the recorder, searching and
// paging its pictures, adding, changing, deleting, importing and exporting pictures through the
// page's dialogs, modelling followed on the device clock, and the device refusing what it cannot
// keep.

#include "emulator/EmuFaceLibrary.h"
#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "infra/pictureWidget.h"
#include "pages/recognition/FaceDatabase.h"
#include "pages/recognition/FaceDatabaseConfig.h"
#include "pages/recognition/FaceLibrary.h"
#include "pages/recognition/PictureStorage.h"
#include "pages/recognition/importResult.h"
#include "pages/recognition/pictureimport.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetSDK.h"
#include "sdk/facesearch/ZRFaceCodes.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Takes a QObject so it can also search the dialogs that DialogResponder handlers receive.
template<class T> T *child(const QObject &parent, const char *name)
{
    return PageFixture::child<T>(parent, name);
}

void click(const QObject &parent, const char *button)
{
    // Sends a real left click at the button's centre, unlike the ptz tests' click(), which calls
    // QAbstractButton::click() directly.
    QTest::mouseClick(child<QAbstractButton>(parent, button), Qt::LeftButton);
}

Emu::Clock &deviceClock()
{
    // init puts this clock into manual mode, so device-side modelling moves only when a test calls
    // advance().
    return Emu::Emulator::instance().clock();
}

QTableWidget *libraries(const QWidget &page)
{
    return child<QTableWidget>(page, "tableWidget_facedb");
}

QTableWidget *pictures(const QWidget &page)
{
    return child<QTableWidget>(page, "tableWidget_faceinformation");
}

// Returns one entry per row, with an empty string where a cell has no item. The list length always
// equals rowCount, so comparisons with expected lists line up row by row.
QStringList column(QTableWidget *table, int col)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row)
        out << (table->item(row, col) ? table->item(row, col)->text() : QString());
    return out;
}

// A click in a cell of the library table, as the operator clicks the name or an icon.
void clickLibrary(const QWidget &page, int row, int col)
{
    // Clicks at the centre of the cell's visual rectangle in the viewport, so the table's own
    // cell-click handling runs. Tests use column 0 to select a library, column 1 to rename it and
    // column 2 to delete it.
    QTableWidget *table = libraries(page);
    const QRect cell = table->visualRect(table->model()->index(row, col));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void checkRows(const QWidget &page, const QVector<int> &rows)
{
    // Sets column 0's check state directly; the page reads these checks for modify, export and
    // modelling. Every listed row must exist, because item() returns null past the last row.
    for (int row : rows)
        pictures(page)->item(row, 0)->setCheckState(Qt::Checked);
}

QString pageLabel(const QWidget &page)
{
    // The text reads "current/total", for example "1/2" for 51 pictures at 50 per page.
    return child<QLabel>(page, "label_curPageofTotal")->text();
}

// What the device holds, read through a session of its own.
struct DeviceView
{
    // Opens its own session with the page's login, so it reads what the device holds rather than
    // what the page shows. If the open fails, the test fails inside the constructor and the view
    // is left with a session that did not open.
    explicit DeviceView(const CommonWidget &page) { QCOMPARE(session.open(page.loginInfo()), int(ZR_OK)); }

    QStringList libraryNames()
    {
        QVector<FaceLibraryInfo> list;
        // The result of readLibraries is not checked. A failed read simply returns an empty name
        // list.
        FaceLibrary::readLibraries(session.handle(), &list);
        QStringList names;
        for (const FaceLibraryInfo &l : list)
            names << l.name;
        return names;
    }
    QVector<FacePictureEntry> pictures(uint32_t library)
    {
        ZRFaceSearchCriteria c;
        // All criteria start at zero, with modelState and certificateType set to -1. With these
        // values the search returns a whole library, as the count of 51 Staff pictures in
        // addRenameAndDeleteLibraries shows.
        std::memset(&c, 0, sizeof(c));
        c.modelState = -1;
        c.certificateType = -1;
        ZRFacePictureEntry *list = nullptr;
        int count = 0;
        QVector<FacePictureEntry> out;
        // The library is passed as FaceLibrary::maskOf of its id, not as the id itself. A failed
        // search leaves `out` empty.
        if (ZRFaceSearchDatabasePictureListSearch(session.handle(), FaceLibrary::maskOf(library), &c, &list, &count) == ZR_OK)
            for (int i = 0; i < count; ++i)
                out << FacePictureEntry{list[i].pictureId, list[i].modelState, FacePerson::fromRecord(list[i].person)};
        // Freed whether or not the search succeeded. `list` stays null when nothing was returned.
        ZRFaceSearchFree(list);
        return out;
    }
    FacePictureEntry person(uint32_t library, const QString &name)
    {
        // Returns the first entry with that name. The default entry has pictureId 0, which the
        // tests read as "not on the device".
        for (const FacePictureEntry &e : pictures(library))
            if (e.person.name == name)
                return e;
        return FacePictureEntry{};
    }
    QByteArray picture(uint32_t id)
    {
        char *data = nullptr;
        int size = 0;
        ZRFaceSearchDatabaseGetPicture(session.handle(), id, &data, &size);
        // The bytes are copied into the QByteArray before the SDK buffer is freed. A failed read
        // leaves size 0 and an empty array.
        const QByteArray bytes(data, size);
        ZRFaceSearchFree(data);
        return bytes;
    }

    // Owns the view's handle. Tests use it directly for raw SDK calls that bypass the page.
    FaceSearchSession session;
};

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encodes the image in memory in the named format ("PNG", "JPG" or "BMP"). Tests pass these
    // bytes to files or straight to the device.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage face(int w = 80, int h = 100)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    // The path is returned whether or not the write succeeded. Tests also write non-picture bytes
    // through this helper.
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Picks several files in the open file dialog, as the operator does.
void answerFiles(const QString &folder, const QStringList &names)
{
    // The single-shot timer runs after the caller's next click has opened the file dialog and its
    // modal loop is running. It must therefore be queued before that click.
    QTimer::singleShot(0, [folder, names] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no file dialog open");
        dialog->setDirectory(folder);
        QStringList quoted;
        // Several files are typed into the dialog's name field as quoted names separated by
        // spaces, such as "Bob.png" "Cy.bmp". Qt's widget-based QFileDialog reads that as a
        // multiple selection.
        for (const QString &n : names)
            quoted << QLatin1Char('"') + n + QLatin1Char('"');
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        // accept() is reached through QDialog, where it is public. The virtual call still runs
        // QFileDialog's own accept, which reads the typed names.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// The progress dialog run to its end (the device clock moved on as far as `advanceMs`), then
// confirmed.
void confirmWhenOver(DialogResponder &dialogs, int advanceMs = 0)
{
    // Registers a handler for the next importResult dialog. It moves the device clock, waits up to
    // 10 seconds for the confirm button to become enabled, which marks the end of the job, and
    // then clicks it. An advance of 0 suits jobs that end without the clock moving.
    dialogs.expect<importResult>([advanceMs](importResult *d) {
        deviceClock().advance(advanceMs);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(*d, "pushButton")->isEnabled(), 10000);
        click(*d, "pushButton");
    });
}

// Texts of the language in use, for the file names of an import.
class English final : public QTranslator
{
public:
    QString translate(const char *, const char *key, const char *, int) const override
    {
        // Only these four keys are mapped. Any other key yields an empty string, which Qt treats
        // as untranslated, so that key stays as it is. Import file names must therefore use words
        // such as "Female" or "ID Card" to be understood.
        static const QHash<QByteArray, QString> texts{
            {"K6833_Male", "Male"}, {"K6834_Female", "Female"}, {"K6847_IDCard", "ID Card"}, {"K6848_Passport", "Passport"}};
        return texts.value(key);
    }
    bool isEmpty() const override { return false; }
};

// Ids of the recorder's Staff, Visitors and Blocked libraries as the tests use them. The first
// test checks the first two through currentLibrary().
constexpr uint32_t kStaff = 2;
constexpr uint32_t kVisitors = 5;
constexpr uint32_t kBlocked = 33;

// Replaces the emulator's libraries with one library, id 7 named "Test", holding exactly the given
// persons. Used where a test needs full control over the pictures.
QJsonObject libraryOf(const QJsonArray &persons)
{
    return QJsonObject{{"faceLibraries", QJsonObject{{"versionFlag", 1},
                                                      {"libraries", QJsonArray{QJsonObject{{"id", 7}, {"name", "Test"}, {"persons", persons}}}}}}};
}

} // namespace

class tst_face_database : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts from the emulator's reset state, a clock that moves only on demand, and
        // zeroed counts of sent commands.
        Emu::Emulator::instance().resetAll();
        deviceClock().setManual(true);
        PageFixture::clearSent();
    }
    void cleanup()
    {
        // Returns the clock to real time and ends hostile mode even after a test has failed
        // midway, so neither setting carries into the next test.
        deviceClock().setManual(false);
        Emu::Emulator::instance().setHostile(false);
    }

    // The recorder's three libraries; the first one's 51 pictures make two pages.
    void loadShowsLibrariesAndPagesThePictures()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        QCOMPARE(column(libraries(*page), 0), (QStringList{"Staff", "Visitors", "Blocked"}));
        QCOMPARE(page->currentLibrary(), kStaff);
        // 51 Staff pictures at 50 per page: page 1 holds 50 rows and page 2 the remaining one.
        QCOMPARE(pictures(*page)->rowCount(), 50);
        QCOMPARE(pageLabel(*page), QStringLiteral("1/2"));
        QVERIFY(!child<QPushButton>(*page, "pushButton_prePage")->isEnabled());
        click(*page, "pushButton_nextPage");
        QCOMPARE(pageLabel(*page), QStringLiteral("2/2"));
        QCOMPARE(pictures(*page)->rowCount(), 1);
        QVERIFY(!child<QPushButton>(*page, "pushButton_nextPage")->isEnabled());
        // Tiles: one per picture, scaled into 150 x 150 keeping its shape (the pictures are 96 x 120).
        click(*page, "toolButton_picture");
        auto *tiles = child<QListWidget>(*page, "listWidget_facepictureinformation");
        // The tile view shows only the current page, so page 2 gives a single tile.
        QCOMPARE(tiles->count(), 1);
        const auto *tile = qobject_cast<pictureWidget *>(tiles->itemWidget(tiles->item(0)));
        QCOMPARE(tile->caption(), QStringLiteral("Li 051"));
        // The scale factor is 150 / 120 = 1.25 to fit the height. The width becomes 96 x 1.25 =
        // 120, giving 120 x 150.
        QCOMPARE(tile->picture().size(), QSize(120, 150));
        // Jumps stay within the pages.
        auto *jump = child<QLineEdit>(*page, "lineEdit_jumpPage");
        // "0", "3" (past the last of 2 pages) and empty text all leave the jump button disabled.
        // "1" enables it.
        for (const char *typed : {"0", "3", ""}) {
            jump->setText(QLatin1String(typed));
            QVERIFY2(!child<QPushButton>(*page, "pushButton_jumpOK")->isEnabled(), typed);
        }
        jump->setText(QStringLiteral("1"));
        click(*page, "pushButton_jumpOK");
        QCOMPARE(pageLabel(*page), QStringLiteral("1/2"));
        // A library of two pictures has one page.
        clickLibrary(*page, 1, 0);
        QCOMPARE(page->currentLibrary(), kVisitors);
        QCOMPARE(pageLabel(*page), QStringLiteral("1/1"));
        QVERIFY(!child<QPushButton>(*page, "pushButton_nextPage")->isEnabled());
    }

    void fiftyPicturesMakeOnePage()
    {
        QJsonArray persons;
        for (int i = 0; i < 50; ++i)
            persons << QJsonObject{{"name", QStringLiteral("P%1").arg(i)}};
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), libraryOf(persons)));
        auto page = f.load<FaceDatabase>();
        // Exactly 50 pictures still make one page. Pages are count / 50 rounded up, so 50 gives 1
        // and 51 gives 2.
        QCOMPARE(pageLabel(*page), QStringLiteral("1/1"));
        QVERIFY(!child<QPushButton>(*page, "pushButton_nextPage")->isEnabled());
    }

    // The device's block is outside input: at most four libraries, names within their field.
    void hostileDeviceIsReadWithinBounds()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        // Hostile mode is set after open and before load, so the page's very first read receives
        // the emulator's out-of-range block.
        Emu::Emulator::instance().setHostile(true);
        auto page = f.load<FaceDatabase>();
        // However many libraries the block claims, the page shows at most the SDK maximum.
        QCOMPARE(libraries(*page)->rowCount(), ZR_FACE_MAX_DATABASES);
        for (const QString &name : column(libraries(*page), 0))
            QCOMPARE(name.toUtf8().size(), ZR_FACE_DATABASE_NAME_FIELD);
        for (const QString &name : column(pictures(*page), 1))
            QVERIFY(name.toUtf8().size() <= ZR_FACE_NAME_FIELD);
    }

    void failedReadLeavesNothingToDo()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        // Only the page's first library search fails; the refresh below succeeds.
        Emu::Emulator::instance().failNext(ZR_FACE_DATABASE_SEARCH, ZR_ERR_TIMEOUT);
        auto page = f.load<FaceDatabase>();
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        QCOMPARE(libraries(*page)->rowCount(), 0);
        // While nothing was read, adding a library and importing stay disabled.
        QVERIFY(!child<QToolButton>(*page, "toolButton_addfaceDB")->isEnabled());
        QVERIFY(!child<QPushButton>(*page, "pushButton_import")->isEnabled());
        click(*page, "btn_refresh");
        QCOMPARE(libraries(*page)->rowCount(), 3);
        QVERIFY(child<QToolButton>(*page, "toolButton_addfaceDB")->isEnabled());
    }

    // One session serves the page through every reload, and goes with it.
    void oneSessionPerPage()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        // Two more reloads on top of the one load() did. Every library search in the log must
        // still use a single handle.
        page->initData();
        page->initData();
        QSet<ZRHandle> handles;
        for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
            if (c.code == ZR_FACE_DATABASE_SEARCH)
                handles << c.handle;
        QCOMPARE(handles.size(), 1);
        page.reset();
        // Once the page is gone, that handle is no longer open on the emulator.
        QVERIFY(!Emu::Emulator::instance().isOpen(*handles.begin()));
    }

    // The device reports models of an older algorithm: the page offers to model every library
    // again; the job is followed to its end.
    void remodelEveryLibrary()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        // The frame shows as soon as the page loads, but loading alone sends no remodel command.
        QVERIFY(child<QFrame>(*page, "frame_remodel")->isVisible());
        QCOMPARE(PageFixture::sent(ZR_FACE_MODELING_EX), 0);
        DialogResponder dialogs;
        // 54 is the number of pictures in all, 51 Staff, 2 Visitors and 1 Blocked as other tests
        // count them. Advancing 54 model times lets the whole job end before the button is
        // clicked.
        confirmWhenOver(dialogs, 54 * Emu::DefaultFaceModelMs);
        click(*page, "pushButton_remodel");
        QCOMPARE(dialogs.titles(), QStringList{"K6953_Remodel"});
        // The placeholders are filled with replace: 50 modelled and 4 failed, 54 in all.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9434_ModelingDone").replace(QLatin1String("%1"), "50").replace(QLatin1String("%2"), "4"));
        QVERIFY(!child<QFrame>(*page, "frame_remodel")->isVisible());
        // A freshly loaded page also hides the frame, so the state comes from the device and not
        // from the first page.
        auto fresh = f.load<FaceDatabase>();
        QVERIFY(!child<QFrame>(*fresh, "frame_remodel")->isVisible());
    }

    void libraryNameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("empty") << "" << "K6978_EmptyName";
        QTest::newRow("space") << "Night shift" << "K6977_SpaceExist";
        // Each é takes 2 bytes in UTF-8, so 16 of them make 32 bytes, one more than the 31
        // accepted in addRenameAndDeleteLibraries.
        QTest::newRow("32 bytes") << QString(16, QChar(0x00E9)) << "K9432_NameTooLong";
    }
    // Refused in the dialog; nothing reaches the device.
    void libraryNameRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        DialogResponder dialogs;
        dialogs.expect<FaceDatabaseConfig>([&](FaceDatabaseConfig *d) {
            child<QLineEdit>(*d, "lineEdit_facedb")->setText(name);
            click(*d, "pushButton_confirm");
            // The tip names the refusal and the dialog stays open. Only Cancel closes it.
            QCOMPARE(child<QLabel>(*d, "label_tip")->text(), tip);
            QVERIFY(d->isVisible());
            click(*d, "pushButton_cancel");
        });
        click(*page, "toolButton_addfaceDB");
        // Zero pending handlers shows the dialog did open and its handler ran.
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(PageFixture::sent(ZR_FACE_DATABASE_ADD), 0);
    }

    void addRenameAndDeleteLibraries()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        DeviceView device(*page);
        // Builds a dialog handler that types the given name and confirms. Each expect below queues
        // one for the next dialog.
        auto named = [](const QString &name) {
            return [name](FaceDatabaseConfig *d) {
                child<QLineEdit>(*d, "lineEdit_facedb")->setText(name);
                click(*d, "pushButton_confirm");
            };
        };
        DialogResponder dialogs;
        // A taken name never reaches the device.
        dialogs.expect<FaceDatabaseConfig>(named(QStringLiteral("Visitors")));
        f.answerNextBox(QStringLiteral("K6969_NameAlreadyExist"), INFRA::MessageBox::Ok);
        click(*page, "toolButton_addfaceDB");
        // The page refuses the taken name itself, so no add command reaches the device.
        QCOMPARE(PageFixture::sent(ZR_FACE_DATABASE_ADD), 0);
        // Up to 31 bytes, any script.
        const QString guests = QString::fromUtf8("Gäste-Ost-Flügel-2024");
        dialogs.expect<FaceDatabaseConfig>(named(guests));
        f.answerNextBox(QStringLiteral("K0646_SaveSuccess"), INFRA::MessageBox::Ok);
        click(*page, "toolButton_addfaceDB");
        // The new library is appended after the three already there, giving the four the device
        // allows.
        QCOMPARE(device.libraryNames(), (QStringList{"Staff", "Visitors", "Blocked", guests}));
        QCOMPARE(libraries(*page)->rowCount(), 4);
        // A fifth is refused before the device is asked.
        dialogs.expect<FaceDatabaseConfig>(named(QStringLiteral("Fifth")));
        f.answerNextBox(QStringLiteral("K6968_FaceDatabaseLimited"), INFRA::MessageBox::Ok);
        click(*page, "toolButton_addfaceDB");
        // The count is still 1. Only the accepted add above reached the device; the fifth was
        // stopped by the page.
        QCOMPARE(PageFixture::sent(ZR_FACE_DATABASE_ADD), 1);
        // Rename through the edit icon, the old name offered.
        dialogs.expect<FaceDatabaseConfig>([](FaceDatabaseConfig *d) {
            QCOMPARE(child<QLineEdit>(*d, "lineEdit_facedb")->text(), QStringLiteral("Visitors"));
            child<QLineEdit>(*d, "lineEdit_facedb")->setText(QStringLiteral("Guests"));
            click(*d, "pushButton_confirm");
        });
        f.answerNextBox(QStringLiteral("K0646_SaveSuccess"), INFRA::MessageBox::Ok);
        // Column 1 of row 1 is the edit icon of Visitors, and the dialog opens with its current
        // name.
        clickLibrary(*page, 1, 1);
        QCOMPARE(device.libraryNames().at(1), QStringLiteral("Guests"));
        // Delete asks first; Cancel keeps the library and its pictures.
        f.answerNextBox(QStringLiteral("K6971_SureToDelete"), INFRA::MessageBox::Cancel);
        // Column 2 of row 0 is Staff's delete icon. After Cancel, all 51 pictures are still on the
        // device.
        clickLibrary(*page, 0, 2);
        QCOMPARE(device.pictures(kStaff).size(), 51);
        f.answerNextBox(QStringLiteral("K6971_SureToDelete"), INFRA::MessageBox::Ok);
        f.answerNextBox(QStringLiteral("K0646_SaveSuccess"), INFRA::MessageBox::Ok);
        clickLibrary(*page, 0, 2);
        // Deleting the library also removes its pictures on the device, so the search returns
        // none.
        QCOMPARE(device.libraryNames(), (QStringList{"Guests", "Blocked", guests}));
        QCOMPARE(device.pictures(kStaff).size(), 0);
        // The page's table is reloaded to match the device's list.
        QCOMPARE(column(libraries(*page), 0), device.libraryNames());
        QCOMPARE(dialogs.pending(), 0);
    }

    // The device's own rules for libraries, whatever a client sends.
    void deviceChecksLibraries_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        // "fifth" first adds a fourth library and then one more under the given name. "busy"
        // starts modelling before the delete, and "unknown" deletes an id that does not exist.
        QTest::newRow("add") << "add" << "Night" << int(ZR_OK);
        QTest::newRow("add a taken name") << "add" << "Staff" << int(ZR_ERR_FAILED);
        QTest::newRow("add 32 bytes") << "add" << QString(32, QLatin1Char('n')) << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("add empty") << "add" << "" << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("add a fifth") << "fifth" << "Night" << int(ZR_ERR_FAILED);
        QTest::newRow("rename to a taken name") << "rename" << "Blocked" << int(ZR_ERR_FAILED);
        QTest::newRow("rename to its own name") << "rename" << "Staff" << int(ZR_OK);
        QTest::newRow("delete while modelled") << "busy" << "" << int(ZR_ERR_BUSY);
        QTest::newRow("delete unknown") << "unknown" << "" << int(ZR_ERR_NOT_FOUND);
    }
    void deviceChecksLibraries()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(int, result);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        DeviceView device(*page);
        const ZRHandle h = device.session.handle();
        int rc = ZR_OK;
        if (call == QLatin1String("fifth")) {
            // Three libraries plus "Fourth" make four, so the add that follows is the fifth.
            QCOMPARE(ZRFaceSearchDatabaseAdd(h, "Fourth", 0), int(ZR_OK));
            rc = ZRFaceSearchDatabaseAdd(h, name.toUtf8().constData(), 0);
        } else if (call == QLatin1String("add")) {
            rc = ZRFaceSearchDatabaseAdd(h, name.toUtf8().constData(), 0);
        } else if (call == QLatin1String("rename")) {
            ZRFaceDatabaseRecord record{};
            record.id = kStaff;
            // qstrncpy stops at the field size and always terminates the string, so the name
            // cannot run over the field.
            qstrncpy(record.name, name.toUtf8().constData(), sizeof(record.name));
            rc = ZRFaceSearchDatabaseModify(h, &record);
        } else if (call == QLatin1String("busy")) {
            // Modelling Staff starts and, with the clock held, does not end. A second job on
            // Visitors is refused as busy, and deleting Staff meets the same answer.
            QCOMPARE(ZRFaceSearchDatabaseModeling(h, kStaff, nullptr, 0), int(ZR_OK));
            QCOMPARE(ZRFaceSearchDatabaseModeling(h, kVisitors, nullptr, 0), int(ZR_ERR_BUSY));
            rc = ZRFaceSearchDatabaseDelete(h, kStaff);
        } else {
            // Id 9 matches none of the three libraries.
            rc = ZRFaceSearchDatabaseDelete(h, 9);
        }
        // Comparing error names gives a readable message when the codes differ.
        QCOMPARE(ZRErrorName(rc), ZRErrorName(result));
        // Whatever the call did, the device holds no more libraries than its maximum.
        QVERIFY(device.libraryNames().size() <= ZR_FACE_MAX_DATABASES);
    }

    void failedLibraryWriteSaysSo()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        // The delete command fails once. The page raises the failure box after the confirmation,
        // and row 2 (Blocked) stays on the device.
        Emu::Emulator::instance().failNext(ZR_FACE_DATABASE_DELETE, ZR_ERR_FAILED);
        f.answerNextBox(QStringLiteral("K6971_SureToDelete"), INFRA::MessageBox::Ok);
        f.answerNextBox(QStringLiteral("K0645_SaveFailed"), INFRA::MessageBox::Ok);
        clickLibrary(*page, 2, 2);
        QCOMPARE(DeviceView(*page).libraryNames().size(), 3);
    }

    void searchCriteria_data()
    {
        QTest::addColumn<int>("library");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("names");
        // Row 1 is Visitors with two persons and row 2 is Blocked with one. Each case sets one
        // criterion and lists the names expected in column 1.
        QTest::newRow("name contains") << 1 << "lineEdit_name" << QVariant("lee") << QStringList{"Ann Lee"};
        QTest::newRow("female") << 1 << "comboBox_sex" << QVariant(2) << QStringList{"Ann Lee"};
        QTest::newRow("not modelled") << 1 << "comboBox_modeling_state" << QVariant(0) << QStringList{"Tom Baker"};
        QTest::newRow("passport") << 1 << "comboBox_certificatetype" << QVariant(3) << QStringList{"Tom Baker"};
        QTest::newRow("city") << 1 << "lineEdit_city" << QVariant("river") << QStringList{"Tom Baker"};
        // The value is the range's start. The end is fixed in the test body, and only one of the
        // two Visitors persons was born within the range.
        QTest::newRow("born 1985 to 1995") << 1 << "birthday" << QVariant(QDate(1985, 1, 1)) << QStringList{"Ann Lee"};
        // No criterion is entered. Only the switch to the library at row 2 decides the result.
        QTest::newRow("library 33 by bit 1") << 2 << "" << QVariant() << QStringList{"Max Grey"};
        QTest::newRow("nothing matches") << 2 << "lineEdit_contactinformation" << QVariant("999") << QStringList{};
    }
    void searchCriteria()
    {
        QFETCH(int, library);
        QFETCH(QString, widget);
        QFETCH(QVariant, value);
        QFETCH(QStringList, names);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        clickLibrary(*page, library, 0);
        click(*page, "pushButton_more");
        const QByteArray name = widget.toLatin1();
        // The widget name decides how the value is entered. The birthday range uses its check box
        // and two dates, combo boxes are set by item data, and line edits by typed keys. An empty
        // name enters nothing.
        if (widget == QLatin1String("birthday")) {
            child<QAbstractButton>(*page, "checkBox_birthdayRange")->click();
            child<QDateEdit>(*page, "dateTimeEdit_birthdaystart")->setDate(value.toDate());
            child<QDateEdit>(*page, "dateTimeEdit_birthdayend")->setDate(QDate(1995, 12, 31));
        } else if (name.startsWith("comboBox")) {
            auto *combo = child<QComboBox>(*page, name.constData());
            combo->setCurrentIndex(combo->findData(value));
        } else if (!name.isEmpty()) {
            QTest::keyClicks(child<QLineEdit>(*page, name.constData()), value.toString());
        }
        click(*page, "pushButton_search");
        QCOMPARE(column(pictures(*page), 1), names);
        // The no-data note appears only when the search found nothing; otherwise the note is
        // empty.
        QCOMPARE(PageFixture::note(*page), names.isEmpty() ? QStringLiteral("K0622_NoData") : QString());
        // Reset clears the criteria: the whole library again.
        click(*page, "pushButton_reset");
        click(*page, "pushButton_search");
        // After reset, Visitors shows its 2 pictures and Blocked its 1.
        QCOMPARE(pictures(*page)->rowCount(), library == 2 ? 1 : 2);
    }

    // Added through the dialog's own buttons: refusals stay in the dialog; a PNG goes as JPEG.
    void addOnePicture()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        clickLibrary(*page, 1, 0);
        QTemporaryDir dir;
        const QString png = writeFile(dir, QStringLiteral("new.png"), encoded(face(), "PNG"));
        DialogResponder dialogs;
        dialogs.expect<PictureStorage>([&](PictureStorage *d) {
            // The dialog opens on the library chosen on the page.
            QCOMPARE(child<QComboBox>(*d, "comboBoxFaceDatabase")->currentText(), QStringLiteral("Visitors"));
            // Refusals come in a fixed order: an empty name, then a missing picture, then the
            // name's length. The picture is asked for before the overlong name is reported.
            click(*d, "pushButton_confirm");
            QCOMPARE(child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K6978_EmptyName"));
            // 22 letters of three bytes each do not fit the 64-byte field.
            child<QLineEdit>(*d, "lineEdit_name")->setText(QString(22, QChar(0x674E)));
            click(*d, "pushButton_confirm");
            QCOMPARE(child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K9428_PictureRequired"));
            // The file dialog's answer is queued before the upload button opens it.
            PageFixture::answerFileDialog(png);
            click(*d, "pushButton_upload");
            click(*d, "pushButton_confirm");
            QCOMPARE(child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K9426_TextTooLong").arg("K3189_Name"));
            child<QLineEdit>(*d, "lineEdit_name")->setText(QStringLiteral("Eva Kim"));
            auto *sex = child<QComboBox>(*d, "comboBox_sex");
            // Sex and certificate type are picked by item data, both 2. The device view reads the
            // same numbers back.
            sex->setCurrentIndex(sex->findData(2));
            child<QAbstractButton>(*d, "checkBox_birthday")->click();
            child<QDateEdit>(*d, "dateTimeEdit_birthday")->setDate(QDate(1992, 3, 4));
            auto *type = child<QComboBox>(*d, "comboBox_certificatetype");
            type->setCurrentIndex(type->findData(2));
            child<QLineEdit>(*d, "lineEdit_certificatenumber")->setText(QStringLiteral("ID-7"));
            click(*d, "pushButton_confirm");
        });
        click(*page, "pushButton_addpicture");
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        DeviceView device(*page);
        const FacePictureEntry added = device.person(kVisitors, QStringLiteral("Eva Kim"));
        QVERIFY(added.pictureId);
        QCOMPARE(added.person.sex, 2);
        QCOMPARE(added.person.birthday, QDate(1992, 3, 4));
        QCOMPARE(added.person.certificateType, 2);
        QCOMPARE(added.person.certificateNumber, QStringLiteral("ID-7"));
        // A newly added picture arrives on the device unmodelled.
        QCOMPARE(added.modelState, int(ZR_FACE_NOT_MODELED));
        // The device holds the re-encoded picture, not the PNG file's bytes as chosen.
        QVERIFY(device.picture(added.pictureId).startsWith("\xFF\xD8\xFF"));
        // The page's list is read again after the add and shows the new person.
        QVERIFY(column(pictures(*page), 1).contains(QStringLiteral("Eva Kim")));
    }

    // What the device takes: a JPEG face within its bounds, and a person whose fields it knows.
    void deviceChecksWhatItIsGiven_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        // One valid JPEG shared by the cases that vary only the person's fields.
        const QByteArray jpeg = encoded(face(), "JPG");
        // A leap-day birthday and certificate type 4 are accepted.
        QTest::newRow("jpeg") << jpeg << 1 << QDate(1980, 2, 29) << 4 << int(ZR_OK);
        QTest::newRow("png bytes") << encoded(face(), "PNG") << 1 << QDate() << 0 << int(ZR_ERR_BAD_DATA);
        // The bytes begin as the prefix used elsewhere but are not a picture, and the device
        // refuses them as bad data.
        QTest::newRow("not a picture") << QByteArray("\xFF\xD8\xFF garbage", 12) << 1 << QDate() << 0 << int(ZR_ERR_BAD_DATA);
        QTest::newRow("too small") << encoded(face(16, 16), "JPG") << 1 << QDate() << 0 << int(ZR_ERR_BAD_ARGUMENT);
        // The prefix plus the maximum size makes three bytes too many.
        QTest::newRow("too large") << QByteArray("\xFF\xD8\xFF", 3) + QByteArray(ZR_FACE_PICTURE_MAX_BYTES, 'x') << 1
                                   << QDate() << 0 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("no picture") << QByteArray() << 1 << QDate() << 0 << int(ZR_ERR_BAD_ARGUMENT);
        // Sex 3, certificate type 5 and a birthday after today are each refused as bad arguments.
        QTest::newRow("sex 3") << jpeg << 3 << QDate() << 0 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("type 5") << jpeg << 1 << QDate() << 5 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("born tomorrow") << jpeg << 1 << QDate::currentDate().addDays(1) << 0 << int(ZR_ERR_BAD_ARGUMENT);
    }
    void deviceChecksWhatItIsGiven()
    {
        QFETCH(QByteArray, picture);
        QFETCH(int, sex);
        QFETCH(QDate, birthday);
        QFETCH(int, type);
        QFETCH(int, result);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        DeviceView device(*page);
        FacePerson person;
        person.name = QStringLiteral("Probe");
        person.sex = sex;
        person.birthday = birthday;
        person.certificateType = type;
        person.database = kVisitors;
        ZRFacePersonInfo record;
        QVERIFY(person.toRecord(&record, nullptr));
        // The add goes straight to the SDK with the page's record conversion, skipping the
        // dialog's checks, so only the device judges the input.
        QCOMPARE(ZRErrorName(ZRFaceSearchFacePictureAdd(device.session.handle(), &record, picture.size(), picture.constData(), 0)),
                 ZRErrorName(result));
        // A picture is stored exactly when the add succeeded.
        QCOMPARE(device.person(kVisitors, QStringLiteral("Probe")).pictureId != 0, result == ZR_OK);
    }

    void modifyNeedsOneCheckedPicture()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        clickLibrary(*page, 1, 0);
        // With nothing ticked, and again with two rows ticked, the page asks for exactly one
        // picture.
        click(*page, "pushButton_modify");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9420_SelectOnePicture"));
        checkRows(*page, {0, 1});
        click(*page, "pushButton_modify");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9420_SelectOnePicture"));
        pictures(*page)->item(1, 0)->setCheckState(Qt::Unchecked);
        DialogResponder dialogs;
        dialogs.expect<PictureStorage>([](PictureStorage *d) {
            QCOMPARE(child<QLineEdit>(*d, "lineEdit_name")->text(), QStringLiteral("Ann Lee"));
            QCOMPARE(child<QDateEdit>(*d, "dateTimeEdit_birthday")->date(), QDate(1990, 1, 2));
            // The library combo is disabled, so a modified picture stays in its library.
            QVERIFY(!child<QComboBox>(*d, "comboBoxFaceDatabase")->isEnabled());
            child<QLineEdit>(*d, "lineEdit_city")->setText(QStringLiteral("Hillview"));
            click(*d, "pushButton_confirm");
        });
        DeviceView device(*page);
        // Reads the stored bytes before the change so they can be compared afterwards.
        const QByteArray before = device.picture(device.person(kVisitors, QStringLiteral("Ann Lee")).pictureId);
        click(*page, "pushButton_modify");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const FacePictureEntry after = device.person(kVisitors, QStringLiteral("Ann Lee"));
        QCOMPARE(after.person.city, QStringLiteral("Hillview"));
        // The contact was not touched in the dialog, so it keeps its stored value.
        QCOMPARE(after.person.contact, QStringLiteral("555-0101"));
        // No new picture chosen: the stored one and its model stay.
        QCOMPARE(device.picture(after.pictureId), before);
        QCOMPARE(after.modelState, int(ZR_FACE_MODELED));
        // The change goes to the device as exactly one modify command.
        QCOMPARE(PageFixture::sent(ZR_FACE_PICTURE_MODIFY), 1);
    }

    // Deleting pictures asks first; from the tile view the selected tiles count.
    void deleteAsksFirst()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        // Nothing is selected yet, so the page only notes it and asks nothing.
        click(*page, "pushButton_delete");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9421_SelectPictures"));
        click(*page, "toolButton_picture");
        auto *tiles = child<QListWidget>(*page, "listWidget_facepictureinformation");
        // In the tile view, clicking tiles 0 and 2 selects them, and the question counts 2
        // pictures.
        for (int i : {0, 2})
            QTest::mouseClick(tiles->itemWidget(tiles->item(i)), Qt::LeftButton);
        const QString ask = QStringLiteral("K9422_DeletePicturesTip").arg(2);
        f.answerNextBox(ask, INFRA::MessageBox::Cancel);
        click(*page, "pushButton_delete");
        QCOMPARE(PageFixture::sent(ZR_FACE_PICTURE_DELETE), 0);
        f.answerNextBox(ask, INFRA::MessageBox::Ok);
        click(*page, "pushButton_delete");
        DeviceView device(*page);
        // 51 - 2 = 49 pictures remain in Staff.
        QCOMPARE(device.pictures(kStaff).size(), 49);
        QVERIFY(!device.person(kStaff, QStringLiteral("Li 001")).pictureId);
        QVERIFY(!device.person(kStaff, QStringLiteral("Zhang 003")).pictureId);
        // 49 pictures fit on one page of 50, so the page label drops to 1/1.
        QCOMPARE(pageLabel(*page), QStringLiteral("1/1"));
    }

    void fileNamesDescribePersons_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("contact");
        // The file name is split on '_' into name, sex word, birthday as year-month-day and
        // further parts. Words are read in the installed language, so "Female" gives sex 2 and "ID
        // Card" gives certificate type 2.
        QTest::newRow("every part") << "/in/Ann_Female_1990-01-02_North_Harbor_ID Card_77_555.jpg" << "Ann" << 2
                                    << QDate(1990, 1, 2) << 2 << "555";
        QTest::newRow("name only") << "/in/Bob.png" << "Bob" << 0 << QDate() << 0 << "";
        // Everything from the first dot onwards is dropped, "_Male" included, so sex stays 0.
        QTest::newRow("cut at the first dot") << "/in/Dr.Who_Male.jpg" << "Dr" << 0 << QDate() << 0 << "";
        // An invalid month drops the birthday but keeps the sex read before it, as does a date
        // with only two numbers.
        QTest::newRow("month 13") << "/in/Cy_Male_1990-13-02.jpg" << "Cy" << 1 << QDate() << 0 << "";
        QTest::newRow("two numbers") << "/in/Cy_Male_1990-02.jpg" << "Cy" << 1 << QDate() << 0 << "";
        // "Weiblich" is not the installed language's word, so sex stays 0 while the date is still
        // read.
        QTest::newRow("not the language's word") << "/in/Di_Weiblich_1990-02-03.jpg" << "Di" << 0 << QDate(1990, 2, 3) << 0 << "";
    }
    void fileNamesDescribePersons()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(int, sex);
        QFETCH(QDate, birthday);
        QFETCH(int, type);
        QFETCH(QString, contact);
        English english;
        // Installed only around the parse, so other tests see the keys untranslated.
        QCoreApplication::installTranslator(&english);
        const FacePerson p = FacePerson::fromFileName(file);
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(p.name, name);
        QCOMPARE(p.sex, sex);
        QCOMPARE(p.birthday, birthday);
        QCOMPARE(p.certificateType, type);
        QCOMPARE(p.contact, contact);
    }

    // Import through its dialogs: every file counted, the list searched again afterwards.
    void importNamedFiles()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        clickLibrary(*page, 1, 0);
        QTemporaryDir dir;
        // Five files: three readable pictures in three formats, one that is not a picture, and one
        // 8 x 8 picture.
        writeFile(dir, QStringLiteral("Ann2_Female_1991-05-06.jpg"), encoded(face(), "JPG"));
        writeFile(dir, QStringLiteral("Bob.png"), encoded(face(), "PNG"));
        writeFile(dir, QStringLiteral("Cy.bmp"), encoded(face(), "BMP"));
        writeFile(dir, QStringLiteral("broken.jpg"), QByteArray("not a picture"));
        writeFile(dir, QStringLiteral("tiny.jpg"), encoded(face(8, 8), "JPG"));
        English english;
        QCoreApplication::installTranslator(&english);
        DialogResponder dialogs;
        dialogs.expect<pictureimport>([&](pictureimport *d) {
            QCOMPARE(child<QLabel>(*d, "label_information")->text(), QStringLiteral("K7013_FileNotSelected"));
            QVERIFY(!child<QPushButton>(*d, "pushButton_confirm")->isEnabled());
            // The file answer is queued before the browse button opens the dialog.
            answerFiles(dir.path(), {"Ann2_Female_1991-05-06.jpg", "Bob.png", "Cy.bmp", "broken.jpg", "tiny.jpg"});
            click(*d, "pushButton_browse");
            QCOMPARE(child<QLabel>(*d, "label_information")->text(), QStringLiteral("K7016_FileSelectedNumber(5)"));
            click(*d, "pushButton_confirm");
        });
        dialogs.expect<importResult>([](importResult *d) {
            QTRY_VERIFY(child<QPushButton>(*d, "pushButton")->isEnabled());
            // Three pictures went in and two failed, and the bar reached 5, one step per file.
            QCOMPARE(child<QLabel>(*d, "label_success")->text(), QStringLiteral("3"));
            QCOMPARE(child<QLabel>(*d, "label_fail")->text(), QStringLiteral("2"));
            QCOMPARE(child<QProgressBar>(*d, "progressBar")->value(), 5);
            click(*d, "pushButton");
        });
        PageFixture::clearSent();
        click(*page, "pushButton_import");
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(dialogs.pending(), 0);
        // Four adds for five files, so one of the two failures never reached the device.
        QCOMPARE(PageFixture::sent(ZR_FACE_PICTURE_ADD), 4);
        // The list is searched exactly once, after the whole import.
        QCOMPARE(PageFixture::sent(ZR_FACE_PICTURE_SEARCH), 1);
        DeviceView device(*page);
        const FacePictureEntry ann = device.person(kVisitors, QStringLiteral("Ann2"));
        QCOMPARE(ann.person.sex, 2);
        QCOMPARE(ann.person.birthday, QDate(1991, 5, 6));
        QVERIFY(device.person(kVisitors, QStringLiteral("Bob")).pictureId);
        // The BMP is stored converted, like the PNG added through the dialog.
        QVERIFY(device.picture(device.person(kVisitors, QStringLiteral("Cy")).pictureId).startsWith("\xFF\xD8\xFF"));
        // The 2 pictures there before plus 3 imported make 5 rows.
        QCOMPARE(pictures(*page)->rowCount(), 5);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9435_ImportResult").arg(3).arg(2));
    }

    // A cancel stops the worker between files; the list is searched once it has ended.
    void cancelledImportStopsBeforeTheSearch()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        clickLibrary(*page, 1, 0);
        QTemporaryDir dir;
        QStringList names;
        // Twenty valid files, so only the cancel can stop the import early.
        for (int i = 0; i < 20; ++i)
            names << QFileInfo(writeFile(dir, QStringLiteral("P%1.jpg").arg(i), encoded(face(), "JPG"))).fileName();
        // Each add takes 100 ms, so the cancel arrives while files remain.
        Emu::Emulator::instance().setLatency(ZR_FACE_PICTURE_ADD, 100);
        DialogResponder dialogs;
        dialogs.expect<pictureimport>([&](pictureimport *d) {
            answerFiles(dir.path(), names);
            click(*d, "pushButton_browse");
            click(*d, "pushButton_confirm");
        });
        dialogs.expect<importResult>([](importResult *d) {
            // Waits until two adds have succeeded before cancelling.
            QTRY_VERIFY(child<QLabel>(*d, "label_success")->text() == QLatin1String("2"));
            click(*d, "pushButton_Cancel");
        });
        click(*page, "pushButton_import");
        // Latency is reset before the device view reads, so those reads are not slowed.
        Emu::Emulator::instance().setLatency(ZR_FACE_PICTURE_ADD, 0);
        const QVector<Emu::LoggedCommand> log = Emu::Emulator::instance().commandLog();
        int lastAdd = -1;
        int search = -1;
        // Finds the last add and the last search in the log. The search must come after every add,
        // meaning the list is read only once the worker has stopped.
        for (int i = 0; i < log.size(); ++i) {
            if (log[i].code == ZR_FACE_PICTURE_ADD)
                lastAdd = i;
            if (log[i].code == ZR_FACE_PICTURE_SEARCH)
                search = i;
        }
        QVERIFY(search > lastAdd);
        const int added = DeviceView(*page).pictures(kVisitors).size() - 2;
        // The add already running when cancel came may still finish, so the count is at least 2
        // and below 20.
        QVERIFY2(added >= 2 && added < 20, qPrintable(QString::number(added)));
        // The table shows the two old pictures plus those added before the stop.
        QCOMPARE(pictures(*page)->rowCount(), added + 2);
    }

    // The page goes while an import runs (the device closed under it): its worker ends before
    // the session is released, so no call reaches the device on a closed session.
    void pageGoingDuringAnImportStopsItsWorkerFirst()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        clickLibrary(*page, 1, 0);
        QTemporaryDir dir;
        QStringList names;
        for (int i = 0; i < 20; ++i)
            names << QFileInfo(writeFile(dir, QStringLiteral("P%1.jpg").arg(i), encoded(face(), "JPG"))).fileName();
        Emu::Emulator::instance().setLatency(ZR_FACE_PICTURE_ADD, 100);
        DialogResponder dialogs;
        dialogs.expect<pictureimport>([&](pictureimport *d) {
            answerFiles(dir.path(), names);
            click(*d, "pushButton_browse");
            click(*d, "pushButton_confirm");
        });
        dialogs.expect<importResult>([&page](importResult *d) {
            QTRY_VERIFY(child<QLabel>(*d, "label_success")->text() == QLatin1String("1"));
            // The page is destroyed from the event loop after the first success, while the
            // progress dialog is still open.
            QTimer::singleShot(0, [&page] { page.reset(); });
        });
        // The slot is called directly rather than through a click, so no test code touches the
        // page's widgets after it is gone. The next check requires the page to be gone once the
        // call returns.
        QVERIFY(QMetaObject::invokeMethod(page.get(), "on_pushButton_import_clicked", Qt::DirectConnection));
        QVERIFY(!page);
        // Gives any worker still running time to call the device.
        QTest::qWait(300);
        Emu::Emulator::instance().setLatency(ZR_FACE_PICTURE_ADD, 0);
        QSet<ZRHandle> sessions;
        // Every add in the log succeeded and all used one session, which is now closed. An add on
        // the closed session would have logged another result.
        for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
            if (c.code == ZR_FACE_PICTURE_ADD) {
                QCOMPARE(ZRErrorName(c.result), ZRErrorName(ZR_OK));
                sessions << c.handle;
            }
        QCOMPARE(sessions.size(), 1);
        QVERIFY(!Emu::Emulator::instance().isOpen(*sessions.begin()));
    }

    // Hostile person names: every file lands inside the chosen folder under a safe name, the
    // picture id telling clashes apart; a file there before is not replaced unasked.
    void exportWritesOnlyIntoTheFolder()
    {
        // Eleven names, including two equal ones, each becoming one exported picture.
        const QStringList hostile{"../escape", "..", "a/b\\c", "CON", "nul.txt", QStringLiteral("tab\tand\x01"),
                                  QString(300, QLatin1Char('L')), "Same", "Same", "C:evil", " . "};
        QJsonArray persons;
        for (const QString &n : hostile)
            persons << QJsonObject{{"name", n}};
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), libraryOf(persons)));
        auto page = f.load<FaceDatabase>();
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        // A file already sits under the plain name that the two equal persons would share.
        writeFile(root, QStringLiteral("out/Same.jpg"), QByteArray("kept"));
        QVector<int> rows;
        for (int i = 0; i < pictures(*page)->rowCount(); ++i)
            rows << i;
        // Every row is ticked before the folder is answered and the export clicked.
        checkRows(*page, rows);
        PageFixture::answerFileDialog(folder);
        click(*page, "pushButton_export");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K4715_ExportComplete"));
        QStringList outside;
        QDirIterator all(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        QStringList written;
        while (all.hasNext()) {
            const QFileInfo file(all.next());
            if (file.absolutePath() != QDir(folder).absolutePath())
                outside << file.absoluteFilePath();
            else
                written << file.fileName();
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
        // Eleven new files plus the existing one. The two equal names and the existing file end up
        // as three distinct files.
        QCOMPARE(written.size(), hostile.size() + 1);
        for (const QString &name : written) {
            // At most 64 + 16 characters per name, so the 300-character name is cut.
            QVERIFY2(name.size() <= 64 + 16, qPrintable(name));
            // No name contains a slash, backslash, colon or control character below 0x20.
            QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("[/\\\\:\\x00-\\x1f]"))), qPrintable(name));
            // No name is ".." and none starts with "CON.".
            QVERIFY2(name != QLatin1String("..") && !name.startsWith(QLatin1String("CON.")), qPrintable(name));
        }
        QFile kept(QDir(folder).filePath(QStringLiteral("Same.jpg")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The existing file keeps its bytes. No overwrite box was answered in this test.
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        // Every exported file other than the existing one loads as an image.
        for (const QString &name : written)
            if (name != QLatin1String("Same.jpg"))
                QVERIFY2(!QImage(QDir(folder).filePath(name)).isNull(), qPrintable(name));
    }

    // A picture the device does not give, or a file that exists and is not to be replaced:
    // the export says how many failed.
    void exportReportsItsFailures()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        clickLibrary(*page, 1, 0);
        // Both Visitors rows are ticked for export.
        checkRows(*page, {0, 1});
        QTemporaryDir folder;
        // One person's plain name and the name with its picture id are both taken, so replacing
        // the second needs the operator's answer.
        writeFile(folder, QStringLiteral("Tom Baker.jpg"), QByteArray("old"));
        writeFile(folder, QStringLiteral("Tom Baker_%1.jpg").arg(DeviceView(*page).person(kVisitors, "Tom Baker").pictureId),
                  QByteArray("old"));
        Emu::Emulator::instance().failNext(ZR_FACE_GET_PICTURE, ZR_ERR_TIMEOUT);
        // Answering No leaves that file alone and counts it as failed. The other picture fails
        // because its read times out.
        f.answerNextBox(QStringLiteral("K9411_OverwriteFile").arg(QStringLiteral("Tom Baker_%1.jpg")
                                                                      .arg(DeviceView(*page).person(kVisitors, "Tom Baker").pictureId)),
                        INFRA::MessageBox::No);
        PageFixture::answerFileDialog(folder.path());
        click(*page, "pushButton_export");
        // 0 exported and 2 failed.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9423_ExportResult").arg(0).arg(2));
    }

    void modelCheckedPictures()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        click(*page, "pushButton_Modeling");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9421_SelectPictures"));
        // Li 001 models, Liu 004 (a picture the device cannot model) fails.
        checkRows(*page, {0, 3});
        f.answerNextBox(QStringLiteral("K6975_ModelingTip"), INFRA::MessageBox::Cancel);
        click(*page, "pushButton_Modeling");
        // Cancel at the question sends no modelling command.
        QCOMPARE(PageFixture::sent(ZR_FACE_MODELING), 0);
        f.answerNextBox(QStringLiteral("K6975_ModelingTip"), INFRA::MessageBox::Ok);
        DialogResponder dialogs;
        dialogs.expect<importResult>([](importResult *d) {
            // The button stays off until the clock covers two model times, one per ticked picture.
            QVERIFY(!child<QPushButton>(*d, "pushButton")->isEnabled());
            deviceClock().advance(2 * Emu::DefaultFaceModelMs);
            QTRY_VERIFY(child<QPushButton>(*d, "pushButton")->isEnabled());
            QCOMPARE(child<QLabel>(*d, "label_success")->text(), QStringLiteral("1"));
            QCOMPARE(child<QLabel>(*d, "label_fail")->text(), QStringLiteral("1"));
            QCOMPARE(child<QProgressBar>(*d, "progressBar")->value(), 2);
            click(*d, "pushButton");
        });
        click(*page, "pushButton_Modeling");
        // The progress dialog opened once, under the modelling title.
        QCOMPARE(dialogs.titles(), QStringList{"K6959_Modeling"});
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9434_ModelingDone").arg(1).arg(1));
        // Column 9 holds the model state text of row 3.
        QCOMPARE(pictures(*page)->item(3, 9)->text(), QStringLiteral("K9418_ModelFailed"));
    }

    void modelingFailures_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("note");
        // A refused start ends at once. No progress dialog opens, so no handler is registered.
        QTest::newRow("refused") << int(ZR_FACE_MODELING) << 1 << "K6966_ModelingFail";
        // The status query fails MaxStatusFailures times in a row before the page gives up on the
        // job.
        QTest::newRow("status lost") << int(ZR_FACE_MODELING_STATUS) << modelingThread::MaxStatusFailures
                                     << "K9424_ModelingStatusLost";
    }
    void modelingFailures()
    {
        QFETCH(int, failing);
        QFETCH(int, times);
        QFETCH(QString, note);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        checkRows(*page, {0});
        // `times` makes the failure repeat on that many consecutive commands.
        Emu::Emulator::instance().failNext(failing, ZR_ERR_FAILED, times);
        f.answerNextBox(QStringLiteral("K6975_ModelingTip"), INFRA::MessageBox::Ok);
        DialogResponder dialogs;
        // Only the lost-status case opens a progress dialog, and it ends without the clock moving.
        if (failing == ZR_FACE_MODELING_STATUS)
            confirmWhenOver(dialogs);
        click(*page, "pushButton_Modeling");
        // Every expected dialog was seen, and none beyond them was queued.
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(PageFixture::note(*page), note);
    }

    // Cancel stops the worker, then the device's job: what was modelled so far keeps its model.
    void cancelledBatchModelingStopsTheJob()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceDatabase>();
        f.answerNextBox(QStringLiteral("K6975_ModelingTip"), INFRA::MessageBox::Ok);
        DialogResponder dialogs;
        dialogs.expect<importResult>([](importResult *d) {
            // The batch covers all 51 Staff pictures. Ten model times bring the progress to 10.
            deviceClock().advance(10 * Emu::DefaultFaceModelMs);
            QTRY_COMPARE(child<QProgressBar>(*d, "progressBar")->value(), 10);
            QCOMPARE(child<QProgressBar>(*d, "progressBar")->maximum(), 51);
            click(*d, "pushButton_Cancel");
        });
        click(*page, "pushButton_batchModeling");
        QCOMPARE(dialogs.titles(), QStringList{"K6960_BatchModeling"});
        // Cancel sends exactly one stop command to the device.
        QCOMPARE(PageFixture::sent(ZR_FACE_MODELING_STOP), 1);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9433_ModelingStopped"));
        // A job still running would finish all 51 pictures within these 100 model times.
        deviceClock().advance(100 * Emu::DefaultFaceModelMs);
        DeviceView device(*page);
        ZRFaceModelingStatus status{};
        QCOMPARE(ZRFaceSearchDatabaseModelingStatus(device.session.handle(), &status), int(ZR_OK));
        // The job has ended with exactly the 10 pictures judged before the stop.
        QCOMPARE(status.finished, 1);
        QCOMPARE(status.success + status.failure, 10);
        // Liu 004 failed as the fourth picture; Huang 018 was not reached.
        QCOMPARE(device.person(kStaff, QStringLiteral("Liu 004")).modelState, int(ZR_FACE_MODEL_FAILED));
        QCOMPARE(device.person(kStaff, QStringLiteral("Huang 018")).modelState, int(ZR_FACE_NOT_MODELED));
    }
};

QTEST_MAIN(tst_face_database)
#include "tst_face_database.moc"
