// The IP channel page as an operator uses it on the emulated recorder: what each channel shows,
// saving one channel, the remote channel rule, the state poll, the search list, quick set, adding
// a camera through its dialog, automatic addressing, delete, clear all and copy.

#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/IPEditWidget.h"
#include "pages/channel/ChannelSetting.h"
#include "pages/channel/NetSettingDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "shell/ResolutionLabel.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

using T = CZRChannelSetting;

// Thin wrappers, so each test names only the page and the widget.
template<class W> W *child(const QWidget &page, const char *name)
{
    return PageFixture::child<W>(page, name);
}

void click(const QWidget &page, const char *button)
{
    QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton);
}

void chooseChannel(const QWidget &page, int channel)
{
    auto *combo = child<QComboBox>(page, "comboBox_Channel");
    combo->setCurrentIndex(combo->findData(channel));
}

// A single record, read with index 0, holds every channel's settings; tests pick channels from it
// with GetSingleChnSetting.
T storedTable(const PageFixture &device)
{
    return device.stored<T>(ZR_CMD_GET_CHANNELSETTING, 0);
}

// Reads through the view's model, so only the rows the protocol filter leaves are returned.
QStringList listColumn(const QWidget &page, int column)
{
    const QAbstractItemModel *model = child<QTableView>(page, "tableView_DeviceList")->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Selects the device list rows whose address is one of these.
void selectCameras(const QWidget &page, const QStringList &addresses)
{
    auto *view = child<QTableView>(page, "tableView_DeviceList");
    // Matches on column 0's text and adds whole rows to the existing selection, because Select
    // does not clear what was selected before.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (addresses.contains(view->model()->index(row, 0).data().toString()))
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The order a search is expected to list the cameras in; the first one is the fish-eye camera used
// by addThroughTheDialog.
const QStringList kUnboundCameras = {"192.168.1.105", "192.168.1.106", "192.168.0.64", "192.168.0.65"};

} // namespace

// init resets the emulator before each case, and each case opens its own PageFixture.
class tst_channel_setting : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void loadShowsTheChannels();
    void syncTimeItemsFollowTheProtocol();
    void saveWritesTheChosenChannelOnly();
    void remoteChannelRule_data();
    void remoteChannelRule();
    void addressRule();
    void rtspAddressesOnlyForRtsp();
    void failedReadAndWrite();
    void statePollShowsTheChannel_data();
    void statePollShowsTheChannel();
    void oneStatePollHoweverOftenLoaded();
    void slowRecorderDoesNotHoldThePage();
    void searchListsUnboundCameras();
    void quickSetFillsFreeChannels();
    void quickSetWithoutSelectionWritesNothing();
    void quickSetBeyondTheFreeChannels();
    void addThroughTheDialog();
    void automaticAddressing();
    void deleteAndClearAllAsk_data();
    void deleteAndClearAllAsk();
    void copyToOtherChannels();
};

void tst_channel_setting::loadShowsTheChannels()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    QCOMPARE(child<QComboBox>(*page, "comboBox_Channel")->count(), 16);
    QCOMPARE(child<INFRA::IPEditWidget>(*page, "MyIpAddr_Ip")->text(), QStringLiteral("192.168.1.101"));
    QCOMPARE(child<QLineEdit>(*page, "lineEdit_Port")->text(), QStringLiteral("80"));
    QCOMPARE(child<QComboBox>(*page, "comboBox_Protocol")->currentText(), QStringLiteral("Private"));
    QCOMPARE(child<QLineEdit>(*page, "lineEdit_UserName")->text(), QStringLiteral("admin"));
    auto *password = child<QLineEdit>(*page, "lineEdit_Password");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(password->text(), QStringLiteral("admin"));
    // The page shows the remote channel 1-based: a stored 0 is typed and shown as 1.
    QCOMPARE(child<QLineEdit>(*page, "lineEditChannelID")->text(), QStringLiteral("1")); // stored 0
    QCOMPARE(child<QComboBox>(*page, "comboBox_SyncTime")->currentText(), QStringLiteral("K6297_UTC"));
    QVERIFY(child<QCheckBox>(*page, "checkBox_Enabel")->isChecked());
    // Three cameras connected at 4 Mbit/s each.
    QCOMPARE(child<QLabel>(*page, "label_BandwidthInValue")->text(), QStringLiteral("K8911_Mbps 12"));

    // A free channel shows no address.
    chooseChannel(*page, 5);
    // Channel 5 has no camera, so the address widget is empty.
    QVERIFY(child<INFRA::IPEditWidget>(*page, "MyIpAddr_Ip")->isEmpty());
}

