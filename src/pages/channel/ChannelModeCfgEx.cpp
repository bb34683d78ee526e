/*
 * Edits the recorder's channel setup on four tabs: the device mode (record-first or
 * playback-first), each analog channel's resolution or IP use, each channel's protocol, and three
 * smart-function channel sets (smart, face, human body). initData reads every record that the
 * device's abilities call for, then keeps either all of them or none. The loaded copies (m_modes,
 * m_deviceMode, each panel's loaded) stand for the device's state, while edits live in m_edit, the
 * mode buttons and the panels. saveChanges sends only the tab in front, asks first when the change
 * needs a restart, and replaces a loaded copy only after its write succeeds. hasUnsavedChanges
 * compares each edit with its loaded copy.
 */
#include "pages/channel/ChannelModeCfgEx.h"

#include "infra/MessageBox.h"
#include "infra/TableHeaderView.h"
#include "infra/TableWidget.h"
#include "infra/channelsPanel.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "shell/ResolutionLabel.h"
#include "shell/TextConversions.h"
#include "ui_ChannelModeCfgEx.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QStringList>

namespace {

// Minimum width of each tab, applied through the tab bar's style sheet.
constexpr int TabWidth = 180;
// The check columns follow the channel number (and, in the channel table, its current type).
constexpr int FirstResolutionColumn = 2;
constexpr int FirstProtocolColumn = 1;

QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Enabled only: shown but not selectable, editable or checkable.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// A cell that checks a choice: enabled with a check when the row offers it, an empty disabled
// cell otherwise. The check follows a click on the cell, never the box alone.
QTableWidgetItem *choiceItem(bool offered, bool chosen)
{
    auto *item = new QTableWidgetItem;
    if (offered) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    } else {
        // An unoffered cell has no flags, so it is disabled; showChannelChecks skips it when
        // counting.
        item->setFlags(Qt::NoItemFlags);
    }
    return item;
}

// Checked when every row offering the column has chosen it, partly when some have.
Qt::CheckState columnState(int offering, int chosen)
{
    if (chosen == 0 || offering == 0)
        return Qt::Unchecked;
    // Example: 3 rows offer a column and 2 chose it, so partly; 3 of 3 gives checked; 0 chosen
    // gives unchecked.
    return chosen == offering ? Qt::Checked : Qt::PartiallyChecked;
}

INFRA::TableHeaderView *headerOf(QTableWidget *table)
{
    // The cast assumes both tables are TableWidget instances with the checkable header.
    return static_cast<TableWidget *>(table)->tableHeader();
}

} // namespace

