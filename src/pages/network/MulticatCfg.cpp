/*
 * The multicast page binds the switch, group address and port. Before a save, collectExtra refuses
 * an address whose first octet is outside 224 to 239. After a failed write, writeFailed shows a
 * message only for a port conflict.
 */
#include "pages/network/MulticatCfg.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRNetServices.h"
#include "ui_MulticatCfg.h"

#include <QtEndian>

MulticatCfg::MulticatCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::MulticatCfg>())
{
    m_ui->setupUi(this);
    using M = CZRMulticastCfg;
    setObject<M>(ZR_CMD_GET_MULTICAST, ZR_CMD_SET_MULTICAST);
    bind(m_ui->cb_enable, &M::GetEnabled, &M::SetEnabled);
    bindAddress(m_ui->ip_address, &M::GetAddress, &M::SetAddress);
    bindNumber(m_ui->lineEdit_port, &M::GetPort, &M::SetPort, M::PortRange, m_ui->label_range);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
}

MulticatCfg::~MulticatCfg() = default;

bool MulticatCfg::collectExtra(IZRConfig &cfg)
{
    // Multicast groups are 224.0.0.0/4: the first octet is 224 to 239.
    const quint32 address = qFromBigEndian(quint32(static_cast<const CZRMulticastCfg &>(cfg).GetAddress()));
    if ((address >> 28) == 0xE)
        return true;
    showNote(noteLabel(), tr("K9602_MulticastAddressRange"));
    m_ui->ip_address->setFocus();
    return false;
}

void MulticatCfg::writeFailed(int code)
{
    // Every other failure code gets no message here.
    if (code == ZR_ERR_PORT_CONFLICT)
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6555_PortConflicts"));
}