void tst_channel_setting::syncTimeItemsFollowTheProtocol()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    auto *sync = child<QComboBox>(*page, "comboBox_SyncTime");
    auto *protocol = child<QComboBox>(*page, "comboBox_Protocol");
    QCOMPARE(sync->count(), 4); // the recorder's own protocol sets every kind of clock
    // The UTC zone is chosen first, so the switch to ONVIF below has to drop a choice it no longer
    // offers. The choice falls back to disabled, and that is what is stored.
    sync->setCurrentIndex(sync->findData(int(CZRSingleChnSetting::SyncUtcZone)));
    protocol->setCurrentIndex(protocol->findData(1)); // ONVIF
    QCOMPARE(sync->count(), 2);
    QCOMPARE(sync->currentData().toInt(), int(CZRSingleChnSetting::SyncDisabled));
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const T t = storedTable(device);
    QCOMPARE(t.GetSingleChnSetting(0)->GetProtocolType(), 1);
    QCOMPARE(t.GetSingleChnSetting(0)->GetSyncTimeMode(), int(CZRSingleChnSetting::SyncDisabled));
}

void tst_channel_setting::saveWritesTheChosenChannelOnly()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    // Kept so every channel other than 5 can be compared after the save.
    const T before = storedTable(device);
    chooseChannel(*page, 5);
    child<INFRA::IPEditWidget>(*page, "MyIpAddr_Ip")->setText(QStringLiteral("192.168.1.106"));
    child<QLineEdit>(*page, "lineEdit_Port")->setText(QStringLiteral("8080"));
    child<QLineEdit>(*page, "lineEdit_UserName")->setText(QStringLiteral("admin"));
    child<QLineEdit>(*page, "lineEdit_Password")->setText(QStringLiteral("admin"));
    child<QLineEdit>(*page, "lineEditChannelID")->setText(QStringLiteral("1"));
    // The count is cleared here, so exactly one SET must follow the save.
    PageFixture::clearSent();
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHANNELSETTING), 1);

    const T after = storedTable(device);
    const CZRSingleChnSetting &s = *after.GetSingleChnSetting(5);
    QCOMPARE(s.GetIP(), QStringLiteral("192.168.1.106"));
    QCOMPARE(s.GetPort(), 8080);
    QCOMPARE(s.GetDevicePassword().text(), QStringLiteral("admin"));
    // Every other channel must be unchanged; QVERIFY2 prints the channel number that differs.
    for (int c = 0; c < after.GetChannelCount(); ++c)
        if (c != 5)
            QVERIFY2(*after.GetSingleChnSetting(c) == *before.GetSingleChnSetting(c), qPrintable(QString::number(c)));
    // The camera is bound now: a search no longer offers it.
    click(*page, "pushButton_Search");
    QVERIFY(!listColumn(*page, 0).contains(QStringLiteral("192.168.1.106")));
}

void tst_channel_setting::remoteChannelRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // -1: refused
    // Typed values are 1-based and stored 0-based: "4" is stored as 3. A stored value of -1 in
    // these rows marks a refusal.
    QTest::newRow("1 is the first") << "1" << 0;
    QTest::newRow("4") << "4" << 3;
    QTest::newRow("0 refused") << "0" << -1;
    QTest::newRow("empty refused") << "" << -1;
    QTest::newRow("negative refused") << "-2" << -1;
}

