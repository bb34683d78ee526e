// The PTZ connection page as an operator uses it on the recorders: the links each channel's mask
// offers, the serial rows that follow the link, the address bound, copy to channels whose lists
// differ (the protocol goes by name, a target that cannot take a setting is named), the device's
// own checks, and a failed read and write. The plain fields' round trip is the gate's.

#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "pages/ptz/channelPTZConfig.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/DialogResponder.h"
#include "support/ComboItems.h"
#include "support/PageFixture.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using L = CZRChannelPTZCfg;

// The four serial-line combos whose enabled state serialRowsFollowTheLink compares against the
// chosen link. Each one is checked on its own and named in the failure message, so their order
// does not matter.
const char *const kSerialCombos[] = {"cb_baudrate", "cb_databit", "cb_stopbit", "cb_parity"};

// Replaces the field's text by typing it key by key, so the field's validator judges each
// keystroke as it would an operator's. A plain setText would skip that check, and addressIsBounded
// relies on it to turn "256" into "25".
void retype(QLineEdit *field, const QString &text)
{
    // Select-and-delete empties the loaded value first; without it the typed digits would be
    // appended to it.
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Shorthand for the fixture's typed child lookup by object name.
QComboBox *combo(const QWidget &page, const char *name)
{
    return PageFixture::child<QComboBox>(page, name);
}

// Copies through the dialog's own buttons to the given channels (0-based).
void copyTo(const QWidget &page, const QVector<int> &channels)
{
    // The handler is registered before the copy button is clicked, because that click opens the
    // dialog and the handler must already be waiting to tick the channels and press OK.
    DialogResponder dialogs;
    dialogs.expect<selectCopyChannelDlg>([channels](selectCopyChannelDlg *d) {
        // Indices are 0-based, so {1, 2, 3} ticks the channels the page's notes call 2, 3 and 4.
        for (int c : channels)
            QTest::mouseClick(d->channelButton(c), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
    QTest::mouseClick(PageFixture::child<QPushButton>(page, "btn_copy"), Qt::LeftButton);
    // A pending count of zero proves the dialog really appeared and was answered; a copy button
    // that never opened it would leave the expectation pending.
    QCOMPARE(dialogs.pending(), 0);
}

} // namespace

class tst_channel_ptz : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so stored configs, armed failures and
    // sent counts cannot carry from one case into the next.
    void init() { Emu::Emulator::instance().resetAll(); }

    void eachChannelOffersItsOwnLists_data();
    void eachChannelOffersItsOwnLists();
    void serialRowsFollowTheLink_data();
    void serialRowsFollowTheLink();
    void addressIsBounded_data();
    void addressIsBounded();
    void copyCarriesTheProtocolByNameAndNamesRefusals();
    void failedReadAndWrite();
    void deviceRefusesWhatItDoesNotOffer_data();
    void deviceRefusesWhatItDoesNotOffer();
};

// Each row pairs a device and a 0-based channel with the link and protocol names that channel must
// show. The "nvr 3" row checks that the protocol list keeps the channel's own order, not channel
// 1's.
void tst_channel_ptz::eachChannelOffersItsOwnLists_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("protocols");
    QTest::newRow("nvr 1") << "nvr" << 0 << QStringList({"K3511_Local", "K6033_Network", "K6655_RS485"})
                           << QStringList({"PTZ-A", "PTZ-B", "PTZ-C", "Coax-1"});
    QTest::newRow("nvr 2: mask 0x5") << "nvr" << 1 << QStringList({"K3511_Local", "K6655_RS485"})
                                     << QStringList({"PTZ-A", "PTZ-B", "PTZ-C", "Coax-1"});
    QTest::newRow("nvr 3: protocols in another order") << "nvr" << 2 << QStringList({"K3511_Local", "K6033_Network", "K6655_RS485"})
                                                       << QStringList({"PTZ-C", "PTZ-A", "PTZ-B", "Coax-1"});
    QTest::newRow("dvr 1") << "dvr" << 0 << QStringList({"K3511_Local", "K6655_RS485", "K6656_Coaxial", "RS485_2"})
                           << QStringList({"PTZ-A", "PTZ-B", "Coax-1"});
    QTest::newRow("dvr 2: mask 0x5") << "dvr" << 1 << QStringList({"K3511_Local", "K6655_RS485"})
                                     << QStringList({"PTZ-A", "PTZ-B", "Coax-1"});
}

void tst_channel_ptz::eachChannelOffersItsOwnLists()
{
    QFETCH(QString, device);
    QFETCH(int, channel);
    QFETCH(QStringList, links);
    QFETCH(QStringList, protocols);
    PageFixture f;
    QVERIFY(f.open(device));
    auto page = f.load<channelPTZConfig>();
    // Counts are cleared after the initial load, so the check below sees only the read that the
    // channel switch causes.
    PageFixture::clearSent();
    ComboItems::choose(combo(*page, "cb_channel"), channel);
    // Channel 0 is already shown, so choosing it again sends no read. Any other channel fetches
    // its own config exactly once.
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_CHANNELPTZ), channel == 0 ? 0 : 1);
    QCOMPARE(ComboItems::texts(combo(*page, "cb_ptztype")), links);
    QCOMPARE(ComboItems::texts(combo(*page, "cb_protocol")), protocols);
    // Item data is the position in the channel's own list, whatever the names are. On nvr channel
    // 3, "PTZ-C" carries 0, so an index copied as-is from channel 1 would pick a different
    // protocol.
    QCOMPARE(ComboItems::data(combo(*page, "cb_protocol")), (QVector<int>{0, 1, 2, 3}.mid(0, protocols.size())));
    // The channel's stored choices are selected; the address is the channel's number.
    const L held = f.stored<L>(ZR_CMD_GET_CHANNELPTZ, channel);
    QCOMPARE(combo(*page, "cb_ptztype")->currentData().toInt(), held.GetLinkType());
    // Every row expects 9600, the baud rate the default profiles store; serialRowsFollowTheLink
    // depends on the same value.
    QCOMPARE(combo(*page, "cb_baudrate")->currentText(), QStringLiteral("9600"));
    // For example, channel index 1 shows address "2".
    QCOMPARE(PageFixture::child<QLineEdit>(*page, "lineEdit_address")->text(), QString::number(channel + 1));
    QCOMPARE(PageFixture::child<QLabel>(*page, "label_addressRange")->text(), QStringLiteral("(0~255)"));
}