ChannelModeCfgEx::ChannelModeCfgEx(QWidget *parent)
    : CommonWidget(parent)
    , m_ui(std::make_unique<Ui::ChannelModeCfgEx>())
    , m_smart{{{ZR_CMD_GET_SMARTCHANNEL, ZR_CMD_SET_SMARTCHANNEL, nullptr, nullptr, QT_TR_NOOP("K6720_SmartChannel"), {}},
               {ZR_CMD_GET_FACECHANNEL, ZR_CMD_SET_FACECHANNEL, nullptr, nullptr, QT_TR_NOOP("K6754_FaceDetectionChannel"), {}},
               {ZR_CMD_GET_HUMANCHANNEL, ZR_CMD_SET_HUMANCHANNEL, nullptr, nullptr, QT_TR_NOOP("K6780_HumanBodyChannel"), {}}}}
{
    m_ui->setupUi(this);
    m_ui->tabWidget->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; }").arg(TabWidth));
    // The four tabs fit side by side; no scroll buttons, which the tab bar would enable again
    // while a failed load holds every action but Refresh.
    m_ui->tabWidget->setUsesScrollButtons(false);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    // Button ids are the device's mode values, so checkedId reads back directly as a mode.
    m_modeGroup->addButton(m_ui->chkRecordFirst, CZRDeviceModeCfg::RecordFirst);
    m_modeGroup->addButton(m_ui->chkPlaybackFirst, CZRDeviceModeCfg::PlaybackFirst);

    for (QTableWidget *table : {m_ui->tableWidget_Channel, m_ui->tableWidget_Protocol}) {
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    // A header box drives a whole column, handled separately for each table.
    connect(headerOf(m_ui->tableWidget_Channel), &INFRA::TableHeaderView::headerViewCheckboxChangetSignal, this,
            &ChannelModeCfgEx::headerviewCheckboxChanged);
    connect(headerOf(m_ui->tableWidget_Protocol), &INFRA::TableHeaderView::headerViewCheckboxChangetSignal, this,
            &ChannelModeCfgEx::headerviewProtocolCheckboxChanged);

    // The order of m_smart (smart, face, human body) matches its read and write codes, the panels
    // and the click handlers below.
    m_smart[0].panel = m_ui->widget_channels;
    m_smart[0].all = m_ui->btn_selectall;
    m_smart[1].panel = m_ui->widget_channels_Face;
    m_smart[1].all = m_ui->btn_selectall_Face;
    m_smart[2].panel = m_ui->widget_channels_HumanShape;
    m_smart[2].all = m_ui->btn_selectall_HumanShape;
    connect(m_ui->widget_channels, &channelsPanel::btnClicked, this, &ChannelModeCfgEx::channelBtnClicked);
    connect(m_ui->widget_channels_Face, &channelsPanel::btnClicked, this, &ChannelModeCfgEx::faceChannelBtnClicked);
    connect(m_ui->widget_channels_HumanShape, &channelsPanel::btnClicked, this,
            &ChannelModeCfgEx::humanShapeChannelBtnClicked);
    // The panel refuses a check beyond the record's maximum; the operator is told the analog one
    // (the IP channels it also counts are always checked).
    for (const SmartPanel &smart : m_smart) {
        // own points into the member array, so the note always quotes the maximum of the most
        // recently loaded record.
        const SmartPanel *own = &smart;
        connect(smart.panel, &channelsPanel::maxCheckReached, this, [this, own] {
            showNote(m_ui->label_note,
                     withValues(tr("K9122_SmartChannelMax"), {QString::number(own->loaded.GetSmartAnalogChannelMaxCount())}));
        });
    }
    placeButtonRow(m_ui->label_note, m_ui->pushButton_Refresh, m_ui->pushButton_Save);
    // Nothing to save before a read succeeded.
    m_ui->pushButton_Save->setEnabled(false);
}

ChannelModeCfgEx::~ChannelModeCfgEx() = default;

bool ChannelModeCfgEx::hasDeviceMode() const
{
    return session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_DEVICE_MODE);
}

bool ChannelModeCfgEx::hasSmartChannels() const
{
    return session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_SMART_CHANNEL);
}

void ChannelModeCfgEx::initData()
{
    // Without a device handle nothing is read and the form keeps what it shows.
    if (!deviceHandle())
        return;
    m_ui->tabWidget->setTabVisible(m_ui->tabWidget->indexOf(m_ui->tabDeviceMode), hasDeviceMode());
    m_ui->tabWidget->setTabVisible(m_ui->tabWidget->indexOf(m_ui->tabSmartCh), hasSmartChannels());

    // Every tab's record, or none: a page half loaded would save what the device does not hold.
    CZRChnModeCfgEx modes;
    // Starting from the held value means that, without the device-mode ability, m_deviceMode is
    // reassigned unchanged.
    CZRDeviceModeCfg deviceMode = m_deviceMode;
    std::array<CZRSmartChannel, 3> smart;
    // Each read runs only while the ones before it succeeded, so the first failure stops the rest.
    bool ok = readObject(ZR_CMD_GET_CHNMODE_EX, modes);
    if (ok && hasDeviceMode())
        ok = readObject(ZR_CMD_GET_DEVICEMODE, deviceMode);
    // Without the smart ability the three records stay default-constructed and become the loaded
    // copies.
    for (int i = 0; ok && hasSmartChannels() && i < int(smart.size()); ++i)
        ok = readObject(m_smart[i].readCode, smart[i]);
    if (!ok) {
        m_loaded = false;
        // Every action but Refresh is held, and the previous copies stay untouched because nothing
        // below runs.
        holdActions(m_ui->pushButton_Refresh);
        showNote(m_ui->label_note, tr("K9111_LoadFailed"));
        return;
    }
    releaseActions();
    m_loaded = true;
    // m_edit starts equal to m_modes, so the tables open with no pending change.
    m_modes = m_edit = modes;
    m_deviceMode = deviceMode;
    for (int i = 0; i < int(smart.size()); ++i)
        m_smart[i].loaded = smart[i];
    showNote(m_ui->label_note, QString());
    // The fills run after every copy is in place, since the tables read both m_modes and m_edit.
    fillDeviceMode();
    fillChannelTable();
    fillProtocolTable();
    for (SmartPanel &s : m_smart)
        fillSmartPanel(s);
    // Save is enabled only after a full load.
    m_ui->pushButton_Save->setEnabled(true);
}

