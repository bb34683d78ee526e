/*
 * Edits the storage mode and each channel's disk group or quotas on a working copy, m_edit, taken
 * from the loaded record in afterFill. beforeFill builds the mode, group and channel lists from
 * what the device offers, with signals blocked. afterFill then runs the slots by hand to show the
 * first state. Group and quota edits go into m_edit as they are made, and collectExtra copies
 * m_edit into the record to write after refusing any out-of-range typed quota.
 */
#include "pages/storage/HDDAdvanceCfg.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCommands.h"
#include "ui_HDDAdvanceCfg.h"

#include <QDoubleValidator>
#include <QIntValidator>

#include <cmath>

namespace {

using A = CZRHDDAdvancedCfg;
constexpr quint64 kMBPerGB = 1024;
// The largest quota a channel's 32-bit MB field holds, in GB.
constexpr double kMaxQuotaGB = 4194303.0;

QDoubleValidator *gbValidator(QLineEdit *edit)
{
    auto *v = new QDoubleValidator(0, kMaxQuotaGB, 2, edit);
    v->setNotation(QDoubleValidator::StandardNotation);
    v->setLocale(QLocale::c());
    return v;
}

bool acceptable(const QLineEdit *edit)
{
    QString text = edit->text();
    int pos = 0;
    // Intermediate input, such as an empty field, is not acceptable, and an edit with no validator
    // never is.
    return edit->validator() && edit->validator()->validate(text, pos) == QValidator::Acceptable;
}

} // namespace

QString HDDAdvanceCfg::gbText(quint64 mb)
{
    // Whole GB as they are, the rest with two decimals: the device's value is kept unless the
    // operator types another number, so the rounding never reaches the device.
    if (mb % kMBPerGB == 0)
        return QString::number(mb / kMBPerGB);
    // For example, 1536 MB gives "1.50" and 2048 MB gives "2".
    return QString::number(double(mb) / kMBPerGB, 'f', 2);
}

HDDAdvanceCfg::HDDAdvanceCfg(QWidget *parent) : SettingsPage(parent), m_ui(std::make_unique<Ui::HDDAdvanceCfg>())
{
    m_ui->setupUi(this);
    m_ui->lineEdit_rec->setValidator(gbValidator(m_ui->lineEdit_rec));
    m_ui->lineEdit_pic->setValidator(gbValidator(m_ui->lineEdit_pic));
    m_ui->lineEdit_rec_2->setValidator(
        new QIntValidator(A::QuotaDaysRange.min, A::QuotaDaysRange.max, m_ui->lineEdit_rec_2));
    setObject<A>(ZR_CMD_GET_HDDADVANCED, ZR_CMD_SET_HDDADVANCED);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
}

HDDAdvanceCfg::~HDDAdvanceCfg() = default;

void HDDAdvanceCfg::beforeFill(const IZRConfig &cfg)
{
    const auto &adv = static_cast<const A &>(cfg);
    const QSignalBlocker blockMode(m_ui->cb_mode);
    m_ui->cb_mode->clear();
    if (adv.GetOfferedGroups() > 0)
        m_ui->cb_mode->addItem(tr("K6503_Group"), int(A::ModeGroup));
    if (adv.GetModeAbility() & A::AbilityCapacityQuota)
        m_ui->cb_mode->addItem(tr("K6530_Quota(Capacity)"), int(A::ModeCapacityQuota));
    if (adv.GetModeAbility() & A::AbilityTimeQuota)
        m_ui->cb_mode->addItem(tr("K6531_Quota(Time)"), int(A::ModeTimeQuota));

    const QSignalBlocker blockGroups(m_ui->cb_diskpack);
    m_ui->cb_diskpack->clear();
    for (int g = 1; g <= qMin(adv.GetOfferedGroups(), int(CZRHDDCfg::MaxGroups)); ++g)
        m_ui->cb_diskpack->addItem(QString::number(g), g);
    for (QComboBox *channels : {m_ui->cb_channel, m_ui->cb_channel_2}) {
        const QSignalBlocker block(channels);
        // The shown channel stays if it is still in range after a reload; otherwise the first
        // channel is shown, or none for an empty list.
        const int shown = channels->currentIndex();
        channels->clear();
        for (int ch = 0; ch < adv.GetChannelCount(); ++ch)
            channels->addItem(QString::number(ch + 1), ch);
        channels->setCurrentIndex(shown >= 0 && shown < channels->count() ? shown : (channels->count() ? 0 : -1));
    }
}

