// The navigation tree as data: which entries a device, a user and a login kind get.

#include "sdk/ZRConfig.h"
#include "shell/NavigationTree.h"
#include "support/TreeDevice.h"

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

} // namespace

class tst_navigation_tree : public QObject
{
    Q_OBJECT
private slots:
    void everyEntryForAFullDevice();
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
    for (const QString &c : change.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (c.startsWith(QLatin1String("right-")))
            dropRight(d, c.mid(6).toInt());
        else if (c.startsWith(QLatin1String("ability-")))
            d.ability.SetSupport(ZRFUNCTION_OPTIONAL, c.mid(8).toInt(), false);
        else if (c.startsWith(QLatin1String("ability+")))
            d.ability.SetSupport(ZRFUNCTION_OPTIONAL, c.mid(8).toInt(), true);
        else if (c == QLatin1String("web"))
            d.loginKind = 7;
        else if (c.startsWith(QLatin1String("type")))
            d.info.SetDeviceType(c.mid(4).toInt());
        else if (c == QLatin1String("noalarmin"))
            d.info.SetAlarmInCount(0);
        else if (c == QLatin1String("ptz-only-9")) {
            for (int n : {3, 4, 5, 6})
                d.ability.SetSupport(ZRFUNCTION_OPTIONAL_CUSTOMABILITY, n, false);
            d.ability.SetSupport(ZRFUNCTION_OPTIONAL, 113, false);
            d.ability.SetSupport(ZRFUNCTION_OPTIONAL_CUSTOMABILITY, 9, true);
        }
    }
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
