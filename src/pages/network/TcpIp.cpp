/*
 * Edits the device's wired network settings. Values for each interface live in m_lans, one LanEdit
 * per interface, copied from the loaded object in beforeFill. The widget handlers write into the
 * entry that is shown, and showLan swaps the widgets between entries while m_filling and signal
 * blockers stop those handlers from writing the fill back. On save, collectExtra checks ports and
 * addresses and then merges m_lans into the object through applyLanEdits. confirmSave asks the
 * operator about restarts and reconnects, and writeExtra reboots the device when a port or the PoE
 * mode changed. applyRules recomputes which widgets can be edited after each change of state.
 */
#include "pages/network/TcpIp.h"

#include "infra/BusyLoading.h"
#include "infra/IPEditWidget.h"
#include "infra/MessageBox.h"
#include "pages/network/NetworkFields.h"
#include "sdk/ZRAbilities.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRTestIPConflict.h"
#include "shell/TextConversions.h"
#include "ui_TcpIp.h"

#include <QComboBox>
#include <QIntValidator>
#include <QUrl>

namespace {

constexpr int kConflictTestTimeoutMs = 3000;
constexpr int kRestartTimeoutMs = 5000;
// The MAC field shows at most this many characters of what the device reports.
constexpr int kMaxMacChars = 32;

// Function abilities.

struct ModeText
{
    // The value the device object stores; it is also the item data in the combo box.
    int mode;
    // A translation key marked for extraction; tr() turns it into text when the item is added.
    const char *key;
};

// Ethernet modes 7 to 11 are never offered.
const ModeText kEthModes[] = {
    {0, QT_TRANSLATE_NOOP("TcpIp", "K6609_10MHalfDuplex")},   {1, QT_TRANSLATE_NOOP("TcpIp", "K6610_10MFullDuplex")},
    {2, QT_TRANSLATE_NOOP("TcpIp", "K6611_100MHalfDuplex")},  {3, QT_TRANSLATE_NOOP("TcpIp", "K6612_100MFullDuplex")},
    {4, QT_TRANSLATE_NOOP("TcpIp", "K6613_1000MHalfDuplex")}, {5, QT_TRANSLATE_NOOP("TcpIp", "K6614_1000MFullDuplex")},
    {6, QT_TRANSLATE_NOOP("TcpIp", "K6608_AutoNegotiation")}, {12, QT_TRANSLATE_NOOP("TcpIp", "K6615_10000MFullDuplex")},
};

// PoE modes: mask bit n stands for mode n.
const ModeText kPoeModes[] = {
    {0, QT_TRANSLATE_NOOP("TcpIp", "K6785_VLAN")},
    {1, QT_TRANSLATE_NOOP("TcpIp", "K6786_SWITCH")},
    {2, QT_TRANSLATE_NOOP("TcpIp", "K6787_HUB")},
};

// Rows and their data are the same numbers, 0 to 2, so the bound list yields the same value
// whether it is read by index or by data.
const ModeText kQosRows[] = {
    {0, QT_TRANSLATE_NOOP("TcpIp", "K6401_QualityPreferred")},
    {1, QT_TRANSLATE_NOOP("TcpIp", "K6402_FluencyPreferred")},
    {2, QT_TRANSLATE_NOOP("TcpIp", "K6344_Adaptive")},
};

// True when ipv4ToAddress accepts the text; the converted value is thrown away.
bool isAddress(const QString &text)
{
    return ipv4ToAddress(text, nullptr);
}

// A subnet mask: an address whose ones all come before its zeros, at least one of them.
bool isMask(const QString &text)
{
    uint32_t networkOrder = 0;
    if (!ipv4ToAddress(text, &networkOrder))
        return false;
    const QStringList octets = text.split(QLatin1Char('.'));
    quint32 mask = 0;
    for (const QString &o : octets)
        mask = mask << 8 | quint32(o.toInt());
    return mask != 0 && ((~mask + 1) & ~mask) == 0;
}

// The first three dotted parts, as typed.
QString network24(const QString &address)
{
    return address.section(QLatin1Char('.'), 0, 2);
}

} // namespace

