// Every tree entry of every emulated device, selected the way an operator clicks through the
// module loaded as a client loads it: each entry with a page opens a page of its registered class,
// nothing crashes and no Qt warning appears. The hostile rows repeat the walk against a device
// that answers with over-long texts and counts at their maximum.
// The walk reads the module in English, as the demo shows it: no text key may show anywhere on a
// page or in the tree, and every input the operator can use has a name a screen reader says.
// Every secret of the devices is a canary, which no page shows, speaks or logs (a password field
// with hidden echo may hold it).

#include "emulator/Emulator.h"
#include "gates/GateDevices.h"
#include "gates/PageProbe.h"
#include "shell/NavigationTree.h"
#include "shell/PageFactory.h"
#include "demo/ModuleLibrary.h"
#include "support/TestPaths.h"

#include <QLibrary>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Longer than any text field the device protocol carries: a page that shows more has read
// hostile data without its bound.
constexpr int kMaxShownText = 1024;

// The one page the container shows, or null. A second one would be a page left behind.
QWidget *shownPage(QWidget *container, int *count)
{
    QList<QWidget *> pages;
    for (QWidget *w : container->findChildren<QWidget *>())
        if (w->inherits("CommonWidget"))
            pages << w;
    *count = pages.size();
    return pages.size() == 1 ? pages.first() : nullptr;
}

QStringList overLong(const QStringList &texts)
{
    QStringList out;
    for (const QString &t : texts)
        if (t.size() > kMaxShownText)
            out << QStringLiteral("%1 characters: %2...").arg(t.size()).arg(t.left(40));
    return out;
}

} // namespace

class tst_page_walk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void walk_data();
    void walk();
    void cleanupTestCase();

private:
    QTranslator m_english;
    ModuleLibrary m_module;
    QWidget *m_container = nullptr;
};

void tst_page_walk::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    QVERIFY(m_english.load(QStringLiteral(":/translations/remoteconfig_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&m_english));
    // Every password the emulated devices hold is this canary: it must show nowhere.
    Emu::Emulator::instance().setSecretCanary(Gate::secretCanary());
    QVERIFY2(m_module.load(TestPaths::binDir() + QStringLiteral("/libRemoteConfig.so")), qPrintable(m_module.errorString()));
    m_container = reinterpret_cast<QWidget *>(m_module.create());
    QVERIFY(m_container);
    QCOMPARE(m_module.setCallback(&Gate::recordReport, 0), 0);
    m_container->resize(1100, 720);
    m_container->show();
}

void tst_page_walk::init()
{
    Emu::Emulator::instance().resetAll();
}

void tst_page_walk::walk_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("hostile");
    for (const bool hostile : {false, true})
        for (const Gate::Device &d : Gate::devices())
            QTest::newRow(qPrintable(d.name + (hostile ? QStringLiteral(" hostile") : QString()))) << d.address << d.name << hostile;
}

void tst_page_walk::walk()
{
    QFETCH(QByteArray, address);
    QFETCH(QString, device);
    QFETCH(bool, hostile);
    Gate::WarningTrap warnings;
    warnings.watchFor(Gate::secretCanary());
    Emu::Emulator::instance().setHostile(hostile);

    const RemoteConfigLoginInfo record = Gate::loginRecord(address);
    const int before = Gate::reportCount();
    QVERIFY(m_module.init(&record));
    QVERIFY(QTest::qWaitFor([&] { return Gate::reportCount() > before; }, 10000));
    QCOMPARE(Gate::lastReportStatus(), 1);
    QCOMPARE(m_module.show(), 0);
    QCoreApplication::processEvents();

    auto *tree = m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg"));
    QVERIFY(tree);
    QVERIFY(tree->topLevelItemCount() > 0);

    const QVector<int> registered = registeredPageIds();
    QStringList faults;
    int opened = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const int id = item->data(0, Qt::UserRole).toInt();
        tree->setCurrentItem(item);
        emit tree->itemClicked(item, 0);
        QCoreApplication::processEvents();
        if (isTreeGroupId(id))
            continue;
        int count = 0;
        QWidget *page = shownPage(m_container, &count);
        const QString entry = QStringLiteral("entry %1 (%2)").arg(id).arg(item->text(0).left(60));
        if (!registered.contains(id)) {
            if (count != 0)
                faults << entry + QStringLiteral(": shows a page although none is registered");
            continue;
        }
        if (!page) {
            faults << entry + QStringLiteral(": %1 pages shown instead of one").arg(count);
            continue;
        }
        ++opened;
        if (qstrcmp(page->metaObject()->className(), pageClassName(id)) != 0)
            faults << entry + QStringLiteral(": opened %1, registered %2")
                                  .arg(QLatin1String(page->metaObject()->className()), QLatin1String(pageClassName(id)));
        for (const QString &t : overLong(Gate::shownTexts(page)))
            faults << entry + QStringLiteral(": shows ") + t;
        const QStringList keys = Gate::keysIn(Gate::visibleTexts(page));
        if (!keys.isEmpty())
            faults << entry + QStringLiteral(": shows text keys: ") + keys.join(QStringLiteral(", "));
        for (const QString &leak : Gate::secretLeaks(page, {}, device))
            faults << entry + QStringLiteral(": ") + leak;
        const QStringList unnamed = Gate::unnamedInputs(page);
        if (!unnamed.isEmpty())
            faults << entry + QStringLiteral(": inputs without a name: ") + unnamed.join(QStringLiteral(", "));
    }
    for (const QString &t : overLong(Gate::shownTexts(tree)))
        faults << QStringLiteral("tree shows ") + t;
    const QStringList treeKeys = Gate::keysIn(Gate::shownTexts(tree));
    if (!treeKeys.isEmpty())
        faults << QStringLiteral("tree shows text keys: ") + treeKeys.join(QStringLiteral(", "));
    for (const QString &w : warnings.take())
        faults << QStringLiteral("Qt warning: ") + w;
    for (const QString &line : warnings.sightings())
        faults << QStringLiteral("the secret reached a log line: ") + line.left(120);

    QCOMPARE(m_module.close(), 0);
    // The whole list, one line each (a failure message is cut).
    for (const QString &f : faults)
        qInfo().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (registered.isEmpty())
        qInfo("No page is registered yet: the walk checked the tree only.");
    else
        qInfo("%d pages opened.", opened);
}

void tst_page_walk::cleanupTestCase()
{
    if (m_module.setCallback) {
        m_module.setCallback(nullptr, 0);
        m_module.close();
    }
}

QTEST_MAIN(tst_page_walk)
#include "tst_page_walk.moc"