void HDDAdvanceCfg::afterFill(const IZRConfig &cfg)
{
    // m_edit must be set before the slots below, because they all read it.
    m_edit = static_cast<const A &>(cfg);
    {
        const QSignalBlocker block(m_ui->cb_mode);
        // A mode the device does not offer shows no selection and stays as it is.
        m_ui->cb_mode->setCurrentIndex(m_ui->cb_mode->findData(m_edit.GetStorageMode()));
    }
    // Unchecking "all channels" on every load makes the group box show each channel's own group
    // again.
    m_ui->cb_all->setChecked(false);
    m_ui->cb_channel->setEnabled(true);
    on_cb_mode_currentIndexChanged(m_ui->cb_mode->currentIndex());
    on_cb_channel_currentIndexChanged(m_ui->cb_channel->currentIndex());
    showQuotas();
}

int HDDAdvanceCfg::shownMode() const
{
    // Without a selection the device's own mode is used, so a mode the list does not offer is
    // written back unchanged.
    return m_ui->cb_mode->currentIndex() < 0 ? m_edit.GetStorageMode() : m_ui->cb_mode->currentData().toInt();
}

void HDDAdvanceCfg::on_cb_mode_currentIndexChanged(int)
{
    // With no selection, both the group box and the quota box are hidden.
    const int mode = m_ui->cb_mode->currentIndex() < 0 ? -1 : shownMode();
    m_ui->groupBox_group->setVisible(mode == A::ModeGroup);
    m_ui->groupBox_quota->setVisible(mode == A::ModeCapacityQuota || mode == A::ModeTimeQuota);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_rec), static_cast<QWidget *>(m_ui->lineEdit_rec),
                       static_cast<QWidget *>(m_ui->label_pic), static_cast<QWidget *>(m_ui->lineEdit_pic),
                       static_cast<QWidget *>(m_ui->label_freeName), static_cast<QWidget *>(m_ui->label_free)})
        w->setVisible(mode == A::ModeCapacityQuota);
    m_ui->label_rec_2->setVisible(mode == A::ModeTimeQuota);
    m_ui->lineEdit_rec_2->setVisible(mode == A::ModeTimeQuota);
    updateModified();
}

void HDDAdvanceCfg::on_cb_channel_currentIndexChanged(int)
{
    const CZRHDDChannelInfo *info = m_edit.GetHddChannelInfo(m_ui->cb_channel->currentData().toInt());
    // The signal is blocked so that showing a channel's group is not written back as an edit
    // through on_cb_diskpack_currentIndexChanged.
    const QSignalBlocker block(m_ui->cb_diskpack);
    // Only the channel's first group is shown. Nothing is selected when the channel has no group
    // or its first group is not in the list.
    m_ui->cb_diskpack->setCurrentIndex(info && info->GetDiskGrpCount() ? m_ui->cb_diskpack->findData(info->GetDiskGrp(0))
                                                                       : -1);
}

void HDDAdvanceCfg::on_cb_all_clicked(bool checked)
{
    // All channels take the chosen group at Save; unchecked, each channel shows its own again.
    m_ui->cb_channel->setEnabled(!checked);
    if (!checked)
        on_cb_channel_currentIndexChanged(m_ui->cb_channel->currentIndex());
    updateModified();
}

int HDDAdvanceCfg::groupForAll() const
{
    // Group numbers start at 1, so 0 means there is no group for all channels.
    return shownMode() == A::ModeGroup && m_ui->cb_all->isChecked() && m_ui->cb_diskpack->currentIndex() >= 0
               ? m_ui->cb_diskpack->currentData().toInt()
               : 0;
}

