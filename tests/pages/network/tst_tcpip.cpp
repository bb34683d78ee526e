// The TCP/IP page as an operator uses it on the emulated recorder (two interfaces, PoE) and
// camera (one interface on DHCP): what a load shows, the questions a save asks and what each
// answer leaves on the device, the checks that stop a save, and the IP conflict test. The round
// trip of the plain fields is the gate's.

#include "emulator/Emulator.h"
#include "infra/IPEditWidget.h"
#include "infra/MessageBox.h"
#include "pages/network/TcpIp.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "shell/TextConversions.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

using Ip = INFRA::IPEditWidget;

template<class T> T *w(const QWidget &page, const char *name)
{
    return PageFixture::child<T>(page, name);
}

QVector<int> itemData(const QComboBox *combo)
{
    QVector<int> data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toInt();
    return data;
}

// Types an address octet by octet, as an operator can leave one empty ("192.168..7").
void typeAddress(Ip *edit, const QString &address)
{
    const QList<QLineEdit *> octets = edit->findChildren<QLineEdit *>();
    QCOMPARE(octets.size(), 4);
    const QStringList parts = address.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        octets[i]->setText(parts.value(i));
}

void setLoginAddress(CommonWidget &page, const QByteArray &address)
{
    RemoteConfigLoginInfo login = page.loginInfo();
    std::memset(login.address, 0, sizeof login.address);
    std::strncpy(login.address, address.constData(), sizeof login.address - 1);
    page.setLoginInfo(login);
}

// The recorder's first interface with other Ethernet or PoE modes.
QJsonObject recorderLan1(const QJsonObject &changes)
{
    QJsonObject lan{{"ip", "192.168.1.100"}, {"mask", "255.255.255.0"}, {"gateway", "192.168.1.1"}, {"innerIp", "10.1.1.1"}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        lan[it.key()] = it.value();
    return QJsonObject{{"network", QJsonObject{{"interfaces", QJsonArray{lan}}}}};
}

} // namespace

class tst_tcpip : public QObject
{
    Q_OBJECT
private slots:
    void init() { Emu::Emulator::instance().resetAll(); }

