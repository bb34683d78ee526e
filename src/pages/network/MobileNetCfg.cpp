/*
 * The mobile page binds the link's switch, network type, access point, dial number and account to
 * the device's record. After each fill it shows the state the device reports and, only when
 * connected, the address in a read-only edit. afterFill and setEditing both rerun the type
 * handler, so the access point and number edits are enabled only while the page is editable and
 * the type is cellular.
 */
#include "pages/network/MobileNetCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRWireless.h"
#include "ui_MobileNetCfg.h"

#include <QtEndian>

MobileNetCfg::MobileNetCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::MobileNetCfg>())
{
    m_ui->setupUi(this);
    using M = CZRMobileCfg;
    // Network names, the same in every language.
    m_ui->ComboBox_Type->addItem(QStringLiteral("3G/4G"), M::Cellular);
    m_ui->ComboBox_Type->addItem(QStringLiteral("WiMAX"), M::WiMax);
    // The address is the one the device reports; it is shown, never edited.
    m_ui->MyAddrIp_IP->setReadOnly(true);

    const int text = M::MaxTextLength;
    setObject<M>(ZR_CMD_GET_MOBILE, ZR_CMD_SET_MOBILE);
    bind(m_ui->CheckBox_Enable, &M::GetEnabled, &M::SetEnabled);
    bind(m_ui->ComboBox_Type, &M::GetNetType, &M::SetNetType);
    bindText(m_ui->LineEdit_AP, &M::GetAccessPoint, &M::SetAccessPoint, text);
    bindText(m_ui->LineEdit_Number, &M::GetDialNumber, &M::SetDialNumber, text);
    bindText(m_ui->LineEdit_UserName, &M::GetUserName, &M::SetUserName, text);
    bindText(m_ui->LineEdit_Password, &M::GetPassword, &M::SetPassword, text);
    setPageWidgets(m_ui->labelNote, m_ui->PushButton_Save, m_ui->PushButton_Refresh);
}

MobileNetCfg::~MobileNetCfg() = default;

void MobileNetCfg::afterFill(const IZRConfig &cfg)
{
    const auto &mobile = static_cast<const CZRMobileCfg &>(cfg);
    const bool connected = mobile.GetState() == CZRMobileCfg::Connected;
    m_ui->Label_State->setText(connected ? tr("K6217_Connected") : tr("K6303_NotConnected"));
    // The record's address is taken as network byte order and turned into a host value before it
    // goes to the edit.
    if (connected)
        m_ui->MyAddrIp_IP->setValue(qFromBigEndian(quint32(mobile.GetAddress())));
    else
        m_ui->MyAddrIp_IP->clear();
    // Rerun because the fill may have changed the selected type.
    on_ComboBox_Type_currentIndexChanged(m_ui->ComboBox_Type->currentIndex());
}

void MobileNetCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    // Reapplied after the base class, or enabling editing would leave the access point and number
    // editable for WiMAX.
    on_ComboBox_Type_currentIndexChanged(m_ui->ComboBox_Type->currentIndex());
}

void MobileNetCfg::on_ComboBox_Type_currentIndexChanged(int index)
{
    // A WiMAX link dials no access point and no number: it logs on with the account alone.
    const bool cellular = m_ui->ComboBox_Type->itemData(index).toInt() == CZRMobileCfg::Cellular;
    // The combo's enabled state is used as the page's editing state.
    const bool editing = m_ui->ComboBox_Type->isEnabled();
    m_ui->LineEdit_AP->setEnabled(editing && cellular);
    m_ui->LineEdit_Number->setEnabled(editing && cellular);
}