TcpIp::TcpIp(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::TcpIp>())
{
    m_ui->setupUi(this);
    using N = CZRNetCfg;
    setObject<N>(ZR_CMD_GET_NETCFG, ZR_CMD_SET_NETCFG);

    // QoS items are added before the list is bound, each with its row number as data.
    for (const ModeText &q : kQosRows)
        m_ui->ComboBox_Fluency->addItem(tr(q.key), q.mode);
    // The default-route list gets its LAN names in beforeFill, one per interface, with the
    // interface index as data.
    bind(m_ui->ComboBox_LanDefault, &N::GetDefaultRoute, &N::SetDefaultRoute);
    // The DNS fields go through IpAddressField, which wraps the getter and setter pair from
    // fieldAccess, instead of going through bind.
    addField(std::make_unique<IpAddressField>(m_ui->MyIpAddr_DNS, fieldAccess(&N::GetDns1, &N::SetDns1)));
    addField(std::make_unique<IpAddressField>(m_ui->MyIpAddr_Secondary_DNS, fieldAccess(&N::GetDns2, &N::SetDns2)));
    bindNumber(m_ui->LineEdit_HttpPort, &N::GetHttpPort, &N::SetHttpPort, N::HttpPortRange);
    bindNumber(m_ui->LineEdit_TcpPort, &N::GetTcpPort, &N::SetTcpPort, N::TcpPortRange);
    bindNumber(m_ui->lineEdit_httpsPort, &N::GetHttpsPort, &N::SetHttpsPort, N::HttpsPortRange);
    bindNumber(m_ui->LineEdit_RTSP_Port, &N::GetRtspPort, &N::SetRtspPort, N::RtspPortRange);
    // The field is kept so that beforeFill can replace this 0 to 32 range with the limits the
    // device reports.
    m_maxUsers = bindNumber(m_ui->LineEdit_MaxUser, &N::GetMaxUsers, &N::SetMaxUsers, ZRRange{0, 32});
    bind(m_ui->CheckBox_Qos, &N::GetQosOn, &N::SetQosOn);
    bind(m_ui->ComboBox_Fluency, &N::GetQosRow, &N::SetQosRow);
    // The list sits under its switch, with no label of its own.
    m_ui->ComboBox_Fluency->setAccessibleName(tr("K6225_TransferMode"));
    // The handset port gets a 1 to 65535 validator even though its field is hidden further down.
    m_ui->LineEdit_HandSetPort->setValidator(new QIntValidator(1, 65535, m_ui->LineEdit_HandSetPort));
    m_ui->CheckBox_AutoDNS->setCheckable(true);
    // Typing in either DNS field refreshes the page's modified state at once.
    for (auto *dns : {m_ui->MyIpAddr_DNS, m_ui->MyIpAddr_Secondary_DNS})
        connect(dns, &INFRA::IPEditWidget::textchanged, this, [this] { updateModified(); });

    // Interface edits go to the shown interface's buffer.
    connect(m_ui->MyIpAddr_IP_Addr, &INFRA::IPEditWidget::textchanged, this, &TcpIp::MyIpAddr_IP_Addr_TextChanged);
    connect(m_ui->MyIpAddr_Gateway, &INFRA::IPEditWidget::textchanged, this, &TcpIp::MyIpAddr_Gateway_TextChanged);
    connect(m_ui->MyIpAddr_Sub_Net_Mask, &INFRA::IPEditWidget::textchanged, this,
            &TcpIp::MyIpAddr_Sub_Net_Mask_TextChanged);
    // Nothing is written while no interface is shown. The text stays unconverted until
    // applyLanEdits.
    connect(m_ui->MyIpAddr_InnerIp, &INFRA::IPEditWidget::textchanged, this, [this](const QString &text) {
        if (LanEdit *lan = shownLan()) {
            lan->innerIp = text;
            edited();
        }
    });
    // An index of -1 comes from clear() in fillPoeModes. m_filling also covers the refill when
    // showLan switches to another interface.
    connect(m_ui->comboBoxPOEMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        LanEdit *lan = shownLan();
        if (m_filling || !lan || index < 0)
            return;
        lan->record.SetPoeMode(m_ui->comboBoxPOEMode->itemData(index).toInt());
        edited();
    });

    // What the device's abilities decide once.
    const SessionFacts &facts = session();
    // Visibility that depends on abilities is decided once here from the session, not again on
    // each load.
    m_ui->btn_checked->setVisible(facts.hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_IP_CONFLICT_TEST));
    m_ui->label_ethType->setVisible(facts.hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_ETHERNET_MODE));
    m_ui->cb_ethType->setVisible(facts.hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_ETHERNET_MODE));
    m_ui->label_httpsPort->setVisible(showsHttpsPort());
    m_ui->lineEdit_httpsPort->setVisible(showsHttpsPort());
    // These widgets are never shown on this page.
    m_ui->Label_HandSetPort->hide();
    m_ui->LineEdit_HandSetPort->hide();
    m_ui->CheckBox_HeighDown->hide();
    setPageWidgets(m_ui->labelNote, m_ui->Button_Save, m_ui->Button_Refresh);
}

