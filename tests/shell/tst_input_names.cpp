// Every input gets a name a screen reader can say: from its label, from its column and row in a
// table, or, for a part of a composite input, from the composite's name and the part's place.
#include "infra/IPEditWidget.h"
#include "shell/InputNames.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTranslator>
#include <QtTest>

class tst_input_names : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_english.load(QStringLiteral(":/translations/remoteconfig_en.qm"))); QCoreApplication::installTranslator(&m_english); }
    void inputsAreNamed();

private:
    QTranslator m_english;
};

void tst_input_names::inputsAreNamed()
{
    QWidget page;
    auto *form = new QFormLayout(&page);
    auto *port = new QLineEdit(&page);
    form->addRow(QStringLiteral("Port:"), port);
    auto *address = new INFRA::IPEditWidget(&page);
    form->addRow(QStringLiteral("IP address"), address);
    auto *named = new QLineEdit(&page);
    named->setAccessibleName(QStringLiteral("Kept"));
    form->addRow(QStringLiteral("Other"), named);

    // A combo in a stacked page, the label beside the stack.
    auto *grid = new QGridLayout;
    form->addRow(grid);
    grid->addWidget(new QLabel(QStringLiteral("Bit rate"), &page), 0, 0);
    auto *stack = new QStackedWidget(&page);
    auto *stackPage = new QWidget(stack);
    auto *rate = new QLineEdit(stackPage);
    (new QHBoxLayout(stackPage))->addWidget(rate);
    stack->addWidget(stackPage);
    grid->addWidget(stack, 0, 1);

    auto *table = new QTableWidget(2, 2, &page);
    table->setHorizontalHeaderLabels({QStringLiteral("Start"), QStringLiteral("End")});
    auto *end = new QTimeEdit;
    table->setCellWidget(1, 1, end);
    form->addRow(table);

    // A check box with no text and nothing beside it stays unnamed: the gate names it.
    auto *lonely = new QCheckBox(&page);
    form->addRow(lonely);

    nameInputs(&page);
    QCOMPARE(port->accessibleName(), QStringLiteral("Port"));
    const QList<QLineEdit *> octets = address->findChildren<QLineEdit *>();
    QCOMPARE(octets.size(), 4);
    QCOMPARE(octets.at(0)->accessibleName(), QStringLiteral("IP address, part 1 of 4"));
    QCOMPARE(octets.at(3)->accessibleName(), QStringLiteral("IP address, part 4 of 4"));
    QCOMPARE(named->accessibleName(), QStringLiteral("Kept"));
    QCOMPARE(rate->accessibleName(), QStringLiteral("Bit rate"));
    QCOMPARE(end->accessibleName(), QStringLiteral("End, row 2"));
    QVERIFY(lonely->accessibleName().isEmpty());
}

QTEST_MAIN(tst_input_names)
#include "tst_input_names.moc"