void ChannelModeCfgEx::on_pushButton_Refresh_clicked()
{
    initData();
}

// --- device mode -------------------------------------------------------------------------------

void ChannelModeCfgEx::fillDeviceMode()
{
    const int mask = m_deviceMode.GetModeMask();
    // Each mask bit decides whether its option and its explanation are shown.
    const bool recordFirst = mask & CZRDeviceModeCfg::RecordFirst;
    const bool playbackFirst = mask & CZRDeviceModeCfg::PlaybackFirst;
    m_ui->chkRecordFirst->setVisible(recordFirst);
    m_ui->labRecordFirstInfo->setVisible(recordFirst);
    m_ui->chkPlaybackFirst->setVisible(playbackFirst);
    m_ui->labPlaybackFirstInfo->setVisible(playbackFirst);
    // A mode the device does not offer shows no check.
    m_modeGroup->setExclusive(false);
    for (QAbstractButton *b : m_modeGroup->buttons())
        b->setChecked(m_deviceMode.Offers(m_deviceMode.GetMode()) && m_modeGroup->id(b) == m_deviceMode.GetMode());
    m_modeGroup->setExclusive(true);
}

int ChannelModeCfgEx::chosenDeviceMode() const
{
    const int checked = m_modeGroup->checkedId();
    // A non-positive id, −1 when nothing is checked, falls back to the held mode, so an unchecked
    // group counts as unchanged.
    return checked > 0 ? checked : m_deviceMode.GetMode();
}

bool ChannelModeCfgEx::saveDeviceMode()
{
    CZRDeviceModeCfg sent = m_deviceMode;
    sent.SetMode(chosenDeviceMode());
    const bool changed = sent.GetMode() != m_deviceMode.GetMode();
    // Only a different mode asks for confirmation; declining cancels the save.
    if (changed && !askYesNo(tr("K6815_changeDevModeTip")))
        return false;
    if (!writeObject(ZR_CMD_SET_DEVICEMODE, sent, m_ui->label_note, changed))
        return false;
    // The held mode is replaced only after a successful write.
    m_deviceMode = sent;
    return true;
}

// --- channel and protocol tables -----------------------------------------------------------------

QString ChannelModeCfgEx::resolutionName(int type) const
{
    if (type == CZRChnModeCfgEx::IpChannel)
        return tr("K4552_HvIP");
    if (type == CZRChnModeCfgEx::NoResolution)
        return tr("K9124_NoVideoInput");
    const QSize size = ResolutionTypeSize(type);
    // A type without a known size is shown as its number.
    return size.isValid() ? ResolutionLabel(size.width(), size.height(), 0, false) : QString::number(type);
}

