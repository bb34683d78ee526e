// The demo client as a new user meets it: it loads the module by file name, walks its pages into
// a tour folder, and says why when a device does not open.

#include "support/TestPaths.h"

#include <QProcess>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Tour pictures are "<3-digit id>_<key>.png".
QStringList tourPictures(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("[0-9][0-9][0-9]_*.png")}, QDir::Files, QDir::Name);
}

QString readIndex(const QString &folder)
{
    QFile index(QDir(folder).filePath(QStringLiteral("index.html")));
    return index.open(QIODevice::ReadOnly) ? QString::fromUtf8(index.readAll()) : QString();
}

} // namespace

class tst_demo : public QObject
{
    Q_OBJECT
private slots:
    void windowlessRunsNeedNoDisplay_data();
    void windowlessRunsNeedNoDisplay();
    void refusedSessionSaysWhy_data();
    void refusedSessionSaysWhy();
    void tourIndexCaptionsAndGroupsThePages();
    void missingModuleIsReported();
    void servesTheOnvifFaceUntilStopped();

private:
    static Run run(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                   int timeoutMs = 30000);
    static void tour(const QString &device, const QString &folder);
};

Run tst_demo::run(const QStringList &arguments, const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(TestPaths::binDir() + QStringLiteral("/remote-config-demo"), arguments);
    Run result;
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        result.err = p.readAllStandardError();
        return result;
    }
    result.exitCode = p.exitCode();
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

void tst_demo::tour(const QString &device, const QString &folder)
{
    const Run r = run({QStringLiteral("--device"), device, QStringLiteral("--tour"), folder},
                      QProcessEnvironment::systemEnvironment(), 240000);
    QVERIFY2(r.exitCode == 0, r.err.constData());
}

void tst_demo::windowlessRunsNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("device list") << "--list-devices" << QByteArray("emu://admin:admin@nvr/");
    QTest::newRow("help") << "--help" << QByteArray("--tour <DIR>");
}

void tst_demo::windowlessRunsNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, expected);
    // A terminal without any display, and no platform chosen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    const Run r = run({option}, environment);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains(expected), r.out.constData());
}

void tst_demo::refusedSessionSaysWhy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");
    const QString dev = QStringLiteral("--device");
    QTest::newRow("wrong password") << QStringList{dev, "emu://admin:secret9@nvr/"} << 3
                                    << QByteArray("cannot open emu://admin@nvr/: wrong user name or password (ZR_ERR_AUTH)");
    QTest::newRow("unknown device") << QStringList{dev, "emu://admin:admin@nosuch/"} << 3
                                    << QByteArray("no such device (ZR_ERR_NO_DEVICE)");
    QTest::newRow("unreachable") << QStringList{"--faults", "offline"} << 3
                                 << QByteArray("the device is not reachable (ZR_ERR_OFFLINE)");
    QTest::newRow("descriptor read fails") << QStringList{"--faults", "fail:49:-2:9"} << 3
                                           << QByteArray("reading its abilities failed: the device did not answer in time");
    QTest::newRow("not an address") << QStringList{dev, "nonsense"} << 2 << QByteArray("is not a device address");
    QTest::newRow("no device named") << QStringList{dev, "emu://"} << 2 << QByteArray("names no device");
    QTest::newRow("bad fault list") << QStringList{"--faults", "sometimes"} << 2 << QByteArray("--faults");
}

void tst_demo::refusedSessionSaysWhy()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run r = run(arguments << QStringLiteral("--tour") << folder.path());
    QVERIFY2(r.err.contains(message), r.err.constData());
    QCOMPARE(r.exitCode, exitCode);
    if (exitCode == 2)
        QVERIFY2(r.err.contains("Usage:"), r.err.constData());
    QVERIFY(!r.err.contains("secret9"));
    // Nothing of an empty window lands in the tour folder.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void tst_demo::tourIndexCaptionsAndGroupsThePages()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    // What a person keeps in the folder stays through every tour.
    for (const char *name : {"notes.txt", "mine.png", "index.htm"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    tour(QStringLiteral("emu://admin:admin@nvr/"), folder.path());
    const QStringList recorderPictures = tourPictures(folder.path());
    QVERIFY(recorderPictures.size() > 10);
    QString index = readIndex(folder.path());
    // Groups as in the tree, captions with the English entry name and the page class.
    QVERIFY2(index.count(QStringLiteral("<h2 ")) > 3, qPrintable(index));
    QVERIFY2(index.contains(QStringLiteral("<b>System Information</b> &middot; <code>systemInfo</code>")), qPrintable(index));
    QVERIFY(index.contains(QStringLiteral(" have no page yet")));

    // A second tour, of a device with far fewer entries, into the same folder.
    tour(QStringLiteral("http://admin:admin@web/"), folder.path());
    const QStringList webPictures = tourPictures(folder.path());
    QVERIFY(!webPictures.isEmpty());
    QVERIFY(webPictures.size() < recorderPictures.size());
    index = readIndex(folder.path());
    const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    QStringList listed;
    for (auto it = img.globalMatch(index); it.hasNext();)
        listed << it.next().captured(1);
    listed.sort();
    QCOMPARE(listed, webPictures);
    for (const char *name : {"notes.txt", "mine.png", "index.htm"})
        QVERIFY2(dir.exists(QLatin1String(name)), name);
}

void tst_demo::missingModuleIsReported()
{
    const Run r = run({QStringLiteral("--module"), QStringLiteral("/nonexistent/libRemoteConfig.so")});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.err.contains("cannot load the module"));
}

void tst_demo::servesTheOnvifFaceUntilStopped()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(TestPaths::binDir() + QStringLiteral("/remote-config-demo"), {QStringLiteral("--serve-onvif"), QStringLiteral("ipc")});
    QVERIFY(p.waitForReadyRead(20000));
    const QByteArray line = p.readLine().trimmed();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:(\\d+)/onvif/device_service$")).match(QString::fromLatin1(line));
    QVERIFY2(m.hasMatch(), line.constData());

    const QByteArray body = "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body>"
                            "<GetSystemDateAndTime xmlns=\"http://www.onvif.org/ver10/device/wsdl\"/></e:Body></e:Envelope>";
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(m.captured(1).toUInt()));
    QVERIFY(socket.waitForConnected(5000));
    socket.write("POST /onvif/device_service HTTP/1.1\r\nHost: x\r\nContent-Type: application/soap+xml\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray answer;
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    QVERIFY2(answer.contains("UTCDateTime"), answer.constData());
    QCOMPARE(p.state(), QProcess::Running);
    p.terminate();
    QVERIFY(p.waitForFinished(10000));

    const Run refused = run({QStringLiteral("--serve-onvif"), QStringLiteral("no-such-device")}, environment);
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.err.contains("--serve-onvif"));
}

QTEST_GUILESS_MAIN(tst_demo)
#include "tst_demo.moc"
