/*
 * Edits the device's UPnP port mapping through the shared settings page. The constructor binds the
 * switch and six service ports, each with its allowed range and a label that shows that range. The
 * page's failureText override turns the device's port-conflict error into its own message and
 * passes every other code to the base page.
 */
#include "pages/network/UpnpCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRNetServices.h"
#include "ui_UpnpCfg.h"

UpnpCfg::UpnpCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::UpnpCfg>())
{
    m_ui->setupUi(this);
    using U = CZRUpnpCfg;
    setObject<U>(ZR_CMD_GET_UPNP, ZR_CMD_SET_UPNP);
    bind(m_ui->cb_enable, &U::GetEnabled, &U::SetEnabled);
    bindNumber(m_ui->lineEdit_http, &U::GetHttpPort, &U::SetHttpPort, U::HttpPortRange, m_ui->label_httpRange);
    bindNumber(m_ui->lineEdit_https, &U::GetHttpsPort, &U::SetHttpsPort, U::HttpsPortRange, m_ui->label_httpsRange);
    bindNumber(m_ui->lineEdit_rtsp, &U::GetRtspPort, &U::SetRtspPort, U::RtspPortRange, m_ui->label_rtspRange);
    bindNumber(m_ui->lineEdit_media, &U::GetMediaPort, &U::SetMediaPort, U::MediaPortRange, m_ui->label_mediaRange);
    bindNumber(m_ui->lineEdit_handset, &U::GetHandsetPort, &U::SetHandsetPort, U::HandsetPortRange,
               m_ui->label_handsetRange);
    bindNumber(m_ui->lineEdit_snmp, &U::GetSnmpPort, &U::SetSnmpPort, U::SnmpPortRange, m_ui->label_snmpRange);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
}

UpnpCfg::~UpnpCfg() = default;

QString UpnpCfg::failureText(int code) const
{
    // Only ZR_ERR_PORT_CONFLICT gets its own text; every other code gets the base page's message.
    return code == ZR_ERR_PORT_CONFLICT ? tr("K6555_PortConflicts") : SettingsPage::failureText(code);
}
