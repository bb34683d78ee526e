/*
 * A settings page that shows, per channel, whether the face video stream and the picture stream
 * are on, as checkboxes in a table, with each stream's state and a use ratio. A load reads the
 * stream record, the channel names from each channel's OSD and the current state; afterFill builds
 * the rows and keeps each checkbox's loaded state in its UserRole. hasPendingEdits compares the
 * boxes with those kept states, collectExtra turns the boxes into the two masks, and writeExtra
 * takes the saved boxes as the new kept states. After the first fill a timer reads the state again
 * every StateIntervalMs; m_pending keeps its reads from overlapping other calls, and m_filling
 * keeps the page's own cell changes from counting as edits.
 */
#include "pages/recognition/FaceStreamSetting.h"

#include "pages/channel/ChannelList.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRChnOSDCfg.h"
#include "shell/SessionFacts.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A stream cell whose channel is not chosen, or chosen and still starting, shows this.
const QString kStarting = QStringLiteral("--");

} // namespace

FaceStreamSetting::FaceStreamSetting(QWidget *parent) : SettingsPage(parent)
{
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tableWidget_streamsetting"));
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Cells are neither selected nor edited; the only change the operator can make is the checkbox
    // that afterFill puts on the stream cells.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ratioTitle = new QLabel(this);
    m_ratio = new QLabel(this);
    m_ratio->setObjectName(QStringLiteral("labelUseRatio"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("labelNote"));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("pushButton_save"));
    m_refresh = new QPushButton(this);
    m_refresh->setObjectName(QStringLiteral("pushButton_refresh"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    auto *ratioRow = new QHBoxLayout;
    ratioRow->addWidget(m_ratioTitle);
    ratioRow->addWidget(m_ratio);
    ratioRow->addStretch(1);
    layout->addLayout(ratioRow);

    setObject<CZRFaceStream>(ZR_CGI_GET_FACE_STREAM, ZR_CGI_SET_FACE_STREAM);
    setPageWidgets(m_note, m_save, m_refresh);
    // itemChanged also fires for the texts and data the page sets itself; m_filling keeps those
    // from marking the page modified, and only the two stream columns count.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling && (item->column() == ColumnVideo || item->column() == ColumnPicture))
            updateModified();
    });
    // The interval is set here, but the timer only starts in afterFill.
    m_timer.setInterval(StateIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FaceStreamSetting::onTimerOut);
    retranslate();
}

FaceStreamSetting::~FaceStreamSetting()
{
    // Stops the polling before the page's members go.
    m_timer.stop();
}

void FaceStreamSetting::retranslate()
{
    m_table->setHorizontalHeaderLabels({tr("K0478_Channel"), tr("K3725_ChnName"), tr("K7009_FaceVideoStream"),
                                        tr("K7010_PictureStream")});
    m_table->setAccessibleName(tr("K7026_FaceStream"));
    m_ratioTitle->setText(tr("K7011_UseRatio"));
    m_save->setText(tr("K0009_Save"));
    m_refresh->setText(tr("K0414_Refresh"));
    // showState is called so the translated success and failure texts change with the language.
    showState();
}

void FaceStreamSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    SettingsPage::changeEvent(event);
}

int FaceStreamSetting::callDevice(const std::function<int(ZRHandle)> &call)
{
    // m_pending marks a device call as under way; onTimerOut checks it and skips its read while it
    // is set.
    m_pending = true;
    const int rc = m_cgi.run(loginInfo(), call);
    m_pending = false;
    return rc;
}

int FaceStreamSetting::readFromDevice(IZRConfig &fresh)
{
    auto *record = zrconfig_cast<CZRFaceStream>(&fresh);
    return callDevice([&](ZRHandle cgi) { return ZRCGIConfigGetFaceDetectionStream(cgi, record); });
}

int FaceStreamSetting::writeToDevice(IZRConfig &sent)
{
    const auto *record = zrconfig_cast<CZRFaceStream>(&sent);
    return callDevice([&](ZRHandle cgi) { return ZRCGIConfigSetFaceDetectionStream(cgi, record); });
}

bool FaceStreamSetting::loadExtra()
{
    // The channel names, read within their field, and the streams' state.
    const int channels = qMin(session().channelCount(), int(FaceMask::MaxChannels));
    QStringList names;
    for (int c = 0; c < channels; ++c) {
        CZRChnOSDCfg osd;
        osd.SetChannel(c);
        // A failing read returns before m_names and m_state are touched, so a failed load keeps
        // what the page showed.
        if (!readObject(ZR_CMD_GET_CHNOSD, osd))
            return false;
        // left() counts characters, so the name is cut to MaxNameBytes characters.
        names << osd.GetChannelName().toQString().left(CZRChnOSDCfg::MaxNameBytes);
    }
    CZRFaceStreamState state;
    if (callDevice([&](ZRHandle cgi) { return ZRCGIConfigGetFaceDetectionStreamState(cgi, &state); }) != ZR_OK)
        return false;
    m_names = names;
    m_state = state;
    return true;
}