void HDDAdvanceCfg::on_cb_diskpack_currentIndexChanged(int index)
{
    // With "all channels" checked, the group is applied to every channel at Save through
    // groupForAll, not stored per channel.
    if (index < 0 || m_ui->cb_all->isChecked()) {
        updateModified();
        return;
    }
    if (CZRHDDChannelInfo *info = m_edit.GetHddChannelInfo(m_ui->cb_channel->currentData().toInt()))
        info->groups = {m_ui->cb_diskpack->itemData(index).toInt()};
    updateModified();
}

void HDDAdvanceCfg::on_cb_channel_2_currentIndexChanged(int)
{
    showQuotas();
}

void HDDAdvanceCfg::showQuotas()
{
    const CZRHDDChannelInfo *info = m_edit.GetHddChannelInfo(m_ui->cb_channel_2->currentData().toInt());
    m_ui->lineEdit_rec->setText(info ? gbText(info->recordQuota) : QString());
    m_ui->lineEdit_pic->setText(info ? gbText(info->pictureQuota) : QString());
    m_ui->lineEdit_rec_2->setText(info ? QString::number(info->quotaDays) : QString());
    for (QLineEdit *edit : {m_ui->lineEdit_rec, m_ui->lineEdit_pic, m_ui->lineEdit_rec_2})
        m_shownText[edit] = edit->text();
    showFree();
}

qint64 HDDAdvanceCfg::freeMB() const
{
    qint64 free = qint64(m_edit.GetTotalCapacityMB());
    for (int ch = 0; ch < m_edit.GetChannelCount(); ++ch) {
        const CZRHDDChannelInfo *info = m_edit.GetHddChannelInfo(ch);
        // The sum is taken in 64 bits so the 32-bit quotas cannot wrap. For example, 10240 MB of
        // capacity with quotas of 4096 and 8192 gives -2048.
        free -= qint64(info->recordQuota) + qint64(info->pictureQuota);
    }
    return free;
}

void HDDAdvanceCfg::showFree()
{
    const qint64 free = freeMB();
    // gbText takes an unsigned value, so the sign is added by hand: -2048 MB shows as "-2GB".
    const QString gb = free < 0 ? QStringLiteral("-") + gbText(quint64(-free)) : gbText(quint64(free));
    m_ui->label_free->setText(QStringLiteral("%1GB").arg(gb));
}

void HDDAdvanceCfg::takeQuota(QLineEdit *edit, uint32_t CZRHDDChannelInfo::*quota)
{
    CZRHDDChannelInfo *info = m_edit.GetHddChannelInfo(m_ui->cb_channel_2->currentData().toInt());
    // Only a number the operator typed changes the quota; an unfinished one is refused at Save.
    if (!info || edit->text() == m_shownText.value(edit) || !acceptable(edit))
        return;
    m_shownText[edit] = edit->text();
    const uint32_t before = info->*quota;
    // For example, "1.5" GB becomes 1536 MB, and the clamp keeps the value inside the 32-bit
    // field.
    const double mb = std::round(QLocale::c().toDouble(edit->text()) * kMBPerGB);
    info->*quota = uint32_t(qBound(0.0, mb, double(0xFFFFFFFFu)));
    // freeMB counts every channel, so a quota is refused when the total would exceed the capacity,
    // even if this channel's quota is small.
    if (freeMB() < 0) {
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6519_TotalQuotaLargerTip"));
        info->*quota = 0;
        edit->setText(QStringLiteral("0"));
        // The "0" is recorded as shown, so it is not taken again as a typed change.
        m_shownText[edit] = edit->text();
    }
    showFree();
    // Only a real change of the stored quota marks the page as modified.
    if (info->*quota != before)
        updateModified();
}

void HDDAdvanceCfg::on_lineEdit_rec_editingFinished()
{
    takeQuota(m_ui->lineEdit_rec, &CZRHDDChannelInfo::recordQuota);
}

void HDDAdvanceCfg::on_lineEdit_pic_editingFinished()
{
    takeQuota(m_ui->lineEdit_pic, &CZRHDDChannelInfo::pictureQuota);
}

