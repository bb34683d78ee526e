// The judgement the gates pass on pages: which button saves, which texts are messages, and which
// widget changes count as a failed load showing something it should not.

#include "gates/PageProbe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A small page: a name edit, a mode combo, an enable box, a table and a note label.
struct FixturePage
{
    QWidget page;
    QLineEdit *name = new QLineEdit(&page);
    QComboBox *mode = new QComboBox(&page);
    QCheckBox *enable = new QCheckBox(&page);
    QTableWidget *table = new QTableWidget(0, 2, &page);
    QLabel *note = new QLabel(&page);

    FixturePage()
    {
        name->setObjectName(QStringLiteral("lineEdit_Name"));
        mode->setObjectName(QStringLiteral("comboBox_Mode"));
        mode->addItems({QStringLiteral("K0001_Off"), QStringLiteral("K0002_On")});
        enable->setObjectName(QStringLiteral("checkBox_Enable"));
        enable->setCheckable(true);
        table->setObjectName(QStringLiteral("tableWidget"));
        note->setObjectName(QStringLiteral("label_Note"));
    }
    // What a good load fills in.
    void fill()
    {
        name->setText(QStringLiteral("Gate 3"));
        mode->setCurrentIndex(1);
        enable->setChecked(true);
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cam 1")));
    }
};

} // namespace

class tst_page_probe : public QObject
{
    Q_OBJECT
private slots:
    void saveButtonByName_data();
    void saveButtonByName();
    void messageKeys_data();
    void messageKeys();
    void failedLoadChanges_data();
    void failedLoadChanges();
    void hostileCountsAreReadWithinABound();
    void keysSecretsAndNames();
};

void tst_page_probe::saveButtonByName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("found");
    QTest::newRow("btn_save") << QStringList{QStringLiteral("btn_save")} << "btn_save";
    QTest::newRow("Button_Save") << QStringList{QStringLiteral("Button_Save")} << "Button_Save";
    QTest::newRow("btnSave") << QStringList{QStringLiteral("btnSave")} << "btnSave";
    QTest::newRow("pushButton_Save and others") << QStringList{QStringLiteral("btn_refresh"), QStringLiteral("pushButton_Save")}
                                                << "pushButton_Save";
    QTest::newRow("a side save is not the page's") << QStringList{QStringLiteral("btn_save_Left")} << "";
    QTest::newRow("two save buttons: none chosen") << QStringList{QStringLiteral("btn_save"), QStringLiteral("Button_Save")} << "";
    QTest::newRow("none") << QStringList{QStringLiteral("btn_ok")} << "";
}

void tst_page_probe::saveButtonByName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, found);
    QWidget page;
    for (const QString &n : names)
        (new QPushButton(&page))->setObjectName(n);
    QAbstractButton *b = Gate::saveButton(&page);
    QCOMPARE(b ? b->objectName() : QString(), found);
}

void tst_page_probe::messageKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("success");
    QTest::newRow("failure") << "K0645_SaveFailed" << true << false;
    QTest::newRow("failure with a code") << "K0645_SaveFailed (-2)" << true << false;
    QTest::newRow("success") << "K0646_SaveSuccess" << true << true;
    QTest::newRow("plain success key") << "K2354_Success" << true << true;
    QTest::newRow("device text") << "Gate 3" << false << false;
    QTest::newRow("device text like a key") << "K12_camera" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void tst_page_probe::messageKeys()
{
    QFETCH(QString, text);
    QFETCH(bool, key);
    QFETCH(bool, success);
    QCOMPARE(Gate::isTextKey(text), key);
    QCOMPARE(Gate::isSuccessKey(text), success);
}

void tst_page_probe::failedLoadChanges_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("changed");
    // 0 nothing, 1 a good load, 2 a message in the note, 3 an empty name, 4 no mode, 5 a stray row
    QTest::newRow("left as constructed") << 0 << "";
    QTest::newRow("filled as a good load") << 1 << "";
    QTest::newRow("note shows a message") << 2 << "";
    QTest::newRow("name emptied after a good load") << 3 << "lineEdit_Name";
    QTest::newRow("mode selection lost") << 4 << "comboBox_Mode";
    QTest::newRow("a row of nothing") << 5 << "tableWidget";
}

void tst_page_probe::failedLoadChanges()
{
    QFETCH(int, what);
    QFETCH(QString, changed);
    FixturePage good;
    const Gate::Snapshot constructed = Gate::snapshot(&good.page);
    good.fill();
    const Gate::Snapshot loaded = Gate::snapshot(&good.page);

    FixturePage page;
    switch (what) {
    case 1:
        page.fill();
        break;
    case 2:
        page.note->setText(QStringLiteral("K0644_GetFailed"));
        break;
    case 3:
        page.fill();
        page.name->setText(QStringLiteral(" "));
        break;
    case 4:
        page.mode->setCurrentIndex(-1);
        break;
    case 5:
        page.table->setRowCount(1);
        break;
    }
    const QStringList entries = Gate::changedEntries(Gate::snapshot(&page.page), {constructed, loaded});
    if (changed.isEmpty()) {
        QVERIFY2(entries.isEmpty(), qPrintable(entries.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(entries.size(), 1);
        QVERIFY2(entries.first().startsWith(changed), qPrintable(entries.first()));
    }
}

void tst_page_probe::hostileCountsAreReadWithinABound()
{
    // A table a hostile device filled to an absurd size is read up to the bound, not whole.
    QWidget holder;
    new QTableWidget(100000, 3, &holder);
    const QStringList texts = Gate::shownTexts(&holder);
    QVERIFY(!texts.isEmpty());
    QVERIFY(texts.size() <= 20000);
}

void tst_page_probe::keysSecretsAndNames()
{
    FixturePage f;
    auto *password = new QLineEdit(&f.page);
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("s3cret"));
    password->setAccessibleName(QStringLiteral("Password"));
    f.page.show();
    // A text key inside a sentence is found; plain words and numbers are not keys.
    f.note->setText(QStringLiteral("Saved. K9270_FieldRefused and ugm_authdisp.Log"));
    QCOMPARE(Gate::keysIn(Gate::visibleTexts(&f.page)), (QStringList{"K0001_Off", "K0002_On", "K9270_FieldRefused", "ugm_authdisp.Log"}));
    // A secret in a hidden-echo field is kept there; anywhere else it is seen.
    QVERIFY(Gate::secretSightings(&f.page, QStringLiteral("s3cret")).isEmpty());
    f.enable->setToolTip(QStringLiteral("was s3cret"));
    password->setEchoMode(QLineEdit::Normal);
    QCOMPARE(Gate::secretSightings(&f.page, QStringLiteral("s3cret")), (QStringList{"checkBox_Enable", "QLineEdit"}));
    // Inputs without a name: the name edit, the combo and the text-less check box.
    QCOMPARE(Gate::unnamedInputs(&f.page).size(), 3);
    f.name->setAccessibleName(QStringLiteral("Name"));
    QVERIFY(!Gate::unnamedInputs(&f.page).contains(QStringLiteral("lineEdit_Name")));
}

QTEST_MAIN(tst_page_probe)
#include "tst_page_probe.moc"
