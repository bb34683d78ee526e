// The English names an operator reads, through the translator the demo installs: each tree entry
// says what its page does, and a key that means two things reads right in each place.
#include "shell/NavigationTree.h"
#include "shell/TRTEXT.h"
#include "support/TreeDevice.h"

#include <QTranslator>
#include <QtTest>

class tst_english_names : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void treeEntries_data();
    void treeEntries();
    void noTreeEntryShowsItsKey();
    void keysWithTwoMeanings_data();
    void keysWithTwoMeanings();

private:
    QTranslator m_english;
};

// Installed application-wide, so both the tree texts and QCoreApplication::translate below read
// English. cleanupTestCase removes it before the member is destroyed.
void tst_english_names::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(":/translations/remoteconfig_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&m_english));
}

void tst_english_names::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

// Each row pairs a navigation id with the text its node must show. The default TreeDevice supports
// every ability except the four switched off in its constructor, and grants every right.
void tst_english_names::treeEntries_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("english");
    // Keys whose words name something else than the page.
    QTest::newRow("privacy mask") << 158 << "Privacy Mask";
    QTest::newRow("picture crop") << 159 << "Picture Crop";
    QTest::newRow("smart function choice") << 194 << "Smart Function Choice";
    QTest::newRow("IP address filter") << 44 << "IP Address Filter";
    QTest::newRow("park action") << 27 << "Park Action";
    QTest::newRow("clear PTZ data") << 28 << "Clear PTZ Data";
    QTest::newRow("PTZ timing tasks") << 182 << "Scheduled Tasks";
    QTest::newRow("IP channels") << 112 << "IP Channels";
    QTest::newRow("channel mode") << 145 << "Channel Mode";
    QTest::newRow("auxiliary output") << 166 << "CVBS Output";
    QTest::newRow("face analysis streams") << 178 << "Face Analysis Streams";
    QTest::newRow("face from live view") << 179 << "Add Face from Live View";
    QTest::newRow("plate detection") << 190 << "License Plate Detection";
    // Groups and lists.
    QTest::newRow("system group") << 8 << "System";
    QTest::newRow("storage group") << 157 << "Storage";
    QTest::newRow("smart event group") << 119 << "Smart Events";
    QTest::newRow("time") << 3 << "Time Settings";
    QTest::newRow("user accounts") << 38 << "User Accounts";
    QTest::newRow("online users") << 165 << "Online Users";
    QTest::newRow("exceptions") << 35 << "Exceptions";
    // Shared keys that read differently for one page, and the places that keep the plain text.
    QTest::newRow("PTZ connection") << 26 << "PTZ Connection";
    QTest::newRow("disks") << 138 << "Disks";
    QTest::newRow("storage mode") << 139 << "Storage Mode";
    QTest::newRow("body detection page") << 186 << "Detection Settings";
    QTest::newRow("vehicle detection page") << 188 << "Detection Settings";
    QTest::newRow("network basic group") << 148 << "Network Basic";
    QTest::newRow("network advanced group") << 149 << "Network Advanced";
    QTest::newRow("disk health") << 140 << "HDD S.M.A.R.T.";
}

// A fresh tree is built per row. findTreeNode searches only the top level and their direct
// children, so a deeper entry fails at QVERIFY(node).
void tst_english_names::treeEntries()
{
    QFETCH(int, id);
    QFETCH(QString, english);
    const QVector<TreeNode> tree = TreeDevice().build();
    const TreeNode *node = findTreeNode(tree, id);
    QVERIFY(node);
    QCOMPARE(node->text, english);
}

// Builds the tree with the ability on and then off, and collects the problems of both builds into
// one message. A text with an underscore is taken for a raw key, since both key shapes contain
// one.
void tst_english_names::noTreeEntryShowsItsKey()
{
    TreeDevice device;
    QStringList raw;
    for (bool channelModeEx : {true, false}) {
        device.ability.SetSupport(ZRFUNCTION_OPTIONAL, 25, channelModeEx); // entry 145, else 111
        for (const TreeNode &group : device.build()) {
            // The group comes first, then its direct children. Grandchildren are not visited.
            for (const TreeNode &node : QVector<TreeNode>{group} + group.children) {
                if (node.text.contains(QLatin1Char('_')))
                    raw << QStringLiteral("%1: %2").arg(node.id).arg(node.text);
            }
        }
    }
    QVERIFY2(raw.isEmpty(), qPrintable(raw.join(QLatin1Char('\n'))));
}

// The same key must read differently by context. K2643_Patrol is Tour in AlarmEventPage but Patrol
// through RightDisplayName. K6234_EventType is Action in ptzLinkDlg but Event Type in
// exceptionHandle.
void tst_english_names::keysWithTwoMeanings_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::newRow("right name") << "TRTEXT" << "ugm_authdisp.PtzConfig" << "PTZ Settings";
    QTest::newRow("exception type") << "exceptionHandle" << "K6082_HardDiskSmart" << "Disk S.M.A.R.T. Warning";
    QTest::newRow("alarm tour linkage") << "AlarmEventPage" << "K2643_Patrol" << "Tour";
    QTest::newRow("device patrol") << "TRTEXT" << "K2643_Patrol" << "Patrol";
    QTest::newRow("PTZ linkage action") << "ptzLinkDlg" << "K6234_EventType" << "Action";
    QTest::newRow("exception event type") << "exceptionHandle" << "K6234_EventType" << "Event Type";
    QTest::newRow("PTZ linkage number") << "ptzLinkDlg" << "K6267_Address" << "Number";
    QTest::newRow("cloud account label") << "CloudCfg" << "K6551_Bind" << "Account";
}

// The context "TRTEXT" is a marker that picks RightDisplayName. Every other context goes straight
// to the installed translator with the row's context and key.
void tst_english_names::keysWithTwoMeanings()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, english);
    if (context == QLatin1String("TRTEXT"))
        QCOMPARE(RightDisplayName(key), english); // the dictionary the user account pages read
    else
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(key)), english);
}

QTEST_GUILESS_MAIN(tst_english_names)
#include "tst_english_names.moc"
