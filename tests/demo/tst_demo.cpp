// The demo client loads the module by file name and walks its pages.

#include "support/TestPaths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_demo : public QObject
{
    Q_OBJECT
private slots:
    void listsTheEmulatedDevices();
    void tourWritesPicturesAndAnIndex();
    void missingModuleIsReported();

private:
    static QString demo() { return TestPaths::binDir() + QStringLiteral("/remote-config-demo"); }
};

void tst_demo::listsTheEmulatedDevices()
{
    QProcess p;
    p.start(demo(), {QStringLiteral("--list-devices")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().contains("emu://admin:admin@nvr/"));
}

void tst_demo::tourWritesPicturesAndAnIndex()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(demo(), {QStringLiteral("--tour"), dir.path()});
    QVERIFY(p.waitForFinished(240000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("index.html"))));
    QVERIFY(!QDir(dir.path()).entryList({QStringLiteral("*.png")}).isEmpty());
}

void tst_demo::missingModuleIsReported()
{
    QProcess p;
    p.start(demo(), {QStringLiteral("--module"), QStringLiteral("/nonexistent/libRemoteConfig.so")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardError().contains("cannot load the module"));
}

QTEST_GUILESS_MAIN(tst_demo)
#include "tst_demo.moc"
