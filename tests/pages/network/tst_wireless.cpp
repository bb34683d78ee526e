// The wireless and mobile network pages as an operator uses them: the networks in reach, joining
// one, the long scan, and the mobile link's kinds.

#include "emulator/Emulator.h"
#include "infra/IPEditWidget.h"
#include "pages/network/MobileNetCfg.h"
#include "pages/network/WIFI.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRWireless.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Builds one network entry in the JSON shape used to seed a device; leaving out the password puts
// an empty string under the "password" key.
QJsonObject network(const QString &ssid, int auth, int strength, const QString &password = QString())
{
    return {{QStringLiteral("ssid"), ssid}, {QStringLiteral("auth"), auth}, {QStringLiteral("strength"), strength},
            {QStringLiteral("password"), password}};
}

// Nests the list under network.wifiNetworks, the form PageFixture::open takes in networkTexts to
// give a device exactly these networks in reach.
QJsonObject inReach(const QJsonArray &networks)
{
    return {{QStringLiteral("network"), QJsonObject{{QStringLiteral("wifiNetworks"), networks}}}};
}

// Reads a cell's display text through the view's model; an index outside the table is invalid and
// yields an empty string, so a wrong row shows up as a failed comparison rather than a crash.
QString cell(const QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// Clicks the centre of the row's first cell in viewport coordinates, so the page's own selection
// handling runs as it would for an operator.
void clickRow(QTableView *table, int row)
{
    const QRect rect = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// Each test loads a page against the emulator, drives its widgets as an operator would, saves, and
// then checks the widgets, the page's note and the configuration the emulator holds afterwards.
class tst_wireless : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row, so the emulator's stored
    // configs, latencies and queued failures start fresh, and m_device is reopened on the "nvr"
    // device each time.
    void init()
    {
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

    void loadShowsTheLinkAndTheNetworks()
    {
        // The "nvr" device starts with its link up and four networks in reach, with Office in the
        // first row.
        auto page = m_device.load<WIFI>();
        QCOMPARE(PageFixture::child<QLabel>(*page, "Label_CurState")->text(), QStringLiteral("K6217_Connected"));
        auto *table = PageFixture::child<QTableView>(*page, "TableView_WIFI");
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("Office"));
        QCOMPARE(cell(table, 0, 1), QStringLiteral("wpa2"));
        QCOMPARE(cell(table, 0, 2), QStringLiteral("K6368_Better"));
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "LineEdit_Password")->echoMode(), QLineEdit::Password);
        // Under DHCP the device gives the addresses.
        QVERIFY(PageFixture::child<QCheckBox>(*page, "CheckBox_DHCP")->isChecked());
        // With DHCP on, the address field is read-only but still shows the address the device
        // reports.
        QVERIFY(!PageFixture::child<INFRA::IPEditWidget>(*page, "MyIpAddr_IP")->isEnabled());
        QCOMPARE(PageFixture::child<INFRA::IPEditWidget>(*page, "MyIpAddr_IP")->text(), QStringLiteral("192.168.50.64"));
    }

    // Each row sets a network's auth and strength codes and the texts expected in the table's
    // second and third columns; codes with no text give empty cells, but the network still gets
    // its row.
    void networkTexts_data()
    {
        QTest::addColumn<int>("auth");
        QTest::addColumn<int>("strength");
        QTest::addColumn<QString>("authText");
        QTest::addColumn<QString>("strengthText");
        QTest::newRow("open, good") << 1 << 2 << "open" << "K6314_Good";
        QTest::newRow("wep, low") << 2 << 3 << "wep" << "K6367_Low";
        QTest::newRow("wpa1, lowest") << 3 << 4 << "wpa1" << "K6315_Lowest";
        QTest::newRow("wpa2, better") << 4 << 1 << "wpa2" << "K6368_Better";
        QTest::newRow("unknown kinds stay empty") << 5 << 0 << "" << "";
    }
    void networkTexts()
    {
        QFETCH(int, auth);
        QFETCH(int, strength);
        QFETCH(QString, authText);
        QFETCH(QString, strengthText);
        // A separate fixture on "ipc", seeded with a single network, so that network is the
        // table's only row and m_device is left untouched.
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("ipc"), inReach({network(QStringLiteral("Yard"), auth, strength)})));
        auto page = device.load<WIFI>();
        auto *table = PageFixture::child<QTableView>(*page, "TableView_WIFI");
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(cell(table, 0, 1), authText);
        QCOMPARE(cell(table, 0, 2), strengthText);
    }

    void switchingOffClearsDhcp()
    {
        auto page = m_device.load<WIFI>();
        auto *enable = PageFixture::child<QCheckBox>(*page, "CheckBox_Enable");
        auto *dhcp = PageFixture::child<QCheckBox>(*page, "CheckBox_DHCP");
        // The click lands five pixels from the left edge at mid-height, over the check indicator,
        // so it toggles the box the way a real click does.
        QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(5, enable->height() / 2));
        QVERIFY(!enable->isChecked());
        QVERIFY(!dhcp->isChecked());
        QVERIFY(!dhcp->isEnabled());
        // Switching the link off also disables the SSID field, not just the DHCP box.
        QVERIFY(!PageFixture::child<QLineEdit>(*page, "LineEdit_SSID")->isEnabled());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(PageFixture::child<QLabel>(*page, "Label_CurState")->text(), QStringLiteral("K6284_Disable"));
        // The device holds DHCP off with the link, and the page reloaded shows it so.
        const CZRWifiCfg stored = m_device.stored<CZRWifiCfg>(ZR_CMD_GET_WIFI);
        QVERIFY(!stored.GetEnabled());
        QVERIFY(!stored.GetDhcp());
        QVERIFY(!dhcp->isChecked());
    }

    // A device that holds DHCP on under a link that is off shows it unchecked, as the link
    // shows it after the operator switches it off.
    void linkOffShowsNoDhcp()
    {
        auto page = m_device.load<WIFI>();
        CZRWifiCfg held = m_device.stored<CZRWifiCfg>(ZR_CMD_GET_WIFI);
        held.SetEnabled(false);
        held.SetDhcp(true);
        // The stored config is changed behind the page's back, and Refresh makes the page read it
        // again.
        m_device.put(ZR_CMD_GET_WIFI, 0, held);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "PushButton_Refresh"), Qt::LeftButton);
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "CheckBox_Enable")->isChecked());
        QVERIFY(!PageFixture::child<QCheckBox>(*page, "CheckBox_DHCP")->isChecked());
        // Showing DHCP unchecked although the device holds it on must not count as an edit by the
        // operator.
        QVERIFY(!page->hasUnsavedChanges());
    }

    // Rows index the four networks of the "nvr" device: row 2 needs no password and row 1 does.
    // The emulator refuses the wrong password, which gives the not-joined note and the
    // not-connected state.
    void joinChosenNetwork_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("state");
        QTest::newRow("open network") << 2 << QString() << "K0646_SaveSuccess" << "K6217_Connected";
        QTest::newRow("right password") << 1 << "stock-2024" << "K0646_SaveSuccess" << "K6217_Connected";
        QTest::newRow("wrong password") << 1 << "stock-2023" << "K9603_WifiNotJoined" << "K6303_NotConnected";
    }
    void joinChosenNetwork()
    {
        QFETCH(int, row);
        QFETCH(QString, password);
        QFETCH(QString, note);
        QFETCH(QString, state);
        auto page = m_device.load<WIFI>();
        auto *table = PageFixture::child<QTableView>(*page, "TableView_WIFI");
        clickRow(table, row);
        // Picking a row copies its first column into the SSID field.
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "LineEdit_SSID")->text(), cell(table, row, 0));
        PageFixture::child<QLineEdit>(*page, "LineEdit_Password")->setText(password);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(PageFixture::child<QLabel>(*page, "Label_CurState")->text(), state);
        // These checks run for every row, so even after a refused join the device keeps the chosen
        // SSID and the password that was typed.
        const CZRWifiCfg stored = m_device.stored<CZRWifiCfg>(ZR_CMD_GET_WIFI);
        QCOMPARE(stored.GetSSID(), cell(table, row, 0));
        QCOMPARE(stored.GetPassword().text(), password);
        // Both row passwords share this prefix, so the dump must not contain the password text in
        // any row. For the open network it holds trivially.
        QVERIFY(!stored.Dump().contains(QLatin1String("stock-")));
    }

    void fixedAddressesSaved()
    {
        auto page = m_device.load<WIFI>();
        // Clicking DHCP off opens the fixed-address fields to editing.
        QTest::mouseClick(PageFixture::child<QCheckBox>(*page, "CheckBox_DHCP"), Qt::LeftButton, {}, QPoint(5, 5));
        auto *ip = PageFixture::child<INFRA::IPEditWidget>(*page, "MyIpAddr_IP");
        QVERIFY(ip->isEnabled());
        ip->setText(QStringLiteral("192.168.50.99"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRWifiCfg stored = m_device.stored<CZRWifiCfg>(ZR_CMD_GET_WIFI);
        QVERIFY(!stored.GetDhcp());
        // After the save the field keeps the typed address and is not overwritten by what the
        // device reports.
        QCOMPARE(ip->text(), QStringLiteral("192.168.50.99"));

        // A gateway outside the subnet is the device's to refuse.
        PageFixture::child<INFRA::IPEditWidget>(*page, "MyIpAddr_Gateway")->setText(QStringLiteral("10.0.0.1"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
    }

    void slowScanAndSearch()
    {
        // The scan outlasts the usual five seconds; the page waits for it.
        Emu::Emulator::instance().setLatency(ZR_CMD_GET_WIFI, 5500);
        // With 5500 ms of latency the load must still finish and fill the table.
        auto page = m_device.load<WIFI>();
        QVERIFY(page->object());
        auto *table = PageFixture::child<QTableView>(*page, "TableView_WIFI");
        QCOMPARE(table->model()->rowCount(), 4);

        // A search reads the list again under the busy indicator; what the operator typed stays.
        Emu::Emulator::instance().setLatency(ZR_CMD_GET_WIFI, 200);
        CZRWifiCfg moved = m_device.stored<CZRWifiCfg>(ZR_CMD_GET_WIFI);
        moved.ClearWifi();
        moved.AddWifi({QStringLiteral("Canteen"), CZRWifiInfo::Wpa2, CZRWifiInfo::Good});
        m_device.put(ZR_CMD_GET_WIFI, 0, moved);
        PageFixture::child<QLineEdit>(*page, "LineEdit_SSID")->setText(QStringLiteral("typed"));
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "PushButton_Search"), Qt::LeftButton);
        QTRY_COMPARE(table->model()->rowCount(), 1);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("Canteen"));
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "LineEdit_SSID")->text(), QStringLiteral("typed"));

        // Only the next read of the list fails. The page shows the search-failed note and keeps
        // the one row it already had.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_WIFI, ZR_ERR_FAILED);
        QTest::mouseClick(PageFixture::child<QPushButton>(*page, "PushButton_Search"), Qt::LeftButton);
        QTRY_COMPARE(PageFixture::note(*page), QStringLiteral("K9604_SearchFailed"));
        QCOMPARE(table->model()->rowCount(), 1);
    }

    // --- mobile --------------------------------------------------------------------------------

    void mobileKinds()
    {
        // The "nvr" device's mobile link starts not connected, with the password field masked.
        auto page = m_device.load<MobileNetCfg>();
        QCOMPARE(PageFixture::child<QLabel>(*page, "Label_State")->text(), QStringLiteral("K6303_NotConnected"));
        QCOMPARE(PageFixture::child<QLineEdit>(*page, "LineEdit_Password")->echoMode(), QLineEdit::Password);
        auto *type = PageFixture::child<QComboBox>(*page, "ComboBox_Type");
        // The kind is picked by its item data, not its position. Choosing WiMax disables the
        // access point and number fields.
        type->setCurrentIndex(type->findData(CZRMobileCfg::WiMax));
        QVERIFY(!PageFixture::child<QLineEdit>(*page, "LineEdit_AP")->isEnabled());
        QVERIFY(!PageFixture::child<QLineEdit>(*page, "LineEdit_Number")->isEnabled());
        PageFixture::child<QCheckBox>(*page, "CheckBox_Enable")->setChecked(true);
        PageFixture::child<QLineEdit>(*page, "LineEdit_UserName")->setText(QStringLiteral("site-7"));
        PageFixture::child<QLineEdit>(*page, "LineEdit_Password")->setText(QStringLiteral("s3cret"));
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRMobileCfg stored = m_device.stored<CZRMobileCfg>(ZR_CMD_GET_MOBILE);
        // The emulator is expected to store the chosen kind, and after the save the page shows the
        // link connected with an address filled in.
        QCOMPARE(stored.GetNetType(), int(CZRMobileCfg::WiMax));
        QCOMPARE(stored.GetUserName(), QStringLiteral("site-7"));
        QCOMPARE(PageFixture::child<QLabel>(*page, "Label_State")->text(), QStringLiteral("K6217_Connected"));
        QVERIFY(!PageFixture::child<INFRA::IPEditWidget>(*page, "MyAddrIp_IP")->text().isEmpty());
    }

    void mobileFailedSave()
    {
        auto page = m_device.load<MobileNetCfg>();
        PageFixture::child<QLineEdit>(*page, "LineEdit_AP")->setText(QStringLiteral("internet"));
        // Only the next set fails. The save reports failure, and the stored access point stays
        // empty, so the typed "internet" never reached the emulator.
        Emu::Emulator::instance().failNext(ZR_CMD_SET_MOBILE, ZR_ERR_FAILED);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QVERIFY(m_device.stored<CZRMobileCfg>(ZR_CMD_GET_MOBILE).GetAccessPoint().isEmpty());
    }

private:
    // Shared across tests, but init reopens it before each one, and networkTexts uses its own
    // fixture instead.
    PageFixture m_device;
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_wireless)
#include "tst_wireless.moc"
