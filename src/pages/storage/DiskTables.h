#pragma once

#include <QString>

class QTableWidget;

// What the disk pages' read-only tables share.
namespace DiskTables {

// Whole rows, one at a time, stretched over the width, nothing editable, no row numbers.
void setup(QTableWidget *table, int columns);
// A device text within its field, "--" when the device left it empty.
QString orDash(const QString &text, int maxLength);

} // namespace DiskTables
