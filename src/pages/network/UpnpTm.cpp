/*
 * Binds the UPnP-TM switch and the announced name to the device's get and set commands; the name's
 * limit counts characters.
 */
#include "pages/network/UpnpTm.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRNetServices.h"
#include "ui_UpnpTm.h"

UpnpTm::UpnpTm(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::UpnpTm>())
{
    m_ui->setupUi(this);
    using U = CZRUpnpTmCfg;
    setObject<U>(ZR_CMD_GET_UPNPTM, ZR_CMD_SET_UPNPTM);
    bind(m_ui->cb_enable, &U::GetEnabled, &U::SetEnabled);
    bindText(m_ui->lineEdit_name, &U::GetName, &U::SetName, U::MaxNameLength, false, TextLimit::Characters);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
}

UpnpTm::~UpnpTm() = default;
