#include "support/PageFixture.h"

#include "api/RemoteSessionState.h"
#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "shell/CommonWidget.h"
#include "support/MessageBoxResponder.h"
#include "support/TestPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

// Objects present on both sides merge field by field; any other value in changes replaces or adds.
// For base {a:{x:1,y:2},b:3} and changes {a:{y:5},b:{z:1}}, the result is {a:{x:1,y:5},b:{z:1}}.
QJsonObject merged(QJsonObject base, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it->isObject() && base.value(it.key()).isObject())
            base[it.key()] = merged(base.value(it.key()).toObject(), it->toObject());
        else
            base[it.key()] = *it;
    }
    return base;
}

} // namespace

PageFixture::PageFixture() = default;

PageFixture::~PageFixture()
{
    m_boxes.reset();
    // The session state points into m_info and m_ability, so it is reset to a default value before
    // those members are destroyed.
    RemoteSessionState::instance() = RemoteSessionState();
    if (m_handle)
        ZRDeviceClose(m_handle);
}

// Any earlier handle is closed first, so open() can be called again. On any failure, false is
// returned before the session state is touched.
bool PageFixture::open(const QString &profile, const QJsonObject &changes)
{
    if (m_handle)
        ZRDeviceClose(m_handle);
    m_handle = 0;
    m_key = profile;
    if (!changes.isEmpty()) {
        QFile builtIn(TestPaths::sourceDir() + QStringLiteral("/resources/devices/%1.json").arg(profile));
        if (!builtIn.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject json = merged(QJsonDocument::fromJson(builtIn.readAll()).object(), changes);
        m_key = m_dir.filePath(profile + QStringLiteral(".json"));
        QFile file(m_key);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0)
            return false;
    }
    if (ZRDeviceOpen(&m_handle, CZRUrl(QStringLiteral("emu://admin:admin@") + m_key), nullptr, nullptr) != ZR_OK)
        return false;
    if (ZRDeviceIoControl(m_handle, ZR_CMD_GET_DEVICEINFO, nullptr, &m_info, 5000) != ZR_OK
        || ZRDeviceIoControl(m_handle, ZR_CMD_GET_ABILITY, nullptr, &m_ability, 5000) != ZR_OK)
        return false;
    RemoteSessionState &state = RemoteSessionState::instance();
    state.deviceInfoValid = true;
    state.deviceInfo = &m_info;
    state.abilityValid = true;
    state.ability = &m_ability;
    // Cleared after the two reads above, so sent() counts only what the page sends.
    Emu::Emulator::instance().clearCommandLog();
    return true;
}

// The address buffer is zeroed and copied with one byte to spare, so a long key is cut short but
// still ends in a null.
void PageFixture::attach(CommonWidget &page) const
{
    page.setDeviceHandle(m_handle);
    RemoteConfigLoginInfo login;
    std::memset(&login, 0, sizeof login);
    const QByteArray address = QStringLiteral("emu://admin:admin@%1/").arg(m_key).toUtf8();
    std::strncpy(login.address, address.constData(), sizeof login.address - 1);
    page.setLoginInfo(login);
}

void PageFixture::show(CommonWidget &page)
{
    page.initData();
    page.resize(1000, 700);
    page.show();
    QCoreApplication::processEvents();
}

// Searches children at any depth. A name held only by objects of other classes ends the run, the
// same as a missing name.
QObject *PageFixture::findNamed(const QObject &parent, const char *name, const QMetaObject *type)
{
    for (QObject *o : parent.findChildren<QObject *>(QLatin1String(name)))
        if (o->metaObject()->inherits(type))
            return o;
    qFatal("no %s named %s", type->className(), name);
    return nullptr;
}

void PageFixture::storedInto(int readCode, int channel, IZRConfig *out) const
{
    if (!Emu::Emulator::instance().storedObject(m_key, readCode, channel, out))
        qFatal("the device holds no object for command %d, channel %d", readCode, channel);
}

void PageFixture::put(int readCode, int channel, const IZRConfig &value) const
{
    Emu::Emulator::instance().withDevice(m_key, [&](Emu::Device &d) { d.store(readCode, channel, value); });
}

int PageFixture::sent(int code)
{
    int n = 0;
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        n += c.code == code;
    return n;
}

void PageFixture::clearSent()
{
    Emu::Emulator::instance().clearCommandLog();
}

QString PageFixture::note(const QWidget &page)
{
    for (const char *name : {"labelNote", "label_note", "labelnote"})
        if (const auto *label = page.findChild<QLabel *>(QLatin1String(name)))
            return label->text();
    qFatal("the page has no note line");
    return QString();
}

// Call this before the action that opens the dialog. The zero-delay timer fires inside the modal
// dialog's own event loop. suggested is read before selectFile, so it gets the dialog's own
// proposal, and it must stay alive until then.
void PageFixture::answerFileDialog(const QString &path, QString *suggested)
{
    QTimer::singleShot(0, [path, suggested] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no file dialog open");
        if (suggested)
            *suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
}

// Matches btnSave, btn_save, button_save, ptnSave and the like in any case. The first match in
// findChildren order is clicked.
void PageFixture::save(QWidget &page)
{
    static const QRegularExpression name(QStringLiteral("^(btn|button|pushbutton|ptn)_?save$"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (QAbstractButton *b : page.findChildren<QAbstractButton *>())
        if (name.match(b->objectName()).hasMatch()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    qFatal("the page has no save button");
}

MessageBoxResponder &PageFixture::boxes()
{
    if (!m_boxes)
        m_boxes = std::make_unique<MessageBoxResponder>();
    return *m_boxes;
}

MessageBoxResponder &PageFixture::answerNextBox(const QString &text, int answer)
{
    return boxes().expect(text, answer);
}
