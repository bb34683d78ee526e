/*
 * Writes plate lists as a one-sheet spreadsheet workbook and reads them back. write() has
 * libxlsxwriter fill a dot-prefixed temporary file beside the target and renames it over the
 * target only when the book was written and closed. read() first checks the file size and the
 * zip's entry count, then opens the file with KZip. It follows the package and workbook
 * relationships to the first sheet and the shared strings, and streams each XML part through
 * PartReader, which bounds bytes, entries, cells and elapsed time. The rows after the first
 * non-empty row give the plates from column B.
 */
#include "pages/recognition/PlateWorkbook.h"

#include <KArchive>
#include <KArchiveDirectory>
#include <KArchiveFile>
#include <KZip>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <QVector>
#include <QXmlStreamReader>

#include <xlsxwriter.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace PlateWorkbook {

namespace {

// --- writing ------------------------------------------------------------------------------------

bool writeBook(const QByteArray &file, const QString &numberHeader, const QString &plateHeader,
               const QStringList &plates)
{
    // Every option other than constant_memory stays zero.
    lxw_workbook_options options;
    std::memset(&options, 0, sizeof options);
    options.constant_memory = LXW_TRUE; // rows go out in order; memory stays flat
    lxw_workbook *book = workbook_new_opt(file.constData(), &options);
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *header = workbook_add_format(book);
    // If the sheet or the format could not be added, all writing is skipped, but the book is still
    // closed below.
    bool ok = sheet && header;
    if (ok) {
        format_set_font_size(header, 12);
        format_set_bold(header);
        // Column B (index 1) is widened for the plates. Row 0 holds the two headers in bold
        // 12-point type.
        worksheet_set_column(sheet, 1, 1, 20, nullptr);
        ok = worksheet_write_string(sheet, 0, 0, numberHeader.toUtf8().constData(), header) == LXW_NO_ERROR
             && worksheet_write_string(sheet, 0, 1, plateHeader.toUtf8().constData(), header) == LXW_NO_ERROR;
    }
    for (int i = 0; ok && i < plates.size(); ++i) {
        const lxw_row_t row = lxw_row_t(i + 1);
        // Row i + 1 holds the running number i + 1 in column A. For example, plates {"A", "", "C"}
        // fill rows 1 to 3 numbered 1, 2 and 3, with column B blank on row 2.
        ok = worksheet_write_number(sheet, row, 0, i + 1, nullptr) == LXW_NO_ERROR;
        const QByteArray plate = plates.at(i).toUtf8();
        if (ok && !plate.isEmpty())
            ok = worksheet_write_string(sheet, row, 1, plate.constData(), nullptr) == LXW_NO_ERROR;
    }
    // Closing writes the file and frees the book, whatever went before.
    const bool closed = workbook_close(book) == LXW_NO_ERROR;
    return ok && closed;
}

// --- reading ------------------------------------------------------------------------------------

// A bounded, timed reader of one part of the archive.
class PartReader
{
public:
    // Limits and clock are held by reference and must outlive the reader. The device is opened
    // only at the first feed.
    PartReader(const KArchiveFile *file, const Limits &limits, const QElapsedTimer &clock)
        : m_device(file->createDevice()), m_limits(limits), m_clock(clock)
    {
    }

    // The next token, false at the end of the part or on any fault (*status says which).
    bool next(Status *status)
    {
        for (;;) {
            // A part whose device could not be made is reported as broken on every call.
            if (!m_device) {
                *status = Status::Broken;
                return false;
            }
            m_xml.readNext();
            // With data added piecewise, QXmlStreamReader reports running out of input as this
            // error. Another chunk is fed and the token is read again.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                if (!feed(status))
                    return false;
                continue;
            }
            if (m_xml.hasError()) {
                *status = Status::Broken;
                return false;
            }
            // Any part carrying a document type declaration is treated as broken.
            if (m_xml.tokenType() == QXmlStreamReader::DTD) {
                *status = Status::Broken;
                return false;
            }
            if (m_xml.tokenType() == QXmlStreamReader::EndDocument)
                return false;
            // The clock is read only every 4096 tokens, yet a long part still stops as TooLarge
            // once the time limit has passed.
            if (++m_tokens % 4096 == 0 && m_clock.elapsed() > m_limits.timeLimitMs) {
                *status = Status::TooLarge;
                return false;
            }
            return true;
        }
    }

