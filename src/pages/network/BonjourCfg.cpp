/*
 * Binds the Bonjour switch and server name to the device's setting. A save is refused when the
 * server name is empty or only white space, and the note tells the operator.
 */
#include "pages/network/BonjourCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRNetServices.h"
#include "ui_BonjourCfg.h"

BonjourCfg::BonjourCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::BonjourCfg>())
{
    m_ui->setupUi(this);
    using B = CZRBonjourCfg;
    setObject<B>(ZR_CMD_GET_BONJOUR, ZR_CMD_SET_BONJOUR);
    bind(m_ui->cb_enable, &B::GetEnabled, &B::SetEnabled);
    bindText(m_ui->lineEdit_serverName, &B::GetServerName, &B::SetServerName, B::MaxServerNameLength, false,
             TextLimit::Characters);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
}

BonjourCfg::~BonjourCfg() = default;

bool BonjourCfg::collectExtra(IZRConfig &cfg)
{
    // The check reads the name already collected into the object, and trimming makes a name of
    // spaces count as empty.
    if (!static_cast<const CZRBonjourCfg &>(cfg).GetServerName().trimmed().isEmpty())
        return true;
    showNote(noteLabel(), tr("K6638_CannotBeNull"));
    return false;
}