// Local, RS-485 and second RS-485 use the serial settings; network and coaxial do not, and their
// serial combos must be disabled.
void tst_channel_ptz::serialRowsFollowTheLink_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<bool>("serial");
    QTest::newRow("local") << int(L::Local) << true;
    QTest::newRow("network") << int(L::Network) << false;
    QTest::newRow("RS-485") << int(L::Rs485) << true;
    QTest::newRow("coaxial") << int(L::Coaxial) << false;
    QTest::newRow("second RS-485") << int(L::Rs485Second) << true;
}

void tst_channel_ptz::serialRowsFollowTheLink()
{
    QFETCH(int, link);
    QFETCH(bool, serial);
    PageFixture f;
    // The mask override makes every link in the rows choosable on channel 0 of the nvr.
    QVERIFY(f.open(QStringLiteral("nvr"), {{"ptzLink", QJsonObject{{"mask", 0x1F}}}}));
    auto page = f.load<channelPTZConfig>();
    // A baud rate chosen on the local link, then the link the row names.
    ComboItems::choose(combo(*page, "cb_baudrate"), 4800);
    // Cleared after the baud change, so the check below counts only what the link change itself
    // sends.
    PageFixture::clearSent();
    ComboItems::choose(combo(*page, "cb_ptztype"), link);
    // Changing the link only updates the form; nothing reaches the device until save.
    QCOMPARE(PageFixture::sent(ZR_CMD_SET_CHANNELPTZ), 0);
    for (const char *name : kSerialCombos)
        QVERIFY2(combo(*page, name)->isEnabled() == serial, name);
    QVERIFY(combo(*page, "cb_protocol")->isEnabled());
    QVERIFY(PageFixture::child<QLineEdit>(*page, "lineEdit_address")->isEnabled());

    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    const L held = f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 0);
    QCOMPARE(held.GetLinkType(), link);
    // A disabled row is not the operator's to send: the device keeps its value.
    QCOMPARE(held.GetBaudRate(), serial ? 4800 : 9600);
    // A fresh load shows the rows as the stored link has them.
    auto fresh = f.load<channelPTZConfig>();
    // A second page built from the stored config proves the enabled state is derived from the link
    // when loading, not only when the combo changes.
    QCOMPARE(combo(*fresh, "cb_parity")->isEnabled(), serial);
}

