/*
 * The IPv6 page binds the DHCP switch, address, prefix length, gateway and two DNS servers to the
 * device's IPv6 record. Each change of the DHCP box, and each fill, runs setCheckableByDHCP to
 * enable or disable the address, prefix and gateway edits. On save, collectExtra checks the
 * collected addresses in turn and stops at the first bad one, and confirmSave asks before a save
 * that turns DHCP on.
 */
#include "pages/network/IPv6cfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRNetServices.h"
#include "ui_IPv6cfg.h"

#include <QHostAddress>

namespace {

// An IPv6 address as a host takes it; an empty text only where the field may stay empty.
bool isIPv6Text(const QString &text, bool emptyAllowed)
{
    // Only the address itself passes false here; the gateway and both DNS servers may be left
    // empty.
    if (text.isEmpty())
        return emptyAllowed;
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

} // namespace

IPv6cfg::IPv6cfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::IPv6cfg>())
{
    m_ui->setupUi(this);
    using V = CZRIPv6Cfg;
    const int length = V::MaxAddressLength;
    setObject<V>(ZR_CMD_GET_IPV6, ZR_CMD_SET_IPV6);
    bind(m_ui->cb_dhcp, &V::GetDhcp, &V::SetDhcp);
    bindText(m_ui->lineEdit_address, &V::GetAddress, &V::SetAddress, length, false, TextLimit::Characters);
    bindNumber(m_ui->lineEdit_prefix, &V::GetPrefixLength, &V::SetPrefixLength, V::PrefixLengthRange,
               m_ui->label_prefixRange);
    bindText(m_ui->lineEdit_gateway, &V::GetGateway, &V::SetGateway, length, false, TextLimit::Characters);
    bindText(m_ui->lineEdit_dns, &V::GetDns, &V::SetDns, length, false, TextLimit::Characters);
    bindText(m_ui->lineEdit_dns2, &V::GetSecondaryDns, &V::SetSecondaryDns, length, false, TextLimit::Characters);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    // stateChanged carries the int check state, which is exactly what setCheckableByDHCP takes.
    connect(m_ui->cb_dhcp, &QCheckBox::stateChanged, this, &IPv6cfg::setCheckableByDHCP);
}

IPv6cfg::~IPv6cfg() = default;

void IPv6cfg::afterFill(const IZRConfig &)
{
    // Runs after each fill, so the address edits follow the loaded DHCP setting whether or not
    // filling the box emitted stateChanged.
    setCheckableByDHCP(m_ui->cb_dhcp->checkState());
}

void IPv6cfg::setCheckableByDHCP(int state)
{
    // With DHCP the network gives the address, prefix and gateway; the DNS servers stay typed.
    const bool typed = state == Qt::Unchecked && m_ui->cb_dhcp->isEnabled();
    // Because the box's own enabled state is part of the test, the three edits stay disabled while
    // the page is not editable, even with DHCP off.
    for (QWidget *w : {m_ui->lineEdit_address, m_ui->lineEdit_prefix, m_ui->lineEdit_gateway})
        w->setEnabled(typed);
}

bool IPv6cfg::collectExtra(IZRConfig &cfg)
{
    // cfg already holds the values collected from the widgets, so the checks read the record, not
    // the edits.
    const auto &v6 = static_cast<const CZRIPv6Cfg &>(cfg);
    // The array order is the order of the checks; only the first failure shows its note and takes
    // the focus. With DHCP on, the address and gateway pass untested, while the DNS servers are
    // always tested.
    const struct
    {
        bool valid;
        const char *key;
        QLineEdit *edit;
    } checks[] = {
        {v6.GetDhcp() || isIPv6Text(v6.GetAddress(), false), QT_TR_NOOP("K6424_IPAddressIllegal"), m_ui->lineEdit_address},
        {v6.GetDhcp() || isIPv6Text(v6.GetGateway(), true), QT_TR_NOOP("K6425_GatewayAddressIllegal"), m_ui->lineEdit_gateway},
        {isIPv6Text(v6.GetDns(), true), QT_TR_NOOP("K6426_DNSAddressIllegal"), m_ui->lineEdit_dns},
        {isIPv6Text(v6.GetSecondaryDns(), true), QT_TR_NOOP("K6427_StandbyDNSAddressIllegal"), m_ui->lineEdit_dns2},
    };
    for (const auto &check : checks) {
        if (check.valid)
            continue;
        showNote(noteLabel(), tr(check.key));
        check.edit->setFocus();
        return false;
    }
    return true;
}

// Only a change from off to on asks; turning DHCP off or leaving it unchanged saves without a
// question, and the restarts flag is left untouched.
bool IPv6cfg::confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *)
{
    const bool switchesOn = !static_cast<const CZRIPv6Cfg &>(loaded).GetDhcp()
        && static_cast<const CZRIPv6Cfg &>(edited).GetDhcp();
    return !switchesOn || askYesNo(tr("K6347_EnableDHCPTip"));
}
