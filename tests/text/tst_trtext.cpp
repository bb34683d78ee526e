#include "shell/TRTEXT.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

// A translator with a few hand-made texts, installed before the dictionary is first used.
class FakeTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "TRTEXT") != 0)
            return {};
        const QByteArray key(source);
        if (key == "ugm_authdisp.Backup_key")
            return QStringLiteral("Backup %d (%s)"); // a stray "%s" must not be read as a format
        if (key == "ugm_authdisp.LocalReplay_key")
            return QStringLiteral("Local playback %1");
        if (key == "ugm_authdisp.PtzConfig")
            return QStringLiteral("PTZ settings");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TstTrText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keyTable();
    void text_data();
    void text();
    void rightDisplayName_data();
    void rightDisplayName();
    void keepsFirstLanguage();

private:
    FakeTranslator m_translator;
};

void TstTrText::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TstTrText::keyTable()
{
    QCOMPARE(trtext::kKeyCount, 3789);
    QCOMPARE(QByteArray(trtext::kKeys[0]), QByteArray("CMS"));
    QCOMPARE(QByteArray(trtext::kKeys[1]), QByteArray("Title"));
    QCOMPARE(QByteArray(trtext::kKeys[16]), QByteArray("cfgMarginStaLeft"));
    QCOMPARE(QByteArray(trtext::kKeys[trtext::kKeyCount - 1]).isEmpty(), false);

    QSet<QByteArray> distinct;
    for (int i = 0; i < trtext::kKeyCount; ++i)
        distinct.insert(QByteArray(trtext::kKeys[i]));
    QCOMPARE(distinct.size(), trtext::kKeyCount);
    QVERIFY(distinct.contains("ugm_authdisp.Backup_key"));
    QVERIFY(distinct.contains("ugm_authdisp.LocalReplay_key"));
}

void TstTrText::text_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("translated") << QByteArray("ugm_authdisp.PtzConfig") << "PTZ settings";
    QTest::newRow("held, no translation") << QByteArray("strZhou") << "strZhou";
    QTest::newRow("not held") << QByteArray("K9999_NotInTheDictionary") << "K9999_NotInTheDictionary";
    QTest::newRow("not held, asked again") << QByteArray("K9999_NotInTheDictionary") << "K9999_NotInTheDictionary";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TstTrText::text()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, expected);
    QCOMPARE(TRTEXT::instance()->text(key.constData()), expected);
    QCOMPARE(TRTEXT::instance()->text(QString::fromLatin1(key)), expected);
}

void TstTrText::rightDisplayName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backup 05") << "ugm_authdisp.Backup_05" << "Backup 5 (%s)";
    QTest::newRow("backup 32") << "ugm_authdisp.Backup_32" << "Backup 32 (%s)";
    QTest::newRow("local replay 01") << "ugm_authdisp.LocalReplay_01" << "Local playback 1";
    QTest::newRow("local replay 16") << "ugm_authdisp.LocalReplay_16" << "Local playback 16";
    QTest::newRow("plain right") << "ugm_authdisp.PtzConfig" << "PTZ settings";
    QTest::newRow("other numbered family") << "ugm_authdisp.Replay_03" << "ugm_authdisp.Replay_03";
    QTest::newRow("backup, tail not a number") << "ugm_authdisp.Backup_x5" << "ugm_authdisp.Backup_x5";
    QTest::newRow("backup, no tail") << "ugm_authdisp.Backup" << "ugm_authdisp.Backup";
    QTest::newRow("shorter than the tail") << "ab" << "ab";
    QTest::newRow("empty") << "" << "";
}

void TstTrText::rightDisplayName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(RightDisplayName(name), expected);
}

void TstTrText::keepsFirstLanguage()
{
    TRTEXT::instance();
    QVERIFY(QCoreApplication::removeTranslator(&m_translator));
    QCOMPARE(TRTEXT::instance()->text("ugm_authdisp.PtzConfig"), QStringLiteral("PTZ settings"));
    QCOMPARE(RightDisplayName(QStringLiteral("ugm_authdisp.Backup_07")), QStringLiteral("Backup 7 (%s)"));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

QTEST_GUILESS_MAIN(TstTrText)
#include "tst_trtext.moc"
