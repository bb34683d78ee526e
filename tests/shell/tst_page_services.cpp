// Services every page shares: resolution labels and the text conversions for SDK fields.

#include "shell/ResolutionLabel.h"
#include "shell/TextConversions.h"

#include <QSet>
#include <QSize>
#include <QtTest>

#include <cstring>

class tst_page_services : public QObject
{
    Q_OBJECT
private slots:
    void resolutionLabel_data();
    void resolutionLabel();
    void everyNamedSize_data();
    void everyNamedSize();
    void resolutionTypes();
    void devicePath_data();
    void devicePath();
    void ipv4_data();
    void ipv4();
    void placeholders_data();
    void placeholders();
};

void tst_page_services::resolutionLabel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frameMode");
    QTest::addColumn<bool>("withSize");
    QTest::addColumn<QString>("label");
    QTest::newRow("1080P") << 1920 << 1080 << 0 << true << "1920x1080(1080P)";
    QTest::newRow("portrait 1080P") << 1080 << 1920 << 0 << true << "1080x1920(1080P)";
    QTest::newRow("D1") << 704 << 576 << 0 << true << "704x576(D1)";
    QTest::newRow("CIF name") << 352 << 288 << 0 << false << "CIF";
    QTest::newRow("nested name") << 2592 << 1520 << 0 << false << "4M(4:3)";
    QTest::newRow("nested name with size") << 2592 << 1520 << 0 << true << "2592x1520(4M(4:3))";
    QTest::newRow("4M real time") << 2560 << 1440 << 2 << false << "4M(RT)";
    QTest::newRow("4M not real time") << 2688 << 1520 << 1 << true << "2688x1520(4M(NRT))";
    QTest::newRow("4M unknown mode") << 2560 << 1440 << 7 << false << "4M(16:9)";
    QTest::newRow("5M Lite 16:9") << 1472 << 1656 << 0 << false << "5M Lite(16:9)";
    QTest::newRow("2304x1728") << 2304 << 1728 << 0 << true << "2304x1728(4M(4:3))";
    QTest::newRow("half-width 1080") << 960 << 1088 << 0 << false << "1080N";
    QTest::newRow("no name") << 480 << 480 << 0 << true << "480x480";
    QTest::newRow("no name without size") << 480 << 480 << 0 << false << "480x480";
    QTest::newRow("unknown size") << 1234 << 567 << 0 << false << "1234x567";
}

void tst_page_services::resolutionLabel()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frameMode);
    QFETCH(bool, withSize);
    QFETCH(QString, label);
    QCOMPARE(ResolutionLabel(width, height, frameMode, withSize), label);
}

// The whole table of named picture sizes, row by row as the operator's documentation lists them:
// the label with the size, and the name alone.
void tst_page_services::everyNamedSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frameMode");
    QTest::addColumn<QString>("name"); // empty: the size has no name
    const struct { int w, h, mode; const char *name; } rows[] = {
        {1920, 1080, 0, "1080P"}, {1920, 1200, 0, "WUXGA"}, {1920, 2160, 0, "8M Lite"},
        {960, 1080, 0, "1080N"}, {960, 1088, 0, "1080N"}, {960, 480, 0, "960H"}, {960, 576, 0, "960H"},
        {1280, 720, 0, "720P"}, {1280, 800, 0, "WXGA"}, {1280, 1024, 0, "SXGA"}, {1280, 960, 0, "960P"},
        {1280, 1440, 0, "4M Lite"}, {1280, 1944, 0, "5M Lite"},
        {704, 480, 0, "D1"}, {704, 576, 0, "D1"}, {720, 480, 0, "D1"}, {720, 576, 0, "D1"},
        {704, 240, 0, "BCIF"}, {704, 288, 0, "BCIF"}, {720, 240, 0, "BCIF"}, {720, 288, 0, "BCIF"},
        {352, 480, 0, "HD1"}, {352, 576, 0, "HD1"}, {352, 240, 0, "CIF"}, {352, 288, 0, "CIF"},
        {176, 120, 0, "QCIF"}, {176, 144, 0, "QCIF"}, {640, 480, 0, "VGA"}, {640, 1440, 0, "4MP LiteS"},
        {640, 1944, 0, "5MP LiteS"}, {320, 240, 0, "QVGA"}, {480, 480, 0, ""}, {160, 128, 0, "QQVGA"},
        {800, 592, 0, "SVGA"}, {1024, 768, 0, "XVGA"}, {1600, 1200, 0, "UXGA"}, {1600, 1024, 0, "WSXGA"},
        {2048, 1536, 0, "3M"}, {2592, 1520, 0, "4M(4:3)"}, {2592, 1944, 0, "5M(4:3)"}, {2592, 2048, 0, "5M(4:3)"},
        {2560, 1440, 0, "4M(16:9)"}, {2560, 1440, 1, "4M(NRT)"}, {2560, 1440, 2, "4M(RT)"},
        {2688, 1520, 0, "4M(16:9)"}, {2688, 1520, 1, "4M(NRT)"}, {2688, 1520, 2, "4M(RT)"},
        {2880, 1620, 0, "5M(16:9)"}, {3072, 1728, 0, "5M"}, {3200, 1800, 0, "6M"}, {3840, 2160, 0, "8M"},
        {3520, 2160, 0, "8M"}, {1760, 2160, 0, "8M Lite"}, {4096, 2160, 0, "4K"}, {4000, 3000, 0, "12M"},
        {1472, 1656, 0, "5M Lite(16:9)"},
    };
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1x%2 mode %3").arg(r.w).arg(r.h).arg(r.mode)))
            << r.w << r.h << r.mode << QString::fromUtf8(r.name);
}

