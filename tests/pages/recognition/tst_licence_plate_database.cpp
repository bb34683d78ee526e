// The licence-plate library page as an operator uses it: the recorder's libraries and their
// plates, adding, renaming and deleting libraries and plates through the page's dialogs,
// importing plates from a workbook and exporting them to one, and the device refusing what it
// cannot keep.

#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "pages/recognition/LPDatabase.h"
#include "pages/recognition/LineToolbar.h"
#include "pages/recognition/PlateWorkbook.h"
#include "pages/recognition/licenceplatedatabase.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRLicencePlate.h"
#include "shell/CgiSession.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Every widget lookup goes through the fixture's own child lookup, so the tests reach widgets only
// by object name and type.
template<class T> T *child(const QObject &parent, const char *name)
{
    return PageFixture::child<T>(parent, name);
}

// A real left click through QTest, so the button's clicked signal and any dialog or message box it
// opens run as they would for an operator.
void press(const QObject &parent, const char *button)
{
    QTest::mouseClick(child<QAbstractButton>(parent, button), Qt::LeftButton);
}

QTableWidget *table(const QWidget &page)
{
    return child<QTableWidget>(page, "tableWidget");
}

// Collects one column's text top to bottom, so a whole column can be checked with one QCOMPARE; an
// empty table gives an empty list.
QStringList column(const QWidget &page, int col)
{
    QStringList out;
    for (int row = 0; row < table(page)->rowCount(); ++row)
        out << table(page)->item(row, col)->text();
    return out;
}

// Only visible rows count, and they are sorted by index so that at(0) is the first library no
// matter what order findChildren returns.
QList<LineToolbar *> libraryRows(const QWidget &page)
{
    // Rows of an earlier list may wait, hidden, for their deletion.
    QList<LineToolbar *> rows;
    for (LineToolbar *row : page.findChildren<LineToolbar *>())
        if (!row->isHidden())
            rows << row;
    std::sort(rows.begin(), rows.end(), [](LineToolbar *a, LineToolbar *b) { return a->index() < b->index(); });
    return rows;
}

// Names in the same index order as libraryRows, which makes them comparable with the device's list
// order.
QStringList libraryNames(const QWidget &page)
{
    QStringList names;
    for (LineToolbar *row : libraryRows(page))
        names << row->name();
    return names;
}

// The text typed into the name dialog, then Confirm.
std::function<void(LPDatabase *)> typed(const QString &text)
{
    // The text is captured by value, so the responder can still use it when the dialog opens
    // later, after the caller's temporary string is gone.
    return [text](LPDatabase *d) {
        child<QLineEdit>(*d, "lineEdit_name")->setText(text);
        press(*d, "pushButton_confirm");
    };
}

// What the device holds, through a web session of its own.
struct DeviceView
{
    // Copies the page's login so that checks reach the same device, but through their own
    // CgiSession and not through the page's connection.
    explicit DeviceView(const CommonWidget &page) : login(page.loginInfo()) {}

    // An empty filter string returns every plate of the given library.
    QStringList plates(int library)
    {
        CZRLPPlates list;
        const int rc = cgi.run(login, [&](ZRHandle h) { return ZRCGIConfigLicencePlateDatabaseLPSearch(h, library, "", &list); });
        QStringList out;
        // Because rc is checked in the loop condition, a failed search gives an empty list and the
        // comparison fails, instead of reading a list that was never filled.
        for (int i = 0; rc == ZR_OK && i < list.count(); ++i)
            out << list.plate(i);
        return out;
    }
    // The return code is ignored here; names are decoded as UTF-8, so a name such as "Gäste"
    // compares equal to the QString the test typed.
    QStringList libraries()
    {
        CZRLPLibraries list;
        cgi.run(login, [&](ZRHandle h) { return ZRCGIConfigGetLicencePlateDatabase(h, &list); });
        QStringList out;
        for (const auto &e : list.entries)
            out << QString::fromUtf8(e.name);
        return out;
    }

    RemoteConfigLoginInfo login;
    CgiSession cgi;
};

// Builds the profile override passed to f.open: a capacity of 100000 plates, the given library
// limit and the starting libraries.
QJsonObject plateProfile(int maxLibraries, const QJsonArray &libraries)
{
    return QJsonObject{{"licencePlates", QJsonObject{{"capacity", 100000}, {"maxLibraries", maxLibraries}, {"libraries", libraries}}}};
}

} // namespace

