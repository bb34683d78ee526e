/*
 * Edits one channel's cloud upload settings (which pictures and recordings go up, the upload
 * directory and the file length) and manages the device's cloud binding beside them. The
 * constructor binds each box and field to the addressed channel's record through channelAccess, so
 * the base page loads, fills and writes them. loadExtra also reads the bind record, and the load
 * fails if that read fails. While the page is shown, a timer rereads the bind record and refreshes
 * the state label and the operator button, which binds the shown cloud type through a dialog or
 * removes the binding. Copy reads each target channel, merges in this channel's choices and sends
 * all of them in one write; saving also writes back the bind record, and failureText says which
 * part failed.
 */
#include "pages/storage/CloudStorage.h"

#include "editors/CopyToChannels.h"
#include "infra/MessageBox.h"
#include "pages/storage/StorageCloudBind.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_CloudStorage.h"

#include <algorithm>

#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

namespace {

using Chn = CZRCloudChannel;

// kStateMs is the timer's rereading interval; kTimeoutMs bounds each device call.
constexpr int kStateMs = 2000;
constexpr int kTimeoutMs = 5000;
// Type names from the device are shown within this many characters.
constexpr int kTypeNameChars = 64;
// A build that may bind this type beside another one.
constexpr int kSecondCloudType = 5;

// The record of the channel the config addresses; null when cfg is not a cloud storage config or
// the channel is not in its list.
const Chn *channelOf(const IZRConfig &cfg)
{
    const auto *c = zrconfig_cast<CZRCloudStorageCfg>(&cfg);
    return c ? c->FindChannel(c->GetChannel()) : nullptr;
}

// Non-const: the record's list is detached from the copies it shares it with before it is edited.
Chn *channelOf(IZRConfig &cfg)
{
    auto *c = zrconfig_cast<CZRCloudStorageCfg>(&cfg);
    return c ? c->FindChannel(c->GetChannel()) : nullptr;
}

// A field of the addressed channel's upload settings.
template<typename T> FieldAccess channelAccess(T (Chn::*get)() const, void (Chn::*set)(const T &))
{
    // With no record for the addressed channel, the getter gives an invalid QVariant and the
    // setter drops the value.
    return FieldAccess{[get](const IZRConfig &cfg) {
                           const Chn *info = channelOf(cfg);
                           return info ? QVariant::fromValue((info->*get)()) : QVariant();
                       },
                       [set](IZRConfig &cfg, const QVariant &v) {
                           if (Chn *info = channelOf(cfg))
                               (info->*set)(v.value<T>());
                       }};
}

// The custom build marker of the settings file in the working directory.
bool secondCloudAllowed(int type)
{
    // Any other type returns false without reading the file; for this type the file's
    // Name/CustomType must equal a fixed marker, and a missing file or key reads as an empty
    // string, which never matches.
    if (type != kSecondCloudType)
        return false;
    QSettings custom(QStringLiteral("custom.ini"), QSettings::IniFormat);
    return custom.value(QStringLiteral("Name/CustomType")).toString() == QLatin1String("511ZR116");
}

} // namespace