    void recorderLoadShowsTheDevice()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        QVERIFY(w<QComboBox>(*page, "ComboBox_Lan")->isVisible());
        QCOMPARE(itemData(w<QComboBox>(*page, "ComboBox_LanDefault")), (QVector<int>{0, 1}));
        QCOMPARE(w<QComboBox>(*page, "ComboBox_Lan")->currentText(), QStringLiteral("LAN1"));
        QCOMPARE(w<Ip>(*page, "MyIpAddr_IP_Addr")->text(), QStringLiteral("192.168.1.100"));
        QCOMPARE(w<Ip>(*page, "MyIpAddr_Gateway")->text(), QStringLiteral("192.168.1.1"));
        QVERIFY(!w<QLineEdit>(*page, "LineEdit_MAC")->text().isEmpty());
        QVERIFY(w<Ip>(*page, "MyIpAddr_InnerIp")->isVisible());
        QCOMPARE(w<Ip>(*page, "MyIpAddr_InnerIp")->text(), QStringLiteral("10.1.1.1"));
        QCOMPARE(w<Ip>(*page, "MyIpAddr_DNS")->text(), QStringLiteral("8.8.8.8"));
        QCOMPARE(w<Ip>(*page, "MyIpAddr_Secondary_DNS")->text(), QStringLiteral("8.8.4.4"));
        QCOMPARE(w<QLineEdit>(*page, "lineEdit_httpsPort")->text(), QStringLiteral("443"));
        QCOMPARE(w<QLineEdit>(*page, "LineEdit_RTSP_Port")->text(), QStringLiteral("554"));
        QVERIFY(w<QCheckBox>(*page, "CheckBox_Qos")->isChecked());
        QCOMPARE(w<QComboBox>(*page, "ComboBox_Fluency")->currentData().toInt(), 1);
        QVERIFY(w<QComboBox>(*page, "ComboBox_Fluency")->isEnabled());
        QCOMPARE(itemData(w<QComboBox>(*page, "comboBoxPOEMode")), (QVector<int>{0, 1, 2}));
        QCOMPARE(w<QComboBox>(*page, "comboBoxPOEMode")->currentData().toInt(), 1);
        QVERIFY(w<QPushButton>(*page, "btn_checked")->isVisible());
        QVERIFY(!w<QLineEdit>(*page, "LineEdit_HandSetPort")->isVisible());
        // Static addresses: DHCP off, so no automatic DNS.
        QVERIFY(!w<QCheckBox>(*page, "CheckBox_DCHP")->isChecked());
        QVERIFY(!w<QCheckBox>(*page, "CheckBox_AutoDNS")->isEnabled());
        QVERIFY(w<Ip>(*page, "MyIpAddr_IP_Addr")->isEnabled());
    }

    void cameraLoadShowsOneInterfaceOnDhcp()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("ipc")));
        auto page = device.load<TcpIp>();
        for (const char *hidden : {"Label_Lan", "ComboBox_Lan", "Label_DefaultRoute", "ComboBox_LanDefault", "btn_checked",
                                   "cb_ethType", "lineEdit_httpsPort", "comboBoxPOEMode", "MyIpAddr_InnerIp"})
            QVERIFY2(!w<QWidget>(*page, hidden)->isVisible(), hidden);
        QVERIFY(w<QCheckBox>(*page, "CheckBox_DCHP")->isChecked());
        QVERIFY(!w<Ip>(*page, "MyIpAddr_IP_Addr")->isEnabled());
        QVERIFY(w<QCheckBox>(*page, "CheckBox_AutoDNS")->isChecked());
        QVERIFY(!w<Ip>(*page, "MyIpAddr_DNS")->isEnabled());
        QVERIFY(w<QGroupBox>(*page, "GroupBox_RTSP")->isVisible());

        // DHCP off: the addresses open up, automatic DNS goes off and with it the DNS edits open.
        w<QCheckBox>(*page, "CheckBox_DCHP")->click();
        QVERIFY(w<Ip>(*page, "MyIpAddr_IP_Addr")->isEnabled());
        QVERIFY(!w<QCheckBox>(*page, "CheckBox_AutoDNS")->isChecked());
        QVERIFY(!w<QCheckBox>(*page, "CheckBox_AutoDNS")->isEnabled());
        QVERIFY(w<Ip>(*page, "MyIpAddr_DNS")->isEnabled());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRNetCfg stored = device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG);
        QVERIFY(!stored.GetInterface(0).HasFlag(CZRNetInterface::DhcpOn));
        QCOMPARE(stored.GetInterface(0).GetAutoDns(), int(CZRNetInterface::AutoDnsOff));
    }

    void userLimitFollowsTheDevice()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), {{"network", QJsonObject{{"maxUsers", QJsonObject{{"current", 200}, {"min", 4}, {"max", 128}}}}}}));
        auto page = device.load<TcpIp>();
        auto *edit = w<QLineEdit>(*page, "LineEdit_MaxUser");
        QCOMPARE(edit->text(), QStringLiteral("128"));
        const auto *range = qobject_cast<const QIntValidator *>(edit->validator());
        QVERIFY(range);
        QCOMPARE(range->bottom(), 4);
        QCOMPARE(range->top(), 128);
    }

    void ethernetModesOffered_data()
    {
        QTest::addColumn<QJsonArray>("supported");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<int>>("offered");
        QTest::newRow("none supported: the current mode alone") << QJsonArray{} << 5 << QVector<int>{5};
        QTest::newRow("every bit: 7 to 11 never") << QJsonArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 6
                                                  << QVector<int>{0, 1, 2, 3, 4, 5, 6, 12};
        QTest::newRow("some") << QJsonArray{3, 6, 12} << 12 << QVector<int>{3, 6, 12};
    }
    void ethernetModesOffered()
    {
        QFETCH(QJsonArray, supported);
        QFETCH(int, mode);
        QFETCH(QVector<int>, offered);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), recorderLan1({{"ethModes", supported}, {"ethMode", mode}})));
        auto page = device.load<TcpIp>();
        auto *combo = w<QComboBox>(*page, "cb_ethType");
        QCOMPARE(itemData(combo), offered);
        QCOMPARE(combo->currentData().toInt(), mode);
    }

    // What was typed for one interface survives looking at the other, and the save writes both.
    void interfacesKeepTheirEdits()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        auto *lan = w<QComboBox>(*page, "ComboBox_Lan");
        auto *ip = w<Ip>(*page, "MyIpAddr_IP_Addr");
        ip->setText(QStringLiteral("192.168.1.150"));
        lan->setCurrentIndex(1);
        QCOMPARE(ip->text(), QStringLiteral("192.168.2.100"));
        QCOMPARE(itemData(w<QComboBox>(*page, "cb_ethType")), QVector<int>{5});
        ip->setText(QStringLiteral("192.168.2.150"));
        lan->setCurrentIndex(0);
        QCOMPARE(ip->text(), QStringLiteral("192.168.1.150"));
        QVERIFY(page->hasUnsavedChanges());

        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        device.answerNextBox(QStringLiteral("K6346_ChangeIPTip"), INFRA::MessageBox::Yes);
        device.answerNextBox(QStringLiteral("K6346_ChangeIPTip"), INFRA::MessageBox::Yes);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRNetCfg stored = device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG);
        QCOMPARE(stored.GetInterface(0).GetIpAddress(), QStringLiteral("192.168.1.150"));
        QCOMPARE(stored.GetInterface(1).GetIpAddress(), QStringLiteral("192.168.2.150"));
        // A new address ends the connection: the client hears it, the device does not restart.
        QCOMPARE(restarts.size(), 1);
        QCOMPARE(PageFixture::sent(ZR_CMD_REBOOT), 0);
    }

    // Each question, answered either way: No leaves the device and the page's object as they
    // were; Yes saves and restarts the device (ports, PoE) or only tells the client (addresses).
    void saveQuestions_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restartSent");
        QTest::newRow("HTTPS port, Yes") << "https" << QStringList{"K6600_ChangePortTip"} << int(INFRA::MessageBox::Yes) << true;
        QTest::newRow("HTTPS port, No") << "https" << QStringList{"K6600_ChangePortTip"} << int(INFRA::MessageBox::No) << false;
        QTest::newRow("address, Yes") << "address" << QStringList{"K6346_ChangeIPTip"} << int(INFRA::MessageBox::Yes) << false;
        QTest::newRow("address, No") << "address" << QStringList{"K6346_ChangeIPTip"} << int(INFRA::MessageBox::No) << false;
        // A new default route does not make a new address any less of a lost connection.
        QTest::newRow("address and default route, Yes") << "address+route" << QStringList{"K6346_ChangeIPTip"}
                                                        << int(INFRA::MessageBox::Yes) << false;
        QTest::newRow("DHCP on, Yes") << "dhcp" << QStringList{"K6347_EnableDHCPTip"} << int(INFRA::MessageBox::Yes) << false;
        QTest::newRow("PoE mode, Yes") << "poe" << QStringList{"K6784_POETip"} << int(INFRA::MessageBox::Yes) << true;
        QTest::newRow("PoE mode, No") << "poe" << QStringList{"K6784_POETip"} << int(INFRA::MessageBox::No) << false;
        // A No at the second interface leaves the first one unwritten too.
        QTest::newRow("both addresses, No at LAN2") << "both" << QStringList{"K6346_ChangeIPTip", "K6346_ChangeIPTip"}
                                                        << int(INFRA::MessageBox::No) << false;
        QTest::newRow("port and PoE, No at PoE") << "https+poe" << QStringList{"K6600_ChangePortTip", "K6784_POETip"}
                                                     << int(INFRA::MessageBox::No) << false;
    }
    void saveQuestions()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, questions);
        QFETCH(int, answer);
        QFETCH(bool, restartSent);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        const CZRNetCfg before = device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG);
        const CZRNetCfg pageBefore = *zrconfig_cast<CZRNetCfg>(page->object());
        if (edit.contains(QLatin1String("https")))
            w<QLineEdit>(*page, "lineEdit_httpsPort")->setText(QStringLiteral("8443"));
        if (edit.contains(QLatin1String("poe")))
            w<QComboBox>(*page, "comboBoxPOEMode")->setCurrentIndex(2);
        if (edit.startsWith(QLatin1String("address")) || edit == QLatin1String("both"))
            w<Ip>(*page, "MyIpAddr_IP_Addr")->setText(QStringLiteral("192.168.1.150"));
        if (edit.contains(QLatin1String("route")))
            w<QComboBox>(*page, "ComboBox_LanDefault")->setCurrentIndex(1);
        if (edit == QLatin1String("both")) {
            w<QComboBox>(*page, "ComboBox_Lan")->setCurrentIndex(1);
            w<Ip>(*page, "MyIpAddr_IP_Addr")->setText(QStringLiteral("192.168.2.150"));
        }
        if (edit == QLatin1String("dhcp"))
            w<QCheckBox>(*page, "CheckBox_DCHP")->click();

        for (int i = 0; i < questions.size(); ++i)
            device.answerNextBox(questions.at(i), i + 1 < questions.size() ? int(INFRA::MessageBox::Yes) : answer);
        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(device.boxes().pending(), 0);
        QCOMPARE(PageFixture::sent(ZR_CMD_REBOOT), restartSent ? 1 : 0);
        const CZRNetCfg after = device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG);
        if (answer == INFRA::MessageBox::No) {
            QCOMPARE(PageFixture::sent(ZR_CMD_SET_NETCFG), 0);
            QCOMPARE(after, before);
            QCOMPARE(*zrconfig_cast<CZRNetCfg>(page->object()), pageBefore);
            QVERIFY(restarts.isEmpty());
            return;
        }
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(restarts.size(), 1);
        if (edit == QLatin1String("https"))
            QCOMPARE(after.GetHttpsPort(), 8443);
        if (edit == QLatin1String("poe"))
            QCOMPARE(after.GetInterface(0).GetPoeMode(), 2);
        if (edit.startsWith(QLatin1String("address")))
            QCOMPARE(after.GetInterface(0).GetIpAddress(), QStringLiteral("192.168.1.150"));
        if (edit.contains(QLatin1String("route")))
            QCOMPARE(after.GetDefaultRoute(), 1);
        if (edit == QLatin1String("dhcp"))
            QVERIFY(after.GetInterface(0).HasFlag(CZRNetInterface::DhcpOn));
    }

    // Checks that stop a save before any question: the operator is told why, nothing is written.
    void refusedSaves_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("HTTP port = RTSP port") << "LineEdit_HttpPort" << "554" << "K6555_PortConflicts";
        QTest::newRow("HTTPS port = TCP port") << "lineEdit_httpsPort" << "8000" << "K6555_PortConflicts";
        QTest::newRow("internal address in the LAN's /24") << "MyIpAddr_InnerIp" << "192.168.1.200" << "K6182_IPConfilict";
        QTest::newRow("unfinished internal address") << "MyIpAddr_InnerIp" << "10.1.1." << "K6424_IPAddressIllegal";
        QTest::newRow("unfinished address") << "MyIpAddr_IP_Addr" << "192.168..7" << "K6424_IPAddressIllegal";
        QTest::newRow("mask with a hole") << "MyIpAddr_Sub_Net_Mask" << "255.0.255.0" << "K9303_SubnetMaskIllegal";
        QTest::newRow("unfinished gateway") << "MyIpAddr_Gateway" << "192.168.1." << "K6425_GatewayAddressIllegal";
        QTest::newRow("unfinished DNS") << "MyIpAddr_DNS" << "8.8..8" << "K6426_DNSAddressIllegal";
    }
    void refusedSaves()
    {
        QFETCH(QString, widget);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        QWidget *target = w<QWidget>(*page, qPrintable(widget));
        if (auto *ip = qobject_cast<Ip *>(target))
            typeAddress(ip, typed);
        else
            static_cast<QLineEdit *>(target)->setText(typed);
        const CZRNetCfg before = device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG);
        device.answerNextBox(message, INFRA::MessageBox::Ok);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(device.boxes().pending(), 0);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NETCFG), 0);
        QCOMPARE(device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG), before);
    }

    // An internal address on another /24 than the interface passes; ports the device does not
    // have or the page does not show never collide.
    void acceptedSaves_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("inner");
        QTest::newRow("internal address on another /24") << "nvr" << QJsonObject{} << "192.168.2.200";
        QTest::newRow("hidden HTTPS port equal to HTTP") << "ipc" << QJsonObject{{"network", QJsonObject{{"httpsPort", 80}}}} << "";
        QTest::newRow("RTSP unsupported, its port equal to HTTP")
            << "ipc" << QJsonObject{{"network", QJsonObject{{"rtsp", false}, {"rtspPort", 80}}}} << "";
    }
    void acceptedSaves()
    {
        QFETCH(QString, profile);
        QFETCH(QJsonObject, changes);
        QFETCH(QString, inner);
        PageFixture device;
        QVERIFY(device.open(profile, changes));
        auto page = device.load<TcpIp>();
        if (!inner.isEmpty())
            w<Ip>(*page, "MyIpAddr_InnerIp")->setText(inner);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        if (!inner.isEmpty()) {
            uint32_t expected = 0;
            QVERIFY(ipv4ToAddress(inner, &expected));
            QCOMPARE(device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG).GetInterface(0).GetInnerIp(), expected);
        }
    }

    // The device checks what it is sent as a device would: a gateway outside the subnet.
    // What the device refuses as a device would, beyond the page's own checks: a gateway outside
    // the interface's network, an internal address inside it (whatever the mask; the page looks at
    // the first three parts only). A refused save keeps the device as it was and the page as typed.
    void deviceRefusesWhatCannotWork_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("taken");
        QTest::newRow("foreign gateway") << "" << "192.168.7.1" << "" << false;
        QTest::newRow("internal address inside 192.168.0.0/16") << "255.255.0.0" << "" << "192.168.5.5" << false;
        QTest::newRow("internal address outside") << "255.255.0.0" << "" << "10.2.2.2" << true;
    }
    void deviceRefusesWhatCannotWork()
    {
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, inner);
        QFETCH(bool, taken);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        const CZRNetCfg before = device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG);
        const QList<QPair<const char *, QString>> typed = {
            {"MyIpAddr_Sub_Net_Mask", mask}, {"MyIpAddr_Gateway", gateway}, {"MyIpAddr_InnerIp", inner}};
        for (const auto &t : typed)
            if (!t.second.isEmpty())
                w<Ip>(*page, t.first)->setText(t.second);
        if (!mask.isEmpty())
            device.answerNextBox(QStringLiteral("K6346_ChangeIPTip"), INFRA::MessageBox::Yes);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), taken ? QStringLiteral("K0646_SaveSuccess") : QStringLiteral("K0645_SaveFailed"));
        if (taken)
            return;
        QCOMPARE(device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG), before);
        for (const auto &t : typed)
            if (!t.second.isEmpty())
                QCOMPARE(w<Ip>(*page, t.first)->text(), t.second);
    }

    void failedReadAndWrite()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        auto *http = w<QLineEdit>(*page, "LineEdit_HttpPort");
        http->setText(QStringLiteral("81"));
        // A failed refresh leaves what is typed.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_NETCFG, ZR_ERR_TIMEOUT);
        w<QPushButton>(*page, "Button_Refresh")->click();
        QCOMPARE(http->text(), QStringLiteral("81"));
        page->initData();
        QCOMPARE(http->text(), QStringLiteral("80"));

        http->setText(QStringLiteral("81"));
        Emu::Emulator::instance().failNext(ZR_CMD_SET_NETCFG, ZR_ERR_FAILED);
        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        device.answerNextBox(QStringLiteral("K6600_ChangePortTip"), INFRA::MessageBox::Yes);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(http->text(), QStringLiteral("81"));
        QCOMPARE(device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG).GetHttpPort(), 80);
        QCOMPARE(PageFixture::sent(ZR_CMD_REBOOT), 0);
        QVERIFY(restarts.isEmpty());
    }

    // The settings are stored but the restart that applies them is refused: the operator is told,
    // and the client hears of no restart.
    void failedRestartIsReported()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        w<QLineEdit>(*page, "LineEdit_RTSP_Port")->setText(QStringLiteral("5554"));
        Emu::Emulator::instance().failNext(ZR_CMD_REBOOT, ZR_ERR_FAILED);
        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        device.answerNextBox(QStringLiteral("K6600_ChangePortTip"), INFRA::MessageBox::Yes);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9304_SavedRestartFailed"));
        QCOMPARE(device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG).GetRtspPort(), 5554);
        QVERIFY(restarts.isEmpty());
    }

    // Over an IPv6 address a new IPv4 address asks nothing and ends no connection.
    void ipv6HostAsksNothing()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        setLoginAddress(*page, "emu://admin:admin@[fe80::1]/");
        w<Ip>(*page, "MyIpAddr_IP_Addr")->setText(QStringLiteral("192.168.1.150"));
        QSignalSpy restarts(page.get(), &CommonWidget::noteReboot);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(device.boxes().boxes().isEmpty());
        QVERIFY(restarts.isEmpty());
        QCOMPARE(device.stored<CZRNetCfg>(ZR_CMD_GET_NETCFG).GetInterface(0).GetIpAddress(), QStringLiteral("192.168.1.150"));
    }

    void webLoginCannotSave()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        TcpIp page;
        device.attach(page);
        setLoginAddress(page, "http://admin:admin@nvr/");
        page.initData();
        page.show();
        QCOMPARE(w<Ip>(page, "MyIpAddr_IP_Addr")->text(), QStringLiteral("192.168.1.100"));
        QVERIFY(!w<QPushButton>(page, "Button_Save")->isVisible());
        QVERIFY(!w<QPushButton>(page, "Button_Save")->isEnabled());
        // Read-only throughout: no rule of the page enables a field again.
        for (const char *name : {"MyIpAddr_IP_Addr", "MyIpAddr_Sub_Net_Mask", "MyIpAddr_Gateway", "CheckBox_DCHP",
                                 "MyIpAddr_InnerIp", "CheckBox_AutoDNS", "MyIpAddr_DNS", "MyIpAddr_Secondary_DNS",
                                 "cb_ethType", "comboBoxPOEMode", "CheckBox_Qos", "ComboBox_Fluency",
                                 "LineEdit_HttpPort", "LineEdit_TcpPort", "lineEdit_httpsPort", "LineEdit_RTSP_Port"})
            QVERIFY2(!w<QWidget>(page, name)->isEnabled(), name);
    }

    void conflictTest_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("message");
        QTest::newRow("another host's address") << "192.168.1.20" << false << "K6809_Conflict";
        QTest::newRow("a free address") << "192.168.1.99" << false << "K6810_NoConflict";
        QTest::newRow("the exchange fails") << "192.168.1.99" << true << "K6404_OperationFail";
    }
    void conflictTest()
    {
        QFETCH(QString, address);
        QFETCH(bool, fails);
        QFETCH(QString, message);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<TcpIp>();
        w<Ip>(*page, "MyIpAddr_IP_Addr")->setText(address);
        if (fails)
            Emu::Emulator::instance().failNext(ZR_CMD_TEST_IP_CONFLICT, ZR_ERR_TIMEOUT);
        QSignalSpy shown(page.get(), &TcpIp::conflictTestShown);
        device.answerNextBox(message, INFRA::MessageBox::Ok);
        w<QPushButton>(*page, "btn_checked")->click();
        QVERIFY(shown.wait(5000));
        QCOMPARE(device.boxes().pending(), 0);
        // A test writes nothing.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NETCFG), 0);
    }
};

QTEST_MAIN(tst_tcpip)
#include "tst_tcpip.moc"
