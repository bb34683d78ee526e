// The channel and device mode page as an operator uses it on the recorder: each tab saved from
// the front, the questions before a restart and what a "No" leaves, the restart notice only after
// a write the device took, the channel and protocol tables through their cells and header boxes,
// the smart panels with their maximum and their one combined note, a failed read, and the
// device refusing what it does not offer.

#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/MessageBox.h"
#include "infra/TableHeaderView.h"
#include "infra/TableWidget.h"
#include "infra/channelsPanel.h"
#include "pages/channel/ChannelModeCfgEx.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// R1080 and R720 are the resolution values the channel records hold for 1080P and 720P. Ip is the
// record's value for an IP channel in place of an analog one.
constexpr int R1080 = 14;
constexpr int R720 = 10;
constexpr int Ip = CZRChnModeCfgEx::IpChannel;
// The dvr's channel table: channel, type, then 1080P, 720P, D1 and IP.
constexpr int Col1080 = 2;
constexpr int Col720 = 3;
constexpr int ColIp = 5;
// Its protocol table: channel, then AHD, TVI, CVI and CVBS.
constexpr int ColTvi = 2;
constexpr int ColCvi = 3;

// Clicks the centre of the tab on the tab bar as an operator would, rather than setting the index,
// then checks that the tab came to the front.
void showTab(const QWidget &page, const char *tab)
{
    auto *tabs = PageFixture::child<QTabWidget>(page, "tabWidget");
    const int index = tabs->indexOf(PageFixture::child<QWidget>(page, tab));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

TableWidget *table(const QWidget &page, const char *name)
{
    return PageFixture::child<TableWidget>(page, name);
}

void clickCell(TableWidget *t, int row, int column)
{
    // Clicks the centre of the cell's visible rectangle on the viewport, so the table's own click
    // handling runs.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(row, column)).center());
}

void clickHeaderBox(TableWidget *t, int column)
{
    INFRA::TableHeaderView *header = t->tableHeader();
    // Clicks the check box drawn in the header section, which acts on the whole column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->sectionCheckBoxRect(column).center());
}

QVector<int> resolutions(const CZRChnModeCfgEx &cfg)
{
    QVector<int> list;
    // One entry per analog channel, in channel order, for comparing against expected lists.
    for (int c = 0; c < cfg.GetAnalogCount(); ++c)
        list << cfg.GetChannelMode(c)->resolution;
    return list;
}

QVector<int> protocols(const CZRChnModeCfgEx &cfg)
{
    QVector<int> list;
    for (int c = 0; c < cfg.GetAnalogCount(); ++c)
        list << cfg.GetChannelMode(c)->protocol;
    return list;
}

// Lists the indices of the channels marked smart in a record, for comparing panels and stored
// records.
QVector<int> smartChannels(const CZRSmartChannel &cfg)
{
    QVector<int> list;
    for (int c = 0; c < cfg.GetChannelCount(); ++c)
        if (cfg.IsSmartChannel(c))
            list << c;
    return list;
}

// A check box takes a click on its box or text, not anywhere on a stretched widget.
void tick(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The page on the dvr, loaded, with a tab in front (none: as it opens) and its restart notices
// counted.
struct DvrPage
{
    // If the device fails to open, page stays null, and every test checks d.page before using it.
    explicit DvrPage(const char *tab = nullptr)
    {
        if (!f.open(QStringLiteral("dvr")))
            return;
        page = f.load<ChannelModeCfgEx>();
        // The spy is attached right after the load, so it counts only restart notices raised by
        // what the test does.
        reboots = std::make_unique<QSignalSpy>(page.get(), &CommonWidget::noteReboot);
        if (tab)
            showTab(*page, tab);
    }
    int restartNotices() const { return reboots->count(); }

    PageFixture f;
    std::unique_ptr<ChannelModeCfgEx> page;
    std::unique_ptr<QSignalSpy> reboots;
};

} // namespace

class tst_channel_mode_ex : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void loadShowsEveryTab();
    void deviceMode_data();
    void deviceMode();
    void channelTableThroughCellsAndHeader();
    void channelModeQuestion_data();
    void channelModeQuestion();
    void protocolsSaveWithoutRestart();
    void saveSavesTheTabInFront();
    void smartPanelsKeepTheirMaximum();
    void smartWritesReportInOneNote();
    void failedReadHoldsTheButtons();
    void deviceRefuses_data();
    void deviceRefuses();
};

