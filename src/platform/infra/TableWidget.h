#pragma once

#include <QTableWidget>

namespace INFRA {
class TableHeaderView;
}

// The module's table: whole rows selected, not edited in place, the last column stretched, no
// row numbers, and our header.
class TableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit TableWidget(QWidget *parent = nullptr);
    ~TableWidget() override;

    INFRA::TableHeaderView *tableHeader() const;
    // Removes every row, keeping the columns and their titles.
    void clearRows();

private:
    INFRA::TableHeaderView *m_header;
};
