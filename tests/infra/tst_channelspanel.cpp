// The channel panel never lets more buttons be checked than its maximum.

#include "infra/ChannelsButton.h"
#include "infra/channelsPanel.h"

#include <QSignalSpy>
#include <QtTest>

class TestChannelsPanel : public QObject
{
    Q_OBJECT
private slots:
    void clicksStopAtTheMaximum()
    {
        // Eight buttons are created and at most two may be checked.
        channelsPanel panel(nullptr, 8);
        panel.setMaxBtnCheckNum(2);
        QSignalSpy reached(&panel, &channelsPanel::maxCheckReached);
        QSignalSpy clicked(&panel, &channelsPanel::btnClicked);

        // Trace: the clicks on buttons 0 and 1 check them. The clicks on 2 and 3 are refused, and
        // each emits maxCheckReached with the maximum, 2. btnClicked fires for all four clicks
        // with the index and the resulting state, so the third click gives (2, false).
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(panel.button(i), Qt::LeftButton);
        QCOMPARE(panel.getBtnCheckNum(), 2);
        QCOMPARE(panel.checkedChannels(), QVector<int>({0, 1}));
        QCOMPARE(reached.count(), 2);
        QCOMPARE(reached.first().first().toInt(), 2);
        QCOMPARE(clicked.count(), 4);
        QCOMPARE(clicked.at(2), QVariantList({2, false}));

        // Unchecking frees a place.
        QTest::mouseClick(panel.button(0), Qt::LeftButton);
        QTest::mouseClick(panel.button(3), Qt::LeftButton);
        QCOMPARE(panel.checkedChannels(), QVector<int>({1, 3}));
    }

    void codeStopsAtTheMaximumToo()
    {
        channelsPanel panel(nullptr, 6);
        panel.setMaxBtnCheckNum(3);
        QVERIFY(panel.setBtnCheck(0, true));
        // Setting a button that is already checked still returns true and does not count twice.
        QVERIFY(panel.setBtnCheck(0, true)); // already checked: no new place taken
        QVERIFY(panel.setBtnCheck(1, true));
        QVERIFY(panel.setBtnCheck(2, true));
        // A fourth check with a maximum of 3 returns false and changes nothing.
        QVERIFY(!panel.setBtnCheck(3, true));
        QCOMPARE(panel.getBtnCheckNum(), 3);

        panel.setAllCheck(false);
        QCOMPARE(panel.getBtnCheckNum(), 0);
        // setAllCheck(true) checks buttons in index order and stops at the maximum, so only 0, 1
        // and 2 of the six are checked.
        panel.setAllCheck(true);
        QCOMPARE(panel.checkedChannels(), QVector<int>({0, 1, 2}));

        // A lower maximum keeps what is checked and refuses more.
        panel.setMaxBtnCheckNum(1);
        QCOMPARE(panel.getBtnCheckNum(), 3);
        // Three stay checked after the maximum drops to 1. Unchecking 2 leaves two, still above 1,
        // so checking 2 again is refused.
        panel.setBtnCheck(2, false);
        QVERIFY(!panel.setBtnCheck(2, true));
        panel.setMaxBtnCheckNum(0); // no maximum
        QVERIFY(panel.setBtnCheck(5, true));
    }

    void fixedHiddenAndDisabledButtons()
    {
        channelsPanel panel(nullptr, 4);
        panel.setBtnCheck(1, true);
        // A fixed button keeps its state against a click, against setBtnCheck and against
        // setAllCheck.
        panel.setBtnFixed(1, true);
        QTest::mouseClick(panel.button(1), Qt::LeftButton);
        QVERIFY(panel.getBtnCheck(1));
        QVERIFY(!panel.setBtnCheck(1, false));
        panel.setAllCheck(false);
        QVERIFY(panel.getBtnCheck(1));

        panel.setBtnEnable(2, false);
        panel.setShowChannels(3); // channel 4 hidden
        QVERIFY(!panel.isBtnVisible(3));
        QVERIFY(!panel.getBtnEnable(2));
        // Check-all skips the disabled button 2 and the hidden button 3, so only 0 and 1 end up
        // checked.
        panel.setAllCheck(true);
        QCOMPARE(panel.checkedChannels(), QVector<int>({0, 1}));

        // Indexes outside the panel are ignored.
        QVERIFY(!panel.setBtnCheck(-1, true));
        QVERIFY(!panel.setBtnCheck(4, true));
        QVERIFY(!panel.getBtnCheck(99));
        // Button captions count from 1, so index 0 is labelled "1".
        QCOMPARE(panel.button(0)->text(), QStringLiteral("1"));
    }

    void countIsBounded()
    {
        // An oversized count is cut down to kMaxChannels, and a negative count becomes 0.
        channelsPanel panel(nullptr, 100000);
        QCOMPARE(panel.channelCount(), channelsPanel::kMaxChannels);
        panel.setBtnCheck(3, true);
        panel.setChannelCount(2);
        QCOMPARE(panel.channelCount(), 2);
        panel.setChannelCount(-5);
        QCOMPARE(panel.channelCount(), 0);
    }
};

QTEST_MAIN(TestChannelsPanel)
#include "tst_channelspanel.moc"
