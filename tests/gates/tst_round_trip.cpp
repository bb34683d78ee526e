// Every registered page whose fields are declared through the settings-page kit, on every
// emulated device whose tree shows it: load; set every bound field the operator can change to
// another valid value; save through the page's save button (every question answered Yes); then
// the note reports success, the device holds exactly the new values, and a fresh page shows
// them. A second pass makes the device keep its old value of one field: the page marks that
// field, and only that one, beside its widget and says so in the note. A third pass makes the
// device keep another secret than the one sent (a canary) in each password field: the page marks
// the field without showing the secret anywhere (texts, tool tips, names and descriptions for
// screen readers, message boxes); only the password field itself holds it, hidden. A fourth pass
// (on the first device showing the page) puts into each number and text field what a paste could:
// one past either end of its range, nothing, one unit over its length: either the widget does not
// take it, or the save is refused naming the field and the device keeps what it held; a field
// whose value is simply not stored saves the rest, keeps the device's value and says so (or its
// page refuses the save with a message of its own).
//
// A page built otherwise is listed as skipped; a page of the kit that cannot take part names
// its reason in kSkipped below.

#include "emulator/Emulator.h"
#include "gates/GateDevices.h"
#include "gates/PageProbe.h"
#include "shell/PageFactory.h"
#include "shell/RemoteConfigContainer.h"
#include "shell/SettingsPage.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/TestPaths.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Pages of the kit that cannot take part, each with its reason.
const QHash<QString, QString> kSkipped = {
    {QStringLiteral("audioConfig"), QStringLiteral("The page has no Save: each change is sent on its own (its tests check what each stored).")},
};

struct Change
{
    int field; // index into boundFields()
    QVariant value;
};

QString fieldName(const BoundField *f)
{
    return f->widget() ? f->widget()->objectName() : QStringLiteral("?");
}

} // namespace

class tst_round_trip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyFieldSaved_data() { rows(); }
    void everyFieldSaved();
    void adjustedFieldMarked_data() { rows(); }
    void adjustedFieldMarked();
    void keptSecretNotShown_data() { rows(); }
    void keptSecretNotShown();
    void outsideLimitsRefused_data() { rows(true); }
    void outsideLimitsRefused();

private:
    // One row per page and device showing it; with firstDeviceOnly, per page on its first device.
    void rows(bool firstDeviceOnly = false);
    // A fresh session on the device and the page on it, loaded and shown; null when the page
    // is not of the kit (the reason in *skip).
    std::unique_ptr<SettingsPage> openPage(const QByteArray &address, int pageId, QString *skip);

    RemoteConfigContainer *m_container = nullptr;
    QMap<int, QVector<Gate::Device>> m_devicesOf;
    std::unique_ptr<DialogResponder> m_dialogs;
};

void tst_round_trip::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    m_container = RemoteConfigContainer::create();
    m_devicesOf = Gate::devicesShowing(m_container);
}

void tst_round_trip::init()
{
    Emu::Emulator::instance().resetAll();
    m_dialogs.reset(new DialogResponder);
    m_dialogs->setFailureHandler([](const QString &) {});
}

void tst_round_trip::cleanup()
{
    m_dialogs.reset();
    m_container->closeDevice();
    Emu::Emulator::instance().resetAll();
}

void tst_round_trip::rows(bool firstDeviceOnly)
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QByteArray>("address");
    for (int id : registeredPageIds()) {
        const QVector<Gate::Device> devices = m_devicesOf.value(id);
        for (const Gate::Device &d : firstDeviceOnly ? devices.mid(0, 1) : devices)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 on %3").arg(id).arg(QLatin1String(pageClassName(id)), d.name)))
                << id << d.address;
    }
}