TcpIp::~TcpIp() = default;

bool TcpIp::webLogin() const
{
    // A device address that starts with "http" counts as a web login, and setEditing then makes
    // the page read-only.
    return deviceAddress().startsWith(QLatin1String("http"));
}

bool TcpIp::ipv6Host() const
{
    // A colon in the URL's host marks an IPv6 address; confirmSave uses this to skip the IPv4
    // reconnect questions.
    return QUrl(deviceAddress()).host().contains(QLatin1Char(':'));
}

bool TcpIp::showsHttpsPort() const
{
    return session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_HTTPS);
}

bool TcpIp::showsPoe() const
{
    return session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_POE);
}

TcpIp::LanEdit *TcpIp::shownLan()
{
    // Returns null when no interface is shown (-1) or the index lies past m_lans. Every handler
    // checks this before it writes.
    return m_shownLan >= 0 && m_shownLan < m_lans.size() ? &m_lans[m_shownLan] : nullptr;
}

// --- load ---------------------------------------------------------------------------------------

void TcpIp::beforeFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRNetCfg &>(object);
    // The buffers and the shown index are reset first, so any handler that fires during the refill
    // finds no interface to write into.
    m_lans.clear();
    m_shownLan = -1;
    // A count below zero or above MaxInterfaces is clamped. A count of 3 gives LAN1 to LAN3 with
    // data 0 to 2 in both lists.
    const int count = qBound(0, cfg.GetInterfaceCount(), int(CZRNetCfg::MaxInterfaces));
    {
        // Signals are blocked so that clearing and adding items does not call showLan while m_lans
        // is half built; afterFill picks the interface once the list is complete.
        const QSignalBlocker lanBlock(m_ui->ComboBox_Lan);
        m_ui->ComboBox_Lan->clear();
        m_ui->ComboBox_LanDefault->clear();
        for (int i = 0; i < count; ++i) {
            const CZRNetInterface lan = cfg.GetInterface(i);
            // The internal address becomes text only when the interface supports one; otherwise it
            // stays empty and no check reads it.
            m_lans.append({lan, lan.HasFlag(CZRNetInterface::InnerIpSupported) ? addressToIpv4(lan.GetInnerIp()) : QString()});
            const QString name = QStringLiteral("LAN%1").arg(i + 1);
            m_ui->ComboBox_Lan->addItem(name, i);
            m_ui->ComboBox_LanDefault->addItem(name, i);
        }
    }
    // With a single interface, the selector and the default-route list stay hidden.
    const bool severalLans = count >= 2;
    for (QWidget *w : {static_cast<QWidget *>(m_ui->Label_Lan), static_cast<QWidget *>(m_ui->ComboBox_Lan),
                       static_cast<QWidget *>(m_ui->Label_DefaultRoute), static_cast<QWidget *>(m_ui->ComboBox_LanDefault)})
        w->setVisible(severalLans);

    m_ui->Label_DNS->setVisible(cfg.GetDns1Supported());
    m_ui->MyIpAddr_DNS->setVisible(cfg.GetDns1Supported());
    m_ui->Label_Secondary_DNS->setVisible(cfg.GetDns2Supported());
    m_ui->MyIpAddr_Secondary_DNS->setVisible(cfg.GetDns2Supported());

    m_ui->CheckBox_Qos->setVisible(cfg.GetQosSupported());
    m_ui->ComboBox_Fluency->setVisible(cfg.GetQosSupported());
    m_ui->Label_HttpPort->setVisible(cfg.GetHttpPortSupported());
    m_ui->LineEdit_HttpPort->setVisible(cfg.GetHttpPortSupported());
    m_ui->Label_TcpPort->setVisible(cfg.GetTcpPortSupported());
    m_ui->LineEdit_TcpPort->setVisible(cfg.GetTcpPortSupported());
    m_ui->Label_MaxUser->setVisible(cfg.GetMaxUsersSupported());
    m_ui->LineEdit_MaxUser->setVisible(cfg.GetMaxUsersSupported());
    // The user limit field takes the device's own minimum and maximum instead of the 0 to 32 set
    // in the constructor.
    setNumberRange(m_maxUsers, {cfg.GetMaxUsersMin(), cfg.GetMaxUsersMax()});
    // The TCP group is hidden when none of its fields would be visible.
    m_ui->GroupBox_Tcp->setVisible(cfg.GetQosSupported() || cfg.GetHttpPortSupported() || cfg.GetMaxUsersSupported()
                                   || cfg.GetTcpPortSupported() || showsHttpsPort());
    m_ui->GroupBox_RTSP->setVisible(cfg.GetRtspSupported());
    // The URL is cut to CZRTestIPConflict::MaxAddressBytes characters. Cursor position 0 shows its
    // start, and the tooltip shows the whole text that is displayed.
    m_ui->LineEdit_RTSP_URL->setText(cfg.GetRtspUrl().left(CZRTestIPConflict::MaxAddressBytes));
    m_ui->LineEdit_RTSP_URL->setCursorPosition(0);
    m_ui->LineEdit_RTSP_URL->setToolTip(m_ui->LineEdit_RTSP_URL->text());
    m_ui->labelPOEMode->setVisible(showsPoe());
    m_ui->comboBoxPOEMode->setVisible(showsPoe());
}

