// The navigation tree as data: which entries a device, a user and a login kind get.

#include "sdk/ZRConfig.h"
#include "shell/NavigationTree.h"
#include "support/TreeDevice.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QList<int> ids(const QVector<TreeNode> &tree)
{
    QList<int> out;
    for (const TreeNode &n : tree) {
        out << n.id;
        for (const TreeNode &c : n.children)
            out << c.id;
    }
    return out;
}

void dropRight(TreeDevice &d, int right)
{
    CZRUserAuth fresh;
    for (int r = 0; r < 32; ++r)
        if (r != right && d.auth.HasRight(r))
            fresh.GrantRight(r);
    d.auth = fresh;
}

// One change of the device or the login: "right-N", "ability-N" (or "ability+N" to add one),
// "custom-N", "web-N", "alarm-N", "smart-N", "typeN", "web", "noalarmin", "noalarmout",
// "nodigital", "nolocal", "ptz-only-9".
void applyChange(TreeDevice &d, const QString &c)
{
    const auto number = [&c] { return c.mid(c.indexOf(QRegularExpression(QStringLiteral("[-+]"))) + 1).toInt(); };
    const QHash<QString, ZRAbilityFamily> families = {
        {QStringLiteral("ability"), ZRFUNCTION_OPTIONAL}, {QStringLiteral("custom"), ZRFUNCTION_OPTIONAL_CUSTOMABILITY},
        {QStringLiteral("web"), ZRFUNCTION_OPTIONAL_CGI_ABILITY}, {QStringLiteral("alarm"), ZRFUNCTION_OPTIONAL_ALARM},
        {QStringLiteral("smart"), ZRFUNCTION_OPTIONAL_SMART}};
    const QString family = c.section(QRegularExpression(QStringLiteral("[-+]")), 0, 0);
    if (c.startsWith(QLatin1String("right-")))
        dropRight(d, number());
    else if (families.contains(family) && family != c)
        d.ability.SetSupport(families.value(family), number(), c.contains(QLatin1Char('+')));
    else if (c == QLatin1String("web"))
        d.loginKind = 7;
    else if (c.startsWith(QLatin1String("type")))
        d.info.SetDeviceType(c.mid(4).toInt());
    else if (c == QLatin1String("noalarmin"))
        d.info.SetAlarmInCount(0);
    else if (c == QLatin1String("noalarmout"))
        d.info.SetAlarmOutCount(0);
    else if (c == QLatin1String("nodigital"))
        d.info.SetDigitalChannelCount(0);
    else if (c == QLatin1String("nolocal"))
        d.info.SetLocalChannelCount(0);
    else if (c == QLatin1String("ptz-only-9")) {
        for (int n : {3, 4, 5, 6})
            d.ability.SetSupport(ZRFUNCTION_OPTIONAL_CUSTOMABILITY, n, false);
        d.ability.SetSupport(ZRFUNCTION_OPTIONAL, 113, false);
        d.ability.SetSupport(ZRFUNCTION_OPTIONAL_CUSTOMABILITY, 9, true);
    } else
        qFatal("unknown change %s", qPrintable(c));
}

} // namespace

class tst_navigation_tree : public QObject
{
    Q_OBJECT
private slots:
    void everyEntryForAFullDevice();
    void eachEntryNeedsItsOwnCondition_data();
    void eachEntryNeedsItsOwnCondition();
    void conditions_data();
    void conditions();
    void textsFollowTheDevice();
    void emptyGroupsGoButTopLevelPagesStay();
    void unknownDescriptorsHideDependentEntries();
    void pageRightsHideEntries();
    void iconOffsets();
};

void tst_navigation_tree::everyEntryForAFullDevice()
{
    const QList<int> shown = ids(TreeDevice().build());
    // 111 stands in for 145 only when 145 is not there.
    for (const TreeRow &row : navigationTreeRows())
        QVERIFY2(shown.contains(toInt(row.id)) == (row.id != PageId::ChannelMode), qPrintable(QString::number(toInt(row.id))));
}

