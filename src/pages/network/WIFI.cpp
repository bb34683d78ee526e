/*
 * Edits the device's Wi-Fi client settings and lists the networks it sees. The same get command
 * returns both the settings and a scan list, so loading uses the scan timeout. The search button
 * runs that command again off the interface thread into a separate object, and only that object's
 * list is shown. showEnabling keeps the form in line with the enable and DHCP boxes. writeExtra
 * records that an enabled link was saved, and the next afterFill reports when the device is not
 * connected.
 */
#include "pages/network/WIFI.h"

#include "infra/BusyLoading.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRWireless.h"
#include "ui_WIFI.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace {

// An unknown value gives an empty cell.
QString authText(int auth)
{
    // Protocol names, the same in every language.
    switch (auth) {
    case CZRWifiInfo::Open: return QStringLiteral("open");
    case CZRWifiInfo::Wep: return QStringLiteral("wep");
    case CZRWifiInfo::Wpa1: return QStringLiteral("wpa1");
    case CZRWifiInfo::Wpa2: return QStringLiteral("wpa2");
    default: return QString();
    }
}

QString strengthText(int strength)
{
    switch (strength) {
    case CZRWifiInfo::Best: return WIFI::tr("K6368_Better");
    case CZRWifiInfo::Good: return WIFI::tr("K6314_Good");
    case CZRWifiInfo::Low: return WIFI::tr("K6367_Low");
    case CZRWifiInfo::Lowest: return WIFI::tr("K6315_Lowest");
    default: return QString();
    }
}

QString stateText(int state)
{
    switch (state) {
    case CZRWifiCfg::NoAdapter: return WIFI::tr("K6237_DeviceDoesNotExist");
    case CZRWifiCfg::Disabled: return WIFI::tr("K6284_Disable");
    case CZRWifiCfg::NotConnected: return WIFI::tr("K6303_NotConnected");
    case CZRWifiCfg::Connected: return WIFI::tr("K6217_Connected");
    default: return QString();
    }
}

} // namespace

WIFI::WIFI(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::WIFI>()), m_networks(new QStandardItemModel(0, 3, this))
{
    m_ui->setupUi(this);
    // Three columns: the SSID, the authentication and the signal strength.
    m_networks->setHorizontalHeaderLabels({QStringLiteral("SSID"), tr("K6305_Auth"), tr("K6416_SignalStrength")});
    m_ui->TableView_WIFI->setModel(m_networks);
    m_ui->TableView_WIFI->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ui->TableView_WIFI->verticalHeader()->hide();

    using W = CZRWifiCfg;
    setObject<W>(ZR_CMD_GET_WIFI, ZR_CMD_SET_WIFI);
    // Reading the object waits as long as a scan, because the get command also returns the network
    // list.
    setReadTimeout(ScanTimeoutMs);
    bind(m_ui->CheckBox_Enable, &W::GetEnabled, &W::SetEnabled);
    bindText(m_ui->LineEdit_SSID, &W::GetSSID, &W::SetSSID, W::MaxSsidLength);
    bindText(m_ui->LineEdit_Password, &W::GetPassword, &W::SetPassword, W::MaxPasswordLength);
    bind(m_ui->CheckBox_DHCP, &W::GetDhcp, &W::SetDhcp);
    bindAddress(m_ui->MyIpAddr_IP, &W::GetAddress, &W::SetAddress);
    bindAddress(m_ui->MyIpAddr_SubMask, &W::GetMask, &W::SetMask);
    bindAddress(m_ui->MyIpAddr_Gateway, &W::GetGateway, &W::SetGateway);
    setPageWidgets(m_ui->labelNote, m_ui->PushButton_Save, m_ui->PushButton_Refresh);

    connect(m_ui->CheckBox_Enable, &QCheckBox::toggled, this, [this](bool on) {
        // Switching the link off clears DHCP; that toggle also reaches showEnabling through its
        // own connection.
        if (!on)
            m_ui->CheckBox_DHCP->setChecked(false); // a link that is off gets no addresses
        showEnabling();
    });
    connect(m_ui->CheckBox_DHCP, &QCheckBox::toggled, this, &WIFI::showEnabling);
}

WIFI::~WIFI() = default;

