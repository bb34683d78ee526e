/*
 * Shared helpers that give the disk pages' tables one read-only, whole-row, single-selection look,
 * and show empty device texts as a dash.
 */
#include "pages/storage/DiskTables.h"

#include <QHeaderView>
#include <QTableWidget>

namespace DiskTables {

void setup(QTableWidget *table, int columns)
{
    table->setColumnCount(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
}

QString orDash(const QString &text, int maxLength)
{
    // Non-empty text is cut to maxLength characters, for example a model name longer than its
    // field.
    return text.isEmpty() ? QStringLiteral("--") : text.left(maxLength);
}

} // namespace DiskTables