std::unique_ptr<SettingsPage> tst_round_trip::openPage(const QByteArray &address, int pageId, QString *skip)
{
    m_container->closeDevice();
    const RemoteConfigLoginInfo record = Gate::loginRecord(address);
    if (Gate::openSession(m_container, record, false) != 1) {
        *skip = QStringLiteral("the session did not open");
        return nullptr;
    }
    std::unique_ptr<CommonWidget> page(createPage(pageId));
    auto *settings = dynamic_cast<SettingsPage *>(page.get());
    if (!settings) {
        *skip = QStringLiteral("%1 does not declare its fields through the kit").arg(QLatin1String(pageClassName(pageId)));
        return nullptr;
    }
    const QString why = kSkipped.value(QLatin1String(pageClassName(pageId)));
    if (!why.isEmpty()) {
        *skip = why;
        return nullptr;
    }
    page.release();
    std::unique_ptr<SettingsPage> out(settings);
    out->setDeviceHandle(m_container->deviceHandle());
    out->setLoginInfo(record);
    out->resize(1000, 700);
    out->initData();
    out->show();
    QCoreApplication::processEvents();
    return out;
}

void tst_round_trip::everyFieldSaved()
{
    QFETCH(int, pageId);
    QFETCH(QByteArray, address);
    QString skip;
    std::unique_ptr<SettingsPage> page = openPage(address, pageId, &skip);
    if (!page)
        QSKIP(qPrintable(skip));
    QVERIFY2(page->object(), "the page did not load");

    // Every field the operator can change, to another valid value.
    const auto &fields = page->boundFields();
    QVector<Change> changes;
    for (BoundField *f : page->activeFields()) {
        const QVariant next = f->another(f->shown());
        if (!next.isValid())
            continue;
        f->show(next);
        const int index = int(std::find_if(fields.begin(), fields.end(), [f](const auto &p) { return p.get() == f; })
                              - fields.begin());
        changes.append({index, f->shown()});
    }
    if (changes.isEmpty())
        QSKIP("The page offers no field to change on this device.");
    QVERIFY(page->isModified());
    // Fields that another change hid or disabled are not the operator's to save.
    const QVector<BoundField *> active = page->activeFields();
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [&](const Change &c) { return !active.contains(fields[size_t(c.field)].get()); }),
                  changes.end());

    MessageBoxResponder boxes;
    boxes.allowUnexpected(INFRA::MessageBox::Yes | INFRA::MessageBox::Ok);
    QAbstractButton *save = Gate::saveButton(page.get());
    QVERIFY2(save, "no single save button");
    QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
    save->click();
    QCoreApplication::processEvents();
    if (!restarts.isEmpty()) {
        // The device restarted with the new settings: read them back over a new session.
        QCOMPARE(Gate::openSession(m_container, Gate::loginRecord(address), false), 1);
        page->setDeviceHandle(m_container->deviceHandle());
    }

    const QString note = page->noteLabel() ? page->noteLabel()->text() : QString();
    QVERIFY2(Gate::isSuccessKey(note), qPrintable(QStringLiteral("the note says \"%1\"").arg(note)));
    QVERIFY(page->adjustedFields().isEmpty());
    QVERIFY(!page->isModified());

    const std::unique_ptr<IZRConfig> stored = page->readStored();
    QVERIFY2(stored, "the device's object cannot be read back");
    QStringList faults;
    for (const Change &c : changes) {
        const BoundField *f = fields[size_t(c.field)].get();
        if (f->valueIn(*stored) != c.value)
            faults << QStringLiteral("%1: the device holds %2, the operator set %3")
                          .arg(fieldName(f), f->valueIn(*stored).toString(), c.value.toString());
    }

    // A fresh page shows what was saved.
    std::unique_ptr<SettingsPage> fresh(dynamic_cast<SettingsPage *>(createPage(pageId)));
    fresh->setDeviceHandle(m_container->deviceHandle());
    fresh->setLoginInfo(Gate::loginRecord(address));
    fresh->initData();
    for (const Change &c : changes) {
        const BoundField *f = fresh->boundFields()[size_t(c.field)].get();
        if (f->shown() != c.value)
            faults << QStringLiteral("%1: a fresh page shows %2, the operator set %3")
                          .arg(fieldName(f), f->shown().toString(), c.value.toString());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    qInfo("%d fields saved and shown again.", int(changes.size()));
}

