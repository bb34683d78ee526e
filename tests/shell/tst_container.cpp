// The container as an operator meets it: the tree of each device, the rights files, clicks,
// language changes and the reboot notices of the shown page.

#include "emulator/Emulator.h"
#include "shell/CommonWidget.h"
#include "shell/NavigationTree.h"
#include "shell/RemoteConfigContainer.h"
#include "gates/GateDevices.h"
#include "support/TestPaths.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>

namespace {

using Gate::ProbePage;

// A translator that knows one word, enough to make Qt announce a language change.
class OneWordTranslator final : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1String(source) == QLatin1String("K6024_Setting") ? QStringLiteral("Settings") : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_container : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyEntryIsReachableOnSomeDevice();
    void noHandleLeavesTheTreeEmpty();
    void rightsFilesFilterPages_data();
    void rightsFilesFilterPages();
    void clickingTheShownEntryReloadsIt();
    void doubleClickTogglesAGroupOnce();
    void languageChangeRebuildsWithoutAPage();
    void pageRebootNoticesReachTheClient();

private:
    int open(const char *address);
    QList<int> shownIds() const;
    QTreeWidgetItem *item(int id) const;
    QTreeWidget *tree() const { return m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg")); }

    RemoteConfigContainer *m_container = nullptr;
};

void tst_container::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    m_container = RemoteConfigContainer::create();
    QVERIFY(tree());
}

void tst_container::init()
{
    Emu::Emulator::instance().resetAll();
}

void tst_container::cleanup()
{
    m_container->closeDevice();
    QDir::setCurrent(TestPaths::clientDir());
}

int tst_container::open(const char *address)
{
    return Gate::openSession(m_container, Gate::loginRecord(address), true);
}

QList<int> tst_container::shownIds() const
{
    QList<int> ids;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = tree()->topLevelItem(i);
        ids << group->data(0, Qt::UserRole).toInt();
        for (int j = 0; j < group->childCount(); ++j)
            ids << group->child(j)->data(0, Qt::UserRole).toInt();
    }
    return ids;
}

QTreeWidgetItem *tst_container::item(int id) const
{
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == id)
            return *it;
    return nullptr;
}

void tst_container::everyEntryIsReachableOnSomeDevice()
{
    QSet<int> seen;
    for (const char *address : {"emu://admin:admin@nvr/", "emu://admin:admin@dvr/", "emu://admin:admin@ipc/",
                                "emu://admin:admin@fisheye/", "http://admin:admin@web/"}) {
        QCOMPARE(open(address), 1);
        const QList<int> ids = shownIds();
        QVERIFY2(!ids.isEmpty(), address);
        seen += QSet<int>(ids.begin(), ids.end());
    }
    QStringList missing;
    for (const TreeRow &row : navigationTreeRows())
        if (!seen.contains(toInt(row.id)))
            missing << QString::number(toInt(row.id));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void tst_container::noHandleLeavesTheTreeEmpty()
{
    QCOMPARE(open("emu://admin:wrong@nvr/"), 0);
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(!m_container->currentPage());
}

void tst_container::rightsFilesFilterPages_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no key") << QString() << true;
    QTest::newRow("empty value") << "" << true;
    QTest::newRow("right the user has") << "EncodeConfig" << true;
    QTest::newRow("right the user lacks") << "Upgrade" << false;
    QTest::newRow("either part") << "Upgrade|EncodeConfig" << true;
    QTest::newRow("neither part") << "Upgrade|Account" << false;
    QTest::newRow("empty part allows") << "Upgrade|" << true;
}

void tst_container::rightsFilesFilterPages()
{
    QFETCH(QString, value);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("UA")));
    if (!value.isNull()) {
        QFile ini(dir.filePath(QStringLiteral("UA/N.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Page]\n9=%1\n").arg(value).toUtf8());
    }
    QDir::setCurrent(dir.path());
    // The operator holds "EncodeConfig" (right 14) but neither "Upgrade" nor "Account".
    QCOMPARE(open("emu://operator:operator@nvr/"), 1);
    QCOMPARE(item(9) != nullptr, shown);
    QVERIFY(item(11)); // a page without a key stays
}

void tst_container::clickingTheShownEntryReloadsIt()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    auto *page = new ProbePage;
    m_container->installPage(1, page);
    QCOMPARE(page->loads, 1);
    emit tree()->itemClicked(item(1), 0);
    QCOMPARE(m_container->currentPage(), page);
    QCOMPARE(page->loads, 2);
    // A group never opens a page.
    emit tree()->itemClicked(item(8), 0);
    QCOMPARE(m_container->currentPage(), page);
}

void tst_container::doubleClickTogglesAGroupOnce()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    QTreeWidgetItem *group = item(22);
    QVERIFY(group);
    m_container->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_container));
    tree()->scrollToItem(group);
    const bool expanded = group->isExpanded();
    const QRect rect = tree()->visualItemRect(group);
    // What the window system delivers for a double click: press, release, double click, release.
    QSignalSpy clicks(tree(), &QTreeWidget::itemClicked);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(tree()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(group->isExpanded(), !expanded);
    // The click after it is the operator's again.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(group->isExpanded(), expanded);
    m_container->hide();
}

void tst_container::languageChangeRebuildsWithoutAPage()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    QPointer<CommonWidget> page(new ProbePage);
    m_container->installPage(1, page);
    OneWordTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    QVERIFY(page.isNull());
    QVERIFY(!m_container->currentPage());
    QCOMPARE(item(8)->text(0), QStringLiteral("Settings"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(item(8)->text(0), QStringLiteral("K6024_Setting"));
}

void tst_container::pageRebootNoticesReachTheClient()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    auto *page = new ProbePage;
    m_container->installPage(2, page);
    QSignalSpy reboot(m_container, SIGNAL(configReboot()));
    QSignalSpy rebootDevice(m_container, SIGNAL(configRebootDevice()));
    emit page->noteReboot();
    emit page->noteRebootDevice();
    QCOMPARE(reboot.count(), 1);
    QCOMPARE(rebootDevice.count(), 1);
}

QTEST_MAIN(tst_container)
#include "tst_container.moc"
