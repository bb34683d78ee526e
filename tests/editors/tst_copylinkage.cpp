// The alarm linkage value and the rule by which a linkage is copied to another channel.

#include "editors/copyLinkage.h"
#include "sdk/ZRConfig.h"

#include <QtTest>

namespace {

enum class MaskKind { Record, Tour, Snap };

void setMask(CZRAlarmLinkCfg &link, MaskKind kind, quint64 mask)
{
    switch (kind) {
    case MaskKind::Record: link.SetRecordmask(mask); break;
    case MaskKind::Tour: link.SetTourmask(mask); break;
    case MaskKind::Snap: link.SetSnapmask(mask); break;
    }
}

quint64 mask(const CZRAlarmLinkCfg &link, MaskKind kind)
{
    switch (kind) {
    case MaskKind::Record: return link.GetRecordmask();
    case MaskKind::Tour: return link.GetTourmask();
    case MaskKind::Snap: return link.GetSnapmask();
    }
    return 0;
}

constexpr quint64 bit(int c) { return quint64(1) << c; }

} // namespace

class TestCopyLinkage : public QObject
{
    Q_OBJECT

private slots:
    void masksAreBoundedAndPtzListCapped()
    {
        CZRAlarmLinkCfg link;
        link.SetRecordChannel(63, true);
        link.SetRecordChannel(64, true);
        link.SetRecordChannel(-1, true);
        link.SetSnapChannel(0, true);
        link.SetTourChannel(5, true);
        link.SetTourChannel(5, false);
        QCOMPARE(link.GetRecordmask(), bit(63));
        QVERIFY(!link.IsRecordChannel(64));
        QCOMPARE(link.GetSnapmask(), bit(0));
        QCOMPARE(link.GetTourmask(), quint64(0));

        QVERIFY(!link.IsPtzChannelAddressed());
        for (int i = 0; i < CZRAlarmLinkCfg::MaxPtzLinks; ++i)
            QVERIFY(link.AddPtzLink(CZRPTZLink(CZRPTZLink::GoToPreset, quint8(i))));
        QVERIFY(!link.AddPtzLink(CZRPTZLink()));
        QCOMPARE(link.GetPtzLinkCount(), 16);
        QVERIFY(!link.GetPtzLink(16));
        QVERIFY(!link.GetPtzLink(-1));
        link.GetPtzLink(0)->SetValid(1);
        QVERIFY(link.IsPtzChannelAddressed());
    }

    void copyMovesALinkageThatActsOnItsOwnChannel_data()
    {
        QTest::addColumn<quint64>("mask");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("count");
        QTest::addColumn<quint64>("expected");

        QTest::newRow("{3} from 3 to 5") << bit(3) << 3 << 5 << 8 << bit(5);
        QTest::newRow("{3,4} unchanged") << (bit(3) | bit(4)) << 3 << 5 << 8 << (bit(3) | bit(4));
        QTest::newRow("another channel's bit unchanged") << bit(2) << 3 << 5 << 8 << bit(2);
        QTest::newRow("empty stays empty") << quint64(0) << 3 << 5 << 8 << quint64(0);
        QTest::newRow("bits past the count not counted") << (bit(3) | bit(10)) << 3 << 5 << 8 << bit(5);
        QTest::newRow("source past the count") << bit(9) << 9 << 2 << 8 << bit(9);
        QTest::newRow("no channels counted") << bit(3) << 3 << 5 << 0 << bit(3);
        QTest::newRow("64 channels, 63 to 0") << bit(63) << 63 << 0 << 64 << bit(0);
        QTest::newRow("64 channels, all set") << ~quint64(0) << 0 << 1 << 64 << ~quint64(0);
        QTest::newRow("count above 64 capped") << bit(63) << 63 << 1 << 200 << bit(1);
        QTest::newRow("target beyond the mask") << bit(3) << 3 << 70 << 128 << quint64(0);
    }

    void copyMovesALinkageThatActsOnItsOwnChannel()
    {
        QFETCH(quint64, mask);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, count);
        QFETCH(quint64, expected);

        for (MaskKind kind : {MaskKind::Record, MaskKind::Tour, MaskKind::Snap}) {
            CZRAlarmLinkCfg from, to;
            setMask(from, kind, mask);
            setMask(to, MaskKind::Record, 0xABCD); // overwritten by the clone
            QCOMPARE(copyLinkage(&from, &to, source, target, count), 0);
            for (MaskKind other : {MaskKind::Record, MaskKind::Tour, MaskKind::Snap})
                QCOMPARE(::mask(to, other), other == kind ? expected : quint64(0));
            QCOMPARE(::mask(from, kind), mask); // the source is left alone
        }
    }

    void copyClonesEverythingElse()
    {
        CZRAlarmLinkCfg from;
        from.SetAlarmOutOn(true);
        from.SetAlarmOutmask(0x5);
        from.SetAlarmOutDelay(30);
        from.SetBuzzerOn(true);
        from.SetBuzzerTime(10);
        from.SetEmailOn(true);
        from.SetSmartLightMode(2);
        from.AddPtzLink(CZRPTZLink(CZRPTZLink::StartTour, 3, 1, 1));
        from.SetRecordmask(bit(0));

        CZRAlarmLinkCfg to;
        to.SetMessageOn(true);
        to.AddPtzLink(CZRPTZLink(CZRPTZLink::RunPattern, 1));
        QCOMPARE(copyLinkage(&from, &to, 0, 4, 16), 0);

        CZRAlarmLinkCfg expected = from;
        expected.SetRecordmask(bit(4));
        QCOMPARE(to.Dump(), expected.Dump());
        QVERIFY(to == expected);
    }

    void copyNeedsBothRecords()
    {
        CZRAlarmLinkCfg link;
        link.SetRecordmask(bit(3));
        QCOMPARE(copyLinkage(nullptr, &link, 3, 5, 8), -1);
        QCOMPARE(copyLinkage(&link, nullptr, 3, 5, 8), -1);
        QCOMPARE(link.GetRecordmask(), bit(3));
    }
};

QTEST_GUILESS_MAIN(TestCopyLinkage)
#include "tst_copylinkage.moc"