void tst_round_trip::adjustedFieldMarked()
{
    QFETCH(int, pageId);
    QFETCH(QByteArray, address);
    // The first field whose save does not restart the device (a restart reads nothing back).
    for (int attempt = 0;; ++attempt) {
        Emu::Emulator::instance().resetAll();
        QString skip;
        std::unique_ptr<SettingsPage> page = openPage(address, pageId, &skip);
        if (!page)
            QSKIP(qPrintable(skip));
        QVector<BoundField *> candidates;
        for (BoundField *f : page->activeFields())
            if (f->another(f->shown()).isValid())
                candidates << f;
        if (attempt >= candidates.size())
            QSKIP("Every change of this page restarts the device: nothing is read back.");
        BoundField *f = candidates[attempt];
        const QVariant kept = f->shown();
        f->show(f->another(kept));
        Emu::Emulator::instance().adjustNextWrite(page->writeCode(), [f, kept](IZRConfig &cfg) { f->storeIn(cfg, kept); });

        MessageBoxResponder boxes;
        boxes.allowUnexpected(INFRA::MessageBox::Yes | INFRA::MessageBox::Ok);
        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        Gate::saveButton(page.get())->click();
        QCoreApplication::processEvents();
        if (!restarts.isEmpty())
            continue;

        const QString note = page->noteLabel() ? page->noteLabel()->text() : QString();
        QVERIFY2(Gate::isSuccessKey(note), qPrintable(note));
        QVERIFY2(note.contains(QLatin1String("K9112_DeviceAdjusted")), qPrintable(note));
        QCOMPARE(page->adjustedFields(), QVector<BoundField *>{f});
        QVERIFY(!f->widget()->toolTip().isEmpty());
        QCOMPARE(f->widget()->accessibleDescription(), f->widget()->toolTip());
        // The form shows what the device kept.
        QCOMPARE(f->shown(), kept);
        // A reload clears the mark.
        page->initData();
        QVERIFY(page->adjustedFields().isEmpty());
        QVERIFY(f->widget()->toolTip().isEmpty());
        qInfo("Marked %s.", qPrintable(fieldName(f)));
        return;
    }
}