void ChannelModeCfgEx::fillChannelTable()
{
    // One check column per resolution some channel offers, an IP channel in its place last.
    m_resolutionColumns.clear();
    bool ipInPlace = false;
    for (int c = 0; c < m_modes.GetAnalogCount(); ++c) {
        const CZRSupportMode *offered = m_modes.GetAnalogResolution(c);
        for (int i = 0; i < offered->GetCount(); ++i) {
            const int type = offered->GetType(i);
            if (type == CZRChnModeCfgEx::IpChannel)
                ipInPlace = true;
            else if (type != CZRChnModeCfgEx::NoResolution && !m_resolutionColumns.contains(type))
                m_resolutionColumns.append(type);
        }
    }
    if (ipInPlace)
        m_resolutionColumns.append(CZRChnModeCfgEx::IpChannel);

    QTableWidget *table = m_ui->tableWidget_Channel;
    const QSignalBlocker block(table);
    // clear also drops the header labels, which are set again below.
    table->clear();
    table->setColumnCount(FirstResolutionColumn + m_resolutionColumns.size());
    QStringList titles{tr("K0478_Channel"), tr("K2211_HvType")};
    for (int type : qAsConst(m_resolutionColumns))
        titles << resolutionName(type);
    table->setHorizontalHeaderLabels(titles);
    INFRA::TableHeaderView *header = headerOf(table);
    // Only the check columns get header boxes; the number and type columns do not.
    for (int column = 0; column < table->columnCount(); ++column)
        header->setSectionCheckable(column, column >= FirstResolutionColumn);
    table->setRowCount(m_modes.GetAnalogCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setItem(row, 0, fixedItem(QString::number(row + 1)));
        // The type text is filled in by showChannelChecks from m_edit.
        table->setItem(row, 1, fixedItem(QString()));
        for (int i = 0; i < m_resolutionColumns.size(); ++i)
            table->setItem(row, FirstResolutionColumn + i,
                           choiceItem(m_modes.GetAnalogResolution(row)->Offers(m_resolutionColumns.at(i)), false));
    }
    showChannelChecks();
}

void ChannelModeCfgEx::showChannelChecks()
{
    QTableWidget *table = m_ui->tableWidget_Channel;
    const QSignalBlocker block(table);
    for (int i = 0; i < m_resolutionColumns.size(); ++i) {
        const int type = m_resolutionColumns.at(i);
        int offering = 0;
        int chosen = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            QTableWidgetItem *item = table->item(row, FirstResolutionColumn + i);
            // Disabled cells count neither as offering nor as chosen, so the header state reflects
            // only the channels that can take the type.
            if (!(item->flags() & Qt::ItemIsEnabled))
                continue;
            const bool on = m_edit.GetChannelMode(row)->resolution == type;
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            ++offering;
            chosen += on ? 1 : 0;
        }
        headerOf(table)->setSectionCheckState(FirstResolutionColumn + i, columnState(offering, chosen));
    }
    // The type column follows the edited resolution, not the loaded one.
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, 1)->setText(resolutionName(m_edit.GetChannelMode(row)->resolution));
}

void ChannelModeCfgEx::setResolution(int row, int type)
{
    const CZRSupportMode *offered = m_edit.GetAnalogResolution(row);
    // A type the channel does not offer is ignored, which is how a header check skips channels
    // without that column.
    if (!offered || !offered->Offers(type))
        return;
    CZRChannelMode mode = *m_edit.GetChannelMode(row);
    mode.resolution = type;
    m_edit.SetChannelMode(row, mode);
}

