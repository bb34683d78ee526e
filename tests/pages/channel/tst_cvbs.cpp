// The auxiliary output page as an operator uses it on the recorder: the outputs and the channel
// buttons each offers, the all box, the interval edit and its range, an output the device does
// not let configure, a failed read and a failed write, and what the device refuses. The plain
// interval's round trip is the gate's.

#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/channelsPanel.h"
#include "pages/channel/CVBSCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/ComboItems.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Output type numbers as both the device record and the output combo box use them: the combo's
// item data, the JSON "type" and GetAuxoutInfoByOutType all take these values, so a wrong number
// here looks up the other output.
constexpr int Cvbs = 1;
constexpr int Spot = 2;

void click(const QWidget &page, const char *button)
{
    // Finds the named button among the page's children and clicks it with the left button at its
    // centre, as the operator would.
    QTest::mouseClick(PageFixture::child<QAbstractButton>(page, button), Qt::LeftButton);
}

channelsPanel *panelOf(const QWidget &page)
{
    return PageFixture::child<channelsPanel>(page, "widget_channels");
}

// Walks every button index from zero up to channelCount() and keeps the visible ones in ascending
// order, so a comparison with an expected list depends on that order and a panel with nothing
// shown gives an empty vector.
QVector<int> visibleButtons(const channelsPanel *panel)
{
    QVector<int> shown;
    for (int c = 0; c < panel->channelCount(); ++c)
        if (panel->isBtnVisible(c))
            shown << c;
    return shown;
}

void typeInterval(const QWidget &page, const QString &text)
{
    auto *edit = PageFixture::child<QLineEdit>(page, "le_interval");
    // Selecting everything and pressing Delete empties the edit first, so the typed text replaces
    // the value instead of being appended; the edit's own keystroke checks still decide what
    // stays, which is how a typed "200" ends as 20.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// One output offering the given channels, none chosen.
QJsonObject oneOutput(const QJsonArray &channels)
{
    // The profile override selects the Cvbs output and gives it a single output entry; the channel
    // list passes through as given, so rows can offer channels such as 64 or 100 that lie outside
    // a 64-bit mask.
    return {{"auxOutputs",
             QJsonObject{{"selected", Cvbs},
                         {"outputs", QJsonArray{QJsonObject{{"type", Cvbs}, {"name", "CVBS"}, {"channels", channels}}}}}}};
}

// A check box takes a click on its box or text, not anywhere on a stretched widget.
void tick(QAbstractButton *box)
{
    // Six pixels in from the left edge and halfway down lands on the indicator, however wide a
    // layout stretches the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

} // namespace

class tst_cvbs : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each starts from the emulator's
    // factory records; checks such as the interval of 10 or the mask 0x7 rely on it.
    void init() { Emu::Emulator::instance().resetAll(); }

    void savesTheChosenChannels();
    void outputThatCannotBeConfigured();
    void channelsBeyondTheMask_data();
    void channelsBeyondTheMask();
    void intervalWithinItsRange_data();
    void intervalWithinItsRange();
    void failedReadAndWrite();
    void deviceRefuses_data();
    void deviceRefuses();
};

