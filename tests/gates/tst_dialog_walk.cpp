// Every dialog the module has, as an operator meets it: on every emulated device (and on the
// hostile one, whose texts are over-long and counts at their maximum) each page is opened in
// English, the first row of each of its lists is chosen, and each enabled button is clicked and
// each list's first row double-clicked. Every framed dialog that opens is read before it is
// closed: no text key may show in it, no text may run past what any field holds, no password of
// the device (a canary) shows in it outside a field with hidden echo, and each of its inputs has
// a name a screen reader says. Message boxes are answered with their escape answer
// (Cancel, No), so nothing that cannot be undone goes ahead; their texts are read the same way.

#include "emulator/Emulator.h"
#include "gates/GateDevices.h"
#include "gates/PageProbe.h"
#include "infra/TitledDialog.h"
#include "shell/PageFactory.h"
#include "shell/PageIds.h"
#include "shell/RemoteConfigContainer.h"
#include "support/MessageBoxResponder.h"
#include "support/TestPaths.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Longer than any text field the device protocol carries.
constexpr int kMaxShownText = 1024;

// What was wrong with one dialog, or nothing.
QStringList readDialog(QDialog *dialog)
{
    QStringList faults;
    const QString name = QLatin1String(dialog->metaObject()->className());
    const QStringList keys = Gate::keysIn(Gate::visibleTexts(dialog));
    if (!keys.isEmpty())
        faults << name + QStringLiteral(" shows text keys: ") + keys.join(QStringLiteral(", "));
    for (const QString &t : Gate::shownTexts(dialog))
        if (t.size() > kMaxShownText)
            faults << name + QStringLiteral(" shows %1 characters: %2...").arg(t.size()).arg(t.left(40));
    for (const QString &where : Gate::secretSightings(dialog, Gate::secretCanary()))
        faults << name + QStringLiteral(" shows a secret in ") + where;
    const QStringList unnamed = Gate::unnamedInputs(dialog);
    if (!unnamed.isEmpty())
        faults << name + QStringLiteral(" has inputs without a name: ") + unnamed.join(QStringLiteral(", "));
    return faults;
}

// Runs `action`; every modal dialog that comes up meanwhile is read and closed (a file dialog is
// cancelled). The dialogs' faults are added to *faults, each prefixed with `where`.
void readingDialogs(const QString &where, QStringList *faults, QStringList *seen, const std::function<void()> &action)
{
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            files->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            *seen << QLatin1String(dialog->metaObject()->className());
            for (const QString &f : readDialog(dialog))
                *faults << where + QStringLiteral(": ") + f;
            dialog->reject();
        }
    });
    closer.start();
    action();
}

} // namespace

class tst_dialog_walk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dialogs_data();
    void dialogs();
    void cleanupTestCase();

private:
    // Clicks through one page: lists' first rows chosen and double-clicked, buttons clicked.
    void walkPage(int id, const QString &entry, QStringList *faults, QStringList *seen);
    CommonWidget *currentPage() const { return m_container->currentPage(); }

    QTranslator m_english;
    RemoteConfigContainer *m_container = nullptr;
};

void tst_dialog_walk::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    QVERIFY(m_english.load(QStringLiteral(":/translations/remoteconfig_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&m_english));
    // Every password the emulated devices hold is this canary: no dialog may show it.
    Emu::Emulator::instance().setSecretCanary(Gate::secretCanary());
    m_container = RemoteConfigContainer::create();
    m_container->resize(1100, 720);
    m_container->show();
}

void tst_dialog_walk::init()
{
    Emu::Emulator::instance().resetAll();
}

void tst_dialog_walk::dialogs_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("hostile");
    for (const bool hostile : {false, true})
        for (const Gate::Device &d : Gate::devices())
            QTest::newRow(qPrintable(d.name + (hostile ? QStringLiteral(" hostile") : QString()))) << d.address << hostile;
}

void tst_dialog_walk::walkPage(int id, const QString &entry, QStringList *faults, QStringList *seen)
{
    CommonWidget *page = currentPage();
    if (!page)
        return;
    // Check boxes and tabs change the form rather than act; the table's corner selects all.
    QVector<QPointer<QAbstractButton>> buttons;
    for (const QPointer<QAbstractButton> &b : Gate::actionButtons(page))
        if (!b->isCheckable() && !b->inherits("QTableCornerButton")
            && !(b->parentWidget() && b->parentWidget()->inherits("QTabBar")))
            buttons << b;
    // A list's first row chosen, as before a Modify or a Delete; then opened with a double click.
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || !view->isEnabled() || !view->model() || view->model()->rowCount() == 0
            || qobject_cast<QAbstractItemView *>(view->parentWidget()))
            continue;
        const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
        view->setCurrentIndex(first);
        const QPoint at = view->visualRect(first).center();
        readingDialogs(entry + QStringLiteral(" double click on ") + view->objectName(), faults, seen, [&] {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        });
        if (currentPage() != page || m_container->currentPageId() != id)
            return;
    }
    for (const QPointer<QAbstractButton> &b : buttons) {
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        const QString name = b->objectName().isEmpty() ? b->text() : b->objectName();
        readingDialogs(entry + QStringLiteral(" button ") + name, faults, seen,
                       [&] { QTest::mouseClick(b, Qt::LeftButton); });
        if (currentPage() != page || m_container->currentPageId() != id)
            return; // the page went (a session change): its buttons with it
    }
}

void tst_dialog_walk::dialogs()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, hostile);
    Emu::Emulator::instance().setHostile(hostile);
    QCOMPARE(Gate::openSession(m_container, Gate::loginRecord(address), true), 1);
    const QVector<int> registered = registeredPageIds();
    auto *tree = m_container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg"));
    QVERIFY(tree);

    QStringList faults;
    QStringList seen;
    MessageBoxResponder boxes;
    boxes.allowUnexpected(); // each box gets its escape answer
    int boxesRead = 0;
    const QVector<int> ids = Gate::treePageIds(m_container);
    for (int id : ids) {
        if (!registered.contains(id))
            continue;
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == id)
                item = *it;
        if (!item)
            continue; // a button of an earlier page changed the session
        tree->setCurrentItem(item);
        emit tree->itemClicked(item, 0);
        QCoreApplication::processEvents();
        const QString entry = QStringLiteral("entry %1 (%2)").arg(id).arg(item->text(0).left(60));
        walkPage(id, entry, &faults, &seen);
        // Questions are asked in English too.
        for (; boxesRead < boxes.boxes().size(); ++boxesRead) {
            const MessageBoxResponder::Box &b = boxes.boxes().at(boxesRead);
            const QStringList keys = Gate::keysIn({b.title, b.text});
            if (!keys.isEmpty())
                faults << entry + QStringLiteral(": a message box shows text keys: ") + keys.join(QStringLiteral(", "));
            if (b.text.size() > kMaxShownText)
                faults << entry + QStringLiteral(": a message box shows %1 characters").arg(b.text.size());
        }
    }
    m_container->closeDevice();
    Emu::Emulator::instance().setHostile(false);
    seen.removeDuplicates();
    qInfo("Dialogs read: %s", qPrintable(seen.join(QStringLiteral(", "))));
    for (const QString &f : faults)
        qInfo().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_dialog_walk::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

QTEST_MAIN(tst_dialog_walk)
#include "tst_dialog_walk.moc"