void tst_channel_setting::remoteChannelRule()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    chooseChannel(*page, 1);
    child<QLineEdit>(*page, "lineEditChannelID")->setText(typed);
    PageFixture::clearSent();
    PageFixture::save(*page);
    // A refused value sends no SET at all, and channel 1 keeps its stored remote channel of 0.
    if (stored < 0) {
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K8903_RemoteChannelInvalid"));
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHANNELSETTING), 0);
        QCOMPARE(storedTable(device).GetSingleChnSetting(1)->GetRemoteChannel(), 0);
    } else {
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(storedTable(device).GetSingleChnSetting(1)->GetRemoteChannel(), stored);
    }
}

void tst_channel_setting::addressRule()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    chooseChannel(*page, 1);
    auto *address = child<INFRA::IPEditWidget>(*page, "MyIpAddr_Ip");
    // An address with an octet missing is refused.
    address->findChildren<QLineEdit *>().at(3)->clear();
    PageFixture::clearSent();
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K6424_IPAddressIllegal"));
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHANNELSETTING), 0);
    // An emptied address frees the channel.
    address->clear();
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(storedTable(device).GetSingleChnSetting(1)->IsFree());
    QVERIFY(!storedTable(device).GetSingleChnSetting(0)->IsFree());
}

void tst_channel_setting::rtspAddressesOnlyForRtsp()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    auto *main = child<QLineEdit>(*page, "lineEdit_MainStream");
    // Channel 0 does not use RTSP, so the stream address field is hidden at load.
    QVERIFY(!main->isVisibleTo(page.get()));
    chooseChannel(*page, 6);
    child<INFRA::IPEditWidget>(*page, "MyIpAddr_Ip")->setText(QStringLiteral("192.168.1.90"));
    auto *protocol = child<QComboBox>(*page, "comboBox_Protocol");
    // The address is filled before switching protocol, so the channel is not free when it is
    // saved.
    protocol->setCurrentIndex(protocol->findData(CZRChnProtocol::RtspType));
    QVERIFY(main->isVisibleTo(page.get()));
    main->setText(QStringLiteral("rtsp://192.168.1.90/main"));
    child<QLineEdit>(*page, "lineEdit_SubStream")->setText(QStringLiteral("rtsp://192.168.1.90/sub"));
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    T t = storedTable(device);
    QCOMPARE(t.GetSingleChnSetting(6)->GetRTSPMainParam(), QStringLiteral("rtsp://192.168.1.90/main"));
    QCOMPARE(t.GetSingleChnSetting(6)->GetRTSPSubParam(), QStringLiteral("rtsp://192.168.1.90/sub"));

    // Back to another protocol: the addresses are hidden and left as they are.
    protocol->setCurrentIndex(protocol->findData(0));
    QVERIFY(!main->isVisibleTo(page.get()));
    main->setText(QStringLiteral("rtsp://elsewhere"));
    PageFixture::save(*page);
    t = storedTable(device);
    QCOMPARE(t.GetSingleChnSetting(6)->GetProtocolType(), 0);
    QCOMPARE(t.GetSingleChnSetting(6)->GetRTSPMainParam(), QStringLiteral("rtsp://192.168.1.90/main"));
}

void tst_channel_setting::failedReadAndWrite()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    auto *port = child<QLineEdit>(*page, "lineEdit_Port");
    port->setText(QStringLiteral("81"));
    Emu::Emulator::instance().failNext(ZR_CMD_SET_CHANNELSETTING, ZR_ERR_TIMEOUT);
    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
    // The failed write leaves port 80 on the device while the form keeps 81.
    QCOMPARE(storedTable(device).GetSingleChnSetting(0)->GetPort(), 80);
    QCOMPARE(port->text(), QStringLiteral("81")); // the operator's edit stays

    // The failed refresh also keeps the edit and disables Save, so nothing half-loaded can be
    // written back.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_CHANNELSETTING, ZR_ERR_TIMEOUT);
    click(*page, "pushButton_Refresh");
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    QCOMPARE(port->text(), QStringLiteral("81"));
    QVERIFY(!child<QPushButton>(*page, "pushButton_Save")->isEnabled());
}