void tst_cvbs::savesTheChosenChannels()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<CVBSCfg>();
    auto *outputs = PageFixture::child<QComboBox>(*page, "cb_outpt");
    auto *all = PageFixture::child<QCheckBox>(*page, "cb_all");
    channelsPanel *panel = panelOf(*page);
    QCOMPARE(ComboItems::texts(outputs), QStringList({"CVBS", "SPOT"}));
    QCOMPARE(outputs->currentData().toInt(), Cvbs);
    QCOMPARE(PageFixture::child<QLineEdit>(*page, "le_interval")->text(), QStringLiteral("10"));
    // The factory "nvr" record offers twelve channel buttons, 0 to 11, and has 0, 1 and 2 chosen,
    // which is the stored Cvbs mask 0x7 the other tests expect.
    QCOMPARE(visibleButtons(panel), QVector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(panel->checkedChannels(), QVector<int>({0, 1, 2}));
    QVERIFY(!all->isChecked());

    // The all box checks every visible button; one button off clears it again.
    tick(all);
    QCOMPARE(panel->checkedChannels().size(), 12);
    // Unchecking button 4 clears the all box and checking it again sets it, so the box follows
    // whether every visible button is checked, not only clicks on the box itself.
    QTest::mouseClick(panel->button(4), Qt::LeftButton);
    QVERIFY(!all->isChecked());
    QTest::mouseClick(panel->button(4), Qt::LeftButton);
    QVERIFY(all->isChecked());
    // Clearing channel 0 leaves 1 to 11 checked: bits 1 through 11 sum to 2 + 4 + ... + 2048 =
    // 4094, the 0xFFE expected after saving.
    QTest::mouseClick(panel->button(0), Qt::LeftButton);
    typeInterval(*page, QStringLiteral("30"));

    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // Reads the record the emulator now holds for the Cvbs read command, that is what the device
    // kept after the save, not what the page shows.
    const CZRCVBSCfg held = f.stored<CZRCVBSCfg>(ZR_CMD_GET_CVBS);
    QCOMPARE(held.GetAuxoutInfoByOutType(Cvbs)->GetSelectMask(), quint64(0xFFE));
    QCOMPARE(held.GetAuxoutInfoByOutType(Cvbs)->GetInterval(), 30);
    // The other output is left as it was.
    QCOMPARE(held.GetAuxoutInfoByOutType(Spot)->GetSelectMask(), quint64(0x1));
}

void tst_cvbs::outputThatCannotBeConfigured()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<CVBSCfg>();
    ComboItems::choose(PageFixture::child<QComboBox>(*page, "cb_outpt"), Spot);
    QCOMPARE(PageFixture::child<QLineEdit>(*page, "le_interval")->text(), QStringLiteral("8"));
    QVERIFY(!PageFixture::child<QLineEdit>(*page, "le_interval")->isEnabled());
    QVERIFY(!panelOf(*page)->isEnabled());
    QVERIFY(!PageFixture::child<QCheckBox>(*page, "cb_all")->isEnabled());
    QCOMPARE(panelOf(*page)->checkedChannels(), QVector<int>({0}));

    // The configuration still goes to the device, with this output selected and untouched.
    PageFixture::clearSent();
    f.save(*page);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CVBS), 1);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const CZRCVBSCfg held = f.stored<CZRCVBSCfg>(ZR_CMD_GET_CVBS);
    // The device now has Spot selected with its interval 8 and mask 0x1 unchanged, while the Cvbs
    // output keeps its factory mask 0x7.
    QCOMPARE(held.GetSelectedOutput(), Spot);
    QCOMPARE(held.GetAuxoutInfoByOutType(Spot)->GetInterval(), 8);
    QCOMPARE(held.GetAuxoutInfoByOutType(Spot)->GetSelectMask(), quint64(0x1));
    QCOMPARE(held.GetAuxoutInfoByOutType(Cvbs)->GetSelectMask(), quint64(0x7));
}

void tst_cvbs::channelsBeyondTheMask_data()
{
    QTest::addColumn<QJsonArray>("allowed");
    QTest::addColumn<QVector<int>>("buttons");
    QTest::newRow("none") << QJsonArray() << QVector<int>();
    QTest::newRow("scattered") << QJsonArray{1, 5, 15} << QVector<int>({1, 5, 15});
    // Channels 64 and 100 fall beyond the 64 bits of the select mask, so only 0 and 63 get
    // buttons; the "none" row expects an empty panel and a stored mask of zero.
    QTest::newRow("last of 64, none beyond") << QJsonArray{0, 63, 64, 100} << QVector<int>({0, 63});
}

void tst_cvbs::channelsBeyondTheMask()
{
    QFETCH(QJsonArray, allowed);
    QFETCH(QVector<int>, buttons);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr"), oneOutput(allowed)));
    auto page = f.load<CVBSCfg>();
    QCOMPARE(visibleButtons(panelOf(*page)), buttons);
    // All checks exactly the buttons shown, and the device stores exactly those.
    tick(PageFixture::child<QCheckBox>(*page, "cb_all"));
    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    // Builds the expected mask from the buttons; for {1, 5, 15} it is 0x2 | 0x20 | 0x8000 =
    // 0x8022, and shifting a 64-bit one keeps the shift by 63 defined.
    quint64 mask = 0;
    for (int c : buttons)
        mask |= quint64(1) << c;
    QCOMPARE(f.stored<CZRCVBSCfg>(ZR_CMD_GET_CVBS).GetAuxoutInfoByOutType(Cvbs)->GetSelectMask(), mask);
}

