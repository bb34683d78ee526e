// The container as an operator meets it: the tree of each device, the rights files, clicks,
// language changes and the reboot notices of the shown page.

#include "emulator/Emulator.h"
#include "shell/CommonWidget.h"
#include "shell/NavigationTree.h"
#include "shell/RemoteConfigContainer.h"
#include "gates/GateDevices.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/TestPaths.h"

#include <QSignalSpy>
#include <QSplitter>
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

// A rights directory "UA" beside the client with the files given (name -> INI text); it becomes
// the current directory while the test runs (cleanup() goes back).
bool enterRightsDir(const QTemporaryDir &dir, const QMap<QString, QString> &files)
{
    if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("UA")))
        return false;
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile ini(dir.filePath(QStringLiteral("UA/") + it.key()));
        if (!ini.open(QIODevice::WriteOnly) || ini.write(it.value().toUtf8()) < 0)
            return false;
    }
    return QDir::setCurrent(dir.path());
}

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
    void showOpensTheFirstPage();
    void rightsFilesFilterPages_data();
    void rightsFilesFilterPages();
    void rightsFileFollowsTheDeviceKind_data();
    void rightsFileFollowsTheDeviceKind();
    void openedPageIsLoadedShownThenPreviewed();
    void clickingTheShownEntryReloadsIt();
    void doubleClickTogglesAGroupOnce();
    void languageChangeRebuildsWithoutAPage();
    void pageRebootNoticesReachTheClient();
    void treeFitsItsLongestEntry_data();
    void treeFitsItsLongestEntry();
    // Last: the width the operator chooses stays for the rest of the process.
    void draggedTreeWidthOutlivesPagesAndSessions();

private:
    int open(const char *address);
    QList<int> shownIds() const;
    QTreeWidgetItem *item(int id) const;
    QTreeWidget *tree() const { return m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg")); }
    QSplitter *splitter() const { return m_container->findChild<QSplitter *>(QStringLiteral("splitterCfg")); }
    void showContainer(int width);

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
                                "emu://admin:admin@fisheye/", "http://admin:admin@web/", "emu://admin:admin@hvr/"}) {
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

void tst_container::showOpensTheFirstPage()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    // The first entry of the first group: system information.
    QCOMPARE(tree()->currentItem(), item(1));
    QCOMPARE(m_container->currentPageId(), 1);
    QVERIFY(m_container->currentPage());
    QCOMPARE(m_container->currentPage()->metaObject()->className(), "systemInfo");
    QVERIFY(m_container->currentPage()->deviceHandle() != 0);
}

void tst_container::rightsFilesFilterPages_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("noAccounts");
    QTest::addColumn<bool>("shown");
    // The operator holds "EncodeConfig" (right 14) but neither "SysUpgrade" nor "Account".
    const QByteArray op("emu://operator:operator@nvr/");
    QTest::newRow("no key") << QString() << op << false << true;
    QTest::newRow("empty value") << "" << op << false << true;
    QTest::newRow("right the user has") << "EncodeConfig" << op << false << true;
    QTest::newRow("right the user lacks") << "SysUpgrade" << op << false << false;
    QTest::newRow("either part") << "SysUpgrade|EncodeConfig" << op << false << true;
    QTest::newRow("neither part") << "SysUpgrade|Account" << op << false << false;
    QTest::newRow("empty part allows") << "SysUpgrade|" << op << false << true;
    // The file cannot judge a user it knows nothing of.
    QTest::newRow("no accounts") << "SysUpgrade" << op << true << true;
    // A handle of the client's own, opened as the operator; the address names another user.
    QTest::newRow("user not among the accounts") << "SysUpgrade" << QByteArray("emu://visitor@nvr/") << false << true;
}

void tst_container::rightsFilesFilterPages()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, address);
    QFETCH(bool, noAccounts);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    QMap<QString, QString> files;
    if (!value.isNull())
        files.insert(QStringLiteral("N.ini"), QStringLiteral("[Page]\n9=%1\n").arg(value));
    QVERIFY(enterRightsDir(dir, files));
    if (noAccounts)
        Emu::Emulator::instance().failNext(ZR_CMD_GET_USERACCOUNT, ZR_ERR_TIMEOUT);
    RemoteConfigLoginInfo record = Gate::loginRecord(address);
    if (!address.contains("operator"))
        QCOMPARE(ZRDeviceOpen(&record.existingHandle, CZRUrl("emu://operator:operator@nvr/"), nullptr, nullptr), int(ZR_OK));
    QCOMPARE(Gate::openSession(m_container, record, true), 1);
    QCOMPARE(item(9) != nullptr, shown);
    QVERIFY(item(11)); // a page without a key stays
}

// Each kind of device reads its own rights file: a camera I.ini, a recorder that shows analog
// and digital channels apart U.ini, any other N.ini. Each file hides one page of its own.
void tst_container::rightsFileFollowsTheDeviceKind_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("hidden");
    QTest::newRow("camera") << QByteArray("emu://admin:admin@ipc/") << 1;
    QTest::newRow("recorder with analog channels") << QByteArray("emu://admin:admin@dvr/") << 2;
    QTest::newRow("network recorder") << QByteArray("emu://admin:admin@nvr/") << 3;
}