void ChannelModeCfgEx::fillProtocolTable()
{
    m_protocolColumns.clear();
    QStringList titles{tr("K0478_Channel")};
    // Protocol columns follow the record's own order and take their titles from the record's
    // names.
    for (int i = 0; i < m_modes.GetSettingTypeCount(); ++i) {
        m_protocolColumns.append(m_modes.GetSettingType(i)->type);
        titles << m_modes.GetSettingType(i)->name;
    }
    QTableWidget *table = m_ui->tableWidget_Protocol;
    const QSignalBlocker block(table);
    table->clear();
    table->setColumnCount(FirstProtocolColumn + m_protocolColumns.size());
    table->setHorizontalHeaderLabels(titles);
    INFRA::TableHeaderView *header = headerOf(table);
    for (int column = 0; column < table->columnCount(); ++column)
        header->setSectionCheckable(column, column >= FirstProtocolColumn);
    table->setRowCount(m_modes.GetAnalogCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setItem(row, 0, fixedItem(QString::number(row + 1)));
        for (int i = 0; i < m_protocolColumns.size(); ++i)
            table->setItem(row, FirstProtocolColumn + i, choiceItem(true, false));
    }
    showProtocolChecks();
}

void ChannelModeCfgEx::showProtocolChecks()
{
    QTableWidget *table = m_ui->tableWidget_Protocol;
    const QSignalBlocker block(table);
    for (int i = 0; i < m_protocolColumns.size(); ++i) {
        int chosen = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const bool on = m_edit.GetChannelMode(row)->protocol == m_protocolColumns.at(i);
            table->item(row, FirstProtocolColumn + i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            chosen += on ? 1 : 0;
        }
        // Every row offers every protocol, so the row count is the offering count.
        headerOf(table)->setSectionCheckState(FirstProtocolColumn + i, columnState(table->rowCount(), chosen));
    }
}

void ChannelModeCfgEx::setProtocol(int row, int type)
{
    const CZRChannelMode *held = m_edit.GetChannelMode(row);
    // A type outside the record's setting types, or a missing row, leaves the edit unchanged.
    if (!held || !m_edit.OffersSettingType(type))
        return;
    CZRChannelMode mode = *held;
    mode.protocol = type;
    m_edit.SetChannelMode(row, mode);
}

void ChannelModeCfgEx::choose(bool protocols, int row, int column)
{
    const QVector<int> &types = protocols ? m_protocolColumns : m_resolutionColumns;
    const QTableWidget *table = protocols ? m_ui->tableWidget_Protocol : m_ui->tableWidget_Channel;
    const int i = column - (protocols ? FirstProtocolColumn : FirstResolutionColumn);
    // Nothing changes before a load or while the table is disabled; clicks on the number or type
    // columns give i < 0 and are ignored.
    if (!m_loaded || !table->isEnabled() || i < 0 || i >= types.size())
        return;
    for (int r = 0; r < m_edit.GetAnalogCount(); ++r) {
        // row −1 comes from a header box and applies the type to every channel; otherwise only the
        // clicked row is set.
        if (row >= 0 && r != row)
            continue;
        if (protocols)
            setProtocol(r, types.at(i));
        else
            setResolution(r, types.at(i));
    }
    // Checks are redrawn from m_edit, so a choice that was refused shows no change.
    if (protocols)
        showProtocolChecks();
    else
        showChannelChecks();
}

void ChannelModeCfgEx::on_tableWidget_Channel_cellClicked(int row, int column)
{
    choose(false, row, column);
}

// Every channel runs one mode and expects one protocol: a header box checks its column for every
// channel that offers it, and a checked column stays as it is (there is nothing to fall back to).
void ChannelModeCfgEx::headerviewCheckboxChanged(int column, Qt::CheckState state)
{
    // Unchecking a header box is ignored.
    if (state == Qt::Checked)
        choose(false, -1, column);
}

void ChannelModeCfgEx::on_tableWidget_Protocol_cellClicked(int row, int column)
{
    choose(true, row, column);
}

void ChannelModeCfgEx::headerviewProtocolCheckboxChanged(int column, Qt::CheckState state)
{
    if (state == Qt::Checked)
        choose(true, -1, column);
}

