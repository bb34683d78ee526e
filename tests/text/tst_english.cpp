// Guards the English texts: every text key the sources use must have English in the table, and
// the committed translation file must carry it, or the demo shows raw keys.
#include "support/TestPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The shapes of text keys that must have English.
const QRegularExpression &keyShape()
{
    // K or k, four digits, an underscore and at least one more character, as in K0646_SaveSuccess;
    // or ugm_, letters, a dot and at least one more character. K12_Short and ugm_authdisp. both
    // fail.
    static const QRegularExpression shape(QStringLiteral("^(?:[Kk]\\d{4}_.+|ugm_[A-Za-z]+\\..+)$"));
    return shape;
}

// An unreadable file gives an empty string, which later reads as no keys or, for the table, as
// missing.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// String literals in C++ (comments skipped) and <string> texts in Designer forms that have the
// shape of a key.
QSet<QString> keysInSource(const QString &text, bool form)
{
    // Comments and character literals are matched too, only so that a quote inside them is not
    // taken for the start of a string; only group 1 (a string literal's body) is used.
    static const QRegularExpression literal(
        QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"|'(?:[^'\\\\\\n]|\\\\.)*'|//[^\\n]*|/\\*.*?\\*/"),
        QRegularExpression::DotMatchesEverythingOption);
    // The optional attribute part lets notr="true" strings count too. [^<]* stops at the closing
    // tag.
    static const QRegularExpression formString(QStringLiteral("<string(?:\\s[^>]*)?>([^<]*)</string>"));
    QSet<QString> keys;
    auto it = (form ? formString : literal).globalMatch(text);
    while (it.hasNext()) {
        QString candidate = it.next().captured(1);
        // The comment and character-literal alternatives have no group 1, so their captures are
        // empty and are skipped here, as are empty strings.
        if (candidate.isEmpty())
            continue;
        if (form)
            candidate.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&quot;"), QLatin1String("\""));
        if (keyShape().match(candidate).hasMatch())
            keys.insert(candidate);
    }
    return keys;
}

} // namespace

class TstEnglish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tableIsWellFormed();
    void sourceScanFindsKeys_data();
    void sourceScanFindsKeys();
    void everyUsedKeyHasEnglish();
    void translationFileCarriesTheEnglish();
    void numberedRightFamiliesKeepTheirPlaceholder();

private:
    QString m_root;
    QHash<QString, QString> m_table;
    QStringList m_tableProblems;
    QHash<QString, QStringList> m_usedKeys; // key -> files that use it
};

// Reads the table and scans the sources once for all test functions. Table problems are collected,
// not failed, so tableIsWellFormed reports every bad line at once.
void TstEnglish::initTestCase()
{
    m_root = TestPaths::sourceDir();
    QVERIFY2(!m_root.isEmpty(), "RC_SOURCE_DIR is not set");

    const QString table = readText(m_root + QStringLiteral("/resources/translations/english.tsv"));
    QVERIFY2(!table.isEmpty(), "resources/translations/english.tsv is missing or empty");
    int number = 0;
    for (const QString &line : table.split(QLatin1Char('\n'))) {
        ++number;
        // Skipped lines are still counted, so the reported numbers match the file's own lines.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // With no tab, indexOf gives -1: key is the whole line and english is empty. A leading tab
        // gives an empty key. Both are reported. For "K0009_Save\tSave", tab is 10, key is
        // K0009_Save and english is Save. On a duplicate, the first entry is kept.
        const int tab = line.indexOf(QLatin1Char('\t'));
        const QString key = line.left(tab);
        const QString english = tab < 0 ? QString() : line.mid(tab + 1);
        if (tab <= 0 || english.trimmed().isEmpty())
            m_tableProblems << QStringLiteral("line %1: expected KEY<TAB>English").arg(number);
        else if (m_table.contains(key))
            m_tableProblems << QStringLiteral("line %1: %2 appears twice").arg(number).arg(key);
        else
            m_table.insert(key, english);
    }

    QDirIterator files(m_root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const bool form = path.endsWith(QLatin1String(".ui"));
        const QString relative = path.mid(m_root.size() + 1);
        // A key repeated within one file lists that file once, since keysInSource returns a set.
        for (const QString &key : keysInSource(readText(path), form))
            m_usedKeys[key] << relative;
    }
}