    QXmlStreamReader &xml() { return m_xml; }

private:
    bool feed(Status *status)
    {
        if (m_clock.elapsed() > m_limits.timeLimitMs) {
            *status = Status::TooLarge;
            return false;
        }
        if (!m_opened) {
            m_opened = true;
            if (!m_device->open(QIODevice::ReadOnly)) {
                *status = Status::Broken;
                return false;
            }
        }
        // Reads at most 64 KiB of the part's content at a time.
        const QByteArray chunk = m_device->read(64 * 1024);
        if (chunk.isEmpty()) {
            *status = Status::Broken; // the document ends early
            return false;
        }
        m_read += chunk.size();
        // m_read totals every chunk, so a part whose content grows past maxPartBytes stops as
        // TooLarge, however small the archive stores it.
        if (m_read > m_limits.maxPartBytes) {
            *status = Status::TooLarge;
            return false;
        }
        m_xml.addData(chunk);
        return true;
    }

    std::unique_ptr<QIODevice> m_device;
    QXmlStreamReader m_xml;
    const Limits &m_limits;
    const QElapsedTimer &m_clock;
    qint64 m_read = 0;
    quint64 m_tokens = 0;
    bool m_opened = false;
};

// The number of entries the end of the central directory claims; -1 when there is none (not a
// zip) or the archive needs the 64-bit extension we never write.
int zipEntryCount(QFile &file)
{
    const qint64 size = file.size();
    // The end-of-central-directory record takes 22 bytes and may be followed by a comment of up to
    // 65535 bytes, so it must lie in this tail. A file shorter than 22 bytes holds no signature
    // and gives -1.
    const qint64 tail = qMin<qint64>(size, 22 + 65535);
    if (!file.seek(size - tail))
        return -1;
    const QByteArray bytes = file.read(tail);
    const int at = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (at < 0 || bytes.size() - at < 22)
        return -1;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    // Bytes 10 and 11 of the record hold the total entry count, little-endian. For example, 0x2A
    // then 0x00 give 42.
    const int total = p[10] | (p[11] << 8);
    return total == 0xFFFF ? -1 : total;
}

// Where a relationship's target lies, from the folder of the part that names it.
QString resolve(const QString &baseFolder, const QString &target)
{
    // A leading slash makes the target relative to the package root. Otherwise the target is
    // joined to baseFolder, and cleanPath folds "." and ".." steps, so "xl" and
    // "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(baseFolder.isEmpty() ? target : baseFolder + QLatin1Char('/') + target);
}

const KArchiveFile *partAt(const KArchiveDirectory *root, const QString &path)
{
    // A path that still climbs above the root after cleaning names no part. Folders and absent
    // entries also give null.
    if (path.startsWith(QLatin1String("..")))
        return nullptr;
    const KArchiveEntry *entry = root->entry(path);
    return entry && entry->isFile() ? static_cast<const KArchiveFile *>(entry) : nullptr;
}

struct Relation
{
    QString id;
    QString type;
    QString target;
};

Status readRelations(const KArchiveFile *part, const Limits &limits, const QElapsedTimer &clock, QVector<Relation> *out)
{
    PartReader reader(part, limits, clock);
    Status status = Status::Ok;
    while (reader.next(&status)) {
        QXmlStreamReader &xml = reader.xml();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            // The number of relationships is capped by the same limit as the zip's entries.
            if (out->size() >= limits.maxZipEntries)
                return Status::TooLarge;
            const QXmlStreamAttributes a = xml.attributes();
            *out << Relation{a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Type")).toString(),
                             a.value(QLatin1String("Target")).toString()};
        }
    }
    return status;
}