bool ChannelModeCfgEx::saveChannelModes(bool protocols)
{
    // The tab in front only: the other table's edits stay for its own save.
    CZRChnModeCfgEx sent = m_modes;
    bool resolutionChanged = false;
    bool newIpChannel = false;
    for (int c = 0; c < sent.GetAnalogCount(); ++c) {
        CZRChannelMode mode = *m_modes.GetChannelMode(c);
        const CZRChannelMode &edited = *m_edit.GetChannelMode(c);
        if (protocols) {
            mode.protocol = edited.protocol;
        } else {
            // A changed resolution makes the device restart, hence the confirmation below.
            resolutionChanged = resolutionChanged || mode.resolution != edited.resolution;
            newIpChannel = newIpChannel
                || (edited.resolution == CZRChnModeCfgEx::IpChannel && mode.resolution != CZRChnModeCfgEx::IpChannel);
            mode.resolution = edited.resolution;
        }
        sent.SetChannelMode(c, mode);
    }
    // This note is only informational and is shown only where smart channels exist.
    if (newIpChannel && hasSmartChannels())
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K8609_EnableExtraIPChnTip"));
    if (resolutionChanged && !askYesNo(tr("K6794_DeviceRebootTip")))
        return false;
    if (!writeObject(ZR_CMD_SET_CHNMODE_EX, sent, m_ui->label_note, resolutionChanged))
        return false;
    // The other field keeps its own edits in m_edit, so hasUnsavedChanges still reports them after
    // this save.
    m_modes = sent;
    return true;
}

// --- smart channels ----------------------------------------------------------------------------

void ChannelModeCfgEx::fillSmartPanel(SmartPanel &smart)
{
    channelsPanel *panel = smart.panel;
    // The panel shows the smaller of the record's channel count and the session's.
    const int count = qMin(smart.loaded.GetChannelCount(), session().channelCount());
    // A maximum of 0 means no limit, so the checks below are set without the old limit refusing
    // any of them.
    panel->setMaxBtnCheckNum(0);
    panel->setChannelCount(count);
    int ipChannels = 0;
    for (int c = 0; c < count; ++c) {
        // A recorder's IP channels all run the function; only its analog ones are chosen.
        const bool analog = session().isAnalogChannel(c);
        panel->setBtnFixed(c, false);
        panel->setBtnCheck(c, !analog || smart.loaded.IsSmartChannel(c));
        // Each button is unfixed, checked (always for IP, from the record for analog) and then
        // fixed again only for IP.
        panel->setBtnFixed(c, !analog);
        ipChannels += analog ? 0 : 1;
    }
    // No more analog channels than the record allows (the IP channels are checked besides). A
    // record that allows none leaves its analog buttons disabled: the panel's 0 means no limit.
    const int analogMax = qBound(0, smart.loaded.GetSmartAnalogChannelMaxCount(), count);
    panel->setMaxBtnCheckNum(analogMax + ipChannels);
    for (int c = 0; c < count; ++c)
        if (session().isAnalogChannel(c))
            panel->setBtnEnable(c, analogMax > 0);
    smart.all->setChecked(false);
    // Select-all then shows whether every button came out checked.
    smartClicked(smart);
}

void ChannelModeCfgEx::smartClicked(SmartPanel &smart)
{
    // An empty panel never counts as all checked.
    bool all = smart.panel->channelCount() > 0;
    for (int c = 0; c < smart.panel->channelCount(); ++c)
        all = all && smart.panel->getBtnCheck(c);
    smart.all->setChecked(all);
}

void ChannelModeCfgEx::selectAll(SmartPanel &smart, bool checked)
{
    // Before a load, select-all changes nothing.
    if (!m_loaded)
        return;
    smart.panel->setAllCheck(checked);
}

void ChannelModeCfgEx::on_btn_selectall_clicked(bool checked)
{
    selectAll(m_smart[0], checked);
}

void ChannelModeCfgEx::on_btn_selectall_Face_clicked(bool checked)
{
    selectAll(m_smart[1], checked);
}

void ChannelModeCfgEx::on_btn_selectall_HumanShape_clicked(bool checked)
{
    selectAll(m_smart[2], checked);
}

void ChannelModeCfgEx::channelBtnClicked(int, bool)
{
    smartClicked(m_smart[0]);
}