void TcpIp::afterFill(const IZRConfig &)
{
    {
        const QSignalBlocker block(m_ui->ComboBox_Lan);
        // The selector is set with its signals blocked and showLan is called directly, so the
        // first interface is shown exactly once. With no interfaces, -1 clears the widgets.
        m_ui->ComboBox_Lan->setCurrentIndex(m_lans.isEmpty() ? -1 : 0);
    }
    showLan(m_lans.isEmpty() ? -1 : 0);
}

void TcpIp::showLan(int index)
{
    m_shownLan = index;
    const LanEdit *edit = shownLan();
    // With no interface shown, the widgets are filled from an empty LanEdit, which clears them.
    const LanEdit none{};
    const LanEdit &lan = edit ? *edit : none;
    const CZRNetInterface &r = lan.record;
    // m_filling stops the combo handlers from writing back while fillEthModes and fillPoeModes
    // clear and refill the combos. The text widgets and checkboxes are held by signal blockers
    // instead.
    m_filling = true;
    {
        const QSignalBlocker b1(m_ui->MyIpAddr_IP_Addr), b2(m_ui->MyIpAddr_Sub_Net_Mask), b3(m_ui->MyIpAddr_Gateway),
            b4(m_ui->MyIpAddr_InnerIp), b5(m_ui->CheckBox_DCHP), b6(m_ui->CheckBox_AutoDNS);
        m_ui->MyIpAddr_IP_Addr->setText(r.GetIpAddress());
        m_ui->MyIpAddr_Sub_Net_Mask->setText(r.GetSubnetMask());
        m_ui->MyIpAddr_Gateway->setText(r.GetGateway());
        m_ui->LineEdit_MAC->setText(r.GetMac().left(kMaxMacChars));
        m_ui->CheckBox_DCHP->setChecked(r.HasFlag(CZRNetInterface::DhcpOn));
        m_ui->MyIpAddr_InnerIp->setText(lan.innerIp);
        m_ui->CheckBox_AutoDNS->setChecked(r.GetAutoDns() == CZRNetInterface::AutoDnsOn);
    }
    const bool inner = r.HasFlag(CZRNetInterface::InnerIpSupported);
    m_ui->Label_InnerIp->setVisible(inner);
    m_ui->MyIpAddr_InnerIp->setVisible(inner);
    fillEthModes(r);
    fillPoeModes(r);
    m_filling = false;
    // This runs after m_filling is cleared, because which widgets are enabled depends on the
    // checkboxes just set.
    applyRules();
}

void TcpIp::fillEthModes(const CZRNetInterface &lan)
{
    QComboBox *combo = m_ui->cb_ethType;
    combo->clear();
    const uint32_t supported = lan.GetEthModeMask();
    for (const ModeText &m : kEthModes) {
        // Mask bit n offers mode n: a mask of 0x4C (bits 2, 3 and 6) offers 100M half duplex, 100M
        // full duplex and auto-negotiation. With a zero mask, only the current mode is listed.
        const bool offered = supported ? (supported >> m.mode & 1u) != 0 : m.mode == lan.GetEthMode();
        if (offered)
            combo->addItem(tr(m.key), m.mode);
    }
    // Selects the item whose data equals the current mode.
    PageForm::selectData(combo, lan.GetEthMode());
}

