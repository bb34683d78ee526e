/*
 * Edits the recorder's table of digital channels one channel at a time: the whole table is read,
 * the fields are bound to the chosen channel's entry, and Save sends back that one channel. A
 * single-shot timer polls the chosen channel's connection state while the page is visible. A
 * camera search fills a device list, and from it cameras can be put into the page's fields, placed
 * into free channels in one step, or given addresses by the recorder. Delete and Clear All free
 * channels by emptying their addresses, write straight to the device and then reload the page.
 */
#include "pages/channel/ChannelSetting.h"

#include "infra/MessageBox.h"
#include "pages/channel/ChannelStateText.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRChannelSetting.h"
#include "sdk/config/CZRChannelsState.h"
#include "infra/IPEditWidget.h"
#include "ui_ChannelSetting.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

#include <type_traits>

namespace {

// The time allowed for each channel read and write and for the camera search.
constexpr int kChannelTimeoutMs = 5000;
// The state poll runs on the GUI thread every second: a recorder that does not answer holds the
// page this long at most, and the next tick asks again.
constexpr int kStatePollTimeoutMs = 300;
// The data of the filter combo's "All" entry; fillDeviceList does no protocol filtering while it
// is chosen.
constexpr int kAllProtocols = -1;
const QString kNoValue = QStringLiteral("--");

// The column order of the found-camera table; DeviceColumns is the count, which sizes the model
// and each row.
enum DeviceColumn { AddressColumn, PortColumn, ProtocolColumn, ModelColumn, MacColumn, InterfaceColumn, KindColumn, DeviceColumns };

// The remote channel is typed as the camera counts it, from 1; the recorder keeps it from 0.
constexpr ZRRange kRemoteChannelShown{CZRSingleChnSetting::RemoteChannelRange.min + 1,
                                      CZRSingleChnSetting::RemoteChannelRange.max + 1};

// A translated text with a count in its place (the key alone, untranslated, gets it behind).
QString channelTextWithCount(const QString &text, int count)
{
    // For example, "%1 Mbps" with 40 gives "40 Mbps", while a key with no %1 gets a space and then
    // 40 after it.
    return text.contains(QLatin1String("%1")) ? text.arg(count) : text + QLatin1Char(' ') + QString::number(count);
}

// The camera's address as the recorder keeps it, dotted. An emptied edit frees the channel; an
// address with a missing octet cannot be read back, and the save stops on it.
class ChannelAddressField final : public BoundField
{
public:
    ChannelAddressField(INFRA::IPEditWidget *edit, FieldAccess access) : BoundField(edit, std::move(access)), m_edit(edit) {}
    void show(const QVariant &value) override
    {
        if (value.toString().isEmpty())
            m_edit->clear();
        else
            m_edit->setText(value.toString());
    }
    bool read(QVariant *value) const override
    {
        // An emptied edit reads as an empty address, which is a valid value; only a partly typed
        // address makes the read fail.
        if (m_edit->isEmpty()) {
            *value = QString();
            return true;
        }
        if (!m_edit->isValid())
            return false;
        *value = m_edit->text();
        return true;
    }
    QVariant another(const QVariant &current) const override
    {
        // Another host of the same network; a free channel gets one of the recorder's network.
        QStringList octets = current.toString().split(QLatin1Char('.'));
        if (octets.size() != 4)
            return QStringLiteral("192.168.1.200");
        const int last = octets.at(3).toInt();
        // Steps the last octet: 7 becomes 8, and 254 or 255 wraps round to 1.
        octets[3] = QString::number(last >= 254 ? 1 : last + 1);
        return octets.join(QLatin1Char('.'));
    }

private:
    INFRA::IPEditWidget *m_edit;
};

QString orNoValue(const QString &text)
{
    return text.isEmpty() ? kNoValue : text;
}

} // namespace

