// Every registered page against a failing device. A clean run records the commands the page's
// load and its save send; then the load and the save are repeated once per command with that
// command failing: with an error, with a time-out, and with the device gone offline from that
// command on. Nothing may crash; a failed load leaves every widget as it was before the load or as
// a good load fills it (a label may show a message instead); a failed save shows a failure, never
// success, emits no restart notice and leaves the device's stored settings as they were.
//
// After each load that failed ("K9111_LoadFailed" shown) no button but Refresh and the live
// preview's own may be enabled: there is nothing loaded to act on. Each button left enabled is
// named, and clicked (questions answered Yes, dialogs accepted as they open, file dialogs
// cancelled) to name the commands it would send.
//
// Every password the emulated device holds is a canary: no failure may show it on the page, in a
// message box or in the texts the device keeps of what it was sent.
//
// The save rule: a page saves through its one enabled button named, ignoring case, btn_save,
// btnSave, button_save, pushButton_save or ptn_save (Gate::saveButton). A page without such a
// button skips the save sweep and says so. A failure shows as "K0645_SaveFailed" or as another
// message key that is not a success, in a message box (not a question) or in a label of the page.
// Commands sent after the save's last accepted write are the page reloading: failing one of those
// must only leave the widgets as they were.
//
// A time-out is injected as the SDK reports it (the error code at once), so the sweep does not wait
// out the pages' time-outs.

#include "emulator/EmuCommands.h"
#include "emulator/Emulator.h"
#include "gates/GateDevices.h"
#include "gates/PageProbe.h"
#include "sdk/ZRErrors.h"
#include "shell/CommonWidget.h"
#include "shell/PageFactory.h"
#include "shell/RemoteConfigContainer.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/TestPaths.h"


#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

enum class Fault { Error, Timeout, Offline };

const char *faultName(Fault f)
{
    switch (f) {
    case Fault::Error:
        return "an error";
    case Fault::Timeout:
        return "a time-out";
    case Fault::Offline:
        return "the device offline";
    }
    return "";
}

// Far more calls than any page sends: the device stays away for the rest of the run.
constexpr int kOfflineForGood = 100000;

// Makes the command at `index` of a recorded sequence fail; offline also fails every command that
// follows it.
void arm(const QVector<int> &sequence, int index, Fault fault)
{
    Emu::Emulator &emu = Emu::Emulator::instance();
    switch (fault) {
    case Fault::Error:
        emu.failNext(sequence[index], ZR_ERR_FAILED);
        break;
    case Fault::Timeout:
        emu.failNext(sequence[index], ZR_ERR_TIMEOUT);
        break;
    case Fault::Offline:
        for (int i = index; i < sequence.size(); ++i)
            emu.failNext(sequence[i], ZR_ERR_OFFLINE, kOfflineForGood);
        break;
    }
}

// The distinct command codes of the log, in the order they were first sent.
QVector<int> sentCodes()
{
    QVector<int> codes;
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        if (!codes.contains(c.code))
            codes << c.code;
    return codes;
}

using Texts = QHash<const QLabel *, QString>;

Texts labelTexts(const QWidget *page)
{
    Texts texts;
    for (const QLabel *l : page->findChildren<QLabel *>())
        texts.insert(l, l->text());
    return texts;
}

// A box with more than one answer asks; one with a single button reports.
bool isQuestion(int buttons)
{
    const int offered = INFRA::MessageBox::normalizedButtons(buttons);
    return (offered & (offered - 1)) != 0;
}

// The messages the page showed since `before`: message boxes and labels that changed to a key.
QStringList messagesShown(const QWidget *page, const Texts &before, const MessageBoxResponder &boxes)
{
    QStringList shown;
    for (const MessageBoxResponder::Box &b : boxes.boxes())
        if (!isQuestion(b.buttons)) // a question is no report
            shown << b.text;
    for (const QLabel *l : page->findChildren<QLabel *>())
        if (l->text() != before.value(l) && Gate::isTextKey(l->text()))
            shown << l->text();
    return shown;
}

