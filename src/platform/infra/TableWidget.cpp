/*
 * Sets up a QTableWidget with the INFRA header as its horizontal header and fixed viewing
 * behaviour: single whole-row selection, no editing, no grid, no word wrap.
 */
#include "infra/TableWidget.h"

#include "infra/TableHeaderView.h"

TableWidget::TableWidget(QWidget *parent)
    : QTableWidget(parent)
    , m_header(new INFRA::TableHeaderView(Qt::Horizontal, this))
{
    setHorizontalHeader(m_header);
    m_header->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
}

TableWidget::~TableWidget() = default;

INFRA::TableHeaderView *TableWidget::tableHeader() const
{
    return m_header;
}

void TableWidget::clearRows()
{
    // clearContents leaves header items alone, so the column titles survive; setRowCount(0) then
    // drops the empty rows.
    clearContents();
    setRowCount(0);
}