CloudStorage::CloudStorage(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::CloudStorage>()), m_stateTimer(new QTimer(this))
{
    // setupUi must run first: every binding below takes widgets from m_ui.
    m_ui->setupUi(this);
    setObject<CZRCloudStorageCfg>(ZR_CMD_GET_CLOUDSTORAGE, ZR_CMD_SET_CLOUDSTORAGE);
    bindCheck(m_ui->cb_enable, channelAccess(&Chn::GetEnabled, &Chn::SetEnabled));
    bindCheck(m_ui->cb_pic_general, channelAccess(&Chn::GetPicGeneral, &Chn::SetPicGeneral));
    bindCheck(m_ui->cb_pic_event, channelAccess(&Chn::GetPicEvent, &Chn::SetPicEvent));
    bindCheck(m_ui->cb_rec_general, channelAccess(&Chn::GetRecGeneral, &Chn::SetRecGeneral));
    bindCheck(m_ui->cb_rec_event, channelAccess(&Chn::GetRecEvent, &Chn::SetRecEvent));
    bindCheck(m_ui->cb_rec_mainstream, channelAccess(&Chn::GetRecMainStream, &Chn::SetRecMainStream));
    bindCheck(m_ui->cb_rec_substream, channelAccess(&Chn::GetRecSubStream, &Chn::SetRecSubStream));
    bindText(m_ui->le_uploadDir, channelAccess(&Chn::GetUploadDir, &Chn::SetUploadDir), Chn::MaxUploadDirChars, false,
             TextLimit::Characters);
    bindNumber(m_ui->le_fileLength, channelAccess(&Chn::GetFileLength, &Chn::SetFileLength), Chn::FileLengthRange,
               m_ui->label_fileLengthRange);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    // Copy is the page's own: one write carries every chosen channel.
    setChannelWidgets(m_ui->cb_channel, nullptr, nullptr);

    for (QCheckBox *box : {m_ui->cb_pic_general, m_ui->cb_pic_event, m_ui->cb_rec_general, m_ui->cb_rec_event,
                           m_ui->cb_rec_mainstream, m_ui->cb_rec_substream})
        connect(box, &QCheckBox::toggled, this, &CloudStorage::updateGroupChecks);
    // The timer is only configured here; showEvent starts it and hideEvent stops it.
    m_stateTimer->setInterval(kStateMs);
    connect(m_stateTimer, &QTimer::timeout, this, &CloudStorage::refreshBindState);
}

CloudStorage::~CloudStorage() = default;

bool CloudStorage::loadExtra()
{
    if (!ChannelPage::loadExtra())
        return false;
    CZRCloudBindInfo bind;
    // If this read fails, m_bind keeps its old value, the load fails, and refreshBindState stays
    // idle because m_bindKnown is false.
    m_bindKnown = ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_CLOUDBIND, nullptr, &bind, kTimeoutMs) == ZR_OK;
    if (m_bindKnown)
        m_bind = bind;
    return m_bindKnown;
}

void CloudStorage::beforeFill(const IZRConfig &cfg)
{
    // The static_cast relies on the base passing this page's own config type.
    const auto &storage = static_cast<const CZRCloudStorageCfg &>(cfg);
    QComboBox *types = m_ui->cb_cloudType;
    // The previous choice is saved before the list is rebuilt, and signals are blocked so the
    // rebuild does not call showBindState against a half-built list; afterFill shows the state
    // once.
    const QVariant chosen = types->currentData();
    const QSignalBlocker block(types);
    types->clear();
    for (int i = 0; i < storage.GetCloudTypeCount(); ++i) {
        const CZRCloudType &type = *storage.GetCloudType(i);
        types->addItem(type.GetName().left(kTypeNameChars), type.GetType());
    }
    // The bound type first, else the one chosen before.
    int index = m_bind.GetState() != ZR_CLOUD_UNBOUND ? types->findData(m_bind.GetCloudType()) : -1;
    if (index < 0)
        index = types->findData(chosen);
    // Example: the bound type is not in the list and the old choice is gone too, so index is -1
    // and qMax selects the first type.
    types->setCurrentIndex(qMax(0, index));
}

void CloudStorage::afterFill(const IZRConfig &)
{
    // Copy is offered only when there is more than one channel to copy among.
    m_ui->btn_copy->setVisible(copyChannelCount() > 1);
    updateGroupChecks();
    showBindState();
}

const CZRCloudType *CloudStorage::shownType() const
{
    const auto *storage = zrconfig_cast<CZRCloudStorageCfg>(object());
    bool ok = false;
    // An empty combo gives an invalid QVariant, so ok stays false and no type is returned.
    const int type = m_ui->cb_cloudType->currentData().toInt(&ok);
    return storage && ok ? storage->FindCloudType(type) : nullptr;
}