// Each row is one entry of the navigation table and the one right, ability or fact its condition
// names: a device that may do everything shows the entry, and the same device with only that
// switched the other way does not. The numbers come from the table of entries, not from the
// tree's own rows.
void tst_navigation_tree::eachEntryNeedsItsOwnCondition_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("change");
    const struct { int id; const char *change; } rows[] = {
        // System
        {1, "right-7"}, {2, "right-13"}, {3, "right-13"}, {51, "right-20"}, {51, "type104"}, {38, "right-6"},
        {147, "right-21"}, {6, "right-9"}, {165, "ability-29"}, {146, "ability-28"}, {7, "ability-96"},
        {194, "ability-136"},
        // Network
        {150, "right-17"}, {151, "custom-2"}, {143, "ability-19"}, {109, "ability-40"}, {168, "ability-74"},
        {167, "ability-76"}, {44, "ability+184"}, {57, "custom-1"}, {20, "ability-6"}, {14, "ability-4"},
        {108, "ability-1"}, {17, "ability-2"}, {153, "ability-72"}, {154, "ability-30"},
        // PTZ
        {26, "custom-3"}, {26, "right-19"}, {27, "custom-5"}, {28, "custom-4"}, {29, "custom-6"},
        {30, "ability-113"}, {182, "custom-9"},
        // Channel management and channel zero
        {145, "ability-25"}, {145, "type101"}, {9, "right-14"}, {142, "ability-17"}, {116, "ability-11"},
        {159, "ability+193"}, {159, "nolocal"}, {113, "right-23"}, {113, "ability+196"}, {112, "nodigital"},
        {75, "right-24"}, {197, "ability-171"}, {197, "ability+188"}, {114, "right-14"}, {115, "ability-99"},
        {198, "right-24"}, {198, "ability-230"},
        {166, "ability-31"}, {118, "ability-94"},
        // Alarm and smart events
        {160, "alarm-1"}, {160, "right-18"}, {161, "alarm-2"}, {162, "alarm-3"}, {193, "web-7"},
        {163, "alarm-0"}, {163, "right-8"}, {163, "noalarmin"}, {164, "noalarmout"}, {35, "ability-34"},
        {183, "ability-130"}, {133, "right-26"}, {186, "web-1"}, {186, "web-8"}, {188, "web-2"}, {188, "web-9"},
        // Face and licence plate
        {176, "ability-126"}, {178, "ability-125"}, {179, "ability-127"}, {180, "smart-17"}, {191, "web-4"},
        {190, "web-5"}, {192, "web-3"},
        // Storage
        {138, "right-4"}, {138, "ability-14"}, {139, "type101"}, {140, "custom-0"}, {19, "ability-12"},
        {184, "web-0"}, {144, "ability-24"}, {11, "right-15"}, {39, "right-25"}, {37, "right-2"}, {37, "type101"},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.id).arg(QLatin1String(row.change))))
            << row.id << QString::fromLatin1(row.change);
}

void tst_navigation_tree::eachEntryNeedsItsOwnCondition()
{
    QFETCH(int, id);
    QFETCH(QString, change);
    TreeDevice d;
    QVERIFY2(findTreeNode(d.build(), id), "not shown on a device that may do everything");
    applyChange(d, change);
    QVERIFY2(!findTreeNode(d.build(), id), "still shown");
}

void tst_navigation_tree::conditions_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("absent");
    QTest::newRow("no right 17") << "right-17" << QList<int>{8, 22} << QList<int>{148, 149, 150, 16, 57};
    QTest::newRow("web login") << "web" << QList<int>{148, 150, 151} << QList<int>{149, 16, 18, 109, 158, 57};
    QTest::newRow("ability 25") << "" << QList<int>{145} << QList<int>{111};
    QTest::newRow("no ability 25") << "ability-25" << QList<int>{111} << QList<int>{145};
    QTest::newRow("no ability 25, no right 22") << "ability-25,right-22" << QList<int>{9} << QList<int>{111, 145};
    QTest::newRow("type 101") << "type101" << QList<int>{1, 138} << QList<int>{51, 139, 145, 111, 159, 37};
    QTest::newRow("type 102") << "type102" << QList<int>{139} << QList<int>{51, 159};
    QTest::newRow("ability 184 hides access control") << "ability+184" << QList<int>{16} << QList<int>{44};
    QTest::newRow("no alarm inputs") << "noalarmin" << QList<int>{164} << QList<int>{163};
    QTest::newRow("no channel-zero ability") << "ability-94" << QList<int>{110} << QList<int>{117, 118};
    // Timing tasks live in the PTZ group, which needs one of the PTZ abilities.
    QTest::newRow("timing task alone") << "ptz-only-9" << QList<int>{22} << QList<int>{25, 182, 26, 27};
}

