/*
 * Shows and saves the device's PPPoE settings through the shared settings page. The constructor
 * ties the page to the PPPoE get and set commands and binds the switch, user name and password
 * with their length limits, and afterFill then shows the assigned address, which cannot be edited.
 */
#include "pages/network/PPPOECfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRNetServices.h"
#include "shell/TextConversions.h"
#include "ui_PPPOECfg.h"

PPPOECfg::PPPOECfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::PPPOECfg>())
{
    m_ui->setupUi(this);
    using P = CZRPppoeCfg;
    setObject<P>(ZR_CMD_GET_PPPOE, ZR_CMD_SET_PPPOE);
    bind(m_ui->cb_enable, &P::GetEnabled, &P::SetEnabled);
    bindText(m_ui->lineEdit_user, &P::GetUserName, &P::SetUserName, P::MaxUserLength);
    bindText(m_ui->lineEdit_password, &P::GetPassword, &P::SetPassword, P::MaxPasswordLength);
    setPageWidgets(m_ui->labelNote, m_ui->PushButton_Save, m_ui->PushButton_Refresh);
}

PPPOECfg::~PPPOECfg() = default;

void PPPOECfg::afterFill(const IZRConfig &cfg)
{
    const unsigned address = static_cast<const CZRPppoeCfg &>(cfg).GetAddress();
    // An address of zero leaves the field empty instead of showing a converted value.
    m_ui->lineEdit_address->setText(address ? addressToIpv4(address) : QString());
}
