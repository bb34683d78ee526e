// The small network service pages as an operator uses them: what a load shows and the rules a
// save keeps. Their plain fields' round trip is the gate's.

#include "emulator/Emulator.h"
#include "infra/IPEditWidget.h"
#include "infra/MessageBox.h"
#include "pages/network/BonjourCfg.h"
#include "pages/network/IPv6cfg.h"
#include "pages/network/MulticatCfg.h"
#include "pages/network/NtpCfg.h"
#include "pages/network/PPPOECfg.h"
#include "pages/network/UpnpCfg.h"
#include "pages/network/UpnpTm.h"
#include "pages/network/snmpCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QLineEdit *edit(const QWidget &page, const char *name)
{
    return PageFixture::child<QLineEdit>(page, name);
}

// Types into an edit as the operator does: select all, then the keys.
void retype(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

void choose(QComboBox *combo, int data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item with data %1").arg(data)));
    combo->setCurrentIndex(index);
}

QJsonObject ntpServers(const QJsonArray &servers)
{
    return {{QStringLiteral("network"), QJsonObject{{QStringLiteral("ntpServers"), servers}}}};
}

QJsonObject ntpServer(int id, const QString &host)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("host"), host}};
}

} // namespace

class tst_network_services : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

    void loadShowsTheDevice()
    {
        auto bonjour = m_device.load<BonjourCfg>();
        QVERIFY(PageFixture::child<QCheckBox>(*bonjour, "cb_enable")->isChecked());
        QCOMPARE(PageFixture::child<QLineEdit>(*bonjour, "lineEdit_serverName")->text(), QStringLiteral("NVR-16"));
        auto upnp = m_device.load<UpnpTm>();
        QVERIFY(!PageFixture::child<QCheckBox>(*upnp, "cb_enable")->isChecked());
        QCOMPARE(PageFixture::child<QLineEdit>(*upnp, "lineEdit_name")->text(), QStringLiteral("NVR-16"));
    }

    void emptyBonjourNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void emptyBonjourNameIsRefused()
    {
        QFETCH(QString, typed);
        auto page = m_device.load<BonjourCfg>();
        const CZRBonjourCfg before = m_device.stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR);
        PageFixture::child<QLineEdit>(*page, "lineEdit_serverName")->setText(typed);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6638_CannotBeNull"));
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_BONJOUR), 0);
        QCOMPARE(m_device.stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR), before);
    }

    void bonjourNameStopsAt63Characters()
    {
        auto page = m_device.load<BonjourCfg>();
        auto *name = PageFixture::child<QLineEdit>(*page, "lineEdit_serverName");
        name->clear();
        QTest::keyClicks(name, QString(64, QLatin1Char('b')));
        QCOMPARE(name->text().size(), 63);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(m_device.stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR).GetServerName(), QString(63, QLatin1Char('b')));
    }


    // --- NTP -----------------------------------------------------------------------------------

    void ntpListAndSingleServer()
    {
        auto page = m_device.load<NtpCfg>();
        auto *servers = PageFixture::child<QComboBox>(*page, "comboBox_Host");
        QVERIFY(servers->isVisible() && !edit(*page, "lineEdit_Host")->isVisible());
        QCOMPARE(servers->count(), 4);
        QCOMPARE(servers->itemText(3), QStringLiteral("K6316_Custom"));
        QCOMPARE(servers->currentData().toInt(), 0);
        QVERIFY(!edit(*page, "lineEdit_Custom")->isEnabled());
        choose(servers, CZRNtpInfo::CustomId);
        QVERIFY(edit(*page, "lineEdit_Custom")->isEnabled());

        // A device with one server shows its host alone, and the host is what the operator edits.
        PageFixture camera;
        QVERIFY(camera.open(QStringLiteral("ipc")));
        auto single = camera.load<NtpCfg>();
        QVERIFY(!PageFixture::child<QComboBox>(*single, "comboBox_Host")->isVisible());
        QCOMPARE(edit(*single, "lineEdit_Host")->text(), QStringLiteral("pool.ntp.org"));
        retype(edit(*single, "lineEdit_Host"), QStringLiteral("ntp.example.org"));
        PageFixture::save(*single);
        QCOMPARE(PageFixture::note(*single), QStringLiteral("K0646_SaveSuccess"));
        const CZRNtpCfg stored = camera.stored<CZRNtpCfg>(ZR_CMD_GET_NTP);
        QCOMPARE(stored.GetNtpCount(), 1);
        QCOMPARE(stored.GetNtp(0)->id, 2);
        QCOMPARE(stored.GetNtp(0)->host, QStringLiteral("ntp.example.org"));
    }

    void ntpCustomServerSaved()
    {
        auto page = m_device.load<NtpCfg>();
        choose(PageFixture::child<QComboBox>(*page, "comboBox_Host"), CZRNtpInfo::CustomId);
        retype(edit(*page, "lineEdit_Custom"), QStringLiteral("ntp.site.local"));
        retype(edit(*page, "lineEdit_Interval"), QStringLiteral("60"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRNtpCfg stored = m_device.stored<CZRNtpCfg>(ZR_CMD_GET_NTP);
        QCOMPARE(stored.GetCurNtp(), int(CZRNtpInfo::CustomId));
        QCOMPARE(stored.FindNtp(CZRNtpInfo::CustomId)->host, QStringLiteral("ntp.site.local"));
        QCOMPARE(stored.GetInterval(), 60);
    }

    void ntpHostRefused_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("note");
        const QString notAscii = QStringLiteral("K6562_EnterNumbersEnglishTip");
        QTest::newRow("custom, umlaut") << "nvr" << QStringLiteral("zeit.m\u00fcnchen.de") << notAscii;
        QTest::newRow("custom, tab") << "nvr" << QStringLiteral("ntp\t.org") << notAscii;
        QTest::newRow("custom, empty") << "nvr" << QString() << QStringLiteral("K6638_CannotBeNull");
        QTest::newRow("single, accent") << "ipc" << QStringLiteral("h\u00f4te.fr") << notAscii;
        QTest::newRow("single, blank") << "ipc" << QStringLiteral("  ") << QStringLiteral("K6638_CannotBeNull");
    }
    void ntpHostRefused()
    {
        QFETCH(QString, profile);
        QFETCH(QString, host);
        QFETCH(QString, note);
        PageFixture device;
        QVERIFY(device.open(profile));
        auto page = device.load<NtpCfg>();
        QLineEdit *hostEdit = edit(*page, "lineEdit_Host");
        if (profile == QLatin1String("nvr")) {
            choose(PageFixture::child<QComboBox>(*page, "comboBox_Host"), CZRNtpInfo::CustomId);
            hostEdit = edit(*page, "lineEdit_Custom");
        }
        hostEdit->setText(host);
        const CZRNtpCfg before = device.stored<CZRNtpCfg>(ZR_CMD_GET_NTP);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NTP), 0);
        QCOMPARE(device.stored<CZRNtpCfg>(ZR_CMD_GET_NTP), before);
    }

    void ntpListWithoutCustomEntry()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), ntpServers({ntpServer(0, QStringLiteral("a.example")),
                                                                ntpServer(1, QStringLiteral("b.example"))})));
        auto page = device.load<NtpCfg>();
        auto *servers = PageFixture::child<QComboBox>(*page, "comboBox_Host");
        QCOMPARE(servers->count(), 2);
        QCOMPARE(servers->findData(CZRNtpInfo::CustomId), -1);
        QVERIFY(!edit(*page, "lineEdit_Custom")->isVisible());
        choose(servers, 1);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(device.stored<CZRNtpCfg>(ZR_CMD_GET_NTP).GetCurNtp(), 1);
    }

    void ntpDefaultWritesAtOnce_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("server");
        QTest::newRow("list: the first server") << "nvr" << 0;
        QTest::newRow("single server keeps its id") << "ipc" << 2;
    }
    void ntpDefaultWritesAtOnce()
    {
        QFETCH(QString, profile);
        QFETCH(int, server);
        PageFixture device;
        QVERIFY(device.open(profile));
        auto page = device.load<NtpCfg>();
        CZRNtpCfg changed = device.stored<CZRNtpCfg>(ZR_CMD_GET_NTP);
        changed.SetEnabled(true);
        changed.SetPort(4123);
        changed.SetInterval(600);
        if (changed.GetNtpCount() > 1)
            changed.SetCurNtp(1);
        device.put(ZR_CMD_GET_NTP, 0, changed);
        page->initData();
        QCOMPARE(edit(*page, "lineEdit_Port")->text(), QStringLiteral("4123"));
        PageFixture::clearSent();
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Default"), Qt::LeftButton);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NTP), 1);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRNtpCfg stored = device.stored<CZRNtpCfg>(ZR_CMD_GET_NTP);
        QVERIFY(!stored.GetEnabled());
        QCOMPARE(stored.GetPort(), 123);
        QCOMPARE(stored.GetInterval(), 10);
        QCOMPARE(stored.GetCurNtp(), server);
        QCOMPARE(edit(*page, "lineEdit_Port")->text(), QStringLiteral("123"));
        QVERIFY(!page->isModified());
    }

    // --- multicast, UPnP, PPPoE ----------------------------------------------------------------

    void multicastPortRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("stored"); // outside the range the save stops: the device keeps 5000
        QTest::newRow("1024") << "1024" << false << 5000;
        QTest::newRow("1025") << "1025" << true << 1025;
        QTest::newRow("65534") << "65534" << true << 65534;
        QTest::newRow("65535") << "65535" << false << 5000;
    }
    void multicastPortRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, stored);
        auto page = m_device.load<MulticatCfg>();
        QCOMPARE(PageFixture::child<QLabel>(*page, "label_range")->text(), QStringLiteral("(1025~65534)"));
        QLineEdit *port = edit(*page, "lineEdit_port");
        retype(port, typed);
        QCOMPARE(port->hasAcceptableInput(), accepted);
        PageFixture::save(*page);
        QCOMPARE(m_device.stored<CZRMulticastCfg>(ZR_CMD_GET_MULTICAST).GetPort(), stored);
        if (!accepted)
            QVERIFY2(PageFixture::note(*page).startsWith(QLatin1String("K9270_FieldRefused")), qPrintable(PageFixture::note(*page)));
    }

    void multicastAddressOutsideGroupsRefused()
    {
        auto page = m_device.load<MulticatCfg>();
        PageFixture::child<INFRA::IPEditWidget>(*page, "ip_address")->setText(QStringLiteral("192.168.1.20"));
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9602_MulticastAddressRange"));
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_MULTICAST), 0);

        PageFixture::child<INFRA::IPEditWidget>(*page, "ip_address")->setText(QStringLiteral("239.1.2."));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6424_IPAddressIllegal"));
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_MULTICAST), 0);
    }

    void multicastPortConflictIsTold()
    {
        auto page = m_device.load<MulticatCfg>();
        retype(edit(*page, "lineEdit_port"), QStringLiteral("8000")); // the device's TCP port
        m_device.answerNextBox(QStringLiteral("K6555_PortConflicts"), INFRA::MessageBox::Ok);
        PageFixture::save(*page);
        QCOMPARE(m_device.boxes().boxes().value(0).title, QStringLiteral("K4705_Message"));
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(m_device.stored<CZRMulticastCfg>(ZR_CMD_GET_MULTICAST).GetPort(), 5000);
    }

    void upnpDuplicatePortsRefused()
    {
        auto page = m_device.load<UpnpCfg>();
        retype(edit(*page, "lineEdit_https"), QStringLiteral("80"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6555_PortConflicts"));
        QCOMPARE(m_device.stored<CZRUpnpCfg>(ZR_CMD_GET_UPNP).GetHttpsPort(), 443);
    }

    void pppoeDialsWithTheAccount()
    {
        auto page = m_device.load<PPPOECfg>();
        QCOMPARE(edit(*page, "lineEdit_password")->echoMode(), QLineEdit::Password);
        QVERIFY(edit(*page, "lineEdit_address")->text().isEmpty());
        PageFixture::child<QCheckBox>(*page, "cb_enable")->setChecked(true);
        retype(edit(*page, "lineEdit_user"), QStringLiteral("isp-user"));
        retype(edit(*page, "lineEdit_password"), QStringLiteral("p@ss:w/rd"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRPppoeCfg stored = m_device.stored<CZRPppoeCfg>(ZR_CMD_GET_PPPOE);
        QCOMPARE(stored.GetPassword().text(), QStringLiteral("p@ss:w/rd"));
        QVERIFY(stored.GetAddress() != 0);
        QVERIFY(edit(*page, "lineEdit_address")->text().startsWith(QLatin1String("10.64.")));
        // The password never reaches a dump (logs, test messages).
        QVERIFY(!stored.Dump().contains(QLatin1String("p@ss")));
    }

    // --- IPv6 ----------------------------------------------------------------------------------

    void ipv6DhcpAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(INFRA::MessageBox::No);
        QTest::newRow("yes") << int(INFRA::MessageBox::Yes);
    }
    void ipv6DhcpAsksFirst()
    {
        QFETCH(int, answer);
        auto page = m_device.load<IPv6cfg>();
        PageFixture::child<QCheckBox>(*page, "cb_dhcp")->setChecked(true);
        QVERIFY(!edit(*page, "lineEdit_address")->isEnabled());
        QVERIFY(edit(*page, "lineEdit_dns")->isEnabled());
        PageFixture::clearSent();
        m_device.answerNextBox(QStringLiteral("K6347_EnableDHCPTip"), answer);
        PageFixture::save(*page);
        const bool yes = answer == INFRA::MessageBox::Yes;
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_IPV6), yes ? 1 : 0);
        QCOMPARE(m_device.stored<CZRIPv6Cfg>(ZR_CMD_GET_IPV6).GetDhcp(), yes);
    }

    void ipv6AddressesChecked_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("address empty") << QByteArray("lineEdit_address") << QString() << "K6424_IPAddressIllegal";
        QTest::newRow("address IPv4") << QByteArray("lineEdit_address") << "192.168.1.2" << "K6424_IPAddressIllegal";
        QTest::newRow("gateway") << QByteArray("lineEdit_gateway") << "2001:db8::g" << "K6425_GatewayAddressIllegal";
        QTest::newRow("dns") << QByteArray("lineEdit_dns") << "2001:db8:::1" << "K6426_DNSAddressIllegal";
        QTest::newRow("dns2") << QByteArray("lineEdit_dns2") << "fe80" << "K6427_StandbyDNSAddressIllegal";
    }
    void ipv6AddressesChecked()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        auto page = m_device.load<IPv6cfg>();
        edit(*page, field.constData())->setText(typed);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_IPV6), 0);
    }

    // --- SNMP ----------------------------------------------------------------------------------

    void snmpV3PasswordsByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("authPassword");
        QTest::addColumn<QString>("keyPassword");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no auth: short passwords unused") << 0 << "a" << "k" << true;
        QTest::newRow("auth: 7 characters") << 1 << "1234567" << "k" << false;
        QTest::newRow("auth: 8 characters") << 1 << "12345678" << "k" << true;
        QTest::newRow("auth+priv: key 7") << 2 << "12345678" << "1234567" << false;
        QTest::newRow("auth+priv: both 8") << 2 << "12345678" << "abcdefgh" << true;
    }
    void snmpV3PasswordsByLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, authPassword);
        QFETCH(QString, keyPassword);
        QFETCH(bool, saved);
        auto page = m_device.load<snmpCfg>();
        auto *v3 = PageFixture::child<QCheckBox>(*page, "cb_startsnmpv3");
        QVERIFY(!edit(*page, "lineEdit_authPassword")->isEnabled());
        QTest::mouseClick(v3, Qt::LeftButton, {}, QPoint(5, v3->height() / 2));
        QVERIFY(v3->isChecked());
        choose(PageFixture::child<QComboBox>(*page, "cb_safegrade"), level);
        QCOMPARE(edit(*page, "lineEdit_authPassword")->isEnabled(), level >= 1);
        QCOMPARE(edit(*page, "lineEdit_keyPassword")->isEnabled(), level == 2);
        edit(*page, "lineEdit_authPassword")->setText(authPassword);
        edit(*page, "lineEdit_keyPassword")->setText(keyPassword);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page),
                 saved ? QStringLiteral("K0646_SaveSuccess") : QStringLiteral("K6637_PasswordLengthMustGreaterThan7"));
        const CZRSnmpCfg stored = m_device.stored<CZRSnmpCfg>(ZR_CMD_GET_SNMP);
        QCOMPARE(stored.GetV3Enabled(), saved);
        if (saved)
            QCOMPARE(stored.GetSecurityLevel(), level);
    }

    void snmpSecretsAreHidden()
    {
        auto page = m_device.load<snmpCfg>();
        for (const char *name : {"lineEdit_readCommunity", "lineEdit_writeCommunity", "lineEdit_trapCommunity",
                                 "lineEdit_authPassword", "lineEdit_keyPassword"})
            QCOMPARE(edit(*page, name)->echoMode(), QLineEdit::Password);
        const QString dump = m_device.stored<CZRSnmpCfg>(ZR_CMD_GET_SNMP).Dump();
        QVERIFY2(!dump.contains(QLatin1String("public")) && !dump.contains(QLatin1String("private")), qPrintable(dump));
    }

    void snmpEmptyCommunityRefused()
    {
        auto page = m_device.load<snmpCfg>();
        QVERIFY(PageFixture::child<QCheckBox>(*page, "cb_startsnmpv1")->isChecked());
        edit(*page, "lineEdit_writeCommunity")->clear();
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6638_CannotBeNull"));
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_SNMP), 0);
    }

private:
    PageFixture m_device;
};

QTEST_MAIN(tst_network_services)
#include "tst_network_services.moc"