QString relationsOf(const QString &partPath)
{
    const QFileInfo info(partPath);
    // For example, "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and a top-level
    // "workbook.xml" gives "_rels/workbook.xml.rels".
    const QString folder = info.path() == QLatin1String(".") ? QString() : info.path() + QLatin1Char('/');
    return folder + QStringLiteral("_rels/") + info.fileName() + QStringLiteral(".rels");
}

QString folderOf(const QString &partPath)
{
    // QFileInfo reports "." for a top-level part, which becomes the empty folder that resolve()
    // handles.
    const QString folder = QFileInfo(partPath).path();
    return folder == QLatin1String(".") ? QString() : folder;
}

// A cell reference ("B12") as row and column from 1; false when it is none.
bool parseReference(const QStringRef &ref, int *row, int *column)
{
    int i = 0;
    int col = 0;
    // Letters are read as base-26 digits: "AB12" gives 1, then 1 * 26 + 2 = 28 as the column, and
    // 12 as the row. Non-ASCII letters fall outside 1 to 26 and fail.
    while (i < ref.size() && ref.at(i).isLetter()) {
        const int v = ref.at(i).toUpper().unicode() - 'A' + 1;
        if (v < 1 || v > 26)
            return false;
        col = col * 26 + v;
        // 16384 columns and 1048576 rows are the spreadsheet format's limits.
        if (col > 16384)
            return false;
        ++i;
    }
    // A reference needs at least one letter followed by digits, so both "12" and "B" fail.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > 1048576)
        return false;
    *row = r;
    *column = col;
    return true;
}

// Text kept of one cell or string: more than a plate field holds is never needed.
constexpr int KeptChars = 64;

void keep(QString *text, const QStringRef &more)
{
    // For example, with 60 characters kept and 10 more arriving, only 4 are appended.
    if (text->size() < KeptChars)
        text->append(more.left(KeptChars - text->size()));
}

Status readSharedStrings(const KArchiveFile *part, const Limits &limits, const QElapsedTimer &clock, QStringList *out)
{
    PartReader reader(part, limits, clock);
    Status status = Status::Ok;
    QString current;
    bool inItem = false;
    bool inText = false;
    // Counts the open phonetic runs, so text inside them never becomes part of the string.
    int phonetic = 0;
    while (reader.next(&status)) {
        QXmlStreamReader &xml = reader.xml();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.name() == QLatin1String("rPh")) {
                ++phonetic;
            } else if (xml.name() == QLatin1String("t") && inItem && !phonetic) {
                // Every t of an item outside a phonetic run is appended, so the runs of a rich
                // string join into one text.
                inText = true;
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("si")) {
                // Every si adds one entry, even an empty one, so the sheet's indexes stay aligned
                // with the list.
                if (out->size() >= limits.maxSharedStrings)
                    return Status::TooLarge;
                *out << current;
                inItem = false;
            } else if (xml.name() == QLatin1String("rPh")) {
                --phonetic;
            } else if (xml.name() == QLatin1String("t")) {
                inText = false;
            }
        } else if (xml.isCharacters() && inText) {
            keep(&current, xml.text());
        }
    }
    return status;
}

struct SheetScan
{
    int firstRow = 0;
    int lastRow = 0;
    QVector<QPair<int, QString>> columnB; // row, text
};