void TcpIp::fillPoeModes(const CZRNetInterface &lan)
{
    QComboBox *combo = m_ui->comboBoxPOEMode;
    combo->clear();
    // A mode is listed only when its bit is set. With a zero mask the list stays empty, and
    // applyRules disables it.
    for (const ModeText &m : kPoeModes)
        if (lan.GetPoeModeMask() >> m.mode & 1)
            combo->addItem(tr(m.key), m.mode);
    PageForm::selectData(combo, lan.GetPoeMode());
}

// Which widgets the operator can change now, from what is checked.
void TcpIp::applyRules()
{
    const LanEdit *lan = shownLan();
    // Widgets for an interface need editing and a shown interface. The DNS fields and QoS belong
    // to the whole page and need only editing.
    const bool on = m_editing && lan;
    const bool dhcp = m_ui->CheckBox_DCHP->isChecked();
    // The DHCP box can be changed only when the interface supports DHCP.
    m_ui->CheckBox_DCHP->setEnabled(on && lan->record.HasFlag(CZRNetInterface::DhcpSupported));
    for (QWidget *w : {m_ui->MyIpAddr_IP_Addr, m_ui->MyIpAddr_Sub_Net_Mask, m_ui->MyIpAddr_Gateway})
        w->setEnabled(on && !dhcp);
    m_ui->MyIpAddr_InnerIp->setEnabled(on);
    // Automatic DNS is offered only under DHCP, and while it is checked the DNS fields are locked.
    m_ui->CheckBox_AutoDNS->setEnabled(on && dhcp);
    const bool autoDns = m_ui->CheckBox_AutoDNS->isChecked();
    m_ui->MyIpAddr_DNS->setEnabled(m_editing && !autoDns);
    m_ui->MyIpAddr_Secondary_DNS->setEnabled(m_editing && !autoDns);
    m_ui->cb_ethType->setEnabled(on && m_ui->cb_ethType->count() > 0);
    m_ui->comboBoxPOEMode->setEnabled(on && m_ui->comboBoxPOEMode->count() > 0);
    // The interface selector stays usable outside editing, so each interface can still be viewed.
    m_ui->ComboBox_Lan->setEnabled(lan != nullptr);
    // Changing QoS needs a loaded object whose QoS is editable; the list also needs the switch to
    // be on.
    m_ui->ComboBox_Fluency->setEnabled(m_editing && m_ui->CheckBox_Qos->isChecked() && object()
                                       && loaded<CZRNetCfg>().GetQosEditable());
    m_ui->CheckBox_Qos->setEnabled(m_editing && object() && loaded<CZRNetCfg>().GetQosEditable());
    m_ui->btn_checked->setEnabled(on);
}

void TcpIp::setEditing(bool enabled)
{
    // A web login reads the settings but cannot write them: nothing is editable then.
    m_editing = enabled && !webLogin();
    SettingsPage::setEditing(m_editing);
    // Under a web login the save button is hidden rather than disabled.
    m_ui->Button_Save->setVisible(!webLogin());
    applyRules();
}

// --- edits --------------------------------------------------------------------------------------

void TcpIp::edited()
{
    // Every edit to an interface ends here so the page recomputes its modified state.
    updateModified();
}

void TcpIp::on_ComboBox_Lan_currentIndexChanged(int index)
{
    // The item data is the interface index; an empty selector (-1) clears the shown interface.
    showLan(index < 0 ? -1 : m_ui->ComboBox_Lan->itemData(index).toInt());
}

void TcpIp::MyIpAddr_IP_Addr_TextChanged(const QString &text)
{
    // Only the shown interface's buffer changes, and other interfaces keep what was typed for
    // them.
    if (LanEdit *lan = shownLan()) {
        lan->record.SetIpAddress(text);
        edited();
    }
}

void TcpIp::MyIpAddr_Gateway_TextChanged(const QString &text)
{
    if (LanEdit *lan = shownLan()) {
        lan->record.SetGateway(text);
        edited();
    }
}

