// The header check box of a table checks every row and shows how many are checked.

#include "infra/CheckBoxHeaderTableWidget.h"
#include "infra/TableHeaderView.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

void clickHeaderBox(CheckBoxHeaderTableWidget &table)
{
    INFRA::TableHeaderView *header = table.tableHeader();
    const int column = table.checkColumn();
    const QPoint inside(header->sectionViewportPosition(column) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
}

} // namespace

class TestTables : public QObject
{
    Q_OBJECT
private slots:
    void headerBoxChecksEveryRow_data()
    {
        QTest::addColumn<bool>("cellWidgets");
        QTest::newRow("checkable items") << false;
        QTest::newRow("check box cell widgets") << true;
    }
    void headerBoxChecksEveryRow()
    {
        QFETCH(bool, cellWidgets);
        CheckBoxHeaderTableWidget table;
        table.setColumnCount(3);
        table.setRowCount(4);
        for (int row = 0; row < 4; ++row) {
            if (cellWidgets) {
                table.setCellWidget(row, 0, new QCheckBox);
            } else {
                auto *item = new QTableWidgetItem;
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
                table.setItem(row, 0, item);
            }
            table.setItem(row, 1, new QTableWidgetItem(QStringLiteral("face %1").arg(row)));
        }
        table.resize(400, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy changed(&table, &CheckBoxHeaderTableWidget::checkedRowsChanged);

        clickHeaderBox(table);
        QCOMPARE(table.checkedRows(), QList<int>({0, 1, 2, 3}));
        QCOMPARE(table.headerCheckState(), Qt::Checked);
        QVERIFY(changed.count() >= 1);

        // One row unchecked by the operator: the header shows "some".
        if (cellWidgets)
            qobject_cast<QCheckBox *>(table.cellWidget(2, 0))->click();
        else
            table.item(2, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(table.headerCheckState(), Qt::PartiallyChecked);

        // From "some", a click checks all; the next unchecks all.
        clickHeaderBox(table);
        QCOMPARE(table.checkedRows().size(), 4);
        clickHeaderBox(table);
        QVERIFY(table.checkedRows().isEmpty());
        QCOMPARE(table.headerCheckState(), Qt::Unchecked);
    }

    void rowsAddedLaterAndRemoved()
    {
        CheckBoxHeaderTableWidget table;
        table.setColumnCount(2);
        table.setRowCount(2);
        table.setAllChecked(true); // rows without a check get one
        QCOMPARE(table.headerCheckState(), Qt::Checked);
        table.insertRow(2);
        QCOMPARE(table.headerCheckState(), Qt::PartiallyChecked);
        table.removeRow(2);
        QCOMPARE(table.headerCheckState(), Qt::Checked);
        table.clearRows();
        QCOMPARE(table.headerCheckState(), Qt::Unchecked);
        QVERIFY(!table.isRowChecked(5));
    }
};

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