void WIFI::afterFill(const IZRConfig &cfg)
{
    const auto &wifi = static_cast<const CZRWifiCfg &>(cfg);
    // A disabled link shows DHCP off, set with signals blocked so that box's handler does not run;
    // showEnabling below applies the result once.
    if (!wifi.GetEnabled()) {
        const QSignalBlocker block(m_ui->CheckBox_DHCP);
        m_ui->CheckBox_DHCP->setChecked(false); // a link that is off gets no addresses
    }
    m_ui->Label_CurState->setText(stateText(wifi.GetState()));
    showNetworks(wifi);
    showEnabling();
    if (m_joinSaved) {
        // The device took the settings; whether it got onto the network shows only now.
        m_joinSaved = false;
        // Only an enabled link that did not reach Connected gets the note; a disabled save says
        // nothing.
        if (wifi.GetEnabled() && wifi.GetState() != CZRWifiCfg::Connected)
            showNote(noteLabel(), tr("K9603_WifiNotJoined"));
    }
}

bool WIFI::collectExtra(IZRConfig &cfg)
{
    // The DHCP box is disabled with the link, so it is not read back: the link's state decides.
    auto &wifi = static_cast<CZRWifiCfg &>(cfg);
    // A disabled link is written with DHCP off, whatever the object held.
    if (!wifi.GetEnabled())
        wifi.SetDhcp(false);
    return true;
}

int WIFI::writeExtra(const IZRConfig &cfg)
{
    // Only saves with the link on are recorded; afterFill checks the state on the next fill and
    // clears the flag.
    m_joinSaved = static_cast<const CZRWifiCfg &>(cfg).GetEnabled();
    return ZR_OK;
}

void WIFI::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    showEnabling();
}

void WIFI::showEnabling()
{
    // The enable box's own enabled state stands for editing, so outside editing everything below
    // is locked.
    const bool on = m_ui->CheckBox_Enable->isEnabled() && m_ui->CheckBox_Enable->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->LineEdit_SSID, m_ui->LineEdit_Password, m_ui->CheckBox_DHCP,
                                                       m_ui->TableView_WIFI, m_ui->PushButton_Search})
        w->setEnabled(on);
    // The static address fields need the link on and DHCP off.
    const bool fixed = on && !m_ui->CheckBox_DHCP->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->MyIpAddr_IP, m_ui->MyIpAddr_SubMask, m_ui->MyIpAddr_Gateway})
        w->setEnabled(fixed);
}

void WIFI::showNetworks(const CZRWifiCfg &cfg)
{
    // The list is rebuilt from scratch each time, in the order the device reports.
    m_networks->removeRows(0, m_networks->rowCount());
    for (int i = 0; i < cfg.GetWifiCount(); ++i) {
        const CZRWifiInfo n = cfg.GetWifi(i);
        // A name is at most what the device's SSID field holds, whatever the scan reports.
        m_networks->appendRow({new QStandardItem(n.ssid.left(CZRWifiCfg::MaxSsidLength)), new QStandardItem(authText(n.auth)),
                               new QStandardItem(strengthText(n.strength))});
    }
}

void WIFI::on_TableView_WIFI_clicked(const QModelIndex &index)
{
    // Column 0 holds the SSID, already cut to the field's length.
    if (index.isValid())
        m_ui->LineEdit_SSID->setText(m_networks->item(index.row(), 0)->text());
}

void WIFI::on_PushButton_Search_clicked()
{
    // There is nothing to scan without a device handle and a loaded object.
    if (!deviceHandle() || !object())
        return;
    // The scan runs off the user-interface thread; only the list changes, the form keeps what
    // the operator typed.
    auto scan = std::make_shared<CZRWifiCfg>();
    m_scan = scan;
    const ZRHandle handle = deviceHandle();
    // The button stays off until searched runs; showEnabling there turns it back on while the link
    // is on.
    m_ui->PushButton_Search->setEnabled(false);
    auto *busy = INFRA::BusyLoading::animate(window(), this, [handle, scan] {
        return ZRDeviceIoControl(handle, ZR_CMD_GET_WIFI, nullptr, scan.get(), ScanTimeoutMs);
    });
    connect(busy, &INFRA::BusyLoading::returned, this, &WIFI::searched);
}

void WIFI::searched(int result)
{
    showEnabling();
    // A failed scan leaves the current list as it is and shows a note.
    if (result != ZR_OK || !m_scan) {
        showNote(noteLabel(), tr("K9604_SearchFailed"));
        return;
    }
    showNetworks(*m_scan);
    // Released once shown, so a later failed result finds no stale scan.
    m_scan.reset();
}