void tst_channel_mode_ex::loadShowsEveryTab()
{
    DvrPage d;
    QVERIFY(d.page);
    ChannelModeCfgEx *page = d.page.get();
    auto *tabs = PageFixture::child<QTabWidget>(*page, "tabWidget");
    // Every tab is visible on the dvr, and record-first is the mode it holds at load.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->isTabVisible(i));
    QVERIFY(PageFixture::child<QCheckBox>(*page, "chkRecordFirst")->isChecked());
    QVERIFY(PageFixture::child<QCheckBox>(*page, "chkPlaybackFirst")->isVisible());

    TableWidget *channels = table(*page, "tableWidget_Channel");
    QStringList titles;
    for (int c = 0; c < channels->columnCount(); ++c)
        titles << channels->horizontalHeaderItem(c)->text();
    QCOMPARE(titles, QStringList({"K0478_Channel", "K2211_HvType", "1080P", "720P", "D1", "K4552_HvIP"}));
    QCOMPARE(channels->rowCount(), 8);
    // Channel 8 (row 7) loads on 720P; the other seven rows are on 1080P.
    QCOMPARE(channels->item(7, 1)->text(), QStringLiteral("720P"));
    // Channel 8 offers neither 1080P nor an IP channel in its place: no box there.
    QVERIFY(!(channels->item(7, Col1080)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(channels->item(7, ColIp)->flags() & Qt::ItemIsEnabled));
    // The 1080P header reads Checked even though channel 8's cell there is disabled and off. The
    // 720P header is partial because only channel 8 is on 720P.
    QCOMPARE(channels->tableHeader()->sectionCheckState(Col1080), Qt::Checked);
    QCOMPARE(channels->tableHeader()->sectionCheckState(Col720), Qt::PartiallyChecked);

    // The smart panels: the IP channels checked and fixed, the analog ones as the records hold.
    auto *smart = PageFixture::child<channelsPanel>(*page, "widget_channels");
    // Channel 0 and the IP channels 8 to 11 are checked on load; only the IP channels are fixed.
    QCOMPARE(smart->checkedChannels(), QVector<int>({0, 8, 9, 10, 11}));
    QVERIFY(smart->isBtnFixed(8) && !smart->isBtnFixed(0));
    QCOMPARE(PageFixture::child<channelsPanel>(*page, "widget_channels_HumanShape")->checkedChannels(),
             QVector<int>({1, 8, 9, 10, 11}));
}

void tst_channel_mode_ex::deviceMode_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("reboots");
    // Yes writes the mode (2 is stored) and raises one restart notice. No sends nothing and stores
    // 1. A refused Yes keeps 1, reports failure and raises no restart notice.
    QTest::newRow("yes") << int(INFRA::MessageBox::Yes) << 0 << 2 << "K0646_SaveSuccess" << 1;
    QTest::newRow("no") << int(INFRA::MessageBox::No) << 0 << 1 << "" << 0;
    QTest::newRow("yes, refused") << int(INFRA::MessageBox::Yes) << int(ZR_ERR_BUSY) << 1 << "K0645_SaveFailed" << 0;
}

void tst_channel_mode_ex::deviceMode()
{
    QFETCH(int, answer);
    QFETCH(int, failure);
    QFETCH(int, stored);
    QFETCH(QString, note);
    QFETCH(int, reboots);
    DvrPage d("tabDeviceMode");
    QVERIFY(d.page);
    PageFixture &f = d.f;
    ChannelModeCfgEx *page = d.page.get();
    // Ticking playback-first clears record-first, so only one mode is ever ticked.
    tick(PageFixture::child<QCheckBox>(*page, "chkPlaybackFirst"));
    QVERIFY(!PageFixture::child<QCheckBox>(*page, "chkRecordFirst")->isChecked());
    if (failure)
        Emu::Emulator::instance().failNext(ZR_CMD_SET_DEVICEMODE, failure);
    // Cleared so that the count below covers only this save.
    PageFixture::clearSent();
    // Answers the question asked before the mode change with the row's answer.
    f.answerNextBox(QStringLiteral("K6815_changeDevModeTip"), answer);
    f.save(*page);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_DEVICEMODE), answer == INFRA::MessageBox::Yes ? 1 : 0);
    QCOMPARE(f.stored<CZRDeviceModeCfg>(ZR_CMD_GET_DEVICEMODE).GetMode(), stored);
    QCOMPARE(PageFixture::note(*page), note);
    QCOMPARE(d.restartNotices(), reboots);
    // The same mode again asks nothing and restarts nothing.
    if (answer == INFRA::MessageBox::No) {
        tick(PageFixture::child<QCheckBox>(*page, "chkRecordFirst"));
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(d.restartNotices(), 0);
    }
}