void TcpIp::MyIpAddr_Sub_Net_Mask_TextChanged(const QString &text)
{
    if (LanEdit *lan = shownLan()) {
        lan->record.SetSubnetMask(text);
        edited();
    }
}

void TcpIp::on_CheckBox_DCHP_toggled(bool on)
{
    LanEdit *lan = shownLan();
    // Ignored during a fill or when no interface is shown.
    if (m_filling || !lan)
        return;
    lan->record.SetFlag(CZRNetInterface::DhcpOn, on);
    if (!on) {
        // Without DHCP nobody hands out DNS servers.
        const QSignalBlocker block(m_ui->CheckBox_AutoDNS);
        // The AutoDNS box is unchecked with its signals blocked, so on_CheckBox_AutoDNS_toggled
        // does not run; the record is set directly on the next line.
        m_ui->CheckBox_AutoDNS->setChecked(false);
        lan->record.SetAutoDns(CZRNetInterface::AutoDnsOff);
    }
    applyRules();
    edited();
}

void TcpIp::on_CheckBox_AutoDNS_toggled(bool on)
{
    LanEdit *lan = shownLan();
    if (m_filling || !lan)
        return;
    lan->record.SetAutoDns(on ? CZRNetInterface::AutoDnsOn : CZRNetInterface::AutoDnsOff);
    applyRules();
    edited();
}

void TcpIp::on_cb_ethType_currentIndexChanged(int index)
{
    LanEdit *lan = shownLan();
    if (m_filling || !lan || index < 0)
        return;
    // The chosen item's data is the mode number from kEthModes.
    lan->record.SetEthMode(m_ui->cb_ethType->itemData(index).toInt());
    edited();
}

void TcpIp::on_CheckBox_Qos_toggled(bool)
{
    // The switch's value goes through its binding; here only the QoS list's enabled state follows
    // it.
    applyRules();
}

bool TcpIp::applyLanEdits(CZRNetCfg &cfg, int *fault) const
{
    // The loop is bounded by both lists, so an interface missing from either side is left
    // untouched.
    for (int i = 0; i < m_lans.size() && i < cfg.GetInterfaceCount(); ++i) {
        const LanEdit &edit = m_lans.at(i);
        CZRNetInterface lan = cfg.GetInterface(i);
        const CZRNetInterface &typed = edit.record;
        // Only these fields are copied from the buffer, and every other field keeps cfg's value.
        lan.SetIpAddress(typed.GetIpAddress());
        lan.SetSubnetMask(typed.GetSubnetMask());
        lan.SetGateway(typed.GetGateway());
        lan.SetFlag(CZRNetInterface::DhcpOn, typed.HasFlag(CZRNetInterface::DhcpOn));
        lan.SetAutoDns(typed.GetAutoDns());
        lan.SetEthMode(typed.GetEthMode());
        // The PoE mode is written only when the device has the PoE ability, which is also when its
        // list is shown.
        if (showsPoe())
            lan.SetPoeMode(typed.GetPoeMode());
        if (lan.HasFlag(CZRNetInterface::InnerIpSupported)) {
            uint32_t inner = 0;
            // Checked before it is converted: a typo must not become 255.255.255.255.
            if (!ipv4ToAddress(edit.innerIp, &inner)) {
                // *fault gets the index of the failing interface, and the loop stops there, so
                // later interfaces are not written.
                if (fault)
                    *fault = i;
                return false;
            }
            lan.SetInnerIp(inner);
        }
        cfg.SetInterface(i, lan);
    }
    return true;
}

bool TcpIp::hasPendingEdits() const
{
    // Under a web login there is nothing the page could save, so nothing to ask about.
    if (!object() || webLogin())
        return false;
    const CZRNetCfg &stored = loaded<CZRNetCfg>();
    CZRNetCfg edited = stored;
    // Compares the loaded object with a copy that has the buffers applied. An internal address
    // that fails to convert counts as a pending edit.
    return !applyLanEdits(edited) || edited != stored;
}

// --- save ---------------------------------------------------------------------------------------

bool TcpIp::refuse(const QString &text, int lan)
{
    if (lan >= 0 && lan != m_shownLan) {
        // Show the interface the message is about.
        m_ui->ComboBox_Lan->setCurrentIndex(m_ui->ComboBox_Lan->findData(lan));
    }
    INFRA::MessageBox::Information(this, tr("K4604_LbWarning"), text);
    // It always returns false, so callers can return its result directly.
    return false;
}

