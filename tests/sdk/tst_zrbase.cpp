// The SDK's base services: addresses, clock words, threads, signals, lists, error names.

#include "sdk/ZRBase.h"

#include <QtTest>

#include <atomic>

namespace {

class CountingThread : public CZRThread
{
public:
    ~CountingThread() override { ThreadStop(); }
    std::atomic<int> runs{0};
    std::atomic<int> stops{0};
    std::atomic<bool> loop{false};

protected:
    void OnThreadStart() override
    {
        ++runs;
        while (loop && !IsStopRequested())
            ZRSleepMS(1);
    }
    void OnThreadStop() override { ++stops; }
};

} // namespace

class TestZRBase : public QObject
{
    Q_OBJECT

private slots:
    void fixedTextField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("held");
        QTest::newRow("fits") << "NVR16A" << 8 << "NVR16A";
        QTest::newRow("exactly") << "1234567" << 8 << "1234567";
        QTest::newRow("cut") << "123456789" << 8 << "1234567";
        // Two-byte characters: seven bytes leave room for three of them, not three and a half.
        QTest::newRow("no split character") << QString(5, QChar(0x00e9)) << 8 << QString(3, QChar(0x00e9));
        QTest::newRow("no room") << "abc" << 1 << "";
    }
    void fixedTextField()
    {
        QFETCH(QString, text);
        QFETCH(int, field);
        QFETCH(QString, held);
        QCOMPARE(CZRString::Fixed(text, field), held);
    }

    void urlParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "emu://admin:admin@nvr/" << true << "emu" << "admin" << "admin" << "nvr" << 0 << "/";
        QTest::newRow("port and path") << "HTTP://op:pw@10.0.0.5:8080/a/b" << true << "http" << "op" << "pw"
                                       << "10.0.0.5" << 8080 << "/a/b";
        QTest::newRow("encoded password") << "emu://admin:p%40ss%3Aw%2Fd@nvr" << true << "emu" << "admin"
                                          << "p@ss:w/d" << "nvr" << 0 << "";
        QTest::newRow("ipv6") << "http://u:p@[fe80::1]:554/x" << true << "http" << "u" << "p" << "fe80::1" << 554 << "/x";
        QTest::newRow("no user") << "emu://nvr" << true << "emu" << "" << "" << "nvr" << 0 << "";
        QTest::newRow("bad port") << "emu://a:b@nvr:99999/" << true << "emu" << "a" << "b" << "nvr" << 0 << "/";
        QTest::newRow("file path") << "emu://admin:admin@/tmp/dev.json" << true << "emu" << "admin" << "admin" << ""
                                   << 0 << "/tmp/dev.json";
        QTest::newRow("cloud") << "nubo://authen=alice&token123/cloudid=SN42/ap=3" << true << "nubo" << "alice"
                               << "token123" << "SN42" << 0 << "/ap=3";
        QTest::newRow("cloud without id") << "nubo://authen=bob" << false << "nubo" << "bob" << "" << "" << 0 << "";
        QTest::newRow("no scheme") << "admin:admin@nvr" << false << "" << "" << "" << "" << 0 << "";
        QTest::newRow("empty") << "" << false << "" << "" << "" << "" << 0 << "";
        QTest::newRow("garbage") << "://@@::[[//" << false << "" << "" << "" << "" << 0 << "";
        QTest::newRow("open bracket") << "emu://[::1" << false << "emu" << "" << "" << "" << 0 << "";
    }
    void urlParts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, scheme);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, path);
        const CZRUrl url(text.toUtf8().constData());
        QCOMPARE(url.IsValid(), valid);
        if (!valid && scheme.isEmpty())
            return;
        QCOMPARE(url.GetScheme().toQString(), scheme);
        QCOMPARE(url.GetUser().toQString(), user);
        QCOMPARE(url.GetPassword().toQString(), password);
        QCOMPARE(url.GetHost().toQString(), host);
        QCOMPARE(url.GetPort(), port);
        QCOMPARE(url.GetPath().toQString(), path);
    }

    void urlBoundsItsInput()
    {
        QVERIFY(!CZRUrl(static_cast<const char *>(nullptr)).IsValid());
        const QByteArray huge = "emu://a:b@" + QByteArray(CZRUrl::MaxLength, 'x');
        QVERIFY(!CZRUrl(huge.constData()).IsValid());
        QVERIFY(!CZRUrl(QString::fromLatin1(huge)).IsValid());
    }

    void clockWord_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<uint>("word");
        QTest::newRow("midnight") << 0 << 0 << 0 << 0u;
        QTest::newRow("second bits 0-5") << 0 << 0 << 59 << 59u;
        QTest::newRow("minute bits 6-11") << 0 << 59 << 0 << (59u << 6);
        QTest::newRow("hour bits 12-16") << 23 << 0 << 0 << (23u << 12);
        QTest::newRow("end of day") << 23 << 59 << 59 << ((23u << 12) | (59u << 6) | 59u);
        QTest::newRow("12:34:56") << 12 << 34 << 56 << ((12u << 12) | (34u << 6) | 56u);
    }
    void clockWord()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(uint, word);
        QCOMPARE(CZRTime::PackClock(hour, minute, second), word);
        CZRTime t;
        t.SetClockWord(word);
        QCOMPARE(t.GetHour(), hour);
        QCOMPARE(t.GetMinute(), minute);
        QCOMPARE(t.GetSecond(), second);
        QCOMPARE(t.GetClockWord(), word);
    }

    void timeConvertsToQDateTime()
    {
        const QDateTime dt(QDate(2024, 2, 29), QTime(13, 5, 7));
        const CZRTime t = CZRTime::FromQDateTime(dt);
        QCOMPARE(t, CZRTime(2024, 2, 29, 13, 5, 7));
        QCOMPARE(t.ToQDateTime(), dt);
        QVERIFY(!CZRTime(2023, 2, 29).IsValid());
    }

    void threadRunsBodyOnceAndEnds()
    {
        CountingThread t;
        QVERIFY(t.ThreadStart());
        QTRY_VERIFY(!t.IsRunning());
        QCOMPARE(t.runs.load(), 1);
        QVERIFY(t.ThreadStart()); // a finished thread starts again
        QTRY_COMPARE(t.runs.load(), 2);
    }

    void threadStopRequestsAndJoins()
    {
        CountingThread t;
        t.loop = true;
        QVERIFY(t.ThreadStart());
        QVERIFY(t.IsRunning());
        QVERIFY(!t.ThreadStart()); // already running
        t.ThreadStop();
        QVERIFY(t.IsStopRequested());
        QVERIFY(!t.IsRunning()); // joined: the body has returned
        QCOMPARE(t.stops.load(), 1);
        t.ThreadStop(); // stopping a stopped thread is harmless
    }

    void signalWaitsOrTimesOut()
    {
        IZRSignal signal(0);
        QVERIFY(!signal.Wait(10));
        std::thread setter([&] { signal.Set(); });
        QVERIFY(signal.Wait(5000));
        setter.join();
        IZRSignal preset(1);
        QVERIFY(preset.Wait(0));
        QVERIFY(!preset.Wait(0));
    }

    void guardLocksForItsScope()
    {
        CZRMutex mutex;
        const auto lockableFromOtherThread = [&] {
            bool got = false;
            std::thread other([&] {
                got = mutex.TryLock();
                if (got)
                    mutex.Unlock();
            });
            other.join();
            return got;
        };
        {
            CZRGuard guard(mutex);
            QVERIFY(!lockableFromOtherThread());
        }
        QVERIFY(lockableFromOtherThread());
    }

    void listAccessIsBounded()
    {
        CZRList<int> list;
        list.Add(7);
        list.Add(8);
        QCOMPARE(list.GetCount(), 2);
        QCOMPARE(*list.Get(1), 8);
        QVERIFY(!list.Get(2));
        QVERIFY(!list.Get(-1));
        QVERIFY(!list.Remove(5));
        QVERIFY(list.Remove(0));
        QCOMPARE(*list.Get(0), 8);
    }

    void stringConverts()
    {
        const CZRString s(QStringLiteral("Kamera \u00e4"));
        QCOMPARE(QString(s), QStringLiteral("Kamera \u00e4"));
        QCOMPARE(QByteArray(s.c_str()), QStringLiteral("Kamera \u00e4").toUtf8());
        QVERIFY(CZRString(static_cast<const char *>(nullptr)).IsEmpty());
    }

    void errorNames()
    {
        QCOMPARE(QByteArray(ZRErrorName(ZR_OK)), QByteArray("ZR_OK"));
        QCOMPARE(QByteArray(ZRErrorName(ZR_ERR_TIMEOUT)), QByteArray("ZR_ERR_TIMEOUT"));
        QCOMPARE(QByteArray(ZRErrorName(-49)), QByteArray("ZR_ERR_UNKNOWN(-49)"));
    }
};

QTEST_GUILESS_MAIN(TestZRBase)
#include "tst_zrbase.moc"