void tst_channel_mode_ex::channelTableThroughCellsAndHeader()
{
    DvrPage d("tabChannelSetting");
    QVERIFY(d.page);
    PageFixture &f = d.f;
    ChannelModeCfgEx *page = d.page.get();
    TableWidget *t = table(*page, "tableWidget_Channel");
    INFRA::TableHeaderView *header = t->tableHeader();

    // The 720P header box puts every channel on 720P; the 1080P box empties.
    clickHeaderBox(t, Col720);
    QCOMPARE(header->sectionCheckState(Col720), Qt::Checked);
    QCOMPARE(header->sectionCheckState(Col1080), Qt::Unchecked);
    // A checked column stays: every channel needs a mode.
    clickHeaderBox(t, Col720);
    QCOMPARE(header->sectionCheckState(Col720), Qt::Checked);
    // A cell moves its row; a cell the channel does not offer does nothing.
    clickCell(t, 2, ColIp);
    clickCell(t, 7, ColIp);
    QCOMPARE(t->item(2, 1)->text(), QStringLiteral("K4552_HvIP"));
    QCOMPARE(t->item(2, ColIp)->checkState(), Qt::Checked);
    QCOMPARE(t->item(2, Col720)->checkState(), Qt::Unchecked);
    QCOMPARE(t->item(7, 1)->text(), QStringLiteral("720P"));
    // With one row now on IP, both the 720P and the IP headers read partial.
    QCOMPARE(header->sectionCheckState(Col720), Qt::PartiallyChecked);
    QCOMPARE(header->sectionCheckState(ColIp), Qt::PartiallyChecked);

    // Enabling an IP channel brings up an extra notice, answered Ok, before the restart question.
    f.boxes().expect(QStringLiteral("K8609_EnableExtraIPChnTip"), INFRA::MessageBox::Ok);
    f.answerNextBox(QStringLiteral("K6794_DeviceRebootTip"), INFRA::MessageBox::Yes);
    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(d.restartNotices(), 1);
    const CZRChnModeCfgEx held = f.stored<CZRChnModeCfgEx>(ZR_CMD_GET_CHNMODE_EX);
    // Channel 3 is stored as an IP channel and every other channel on 720P.
    QCOMPARE(resolutions(held), QVector<int>({R720, R720, Ip, R720, R720, R720, R720, R720}));
}

void tst_channel_mode_ex::channelModeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("row0");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("reboots");
    // In both rows channel 1 stays on 1080P on the device and no restart notice is raised; only
    // the refused Yes reports a failure.
    QTest::newRow("no") << int(INFRA::MessageBox::No) << 0 << R1080 << "" << 0;
    QTest::newRow("yes, refused") << int(INFRA::MessageBox::Yes) << int(ZR_ERR_TIMEOUT) << R1080 << "K0645_SaveFailed" << 0;
}

void tst_channel_mode_ex::channelModeQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, failure);
    QFETCH(int, row0);
    QFETCH(QString, note);
    QFETCH(int, reboots);
    DvrPage d("tabChannelSetting");
    QVERIFY(d.page);
    PageFixture &f = d.f;
    ChannelModeCfgEx *page = d.page.get();
    TableWidget *t = table(*page, "tableWidget_Channel");
    // Moves channel 1 to 720P, a change that needs a restart and so is asked about before the
    // save.
    clickCell(t, 0, Col720);
    if (failure)
        Emu::Emulator::instance().failNext(ZR_CMD_SET_CHNMODE_EX, failure);
    f.answerNextBox(QStringLiteral("K6794_DeviceRebootTip"), answer);
    f.save(*page);
    QCOMPARE(f.stored<CZRChnModeCfgEx>(ZR_CMD_GET_CHNMODE_EX).GetChannelMode(0)->resolution, row0);
    QCOMPARE(PageFixture::note(*page), note);
    QCOMPARE(d.restartNotices(), reboots);
    // The operator's choice stays on the page for another try.
    QCOMPARE(t->item(0, Col720)->checkState(), Qt::Checked);
}