void ChannelModeCfgEx::faceChannelBtnClicked(int, bool)
{
    smartClicked(m_smart[1]);
}

void ChannelModeCfgEx::humanShapeChannelBtnClicked(int, bool)
{
    smartClicked(m_smart[2]);
}

CZRSmartChannel ChannelModeCfgEx::smartEdited(const SmartPanel &smart) const
{
    CZRSmartChannel sent = smart.loaded;
    // IP channels keep the record's values; only the analog buttons are copied into the record.
    for (int c = 0; c < smart.panel->channelCount(); ++c)
        if (session().isAnalogChannel(c))
            sent.SetSmartChannel(c, smart.panel->getBtnCheck(c));
    return sent;
}

bool ChannelModeCfgEx::saveSmartChannels()
{
    std::array<CZRSmartChannel, 3> sent;
    bool changed = false;
    for (int i = 0; i < int(sent.size()); ++i) {
        sent[i] = smartEdited(m_smart[i]);
        // One restart question covers all three sets.
        changed = changed || !(sent[i] == m_smart[i].loaded);
    }
    if (changed && !askYesNo(tr("K6113_NeedRestartDevice")))
        return false;
    const CZRSmartChannel &face = sent[1];
    // The face-detection note is shown once, if any channel newly enables it.
    for (int c = 0; c < face.GetChannelCount(); ++c)
        if (face.IsSmartChannel(c) && !m_smart[1].loaded.IsSmartChannel(c)) {
            INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K8610_EnableFaceChnTip"));
            break;
        }
    // All three, then one note naming each that failed.
    QStringList failed;
    bool restarts = false;
    for (int i = 0; i < int(sent.size()); ++i) {
        // The device call works on a clone, so sent[i] stays as built for the comparison and the
        // loaded copy below.
        std::unique_ptr<IZRConfig> copy(sent[i].clone());
        if (ZRDeviceIoControl(deviceHandle(), m_smart[i].writeCode, copy.get(), nullptr, 5000) != ZR_OK) {
            // A failed set is named and the others are still sent.
            failed << tr(m_smart[i].nameKey);
            continue;
        }
        // Only a changed set that was written calls for the reboot note.
        restarts = restarts || !(sent[i] == m_smart[i].loaded);
        m_smart[i].loaded = sent[i];
    }
    showNote(m_ui->label_note,
             failed.isEmpty() ? saveSucceededText() : withValues(tr("K9123_SmartSaveFailed"), {failed.join(QStringLiteral(", "))}));
    if (restarts)
        emit noteReboot();
    // True only when all three were written.
    return failed.isEmpty();
}

// --- save --------------------------------------------------------------------------------------

bool ChannelModeCfgEx::saveChanges()
{
    // A save without a device or without a full load is reported as failed.
    if (!deviceHandle() || !m_loaded) {
        showNote(m_ui->label_note, saveFailedText());
        return false;
    }
    QWidget *tab = m_ui->tabWidget->currentWidget();
    if (tab == m_ui->tabDeviceMode)
        return saveDeviceMode();
    if (tab == m_ui->tabChannelSetting)
        return saveChannelModes(false);
    if (tab == m_ui->tabProtocolSetting)
        return saveChannelModes(true);
    // Any other tab is the smart-channel tab.
    return saveSmartChannels();
}

void ChannelModeCfgEx::on_pushButton_Save_clicked()
{
    saveChanges();
}

bool ChannelModeCfgEx::hasUnsavedChanges() const
{
    // Nothing was loaded, so there is nothing to lose.
    if (!m_loaded)
        return false;
    if (hasDeviceMode() && chosenDeviceMode() != m_deviceMode.GetMode())
        return true;
    // One comparison covers both the channel and the protocol tables.
    if (!(m_edit == m_modes))
        return true;
    if (hasSmartChannels())
        for (const SmartPanel &smart : m_smart)
            if (!(smartEdited(smart) == smart.loaded))
                return true;
    return false;
}