void tst_channel_setting::statePollShowsTheChannel_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("state");
    const QString nvr = QStringLiteral("nvr");
    QTest::newRow("connected with both sizes")
        << nvr << 0 << QStringLiteral("K6217_Connected(%1/%2)").arg(ResolutionLabel(2560, 1440, 0, false), ResolutionLabel(704, 576, 0, false));
    QTest::newRow("connected, no substream") << nvr << 2 << QStringLiteral("K6217_Connected");
    QTest::newRow("wrong login") << nvr << 3 << QStringLiteral("K6286_Unauthorized");
    QTest::newRow("free") << nvr << 7 << QStringLiteral("K6287_NoConfig");
    // The first IP channel of a recorder with four analog inputs is the device's fifth: free,
    // where the first analog input is connected.
    QTest::newRow("after the analog inputs") << QStringLiteral("hvr") << 0 << QStringLiteral("K6287_NoConfig");
}

void tst_channel_setting::statePollShowsTheChannel()
{
    QFETCH(QString, profile);
    QFETCH(int, channel);
    QFETCH(QString, state);
    PageFixture device;
    QVERIFY(device.open(profile));
    auto page = device.load<ChannelSetting>();
    chooseChannel(*page, channel);
    // The state label is filled by the poll, so QTRY_COMPARE keeps processing events until it
    // matches or its default time-out runs out.
    QTRY_COMPARE(child<QLabel>(*page, "label_StatusInfo")->text(), state);
}

void tst_channel_setting::oneStatePollHoweverOftenLoaded()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    // The page is loaded four times in all, counting the first load, and the channel is changed
    // three times. Each could start a poll.
    for (int i = 0; i < 3; ++i) {
        click(*page, "pushButton_Refresh");
        chooseChannel(*page, i + 1);
    }
    PageFixture::clearSent();
    // Three and a half intervals allow three polls from a single timer, so 2 to 4 reads are
    // accepted. A timer left running for each load would send several times as many.
    QTest::qWait(ChannelSetting::StatusIntervalMs * 3 + ChannelSetting::StatusIntervalMs / 2);
    QVERIFY2(PageFixture::sent(ZR_CMD_GET_CHANNELSTATE) >= 2 && PageFixture::sent(ZR_CMD_GET_CHANNELSTATE) <= 4,
             qPrintable(QString::number(PageFixture::sent(ZR_CMD_GET_CHANNELSTATE))));

    // A hidden page does not poll.
    page->hide();
    PageFixture::clearSent();
    QTest::qWait(ChannelSetting::StatusIntervalMs * 2);
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_CHANNELSTATE), 0);
}

void tst_channel_setting::slowRecorderDoesNotHoldThePage()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    auto *state = child<QLabel>(*page, "label_StatusInfo");
    // Waits for the first poll to fill the label before the recorder is slowed down.
    QTRY_VERIFY(!state->text().isEmpty());
    const QString shown = state->text();
    // The recorder takes four seconds to answer the poll: the page keeps answering the operator
    // and keeps the last state it read.
    Emu::Emulator::instance().setLatency(ZR_CMD_GET_CHANNELSTATE, 4000);
    PageFixture::clearSent();
    // qWait keeps the event loop running. If the slow poll blocked that loop, qWait would return
    // far later than asked, and elapsed() would pass four intervals.
    QElapsedTimer held;
    held.start();
    QTest::qWait(ChannelSetting::StatusIntervalMs * 2 + ChannelSetting::StatusIntervalMs / 2);
    QVERIFY(PageFixture::sent(ZR_CMD_GET_CHANNELSTATE) >= 1);
    QVERIFY2(held.elapsed() < ChannelSetting::StatusIntervalMs * 4, qPrintable(QString::number(held.elapsed())));
    // No answer has arrived within the wait, so the label must still show the last state read.
    QCOMPARE(state->text(), shown);
    // Set back to no delay at the end of the test.
    Emu::Emulator::instance().setLatency(ZR_CMD_GET_CHANNELSTATE, 0);
}

