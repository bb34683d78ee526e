// Plate lists to and from workbooks: what we write opens in another reader with the same rows,
// what another writer makes we read, and hostile files are refused within their bounds.

#include "pages/recognition/PlateWorkbook.h"

#include <KArchive>
#include <KZip>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using PlateWorkbook::Status;
Q_DECLARE_METATYPE(PlateWorkbook::Status)

namespace {

// The package relationships send a reader to xl/workbook.xml, so a reader has to follow them to
// find the workbook.
const QByteArray kRels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
// The one sheet refers to rId7 rather than rId1, so the sheet is found only by resolving that id
// through the workbook's relationships.
const QByteArray kBook = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>";
// rId7 names sheets/first.xml and rId8 names the shared strings as strings.xml. makeBook writes
// parts at exactly these paths, and the bomb case rewrites the first target.
const QByteArray kBookRels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"sheets/first.xml\"/>"
                             "<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"strings.xml\"/></Relationships>";

// Wraps row XML in a worksheet whose dimension claims A1:B1048576 whatever the rows are. The
// declared range therefore says nothing about how many rows the sheet really holds.
QByteArray sheet(const QByteArray &rows)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:B1048576\"/><sheetData>" + rows
           + "</sheetData></worksheet>";
}

// A workbook of our own making: `rows` inside the sheet's data, `strings` the shared strings.
bool makeBook(const QString &path, const QByteArray &sheetXml, const QByteArray &strings = QByteArray(),
              const QVector<QPair<QString, QByteArray>> &extra = {})
{
    // The four core parts are written in order, and the chain of && stops at the first failed
    // write.
    KZip zip(path);
    if (!zip.open(QIODevice::WriteOnly))
        return false;
    bool ok = zip.writeFile(QStringLiteral("_rels/.rels"), kRels) && zip.writeFile(QStringLiteral("xl/workbook.xml"), kBook)
              && zip.writeFile(QStringLiteral("xl/_rels/workbook.xml.rels"), kBookRels)
              && zip.writeFile(QStringLiteral("xl/sheets/first.xml"), sheetXml);
    // A null `strings` leaves out the shared-strings part, although kBookRels still names it. An
    // empty but non-null array writes an empty sst.
    if (!strings.isNull())
        ok = ok && zip.writeFile(QStringLiteral("xl/strings.xml"), "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + strings + "</sst>");
    // The extra parts come after the core ones. The "parts" case uses them to pad the archive with
    // many entries.
    for (const auto &e : extra)
        ok = ok && zip.writeFile(e.first, e.second);
    // close() comes first in the expression, so the archive is finished even when a write failed;
    // the result is false if either step failed.
    return zip.close() && ok;
}

// An empty result means no interpreter was found, and the tests that need one skip.
QString python()
{
    // Debian's interpreter, where python3-openpyxl is installed.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The script runs through -c, and `args` become its sys.argv[1:].
bool runPython(const QString &script, const QStringList &args, QByteArray *out)
{
    QProcess p;
    p.start(python(), QStringList{QStringLiteral("-c"), script} + args);
    // A run that outlasts 60 seconds or exits nonzero logs its stderr and returns false. In that
    // case *out is left untouched.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return false;
    }
    *out = p.readAllStandardOutput();
    return true;
}

} // namespace