bool TcpIp::collectExtra(IZRConfig &object)
{
    auto &cfg = static_cast<CZRNetCfg &>(object);
    // Only ports the device has and the page shows can collide.
    QVector<int> ports;
    if (cfg.GetHttpPortSupported())
        ports << cfg.GetHttpPort();
    if (cfg.GetTcpPortSupported())
        ports << cfg.GetTcpPort();
    if (showsHttpsPort())
        ports << cfg.GetHttpsPort();
    if (cfg.GetRtspSupported())
        ports << cfg.GetRtspPort();
    // A port that appears again later in the list is a conflict: for {80, 37777, 80}, position 0
    // finds 80 at position 2 and the save stops. The search starts at i + 1, so any hit is above
    // 0.
    for (int i = 0; i < ports.size(); ++i)
        if (ports.indexOf(ports.at(i), i + 1) > 0)
            return refuse(tr("K6555_PortConflicts"));

    // Interfaces are checked in order; the first fault switches to that interface and stops the
    // save.
    for (int i = 0; i < m_lans.size(); ++i) {
        const LanEdit &lan = m_lans.at(i);
        const CZRNetInterface &r = lan.record;
        // Static addressing needs a valid address and a mask whose ones come first; an empty
        // gateway is allowed.
        if (!r.HasFlag(CZRNetInterface::DhcpOn)) {
            if (!isAddress(r.GetIpAddress()))
                return refuse(tr("K6424_IPAddressIllegal"), i);
            if (!isMask(r.GetSubnetMask()))
                return refuse(tr("K9303_SubnetMaskIllegal"), i);
            if (!r.GetGateway().isEmpty() && !isAddress(r.GetGateway()))
                return refuse(tr("K6425_GatewayAddressIllegal"), i);
        }
        if (r.HasFlag(CZRNetInterface::InnerIpSupported)) {
            // An interface with an internal address must have a valid one, even under DHCP.
            if (!isAddress(lan.innerIp))
                return refuse(tr("K6424_IPAddressIllegal"), i);
            // The internal network must not be the one the interface is on.
            if (network24(r.GetIpAddress()) == network24(lan.innerIp))
                return refuse(tr("K6182_IPConfilict"), i);
        }
    }
    // The DNS fields are judged only while enabled, so values left behind under automatic DNS are
    // not checked; an empty field means no server.
    if (m_ui->MyIpAddr_DNS->isEnabled() && cfg.GetDns1Supported() && !cfg.GetDns1().isEmpty() && !isAddress(cfg.GetDns1()))
        return refuse(tr("K6426_DNSAddressIllegal"));
    if (m_ui->MyIpAddr_Secondary_DNS->isEnabled() && cfg.GetDns2Supported() && !cfg.GetDns2().isEmpty()
        && !isAddress(cfg.GetDns2()))
        return refuse(tr("K6427_StandbyDNSAddressIllegal"));
    // The checks above read the buffers, and only now are the buffers merged into the object to be
    // written; the result of the merge decides whether the save goes on.
    return applyLanEdits(cfg);
}