void tst_page_services::everyNamedSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frameMode);
    QFETCH(QString, name);
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    QCOMPARE(ResolutionLabel(width, height, frameMode, true), name.isEmpty() ? size : size + QStringLiteral("(%1)").arg(name));
    QCOMPARE(ResolutionLabel(width, height, frameMode, false), name.isEmpty() ? size : name);
}

// Every type a record's offer mask can hold has a named size; the wide type has its bare size;
// a type outside the table has no label at all.
void tst_page_services::resolutionTypes()
{
    QSet<QString> sizes;
    for (int type = 0; type < 32; ++type) {
        const QSize size = ResolutionTypeSize(type);
        QVERIFY2(size.isValid(), qPrintable(QString::number(type)));
        QVERIFY2(ResolutionTypeLabel(type).endsWith(QLatin1Char(')')), qPrintable(ResolutionTypeLabel(type)));
        sizes.insert(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    }
    QCOMPARE(sizes.size(), 32);
    QCOMPARE(ResolutionTypeLabel(14), QStringLiteral("1920x1080(1080P)"));
    QCOMPARE(ResolutionTypeLabel(47), QStringLiteral("5120x1440"));
    for (int unknown : {-1, 32, 46, 48})
        QVERIFY(ResolutionTypeLabel(unknown).isEmpty());
}

void tst_page_services::devicePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short") << "/tmp/config.coi" << true;
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('a')) << true;
    QTest::newRow("256 bytes") << QString(256, QLatin1Char('a')) << false;
    // 128 two-byte characters: 256 bytes, one too many for a 256-byte field with its NUL.
    QTest::newRow("multi-byte") << QString(128, QChar(0x00e9)) << false;
}

void tst_page_services::devicePath()
{
    QFETCH(QString, path);
    QFETCH(bool, fits);
    char field[256];
    std::memset(field, 'x', sizeof field);
    QCOMPARE(toDevicePath(path, field, sizeof field), fits);
    if (fits)
        QCOMPARE(QString::fromUtf8(field), path);
    else
        QCOMPARE(field[0], 'x'); // refused whole, never cut
}

void tst_page_services::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("address") << "192.168.1.10" << true;
    QTest::newRow("zeros") << "0.0.0.0" << true;
    QTest::newRow("broadcast") << "255.255.255.255" << true;
    QTest::newRow("octet too big") << "192.168.1.256" << false;
    QTest::newRow("three octets") << "192.168.1" << false;
    QTest::newRow("empty octet") << "192..1.1" << false;
    QTest::newRow("sign") << "192.168.1.+1" << false;
    QTest::newRow("text") << "camera" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_page_services::ipv4()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    uint32_t address = 0x12345678;
    QCOMPARE(ipv4ToAddress(text, &address), valid);
    if (valid) {
        QCOMPARE(addressToIpv4(address), text);
    } else {
        QCOMPARE(address, 0x12345678u);
    }
}

void tst_page_services::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("filled");
    QTest::newRow("in order") << "%1 to %2 of %3" << QStringList{"1", "900", "1800"} << "1 to 900 of 1800";
    QTest::newRow("reordered") << "%2: %1" << QStringList{"a", "b"} << "b: a";
    QTest::newRow("value holding a place") << "%1 / %2" << QStringList{"%2", "x"} << "%2 / x";
    QTest::newRow("untranslated key") << "K9001_LogRange" << QStringList{"1", "2"} << "K9001_LogRange 1 2";
    QTest::newRow("printf format stays") << "%s %d" << QStringList{"v"} << "%s %d v";
}

void tst_page_services::placeholders()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QFETCH(QString, filled);
    QCOMPARE(withValues(text, values), filled);
}

QTEST_GUILESS_MAIN(tst_page_services)
#include "tst_page_services.moc"