class tst_plate_workbook : public QObject
{
    Q_OBJECT
private slots:
    // The round trip includes an empty plate between two others and a non-ASCII one. The list read
    // back must equal the one written, empty entry included.
    void writeAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plates.xlsx"));
        const QStringList plates{QStringLiteral("AB12345"), QString(), QString::fromUtf8("京A·12345")};
        QCOMPARE(PlateWorkbook::write(path, QStringLiteral("No."), QStringLiteral("Plate"), plates), Status::Ok);
        QStringList back;
        QCOMPARE(PlateWorkbook::read(path, &back), Status::Ok);
        QCOMPARE(back, plates);
        // No temporary is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plates.xlsx")});
        // A failed write leaves the original as it was.
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();
        // The target directory does not exist, so the write must report CannotWrite. The bytes
        // saved in `before` show the existing workbook beside it was not touched.
        QCOMPARE(PlateWorkbook::write(dir.filePath(QStringLiteral("missing/x.xlsx")), QStringLiteral("No."), QStringLiteral("Plate"), plates),
                 Status::CannotWrite);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), before);
    }

    // Three plates make rows 1 to 4: the header, then the numbers beside the plates.
    void exportOpensInOpenpyxl()
    {
        if (python().isEmpty())
            QSKIP("no python3");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("three.xlsx"));
        QCOMPARE(PlateWorkbook::write(path, QStringLiteral("No."), QStringLiteral("Plate"),
                                      {QStringLiteral("AB1"), QString::fromUtf8("Ö-22"), QStringLiteral("CD3")}),
                 Status::Ok);
        QByteArray out;
        // The first printed line is max_row and the font size of A1. Each row then follows with
        // its values joined by '|'.
        QVERIFY(runPython(QStringLiteral("import sys, openpyxl\n"
                                         "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                         "print(ws.max_row, ws['A1'].font.sz)\n"
                                         "for r in ws.iter_rows(values_only=True): print('|'.join(str(v) for v in r))\n"),
                          {path}, &out));
        // SkipEmptyParts drops the empty entry after the final newline. "4 12.0" means the header
        // plus three rows, with A1 in a 12-point font.
        QCOMPARE(QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{"4 12.0", "No.|Plate", "1|AB1", QString::fromUtf8("2|Ö-22"), "3|CD3"}));
    }

    // Another writer's shared strings and numbers as text; the used range starting lower down.
    void readsWhatOpenpyxlWrites()
    {
        if (python().isEmpty())
            QSKIP("no python3");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("py.xlsx"));
        QByteArray out;
        // The header sits in row 3, not row 1. Row 5 has no B cell, and B6 holds an integer. The
        // second sheet's B9 must not appear, so only the first sheet may be read.
        QVERIFY(runPython(QStringLiteral("import sys, openpyxl\n"
                                         "wb = openpyxl.Workbook(); ws = wb.active\n"
                                         "ws['A3'] = 'No.'; ws['B3'] = 'Plate'\n"
                                         "ws['A4'] = 1; ws['B4'] = 'XY-1'\n"
                                         "ws['A5'] = 2\n"
                                         "ws['A6'] = 3; ws['B6'] = 4711\n"
                                         "wb.create_sheet('second')['B9'] = 'not read'\n"
                                         "wb.save(sys.argv[1])\n"),
                          {path}, &out));
        QStringList plates;
        QCOMPARE(PlateWorkbook::read(path, &plates), Status::Ok);
        // Row 5's missing cell comes back as a null QString, and the number 4711 comes back as its
        // text.
        QCOMPARE(plates, (QStringList{"XY-1", QString(), "4711"}));
    }

    // Each row names how the test below builds the file and the status read() must return for it.
    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<Status>("expected");
        QTest::newRow("text, no zip") << QByteArray("text") << Status::NotWorkbook;
        QTest::newRow("binary xls") << QByteArray("xls") << Status::NotWorkbook;
        QTest::newRow("zip without workbook") << QByteArray("emptyzip") << Status::NotWorkbook;
        QTest::newRow("only the header row") << QByteArray("header") << Status::NoRows;
        QTest::newRow("broken xml") << QByteArray("broken") << Status::Broken;
        QTest::newRow("document type with entities") << QByteArray("dtd") << Status::Broken;
        QTest::newRow("string index past the strings") << QByteArray("badindex") << Status::Broken;
        // Only two rows exist, but they sit at row 1 and row 1048576. The expected TooLarge
        // therefore rests on the span of row numbers, not on how many rows there are.
        QTest::newRow("rows 1 and 1048576") << QByteArray("absurd") << Status::TooLarge;
        // B2000000 is a cell reference beyond row 1048576, although its row element says r="2".
        // The expected result is Broken.
        QTest::newRow("row past the sheet") << QByteArray("pastsheet") << Status::Broken;
        QTest::newRow("too many cells") << QByteArray("cells") << Status::TooLarge;
        QTest::newRow("zip bomb") << QByteArray("bomb") << Status::TooLarge;
        QTest::newRow("too many parts") << QByteArray("parts") << Status::TooLarge;
    }

    // Every case must return its expected status within 5 seconds and leave the output list as it
    // found it.
    void hostileFilesAreRefused()
    {
        QFETCH(QByteArray, kind);
        QFETCH(Status, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hostile.xlsx"));
        // Default limits hold for every case except "cells", which lowers maxCells.
        PlateWorkbook::Limits limits;
        // The header mixes an inline string with shared string index 0. In the cases that supply
        // "<si><t>Plate</t></si>", that index resolves to Plate.
        const QByteArray header = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>No.</t></is></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>";
        bool made = true;
        // Neither of these files is a zip. The "xls" row writes a fixed binary header followed by
        // 4096 zero bytes.
        if (kind == "text" || kind == "xls") {
            QFile f(path);
            made = f.open(QIODevice::WriteOnly)
                   && f.write(kind == "xls" ? QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(4096, '\0') : QByteArray("No.;Plate\n1;AB1\n")) > 0;
        } else if (kind == "emptyzip") {
            // This is a valid zip, but it holds no package relationships and no workbook.
            KZip zip(path);
            made = zip.open(QIODevice::WriteOnly) && zip.writeFile(QStringLiteral("readme.txt"), "x") && zip.close();
        } else if (kind == "header") {
            made = makeBook(path, sheet(header), "<si><t>Plate</t></si>");
        } else if (kind == "broken") {
            // The <v> element is never closed before </c>, so the sheet XML is malformed.
            made = makeBook(path, sheet(header + "<row r=\"2\"><c r=\"B2\"><v>1</c></row>"), "<si><t>Plate</t></si>");
        } else if (kind == "dtd") {
            // The internal DTD declares nested entities, and b expands to ten copies of a. The
            // expected Broken means a document type is refused outright, not expanded.
            QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>";
            made = makeBook(path, xml + sheet(header + "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>&b;</t></is></c></row>"), "<si><t>P</t></si>");
        } else if (kind == "badindex") {
            // The cell points at shared string 99, but the sst holds only one.
            made = makeBook(path, sheet(header + "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>99</v></c></row>"), "<si><t>Plate</t></si>");
        } else if (kind == "absurd") {
            made = makeBook(path, sheet(header + "<row r=\"1048576\"><c r=\"B1048576\" t=\"inlineStr\"><is><t>Z</t></is></c></row>"),
                            "<si><t>Plate</t></si>");
        } else if (kind == "pastsheet") {
            made = makeBook(path, sheet(header + "<row r=\"2\"><c r=\"B2000000\"><v>1</v></c></row>"), "<si><t>Plate</t></si>");
        } else if (kind == "cells") {
            // Rows 2 to 59 make 58 rows of 40 cells each, so 58 × 40 = 2320 cells plus the two
            // header cells, which is over the maxCells of 2000. The rows carry no r attributes.
            QByteArray rows;
            for (int r = 2; r < 60; ++r) {
                rows += "<row>";
                for (int i = 0; i < 40; ++i)
                    rows += "<c><v>1</v></c>";
                rows += "</row>";
            }
            made = makeBook(path, sheet(header + rows), "<si><t>Plate</t></si>");
            limits.maxCells = 2000;
        } else if (kind == "bomb") {
            // Packs to a few hundred kilobytes, unpacks to far more than a sheet may.
            made = makeBook(path, sheet(header), "<si><t>Plate</t></si>");
            // The already written book is reopened in ReadWrite mode so that one large part can be
            // added to it.
            KZip zip(path);
            // The inline string opened here is never closed. The expected TooLarge means the size
            // limit has to trip before the unclosed elements would make the sheet Broken.
            const QByteArray head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + header
                                    + "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>";
            const QByteArray chunk(1024 * 1024, 'A');
            const int chunks = 100;
            // The size is the head plus 100 × 1048576 = 104857600 bytes. It is declared to
            // prepareWriting and passed again to finishWriting.
            const qint64 size = head.size() + qint64(chunks) * chunk.size();
            made = made && zip.open(QIODevice::ReadWrite) && zip.prepareWriting(QStringLiteral("xl/sheets/big.xml"), QString(), QString(), size);
            made = made && zip.writeData(head.constData(), head.size());
            // The loop stops at the first write that fails.
            for (int i = 0; made && i < chunks; ++i)
                made = zip.writeData(chunk.constData(), chunk.size());
            made = made && zip.finishWriting(size) && zip.close();
            // The workbook's sheet is the big one.
            QByteArray rels = kBookRels;
            rels.replace("sheets/first.xml", "sheets/big.xml");
            KZip again(path);
            made = made && again.open(QIODevice::ReadWrite) && again.writeFile(QStringLiteral("xl/_rels/workbook.xml.rels"), rels) && again.close();
        } else if (kind == "parts") {
            QVector<QPair<QString, QByteArray>> extra;
            // The test expects 1500 one-byte filler entries, on top of the core parts, to exceed
            // the default limit on parts.
            for (int i = 0; i < 1500; ++i)
                extra << qMakePair(QStringLiteral("x/%1").arg(i), QByteArray("x"));
            made = makeBook(path, sheet(header + "<row r=\"2\"><c r=\"B2\"><v>1</v></c></row>"), "<si><t>Plate</t></si>", extra);
        }
        QVERIFY(made);
        // On failure the elapsed milliseconds are printed, so a limit that trips too late shows up
        // here and not as a hang.
        QElapsedTimer clock;
        clock.start();
        // The list is filled in advance. The last check requires that a refused read does not
        // write to it.
        QStringList plates{QStringLiteral("untouched")};
        QCOMPARE(PlateWorkbook::read(path, &plates, limits), expected);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(plates, QStringList{QStringLiteral("untouched")});
    }

    // A read that runs past its time stops, whatever the file.
    void slowReadStops()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("many.xlsx"));
        QByteArray rows;
        // These are rows 2 to 50000, 49999 of them, each holding one inline plate "P" in column B.
        for (int i = 2; i <= 50000; ++i)
            rows += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"B" + QByteArray::number(i) + "\" t=\"inlineStr\"><is><t>P</t></is></c></row>";
        // The header row has only a numeric A1, and no shared-strings part is written because
        // `strings` is left null.
        QVERIFY(makeBook(path, sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + rows)));
        PlateWorkbook::Limits limits;
        // With a time limit of zero the read must give up with TooLarge. The next read with
        // default limits succeeds on the same file, so the refusal came from time and not from
        // size.
        limits.timeLimitMs = 0;
        QStringList plates;
        QCOMPARE(PlateWorkbook::read(path, &plates, limits), Status::TooLarge);
        QCOMPARE(PlateWorkbook::read(path, &plates), Status::Ok);
        QCOMPARE(plates.size(), 49999);
    }
};

QTEST_GUILESS_MAIN(tst_plate_workbook)
#include "tst_plate_workbook.moc"