void tst_channel_setting::searchListsUnboundCameras()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    click(*page, "pushButton_Search");
    QCOMPARE(listColumn(*page, 0), kUnboundCameras);
    // Column 1 is the port, column 5 the network each camera was found on, and column 6 its type,
    // with "--" where none is reported.
    QCOMPARE(listColumn(*page, 1), QStringList({"80", "8080", "80", "80"}));
    QCOMPARE(listColumn(*page, 5), QStringList({"LAN1", "WLAN1", "LAN2", "LAN2"}));
    QCOMPARE(listColumn(*page, 6), QStringList({"K6730_FishEye", "--", "--", "--"}));

    auto *filter = child<QComboBox>(*page, "comboBox_Protocol_2");
    // Filtering by protocol data 1 leaves a single camera, and its protocol name shows in column
    // 2.
    filter->setCurrentIndex(filter->findData(1)); // ONVIF
    QCOMPARE(listColumn(*page, 0), QStringList({"192.168.0.65"}));
    QCOMPARE(listColumn(*page, 2), QStringList({"ONVIF"}));
}

void tst_channel_setting::quickSetFillsFreeChannels()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    click(*page, "pushButton_Search");
    selectCameras(*page, {"192.168.1.106", "192.168.0.65"});
    click(*page, "pushButton_QuickSet");
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const T t = storedTable(device);
    // Channels 0 to 3 are bound, so the two selected cameras fill channels 4 and 5 in list order.
    // Each takes its port and protocol from its search row: 8080 for the first, protocol 1 for the
    // second.
    QCOMPARE(t.GetSingleChnSetting(4)->GetIP(), QStringLiteral("192.168.1.106"));
    QCOMPARE(t.GetSingleChnSetting(4)->GetPort(), 8080);
    QCOMPARE(t.GetSingleChnSetting(5)->GetIP(), QStringLiteral("192.168.0.65"));
    QCOMPARE(t.GetSingleChnSetting(5)->GetProtocolType(), 1);
    // The login typed on the page.
    QCOMPARE(t.GetSingleChnSetting(5)->GetDeviceUserName(), QStringLiteral("admin"));
    // Only two cameras were selected, so channel 6 stays free.
    QVERIFY(t.GetSingleChnSetting(6)->IsFree());
    // The cameras just bound drop out of the list, and the others keep their order.
    QCOMPARE(listColumn(*page, 0), QStringList({"192.168.1.105", "192.168.0.64"}));
}

void tst_channel_setting::quickSetWithoutSelectionWritesNothing()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    click(*page, "pushButton_Search");
    PageFixture::clearSent();
    // With nothing selected, the page shows this box instead of writing; pending() being 0 proves
    // it appeared.
    device.answerNextBox(QStringLiteral("K6602_PleaseSelectADevice"), INFRA::MessageBox::Ok);
    click(*page, "pushButton_QuickSet");
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHANNELSETTING), 0);
    QCOMPARE(device.boxes().pending(), 0);
}

void tst_channel_setting::quickSetBeyondTheFreeChannels()
{
    PageFixture device;
    // Five IP channels, four of them bound: one is free.
    QVERIFY(device.open(QStringLiteral("nvr"), {{"channels", QJsonObject{{"digital", 5}, {"local", 5}}}}));
    auto page = device.load<ChannelSetting>();
    click(*page, "pushButton_Search");
    selectCameras(*page, {"192.168.1.105", "192.168.0.64", "192.168.0.65"});
    // Three cameras are selected for one free channel, so two are left over: that is the 2 in the
    // box's text.
    device.answerNextBox(QStringLiteral("K8909_QuickSetNoFreeChannel 2"), INFRA::MessageBox::Ok);
    click(*page, "pushButton_QuickSet");
    QCOMPARE(device.boxes().pending(), 0);
    // Even so, the one free channel receives the first selected camera in list order.
    QCOMPARE(storedTable(device).GetSingleChnSetting(4)->GetIP(), QStringLiteral("192.168.1.105"));
}