void tst_channel_mode_ex::protocolsSaveWithoutRestart()
{
    DvrPage d("tabProtocolSetting");
    QVERIFY(d.page);
    PageFixture &f = d.f;
    ChannelModeCfgEx *page = d.page.get();
    TableWidget *t = table(*page, "tableWidget_Protocol");
    QCOMPARE(t->horizontalHeaderItem(ColCvi)->text(), QStringLiteral("CVI"));
    // The CVI header box puts every channel on CVI; the cell click then moves channel 4 to TVI.
    clickHeaderBox(t, ColCvi);
    QCOMPARE(t->tableHeader()->sectionCheckState(ColCvi), Qt::Checked);
    clickCell(t, 3, ColTvi);
    QCOMPARE(t->tableHeader()->sectionCheckState(ColCvi), Qt::PartiallyChecked);
    QCOMPARE(t->item(3, ColCvi)->checkState(), Qt::Unchecked);
    f.save(*page); // no question: a protocol takes effect without a restart
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(d.restartNotices(), 0);
    const CZRChnModeCfgEx held = f.stored<CZRChnModeCfgEx>(ZR_CMD_GET_CHNMODE_EX);
    // CVI is stored as 2 and TVI as 1, so channel 4 (index 3) holds 1 and the rest hold 2.
    QCOMPARE(protocols(held), QVector<int>({2, 2, 2, 1, 2, 2, 2, 2}));
    // Channel 8's resolution is left as it was by a protocol-only save.
    QCOMPARE(held.GetChannelMode(7)->resolution, R720);
}

void tst_channel_mode_ex::saveSavesTheTabInFront()
{
    DvrPage d("tabDeviceMode");
    QVERIFY(d.page);
    PageFixture &f = d.f;
    ChannelModeCfgEx *page = d.page.get();
    // Edits are made on three tabs, ending with the protocol tab in front.
    tick(PageFixture::child<QCheckBox>(*page, "chkPlaybackFirst"));
    showTab(*page, "tabChannelSetting");
    clickCell(table(*page, "tableWidget_Channel"), 1, Col720);
    showTab(*page, "tabProtocolSetting");
    clickCell(table(*page, "tableWidget_Protocol"), 1, ColTvi);
    QVERIFY(page->hasUnsavedChanges());
    PageFixture::clearSent();
    f.save(*page);
    // Only the protocol tab is written. The device mode stays 1 and channel 2's resolution stays
    // 1080P. Its protocol becomes TVI, stored as 1.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_DEVICEMODE), 0);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHNMODE_EX), 1);
    const CZRChnModeCfgEx held = f.stored<CZRChnModeCfgEx>(ZR_CMD_GET_CHNMODE_EX);
    QCOMPARE(held.GetChannelMode(1)->protocol, 1);
    QCOMPARE(held.GetChannelMode(1)->resolution, R1080); // the other tab's edit waits for its save
    QCOMPARE(f.stored<CZRDeviceModeCfg>(ZR_CMD_GET_DEVICEMODE).GetMode(), 1);
    // The edits on the other two tabs are still pending after the save.
    QVERIFY(page->hasUnsavedChanges());
}

