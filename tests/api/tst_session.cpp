// The session behind the entry points: what it publishes for the pages, and how it treats a page
// that is shown while a new session opens.

#include "api/RemoteSessionState.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "shell/CommonWidget.h"
#include "shell/LoginName.h"
#include "shell/RemoteConfigContainer.h"
#include "gates/GateDevices.h"
#include "support/TestPaths.h"

#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QtTest>

#include <functional>

#include <cstring>

using Gate::ProbePage;

namespace {

// A status callback that calls back into the module, as a client may: each report is recorded,
// and the first one runs the action given on the worker thread it arrives on.
class ReentrantClient
{
public:
    void expect(std::function<void()> action)
    {
        QMutexLocker locker(&m_lock);
        m_action = std::move(action);
        m_statuses.clear();
    }
    QVector<int> statuses()
    {
        QMutexLocker locker(&m_lock);
        return m_statuses;
    }
    static int report(uint64_t, int32_t, int32_t status, int32_t, int64_t);

private:
    std::function<void()> m_action;
    QVector<int> m_statuses;
    QMutex m_lock;
};
ReentrantClient g_client;

int ReentrantClient::report(uint64_t, int32_t, int32_t status, int32_t, int64_t)
{
    std::function<void()> action;
    {
        QMutexLocker locker(&g_client.m_lock);
        g_client.m_statuses << status;
        std::swap(action, g_client.m_action);
    }
    if (action)
        action();
    return 0;
}

} // namespace

class tst_session : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void webLoginHasFixedDescriptors();
    void failingDescriptorInvalidatesTheRest_data();
    void failingDescriptorInvalidatesTheRest();
    void loginUserName_data();
    void loginUserName();
    void newSessionClearsTheShownPageHandleFirst();
    void fishEyeCheck_data();
    void fishEyeCheck();
    void openFromTheCallbackRunsAfterTheRunningOne();
    void closeFromTheCallbackLeavesWidgetsToTheGuiThread();

private:
    int open(const char *address, const uint8_t *webAbilities = nullptr);
    RemoteConfigContainer *m_container = nullptr;
};

void tst_session::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    m_container = RemoteConfigContainer::create();
}

void tst_session::init()
{
    m_container->closeDevice();
    g_client.expect({});
    Emu::Emulator::instance().resetAll();
}

int tst_session::open(const char *address, const uint8_t *webAbilities)
{
    RemoteConfigLoginInfo info = Gate::loginRecord(address);
    std::memset(info.webAbilities, 0, sizeof info.webAbilities);
    if (webAbilities)
        std::memcpy(info.webAbilities, webAbilities, sizeof info.webAbilities);
    return Gate::openSession(m_container, info, false);
}

void tst_session::webLoginHasFixedDescriptors()
{
    const uint8_t web[10] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0};
    QCOMPARE(open("http://admin:admin@web/", web), 1);
    const RemoteSessionState &s = RemoteSessionState::instance();
    QVERIFY(s.abilityValid && s.deviceInfoValid && s.userAuthValid);
    QCOMPARE(m_container->loginKind(), 7);
    QCOMPARE(s.deviceInfo->GetDeviceType(), 101);
    QCOMPARE(s.deviceInfo->GetLocalChannelCount(), 1);
    for (int right = 0; right < 32; ++right)
        QCOMPARE(s.userAuth->HasRight(right), right == 17 || right == 14 || right == 24 || right == 18);
    QVERIFY(s.ability->IsSupport(ZRFUNCTION_OPTIONAL_ALARM, 1));
    QVERIFY(!s.ability->IsSupport(ZRFUNCTION_OPTIONAL_ALARM, 0));
    QVERIFY(!s.ability->IsSupport(ZRFUNCTION_OPTIONAL, 14));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(s.ability->IsSupport(ZRFUNCTION_OPTIONAL_CGI_ABILITY, i), web[i] != 0);
}

void tst_session::failingDescriptorInvalidatesTheRest_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<bool>("ability");
    QTest::addColumn<bool>("deviceInfo");
    QTest::addColumn<bool>("userAuth");
    QTest::newRow("abilities") << int(ZR_CMD_GET_ABILITY) << false << false << false;
    QTest::newRow("device information") << int(ZR_CMD_GET_DEVICEINFO) << true << false << false;
    QTest::newRow("user rights") << int(ZR_CMD_GET_USERAUTH) << true << true << false;
}

void tst_session::failingDescriptorInvalidatesTheRest()
{
    QFETCH(int, failing);
    QFETCH(bool, ability);
    QFETCH(bool, deviceInfo);
    QFETCH(bool, userAuth);
    // A first, complete session: its descriptors must not survive into the failed one.
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    Emu::Emulator::instance().failNext(failing, ZR_ERR_TIMEOUT);
    QCOMPARE(open("emu://admin:admin@ipc/"), 0);
    const RemoteSessionState &s = RemoteSessionState::instance();
    QCOMPARE(s.abilityValid, ability);
    QCOMPARE(s.deviceInfoValid, deviceInfo);
    QCOMPARE(s.userAuthValid, userAuth);
    QCOMPARE(s.deviceInfo != nullptr, deviceInfo);
    QCOMPARE(s.userAuth != nullptr, userAuth);
}

void tst_session::loginUserName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("user");
    QTest::newRow("plain url") << "emu://operator:operator@nvr/" << "operator";
    QTest::newRow("authen with more") << "cloud://authen=alice&token=9/cloudid=AB12/" << "alice";
    QTest::newRow("authen without more") << "cloud://authen=bob/cloudid=AB12/" << "bob";
    QTest::newRow("authen without cloudid") << "cloud://authen=carol&x" << "carol";
    QTest::newRow("authen rest of text") << "cloud://authen=dave" << "dave";
    QTest::newRow("no user") << "emu://nvr/" << "";
}