void tst_channel_setting::addThroughTheDialog()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    // The dialog's result goes to channel 8, the channel chosen here, not to a free one.
    chooseChannel(*page, 8);
    click(*page, "pushButton_Search");
    selectCameras(*page, {"192.168.1.105"}); // the fish-eye camera with four lenses
    // A password with the characters a joined text would split at.
    const QString password = QStringLiteral("a;b|c,d:e");
    DialogResponder dialogs;
    // The handler runs when the dialog opens and fills it in before clicking its Save button.
    dialogs.expect<NetSettingDlg>([&](NetSettingDlg *d) {
        // The dialog offers only what reaches the channel: no mask or gateway of the camera.
        QCOMPARE(d->windowTitle(), QStringLiteral("K9712_AddCamera"));
        QVERIFY(!d->findChild<QWidget *>(QStringLiteral("MySubnetMask")));
        QVERIFY(!d->findChild<QWidget *>(QStringLiteral("MyGateway")));
        auto *secret = PageFixture::child<QLineEdit>(*d, "lineEdit_Password");
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        secret->setText(password);
        auto *lens = PageFixture::child<QComboBox>(*d, "channels");
        QCOMPARE(lens->count(), 4);
        // Index 2 of the four lenses is stored as remote channel 2, which the page shows 1-based
        // as "3".
        lens->setCurrentIndex(2);
        QTest::mouseClick(PageFixture::child<QPushButton>(*d, "pushButton_Save"), Qt::LeftButton);
    });
    click(*page, "pushButton_Add");
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(child<INFRA::IPEditWidget>(*page, "MyIpAddr_Ip")->text(), QStringLiteral("192.168.1.105"));
    QCOMPARE(child<QLineEdit>(*page, "lineEditChannelID")->text(), QStringLiteral("3"));
    // The dialog only fills the form; the write happens when the page itself is saved.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHANNELSETTING), 0); // nothing stored before Save

    PageFixture::save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const T t = storedTable(device);
    const CZRSingleChnSetting &s = *t.GetSingleChnSetting(8);
    QCOMPARE(s.GetIP(), QStringLiteral("192.168.1.105"));
    QCOMPARE(s.GetDeviceUserName(), QStringLiteral("admin"));
    QCOMPARE(s.GetDevicePassword().text(), password);
    QCOMPARE(s.GetRemoteChannel(), 2);
    // The password never shows in the object's text (logs, test messages).
    QVERIFY(!t.Dump().contains(password));
}

void tst_channel_setting::automaticAddressing()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    // Nothing listed yet: nothing to address.
    PageFixture::clearSent();
    // Before any search the list is empty, so the page asks the operator to search first and sends
    // no addressing command.
    device.answerNextBox(QStringLiteral("K8907_SearchFirst"), INFRA::MessageBox::Ok);
    click(*page, "pushButton_AutoIp");
    QCOMPARE(PageFixture::sent(ZR_CMD_AUTO_IPC_ADDRESS), 0);

    click(*page, "pushButton_Search");
    // Answering No to the question sends nothing.
    device.answerNextBox(QStringLiteral("K8906_AutoIpTip 4"), INFRA::MessageBox::No);
    click(*page, "pushButton_AutoIp");
    QCOMPARE(PageFixture::sent(ZR_CMD_AUTO_IPC_ADDRESS), 0);

    device.answerNextBox(QStringLiteral("K8906_AutoIpTip 4"), INFRA::MessageBox::Yes);
    device.answerNextBox(QStringLiteral("K6403_OperationSuccess"), INFRA::MessageBox::Ok);
    click(*page, "pushButton_AutoIp");
    QCOMPARE(device.boxes().pending(), 0);
    // The two cameras of the other network moved into the recorder's; the others kept theirs.
    QCOMPARE(listColumn(*page, 0), QStringList({"192.168.1.105", "192.168.1.106", "192.168.1.64", "192.168.1.65"}));

    // A busy error from the device turns the success box into the failure box.
    Emu::Emulator::instance().failNext(ZR_CMD_AUTO_IPC_ADDRESS, ZR_ERR_BUSY);
    device.answerNextBox(QStringLiteral("K8906_AutoIpTip 4"), INFRA::MessageBox::Yes);
    device.answerNextBox(QStringLiteral("K6404_OperationFail"), INFRA::MessageBox::Ok);
    click(*page, "pushButton_AutoIp");
    QCOMPARE(device.boxes().pending(), 0);
}