void CloudStorage::showBindState()
{
    const CZRCloudType *type = shownType();
    // Example: the device is bound to type 2 while type 3 is shown, so thisType is false, the
    // label reads Unbind and the button reads Bind.
    const bool thisType = type && m_bind.GetState() != ZR_CLOUD_UNBOUND && m_bind.GetCloudType() == type->GetType();
    QString state = tr("K6541_Unbind");
    if (thisType && m_bind.GetState() == ZR_CLOUD_BINDING) {
        state = tr("K6547_Binding");
    } else if (thisType) {
        if (m_bind.GetSpaceFull())
            state = tr("K6553_TheSpaceIsFilled");
        else if (m_bind.GetNetworkFault())
            state = tr("K6014_NetAbnormity");
        else
            state = QStringLiteral("%1 %2").arg(tr("K6551_Bind"), m_bind.GetAccount().left(kTypeNameChars));
    }
    // With no type shown, the label is left empty.
    m_ui->label_state->setText(type ? state : QString());
    m_ui->btn_operator->setText(thisType && m_bind.GetState() == ZR_CLOUD_BOUND ? tr("K6550_Remove") : tr("K6549_Bind"));
}

void CloudStorage::refreshBindState()
{
    // A tick that comes while a read is under way, or before the page has loaded, is skipped.
    if (m_reading || !m_bindKnown || !object() || !deviceHandle())
        return;
    // m_reading makes a tick that arrives while this read is under way return at once.
    m_reading = true;
    CZRCloudBindInfo bind;
    // A failed read keeps the last record and the label as they were.
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_CLOUDBIND, nullptr, &bind, kTimeoutMs) == ZR_OK) {
        m_bind = bind;
        showBindState();
    }
    m_reading = false;
}

void CloudStorage::on_cb_cloudType_currentIndexChanged(int)
{
    showBindState();
}

void CloudStorage::updateGroupChecks()
{
    // The blockers stop the group boxes from signalling while they are set here, so nothing feeds
    // back into the item boxes.
    const QSignalBlocker pictures(m_ui->cb_picture);
    const QSignalBlocker records(m_ui->cb_record);
    // A group box is checked when either of its items is; example: general off and event on leaves
    // Picture checked.
    m_ui->cb_picture->setChecked(m_ui->cb_pic_general->isChecked() || m_ui->cb_pic_event->isChecked());
    m_ui->cb_record->setChecked(m_ui->cb_rec_general->isChecked() || m_ui->cb_rec_event->isChecked());
}

void CloudStorage::on_cb_picture_clicked(bool checked)
{
    // Each setChecked emits toggled, which calls updateGroupChecks.
    m_ui->cb_pic_general->setChecked(checked);
    m_ui->cb_pic_event->setChecked(checked);
}

void CloudStorage::on_cb_record_clicked(bool checked)
{
    m_ui->cb_rec_general->setChecked(checked);
    m_ui->cb_rec_event->setChecked(checked);
    // Recording needs at least one stream, so the main stream is chosen when neither is.
    if (checked && !m_ui->cb_rec_mainstream->isChecked() && !m_ui->cb_rec_substream->isChecked())
        m_ui->cb_rec_mainstream->setChecked(true);
}

void CloudStorage::on_btn_operator_clicked()
{
    const CZRCloudType *type = shownType();
    if (!type || !deviceHandle())
        return;
    // The decision uses the device's current state, not one up to a tick old; if the refresh is
    // skipped, the last record stands.
    refreshBindState();
    const bool bound = m_bind.GetState() != ZR_CLOUD_UNBOUND;
    if (bound && m_bind.GetCloudType() == type->GetType()) {
        if (m_bind.GetState() == ZR_CLOUD_BOUND)
            removeBinding();
        return; // binding under way: nothing to do but wait
    }
    // Another type is bound, and only the marker build may add a second binding, and only for
    // kSecondCloudType.
    if (bound && !secondCloudAllowed(type->GetType())) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6571_RemoveAnotherCloudTip"));
        return;
    }
    bindShownType();
}

