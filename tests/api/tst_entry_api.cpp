// The module's entry points, used the way a client uses them: loaded by file name, resolved by
// name, driven against the emulated device.

#include "api/RemoteConfigLoginInfo.h"
#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "demo/ModuleLibrary.h"
#include "support/TestPaths.h"

#include <QLibrary>
#include <QMutex>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <cstring>

namespace {

struct Call
{
    uint64_t user;
    int32_t event, status, r1;
    int64_t r2;
    bool onGuiThread;
};

QMutex g_callsLock;
QVector<Call> g_calls;

int recordCall(uint64_t user, int32_t event, int32_t status, int32_t r1, int64_t r2)
{
    QMutexLocker lock(&g_callsLock);
    g_calls.append({user, event, status, r1, r2, QThread::currentThread() == qApp->thread()});
    return 0;
}

int callCount()
{
    QMutexLocker lock(&g_callsLock);
    return g_calls.size();
}

Call lastCall()
{
    QMutexLocker lock(&g_callsLock);
    return g_calls.last();
}

RemoteConfigLoginInfo record(const char *address, ZRHandle existing = 0)
{
    RemoteConfigLoginInfo info;
    std::memset(&info, 0, sizeof info);
    info.existingHandle = existing;
    std::strncpy(info.address, address, sizeof info.address - 1);
    return info;
}

} // namespace

class tst_entry_api : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void callsBeforeCreateDoNothing();
    void createReturnsTheSameContainer();
    void goodLoginReportsReadyOnceFromTheWorker();
    void failedOpenReportsZero_data();
    void failedOpenReportsZero();
    void clientHandleIsKeptByInitButClosedByClose();
    void webAddressSendsNoDescriptorCommand();
    void failingDescriptorReportsZero();
    void manyOpenCloseCycles();
    void cleanupTestCase();

private:
    // Opens a session and waits for its one report; returns the status.
    int openAndWait(const RemoteConfigLoginInfo &info);

    ModuleLibrary m_module;
};

void tst_entry_api::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    QVERIFY2(m_module.load(TestPaths::binDir() + QStringLiteral("/libRemoteConfig.so")), qPrintable(m_module.errorString()));
}

void tst_entry_api::init()
{
    Emu::Emulator::instance().resetAll();
    QMutexLocker lock(&g_callsLock);
    g_calls.clear();
}

int tst_entry_api::openAndWait(const RemoteConfigLoginInfo &info)
{
    const int before = callCount();
    if (!m_module.init(&info))
        return -100;
    if (!QTest::qWaitFor([&] { return callCount() > before; }, 10000))
        return -101;
    QTest::qWait(20); // a second report would arrive now
    if (callCount() != before + 1)
        return -102;
    return lastCall().status;
}

void tst_entry_api::callsBeforeCreateDoNothing()
{
    const RemoteConfigLoginInfo info = record("emu://admin:admin@nvr/");
    QCOMPARE(m_module.init(&info), false);
    QCOMPARE(m_module.setCallback(&recordCall, 1), -1);
    QCOMPARE(m_module.show(), -1);
    QCOMPARE(m_module.close(), 0);
    QCOMPARE(callCount(), 0);
    QVERIFY(Emu::Emulator::instance().commandLog().isEmpty());
}

void tst_entry_api::createReturnsTheSameContainer()
{
    const intptr_t first = m_module.create();
    QVERIFY(first != 0);
    QCOMPARE(m_module.create(), first);
    auto *widget = reinterpret_cast<QWidget *>(first);
    QVERIFY(widget->inherits("remoteConfigWidget"));
    QCOMPARE(m_module.setCallback(&recordCall, 0x1234), 0);
}

void tst_entry_api::goodLoginReportsReadyOnceFromTheWorker()
{
    QCOMPARE(openAndWait(record("emu://admin:admin@nvr/")), 1);
    const Call call = lastCall();
    QCOMPARE(call.user, uint64_t(0x1234));
    QCOMPARE(call.event, 10);
    QCOMPARE(call.r1, 0);
    QCOMPARE(call.r2, int64_t(0));
    QVERIFY(!call.onGuiThread);
    QCOMPARE(m_module.close(), 0);
}