void tst_navigation_tree::conditions()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, absent);
    TreeDevice d;
    for (const QString &c : change.split(QLatin1Char(','), Qt::SkipEmptyParts))
        applyChange(d, c);
    const QList<int> shown = ids(d.build());
    for (int id : present)
        QVERIFY2(shown.contains(id), qPrintable(QStringLiteral("%1 missing").arg(id)));
    for (int id : absent)
        QVERIFY2(!shown.contains(id), qPrintable(QStringLiteral("%1 shown").arg(id)));
    if (change == QLatin1String("web")) {
        // The basic network group keeps at most TCP/IP and IPv6.
        QVERIFY(findTreeNode(d.build(), 148)->children.size() <= 2);
    }
}

void tst_navigation_tree::textsFollowTheDevice()
{
    TreeDevice d;
    QCOMPARE(findTreeNode(d.build(), 18)->text, QStringLiteral("K6036_NAT"));
    QCOMPARE(findTreeNode(d.build(), 93)->text, QStringLiteral("3G/4G"));
    QCOMPARE(findTreeNode(d.build(), 148)->text, QStringLiteral("K6033_Network K6034_Base"));
    d.ability.SetSupport(ZRFUNCTION_OPTIONAL, 20, false);
    d.ability.SetSupport(ZRFUNCTION_OPTIONAL, 22, false);
    QCOMPARE(findTreeNode(d.build(), 18)->text, QStringLiteral("K6037_UPNP"));
    QCOMPARE(findTreeNode(d.build(), 93)->text, QStringLiteral("3G"));
    d.ability.SetSupport(ZRFUNCTION_OPTIONAL, 0, false);
    d.ability.SetSupport(ZRFUNCTION_OPTIONAL, 22, true);
    QCOMPARE(findTreeNode(d.build(), 93)->text, QStringLiteral("4G"));
}

void tst_navigation_tree::emptyGroupsGoButTopLevelPagesStay()
{
    TreeDevice d;
    d.ability.Reset();
    d.ability.SetSupport(ZRFUNCTION_OPTIONAL, 126);
    d.auth.Reset();
    const QVector<TreeNode> tree = d.build();
    // Only pages that need no right and no ability are left, and the face library page.
    QVERIFY(findTreeNode(tree, 176));
    QVERIFY(!findTreeNode(tree, 177));
    QVERIFY(!findTreeNode(tree, 8));
    for (const TreeNode &n : tree)
        QVERIFY2(!isTreeGroupId(n.id) || !n.children.isEmpty(), qPrintable(QString::number(n.id)));
}

void tst_navigation_tree::unknownDescriptorsHideDependentEntries()
{
    TreeContext c; // nothing valid
    const QVector<TreeNode> tree = buildNavigationTree(c);
    const QList<int> shown = ids(tree);
    // Only entries that test nothing at all remain.
    QVERIFY(shown.contains(158));
    QVERIFY(!shown.contains(1));
    QVERIFY(!shown.contains(176));
    QVERIFY(!shown.contains(44)); // "ability 184 not supported" is unknown, not true
}

void tst_navigation_tree::pageRightsHideEntries()
{
    const QVector<TreeNode> tree = TreeDevice().build([](int id) { return id != 1 && id != 182; });
    QVERIFY(!findTreeNode(tree, 1));
    QVERIFY(findTreeNode(tree, 2));
    // Entries without a rights check ignore the files.
    QVERIFY(findTreeNode(tree, 182));
}

void tst_navigation_tree::iconOffsets()
{
    QCOMPARE(treeIconOffset(8), 0);
    QCOMPARE(treeIconOffset(25), 128);
    QCOMPARE(treeIconOffset(134), 304);
    QCOMPARE(treeIconOffset(1), 112);
    QCOMPARE(treeIconOffset(155), 112);
}

QTEST_GUILESS_MAIN(tst_navigation_tree)
#include "tst_navigation_tree.moc"
