// An operator who edits a page and then leaves it is asked first: Save, Discard or Cancel; a
// page with nothing changed, and the client's own calls, ask nothing.

#include "emulator/Emulator.h"
#include "gates/GateDevices.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "shell/CommonWidget.h"
#include "shell/PageIds.h"
#include "shell/RemoteConfigContainer.h"
#include "support/MessageBoxResponder.h"
#include "support/TestPaths.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class tst_unsaved_changes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leavingAnEditedPageAsks_data();
    void leavingAnEditedPageAsks();
    void failedSaveStaysOnThePage();
    void nothingChangedAsksNothing();
    void reloadingTheEntryAsksToo();
    void timedTaskWeekAsks();
    void pageThatCannotSaveAsksNothing();

private:
    QTreeWidgetItem *item(PageId id) const;
    void click(PageId id);
    // Opens the general settings with the device number edited.
    QLineEdit *editGeneralSettings();
    int storedDeviceNo() const;

    RemoteConfigContainer *m_container = nullptr;
};

void tst_unsaved_changes::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    m_container = RemoteConfigContainer::create();
}

void tst_unsaved_changes::init()
{
    Emu::Emulator::instance().resetAll();
    QCOMPARE(Gate::openSession(m_container, Gate::loginRecord("emu://admin:admin@nvr/"), true), 1);
}

void tst_unsaved_changes::cleanup()
{
    // The client's own close never asks, whatever the page holds.
    MessageBoxResponder none;
    m_container->closeDevice();
    QVERIFY(none.boxes().isEmpty());
}

QTreeWidgetItem *tst_unsaved_changes::item(PageId id) const
{
    auto *tree = m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg"));
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == toInt(id))
            return *it;
    return nullptr;
}

void tst_unsaved_changes::click(PageId id)
{
    auto *tree = m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg"));
    QTreeWidgetItem *entry = item(id);
    QVERIFY(entry);
    tree->setCurrentItem(entry);
    emit tree->itemClicked(entry, 0);
}

QLineEdit *tst_unsaved_changes::editGeneralSettings()
{
    click(PageId::GeneralInfo);
    auto *number = m_container->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEditLoackNum"));
    number->setText(QStringLiteral("321"));
    return number;
}

int tst_unsaved_changes::storedDeviceNo() const
{
    CZRGeneralCfg cfg;
    Emu::Emulator::instance().storedObject(QStringLiteral("nvr"), ZR_CMD_GET_GENERALCFG, 0, &cfg);
    return cfg.GetDeviceNo();
}

void tst_unsaved_changes::leavingAnEditedPageAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<int>("storedNumber");
    QTest::newRow("save") << int(INFRA::MessageBox::Save) << toInt(PageId::DisplayCfg) << 321;
    QTest::newRow("discard") << int(INFRA::MessageBox::Discard) << toInt(PageId::DisplayCfg) << 0;
    QTest::newRow("cancel") << int(INFRA::MessageBox::Cancel) << toInt(PageId::GeneralInfo) << 0;
}

void tst_unsaved_changes::leavingAnEditedPageAsks()
{
    QFETCH(int, answer);
    QFETCH(int, shownPage);
    QFETCH(int, storedNumber);
    editGeneralSettings();
    // The page shows that something waits to be saved.
    auto *save = m_container->currentPage()->findChild<QPushButton *>(QStringLiteral("btnSave"));
    QVERIFY(save->font().bold());
    QCOMPARE(save->accessibleDescription(), QStringLiteral("K9114_UnsavedChanges"));
    QVERIFY(m_container->currentPage()->hasUnsavedChanges());

    MessageBoxResponder boxes;
    boxes.expectAny(answer);
    click(PageId::DisplayCfg);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().text.startsWith(QLatin1String("K9117_LeavePage")));
    QVERIFY(boxes.boxes().first().text.contains(item(PageId::GeneralInfo)->text(0)));
    QCOMPARE(m_container->currentPageId(), shownPage);
    QCOMPARE(storedDeviceNo(), storedNumber);
    auto *tree = m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg"));
    QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toInt(), shownPage);
    if (shownPage == toInt(PageId::GeneralInfo)) {
        // Cancel keeps the edit where it was.
        QCOMPARE(m_container->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEditLoackNum"))->text(),
                 QStringLiteral("321"));
        m_container->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEditLoackNum"))->setText(QStringLiteral("0"));
    }
}

