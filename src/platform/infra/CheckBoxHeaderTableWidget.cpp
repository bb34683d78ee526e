/*
 * Keeps a header check box in step with the row checks of one column and drives them from it. Row
 * checks live either in checkable items, seen through itemChanged, or in QCheckBox cell widgets,
 * whose toggled signals are hooked when setRowChecked touches them or after the viewport gains a
 * child. Each path ends in refreshHeader and checkedRowsChanged, except during setAllChecked,
 * whose m_bulk flag holds back per-row reports until a single report at the end.
 */
#include "infra/CheckBoxHeaderTableWidget.h"

#include "infra/TableHeaderView.h"

#include <QCheckBox>
#include <QEvent>

CheckBoxHeaderTableWidget::CheckBoxHeaderTableWidget(QWidget *parent)
    : TableWidget(parent)
{
    tableHeader()->setCheckBoxSection(m_column);
    connect(tableHeader(), &INFRA::TableHeaderView::checkBoxClicked, this, &CheckBoxHeaderTableWidget::setAllChecked);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Changes in other columns, and those caused by setAllChecked, are ignored here.
        if (!m_bulk && item->column() == m_column) {
            refreshHeader();
            emit checkedRowsChanged();
        }
    });
    // Adding, removing or resetting rows changes the counts the header state rests on.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CheckBoxHeaderTableWidget::refreshHeader);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &CheckBoxHeaderTableWidget::refreshHeader);
    connect(model(), &QAbstractItemModel::modelReset, this, &CheckBoxHeaderTableWidget::refreshHeader);
    viewport()->installEventFilter(this);
}

CheckBoxHeaderTableWidget::~CheckBoxHeaderTableWidget()
{
    // QTableWidget clears its rows after this part is gone; those signals must not reach it.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QTableWidget::itemChanged, nullptr, nullptr);
}

void CheckBoxHeaderTableWidget::setCheckColumn(int column)
{
    m_column = column;
    tableHeader()->setCheckBoxSection(column);
    refreshHeader();
}

int CheckBoxHeaderTableWidget::checkColumn() const
{
    return m_column;
}

QCheckBox *CheckBoxHeaderTableWidget::cellCheckBox(int row) const
{
    QWidget *widget = cellWidget(row, m_column);
    if (!widget)
        return nullptr;
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box;
    // A check box inside a container widget in the cell counts as well.
    return widget->findChild<QCheckBox *>();
}

void CheckBoxHeaderTableWidget::setRowChecked(int row, bool checked)
{
    if (row < 0 || row >= rowCount())
        return;
    if (QCheckBox *box = cellCheckBox(row)) {
        // UniqueConnection keeps repeated calls from connecting the same box twice.
        connect(box, &QCheckBox::toggled, this, &CheckBoxHeaderTableWidget::onCellCheckBoxToggled,
                Qt::UniqueConnection);
        box->setChecked(checked);
        return;
    }
    QTableWidgetItem *cell = item(row, m_column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, m_column, cell);
    }
    // The item is made user-checkable so a click can change it too.
    cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool CheckBoxHeaderTableWidget::isRowChecked(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    if (const QCheckBox *box = cellCheckBox(row))
        return box->isChecked();
    const QTableWidgetItem *cell = item(row, m_column);
    return cell && cell->checkState() == Qt::Checked;
}

QList<int> CheckBoxHeaderTableWidget::checkedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowChecked(row))
            rows.append(row);
    }
    return rows;
}

void CheckBoxHeaderTableWidget::setAllChecked(bool checked)
{
    m_bulk = true;
    for (int row = 0; row < rowCount(); ++row) {
        // Hidden rows keep their state, so the header can still show partial afterwards.
        if (!isRowHidden(row))
            setRowChecked(row, checked);
    }
    m_bulk = false;
    refreshHeader();
    emit checkedRowsChanged();
}

Qt::CheckState CheckBoxHeaderTableWidget::headerCheckState() const
{
    return tableHeader()->checkState();
}

void CheckBoxHeaderTableWidget::refreshHeader()
{
    const int checked = checkedRows().size();
    // Hidden rows count too; for example 5 rows with 2 checked give partial, and an empty table
    // gives unchecked because the zero test comes first.
    const Qt::CheckState state = checked == 0            ? Qt::Unchecked
                                 : checked == rowCount() ? Qt::Checked
                                                         : Qt::PartiallyChecked;
    tableHeader()->setCheckState(state);
}

bool CheckBoxHeaderTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Cell widgets land on the viewport; their check boxes are hooked once the cell is set up.
    if (watched == viewport() && event->type() == QEvent::ChildAdded)
        QMetaObject::invokeMethod(this, &CheckBoxHeaderTableWidget::watchCellCheckBoxes, Qt::QueuedConnection);
    return TableWidget::eventFilter(watched, event);
}

// Scans every row, so boxes hooked earlier are passed again; UniqueConnection keeps each one
// hooked once.
void CheckBoxHeaderTableWidget::watchCellCheckBoxes()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (QCheckBox *box = cellCheckBox(row))
            connect(box, &QCheckBox::toggled, this, &CheckBoxHeaderTableWidget::onCellCheckBoxToggled,
                    Qt::UniqueConnection);
    }
    refreshHeader();
}

void CheckBoxHeaderTableWidget::onCellCheckBoxToggled()
{
    // Toggles caused by setAllChecked are reported once by it instead.
    if (m_bulk)
        return;
    refreshHeader();
    emit checkedRowsChanged();
}