Status readSheet(const KArchiveFile *part, const QStringList &strings, const Limits &limits, const QElapsedTimer &clock,
                 SheetScan *scan)
{
    PartReader reader(part, limits, clock);
    Status status = Status::Ok;
    qint64 cells = 0;
    int row = 0;
    int column = 0;
    QString type;
    QString value;
    bool hasValue = false;
    bool inValue = false;
    bool inSheetData = false;
    // Tracks the row span of non-empty cells and gives false once the span exceeds maxDataRows.
    // firstRow 0 means no row has been seen yet, since rows start at 1.
    auto note = [&](int r) -> bool {
        scan->firstRow = scan->firstRow ? qMin(scan->firstRow, r) : r;
        scan->lastRow = qMax(scan->lastRow, r);
        return scan->lastRow - scan->firstRow <= limits.maxDataRows;
    };
    while (reader.next(&status)) {
        QXmlStreamReader &xml = reader.xml();
        const QStringRef name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("sheetData")) {
                inSheetData = true;
            } else if (!inSheetData) {
                // Everything outside sheetData is skipped.
                continue;
            } else if (name == QLatin1String("row")) {
                const QStringRef r = xml.attributes().value(QLatin1String("r"));
                bool ok = true;
                // A row without r follows the previous one.
                const int n = r.isEmpty() ? row + 1 : r.toInt(&ok);
                if (!ok || n < 1 || n > 1048576)
                    return Status::Broken;
                row = n;
                column = 0;
            } else if (name == QLatin1String("c")) {
                if (++cells > limits.maxCells)
                    return Status::TooLarge;
                const QXmlStreamAttributes a = xml.attributes();
                const QStringRef ref = a.value(QLatin1String("r"));
                if (ref.isEmpty()) {
                    // A cell without a reference sits just after the previous cell, which needs a
                    // row to be open already.
                    column += 1;
                    if (row < 1 || column > 16384)
                        return Status::Broken;
                } else if (!parseReference(ref, &row, &column)) {
                    return Status::Broken;
                }
                type = a.value(QLatin1String("t")).toString();
                value.clear();
                hasValue = false;
            } else if (name == QLatin1String("v") || name == QLatin1String("t")) {
                inValue = true;
                hasValue = true;
            }
        } else if (xml.isEndElement()) {
            if (name == QLatin1String("sheetData")) {
                inSheetData = false;
            } else if (name == QLatin1String("v") || name == QLatin1String("t")) {
                inValue = false;
            } else if (name == QLatin1String("c") && inSheetData && hasValue) {
                QString text = value;
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    // For example, a value of "3" takes the fourth shared string. An index outside
                    // the list makes the sheet broken.
                    const int index = value.trimmed().toInt(&ok);
                    if (!ok || index < 0 || index >= strings.size())
                        return Status::Broken;
                    text = strings.at(index);
                }
                // Empty cells neither widen the row span nor are kept.
                if (text.isEmpty())
                    continue;
                if (!note(row))
                    return Status::TooLarge;
                // Only column B is kept, but cells in other columns still widen the row span.
                if (column == 2)
                    scan->columnB << qMakePair(row, text);
            }
        } else if (xml.isCharacters() && inValue) {
            keep(&value, xml.text());
        }
    }
    return status;
}

