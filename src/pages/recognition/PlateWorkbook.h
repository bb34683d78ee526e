#pragma once

#include <QString>
#include <QStringList>

// Plate lists to and from spreadsheet workbooks (.xlsx). The first sheet holds a header row
// ("No." and "Plate"), then one row per plate: its number in column A, the plate in column B.
//
// Writing goes to a temporary file beside the target, renamed over it once complete, so a
// failed write leaves no half file and no damaged original.
//
// Reading takes the first sheet the workbook's relations name, shared and inline strings, and
// the used range from the cells themselves (not from what the sheet claims of its size): the
// plates are column B of every row after the range's first row, an empty text where a row has
// none. A file is outside input: it is refused when it is no zip, is too large or has too many
// parts, a part unpacks to more than its bound (a zip bomb), the XML is broken or declares a
// document type, the range spans more rows than a device takes, the cells are too many, or the
// whole read runs past its time.
namespace PlateWorkbook {

enum class Status {
    Ok,
    CannotWrite, // the file or its temporary could not be written
    NotWorkbook, // no zip, or no workbook inside (an old binary .xls too)
    Broken,      // malformed XML or references
    TooLarge,    // past a size, count or time bound
    NoRows,      // nothing after the header row
};

struct Limits
{
    qint64 maxFileBytes = 32 * 1024 * 1024;
    int maxZipEntries = 1000;
    qint64 maxPartBytes = 64 * 1024 * 1024; // unpacked, per part
    int maxDataRows = 100000;                // rows after the first of the used range
    qint64 maxCells = 4000000;
    int maxSharedStrings = 400000;
    int timeLimitMs = 5000;
};

Status write(const QString &path, const QString &numberHeader, const QString &plateHeader,
             const QStringList &plates);
Status read(const QString &path, QStringList *plates, const Limits &limits = Limits());

} // namespace PlateWorkbook