void tst_channel_mode_ex::smartPanelsKeepTheirMaximum()
{
    DvrPage d("tabSmartCh");
    QVERIFY(d.page);
    PageFixture &f = d.f;
    ChannelModeCfgEx *page = d.page.get();
    auto *smart = PageFixture::child<channelsPanel>(*page, "widget_channels");
    auto *face = PageFixture::child<channelsPanel>(*page, "widget_channels_Face");
    // Two analog smart channels at most: the third click is refused and the operator told.
    QTest::mouseClick(smart->button(3), Qt::LeftButton);
    QTest::mouseClick(smart->button(4), Qt::LeftButton);
    QVERIFY(!smart->getBtnCheck(4));
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9122_SmartChannelMax 2"));
    // The IP channels stay checked whatever the operator clicks.
    QTest::mouseClick(smart->button(9), Qt::LeftButton);
    QVERIFY(smart->getBtnCheck(9));
    // Select-all stops at the maximum too.
    tick(PageFixture::child<QCheckBox>(*page, "btn_selectall_Face"));
    QCOMPARE(face->checkedChannels(), QVector<int>({0, 8, 9, 10, 11}));

    // The restart question is answered Yes, and a separate notice about enabling face channels is
    // answered Ok.
    f.answerNextBox(QStringLiteral("K6113_NeedRestartDevice"), INFRA::MessageBox::Yes);
    f.boxes().expect(QStringLiteral("K8610_EnableFaceChnTip"), INFRA::MessageBox::Ok);
    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(d.restartNotices(), 1);
    // Only the general smart record gained channel 3. The face and human records are stored as the
    // panels show them.
    QCOMPARE(smartChannels(f.stored<CZRSmartChannel>(ZR_CMD_GET_SMARTCHANNEL)), QVector<int>({0, 3, 8, 9, 10, 11}));
    QCOMPARE(smartChannels(f.stored<CZRSmartChannel>(ZR_CMD_GET_FACECHANNEL)), QVector<int>({0, 8, 9, 10, 11}));
    QCOMPARE(smartChannels(f.stored<CZRSmartChannel>(ZR_CMD_GET_HUMANCHANNEL)), QVector<int>({1, 8, 9, 10, 11}));
}

void tst_channel_mode_ex::smartWritesReportInOneNote()
{
    DvrPage d("tabSmartCh");
    QVERIFY(d.page);
    PageFixture &f = d.f;
    ChannelModeCfgEx *page = d.page.get();
    // A "No" writes nothing.
    QTest::mouseClick(PageFixture::child<channelsPanel>(*page, "widget_channels")->button(2), Qt::LeftButton);
    PageFixture::clearSent();
    f.answerNextBox(QStringLiteral("K6113_NeedRestartDevice"), INFRA::MessageBox::No);
    f.save(*page);
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_SMARTCHANNEL) + PageFixture::sent(ZR_CMD_SET_FACECHANNEL)
                 + PageFixture::sent(ZR_CMD_SET_HUMANCHANNEL),
             0);
    QCOMPARE(d.restartNotices(), 0);

    // Two refused: one note names both; the one taken restarts the device.
    Emu::Emulator::instance().failNext(ZR_CMD_SET_FACECHANNEL, ZR_ERR_BUSY);
    Emu::Emulator::instance().failNext(ZR_CMD_SET_HUMANCHANNEL, ZR_ERR_BUSY);
    f.answerNextBox(QStringLiteral("K6113_NeedRestartDevice"), INFRA::MessageBox::Yes);
    f.save(*page);
    QCOMPARE(PageFixture::note(*page),
             QStringLiteral("K9123_SmartSaveFailed K6754_FaceDetectionChannel, K6780_HumanBodyChannel"));
    QCOMPARE(d.restartNotices(), 1);
    // The change left on the page by the earlier No is what this save writes: channel 2 now stored
    // as smart.
    QCOMPARE(smartChannels(f.stored<CZRSmartChannel>(ZR_CMD_GET_SMARTCHANNEL)), QVector<int>({0, 2, 8, 9, 10, 11}));
}