ChannelSetting::ChannelSetting(QWidget *parent)
    : ChannelPage(parent)
    , m_ui(std::make_unique<Ui::ChannelSetting>())
    , m_statusTimer(new QTimer(this))
    , m_devices(new QStandardItemModel(0, DeviceColumns, this))
{
    m_ui->setupUi(this);
    // One timer for the state poll: every load restarts it, none adds another.
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(StatusIntervalMs);
    connect(m_statusTimer, &QTimer::timeout, this, &ChannelSetting::onTimerOut);

    m_ui->lineEdit_Password->setEchoMode(QLineEdit::Password);
    m_devices->setHorizontalHeaderLabels({tr("K6274_IPAddress"), tr("K4512_LbPort"), tr("K6219_Protocol"),
                                          tr("K6405_Model"), tr("K6000_MACAddress"), tr("K8910_Interface"),
                                          tr("K2211_HvType")});
    m_ui->tableView_DeviceList->setModel(m_devices);
    m_ui->tableView_DeviceList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui->tableView_DeviceList->horizontalHeader()->setStretchLastSection(true);
    // The filter starts with "All" alone; beforeFill adds the device's protocols once a table is
    // loaded.
    m_ui->comboBox_Protocol_2->addItem(tr("K0019_All"), kAllProtocols);

    using S = CZRSingleChnSetting;
    using T = CZRChannelSetting;
    // Every binding below goes through channelField, so each one reads and writes whichever
    // channel the channel combo names at the moment it runs.
    setObject<T>(ZR_CMD_GET_CHANNELSETTING, ZR_CMD_SET_CHANNELSETTING);
    bindCheck(m_ui->checkBox_Enabel, channelField(&S::GetEnable, &S::SetEnable));
    addField(std::make_unique<ChannelAddressField>(m_ui->MyIpAddr_Ip, channelField(&S::GetIP, &S::SetIP)));
    bindNumber(m_ui->lineEdit_Port, channelField(&S::GetPort, &S::SetPort), S::PortRange, m_ui->label_PortRange);
    bindCombo(m_ui->comboBox_Protocol, channelField(&S::GetProtocolType, &S::SetProtocolType));
    bindText(m_ui->lineEdit_UserName, channelField(&S::GetDeviceUserName, &S::SetDeviceUserName),
             S::MaxUserNameBytes, false);
    bindText(m_ui->lineEdit_Password, channelField(&S::GetDevicePassword, &S::SetDevicePassword),
             S::MaxPasswordBytes, false);
    // A number outside the range (0, nothing) is refused in collectExtra, never taken as another.
    bindNumber(m_ui->lineEditChannelID, remoteChannelField(), kRemoteChannelShown, m_ui->label_ChannelIDRange,
               OutOfRange::KeepStored);
    bindText(m_ui->lineEdit_MainStream, channelField(&S::GetRTSPMainParam, &S::SetRTSPMainParam),
             S::MaxStreamAddressLength, false, TextLimit::Characters);
    bindText(m_ui->lineEdit_SubStream, channelField(&S::GetRTSPSubParam, &S::SetRTSPSubParam),
             S::MaxStreamAddressLength, false, TextLimit::Characters);
    bindCombo(m_ui->comboBox_SyncTime, channelField(&S::GetSyncTimeMode, &S::SetSyncTimeMode));
    bindCombo(m_ui->comboBox_Type, channelField(&S::GetAddType, &S::SetAddType));

    setPageWidgets(m_ui->label_note, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
    setChannelWidgets(m_ui->comboBox_Channel, nullptr, m_ui->pushButton_Copy);
}

ChannelSetting::~ChannelSetting() = default;

// --- the fields of the chosen channel -----------------------------------------------------------

template<typename G, typename S>
FieldAccess ChannelSetting::channelField(G (CZRSingleChnSetting::*get)() const, void (CZRSingleChnSetting::*set)(S))
{
    using Value = std::decay_t<S>;
    // Both lambdas look up currentChannel() each time they are called, so one binding follows the
    // channel combo. A missing table or channel entry gives an invalid QVariant on read and leaves
    // the record unchanged on write.
    return FieldAccess{
        [this, get](const IZRConfig &cfg) {
            const auto *t = zrconfig_cast<CZRChannelSetting>(&cfg);
            const CZRSingleChnSetting *s = t ? t->GetSingleChnSetting(currentChannel()) : nullptr;
            return s ? FieldValue::to((s->*get)()) : QVariant();
        },
        [this, set](IZRConfig &cfg, const QVariant &v) {
            auto *t = zrconfig_cast<CZRChannelSetting>(&cfg);
            if (CZRSingleChnSetting *s = t ? t->GetSingleChnSetting(currentChannel()) : nullptr)
                (s->*set)(FieldValue::from<Value>(v));
        }};
}

FieldAccess ChannelSetting::remoteChannelField()
{
    FieldAccess stored = channelField(&CZRSingleChnSetting::GetRemoteChannel, &CZRSingleChnSetting::SetRemoteChannel);
    // A stored 0 shows as 1, and a typed 1 is stored as 0. An invalid stored value shows nothing.
    return FieldAccess{[stored](const IZRConfig &cfg) {
                           const QVariant v = stored.get(cfg);
                           // Shown from 1; a device's largest number must not wrap round.
                           return v.isValid() ? QVariant(v.toLongLong() + 1) : QVariant();
                       },
                       [stored](IZRConfig &cfg, const QVariant &v) { stored.set(cfg, QVariant(v.toLongLong() - 1)); }};
}

const CZRChannelSetting *ChannelSetting::table() const
{
    return zrconfig_cast<CZRChannelSetting>(object());
}

// --- load ---------------------------------------------------------------------------------------

int ChannelSetting::channelCount() const
{
    // The channel choices count digital channels only; the state poll adds the analog count back
    // when it indexes the states.
    return m_info.GetDigitalChannelCount();
}

void ChannelSetting::prepareRead(IZRConfig &cfg)
{
    cfg.SetChannel(-1); // every channel
}

bool ChannelSetting::loadExtra()
{
    // Started before the device info read, so the poll runs even if this load fails; onTimerOut
    // checks the handle itself.
    m_statusTimer->start(); // restarts the one poll
    CZRDeviceInfo info;
    if (!readObject(ZR_CMD_GET_DEVICEINFO, info, kChannelTimeoutMs))
        return false;
    // m_info is replaced only after a good read, so a failed read keeps the previous counts.
    m_info = info;
    return ChannelPage::loadExtra();
}

bool ChannelSetting::editable(const IZRConfig &cfg) const
{
    const auto &t = static_cast<const CZRChannelSetting &>(cfg);
    // Editable only while the chosen channel has an entry in the loaded table.
    return t.GetSingleChnSetting(currentChannel()) != nullptr;
}

void ChannelSetting::beforeFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRChannelSetting &>(object);
    const CZRSingleChnSetting *s = cfg.GetSingleChnSetting(currentChannel());
    {
        // Signals are blocked so that rebuilding the combos does not fire the protocol and filter
        // slots partway through.
        const QSignalBlocker block(m_ui->comboBox_Protocol);
        const QSignalBlocker blockFilter(m_ui->comboBox_Protocol_2);
        // The filter is remembered by its data. If that protocol is gone after the rebuild,
        // findData gives -1 and qMax falls back to index 0, "All".
        const int filter = m_ui->comboBox_Protocol_2->currentData().toInt();
        m_ui->comboBox_Protocol->clear();
        m_ui->comboBox_Protocol_2->clear();
        m_ui->comboBox_Protocol_2->addItem(tr("K0019_All"), kAllProtocols);
        for (const CZRChnProtocol &p : cfg.GetProtocols()) {
            m_ui->comboBox_Protocol->addItem(p.name, p.type);
            m_ui->comboBox_Protocol_2->addItem(p.name, p.type);
        }
        m_ui->comboBox_Protocol_2->setCurrentIndex(qMax(0, m_ui->comboBox_Protocol_2->findData(filter)));
    }
    {
        const QSignalBlocker block(m_ui->comboBox_Type);
        m_ui->comboBox_Type->clear();
        // UPnP is offered only when the table says it is available; the manual choice is always
        // offered.
        if (cfg.GetUpnpOffered())
            m_ui->comboBox_Type->addItem(tr("K6499_UPNP"), int(CZRSingleChnSetting::AddByUpnp));
        m_ui->comboBox_Type->addItem(tr("K6233_Manual"), int(CZRSingleChnSetting::AddManually));
    }
    // Cleared first so that fillSyncTime finds no current choice and sets index -1. The bound fill
    // then selects the stored mode.
    m_ui->comboBox_SyncTime->clear();
    fillSyncTime(s ? s->GetProtocolType() : -1);
}