void tst_session::loginUserName()
{
    QFETCH(QString, address);
    QFETCH(QString, user);
    QCOMPARE(::loginUserName(address), user);
    // The bounded form never reads past the field, even without a terminating NUL.
    QByteArray field = address.toUtf8();
    QCOMPARE(::loginUserName(field.constData(), std::size_t(field.size())), user);
}

void tst_session::newSessionClearsTheShownPageHandleFirst()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    const ZRHandle first = m_container->deviceHandle();
    QVERIFY(first != 0);
    auto *page = new ProbePage;
    m_container->installPage(1, page);
    QCOMPARE(page->deviceHandle(), first);
    QCOMPARE(page->loads, 1);

    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    // The page stays, without the old handle; the old session is closed.
    QCOMPARE(m_container->currentPage(), page);
    QCOMPARE(page->deviceHandle(), ZRHandle(0));
    QVERIFY(!Emu::Emulator::instance().isOpen(first));
    QVERIFY(m_container->deviceHandle() != first);

    QPointer<ProbePage> watch(page);
    m_container->closeDevice();
    QVERIFY(watch.isNull());
    QCOMPARE(m_container->deviceHandle(), ZRHandle(0));
}

void tst_session::fishEyeCheck_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("noHandle");
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("function");
    QTest::newRow("no handle") << "emu://admin:admin@fisheye/" << true << 0 << 0 << 1;
    QTest::newRow("no fish-eye ability") << "emu://admin:admin@nvr/" << false << 0 << 1 << 1;
    QTest::newRow("device information fails") << "emu://admin:admin@fisheye/" << false << int(ZR_CMD_GET_DEVICEINFO) << 0 << 1;
    QTest::newRow("request fails") << "emu://admin:admin@fisheye/" << false << int(ZR_CMD_GET_FISHEYE_CHNSHOW) << 0 << 1;
    // The device's answer decides: it shows functions 0, 1 and 32 to 37 on channel 0.
    QTest::newRow("function shown") << "emu://admin:admin@fisheye/" << false << 0 << 1 << 1;
    QTest::newRow("function not shown") << "emu://admin:admin@fisheye/" << false << 0 << 0 << 2;
}

void tst_session::fishEyeCheck()
{
    QFETCH(QString, address);
    QFETCH(bool, noHandle);
    QFETCH(int, failing);
    QFETCH(int, expected);
    QFETCH(int, function);
    QCOMPARE(open(address.toUtf8().constData()), 1);
    if (failing)
        Emu::Emulator::instance().failNext(failing, ZR_ERR_FAILED);
    const ZRHandle handle = noHandle ? 0 : m_container->deviceHandle();
    QCOMPARE(IsFishEyeFunctionShown(handle, 0, function), expected);
}

// A client that opens again from inside the status callback gets the new session once the
// running open has reported, on the same worker; the call says it started.
void tst_session::openFromTheCallbackRunsAfterTheRunningOne()
{
    const RemoteConfigLoginInfo second = Gate::loginRecord("emu://admin:admin@ipc/");
    bool started = false;
    ZRHandle firstHandle = 0;
    g_client.expect([&] {
        firstHandle = m_container->deviceHandle();
        started = m_container->initSession(&second);
    });
    m_container->setCallback(&ReentrantClient::report, 0);
    const RemoteConfigLoginInfo first = Gate::loginRecord("emu://admin:admin@nvr/");
    QVERIFY(m_container->initSession(&first));
    QTRY_COMPARE(g_client.statuses().size(), 2);
    QVERIFY(started);
    QCOMPARE(g_client.statuses(), (QVector<int>{1, 1}));
    QVERIFY(firstHandle != 0);
    QVERIFY(!Emu::Emulator::instance().isOpen(firstHandle));
    QVERIFY(Emu::Emulator::instance().isOpen(m_container->deviceHandle()));
    QCOMPARE(RemoteSessionState::instance().deviceInfo->GetDeviceType(), 101); // the camera's
}

// A client that closes from inside the status callback: the device is closed at once, the shown
// page lets go of its handle and is destroyed on the GUI thread, never on the worker.
void tst_session::closeFromTheCallbackLeavesWidgetsToTheGuiThread()
{
    QCOMPARE(open("emu://admin:admin@nvr/"), 1);
    QPointer<ProbePage> page(new ProbePage);
    m_container->installPage(1, page);
    QThread *destroyedOn = nullptr;
    connect(page, &QObject::destroyed, this, [&] { destroyedOn = QThread::currentThread(); }, Qt::DirectConnection);

    ZRHandle closed = 0;
    g_client.expect([&] {
        closed = m_container->deviceHandle();
        m_container->closeDevice();
    });
    m_container->setCallback(&ReentrantClient::report, 0);
    const RemoteConfigLoginInfo record = Gate::loginRecord("emu://admin:admin@nvr/");
    QVERIFY(m_container->initSession(&record));
    QTRY_COMPARE(g_client.statuses().size(), 1);
    QTRY_VERIFY(page.isNull());
    QCOMPARE(destroyedOn, QThread::currentThread());
    QVERIFY(closed != 0);
    QVERIFY(!Emu::Emulator::instance().isOpen(closed));
    QCOMPARE(m_container->deviceHandle(), ZRHandle(0));
    QVERIFY(!m_container->currentPage());
}

QTEST_MAIN(tst_session)
#include "tst_session.moc"