void FaceStreamSetting::afterFill(const IZRConfig &cfg)
{
    const auto &streams = static_cast<const CZRFaceStream &>(cfg);
    // A temporary combo box, filled by ChannelList::fill, supplies the channel labels; a row past
    // its entries shows its 1-based number, e.g. row 3 shows "4".
    QComboBox labels;
    ChannelList::fill(&labels, session());
    m_filling = true;
    // The number of rows follows the names read in loadExtra, not the record.
    m_table->setRowCount(m_names.size());
    for (int row = 0; row < m_names.size(); ++row) {
        const auto cell = [this, row](int column, const QString &text) {
            QTableWidgetItem *item = m_table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled);
                m_table->setItem(row, column, item);
            }
            item->setText(text);
            return item;
        };
        cell(ColumnChannel, row < labels.count() ? labels.itemText(row) : QString::number(row + 1));
        cell(ColumnName, m_names.at(row));
        for (int column : {ColumnVideo, ColumnPicture}) {
            QTableWidgetItem *item = cell(column, QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            const quint64 mask = column == ColumnVideo ? streams.GetVideoMask() : streams.GetPictureMask();
            item->setCheckState(FaceMask::has(mask, row) ? Qt::Checked : Qt::Unchecked);
            // UserRole keeps the state as loaded: the baseline hasPendingEdits compares with and
            // writeExtra resets.
            item->setData(Qt::UserRole, FaceMask::has(mask, row));
        }
    }
    m_filling = false;
    // Writes the state texts into the stream cells just filled, from the state loadExtra read.
    showState();
    // The state is read from the first good load on, never before the page has its device.
    if (!m_timer.isActive())
        m_timer.start();
}

QTableWidgetItem *FaceStreamSetting::streamItem(int row, int column) const
{
    return m_table->item(row, column);
}

quint64 FaceStreamSetting::checkedMask(int column) const
{
    quint64 mask = 0;
    // Row index is the channel: a row whose box is checked sets that channel's bit, and a missing
    // item counts as unchecked.
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (QTableWidgetItem *item = streamItem(row, column); item && item->checkState() == Qt::Checked)
            mask |= FaceMask::bit(row);
    return mask;
}

bool FaceStreamSetting::collectExtra(IZRConfig &cfg)
{
    auto &streams = static_cast<CZRFaceStream &>(cfg);
    // Both masks are set as a whole, so a channel unchecked here goes to the device as off.
    streams.SetVideoMask(checkedMask(ColumnVideo));
    streams.SetPictureMask(checkedMask(ColumnPicture));
    return true;
}

int FaceStreamSetting::writeExtra(const IZRConfig &)
{
    // The device took the streams: what is checked now is what it holds.
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column : {ColumnVideo, ColumnPicture})
            if (QTableWidgetItem *item = streamItem(row, column))
                item->setData(Qt::UserRole, item->checkState() == Qt::Checked);
    return ZR_OK;
}

bool FaceStreamSetting::hasPendingEdits() const
{
    // Only a difference from the kept state counts: checking a box and unchecking it again leaves
    // no pending edit.
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column : {ColumnVideo, ColumnPicture})
            if (QTableWidgetItem *item = streamItem(row, column);
                item && (item->checkState() == Qt::Checked) != item->data(Qt::UserRole).toBool())
                return true;
    return false;
}

void FaceStreamSetting::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    // With the table disabled the checkboxes cannot be changed.
    m_table->setEnabled(enabled);
}

void FaceStreamSetting::showState()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column : {ColumnVideo, ColumnPicture}) {
            QTableWidgetItem *item = streamItem(row, column);
            if (!item)
                continue;
            const bool video = column == ColumnVideo;
            const quint64 success = video ? m_state.GetVideoSuccess() : m_state.GetPictureSuccess();
            const quint64 failure = video ? m_state.GetVideoFailure() : m_state.GetPictureFailure();
            QString text = kStarting;
            // Success is tested before failure, so a channel set in both masks shows success; one
            // in neither shows "--".
            if (FaceMask::has(success, row))
                text = tr("K2354_Success");
            else if (FaceMask::has(failure, row))
                text = tr("K2356_Fail");
            // The flag is restored to the caller's value, not cleared, so a call made inside a
            // fill does not end that fill's guard early.
            const bool filling = m_filling;
            m_filling = true;
            item->setText(text);
            m_filling = filling;
        }
    }
    // The ratio is clamped to 0..100 before it shows: a reported 130 shows as "100%".
    m_ratio->setText(QStringLiteral("%1%").arg(qBound(0, m_state.GetUseRatio(), 100)));
}

void FaceStreamSetting::onTimerOut()
{
    // One read at a time: a tick that comes while a call is under way is left out.
    if (m_pending || !object())
        return;
    CZRFaceStreamState state;
    // Only the state is read; the checkboxes are left alone, so unsaved edits survive every tick.
    if (callDevice([&](ZRHandle cgi) { return ZRCGIConfigGetFaceDetectionStreamState(cgi, &state); }) != ZR_OK)
        return; // the last state stays shown
    m_state = state;
    showState();
}