void ChannelSetting::afterFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRChannelSetting &>(object);
    const CZRSingleChnSetting *s = cfg.GetSingleChnSetting(currentChannel());
    // The stream fields follow the stored protocol; with no entry for the channel, -1 hides them.
    showProtocolFields(s ? s->GetProtocolType() : -1);
    const QString mbps = tr("K8911_Mbps");
    m_ui->label_BandwidthInValue->setText(channelTextWithCount(mbps, cfg.GetBandwidthIn()));
    m_ui->label_BandwidthOutValue->setText(channelTextWithCount(mbps, cfg.GetBandwidthOut()));
    m_ui->label_FreeBandwidthOutValue->setText(channelTextWithCount(mbps, cfg.GetFreeBandwidthOut()));
    // Cleared so that a reload does not show a state until the next poll tick fills it in.
    m_ui->label_StatusInfo->clear();
    // Rebuilt because the bound addresses may have changed, and bound cameras are left out of the
    // list.
    fillDeviceList();
}

void ChannelSetting::fillSyncTime(int protocolType)
{
    const CZRChannelSetting *t = table();
    const CZRChnProtocol *protocol = t ? t->FindProtocol(protocolType) : nullptr;
    QComboBox *combo = m_ui->comboBox_SyncTime;
    // The present choice is read before the clear so that it survives the rebuild. UTC stays
    // selected when the new protocol offers only Disable and UTC, while Local falls back through
    // findData -1 to index 0, Disable.
    const QVariant chosen = combo->currentData();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItem(tr("K6204_Disable"), int(CZRSingleChnSetting::SyncDisabled));
    combo->addItem(tr("K6297_UTC"), int(CZRSingleChnSetting::SyncUtc));
    // Local time and UTC with zone are offered only for a protocol the table lists that allows all
    // sync modes; an unknown protocol gets the two basic choices.
    if (protocol && protocol->allTimeSyncModes) {
        combo->addItem(tr("K3511_Local"), int(CZRSingleChnSetting::SyncLocal));
        combo->addItem(tr("K6298_UTCZone"), int(CZRSingleChnSetting::SyncUtcZone));
    }
    if (chosen.isValid())
        combo->setCurrentIndex(qMax(0, combo->findData(chosen)));
    else
        combo->setCurrentIndex(-1); // the fill selects the stored value
}

