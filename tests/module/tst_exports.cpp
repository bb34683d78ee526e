// The built module publishes exactly its entry points, and a client can resolve them.

#include "support/TestPaths.h"

#include <QLibrary>
#include <QProcess>
#include <QtTest>

class tst_exports : public QObject
{
    Q_OBJECT
private slots:
    void exportsOnlyThePublishedNames();
    void clientResolvesTheEntryPoints();
};

void tst_exports::exportsOnlyThePublishedNames()
{
    const QString lib = TestPaths::binDir() + QStringLiteral("/libRemoteConfig.so");
    QVERIFY2(QFile::exists(lib), qPrintable(lib));
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("-C"), QStringLiteral("--defined-only"), lib});
    QVERIFY(nm.waitForFinished(30000));
    QCOMPARE(nm.exitCode(), 0);

    const QStringList functions = {QStringLiteral("CreateRemoteConfigWidget"), QStringLiteral("initRemoteConfig"),
                                   QStringLiteral("RemoteConfigShow"), QStringLiteral("RemoteConfigSetCallback"),
                                   QStringLiteral("RemoteConfigDeviceClose")};
    QStringList seenFunctions;
    QStringList strangers;
    const QStringList lines = QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // "<address> <type> <name>"
        const QString name = line.section(QLatin1Char(' '), 2);
        if (functions.contains(name)) {
            QVERIFY2(line.section(QLatin1Char(' '), 1, 1) == QLatin1String("T"), qPrintable(line));
            seenFunctions << name;
        } else if (!name.contains(QLatin1String("remoteConfigWidget")) && !name.startsWith(QLatin1String("RC_"))) {
            strangers << name;
        }
    }
    seenFunctions.sort();
    QStringList expected = functions;
    expected.sort();
    QCOMPARE(seenFunctions, expected);
    QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join(QLatin1Char('\n'))));
}

void tst_exports::clientResolvesTheEntryPoints()
{
    QLibrary lib(TestPaths::binDir() + QStringLiteral("/libRemoteConfig.so"));
    QVERIFY2(lib.load(), qPrintable(lib.errorString()));
    for (const char *name : {"CreateRemoteConfigWidget", "initRemoteConfig", "RemoteConfigShow",
                             "RemoteConfigSetCallback", "RemoteConfigDeviceClose"})
        QVERIFY2(lib.resolve(name), name);
    // C++ names are not published under plain names.
    QVERIFY(!lib.resolve("_ZN21RemoteConfigContainer6createEv"));
}

QTEST_GUILESS_MAIN(tst_exports)
#include "tst_exports.moc"