void tst_entry_api::failedOpenReportsZero_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("fault");
    QTest::newRow("wrong password") << "emu://admin:wrong@nvr/" << "";
    QTest::newRow("unknown device") << "emu://admin:admin@nosuchdevice/" << "";
    QTest::newRow("other scheme") << "ftp://admin:admin@nvr/" << "";
    QTest::newRow("empty address") << "" << "";
    QTest::newRow("offline") << "emu://admin:admin@nvr/" << "offline";
    QTest::newRow("open gives no handle") << "emu://admin:admin@nvr/" << "opennull";
}

void tst_entry_api::failedOpenReportsZero()
{
    QFETCH(QString, address);
    QFETCH(QString, fault);
    QString error;
    if (!fault.isEmpty())
        QVERIFY2(Emu::Emulator::instance().applyFaultSpec(fault, &error), qPrintable(error));
    QCOMPARE(openAndWait(record(address.toUtf8().constData())), 0);
    // Nothing was asked of a device that did not open.
    QVERIFY(Emu::Emulator::instance().commandLog().isEmpty());
}

void tst_entry_api::clientHandleIsKeptByInitButClosedByClose()
{
    ZRHandle own = 0;
    QCOMPARE(ZRDeviceOpen(&own, CZRUrl("emu://admin:admin@nvr/"), nullptr, nullptr), 0);
    QCOMPARE(openAndWait(record("emu://admin:admin@nvr/", own)), 1);
    // A new session replaces the client's, but the client's handle is not the module's to close.
    QCOMPARE(openAndWait(record("emu://admin:admin@ipc/")), 1);
    QVERIFY(Emu::Emulator::instance().isOpen(own));

    QCOMPARE(openAndWait(record("emu://admin:admin@nvr/", own)), 1);
    QCOMPARE(m_module.close(), 0);
    QVERIFY(!Emu::Emulator::instance().isOpen(own));
}

void tst_entry_api::webAddressSendsNoDescriptorCommand()
{
    QCOMPARE(openAndWait(record("http://admin:admin@web/")), 1);
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        QVERIFY2(c.code != ZR_CMD_GET_ABILITY && c.code != ZR_CMD_GET_DEVICEINFO && c.code != ZR_CMD_GET_USERAUTH,
                 qPrintable(QString::number(c.code)));
    QCOMPARE(m_module.close(), 0);
}

void tst_entry_api::failingDescriptorReportsZero()
{
    Emu::Emulator::instance().failNext(ZR_CMD_GET_USERAUTH, ZR_ERR_TIMEOUT);
    QCOMPARE(openAndWait(record("emu://admin:admin@nvr/")), 0);
    QCOMPARE(m_module.close(), 0);
}

void tst_entry_api::manyOpenCloseCycles()
{
    const RemoteConfigLoginInfo info = record("emu://admin:admin@nvr/");
    for (int i = 0; i < 200; ++i) {
        QVERIFY(m_module.init(&info));
        if (i % 2 == 0)
            QTest::qWait(1); // half the closes come while the open may still run
        QCOMPARE(m_module.close(), 0);
        // Close waits for the open to finish: exactly one report per session.
        QCOMPARE(callCount(), i + 1);
    }
    // Every session the module opened was closed again.
    QTest::qWait(50);
    Emu::Emulator &emu = Emu::Emulator::instance();
    int open = 0;
    for (const Emu::LoggedCommand &c : emu.commandLog())
        open += emu.isOpen(c.handle) ? 1 : 0;
    QCOMPARE(open, 0);
}

void tst_entry_api::cleanupTestCase()
{
    m_module.setCallback(nullptr, 0);
    m_module.close();
}

QTEST_MAIN(tst_entry_api)
#include "tst_entry_api.moc"