void ChannelSetting::showProtocolFields(int protocolType)
{
    // Only an RTSP source has its stream addresses typed in.
    const bool rtsp = protocolType == CZRChnProtocol::RtspType;
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_MainStream), static_cast<QWidget *>(m_ui->lineEdit_MainStream),
                       static_cast<QWidget *>(m_ui->label_SubStream), static_cast<QWidget *>(m_ui->lineEdit_SubStream)})
        w->setVisible(rtsp);
}

void ChannelSetting::on_comboBox_Protocol_currentIndexChanged(int)
{
    const int type = m_ui->comboBox_Protocol->currentData().toInt();
    // A load leaves the sync combo at -1. Moving it to its first entry makes fillSyncTime keep a
    // real choice instead of leaving the combo empty.
    if (m_ui->comboBox_SyncTime->currentIndex() < 0)
        m_ui->comboBox_SyncTime->setCurrentIndex(0);
    fillSyncTime(type);
    showProtocolFields(type);
}

// --- the state poll -----------------------------------------------------------------------------

void ChannelSetting::showEvent(QShowEvent *event)
{
    ChannelPage::showEvent(event);
    // The poll resumes on show only once a device is open and a table is loaded.
    if (deviceHandle() && object())
        m_statusTimer->start();
}

void ChannelSetting::hideEvent(QHideEvent *event)
{
    // Stopped on hide so that no state reads run for a page that is not shown.
    m_statusTimer->stop();
    ChannelPage::hideEvent(event);
}