// A size floor and three known entries catch a table that parses cleanly but is the wrong one or
// is truncated.
void TstEnglish::tableIsWellFormed()
{
    QVERIFY2(m_tableProblems.isEmpty(), qPrintable(m_tableProblems.join(QLatin1Char('\n'))));
    QVERIFY(m_table.size() > 1000);
    QCOMPARE(m_table.value(QStringLiteral("K6062_MotionDetection")), QStringLiteral("Motion Detection"));
    QCOMPARE(m_table.value(QStringLiteral("K0646_SaveSuccess")), QStringLiteral("Saved successfully."));
    QCOMPARE(m_table.value(QStringLiteral("K0645_SaveFailed")), QStringLiteral("Save failed."));
}

// The escaped-quote row shows that \" stays inside its outer literal, whose body is no key, and
// that K12_Short and a bare "ugm_authdisp." are dropped. The comments row shows that '"' and '\''
// do not open a string.
void TstEnglish::sourceScanFindsKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("form");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("tr") << "setText(tr(\"K6025_SystemInfo\"));" << false << QStringList{"K6025_SystemInfo"};
    QTest::newRow("TRTEXT and rights") << "TRTEXT::instance()->text(\"ugm_authdisp.PtzConfig\"); f(\"k7027_Preview\");"
                                       << false << QStringList{"k7027_Preview", "ugm_authdisp.PtzConfig"};
    QTest::newRow("escaped quote, not a key") << "tr(\"say \\\"K1234_X\\\" \"); x(\"K12_Short\"); y(\"ugm_authdisp.\");"
                                              << false << QStringList{};
    QTest::newRow("comments and quote characters")
        << "// like \"K1111_InAComment\"\n/* \"K2222_Block\"\n */ c = '\"'; tr(\"K3333_Real\"); d = '\\''; e(\"K4444_Too\");"
        << false << QStringList{"K3333_Real", "K4444_Too"};
    QTest::newRow("form") << "<property name=\"text\"><string>K0009_Save</string></property>"
                             "<string notr=\"true\">K0010_Cancel</string><string>Plain</string>"
                          << true << QStringList{"K0009_Save", "K0010_Cancel"};
}

void TstEnglish::sourceScanFindsKeys()
{
    QFETCH(QString, text);
    QFETCH(bool, form);
    QFETCH(QStringList, expected);
    // A set has no fixed order, so results are sorted to match the sorted expected lists.
    QStringList found = keysInSource(text, form).values();
    found.sort();
    QCOMPARE(found, expected);
}

void TstEnglish::everyUsedKeyHasEnglish()
{
    // A known key proves the scan found something. A wrong root would otherwise leave m_usedKeys
    // empty and the loop would pass with nothing checked.
    QVERIFY2(m_usedKeys.contains(QStringLiteral("K6025_SystemInfo")), "the source scan found no keys");
    QStringList missing;
    for (auto it = m_usedKeys.cbegin(); it != m_usedKeys.cend(); ++it) {
        if (!m_table.contains(it.key()))
            missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value().join(QLatin1String(", ")));
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("keys without English in resources/translations/english.tsv "
                                       "(scripts/update-translations.py --draft suggests lines):\n")
                        + missing.join(QLatin1Char('\n'))));
}

// source keeps the last <source> read, so each <translation> is credited to the source just before
// it. It counts only when it has text and is not marked unfinished.
void TstEnglish::translationFileCarriesTheEnglish()
{
    QFile file(m_root + QStringLiteral("/resources/translations/remoteconfig_en.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSet<QString> translated;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            if (!xml.readElementText().isEmpty() && !unfinished)
                translated.insert(source);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QStringList stale;
    for (auto it = m_usedKeys.cbegin(); it != m_usedKeys.cend(); ++it) {
        // Keys missing from the table are left to everyUsedKeyHasEnglish, so each key fails only
        // one of the two tests.
        if (m_table.contains(it.key()) && !translated.contains(it.key()))
            stale << it.key();
    }
    stale.sort();
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("remoteconfig_en.ts lacks these keys; run "
                                                        "scripts/update-translations.py:\n")
                                         + stale.join(QLatin1Char('\n'))));
}

void TstEnglish::numberedRightFamiliesKeepTheirPlaceholder()
{
    // RightDisplayName puts the channel number into the first "%d" (or "%1") of these texts.
    for (const char *key : {"ugm_authdisp.Backup_key", "ugm_authdisp.LocalReplay_key"}) {
        // A key missing from the table gives an empty string here, so it fails too.
        const QString english = m_table.value(QString::fromLatin1(key));
        QVERIFY2(english.contains(QLatin1String("%d")) || english.contains(QLatin1String("%1")), key);
    }
}

QTEST_GUILESS_MAIN(TstEnglish)
#include "tst_english.moc"