void CloudStorage::removeBinding()
{
    if (!askToConfirm(tr("K6552_AreYouSureRemoveTheCloud")))
        return;
    // The unbind sends the record as last read from the device.
    CZRCloudBindInfo sent = m_bind;
    const bool ok = ZRDeviceIoControl(deviceHandle(), ZR_CMD_CLOUD_UNBIND, &sent, nullptr, kTimeoutMs) == ZR_OK;
    showNote(noteLabel(), ok ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    // Rereading swaps the label and the button to the device's new state.
    refreshBindState();
}

void CloudStorage::bindShownType()
{
    // on_btn_operator has already checked that a type is shown; the dialog gets its own copy.
    const CZRCloudType type = *shownType();
    StorageCloudBind dialog(deviceHandle(), type, this);
    dialog.exec();
    refreshBindState();
}

void CloudStorage::on_btn_copy_clicked()
{
    const Chn *source = object() ? channelOf(*object()) : nullptr;
    if (!source || !deviceHandle())
        return;
    // The source's choices are copied before the channel chooser opens.
    const Chn held = *source;
    const QVector<int> targets = CopyToChannels::chooseChannels(this, copyChannelCount(), currentChannel(), copyExcluded());
    // sent gathers every target's merged record so that a single write carries them all.
    CZRCloudStorageCfg sent;
    sent.SetChannel(currentChannel());
    QVector<int> failed;
    for (int channel : targets) {
        if (channel == currentChannel())
            continue;
        // Each target keeps its own directory and file length.
        CZRCloudStorageCfg target;
        target.SetChannel(channel);
        const Chn *info = nullptr;
        if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_CLOUDSTORAGE, nullptr, &target, kTimeoutMs) == ZR_OK)
            info = target.FindChannel(channel);
        if (!info) {
            failed << channel;
            continue;
        }
        Chn copied = *info;
        copied.CopyChoices(held);
        sent.SetChannelInfo(copied);
    }
    // Nothing chosen and nothing failed: no note is shown.
    if (sent.GetChannelCount() == 0 && failed.isEmpty())
        return;
    // The write is all or nothing. Example: targets 2, 3 and 4, and the read of 3 fails, so sent
    // holds 2 and 4; if the write then fails, failed becomes 3, 2, 4, sorted to 2, 3, 4.
    if (sent.GetChannelCount() > 0
        && ZRDeviceIoControl(deviceHandle(), ZR_CMD_COPY_CLOUDSTORAGE, &sent, nullptr, kTimeoutMs) != ZR_OK) {
        for (int i = 0; i < sent.GetChannelCount(); ++i)
            failed << sent.GetChannelInfo(i)->GetChannel();
    }
    if (failed.isEmpty()) {
        showNote(noteLabel(), saveSucceededText());
        return;
    }
    std::sort(failed.begin(), failed.end());
    showNote(noteLabel(), saveFailedText());
    CopyToChannels::reportFailures(this, failed);
}

int CloudStorage::writeExtra(const IZRConfig &)
{
    // The bind record as the device holds it now: a binding made since the load stays.
    m_bindWriteFailed = true;
    CZRCloudBindInfo bind;
    int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_CLOUDBIND, nullptr, &bind, kTimeoutMs);
    if (rc == ZR_OK)
        rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_CLOUDBIND, &bind, nullptr, kTimeoutMs);
    if (rc == ZR_OK) {
        m_bindWriteFailed = false;
        m_bind = bind;
        showBindState();
    }
    return rc;
}

void CloudStorage::writeFailed(int)
{
    m_bindWriteFailed = false;
}

QString CloudStorage::failureText(int) const
{
    // The flag decides whether the bind write or the upload settings are named as failing.
    return m_bindWriteFailed ? tr("K9051_CloudBindSaveFailed") : tr("K9052_CloudUploadSaveFailed");
}

void CloudStorage::setEditing(bool enabled)
{
    ChannelPage::setEditing(enabled);
    // These widgets are the page's own and not bound fields, so they are enabled and disabled
    // here.
    m_ui->btn_copy->setEnabled(enabled);
    m_ui->btn_operator->setEnabled(enabled);
    m_ui->cb_picture->setEnabled(enabled);
    m_ui->cb_record->setEnabled(enabled);
}

void CloudStorage::showEvent(QShowEvent *event)
{
    ChannelPage::showEvent(event);
    // The timer runs only while the page is visible, and hideEvent stops it before the base
    // handles the hide.
    m_stateTimer->start();
}

void CloudStorage::hideEvent(QHideEvent *event)
{
    m_stateTimer->stop();
    ChannelPage::hideEvent(event);
}