void tst_cvbs::intervalWithinItsRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // Five and 120 are the ends of the accepted range and are stored as typed; 4 is raised to the
    // lowest, and the third digit of 200 is refused so the edit holds 20.
    QTest::newRow("lowest") << "5" << 5;
    QTest::newRow("highest") << "120" << 120;
    QTest::newRow("below, brought up") << "4" << 5;
    QTest::newRow("a digit too many is refused") << "200" << 20;
}

void tst_cvbs::intervalWithinItsRange()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<CVBSCfg>();
    typeInterval(*page, typed);
    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(f.stored<CZRCVBSCfg>(ZR_CMD_GET_CVBS).GetAuxoutInfoByOutType(Cvbs)->GetInterval(), stored);
}

void tst_cvbs::failedReadAndWrite()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<CVBSCfg>();
    // Button 7 is unchecked in the factory record, so this click adds channel 7 to the form.
    QTest::mouseClick(panelOf(*page)->button(7), Qt::LeftButton);
    // The next write fails with a busy error; the device keeps 0x7 while the form keeps channel 7
    // checked.
    Emu::Emulator::instance().failNext(ZR_CMD_SET_CVBS, ZR_ERR_BUSY);
    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(f.stored<CZRCVBSCfg>(ZR_CMD_GET_CVBS).GetAuxoutInfoByOutType(Cvbs)->GetSelectMask(), quint64(0x7));
    QVERIFY(panelOf(*page)->getBtnCheck(7));

    // A failed read on refresh shows the load failure and disables saving, but the form keeps the
    // operator's channel 7.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_CVBS, ZR_ERR_TIMEOUT);
    click(*page, "btn_refresh");
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    QVERIFY(!PageFixture::child<QPushButton>(*page, "btn_save")->isEnabled());
    QVERIFY(panelOf(*page)->getBtnCheck(7)); // the form stays as it was
}

void tst_cvbs::deviceRefuses_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<quint64>("chosen");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("result");
    // Columns: interval and channel mask for the Cvbs output, the output to select, and the result
    // the device returns. The "taken" row chooses channels 0 and 3 with Spot selected; 0x1000 is
    // channel 12, past the twelve offered; 9 is no output type.
    QTest::newRow("taken") << 60 << quint64(0x9) << Spot << int(ZR_OK);
    QTest::newRow("interval below") << 4 << quint64(0x1) << Cvbs << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("interval above") << 121 << quint64(0x1) << Cvbs << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("channel not offered") << 10 << quint64(0x1000) << Cvbs << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("no such output") << 10 << quint64(0x1) << 9 << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_cvbs::deviceRefuses()
{
    QFETCH(int, interval);
    QFETCH(quint64, chosen);
    QFETCH(int, selected);
    QFETCH(int, result);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    CZRCVBSCfg cfg;
    // Goes straight to the device through ZRDeviceIoControl, without the page, so the device's own
    // checks decide the result.
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_GET_CVBS, nullptr, &cfg, 5000), int(ZR_OK));
    // A copy taken before the edits, so the Spot output can be compared with what the device first
    // held.
    const CZRCVBSCfg before = cfg;
    cfg.SetSelectedOutput(selected);
    cfg.GetAuxoutInfoByOutType(Cvbs)->SetInterval(interval);
    cfg.GetAuxoutInfoByOutType(Cvbs)->SetSelectMask(chosen);
    // Whatever is sent for the output that cannot be configured, it stays.
    cfg.GetAuxoutInfoByOutType(Spot)->SetInterval(99);
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_SET_CVBS, &cfg, nullptr, 5000), result);
    const CZRCVBSCfg held = f.stored<CZRCVBSCfg>(ZR_CMD_GET_CVBS);
    QCOMPARE(*held.GetAuxoutInfoByOutType(Spot), *before.GetAuxoutInfoByOutType(Spot));
    // On success the Cvbs interval is the one sent; on any refusal it stays at the factory 10, so
    // a refused write leaves that output as it was.
    QCOMPARE(held.GetAuxoutInfoByOutType(Cvbs)->GetInterval(), result == ZR_OK ? interval : 10);
}

QTEST_MAIN(tst_cvbs)
#include "tst_cvbs.moc"
