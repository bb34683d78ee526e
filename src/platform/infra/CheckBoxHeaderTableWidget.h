#pragma once

#include "infra/TableWidget.h"

class QCheckBox;

// A table whose check column (0 unless set) has a check box in its header: clicking it checks or
// unchecks every row, and it shows whether all, some or none of the rows are checked. A row's
// check is a checkable item in that column, or a QCheckBox placed there as a cell widget.
class CheckBoxHeaderTableWidget : public TableWidget
{
    Q_OBJECT
public:
    explicit CheckBoxHeaderTableWidget(QWidget *parent = nullptr);
    ~CheckBoxHeaderTableWidget() override;

    void setCheckColumn(int column);
    int checkColumn() const;

    // Creates the row's checkable item when the row has no check yet.
    void setRowChecked(int row, bool checked);
    bool isRowChecked(int row) const;
    QList<int> checkedRows() const;
    void setAllChecked(bool checked);
    Qt::CheckState headerCheckState() const;

signals:
    // After the header's box or a row changed the checks.
    void checkedRowsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCheckBox *cellCheckBox(int row) const;
    void watchCellCheckBoxes();
    void onCellCheckBoxToggled();
    void refreshHeader();

    int m_column = 0;
    bool m_bulk = false;
};