void tst_channel_setting::deleteAndClearAllAsk_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fails");
    // Cancel stands for declining. A refused write, armed through fails, leaves all four bound
    // channels.
    QTest::addColumn<int>("boundAfter"); // channels with a camera afterwards (four before)
    QTest::addColumn<QString>("note");
    QTest::newRow("delete, no") << "pushButton_Delete" << "K8904_DeleteChannelTip" << int(INFRA::MessageBox::Cancel) << false << 4 << "";
    QTest::newRow("delete") << "pushButton_Delete" << "K8904_DeleteChannelTip" << int(INFRA::MessageBox::Ok) << false << 3
                            << "K0646_SaveSuccess";
    QTest::newRow("delete refused") << "pushButton_Delete" << "K8904_DeleteChannelTip" << int(INFRA::MessageBox::Ok) << true
                                    << 4 << "K0645_SaveFailed";
    QTest::newRow("clear all, no") << "pushButton_ClearAll" << "K8905_ClearAllTip" << int(INFRA::MessageBox::Cancel) << false << 4 << "";
    QTest::newRow("clear all") << "pushButton_ClearAll" << "K8905_ClearAllTip" << int(INFRA::MessageBox::Ok) << false << 0
                               << "K0646_SaveSuccess";
    QTest::newRow("clear all refused") << "pushButton_ClearAll" << "K8905_ClearAllTip" << int(INFRA::MessageBox::Ok) << true
                                       << 4 << "K0645_SaveFailed";
}

void tst_channel_setting::deleteAndClearAllAsk()
{
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(int, answer);
    QFETCH(bool, fails);
    QFETCH(int, boundAfter);
    QFETCH(QString, note);
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    // Channel 1 is chosen, so a single delete must free exactly that channel.
    chooseChannel(*page, 1);
    if (fails)
        Emu::Emulator::instance().failNext(ZR_CMD_SET_CHANNELSETTING, ZR_ERR_BUSY);
    device.answerNextBox(question, answer);
    // The button's object name is converted to Latin-1 for the char* lookup in click.
    click(*page, button.toLatin1().constData());
    QCOMPARE(device.boxes().pending(), 0);
    QCOMPARE(PageFixture::note(*page), note);
    const T t = storedTable(device);
    // Counts the channels that still hold a camera after the action.
    int bound = 0;
    for (int c = 0; c < t.GetChannelCount(); ++c)
        bound += t.GetSingleChnSetting(c)->IsFree() ? 0 : 1;
    QCOMPARE(bound, boundAfter);
    // Only the plain delete row ends with three bound channels; there channel 1 must be the one
    // freed.
    if (boundAfter == 3)
        QVERIFY(t.GetSingleChnSetting(1)->IsFree());
}

void tst_channel_setting::copyToOtherChannels()
{
    PageFixture device;
    QVERIFY(device.open(QStringLiteral("nvr")));
    auto page = device.load<ChannelSetting>();
    chooseChannel(*page, 2);
    DialogResponder dialogs;
    // Clicks the buttons for channels 9 and 10 and accepts by calling onBtnOk directly rather than
    // clicking a button.
    dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
        for (int c : {9, 10})
            d->channelButton(c)->click();
        d->onBtnOk();
    });
    click(*page, "pushButton_Copy");
    QCOMPARE(dialogs.pending(), 0);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const T t = storedTable(device);
    for (int c : {9, 10}) {
        // Each copy carries channel 2's address, protocol and password.
        CZRSingleChnSetting copied = *t.GetSingleChnSetting(c);
        QCOMPARE(copied.GetIP(), QStringLiteral("192.168.1.103"));
        QCOMPARE(copied.GetProtocolType(), 1);
        QCOMPARE(copied.GetDevicePassword().text(), QStringLiteral("admin"));
    }
    // Channel 11 was not chosen in the dialog, so it stays free, and the source channel 2 keeps
    // its own settings.
    QVERIFY(t.GetSingleChnSetting(11)->IsFree());
    QCOMPARE(t.GetSingleChnSetting(2)->GetIP(), QStringLiteral("192.168.1.103"));
}

// QTEST_MAIN supplies main(); the .moc include is needed for the Q_OBJECT class in this file.
QTEST_MAIN(tst_channel_setting)
#include "tst_channel_setting.moc"