bool anyFailure(const QStringList &messages)
{
    for (const QString &m : messages)
        if (m.startsWith(QLatin1String("K0645_SaveFailed")) || (Gate::isTextKey(m) && !Gate::isSuccessKey(m)))
            return true;
    return false;
}

bool anySuccess(const QStringList &messages)
{
    for (const QString &m : messages)
        if (Gate::isSuccessKey(m))
            return true;
    return false;
}

// The page told the operator that its load failed.
bool saysLoadFailed(const QWidget *page)
{
    for (const QLabel *l : page->findChildren<QLabel *>())
        if (l->isVisible() && l->text().startsWith(QLatin1String("K9111_LoadFailed")))
            return true;
    return false;
}

// Accepts every dialog (a file dialog is cancelled) that comes up while `action` runs, so that a button whose dialog would send
// something gets the chance to.
void acceptingDialogs(const std::function<void()> &action)
{
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        // A file dialog has no file to give: it is cancelled.
        if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            files->reject();
        else if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    closer.start();
    action();
}

// Every enabled, visible button of the page but Refresh and the preview's, each clicked: what it
// sent to the device.
QStringList actingButtons(QWidget *page)
{
    const QVector<QPointer<QAbstractButton>> buttons = Gate::actionButtons(page);
    QStringList acting;
    Emu::Emulator &emu = Emu::Emulator::instance();
    for (const QPointer<QAbstractButton> &b : buttons) {
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        const QString name = b->objectName().isEmpty() ? b->text() : b->objectName();
        emu.clearCommandLog();
        acceptingDialogs([&] { QTest::mouseClick(b, Qt::LeftButton); });
        QStringList codes;
        for (const Emu::LoggedCommand &c : emu.commandLog())
            codes << QString::number(c.code);
        acting << (codes.isEmpty() ? QStringLiteral("%1 enabled").arg(name)
                                   : QStringLiteral("%1 enabled, sent %2").arg(name, codes.join(QLatin1Char(','))));
    }
    return acting;
}

struct Write
{
    int code;
    int index;
};

// The stored objects the given writes address, as readable text.
QStringList deviceState(const QString &device, const QVector<Write> &writes)
{
    QStringList state;
    Emu::Emulator::instance().withDevice(device, [&](Emu::Device &d) {
        for (const Write &w : writes) {
            Emu::CommandRow row;
            const IZRConfig *stored = Emu::findCommand(w.code, &row) && row.storeKey ? d.peek(row.storeKey, w.index) : nullptr;
            state << QStringLiteral("%1/%2 %3").arg(w.code).arg(w.index).arg(stored ? stored->Dump() : QStringLiteral("-"));
        }
    });
    return state;
}

} // namespace

class tst_fault_sweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failingLoad_data() { pageRows(); }
    void failingLoad();
    void failingSave_data() { pageRows(); }
    void failingSave();

private:
    void pageRows();
    // Chooses the device the page runs on; the reason to skip it when there is none.
    QString pickDevice(int pageId);
    // A fresh device and session, and the page created on it (not loaded yet).
    std::unique_ptr<CommonWidget> freshPage(int pageId);
    void load(CommonWidget *page);

    RemoteConfigContainer *m_container = nullptr;
    QHash<int, Gate::Device> m_deviceOf;
    Gate::Device m_device;
    std::unique_ptr<DialogResponder> m_dialogs;
};

void tst_fault_sweep::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    // Every password the emulated devices hold is this canary: no failure may show it.
    Emu::Emulator::instance().setSecretCanary(Gate::secretCanary());
    m_container = RemoteConfigContainer::create();
    // Each page runs on the first device whose tree holds it.
    const QMap<int, QVector<Gate::Device>> shown = Gate::devicesShowing(m_container);
    for (auto it = shown.begin(); it != shown.end(); ++it)
        m_deviceOf.insert(it.key(), it->first());
}

