// The busy loader runs the page's call off the user-interface thread and reports back on it.

#include "infra/BusyLoading.h"

#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Page is the target the loader calls by method name. It records which thread ran the call, and it
// can keep that thread waiting until the test releases it.
class Page : public QWidget
{
    Q_OBJECT
public:
    // Returns 1 only for the one address string it compares against, and 0 for anything else. It
    // spins while holdWorker is set, so the test can check the overlay while the call is still
    // running.
    Q_INVOKABLE int testConflict(const QString &address)
    {
        worker = QThread::currentThread();
        while (holdWorker.load())
            QThread::msleep(1);
        return address == QLatin1String("192.168.1.64") ? 1 : 0;
    }
    Q_INVOKABLE int withoutArgument() { return 5; }

    // Both fields are atomic because two threads touch them: the worker thread writes worker and
    // reads holdWorker, and the test thread does the reverse.
    std::atomic<QThread *> worker{nullptr};
    std::atomic<bool> holdWorker{false};
};

} // namespace

class TestBusyLoading : public QObject
{
    Q_OBJECT
private slots:
    void memberRunsOffThreadAndReturnsOnGuiThread()
    {
        Page page;
        page.resize(300, 200);
        page.show();
        // Holding the worker before animate() means the call cannot finish before the overlay
        // checks run.
        page.holdWorker = true;

        auto *busy = INFRA::BusyLoading::animate(&page, &page, "testConflict", QStringLiteral("192.168.1.64"));
        QThread *receivedOn = nullptr;
        int result = -2;
        // Connecting after animate() cannot miss the result, because the worker is still held.
        // receivedOn records which thread the slot ran on.
        connect(busy, &INFRA::BusyLoading::returned, &page, [&](int value) {
            receivedOn = QThread::currentThread();
            result = value;
        });
        // While the call runs, the window is covered.
        auto *overlay = page.findChild<QWidget *>(QStringLiteral("infraBusyOverlay"));
        QVERIFY(overlay && overlay->isVisible());
        QCOMPARE(overlay->geometry(), page.rect());
        page.holdWorker = false;

        // QTRY_COMPARE keeps the event loop turning until it times out, which lets the result from
        // the worker be delivered to the slot.
        QTRY_COMPARE(result, 1);
        QVERIFY(page.worker.load() != QThread::currentThread());
        QCOMPARE(receivedOn, QThread::currentThread());
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("infraBusyOverlay")));
        // The loader is removed only on a later pass of the event loop, so the check is polled
        // rather than made once.
        QTRY_VERIFY(!page.findChild<INFRA::BusyLoading *>()); // the loader goes away by itself
    }

    // Only withoutArgument can run, and it returns 5. An unknown name, or an int passed where
    // testConflict takes a QString, both report -1.
    void callsThatCannotRunReturnMinusOne_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<int>("expected");
        QTest::newRow("no argument") << QByteArray("withoutArgument") << QVariant() << 5;
        QTest::newRow("unknown member") << QByteArray("noSuchMember") << QVariant() << -1;
        QTest::newRow("wrong argument type") << QByteArray("testConflict") << QVariant(42) << -1;
    }
    void callsThatCannotRunReturnMinusOne()
    {
        QFETCH(QByteArray, member);
        QFETCH(QVariant, argument);
        QFETCH(int, expected);
        Page page;
        // For failing rows, ignoreMessage also makes the test fail if the "cannot be called"
        // warning is never printed.
        if (expected < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be called")));
        // The first argument is null here. Even with no page to cover, the loader must still
        // report through returned.
        auto *busy = INFRA::BusyLoading::animate(nullptr, &page, member.constData(), argument);
        // The spy is attached after animate() returns. This means even a call that fails at once
        // must emit returned later, not inside animate(); otherwise wait() would time out.
        QSignalSpy returned(busy, &INFRA::BusyLoading::returned);
        QVERIFY(returned.wait());
        QCOMPARE(returned.first().first().toInt(), expected);
    }

    void destroyingThePageWaitsForTheCall()
    {
        std::atomic<bool> hold{true};
        std::atomic<bool> finished{false};
        auto *page = new QWidget;
        // The functor captures hold and finished by reference. These locals stay valid only
        // because deleting the page waits for the call to end.
        auto *busy = INFRA::BusyLoading::animate(page, page, std::function<int()>([&] {
                                                     while (hold.load())
                                                         QThread::msleep(1);
                                                     finished = true;
                                                     return 0;
                                                 }));
        QVERIFY(busy->isRunning());
        // The release has to come from another thread, because the test thread will be blocked
        // inside delete. After about 50 ms it clears hold, so the call can return.
        std::thread releaser([&hold] {
            QThread::msleep(50);
            hold = false;
        });
        delete page; // joins the call instead of leaving it running on a dead page
        // finished is already true as soon as delete returns, which shows that destroying the page
        // waited for the call to end.
        QVERIFY(finished.load());
        releaser.join();
    }
};

QTEST_MAIN(TestBusyLoading)
#include "tst_busyloading.moc"