void ChannelSetting::onTimerOut()
{
    // A tick after a hide or disconnect ends here and does not rearm the timer.
    if (!isVisible() || !deviceHandle())
        return;
    CZRChannelsState states;
    // A missed answer leaves the last state shown; the next tick asks again.
    if (readObject(ZR_CMD_GET_CHANNELSTATE, states, kStatePollTimeoutMs))
        m_ui->label_StatusInfo->setText(
            channelStateText(states.GetChannelState(m_info.GetAnalogChannelCount() + currentChannel())));
    // Rearmed only after the answer, so a slow device spaces the ticks out instead of stacking
    // them.
    m_statusTimer->start();
}

// --- save ---------------------------------------------------------------------------------------

bool ChannelSetting::collectExtra(IZRConfig &object)
{
    bool ok = false;
    // Checked here because the binding keeps the stored value for an out-of-range number instead
    // of refusing it. Empty or non-numeric text also fails toInt and stops the save.
    const int remote = m_ui->lineEditChannelID->text().trimmed().toInt(&ok);
    if (!ok || !kRemoteChannelShown.contains(remote)) {
        showNote(noteLabel(), tr("K8903_RemoteChannelInvalid"));
        m_ui->lineEditChannelID->setFocus();
        return false;
    }
    // Only the chosen channel is sent to the device.
    object.SetChannel(currentChannel());
    return true;
}

bool ChannelSetting::copyInto(IZRConfig &target, const IZRConfig &source, int channel) const
{
    auto &to = static_cast<CZRChannelSetting &>(target);
    const auto &from = static_cast<const CZRChannelSetting &>(source);
    const CZRSingleChnSetting *s = from.GetSingleChnSetting(currentChannel());
    CZRSingleChnSetting *t = to.GetSingleChnSetting(channel);
    if (!s || !t)
        return false;
    // The target's own stream addresses are kept aside before the whole entry is overwritten.
    const QString main = t->GetRTSPMainParam(), sub = t->GetRTSPSubParam();
    *t = *s;
    // Copying a non-RTSP channel onto channel 3 keeps channel 3's former stream addresses; an RTSP
    // source carries its own addresses across.
    if (s->GetProtocolType() != CZRChnProtocol::RtspType)
        t->SetRTSPStream(main, sub); // the stream addresses go along only for an RTSP source
    to.SetChannel(channel);
    return true;
}

bool ChannelSetting::writeTable(CZRChannelSetting &t, int channel)
{
    t.SetChannel(channel);
    // The channel names the entry the write is for, or -1 for the whole table, as prepareRead uses
    // -1 to read every channel.
    const int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_CHANNELSETTING, &t, nullptr, kChannelTimeoutMs);
    if (rc != ZR_OK) {
        showNote(noteLabel(), saveFailedText());
        return false;
    }
    // On success the page reloads from the device before reporting; on failure the page keeps what
    // it shows.
    initData();
    showNote(noteLabel(), saveSucceededText());
    return true;
}

void ChannelSetting::on_pushButton_Delete_clicked()
{
    const CZRChannelSetting *loaded = table();
    if (!deviceHandle() || !loaded || !loaded->GetSingleChnSetting(currentChannel()))
        return;
    if (!askToConfirm(tr("K8904_DeleteChannelTip")))
        return;
    // The change is made on a copy, so a refused write leaves the loaded table as it was.
    CZRChannelSetting t = *loaded;
    // An empty address frees the channel.
    t.GetSingleChnSetting(currentChannel())->SetIP(QString());
    writeTable(t, currentChannel());
}

void ChannelSetting::on_pushButton_ClearAll_clicked()
{
    if (!deviceHandle() || !askToConfirm(tr("K8905_ClearAllTip")))
        return;
    // A fresh read instead of the loaded table, so channels changed since the load are freed too.
    CZRChannelSetting t(-1);
    if (!readObject(ZR_CMD_GET_CHANNELSETTING, t, kChannelTimeoutMs)) {
        showNote(noteLabel(), saveFailedText());
        return;
    }
    for (int c = 0; c < t.GetChannelCount(); ++c)
        t.GetSingleChnSetting(c)->SetIP(QString());
    writeTable(t, -1);
}

// --- the cameras on the recorder's network ------------------------------------------------------

void ChannelSetting::on_pushButton_Search_clicked()
{
    CZRSearchIPCInfo found;
    if (!readObject(ZR_CMD_SEARCH_IPC, found, kChannelTimeoutMs)) {
        showNote(noteLabel(), tr("K8908_SearchFailed"));
        return;
    }
    // On a failed search the previous result and list stay as they were.
    m_found = found;
    fillDeviceList();
}

