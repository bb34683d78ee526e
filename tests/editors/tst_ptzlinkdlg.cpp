// The PTZ linkage dialog: rows per channel, paging, number ranges per action, and what Confirm
// writes into the linkage.

#include "editors/ptzLinkDlg.h"

#include "infra/LineEditByLimit.h"
#include "sdk/config/CZRAlarmLinkCfg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Selects the action by its item data, so the combo's item order does not matter; an action
// missing from the combo gives index -1, which clears the selection. The number is set after the
// action because an action change pulls the old number into the new range and would rewrite it.
void choose(ptzLinkDlg &dlg, int row, int action, const QString &number = QString())
{
    dlg.actionCombo(row)->setCurrentIndex(dlg.actionCombo(row)->findData(action));
    dlg.numberEdit(row)->setText(number);
}

// Clicks the OK button rather than calling accept(), so the button's connection is covered too. A
// failed compare here returns only from this helper, and the calling test goes on with its later
// checks.
void confirm(ptzLinkDlg &dlg)
{
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    QCOMPARE(dlg.result(), 1);
}

// Uses isVisibleTo(&dlg), which holds even when the dialog was never shown, so paging can be
// checked without a window. A row whose combo shows but whose label or number edit is hidden
// yields {-1}, which equals no expected range, so a half-shown row fails the compare.
QVector<int> visibleRows(const ptzLinkDlg &dlg)
{
    QVector<int> rows;
    for (int r = 0; r < dlg.rowCount(); ++r)
        if (dlg.actionCombo(r)->isVisibleTo(&dlg)) {
            if (!dlg.rowLabel(r)->isVisibleTo(&dlg) || !dlg.numberEdit(r)->isVisibleTo(&dlg))
                return {-1}; // a row shown in part
            rows << r;
        }
    return rows;
}

// Both ends are inclusive, so range(32, 39) gives the eight rows 32 to 39; first greater than last
// gives an empty vector.
QVector<int> range(int first, int last)
{
    QVector<int> out;
    for (int r = first; r <= last; ++r)
        out << r;
    return out;
}

// Each link carries action, number, channel and valid flag. The tests show channel 3 landing on
// row 2, so channels count from 1.
CZRAlarmLinkCfg channelAddressed(std::initializer_list<CZRPTZLink> links)
{
    CZRAlarmLinkCfg cfg;
    for (const CZRPTZLink &l : links)
        cfg.AddPtzLink(l);
    return cfg;
}

} // namespace

class TestPtzLinkDlg : public QObject
{
    Q_OBJECT

private slots:
    // Worked paging: 40 rows at 32 a page give page 0 with rows 0-31 and page 1 with rows 32-39,
    // and the page label counts from 1. Next on the last page and previous on the first page both
    // wrap around.
    void rowsAndPagesWrapBothWays()
    {
        // The first argument is the row count. The second, 16 in every test here, is the most
        // entries the dialog writes, as the later tests show.
        ptzLinkDlg dlg(40, 16);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("K6211_PTZAct"));
        QCOMPARE(dlg.rowCount(), 40);
        QCOMPARE(dlg.rowLabel(39)->text(), QStringLiteral("40"));
        QVERIFY(dlg.rowLabel(0)->alignment() & Qt::AlignRight);
        QCOMPARE(dlg.actionCombo(0)->count(), 4);
        QCOMPARE(dlg.pageCount(), 2);
        auto *page = dlg.findChild<QLabel *>(QStringLiteral("label_page"));

        QCOMPARE(dlg.currentPage(), 0);
        QCOMPARE(visibleRows(dlg), range(0, 31));
        // The slot is called directly here and the buttons are clicked below, so both paths are
        // covered.
        dlg.onBtnNextClicked();
        QCOMPARE(dlg.currentPage(), 1);
        QCOMPARE(visibleRows(dlg), range(32, 39));
        QCOMPARE(page->text(), QStringLiteral("2/2"));
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btn_next")), Qt::LeftButton);
        QCOMPARE(dlg.currentPage(), 0);
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btn_pre")), Qt::LeftButton);
        QCOMPARE(dlg.currentPage(), 1);
        dlg.onBtnPreClicked();
        QCOMPARE(dlg.currentPage(), 0);
        QCOMPARE(page->text(), QStringLiteral("1/2"));