class tst_licence_plate_database : public QObject
{
    Q_OBJECT
private slots:
    // The emulator and the sent counters are reset, so PageFixture::sent counts only the commands
    // of the current test.
    void init()
    {
        Emu::Emulator::instance().resetAll();
        PageFixture::clearSent();
    }
    // Hostile answers are switched off even when a test fails partway, so they never carry over
    // into the next test.
    void cleanup() { Emu::Emulator::instance().setHostile(false); }

    // The default "nvr" profile holds Staff and Blocked, and the first library is selected when
    // the page loads.
    void loadShowsLibrariesAndSearchesPlates()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<licenceplatedatabase>();
        QCOMPARE(libraryNames(*page), (QStringList{"Staff", "Blocked"}));
        QVERIFY(libraryRows(*page).at(0)->property("select").toBool());
        // Each row: an unchecked box, its number, the plate.
        QCOMPARE(column(*page, 1), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(*page, 2), (QStringList{"AB12345", "CD67890", "EF24680"}));
        QCOMPARE(table(*page)->item(0, 0)->checkState(), Qt::Unchecked);
        // Nothing checked: nothing to delete or export.
        QVERIFY(!child<QPushButton>(*page, "btn_LPDel")->isEnabled());
        QVERIFY(!child<QPushButton>(*page, "btn_Export")->isEnabled());
        // Searching for the lower-case "d6" finds "CD67890", so the search must ignore case.
        child<QLineEdit>(*page, "textEdit")->setText(QStringLiteral("d6"));
        press(*page, "btn_search");
        QCOMPARE(column(*page, 2), QStringList{"CD67890"});
        // The search text "d6" still applies after the switch, which is why Blocked first shows
        // nothing; clearing it and searching again shows its only plate.
        QTest::mouseClick(libraryRows(*page).at(1), Qt::LeftButton);
        QCOMPARE(page->currentLibrary(), 1);
        QCOMPARE(column(*page, 2), QStringList());
        child<QLineEdit>(*page, "textEdit")->clear();
        press(*page, "btn_search");
        QCOMPARE(column(*page, 2), QStringList{"ZZ99999"});
    }

    void withoutLibrariesOnlyAddActs()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), plateProfile(16, QJsonArray())));
        auto page = f.load<licenceplatedatabase>();
        QVERIFY(child<QPushButton>(*page, "btn_Add")->isEnabled());
        // The button's name is the failure message, so a failing run shows which button was
        // enabled.
        for (const char *name : {"btn_search", "btn_LPAdd", "btn_LPDel", "btn_Import", "btn_Export", "btn_ExportAll"})
            QVERIFY2(!child<QPushButton>(*page, name)->isEnabled(), name);
    }

    void addRenameAndDeleteLibraries()
    {
        PageFixture f;
        // With a limit of three and two libraries already held, one new library fits and the next
        // is refused.
        QVERIFY(f.open(QStringLiteral("nvr"), plateProfile(3, QJsonArray{QJsonObject{{"name", "Staff"}}, QJsonObject{{"name", "Blocked"}}})));
        auto page = f.load<licenceplatedatabase>();
        DeviceView device(*page);
        DialogResponder dialogs;
        // An empty or over-long name stays in the dialog; Cancel sends nothing.
        dialogs.expect<LPDatabase>([](LPDatabase *d) {
            press(*d, "pushButton_confirm");
            QCOMPARE(child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K0648_NameCanNotBeEmpty"));
            QCOMPARE(child<QLineEdit>(*d, "lineEdit_name")->maxLength(), 31);
            // Sixteen "é" characters are within the 31-character maxLength but take 32 UTF-8
            // bytes, so the byte check has to refuse them.
            child<QLineEdit>(*d, "lineEdit_name")->setText(QString(16, QChar(0x00E9)));
            press(*d, "pushButton_confirm");
            QCOMPARE(child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K9432_NameTooLong"));
            press(*d, "pushButton_cancel");
        });
        press(*page, "btn_Add");
        // Neither the refused names nor Cancel may reach the device.
        QCOMPARE(PageFixture::sent(ZR_CGI_LP_DATABASE_OP), 0);
        // A taken name fails; a new one is added; the full device answers -6.
        dialogs.expect<LPDatabase>(typed(QStringLiteral("Staff")));
        // The answer is queued before the click because the modal box opens during the click and
        // would otherwise block the test.
        f.answerNextBox(QStringLiteral("K0517_AddFail"), INFRA::MessageBox::Ok);
        press(*page, "btn_Add");
        dialogs.expect<LPDatabase>(typed(QString::fromUtf8("Gäste")));
        f.answerNextBox(QStringLiteral("K0518_AddSuccess"), INFRA::MessageBox::Ok);
        press(*page, "btn_Add");
        dialogs.expect<LPDatabase>(typed(QStringLiteral("Fourth")));
        f.answerNextBox(QStringLiteral("K8043_LPAddError"), INFRA::MessageBox::Ok);
        press(*page, "btn_Add");
        // "Fourth" is missing because the device was already full at three.
        QCOMPARE(device.libraries(), (QStringList{"Staff", "Blocked", QString::fromUtf8("Gäste")}));
        QCOMPARE(libraryNames(*page), device.libraries());
        // Rename offers the old name.
        dialogs.expect<LPDatabase>([](LPDatabase *d) {
            QCOMPARE(child<QLineEdit>(*d, "lineEdit_name")->text(), QStringLiteral("Blocked"));
            typed(QStringLiteral("Banned"))(d);
        });
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        // The edit button on row 1 opens the rename dialog for Blocked.
        QTest::mouseClick(libraryRows(*page).at(1)->editButton(), Qt::LeftButton);
        QCOMPARE(device.libraries(), (QStringList{"Staff", "Banned", QString::fromUtf8("Gäste")}));
        // Delete asks first; Cancel keeps it.
        f.answerNextBox(QStringLiteral("K6156_ConfirmDelete"), INFRA::MessageBox::Cancel);
        QTest::mouseClick(libraryRows(*page).at(0)->deleteButton(), Qt::LeftButton);
        QCOMPARE(device.libraries().size(), 3);
        f.answerNextBox(QStringLiteral("K6156_ConfirmDelete"), INFRA::MessageBox::Ok);
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        QTest::mouseClick(libraryRows(*page).at(0)->deleteButton(), Qt::LeftButton);
        QCOMPARE(device.libraries(), (QStringList{"Banned", QString::fromUtf8("Gäste")}));
        QCOMPARE(libraryNames(*page), device.libraries());
        QCOMPARE(dialogs.pending(), 0);
    }

    // A plate holds at most 31 bytes, cut before a partial character.
    void addAndDeletePlates()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<licenceplatedatabase>();
        DeviceView device(*page);
        DialogResponder dialogs;
        // 28 ASCII characters plus "京" (3 bytes) and "A" make 30 characters but 32 bytes: within
        // the character limit, over the byte limit.
        const QString longPlate = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ12") + QString::fromUtf8("京A");
        dialogs.expect<LPDatabase>([&](LPDatabase *d) {
            // The dialog holds at most 31 characters and 31 bytes: a longer text is refused there.
            child<QLineEdit>(*d, "lineEdit_name")->setText(longPlate);
            press(*d, "pushButton_confirm");
            QCOMPARE(child<QLabel>(*d, "label_tip")->text(), QStringLiteral("K9432_NameTooLong"));
            typed(QString::fromUtf8("京A-1234"))(d);
        });
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        press(*page, "btn_LPAdd");
        // The new plate is added at the end of the library that was selected when the page loaded.
        QCOMPARE(device.plates(1), (QStringList{"AB12345", "CD67890", "EF24680", QString::fromUtf8("京A-1234")}));
        QCOMPARE(table(*page)->rowCount(), 4);
        // The header box checks every row; delete sends the checked plates after asking.
        QHeaderView *header = table(*page)->horizontalHeader();
        // The click lands 5 pixels into header section 0, at half the header's height, where the
        // header's check box toggles every row.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QCOMPARE(table(*page)->item(3, 0)->checkState(), Qt::Checked);
        QVERIFY(child<QPushButton>(*page, "btn_LPDel")->isEnabled());
        // Unchecking row 0 leaves rows 1 to 3 to be deleted, so only "AB12345" remains.
        table(*page)->item(0, 0)->setCheckState(Qt::Unchecked);
        f.answerNextBox(QStringLiteral("K6156_ConfirmDelete"), INFRA::MessageBox::Ok);
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        press(*page, "btn_LPDel");
        QCOMPARE(device.plates(1), QStringList{"AB12345"});
        QCOMPARE(column(*page, 2), QStringList{"AB12345"});
        // A refused write says so.
        Emu::Emulator::instance().failNext(ZR_CGI_LP_ADD, ZR_ERR_FAILED);
        dialogs.expect<LPDatabase>(typed(QStringLiteral("X1")));
        f.answerNextBox(QStringLiteral("K6404_OperationFail"), INFRA::MessageBox::Ok);
        press(*page, "btn_LPAdd");
        QCOMPARE(device.plates(1), QStringList{"AB12345"});
    }

    // Rows after the header: a long plate is cut to its field, an empty cell is an empty field
    // (which the device skips), and the plates join the library.
    void importAddsTheRowsAfterTheHeader()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<licenceplatedatabase>();
        DeviceView device(*page);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.xlsx"));
        // 30 "L" + "é" + "Z" is 33 bytes; 30 + 2 for "é" already goes past 31, so the cut falls
        // before "é" and leaves 30 "L".
        const QString longPlate = QString(30, QLatin1Char('L')) + QString::fromUtf8("é") + QStringLiteral("Z");
        QCOMPARE(PlateWorkbook::write(path, "No.", "Plate", {QStringLiteral("NEW1"), QString(), longPlate, QStringLiteral("AB12345")}),
                 PlateWorkbook::Status::Ok);
        PageFixture::answerFileDialog(path);
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        press(*page, "btn_Import");
        // The whole import goes out as one add command; the empty cell adds nothing, and
        // "AB12345", which is already held, is not added a second time.
        QCOMPARE(PageFixture::sent(ZR_CGI_LP_ADD), 1);
        QCOMPARE(device.plates(1), (QStringList{"AB12345", "CD67890", "EF24680", "NEW1", QString(30, QLatin1Char('L'))}));
        QCOMPARE(table(*page)->rowCount(), 5);
    }

    // Each row is a file the importer must reject before any device call: a workbook with only the
    // header row, plain text, and a file whose content does not match its xlsx name.
    void refusedFilesMakeNoDeviceCall_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("only the header") << QByteArray("header");
        QTest::newRow("text") << QByteArray("No.;Plate\n1;AB1\n");
        QTest::newRow("binary xls") << QByteArray::fromHex("D0CF11E0A1B11AE1").append(QByteArray(512, '\0'));
    }

    void refusedFilesMakeNoDeviceCall()
    {
        QFETCH(QByteArray, content);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<licenceplatedatabase>();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.xlsx"));
        // The "header" marker selects a real workbook with no data rows; the other contents are
        // written raw under the .xlsx name.
        if (content == "header") {
            QCOMPARE(PlateWorkbook::write(path, "No.", "Plate", {}), PlateWorkbook::Status::Ok);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        PageFixture::answerFileDialog(path);
        f.answerNextBox(QStringLiteral("K6404_OperationFail"), INFRA::MessageBox::Ok);
        press(*page, "btn_Import");
        QCOMPARE(PageFixture::sent(ZR_CGI_LP_ADD), 0);
    }

    void exportWritesTheCheckedOrAllPlates()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<licenceplatedatabase>();
        QTemporaryDir dir;
        // No name chosen: nothing happens.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY2(dialog, "no file dialog open");
            dialog->reject();
        });
        press(*page, "btn_ExportAll");
        QVERIFY(QDir(dir.path()).isEmpty());
        // All plates; the suffix is added to a name typed without it.
        PageFixture::answerFileDialog(dir.filePath(QStringLiteral("all")));
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        press(*page, "btn_ExportAll");
        QStringList rows;
        QCOMPARE(PlateWorkbook::read(dir.filePath(QStringLiteral("all.xlsx")), &rows), PlateWorkbook::Status::Ok);
        QCOMPARE(rows, (QStringList{"AB12345", "CD67890", "EF24680"}));
        // The checked ones.
        table(*page)->item(1, 0)->setCheckState(Qt::Checked);
        const QString some = dir.filePath(QStringLiteral("some.xlsx"));
        PageFixture::answerFileDialog(some);
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        press(*page, "btn_Export");
        QCOMPARE(PlateWorkbook::read(some, &rows), PlateWorkbook::Status::Ok);
        QCOMPARE(rows, QStringList{"CD67890"});
    }

    void failedLoadHoldsEverythingButRefresh()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        // Only the first read of the library list fails, so the later refresh reads it normally.
        Emu::Emulator::instance().failNext(ZR_CGI_LP_GET_DATABASES, ZR_ERR_TIMEOUT);
        auto page = f.load<licenceplatedatabase>();
        QVERIFY(libraryNames(*page).isEmpty());
        for (const char *name : {"btn_Add", "btn_search", "btn_LPAdd", "btn_Import", "btn_ExportAll"})
            QVERIFY2(!child<QPushButton>(*page, name)->isEnabled(), name);
        // Refresh is the only way out of the failed state, so it must stay enabled.
        QVERIFY(child<QPushButton>(*page, "btn_refresh")->isEnabled());
        press(*page, "btn_refresh");
        QCOMPARE(libraryNames(*page), (QStringList{"Staff", "Blocked"}));
    }

    // The device takes a batch whole or not at all, and refuses fields that do not end within
    // their 32 bytes or hold no UTF-8.
    void deviceChecksWhatItIsGiven()
    {
        PageFixture f;
        QJsonArray libraries{QJsonObject{{"name", "Staff"}, {"plates", QJsonArray{"AB1", "AB2", "AB3"}}}};
        // QJsonObject values are returned as copies, so the nested object has to be changed and
        // written back for the capacity of 5 to take effect.
        QJsonObject profile = plateProfile(16, libraries);
        QJsonObject plates = profile.value("licencePlates").toObject();
        plates["capacity"] = 5;
        profile["licencePlates"] = plates;
        QVERIFY(f.open(QStringLiteral("nvr"), profile));
        auto page = f.load<licenceplatedatabase>();
        DeviceView device(*page);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.xlsx"));
        QCOMPARE(PlateWorkbook::write(path, "No.", "Plate", {"N1", "N2", "N3"}), PlateWorkbook::Status::Ok);
        PageFixture::answerFileDialog(path);
        // Three held plates plus N1, N2 and N3 would make 6 against a capacity of 5, so the whole
        // batch is refused and the library stays at three.
        f.answerNextBox(QStringLiteral("K6404_OperationFail"), INFRA::MessageBox::Ok);
        press(*page, "btn_Import");
        QCOMPARE(device.plates(1), (QStringList{"AB1", "AB2", "AB3"}));
        // Plates the library holds take no room: two new ones fit.
        QCOMPARE(PlateWorkbook::write(path, "No.", "Plate", {"AB1", "N1", "N2"}), PlateWorkbook::Status::Ok);
        PageFixture::answerFileDialog(path);
        f.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
        press(*page, "btn_Import");
        QCOMPARE(device.plates(1), (QStringList{"AB1", "AB2", "AB3", "N1", "N2"}));
        // Straight to the device: a field with no end, and one that is no UTF-8.
        const QByteArray unended(CZRLPPlates::FieldBytes, 'A');
        QByteArray latin1(CZRLPPlates::FieldBytes, '\0');
        latin1[0] = char(0xE9);
        for (const QByteArray &field : {unended, latin1}) {
            // These calls bypass the page and go through DeviceView's session with a count of 1,
            // so only the device's own checks stand between the field and the library.
            const int rc = device.cgi.run(device.login, [&](ZRHandle h) {
                return ZRCGIConfigLicencePlateDatabaseLPAdd(h, 1, field.constData(), 1);
            });
            QCOMPARE(rc, int(ZR_ERR_BAD_DATA));
        }
        // Neither rejected field was stored, so the count is still the five from the second
        // import.
        QCOMPARE(device.plates(1).size(), 5);
    }

    // The device's answers are outside input: names and plates within their fields.
    void hostileDeviceIsReadWithinBounds()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<licenceplatedatabase>();
        // Hostile mode starts after a normal load, so only the answers to the search and to the
        // refresh are hostile.
        Emu::Emulator::instance().setHostile(true);
        press(*page, "btn_search");
        // The hostile search answers with 500 plates, each of which must come out at exactly 32
        // UTF-8 bytes, the size of its field.
        QCOMPARE(table(*page)->rowCount(), 500);
        for (const QString &plate : column(*page, 2))
            QCOMPARE(plate.toUtf8().size(), 32);
        press(*page, "btn_refresh");
        // The library list stops at CZRLPLibraries::MaxLibraries, and each name stops at 31 bytes.
        QCOMPARE(libraryNames(*page).size(), CZRLPLibraries::MaxLibraries);
        for (const QString &name : libraryNames(*page))
            QCOMPARE(name.toUtf8().size(), 31);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need; the moc include is required because
// the test class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(tst_licence_plate_database)
#include "tst_licence_plate_database.moc"