void ChannelSetting::on_comboBox_Protocol_2_currentIndexChanged(int)
{
    fillDeviceList();
}

void ChannelSetting::fillDeviceList()
{
    m_devices->removeRows(0, m_devices->rowCount());
    // m_rowCamera maps each shown row to its index in m_found, because bound and filtered cameras
    // leave gaps.
    m_rowCamera.clear();
    // A camera already bound to a channel is not offered again.
    QSet<QString> bound;
    if (const CZRChannelSetting *t = table())
        for (int c = 0; c < t->GetChannelCount(); ++c)
            if (!t->GetSingleChnSetting(c)->IsFree())
                bound << t->GetSingleChnSetting(c)->GetIP();
    const int filter = m_ui->comboBox_Protocol_2->currentData().toInt();
    for (int i = 0; i < m_found.GetIPCCount(); ++i) {
        const CZRIPCInfo &camera = *m_found.GetIPCInfo(i);
        if (bound.contains(camera.GetIP()) || (filter != kAllProtocols && camera.GetProtocolType() != filter))
            continue;
        // Index 0 is "All", so protocol > 0 below means a protocol the filter combo lists; any
        // other protocol shows "--".
        const int protocol = m_ui->comboBox_Protocol_2->findData(camera.GetProtocolType());
        const int number = camera.GetNetInterfaceIndex();
        // The interface is shown counting from 1: WLAN index 0 reads WLAN1 and wired index 2 reads
        // LAN3. Anything outside 0 to 255 shows "--".
        const QString face = number < 0 || number > 255 ? kNoValue
            : camera.GetNetInterfaceType() == CZRIPCInfo::WlanInterface
            ? QStringLiteral("WLAN%1").arg(number + 1)
            : QStringLiteral("LAN%1").arg(number + 1);
        const QString cells[DeviceColumns] = {
            orNoValue(camera.GetIP()),
            camera.GetPort() > 0 && camera.GetPort() <= 65535 ? QString::number(camera.GetPort()) : kNoValue,
            protocol > 0 ? m_ui->comboBox_Protocol_2->itemText(protocol) : kNoValue,
            orNoValue(camera.GetModel()),
            orNoValue(camera.GetMac()),
            face,
            NetSettingDlg::isFisheye(camera) ? tr("K6730_FishEye") : kNoValue,
        };
        QList<QStandardItem *> row;
        for (const QString &text : cells) {
            auto *item = new QStandardItem(text);
            item->setEditable(false);
            row << item;
        }
        m_devices->appendRow(row);
        m_rowCamera << i;
    }
}

QVector<CZRIPCInfo> ChannelSetting::selectedCameras() const
{
    QVector<CZRIPCInfo> cameras;
    const QModelIndexList rows = m_ui->tableView_DeviceList->selectionModel()->selectedRows();
    QVector<int> ordered;
    for (const QModelIndex &index : rows)
        ordered << index.row();
    // Sorted so that the cameras come in table order, whatever order the rows were selected in.
    std::sort(ordered.begin(), ordered.end());
    for (int row : ordered)
        if (row >= 0 && row < m_rowCamera.size())
            cameras << *m_found.GetIPCInfo(m_rowCamera.at(row));
    return cameras;
}

void ChannelSetting::on_pushButton_AutoIp_clicked()
{
    if (!deviceHandle())
        return;
    CZRSearchIPCInfo cameras;
    // Every listed camera is sent, not only the selected ones, with bound and filtered-out cameras
    // left out.
    for (int camera : qAsConst(m_rowCamera))
        cameras.AddIPCInfo(*m_found.GetIPCInfo(camera));
    if (cameras.GetIPCCount() == 0) {
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K8907_SearchFirst"));
        return;
    }
    if (!askYesNo(channelTextWithCount(tr("K8906_AutoIpTip"), cameras.GetIPCCount())))
        return;
    const int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_AUTO_IPC_ADDRESS, &cameras, nullptr, kChannelTimeoutMs);
    if (rc != ZR_OK) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6404_OperationFail"));
        return;
    }
    INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6403_OperationSuccess"));
    on_pushButton_Search_clicked(); // the cameras' new addresses
}