Status readBook(const QString &path, QStringList *plates, const Limits &limits)
{
    // One clock spans the whole read, so the time limit covers all parts together.
    QElapsedTimer clock;
    clock.start();
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Status::NotWorkbook;
        if (file.size() > limits.maxFileBytes)
            return Status::TooLarge;
        // The count comes from the end record alone, so too many entries are refused before KZip
        // reads the directory.
        const int entries = zipEntryCount(file);
        if (entries < 0)
            return Status::NotWorkbook;
        if (entries > limits.maxZipEntries)
            return Status::TooLarge;
    }
    KZip zip(path);
    if (!zip.open(QIODevice::ReadOnly))
        return Status::NotWorkbook;
    const KArchiveDirectory *root = zip.directory();
    if (!root)
        return Status::NotWorkbook;

    // The package names its workbook; the workbook names its sheets and their parts.
    const KArchiveFile *packageRels = partAt(root, QStringLiteral("_rels/.rels"));
    if (!packageRels)
        return Status::NotWorkbook;
    QVector<Relation> relations;
    Status status = readRelations(packageRels, limits, clock, &relations);
    if (status != Status::Ok)
        return status;
    QString bookPath;
    // If several relationships have this type, the last one wins.
    for (const Relation &r : relations)
        if (r.type.endsWith(QLatin1String("/officeDocument")))
            bookPath = resolve(QString(), r.target);
    const KArchiveFile *bookPart = bookPath.isEmpty() ? nullptr : partAt(root, bookPath);
    if (!bookPart)
        return Status::NotWorkbook;

    QString firstSheetId;
    {
        PartReader reader(bookPart, limits, clock);
        // Stops at the first sheet element that has an attribute whose local name is "id", such as
        // r:id.
        while (firstSheetId.isEmpty() && reader.next(&status)) {
            QXmlStreamReader &xml = reader.xml();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        firstSheetId = a.value().toString();
            }
        }
        if (status != Status::Ok)
            return status;
    }
    if (firstSheetId.isEmpty())
        return Status::NotWorkbook;

    const KArchiveFile *bookRels = partAt(root, relationsOf(bookPath));
    // A workbook without its relationships part counts as broken, not as a non-workbook.
    if (!bookRels)
        return Status::Broken;
    relations.clear();
    status = readRelations(bookRels, limits, clock, &relations);
    if (status != Status::Ok)
        return status;
    const KArchiveFile *sheetPart = nullptr;
    const KArchiveFile *stringsPart = nullptr;
    for (const Relation &r : relations) {
        if (r.id == firstSheetId)
            sheetPart = partAt(root, resolve(folderOf(bookPath), r.target));
        else if (r.type.endsWith(QLatin1String("/sharedStrings")))
            stringsPart = partAt(root, resolve(folderOf(bookPath), r.target));
    }
    if (!sheetPart)
        return Status::Broken;

    QStringList strings;
    // A workbook without shared strings is allowed, but any cell of type "s" then has an index out
    // of range and fails.
    if (stringsPart) {
        status = readSharedStrings(stringsPart, limits, clock, &strings);
        if (status != Status::Ok)
            return status;
    }
    SheetScan scan;
    status = readSheet(sheetPart, strings, limits, clock, &scan);
    if (status != Status::Ok)
        return status;
    // The first non-empty row is the header, so fewer than two rows means there are no plates.
    if (scan.firstRow == 0 || scan.lastRow - scan.firstRow < 1)
        return Status::NoRows;

    QStringList rows;
    rows.reserve(scan.lastRow - scan.firstRow);
    // One entry per row after the header, blank until a column B text fills it. For example,
    // firstRow 1, lastRow 4 and B texts on rows 1, 2 and 4 give {row 2 text, "", row 4 text}.
    for (int r = scan.firstRow + 1; r <= scan.lastRow; ++r)
        rows << QString();
    for (const auto &cell : qAsConst(scan.columnB))
        if (cell.first > scan.firstRow)
            rows[cell.first - scan.firstRow - 1] = cell.second;
    *plates = rows;
    return Status::Ok;
}

} // namespace

Status write(const QString &path, const QString &numberHeader, const QString &plateHeader, const QStringList &plates)
{
    const QFileInfo target(path);
    QString temporary;
    {
        // A unique name beside the target, so the rename stays on one file system.
        QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
        // The file is kept after QTemporaryFile closes it, so the name stays reserved while
        // libxlsxwriter writes to that path.
        reserve.setAutoRemove(false);
        if (!reserve.open())
            return Status::CannotWrite;
        temporary = reserve.fileName();
    }
    if (!writeBook(QFile::encodeName(temporary), numberHeader, plateHeader, plates)) {
        QFile::remove(temporary);
        return Status::CannotWrite;
    }
    // The target is replaced only after the whole book is closed, so a failed write leaves an
    // existing target as it was.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporary);
        return Status::CannotWrite;
    }
    return Status::Ok;
}

Status read(const QString &path, QStringList *plates, const Limits &limits)
{
    QStringList rows;
    const Status status = readBook(path, &rows, limits);
    // plates may be null to only check the file, and it is left unchanged on any failure.
    if (status == Status::Ok && plates)
        *plates = rows;
    return status;
}

} // namespace PlateWorkbook