void tst_unsaved_changes::failedSaveStaysOnThePage()
{
    editGeneralSettings();
    Emu::Emulator::instance().failNext(ZR_CMD_SET_GENERALCFG, ZR_ERR_TIMEOUT);
    MessageBoxResponder boxes;
    boxes.expectAny(INFRA::MessageBox::Save);
    click(PageId::DisplayCfg);
    QCOMPARE(m_container->currentPageId(), toInt(PageId::GeneralInfo));
    QCOMPARE(m_container->currentPage()->findChild<QLabel *>(QStringLiteral("labelNote"))->text(),
             QStringLiteral("K0645_SaveFailed"));
    // Asked again, the save now goes through and the operator moves on.
    boxes.expectAny(INFRA::MessageBox::Save);
    click(PageId::DisplayCfg);
    QCOMPARE(m_container->currentPageId(), toInt(PageId::DisplayCfg));
    QCOMPARE(storedDeviceNo(), 321);
}

void tst_unsaved_changes::nothingChangedAsksNothing()
{
    // An unexpected box fails the test.
    MessageBoxResponder boxes;
    click(PageId::GeneralInfo);
    click(PageId::DisplayCfg);
    QLineEdit *number = editGeneralSettings();
    number->setText(QStringLiteral("0")); // undone
    click(PageId::DisplayCfg);
    QCOMPARE(m_container->currentPageId(), toInt(PageId::DisplayCfg));
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_unsaved_changes::reloadingTheEntryAsksToo()
{
    editGeneralSettings();
    MessageBoxResponder boxes;
    boxes.expectAny(INFRA::MessageBox::Cancel);
    click(PageId::GeneralInfo);
    QCOMPARE(m_container->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEditLoackNum"))->text(),
             QStringLiteral("321"));
    boxes.expectAny(INFRA::MessageBox::Discard);
    click(PageId::GeneralInfo);
    QCOMPARE(m_container->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEditLoackNum"))->text(),
             QStringLiteral("0"));
}

void tst_unsaved_changes::timedTaskWeekAsks()
{
    // A page not built on the kit asks as well: its week of tasks is a lot to lose.
    click(PageId::Ptztimingtask);
    CommonWidget *page = m_container->currentPage();
    auto *wait = page->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QVERIFY(wait);
    QVERIFY(!page->hasUnsavedChanges());
    const QString stored = wait->text();
    wait->setText(QString::number(stored.toInt() == 30 ? 31 : 30));
    QVERIFY(page->hasUnsavedChanges());
    MessageBoxResponder boxes;
    boxes.expectAny(INFRA::MessageBox::Cancel);
    click(PageId::DisplayCfg);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().text.startsWith(QLatin1String("K9117_LeavePage")));
    QCOMPARE(m_container->currentPageId(), toInt(PageId::Ptztimingtask));
    wait->setText(stored); // undone: nothing to ask (another box would fail the test)
    click(PageId::DisplayCfg);
    QCOMPARE(m_container->currentPageId(), toInt(PageId::DisplayCfg));
    QCOMPARE(boxes.boxes().size(), 1);
}

void tst_unsaved_changes::pageThatCannotSaveAsksNothing()
{
    // After a failed load Save is off: the question would offer a save that cannot happen.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_GENERALCFG, ZR_ERR_TIMEOUT);
    click(PageId::GeneralInfo);
    auto *number = m_container->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEditLoackNum"));
    number->setText(QStringLiteral("321"));
    QVERIFY(!m_container->currentPage()->hasUnsavedChanges());
    MessageBoxResponder boxes;
    click(PageId::DisplayCfg);
    QCOMPARE(m_container->currentPageId(), toInt(PageId::DisplayCfg));
    QVERIFY(boxes.boxes().isEmpty());
}

QTEST_MAIN(tst_unsaved_changes)
#include "tst_unsaved_changes.moc"