void HDDAdvanceCfg::on_lineEdit_rec_2_editingFinished()
{
    CZRHDDChannelInfo *info = m_edit.GetHddChannelInfo(m_ui->cb_channel_2->currentData().toInt());
    bool ok = false;
    const int days = m_ui->lineEdit_rec_2->text().toInt(&ok);
    // A day count that is not a number in the range is ignored here and refused at Save by
    // refuseUnfinished.
    if (!info || !ok || !A::QuotaDaysRange.contains(days))
        return;
    info->quotaDays = days;
    updateModified();
}

bool HDDAdvanceCfg::refuseUnfinished()
{
    // A quota the operator typed that is no number of the field's range stops the save, named.
    const struct
    {
        QLineEdit *edit;
        QString text;
    } fields[] = {
        {m_ui->lineEdit_rec, tr("K9660_RecordQuotaGBInvalid")},
        {m_ui->lineEdit_pic, tr("K9661_PictureQuotaGBInvalid")},
        {m_ui->lineEdit_rec_2, tr("K9662_QuotaDaysRange")},
    };
    for (const auto &f : fields) {
        // Hidden fields, texts left as shown and acceptable numbers pass. The first other field,
        // in the order record, picture, days, gets the note and the focus.
        if (!f.edit->isVisibleTo(this) || f.edit->text() == m_shownText.value(f.edit) || acceptable(f.edit))
            continue;
        showNote(noteLabel(), f.text);
        f.edit->setFocus();
        return true;
    }
    return false;
}

bool HDDAdvanceCfg::collectExtra(IZRConfig &cfg)
{
    // Refusing first means nothing is copied while a typed quota is out of range.
    if (refuseUnfinished())
        return false;
    // These calls take any typed text that no editingFinished has taken yet, so the copy below
    // sees it.
    on_lineEdit_rec_editingFinished();
    on_lineEdit_pic_editingFinished();
    on_lineEdit_rec_2_editingFinished();
    auto &adv = static_cast<A &>(cfg);
    adv.SetStorageMode(shownMode());
    const int all = groupForAll();
    for (int ch = 0; ch < adv.GetChannelCount(); ++ch) {
        if (const CZRHDDChannelInfo *edited = m_edit.GetHddChannelInfo(ch)) {
            *adv.GetHddChannelInfo(ch) = *edited;
            if (all)
                adv.GetHddChannelInfo(ch)->groups = {all};
        }
    }
    return true;
}

bool HDDAdvanceCfg::confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts)
{
    const int before = static_cast<const A &>(loaded).GetStorageMode();
    if (static_cast<const A &>(edited).GetStorageMode() == before)
        return true;
    // Only a change of storage mode asks. Declining cancels the save, and accepting marks that the
    // device restarts.
    if (!askYesNo(tr("K6808_SettingRestartTip"), tr("K4604_LbWarning")))
        return false;
    *restarts = true;
    return true;
}

bool HDDAdvanceCfg::hasPendingEdits() const
{
    const auto *loaded = static_cast<const A *>(object());
    if (!loaded)
        return false;
    if (shownMode() != loaded->GetStorageMode())
        return true;
    const int all = groupForAll();
    for (int ch = 0; ch < loaded->GetChannelCount(); ++ch) {
        const CZRHDDChannelInfo *edited = m_edit.GetHddChannelInfo(ch);
        if (edited && !(*loaded->GetHddChannelInfo(ch) == *edited))
            return true;
        // With all channels checked, a channel whose groups are not exactly that one group still
        // has something to save.
        if (all && loaded->GetHddChannelInfo(ch)->groups != QVector<int>{all})
            return true;
    }
    // Typed text not yet taken into m_edit also counts as a pending edit, but only in visible
    // fields.
    for (QLineEdit *edit : {m_ui->lineEdit_rec, m_ui->lineEdit_pic, m_ui->lineEdit_rec_2})
        if (edit->isVisibleTo(this) && edit->text() != m_shownText.value(edit))
            return true;
    return false;
}