void ChannelSetting::on_pushButton_QuickSet_clicked()
{
    const QVector<CZRIPCInfo> cameras = selectedCameras();
    if (cameras.isEmpty()) {
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6602_PleaseSelectADevice"));
        return;
    }
    if (!deviceHandle())
        return;
    CZRChannelSetting t(-1);
    if (!readObject(ZR_CMD_GET_CHANNELSETTING, t, kChannelTimeoutMs)) {
        showNote(noteLabel(), saveFailedText());
        return;
    }
    // Each camera into the next free channel, ascending; the login is the one typed on the page.
    int placed = 0;
    // NextFreeChannel gives a negative number when no free channel is left at or after its start.
    int channel = t.NextFreeChannel(0);
    for (const CZRIPCInfo &camera : cameras) {
        if (channel < 0)
            break;
        CZRSingleChnSetting &s = *t.GetSingleChnSetting(channel);
        // The entry is reset before it is filled, so no field of an earlier camera stays behind.
        s = CZRSingleChnSetting();
        s.SetIP(camera.GetIP());
        // A port outside the allowed range becomes 80, and a protocol the table does not list
        // becomes the first one it does.
        s.SetPort(CZRSingleChnSetting::PortRange.contains(camera.GetPort()) ? camera.GetPort() : 80);
        s.SetProtocolType(t.FindProtocol(camera.GetProtocolType()) ? camera.GetProtocolType()
                                                                   : t.GetProtocols().value(0).type);
        s.SetDeviceUserName(m_ui->lineEdit_UserName->text());
        s.SetDevicePassword(ZRSecret(m_ui->lineEdit_Password->text()));
        s.SetSyncTimeMode(CZRSingleChnSetting::SyncUtc);
        s.SetAddType(CZRSingleChnSetting::AddManually);
        ++placed;
        channel = t.NextFreeChannel(channel + 1);
    }
    // With 3 cameras selected and only channels 2 and 5 free, two are placed, the table goes out
    // in one write, and 1 is reported as left over.
    const int left = cameras.size() - placed;
    if (placed > 0)
        writeTable(t, -1);
    if (left > 0)
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), channelTextWithCount(tr("K8909_QuickSetNoFreeChannel"), left));
}

void ChannelSetting::on_pushButton_Add_clicked()
{
    const QVector<CZRIPCInfo> cameras = selectedCameras();
    if (cameras.isEmpty()) {
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6602_PleaseSelectADevice"));
        return;
    }
    // Only the first selected camera goes to the dialog. Its answer fills the page's fields
    // through the two slots, and nothing is written until Save.
    NetSettingDlg dialog(cameras.first(), this);
    connect(&dialog, &NetSettingDlg::sendData, this, &ChannelSetting::receiveData);
    connect(&dialog, &NetSettingDlg::SendFisheyeData, this, &ChannelSetting::receiveFisheyeData);
    dialog.exec();
}

void ChannelSetting::fillFromCamera(const CameraAddressing &camera)
{
    m_ui->MyIpAddr_Ip->setText(camera.address);
    m_ui->lineEdit_Port->setText(QString::number(camera.port));
    const int protocol = m_ui->comboBox_Protocol->findData(camera.protocol);
    // A protocol missing from the combo leaves the current choice in place.
    if (protocol >= 0)
        m_ui->comboBox_Protocol->setCurrentIndex(protocol);
    m_ui->lineEdit_UserName->setText(camera.user);
    m_ui->lineEdit_Password->setText(camera.password);
    m_ui->checkBox_Enabel->setChecked(true);
}

void ChannelSetting::receiveData(const CameraAddressing &camera)
{
    fillFromCamera(camera);
    // A plain camera is set to its remote channel 1.
    m_ui->lineEditChannelID->setText(QStringLiteral("1"));
}

void ChannelSetting::receiveFisheyeData(const CameraAddressing &camera)
{
    fillFromCamera(camera);
    // Shown counting from 1, with a negative remote channel taken as 0, so it shows 1.
    m_ui->lineEditChannelID->setText(QString::number(qMax(camera.remoteChannel, 0) + 1));
}
