#include "pages/network/FTPcfg.h"

#include "editors/CopyToChannels.h"
#include "editors/PeriodRowsEditor.h"
#include "infra/MessageBox.h"
#include "pages/network/ChannelDaySchedule.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "ui_FTPcfg.h"

namespace {
// What a directory name must not contain (the tip lists them for the operator).
const QString FtpForbiddenCharacters = QStringLiteral("\\/:*?\"<>|");

bool isFtpDirectoryName(const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 32 || FtpForbiddenCharacters.contains(c))
            return false;
    return true;
}
} // namespace

template<typename G, typename S>
FieldAccess FTPcfg::entryAccess(G (CZRFtpServerInfo::*get)() const, void (CZRFtpServerInfo::*set)(S))
{
    using Value = std::decay_t<S>;
    return FieldAccess{[this, get](const IZRConfig &cfg) {
                           const auto *ftp = zrconfig_cast<CZRFtpCfg>(&cfg);
                           const CZRFtpServerInfo *e = ftp ? ftp->FindFtp(m_type) : nullptr;
                           return e ? FieldValue::to((e->*get)()) : QVariant();
                       },
                       [this, set](IZRConfig &cfg, const QVariant &v) {
                           auto *ftp = zrconfig_cast<CZRFtpCfg>(&cfg);
                           if (CZRFtpServerInfo *e = ftp ? ftp->FindFtp(m_type) : nullptr)
                               (e->*set)(FieldValue::from<Value>(v));
                       }};
}

FTPcfg::FTPcfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::FTPcfg>())
{
    m_ui->setupUi(this);
    using F = CZRFtpServerInfo;
    const int text = F::MaxTextLength;
    {
        const QSignalBlocker block(m_ui->comboBox_Type);
        m_ui->comboBox_Type->addItem(tr("K6377_RecordFTP"), F::Record);
        m_ui->comboBox_Type->addItem(tr("K6378_PictureFTP"), F::Picture);
    }
    setObject<CZRFtpCfg>(ZR_CMD_GET_FTP, ZR_CMD_SET_FTP);
    bindCheck(m_ui->checkBox_FTP, entryAccess(&F::GetEnabled, &F::SetEnabled));
    bindText(m_ui->lineEdit_Server, entryAccess(&F::GetServer, &F::SetServer), text, false);
    bindNumber(m_ui->lineEdit_Port, entryAccess(&F::GetPort, &F::SetPort), F::PortRange, m_ui->label_PortRange);
    bindCheck(m_ui->checkBox_Anonymity, entryAccess(&F::GetAnonymous, &F::SetAnonymous));
    bindText(m_ui->lineEdit_UserName, entryAccess(&F::GetUserName, &F::SetUserName), text, false);
    bindText(m_ui->lineEdit_Password, entryAccess(&F::GetPassword, &F::SetPassword), text, false);
    bindText(m_ui->lineEdit_Directory, entryAccess(&F::GetDirectory, &F::SetDirectory), text, false);
    bindNumber(m_ui->lineEdit_FileLength, entryAccess(&F::GetFileLength, &F::SetFileLength), F::FileLengthRange,
               m_ui->label_FileLengthRange);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);

    m_schedule = new ChannelDaySchedule(m_ui->widget_Schedule, m_ui->comboBox_Channel, m_ui->comboBox_Week,
                                        (1u << ZRDEFENSE_NORMAL) | (1u << ZRDEFENSE_MOTION) | (1u << ZRDEFENSE_ALARM));
    connect(m_schedule, &ChannelDaySchedule::edited, this, &FTPcfg::updateModified);
}

FTPcfg::~FTPcfg() = default;

// --- load --------------------------------------------------------------------------------------

bool FTPcfg::editable(const IZRConfig &cfg) const
{
    return static_cast<const CZRFtpCfg &>(cfg).GetFtpCount() > 0;
}

void FTPcfg::beforeFill(const IZRConfig &cfg)
{
    // The type shown stays while the device has a server for it.
    const auto &ftp = static_cast<const CZRFtpCfg &>(cfg);
    if (!ftp.FindFtp(m_type) && ftp.GetFtpCount() > 0)
        m_type = ftp.GetFtp(0)->GetUploadType();
    const QSignalBlocker block(m_ui->comboBox_Type);
    PageForm::selectData(m_ui->comboBox_Type, m_type);
}

void FTPcfg::afterFill(const IZRConfig &cfg)
{
    if (!m_switching) {
        m_draft = static_cast<const CZRFtpCfg &>(cfg);
        m_draftLoaded = true;
        m_schedule->setSchedules(&m_draft);
    }
    showAccount();
}

void FTPcfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->groupBox_Schedule), static_cast<QWidget *>(m_ui->comboBox_Type),
                       static_cast<QWidget *>(m_ui->pushButton_Test)})
        w->setEnabled(enabled);
    showAccount();
}

void FTPcfg::on_checkBox_Anonymity_toggled(bool)
{
    showAccount();
}

void FTPcfg::showAccount()
{
    // An anonymous login has no account; what was stored for it stays as it was.
    const bool account = m_ui->checkBox_FTP->isEnabled() && !m_ui->checkBox_Anonymity->isChecked();
    m_ui->lineEdit_UserName->setEnabled(account);
    m_ui->lineEdit_Password->setEnabled(account);
}

void FTPcfg::readShownEntry(CZRFtpCfg &cfg) const
{
    for (BoundField *f : activeFields()) {
        QVariant v;
        if (f->read(&v))
            f->storeIn(cfg, v);
    }
}