// The rows give the keys typed, the text the field keeps and the address stored. "256" loses its
// last digit because the keystroke that would leave the 0~255 range is refused.
void tst_channel_ptz::addressIsBounded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << "0" << "0" << 0;
    QTest::newRow("255") << "255" << "255" << 255;
    QTest::newRow("256: the last digit is refused") << "256" << "25" << 25;
}

void tst_channel_ptz::addressIsBounded()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("dvr")));
    auto page = f.load<channelPTZConfig>();
    auto *address = PageFixture::child<QLineEdit>(*page, "lineEdit_address");
    retype(address, typed);
    QCOMPARE(address->text(), shown);
    f.save(*page);
    QCOMPARE(f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 0).GetAddress(), stored);
}

void tst_channel_ptz::copyCarriesTheProtocolByNameAndNamesRefusals()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("nvr")));
    auto page = f.load<channelPTZConfig>();
    // Every copied field is moved off its default on channel 1 (link, protocol, baud rate,
    // address), so each one can be traced on the targets.
    ComboItems::choose(combo(*page, "cb_ptztype"), L::Rs485);
    ComboItems::chooseText(combo(*page, "cb_protocol"), QStringLiteral("PTZ-C"));
    ComboItems::choose(combo(*page, "cb_baudrate"), 4800);
    retype(PageFixture::child<QLineEdit>(*page, "lineEdit_address"), QStringLiteral("7"));
    f.save(*page);
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));

    // Channel 3 lists PTZ-C first; channel 4 has no PTZ-C at all.
    copyTo(*page, {1, 2, 3});
    // The note lists each target in order with its outcome. Channels 2 and 3 save; channel 4 is
    // refused, with K6219_Protocol naming the setting it lacks.
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0478_Channel:2 K0646_SaveSuccess K0478_Channel:3 K0646_SaveSuccess "
                                                      "K0478_Channel:4 K9541_CopyNotOffered K6219_Protocol"));
    for (int c : {1, 2}) {
        const L held = f.stored<L>(ZR_CMD_GET_CHANNELPTZ, c);
        QCOMPARE(held.GetChannel(), c);
        QCOMPARE(held.GetLinkType(), int(L::Rs485));
        QCOMPARE(held.GetPTZProtocol(held.GetProtocol()), QStringLiteral("PTZ-C"));
        QCOMPARE(held.GetBaudRate(), 4800);
        QCOMPARE(held.GetAddress(), 7);
    }
    // Channel 3 stores index 0 because PTZ-C is first in its list: the copy matched the name, not
    // channel 1's index.
    QCOMPARE(f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 2).GetProtocol(), 0);
    // Channel 4 keeps its defaults, the local link and its own number as address, so a refused
    // target is not written to at all.
    const L untouched = f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 3);
    QCOMPARE(untouched.GetLinkType(), int(L::Local));
    QCOMPARE(untouched.GetAddress(), 4);

    // A network link: channel 2 has none; channel 5's write fails.
    ComboItems::choose(combo(*page, "cb_ptztype"), L::Network);
    // Channel 1 itself is saved with the network link before the second copy.
    f.save(*page);
    // Only one write is armed to fail. It lands on channel 5's write, which shows that channel 2's
    // refusal sent no write.
    Emu::Emulator::instance().failNext(ZR_CMD_SET_CHANNELPTZ, ZR_ERR_BUSY);
    copyTo(*page, {1, 4});
    // K2211_HvType names the link as the setting channel 2 cannot take; its list (the "nvr 2" row)
    // has no network link.
    QCOMPARE(PageFixture::note(*page),
             QStringLiteral("K0478_Channel:2 K9541_CopyNotOffered K2211_HvType K0478_Channel:5 K0645_SaveFailed"));
    // Channel 2 still holds the RS-485 link from the first copy.
    QCOMPARE(f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 1).GetLinkType(), int(L::Rs485));
    // Channel 5 keeps the local link because its write failed.
    QCOMPARE(f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 4).GetLinkType(), int(L::Local));
}