void tst_container::rightsFileFollowsTheDeviceKind()
{
    QFETCH(QByteArray, address);
    QFETCH(int, hidden);
    QTemporaryDir dir;
    QVERIFY(enterRightsDir(dir, {{QStringLiteral("I.ini"), QStringLiteral("[Page]\n1=NoSuchRight\n")},
                                 {QStringLiteral("U.ini"), QStringLiteral("[Page]\n2=NoSuchRight\n")},
                                 {QStringLiteral("N.ini"), QStringLiteral("[Page]\n3=NoSuchRight\n")}}));
    QCOMPARE(open(address.constData()), 1);
    for (int id : {1, 2, 3})
        QVERIFY2((item(id) == nullptr) == (id == hidden), qPrintable(QString::number(id)));
}

// The page is handed the session, loaded, shown, and only then asked to preview channel 0.
void tst_container::openedPageIsLoadedShownThenPreviewed()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    auto *page = new ProbePage;
    QVector<QString> previews;
    connect(page, &CommonWidget::notePreview, page, [&](int channel, bool enable) {
        previews << QStringLiteral("%1 %2 loads=%3 visible=%4 handle=%5")
                        .arg(channel)
                        .arg(enable)
                        .arg(page->loads)
                        .arg(!page->isHidden())
                        .arg(page->deviceHandle() == m_container->deviceHandle());
    });
    m_container->installPage(2, page);
    QCOMPARE(previews, QVector<QString>{QStringLiteral("0 1 loads=1 visible=1 handle=1")});
}

void tst_container::clickingTheShownEntryReloadsIt()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    auto *page = new ProbePage;
    m_container->installPage(1, page);
    QCOMPARE(page->loads, 1);
    // A new session takes the handle from the shown page; selecting it again gives it the new one.
    QCOMPARE(Gate::openSession(m_container, Gate::loginRecord("emu://admin:admin@nvr/"), false), 1);
    QCOMPARE(page->deviceHandle(), ZRHandle(0));
    emit tree()->itemClicked(item(1), 0);
    QCOMPARE(m_container->currentPage(), page);
    QCOMPARE(page->loads, 2);
    QVERIFY(page->deviceHandle() != 0);
    QCOMPARE(page->deviceHandle(), m_container->deviceHandle());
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

void tst_container::showContainer(int width)
{
    m_container->resize(width, 700);
    m_container->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_container));
}

void tst_container::treeFitsItsLongestEntry_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("containerWidth");
    QTest::addColumn<bool>("roomy");
    QTest::newRow("recorder, wide window") << QByteArray("emu://admin:admin@nvr/") << 1180 << true;
    QTest::newRow("camera, wide window") << QByteArray("emu://admin:admin@ipc/") << 1180 << true;
    QTest::newRow("recorder, narrow window") << QByteArray("emu://admin:admin@nvr/") << 420 << false;
}

void tst_container::treeFitsItsLongestEntry()
{
    QFETCH(QByteArray, address);
    QFETCH(int, containerWidth);
    QFETCH(bool, roomy);
    showContainer(containerWidth);
    QCOMPARE(open(address.constData()), 1);
    const int fitted = tree()->width();
    // Every group open: the longest entry of any group shows in full, by Qt's own measure
    // (public only on the view's base class).
    tree()->expandAll();
    QCoreApplication::processEvents();
    const int needed = static_cast<const QAbstractItemView *>(tree())->sizeHintForColumn(0);
    if (roomy) {
        QVERIFY2(needed <= tree()->viewport()->width(),
                 qPrintable(QStringLiteral("entries need %1, the tree shows %2").arg(needed).arg(tree()->viewport()->width())));
        // Fitted, not merely wide: no more than a scroll bar and a little spare.
        QVERIFY2(fitted <= needed + 40, qPrintable(QString::number(fitted)));
    } else {
        QVERIFY2(fitted <= containerWidth * 40 / 100, qPrintable(QString::number(fitted)));
        QVERIFY(fitted >= tree()->minimumWidth());
    }
    m_container->hide();
}

void tst_container::draggedTreeWidthOutlivesPagesAndSessions()
{
    showContainer(1180);
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    const int fitted = tree()->width();

    // The operator drags the handle 70 pixels to the right.
    QSplitterHandle *handle = splitter()->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from + QPoint(70, 0);
    QMouseEvent press(QEvent::MouseButtonPress, from, handle->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(handle, &press);
    QApplication::sendEvent(handle, &move);
    QApplication::sendEvent(handle, &release);
    const int chosen = tree()->width();
    QCOMPARE(chosen, fitted + 70);

    for (const int id : Gate::treePageIds(m_container).mid(0, 6)) {
        m_container->showPage(id);
        QCoreApplication::processEvents();
        QCOMPARE(tree()->width(), chosen);
    }
    m_container->resize(1400, 700);
    QCoreApplication::processEvents();
    QCOMPARE(tree()->width(), chosen);
    // Another device, another tree: the operator's width, not a fitted one.
    QCOMPARE(open("emu://admin:admin@ipc/"), 1);
    QCoreApplication::processEvents();
    QCOMPARE(tree()->width(), chosen);
    m_container->hide();
}

QTEST_MAIN(tst_container)
#include "tst_container.moc"