void tst_channel_mode_ex::failedReadHoldsTheButtons()
{
    DvrPage d("tabChannelSetting");
    QVERIFY(d.page);
    ChannelModeCfgEx *page = d.page.get();
    clickCell(table(*page, "tableWidget_Channel"), 0, Col720);
    // The edit to channel 1 is made before the refresh, and only the face-channel read fails
    // during it.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_FACECHANNEL, ZR_ERR_TIMEOUT);
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Refresh"), Qt::LeftButton);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    // The failed read disables saving and select-all, so nothing half-read can be written.
    QVERIFY(!PageFixture::child<QPushButton>(*page, "pushButton_Save")->isEnabled());
    QVERIFY(!PageFixture::child<QCheckBox>(*page, "btn_selectall")->isEnabled());
    // The form stays as it was, and a click on it changes nothing.
    TableWidget *t = table(*page, "tableWidget_Channel");
    // The earlier edit stays on screen, and a click on row 1's 720P cell leaves it unchanged.
    QCOMPARE(t->item(0, Col720)->checkState(), Qt::Checked);
    clickCell(t, 1, Col720);
    QCOMPARE(t->item(1, Col720)->checkState(), Qt::Unchecked);
    // A good refresh re-enables Save and shows the device's values again, with channel 1 back on
    // 1080P.
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Refresh"), Qt::LeftButton);
    QVERIFY(PageFixture::child<QPushButton>(*page, "pushButton_Save")->isEnabled());
    QCOMPARE(t->item(0, Col1080)->checkState(), Qt::Checked);
}

void tst_channel_mode_ex::deviceRefuses_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("device mode not offered") << "mode";
    QTest::newRow("resolution the channel lacks") << "resolution";
    QTest::newRow("protocol not offered") << "protocol";
    QTest::newRow("more smart channels than the maximum") << "face";
}

void tst_channel_mode_ex::deviceRefuses()
{
    QFETCH(QString, what);
    PageFixture f;
    // The device is opened holding mode 1 with a mask of 1, under which playback-first is a mode
    // it does not offer.
    QVERIFY(f.open(QStringLiteral("dvr"), {{"deviceMode", QJsonObject{{"mode", 1}, {"mask", 1}}}}));
    int rc = ZR_OK;
    if (what == QLatin1String("mode")) {
        CZRDeviceModeCfg cfg;
        QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_GET_DEVICEMODE, nullptr, &cfg, 5000), int(ZR_OK));
        cfg.SetMode(CZRDeviceModeCfg::PlaybackFirst);
        rc = ZRDeviceIoControl(f.handle(), ZR_CMD_SET_DEVICEMODE, &cfg, nullptr, 5000);
        QCOMPARE(f.stored<CZRDeviceModeCfg>(ZR_CMD_GET_DEVICEMODE).GetMode(), 1);
    } else if (what == QLatin1String("face")) {
        CZRSmartChannel cfg;
        QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_GET_FACECHANNEL, nullptr, &cfg, 5000), int(ZR_OK));
        // Checking channels 0 and 1 goes past what the face record allows, so the stored face
        // channels stay at 8 to 11.
        cfg.SetSmartChannel(0, true);
        cfg.SetSmartChannel(1, true);
        rc = ZRDeviceIoControl(f.handle(), ZR_CMD_SET_FACECHANNEL, &cfg, nullptr, 5000);
        QCOMPARE(smartChannels(f.stored<CZRSmartChannel>(ZR_CMD_GET_FACECHANNEL)), QVector<int>({8, 9, 10, 11}));
    } else {
        CZRChnModeCfgEx cfg;
        QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_GET_CHNMODE_EX, nullptr, &cfg, 5000), int(ZR_OK));
        // Channel 8's mode is copied, one field is changed and the copy is written back, so every
        // other channel is sent as held.
        CZRChannelMode mode = *cfg.GetChannelMode(7);
        if (what == QLatin1String("resolution"))
            mode.resolution = Ip; // channel 8 offers no IP channel in its place
        else
            mode.protocol = 9;
        cfg.SetChannelMode(7, mode);
        rc = ZRDeviceIoControl(f.handle(), ZR_CMD_SET_CHNMODE_EX, &cfg, nullptr, 5000);
        // Channel 8 stays on 720P with protocol 0 whichever field was changed.
        QCOMPARE(*f.stored<CZRChnModeCfgEx>(ZR_CMD_GET_CHNMODE_EX).GetChannelMode(7), (CZRChannelMode{R720, 0}));
    }
    // Every row is refused with ZR_ERR_BAD_ARGUMENT, and the stored value checked in each branch
    // stays as it was.
    QCOMPARE(rc, int(ZR_ERR_BAD_ARGUMENT));
}

QTEST_MAIN(tst_channel_mode_ex)
#include "tst_channel_mode_ex.moc"
