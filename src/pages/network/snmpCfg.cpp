/*
 * SNMP settings page. The combos hold the security levels and algorithms as item data, and each
 * field is bound to a CZRSnmpCfg getter and setter. showVersions enables only the fields that the
 * checked versions and the chosen security level use; it runs after each fill, each version toggle
 * and each level change. collectExtra refuses a save with an empty community or security name, or
 * a password shorter than MinPasswordLength for the chosen level; it reports the first problem and
 * focuses that field.
 */
#include "pages/network/snmpCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRNetServices.h"
#include "ui_snmpCfg.h"

snmpCfg::snmpCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::snmpCfg>())
{
    m_ui->setupUi(this);
    using S = CZRSnmpCfg;
    const int text = S::MaxTextLength;
    // The bound combos store the item data, so the display text can be translated while the saved
    // value is the enum.
    m_ui->cb_safegrade->addItem(tr("snmp.no_auth_no_priv"), S::NoAuthNoPriv);
    m_ui->cb_safegrade->addItem(tr("snmp.auth_no_priv"), S::AuthNoPriv);
    m_ui->cb_safegrade->addItem(tr("snmp.auth_priv"), S::AuthPriv);
    // Protocol names, the same in every language.
    m_ui->cb_safelevel->addItem(QStringLiteral("MD5"), S::Md5);
    m_ui->cb_safelevel->addItem(QStringLiteral("SHA"), S::Sha);
    m_ui->cb_keyAlgorithm->addItem(QStringLiteral("DES"), S::Des);
    m_ui->cb_keyAlgorithm->addItem(QStringLiteral("AES"), S::Aes);

    setObject<S>(ZR_CMD_GET_SNMP, ZR_CMD_SET_SNMP);
    bind(m_ui->cb_startsnmpv1, &S::GetV1Enabled, &S::SetV1Enabled);
    bind(m_ui->cb_startsnmpv2, &S::GetV2Enabled, &S::SetV2Enabled);
    bindText(m_ui->lineEdit_readCommunity, &S::GetReadCommunity, &S::SetReadCommunity, text);
    bindText(m_ui->lineEdit_writeCommunity, &S::GetWriteCommunity, &S::SetWriteCommunity, text);
    bindAddress(m_ui->ip_trapAddress, &S::GetTrapAddress, &S::SetTrapAddress);
    bindNumber(m_ui->lineEdit_trapPort, &S::GetTrapPort, &S::SetTrapPort, S::TrapPortRange);
    bindText(m_ui->lineEdit_trapCommunity, &S::GetTrapCommunity, &S::SetTrapCommunity, text);
    bind(m_ui->cb_startsnmpv3, &S::GetV3Enabled, &S::SetV3Enabled);
    bindText(m_ui->lineEdit_readName, &S::GetReadSecurityName, &S::SetReadSecurityName, text);
    bindText(m_ui->lineEdit_writeName, &S::GetWriteSecurityName, &S::SetWriteSecurityName, text);
    bind(m_ui->cb_safegrade, &S::GetSecurityLevel, &S::SetSecurityLevel);
    bind(m_ui->cb_safelevel, &S::GetAuthAlgorithm, &S::SetAuthAlgorithm);
    bindText(m_ui->lineEdit_authPassword, &S::GetAuthPassword, &S::SetAuthPassword, text);
    bind(m_ui->cb_keyAlgorithm, &S::GetKeyAlgorithm, &S::SetKeyAlgorithm);
    bindText(m_ui->lineEdit_keyPassword, &S::GetKeyPassword, &S::SetKeyPassword, text);
    // Only the service port has a range label; the trap port is checked against its range without
    // one.
    bindNumber(m_ui->lineEdit_port, &S::GetPort, &S::SetPort, S::PortRange, m_ui->label_portRange);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);

    // Each version checkbox and the level combo re-run showVersions, so the dependent fields
    // follow every change.
    for (QCheckBox *box : {m_ui->cb_startsnmpv1, m_ui->cb_startsnmpv2, m_ui->cb_startsnmpv3})
        connect(box, &QCheckBox::toggled, this, &snmpCfg::showVersions);
    connect(m_ui->cb_safegrade, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &snmpCfg::showVersions);
}