        // With 8 rows there is one page, so next has nowhere to go and stays on page 0.
        ptzLinkDlg single(8, 16);
        single.onBtnNextClicked();
        QCOMPARE(single.currentPage(), 0);
        QCOMPARE(visibleRows(single), range(0, 7));
        // A huge count is held to 256 rows, and a negative one still leaves a single page.
        QCOMPARE(ptzLinkDlg(100000, 16).rowCount(), 256);
        QCOMPARE(ptzLinkDlg(-1, 16).pageCount(), 1);
    }

    // Each row types a number under GoToPreset in row 1 and then switches to another action. In
    // the "tour" case, 200 typed under a preset becomes 4 under StartTour's range 0-4. The
    // one-value pattern range 1-1 turns 0 into 1, and None disables the edit and keeps the empty
    // text.
    void actionSetsTheNumberRange_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("none") << int(CZRPTZLink::None) << false << 0 << 255 << "" << "";
        QTest::newRow("preset") << int(CZRPTZLink::GoToPreset) << true << 0 << 255 << "255" << "255";
        QTest::newRow("tour") << int(CZRPTZLink::StartTour) << true << 0 << 4 << "200" << "4";
        QTest::newRow("pattern") << int(CZRPTZLink::RunPattern) << true << 1 << 1 << "0" << "1";
    }

    void actionSetsTheNumberRange()
    {
        QFETCH(int, action);
        QFETCH(bool, enabled);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(QString, kept);

        ptzLinkDlg dlg(4, 16);
        dlg.show();
        LineEditByLimit *number = dlg.numberEdit(1);
        // Row 1 starts with no action, so its number edit is disabled.
        QVERIFY(!number->isEnabled());
        // A number from another action is pulled into the new range when the action changes...
        choose(dlg, 1, CZRPTZLink::GoToPreset, typed);
        // For the "preset" row this sets the index that is already chosen, so no change is
        // signalled and the typed 255 stays as it is.
        dlg.actionCombo(1)->setCurrentIndex(dlg.actionCombo(1)->findData(action));
        QCOMPARE(number->isEnabled(), enabled);
        QCOMPARE(number->minimum(), min);
        QCOMPARE(number->maximum(), max);
        QCOMPARE(number->text(), kept);
        // ...and a number left out of range when editing finishes.
        if (enabled) {
            // Worked case: for StartTour, 11 is typed and Return brings it back to 4.
            number->setText(QString::number(max + 7));
            number->setFocus();
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(number->text(), QString::number(max));
        }
        // Row 0 never got an action, so only setNumberAlwaysEnabled turns its edit on.
        QVERIFY(!dlg.numberEdit(0)->isEnabled());
        dlg.setNumberAlwaysEnabled(true);
        QVERIFY(dlg.numberEdit(0)->isEnabled());
    }

    // Links without a channel are placed by position, so entry i fills row i. The dialog's limit
    // of 16 entries bounds the rows that can hold one.
    void positionalListWritesEachRowAtItsChannel()
    {
        CZRAlarmLinkCfg link;
        link.AddPtzLink(CZRPTZLink(CZRPTZLink::RunPattern, 1));
        link.AddPtzLink(CZRPTZLink(CZRPTZLink::GoToPreset, 9));
        ptzLinkDlg dlg(20, 16);
        dlg.setLinkCfg(&link);
        QCOMPARE(dlg.actionCombo(0)->currentData().toInt(), int(CZRPTZLink::RunPattern));
        QCOMPARE(dlg.numberEdit(1)->text(), QStringLiteral("9"));
        QVERIFY(dlg.actionCombo(15)->isEnabled());
        QVERIFY(!dlg.actionCombo(16)->isEnabled()); // no entry a 17th channel could use

        choose(dlg, 0, CZRPTZLink::None);
        choose(dlg, 3, CZRPTZLink::StartTour, QStringLiteral("2"));
        choose(dlg, 4, CZRPTZLink::RunPattern); // empty: the lowest pattern number
        choose(dlg, 5, CZRPTZLink::GoToPreset); // empty: 0
        // Confirm writes rows 0 through 5, the last row with an action. Row 2 keeps its default
        // entry, row 0 is written as None, and rows 6-19 add nothing, which gives six entries.
        confirm(dlg);

        const QVector<CZRPTZLink> expected = {
            CZRPTZLink(CZRPTZLink::None, 0), CZRPTZLink(CZRPTZLink::GoToPreset, 9), CZRPTZLink(),
            CZRPTZLink(CZRPTZLink::StartTour, 2), CZRPTZLink(CZRPTZLink::RunPattern, 1),
            CZRPTZLink(CZRPTZLink::GoToPreset, 0)};
        QCOMPARE(link.GetPtzLinkCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(*link.GetPtzLink(i) == expected.at(i), qPrintable(link.Dump()));
    }

    // The entries carry channels 3, 5 and 6, so they fill rows 2, 4 and 5, and row 0 shows None.
    void channelAddressedListIsPackedAndClearsTheRest()
    {
        CZRAlarmLinkCfg link = channelAddressed({CZRPTZLink(CZRPTZLink::GoToPreset, 7, 3, 1),
                                                 CZRPTZLink(CZRPTZLink::StartTour, 1, 5, 1),
                                                 CZRPTZLink(CZRPTZLink::GoToPreset, 4, 6, 1)});
        ptzLinkDlg dlg(8, 16);
        dlg.setLinkCfg(&link);
        QCOMPARE(dlg.actionCombo(2)->currentData().toInt(), int(CZRPTZLink::GoToPreset));
        QCOMPARE(dlg.numberEdit(2)->text(), QStringLiteral("7"));
        QCOMPARE(dlg.actionCombo(4)->currentData().toInt(), int(CZRPTZLink::StartTour));
        QCOMPARE(dlg.actionCombo(0)->currentData().toInt(), int(CZRPTZLink::None));

        choose(dlg, 2, CZRPTZLink::None);
        choose(dlg, 5, CZRPTZLink::None);
        // Clearing rows 2 and 5 leaves only the StartTour on channel 5. It moves to entry 0, and
        // the list keeps its three entries, with the other two marked invalid and set to None.
        confirm(dlg);

        QCOMPARE(link.GetPtzLinkCount(), 3);
        QVERIFY(*link.GetPtzLink(0) == CZRPTZLink(CZRPTZLink::StartTour, 1, 5, 1));
        QCOMPARE(link.GetPtzLink(1)->GetValid(), quint8(0));
        QCOMPARE(link.GetPtzLink(1)->GetAction(), quint8(CZRPTZLink::None));
        QCOMPARE(link.GetPtzLink(2)->GetValid(), quint8(0));
    }

    void clearingEveryActionKeepsTheListChannelAddressed()
    {
        CZRAlarmLinkCfg link = channelAddressed({CZRPTZLink(CZRPTZLink::GoToPreset, 7, 3, 1),
                                                 CZRPTZLink(CZRPTZLink::StartTour, 1, 5, 1)});
        {
            // The inner block ends the first dialog before the second one reads the same linkage.
            ptzLinkDlg dlg(8, 16);
            dlg.setLinkCfg(&link);
            choose(dlg, 2, CZRPTZLink::None);
            choose(dlg, 4, CZRPTZLink::None);
            confirm(dlg);
        }
        // Even with every action cleared, the list still counts as channel addressed, so the next
        // write does not fall back to placing entries by position.
        QVERIFY2(link.IsPtzChannelAddressed(), qPrintable(link.Dump()));
        for (int i = 0; i < link.GetPtzLinkCount(); ++i)
            QCOMPARE(link.GetPtzLink(i)->GetAction(), quint8(CZRPTZLink::None));

        // An action set again later is written with its channel, not at its position.
        ptzLinkDlg again(8, 16);
        again.setLinkCfg(&link);
        for (int r = 0; r < 8; ++r)
            QCOMPARE(again.actionCombo(r)->currentData().toInt(), int(CZRPTZLink::None));
        // Row 6 is channel 7. It is written as entry 0 with channel 7, not as entry 6.
        choose(again, 6, CZRPTZLink::GoToPreset, QStringLiteral("2"));
        confirm(again);
        QVERIFY(*link.GetPtzLink(0) == CZRPTZLink(CZRPTZLink::GoToPreset, 2, 7, 1));
    }

    void channelsAbove255AreNotAddressed()
    {
        // A channel-addressed entry names its channel in one byte: channel 256 cannot be chosen,
        // and nothing lands on channel 0 or 1 for it.
        CZRAlarmLinkCfg link = channelAddressed({CZRPTZLink(CZRPTZLink::GoToPreset, 1, 1, 1)});
        ptzLinkDlg dlg(256, 16);
        dlg.setLinkCfg(&link);
        // Row 254 is channel 255, the highest channel one byte can name, so it stays enabled while
        // row 255 is disabled.
        QVERIFY(dlg.actionCombo(254)->isEnabled());
        QVERIFY(!dlg.actionCombo(255)->isEnabled());
        choose(dlg, 0, CZRPTZLink::None);
        choose(dlg, 254, CZRPTZLink::StartTour, QStringLiteral("3"));
        // Row 255 is changed in code although its combo is disabled; the check below shows that
        // Confirm writes no valid entry for it.
        choose(dlg, 255, CZRPTZLink::GoToPreset, QStringLiteral("9"));
        confirm(dlg);
        // Row 0's original channel-1 entry was cleared, so the channel-255 entry is the only valid
        // one.
        QVERIFY2(*link.GetPtzLink(0) == CZRPTZLink(CZRPTZLink::StartTour, 3, 255, 1), qPrintable(link.Dump()));
        for (int i = 1; i < link.GetPtzLinkCount(); ++i)
            QCOMPARE(link.GetPtzLink(i)->GetValid(), quint8(0));
    }

    void moreThanSixteenActionsWriteSixteen()
    {
        CZRAlarmLinkCfg link = channelAddressed({CZRPTZLink(CZRPTZLink::GoToPreset, 1, 1, 1)});
        ptzLinkDlg dlg(40, 16);
        dlg.setLinkCfg(&link);
        // Rows 0-19 get preset numbers 10 to 29. Only the first sixteen rows are written, in row
        // order, so entry k holds preset k + 10 on channel k + 1; entry 15, for example, is preset
        // 25 on channel 16.
        for (int r = 0; r < 20; ++r)
            choose(dlg, r, CZRPTZLink::GoToPreset, QString::number(r + 10));
        confirm(dlg);

        QCOMPARE(link.GetPtzLinkCount(), 16);
        for (int k = 0; k < 16; ++k)
            QVERIFY2(*link.GetPtzLink(k) == CZRPTZLink(CZRPTZLink::GoToPreset, quint8(k + 10), quint8(k + 1), 1),
                     qPrintable(link.Dump()));
    }

    void unknownStoredActionIsKept()
    {
        CZRAlarmLinkCfg link = channelAddressed({CZRPTZLink(9, 44, 2, 1), CZRPTZLink(CZRPTZLink::GoToPreset, 3, 4, 1)});
        ptzLinkDlg dlg(8, 16);
        dlg.setLinkCfg(&link);
        // Action 9 matches no combo item, so row 1 shows no selection and its number edit stays
        // disabled.
        QCOMPARE(dlg.actionCombo(1)->currentIndex(), -1);
        QVERIFY(!dlg.numberEdit(1)->isEnabled());
        choose(dlg, 0, CZRPTZLink::StartTour, QStringLiteral("1"));
        // The unknown entry is written back unchanged in its row order, between the new row-0
        // entry and the row-3 preset.
        confirm(dlg);

        QCOMPARE(link.GetPtzLinkCount(), 3);
        QVERIFY(*link.GetPtzLink(0) == CZRPTZLink(CZRPTZLink::StartTour, 1, 1, 1));
        QVERIFY(*link.GetPtzLink(1) == CZRPTZLink(9, 44, 2, 1));
        QVERIFY(*link.GetPtzLink(2) == CZRPTZLink(CZRPTZLink::GoToPreset, 3, 4, 1));
    }

    void cancelLeavesTheLinkage()
    {
        CZRAlarmLinkCfg link = channelAddressed({CZRPTZLink(CZRPTZLink::GoToPreset, 7, 3, 1)});
        // The copy is taken before the dialog sees the linkage, so any write would show in the
        // Dump compare.
        const CZRAlarmLinkCfg before = link;
        ptzLinkDlg dlg(8, 16);
        dlg.setLinkCfg(&link);
        choose(dlg, 2, CZRPTZLink::None);
        choose(dlg, 6, CZRPTZLink::StartTour, QStringLiteral("3"));
        // Cancel must give result 0 and drop both the cleared row and the new tour.
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btn_cancel")), Qt::LeftButton);
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(link.Dump(), before.Dump());
    }
};

// QTEST_MAIN builds a widget application here, which the dialog needs.
QTEST_MAIN(TestPtzLinkDlg)
#include "tst_ptzlinkdlg.moc"