void tst_fault_sweep::init()
{
    Emu::Emulator::instance().resetAll();
    // A page that opens a dialog of its own during a load or a save gets it rejected.
    m_dialogs.reset(new DialogResponder);
    m_dialogs->setFailureHandler([](const QString &) {});
}

void tst_fault_sweep::cleanup()
{
    m_dialogs.reset();
    m_container->closeDevice();
    Emu::Emulator::instance().resetAll();
}

QString tst_fault_sweep::pickDevice(int pageId)
{
    if (pageId == 0)
        return QStringLiteral("No page is registered yet.");
    if (!m_deviceOf.contains(pageId))
        return QStringLiteral("The page is on no emulated device's tree.");
    m_device = m_deviceOf.value(pageId);
    return QString();
}

void tst_fault_sweep::pageRows()
{
    QTest::addColumn<int>("pageId");
    const QVector<int> ids = registeredPageIds();
    for (int id : ids)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(QLatin1String(pageClassName(id))))) << id;
    if (ids.isEmpty())
        QTest::newRow("no page registered") << 0;
}

std::unique_ptr<CommonWidget> tst_fault_sweep::freshPage(int pageId)
{
    m_container->closeDevice();
    Emu::Emulator::instance().resetAll();
    const RemoteConfigLoginInfo record = Gate::loginRecord(m_device.address);
    if (Gate::openSession(m_container, record, false) != 1)
        return nullptr;
    std::unique_ptr<CommonWidget> page(createPage(pageId));
    if (page) {
        page->setDeviceHandle(m_container->deviceHandle());
        page->setLoginInfo(record);
        page->resize(900, 640);
    }
    Emu::Emulator::instance().clearCommandLog();
    return page;
}

// As the container loads a page: load, then show.
void tst_fault_sweep::load(CommonWidget *page)
{
    page->initData();
    page->show();
    QCoreApplication::processEvents();
}