bool TcpIp::confirmSave(const IZRConfig &loadedObject, const IZRConfig &editedObject, bool *restarts)
{
    const auto &before = static_cast<const CZRNetCfg &>(loadedObject);
    const auto &after = static_cast<const CZRNetCfg &>(editedObject);
    // Both flags are cleared so that an earlier save cannot leave a reboot pending or a restart
    // failure reported.
    m_restartAfterWrite = false;
    m_restartFailed = false;
    bool restart = false;
    bool reconnect = false;

    // Only ports the device has are compared, which is the same set collectExtra checks for
    // conflicts.
    const bool portChanged = (after.GetRtspSupported() && after.GetRtspPort() != before.GetRtspPort())
                             || (showsHttpsPort() && after.GetHttpsPort() != before.GetHttpsPort())
                             || (after.GetHttpPortSupported() && after.GetHttpPort() != before.GetHttpPort())
                             || (after.GetTcpPortSupported() && after.GetTcpPort() != before.GetTcpPort());
    if (portChanged) {
        // Answering No to any question cancels the save before anything is written.
        if (!askYesNo(tr("K6600_ChangePortTip"), tr("K4604_LbWarning")))
            return false;
        restart = true;
    }

    // Over an IPv6 address the connection does not depend on the IPv4 settings.
    if (!ipv6Host()) {
        // Each interface is asked about separately, so two interfaces with changed addresses give
        // two questions.
        for (int i = 0; i < after.GetInterfaceCount(); ++i) {
            const CZRNetInterface was = before.GetInterface(i);
            const CZRNetInterface now = after.GetInterface(i);
            const bool dhcpNow = now.HasFlag(CZRNetInterface::DhcpOn);
            // Under static addressing, a new address or mask ends the connection; a change to the
            // gateway alone asks nothing.
            if (!dhcpNow && (now.GetIpAddress() != was.GetIpAddress() || now.GetSubnetMask() != was.GetSubnetMask())) {
                if (!askYesNo(tr("K6346_ChangeIPTip"), tr("K4604_LbWarning")))
                    return false;
                reconnect = true;
            }
            // Switching DHCP on lets the device take another address. Switching it off asks
            // nothing here unless the address or mask also changed.
            if (dhcpNow && !was.HasFlag(CZRNetInterface::DhcpOn)) {
                if (!askYesNo(tr("K6347_EnableDHCPTip"), tr("K4604_LbWarning")))
                    return false;
                reconnect = true;
            }
        }
    }

    if (showsPoe()) {
        bool poeChanged = false;
        for (int i = 0; i < after.GetInterfaceCount(); ++i)
            poeChanged = poeChanged || after.GetInterface(i).GetPoeMode() != before.GetInterface(i).GetPoeMode();
        if (poeChanged) {
            if (!askYesNo(tr("K6784_POETip"), tr("K4604_LbWarning")))
                return false;
            restart = true;
        }
    }
    // writeExtra reboots only when this is set; a reconnect alone needs no reboot.
    m_restartAfterWrite = restart;
    *restarts = restart || reconnect;
    return true;
}

int TcpIp::writeExtra(const IZRConfig &)
{
    m_restartFailed = false;
    if (!m_restartAfterWrite)
        return ZR_OK;
    // Cleared before the reboot so that a second write under the same confirmation does not reboot
    // again.
    m_restartAfterWrite = false;
    // ZR_CMD_REBOOT takes no input or output and waits up to five seconds; its code becomes the
    // write's result.
    const int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_REBOOT, nullptr, nullptr, kRestartTimeoutMs);
    // The flag makes failureText report that the settings were saved but the restart failed.
    m_restartFailed = rc != ZR_OK;
    return rc;
}

QString TcpIp::failureText(int code) const
{
    // The settings are stored, but they take effect only once the device restarts.
    if (m_restartFailed)
        return tr("K9304_SavedRestartFailed");
    return SettingsPage::failureText(code);
}

// --- IP conflict test ---------------------------------------------------------------------------

int TcpIp::testIpConflict(ZRHandle handle, const QString &address)
{
    CZRTestIPConflict test;
    test.setCheckConflictIP(address);
    // Input and output are the same object; the device writes its answer into it.
    if (ZRDeviceIoControl(handle, ZR_CMD_TEST_IP_CONFLICT, &test, &test, kConflictTestTimeoutMs) != ZR_OK)
        return -1;
    // Any nonzero result counts as a conflict.
    return test.GetResult() != 0 ? 1 : 0;
}

void TcpIp::on_btn_checked_clicked()
{
    const ZRHandle handle = deviceHandle();
    // Tests the address as it is currently typed in the field, which may differ from the saved
    // one.
    const QString address = m_ui->MyIpAddr_IP_Addr->text();
    // The handle and address are copied into the lambda, so the worker reads nothing from the
    // page.
    auto *busy = INFRA::BusyLoading::animate(window(), this, [handle, address] { return testIpConflict(handle, address); });
    connect(busy, &INFRA::BusyLoading::returned, this, &TcpIp::showConflictResult);
}

void TcpIp::showConflictResult(int result)
{
    // -1 means the exchange itself failed, and that is reported apart from the conflict answer.
    if (result < 0)
        INFRA::MessageBox::Information(this, tr("K2356_Fail"), tr("K6404_OperationFail"));
    else
        INFRA::MessageBox::Information(this, tr("K8699_IPConflictTest"),
                                       result > 0 ? tr("K6809_Conflict") : tr("K6810_NoConflict"));
    // Emitted after the message has been shown.
    emit conflictTestShown(result);
}