void tst_channel_ptz::failedReadAndWrite()
{
    PageFixture f;
    QVERIFY(f.open(QStringLiteral("dvr")));
    // Only the first read fails, so the refresh below succeeds.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_CHANNELPTZ, ZR_ERR_TIMEOUT);
    auto page = f.load<channelPTZConfig>();
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    // With nothing read, save and copy stay disabled, so unread form values cannot overwrite the
    // device.
    for (const char *name : {"btn_save", "btn_copy"})
        QVERIFY2(!PageFixture::child<QPushButton>(*page, name)->isEnabled(), name);

    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "btn_refresh"), Qt::LeftButton);
    QVERIFY(PageFixture::child<QPushButton>(*page, "btn_save")->isEnabled());
    ComboItems::choose(combo(*page, "cb_ptztype"), L::Coaxial);
    Emu::Emulator::instance().failNext(ZR_CMD_SET_CHANNELPTZ, ZR_ERR_BUSY);
    f.save(*page);
    // The failed write leaves the device on the local link, while the form keeps the operator's
    // coaxial choice for another try.
    QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 0).GetLinkType(), int(L::Local));
    QCOMPARE(combo(*page, "cb_ptztype")->currentData().toInt(), int(L::Coaxial));
}

// These rows skip the page and call the device directly, each with one value outside what channel
// 2 offers, to show the device checks on its own.
void tst_channel_ptz::deviceRefusesWhatItDoesNotOffer_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("result");
    QTest::newRow("all offered") << int(L::Rs485) << 2 << 2400 << 255 << int(ZR_OK);
    // Channel 2 of the dvr offers only local and RS-485, as the "dvr 2" row shows.
    QTest::newRow("link not in the mask") << int(L::Network) << 0 << 9600 << 1 << int(ZR_ERR_BAD_ARGUMENT);
    // With three protocols the valid indices are 0 to 2, so 3 is one past the list.
    QTest::newRow("protocol beyond the list") << int(L::Local) << 3 << 9600 << 1 << int(ZR_ERR_BAD_ARGUMENT);
    // 4800 is not among the profile's 1200, 2400 and 9600.
    QTest::newRow("baud rate not offered") << int(L::Local) << 0 << 4800 << 1 << int(ZR_ERR_BAD_ARGUMENT);
    // 256 is one past the 0~255 range the page shows.
    QTest::newRow("address 256") << int(L::Local) << 0 << 9600 << 256 << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_channel_ptz::deviceRefusesWhatItDoesNotOffer()
{
    QFETCH(int, link);
    QFETCH(int, protocol);
    QFETCH(int, baud);
    QFETCH(int, address);
    QFETCH(int, result);
    PageFixture f;
    // Channel 2: local and RS-485, protocols PTZ-A, PTZ-B and Coax-1, three baud rates.
    QVERIFY(f.open(QStringLiteral("dvr"), {{"ptzLink", QJsonObject{{"baudRates", QJsonArray{1200, 2400, 9600}}}}}));
    L cfg(1);
    // The read fills cfg with channel 2's stored settings, so only the fields set below differ
    // from what the device holds.
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_GET_CHANNELPTZ, nullptr, &cfg, 5000), int(ZR_OK));
    cfg.SetLinkType(link);
    cfg.SetProtocol(protocol);
    cfg.SetBaudRate(baud);
    cfg.SetAddress(address);
    // What the channel offers is the device's: a client cannot widen it.
    cfg.SetLinkMask(0x1F);
    // The offered baud list is narrowed to exactly the requested rate; a refusal proves the device
    // checks against its own list instead.
    cfg.SetOffered(L::BaudRates, {baud});
    QCOMPARE(ZRDeviceIoControl(f.handle(), ZR_CMD_SET_CHANNELPTZ, &cfg, nullptr, 5000), result);
    // On refusal the address stays 2, channel 2's own number, so a refused write changes nothing.
    QCOMPARE(f.stored<L>(ZR_CMD_GET_CHANNELPTZ, 1).GetAddress(), result == ZR_OK ? address : 2);
}

QTEST_MAIN(tst_channel_ptz)
#include "tst_channel_ptz.moc"