void FTPcfg::on_comboBox_Type_currentIndexChanged(int)
{
    const int type = m_ui->comboBox_Type->currentData().toInt();
    if (!m_draftLoaded || type == m_type || !m_draft.FindFtp(type))
        return;
    // The entry shown waits in the draft; the other one is shown as last edited. The fields take
    // the device's values of the new type first, so that what counts as changed is measured
    // against the device and not against the draft.
    readShownEntry(m_draft);
    m_type = type;
    m_switching = true;
    fill(*object());
    for (BoundField *f : activeFields()) {
        const QSignalBlocker block(f->widget());
        f->show(f->valueIn(m_draft));
    }
    m_switching = false;
    showAccount();
    updateModified();
}

bool FTPcfg::hasPendingEdits() const
{
    const auto *loaded = zrconfig_cast<CZRFtpCfg>(object());
    if (!loaded || !m_draftLoaded)
        return false;
    if (m_schedule->rowsTouched() || !(static_cast<const ZRChannelSchedules &>(m_draft) == *loaded))
        return true;
    // Every entry against the device's: the one shown as typed now, the others as they wait in
    // the draft. The fields' own baseline is the draft once the type has changed, so it alone
    // would miss an edit made before the operator switched away and back.
    CZRFtpCfg typed = m_draft;
    readShownEntry(typed);
    for (int i = 0; i < typed.GetFtpCount(); ++i) {
        const CZRFtpServerInfo *e = typed.GetFtp(i);
        if (!loaded->GetFtp(i) || *e != *loaded->GetFtp(i))
            return true;
    }
    return false;
}

// --- save --------------------------------------------------------------------------------------

bool FTPcfg::collectExtra(IZRConfig &cfg)
{
    auto &ftp = static_cast<CZRFtpCfg &>(cfg);
    if (!m_draftLoaded)
        return false;
    for (int i = 0; i < m_draft.GetFtpCount(); ++i) {
        const CZRFtpServerInfo &e = *m_draft.GetFtp(i);
        const CZRFtpServerInfo &checked = e.GetUploadType() == m_type && ftp.FindFtp(m_type) ? *ftp.FindFtp(m_type) : e;
        if (!isFtpDirectoryName(checked.GetDirectory())) {
            if (e.GetUploadType() != m_type) {
                const QSignalBlocker block(m_ui->comboBox_Type);
                PageForm::selectData(m_ui->comboBox_Type, e.GetUploadType());
                on_comboBox_Type_currentIndexChanged(m_ui->comboBox_Type->currentIndex());
            }
            showNote(noteLabel(), tr("K6477_FilenameContainTip"));
            m_ui->lineEdit_Directory->setFocus();
            return false;
        }
        if (checked.GetEnabled() && checked.GetServer().trimmed().isEmpty()) {
            showNote(noteLabel(), tr("K6638_CannotBeNull"));
            if (e.GetUploadType() == m_type)
                m_ui->lineEdit_Server->setFocus();
            return false;
        }
    }
    if (!m_schedule->commit())
        return false;
    // The shown entry as typed; the other entries and the spans as they wait in the draft.
    CZRFtpCfg merged = m_draft;
    if (CZRFtpServerInfo *shown = merged.FindFtp(m_type))
        if (const CZRFtpServerInfo *typed = ftp.FindFtp(m_type))
            *shown = *typed;
    ftp = merged;
    return true;
}

// --- copy and test -----------------------------------------------------------------------------

void FTPcfg::on_pushButton_Copy_clicked()
{
    if (!m_draftLoaded || !m_schedule->commit())
        return;
    const int source = m_schedule->channel();
    const CZRAlarmScheduleCfg *from = m_draft.GetSchedule(source);
    if (!from)
        return;
    // Channels whose days hold other slot counts cannot take these spans.
    QVector<int> excluded;
    for (int c = 0; c < m_draft.GetScheduleCount(); ++c)
        if (!m_draft.GetSchedule(c)->HasSameSlots(*from))
            excluded << c;
    const CZRAlarmScheduleCfg spans = *from;
    const QVector<int> targets = CopyToChannels::chooseChannels(this, m_draft.GetScheduleCount(), source, excluded);
    for (int c : targets)
        if (CZRAlarmScheduleCfg *to = m_draft.GetSchedule(c))
            *to = spans;
    updateModified();
}

void FTPcfg::on_pushButton_Test_clicked()
{
    const CZRFtpServerInfo *drafted = m_draftLoaded ? m_draft.FindFtp(m_type) : nullptr;
    if (!deviceHandle() || !drafted) {
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6310_FTPServerUnavailable"));
        return;
    }
    // The server as typed now, so that it can be tried before it is saved.
    CZRFtpCfg typed = m_draft;
    readShownEntry(typed);
    CZRFtpServerInfo entry = *typed.FindFtp(m_type);
    const char *key = QT_TR_NOOP("K6310_FTPServerUnavailable");
    switch (ZRDeviceIoControl(deviceHandle(), ZR_CMD_FTP_TEST, &entry, nullptr, 5000)) {
    case CZRFtpServerInfo::Available: key = QT_TR_NOOP("K6309_FTPServerAvailable"); break;
    case CZRFtpServerInfo::ConnectFailed: key = QT_TR_NOOP("K6259_ServerConnectionFails"); break;
    case CZRFtpServerInfo::LoginFailed: key = QT_TR_NOOP("K6311_UserPwderror!"); break;
    default: break;
    }
    INFRA::MessageBox::Information(this, tr("K4705_Message"), tr(key));
}