void tst_fault_sweep::failingLoad()
{
    QFETCH(int, pageId);
    const QString skip = pickDevice(pageId);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    MessageBoxResponder boxes;
    boxes.allowUnexpected();

    std::unique_ptr<CommonWidget> page = freshPage(pageId);
    QVERIFY(page);
    const Gate::Snapshot constructed = Gate::snapshot(page.get());
    load(page.get());
    const Gate::Snapshot loaded = Gate::snapshot(page.get());
    const QVector<int> sequence = sentCodes();
    page.reset();

    QStringList faults;
    for (int i = 0; i < sequence.size(); ++i) {
        for (Fault fault : {Fault::Error, Fault::Timeout, Fault::Offline}) {
            page = freshPage(pageId);
            QVERIFY(page);
            arm(sequence, i, fault);
            load(page.get());
            const QStringList changed = Gate::changedEntries(Gate::snapshot(page.get()), {constructed, loaded});
            if (!changed.isEmpty())
                faults << QStringLiteral("command %1 failing with %2 changed: %3")
                              .arg(sequence[i]).arg(QLatin1String(faultName(fault)), changed.join(QStringLiteral("; ")));
            // Only a failed load leaves nothing to act on (a page may survive a failing extra read).
            if (saysLoadFailed(page.get())) {
                boxes.allowUnexpected(INFRA::MessageBox::Yes | INFRA::MessageBox::Ok);
                const QStringList acting = actingButtons(page.get());
                boxes.allowUnexpected();
                if (!acting.isEmpty())
                    faults << QStringLiteral("command %1 failing with %2, then: %3")
                                  .arg(sequence[i]).arg(QLatin1String(faultName(fault)), acting.join(QStringLiteral("; ")));
            }
            for (const QString &leak : Gate::secretLeaks(page.get(), boxes.texts(), m_device.name))
                faults << QStringLiteral("command %1 failing with %2: ").arg(sequence[i]).arg(QLatin1String(faultName(fault))) + leak;
            page.reset();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (sequence.isEmpty())
        qInfo("The page's load sends no command.");
}

void tst_fault_sweep::failingSave()
{
    QFETCH(int, pageId);
    const QString skip = pickDevice(pageId);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    // The clean save: its commands, its writes, and no failure.
    std::unique_ptr<CommonWidget> page = freshPage(pageId);
    QVERIFY(page);
    load(page.get());
    QAbstractButton *save = Gate::saveButton(page.get());
    if (!save)
        QSKIP(qPrintable(QStringLiteral("%1 has no single save button (btn_save, Button_Save, ...): save not swept.")
                             .arg(QLatin1String(pageClassName(pageId)))));
    QVector<int> sequence;
    QVector<Write> writes;
    int lastWrite = -1;
    {
        MessageBoxResponder boxes;
        boxes.allowUnexpected(INFRA::MessageBox::Yes | INFRA::MessageBox::Ok);
        const Texts before = labelTexts(page.get());
        const int written = Emu::Emulator::instance().writeLog(m_device.name).size();
        Emu::Emulator::instance().clearCommandLog();
        save->click();
        // Wait for the page to report; what it reported is judged below.
        (void)QTest::qWaitFor([&] { return !messagesShown(page.get(), before, boxes).isEmpty(); }, 500);
        const QStringList shown = messagesShown(page.get(), before, boxes);
        QVERIFY2(!anyFailure(shown), qPrintable(QStringLiteral("the clean save failed: ") + shown.join(QStringLiteral(", "))));
        sequence = sentCodes();
        for (const Emu::WriteRecord &w : Emu::Emulator::instance().writeLog(m_device.name).mid(written)) {
            writes << Write{w.code, w.index};
            lastWrite = qMax(lastWrite, int(sequence.indexOf(w.code)));
        }
    }
    page.reset();

    QStringList faults;
    for (int i = 0; i < sequence.size(); ++i) {
        for (Fault fault : {Fault::Error, Fault::Timeout, Fault::Offline}) {
            page = freshPage(pageId);
            QVERIFY(page);
            load(page.get());
            save = Gate::saveButton(page.get());
            QVERIFY(save);
            const Gate::Snapshot loaded = Gate::snapshot(page.get());
            const QStringList stateBefore = deviceState(m_device.name, writes);
            MessageBoxResponder boxes;
            boxes.allowUnexpected(INFRA::MessageBox::Yes | INFRA::MessageBox::Ok);
            const Texts before = labelTexts(page.get());
            QSignalSpy restart(page.get(), &CommonWidget::noteReboot);
            arm(sequence, i, fault);
            save->click();

            const QString what = QStringLiteral("command %1 failing with %2").arg(sequence[i]).arg(QLatin1String(faultName(fault)));
            if (i <= lastWrite || lastWrite < 0) {
                (void)QTest::qWaitFor([&] { return anyFailure(messagesShown(page.get(), before, boxes)); }, 500);
                const QStringList shown = messagesShown(page.get(), before, boxes);
                if (!anyFailure(shown))
                    faults << what + QStringLiteral(": no failure shown");
                if (anySuccess(shown))
                    faults << what + QStringLiteral(": success shown");
                if (!restart.isEmpty())
                    faults << what + QStringLiteral(": restart notice emitted");
                const QStringList stateAfter = deviceState(m_device.name, writes);
                if (stateAfter != stateBefore)
                    faults << what + QStringLiteral(": device settings changed: ") + stateAfter.join(QStringLiteral("; "));
            } else {
                QCoreApplication::processEvents();
                const QStringList changed = Gate::changedEntries(Gate::snapshot(page.get()), {loaded});
                if (!changed.isEmpty())
                    faults << what + QStringLiteral(" in the reload changed: ") + changed.join(QStringLiteral("; "));
            }
            for (const QString &leak : Gate::secretLeaks(page.get(), boxes.texts(), m_device.name))
                faults << what + QStringLiteral(": ") + leak;
            page.reset();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_fault_sweep)
#include "tst_fault_sweep.moc"
