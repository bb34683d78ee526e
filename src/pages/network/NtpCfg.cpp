/*
 * The NTP page binds the switch, the selected server id, two host edits, the port and the
 * interval. beforeFill picks the single-host layout or the list layout and rebuilds the list from
 * the device's entries; the host edits reach their entry by id through ntpHostAccess. A save
 * checks the host only when it is typed, and the default button writes factory timing at once and
 * then reloads.
 */
#include "pages/network/NtpCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRNetServices.h"
#include "ui_NtpCfg.h"

namespace {

// The host of the entry with that id; a missing entry has none and takes none.
FieldAccess ntpHostAccess(std::function<int(const CZRNtpCfg &)> idOf)
{
    // Without a matching entry the getter yields an invalid QVariant and the setter stores
    // nothing.
    return FieldAccess{[idOf](const IZRConfig &cfg) {
                           const auto *ntp = zrconfig_cast<CZRNtpCfg>(&cfg);
                           const CZRNtpInfo *info = ntp ? ntp->FindNtp(idOf(*ntp)) : nullptr;
                           return info ? QVariant(info->host) : QVariant();
                       },
                       [idOf](IZRConfig &cfg, const QVariant &v) {
                           auto *ntp = zrconfig_cast<CZRNtpCfg>(&cfg);
                           if (CZRNtpInfo *info = ntp ? ntp->FindNtp(idOf(*ntp)) : nullptr)
                               info->SetDomainName(v.toString());
                       }};
}

// Returns -1 whenever the count is not exactly one, so with several servers lineEdit_Host is tied
// to id -1.
int onlyServerId(const CZRNtpCfg &cfg)
{
    const CZRNtpInfo *only = cfg.GetNtpCount() == 1 ? cfg.GetNtp(0) : nullptr;
    return only ? only->id : -1;
}

// Accepts 32 to 126, so a space passes while control characters and non-ASCII text fail.
bool isPrintableAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return true;
}

} // namespace

NtpCfg::NtpCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::NtpCfg>())
{
    m_ui->setupUi(this);
    using N = CZRNtpCfg;
    setObject<N>(ZR_CMD_GET_NTP, ZR_CMD_SET_NTP);
    bind(m_ui->cb_enable, &N::GetEnabled, &N::SetEnabled);
    bind(m_ui->comboBox_Host, &N::GetCurNtp, &N::SetCurNtp);
    // lineEdit_Host follows the single server's host; lineEdit_Custom follows the custom entry
    // wherever it sits in the list.
    bindText(m_ui->lineEdit_Host, ntpHostAccess(onlyServerId), N::MaxHostLength, false, TextLimit::Characters);
    bindText(m_ui->lineEdit_Custom, ntpHostAccess([](const N &) { return CZRNtpInfo::CustomId; }), N::MaxHostLength,
             false, TextLimit::Characters);
    bindNumber(m_ui->lineEdit_Port, &N::GetPort, &N::SetPort, N::PortRange, m_ui->label_portRange);
    bindNumber(m_ui->lineEdit_Interval, &N::GetInterval, &N::SetInterval, N::IntervalRange);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
}

NtpCfg::~NtpCfg() = default;

void NtpCfg::beforeFill(const IZRConfig &cfg)
{
    const auto &ntp = static_cast<const CZRNtpCfg &>(cfg);
    // One server: its host alone. Several: the list, and the custom host when the list has one.
    const bool single = ntp.GetNtpCount() == 1;
    m_ui->label_host->setVisible(single);
    m_ui->lineEdit_Host->setVisible(single);
    m_ui->label_server->setVisible(!single);
    m_ui->comboBox_Host->setVisible(!single);
    // The custom edit appears only in the list layout, and only when the list holds a custom
    // entry.
    m_ui->lineEdit_Custom->setVisible(!single && ntp.FindNtp(CZRNtpInfo::CustomId));

    // Blocked so that clearing and refilling do not run the handler with passing indexes;
    // afterFill runs it once the fill is done.
    const QSignalBlocker blocker(m_ui->comboBox_Host);
    m_ui->comboBox_Host->clear();
    if (single)
        return;
    for (int i = 0; i < ntp.GetNtpCount(); ++i) {
        const CZRNtpInfo *info = ntp.GetNtp(i);
        // The custom entry is labelled with a text, the others with their host cut to
        // MaxDeviceHostLength; each item's data is the entry id.
        m_ui->comboBox_Host->addItem(info->id == CZRNtpInfo::CustomId ? tr("K6316_Custom")
                                                                      : info->host.left(CZRNtpCfg::MaxDeviceHostLength),
                                     info->id);
    }
}

void NtpCfg::afterFill(const IZRConfig &)
{
    on_comboBox_Host_currentIndexChanged(m_ui->comboBox_Host->currentIndex());
}

void NtpCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    m_ui->pushButton_Default->setEnabled(enabled);
}

void NtpCfg::on_comboBox_Host_currentIndexChanged(int index)
{
    // The index test keeps -1, an empty list in the single layout, from ever counting as custom.
    const bool custom = m_ui->comboBox_Host->itemData(index).toInt() == CZRNtpInfo::CustomId && index >= 0;
    m_ui->lineEdit_Custom->setEnabled(custom && m_ui->comboBox_Host->isEnabled());
}

bool NtpCfg::collectExtra(IZRConfig &cfg)
{
    const auto &ntp = static_cast<const CZRNtpCfg &>(cfg);
    // With one server the host to check is its own; with several it is the custom entry's, and
    // only when that entry is selected. A listed preset passes untested.
    const int inUse = ntp.GetNtpCount() == 1 ? onlyServerId(ntp) : ntp.GetCurNtp();
    const bool typed = ntp.GetNtpCount() == 1 || inUse == CZRNtpInfo::CustomId;
    const CZRNtpInfo *server = typed ? ntp.FindNtp(inUse) : nullptr;
    if (!server)
        return true;
    QLineEdit *edit = ntp.GetNtpCount() == 1 ? m_ui->lineEdit_Host : m_ui->lineEdit_Custom;
    QString problem;
    // A blank host after trimming gets one note; otherwise any character outside printable ASCII
    // gets the other.
    if (server->host.trimmed().isEmpty())
        problem = tr("K6638_CannotBeNull");
    else if (!isPrintableAscii(server->host))
        problem = tr("K6562_EnterNumbersEnglishTip");
    if (problem.isEmpty())
        return true;
    showNote(noteLabel(), problem);
    edit->setFocus();
    return false;
}

void NtpCfg::on_pushButton_Default_clicked()
{
    if (!object())
        return;
    // The factory timing, written at once; the server becomes the first of the list (a single
    // server stays the one it is).
    CZRNtpCfg defaults = loaded<CZRNtpCfg>();
    defaults.SetPort(CZRNtpCfg::DefaultPort);
    defaults.SetInterval(CZRNtpCfg::DefaultInterval);
    defaults.SetEnabled(false);
    // With an empty list the current server stays as it was.
    if (const CZRNtpInfo *first = defaults.GetNtp(0))
        defaults.SetCurNtp(first->id);
    // initData reloads the page and may replace the note, so the text writeObject left there is
    // saved and shown again.
    if (writeObject(ZR_CMD_SET_NTP, defaults, noteLabel())) {
        const QString said = noteLabel()->text();
        initData();
        showNote(noteLabel(), said);
    }
}