snmpCfg::~snmpCfg() = default;

void snmpCfg::afterFill(const IZRConfig &)
{
    showVersions();
}

void snmpCfg::showVersions()
{
    // Editing is inferred from cb_startsnmpv1 being enabled; outside editing, every dependent
    // field is disabled.
    const bool editing = m_ui->cb_startsnmpv1->isEnabled();
    const bool v12 = editing && (m_ui->cb_startsnmpv1->isChecked() || m_ui->cb_startsnmpv2->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->lineEdit_readCommunity, m_ui->lineEdit_writeCommunity,
                                                       m_ui->ip_trapAddress, m_ui->lineEdit_trapPort,
                                                       m_ui->lineEdit_trapCommunity})
        w->setEnabled(v12);
    const bool v3 = editing && m_ui->cb_startsnmpv3->isChecked();
    // The level comes from the combo's item data, so the enabling follows the selection even
    // before it is saved.
    const int level = m_ui->cb_safegrade->currentData().toInt();
    for (QWidget *w : {m_ui->lineEdit_readName, m_ui->lineEdit_writeName})
        w->setEnabled(v3);
    m_ui->cb_safegrade->setEnabled(v3);
    // The authentication and key fields each follow what LevelAuthenticates and LevelEncrypts say
    // for the chosen level, and both also need version 3 checked.
    const bool authenticates = v3 && CZRSnmpCfg::LevelAuthenticates(level);
    m_ui->cb_safelevel->setEnabled(authenticates);
    m_ui->lineEdit_authPassword->setEnabled(authenticates);
    const bool encrypts = v3 && CZRSnmpCfg::LevelEncrypts(level);
    m_ui->cb_keyAlgorithm->setEnabled(encrypts);
    m_ui->lineEdit_keyPassword->setEnabled(encrypts);
}

bool snmpCfg::collectExtra(IZRConfig &cfg)
{
    // The flags and passwords are read from the collected cfg, but the communities and names are
    // read from the edits' text.
    const auto &snmp = static_cast<const CZRSnmpCfg &>(cfg);
    QLineEdit *problem = nullptr;
    QString text;
    if (snmp.GetV1Enabled() || snmp.GetV2Enabled()) {
        // The read community is checked before the write community; only the first empty one is
        // reported.
        for (QLineEdit *edit : {m_ui->lineEdit_readCommunity, m_ui->lineEdit_writeCommunity})
            if (!problem && edit->text().isEmpty())
                problem = edit, text = tr("K6638_CannotBeNull");
    }
    if (!problem && snmp.GetV3Enabled()) {
        // The passwords the chosen security level uses.
        const int level = snmp.GetSecurityLevel();
        const int minimum = CZRSnmpCfg::MinPasswordLength;
        // The authentication password is checked before the key password, and only one of them is
        // reported. Length is measured in characters of the secret's text.
        if (CZRSnmpCfg::LevelAuthenticates(level) && snmp.GetAuthPassword().text().size() < minimum)
            problem = m_ui->lineEdit_authPassword;
        else if (CZRSnmpCfg::LevelEncrypts(level) && snmp.GetKeyPassword().text().size() < minimum)
            problem = m_ui->lineEdit_keyPassword;
        if (problem)
            text = tr("K6637_PasswordLengthMustGreaterThan7");
        // The security names are checked only when no password problem was found.
        for (QLineEdit *edit : {m_ui->lineEdit_readName, m_ui->lineEdit_writeName})
            if (!problem && edit->text().isEmpty())
                problem = edit, text = tr("K6638_CannotBeNull");
    }
    if (!problem)
        return true;
    showNote(noteLabel(), text);
    // Focus goes to the reported field, so the operator lands on the edit that needs changing.
    problem->setFocus();
    return false;
}