void tst_round_trip::keptSecretNotShown()
{
    QFETCH(int, pageId);
    QFETCH(QByteArray, address);
    static const QString canary = QStringLiteral("cAn4ry");
    QString skip;
    std::unique_ptr<SettingsPage> page = openPage(address, pageId, &skip);
    if (!page)
        QSKIP(qPrintable(skip));
    QVector<int> secrets;
    const auto &fields = page->boundFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto *edit = qobject_cast<const QLineEdit *>(fields[i]->widget());
        if (edit && edit->echoMode() != QLineEdit::Normal && page->activeFields().contains(fields[i].get()))
            secrets << int(i);
    }
    if (secrets.isEmpty())
        QSKIP("The page has no password field the operator can change here.");

    QStringList faults;
    for (int index : secrets) {
        Emu::Emulator::instance().resetAll();
        page = openPage(address, pageId, &skip);
        QVERIFY(page);
        BoundField *f = page->boundFields()[size_t(index)].get();
        const QVariant next = f->another(f->shown());
        if (!next.isValid())
            continue;
        f->show(next);
        Emu::Emulator::instance().adjustNextWrite(page->writeCode(), [f](IZRConfig &cfg) { f->storeIn(cfg, canary); });
        MessageBoxResponder boxes;
        boxes.allowUnexpected(INFRA::MessageBox::Yes | INFRA::MessageBox::Ok);
        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        Gate::saveButton(page.get())->click();
        QCoreApplication::processEvents();
        if (!restarts.isEmpty())
            continue;
        if (!page->adjustedFields().contains(f))
            faults << fieldName(f) + QStringLiteral(": the secret the device kept is not marked");
        for (const MessageBoxResponder::Box &b : boxes.boxes())
            if (b.text.contains(canary) || b.title.contains(canary))
                faults << fieldName(f) + QStringLiteral(": a message box shows the secret");
        for (const QWidget *w : page->findChildren<QWidget *>()) {
            const auto *edit = qobject_cast<const QLineEdit *>(w);
            const bool hidden = edit && edit->echoMode() != QLineEdit::Normal;
            QStringList shown = {w->toolTip(), w->accessibleName(), w->accessibleDescription(), w->whatsThis()};
            if (const auto *label = qobject_cast<const QLabel *>(w))
                shown << label->text();
            if (edit && !hidden)
                shown << edit->text();
            for (const QString &text : shown)
                if (text.contains(canary))
                    faults << QStringLiteral("%1: %2 shows the secret (\"%3\")").arg(fieldName(f), w->objectName(), text);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_round_trip::outsideLimitsRefused()
{
    QFETCH(int, pageId);
    QFETCH(QByteArray, address);
    QString skip;
    std::unique_ptr<SettingsPage> page = openPage(address, pageId, &skip);
    if (!page)
        QSKIP(qPrintable(skip));
    QVERIFY2(page->object(), "the page did not load");
    struct Case
    {
        int field;
        QString text;
    };
    QVector<Case> cases;
    const auto &fields = page->boundFields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (qobject_cast<QLineEdit *>(fields[i]->widget()) && page->activeFields().contains(fields[i].get()))
            for (const QString &text : fields[i]->outsideTexts())
                cases.append({int(i), text});
    if (cases.isEmpty())
        QSKIP("The page has no number or text field the operator can change here.");

    QStringList faults;
    for (const Case &c : cases) {
        page->initData();
        BoundField *f = fields[size_t(c.field)].get();
        auto *edit = qobject_cast<QLineEdit *>(f->widget());
        if (!page->activeFields().contains(f))
            continue;
        edit->setText(c.text);
        if (edit->text() != c.text)
            continue; // the widget does not take it
        const std::unique_ptr<IZRConfig> before = page->readStored();
        QVERIFY(before);
        MessageBoxResponder boxes;
        boxes.allowUnexpected(INFRA::MessageBox::Yes | INFRA::MessageBox::Ok);
        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        Gate::saveButton(page.get())->click();
        QCoreApplication::processEvents();
        if (!restarts.isEmpty()) {
            QCOMPARE(Gate::openSession(m_container, Gate::loginRecord(address), false), 1);
            page->setDeviceHandle(m_container->deviceHandle());
        }
        const QString note = page->noteLabel() ? page->noteLabel()->text() : QString();
        const std::unique_ptr<IZRConfig> after = page->readStored();
        QVERIFY(after);
        const QString what = QStringLiteral("%1 = \"%2\"").arg(fieldName(f), c.text.left(40));
        if (f->valueIn(*after) != f->valueIn(*before))
            faults << what + QStringLiteral(": the device's value changed to ") + f->valueIn(*after).toString();
        if (f->keepsStoredWhenRejected()) {
            // The rest may be saved, saying the value was not stored; or the page may refuse.
            if (Gate::isSuccessKey(note) && !note.contains(QLatin1String("K9274_NotStored")))
                faults << what + QStringLiteral(": the note does not say the value was not stored: ") + note;
            continue;
        }
        if (Gate::isSuccessKey(note))
            faults << what + QStringLiteral(": the save reported success: ") + note;
        if (!note.contains(page->fieldName(f)))
            faults << what + QStringLiteral(": the note does not name the field: ") + note;
        if (after->Dump() != before->Dump())
            faults << what + QStringLiteral(": the device's settings changed");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_round_trip)
#include "tst_round_trip.moc"
