/*
 * Shows a table of each channel's recording state as the device reports it, rebuilt on every fill.
 * The page has only a get command and a refresh button, so nothing on it is ever written back.
 * afterFill turns each channel's state, stream type, counts, main stream resolution and redundancy
 * into text cells, using "--" for anything the device did not give.
 */
#include "pages/system/RecordStatus.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRRecordStatusCfg.h"
#include "shell/ResolutionLabel.h"
#include "ui_RecordStatus.h"

#include <QHeaderView>

namespace {

const QString kRecordNotGiven = QStringLiteral("--");

QString recordCountText(int value)
{
    // Negative means the device did not give the value: -1 shows "--" and 25 shows "25".
    return value < 0 ? kRecordNotGiven : QString::number(value);
}

} // namespace

RecordStatus::RecordStatus(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(std::make_unique<Ui::RecordStatus>())
{
    m_ui->setupUi(this);
    // Each column as wide as its longest text, so no state or size is cut short.
    m_ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    // Read only: the device reports, nothing is written.
    setObject<CZRRecordStatusCfg>(ZR_CMD_GET_RECORDSTATUS, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btnRefresh);
}

RecordStatus::~RecordStatus() = default;

void RecordStatus::afterFill(const IZRConfig &object)
{
    using S = CZRChannelRecordStatus;
    const auto &cfg = static_cast<const CZRRecordStatusCfg &>(object);
    QTableWidget *table = m_ui->tableWidget;
    // The row count follows the channel count on each fill; cells are replaced item by item below.
    table->setRowCount(cfg.GetChannelCount());
    for (int row = 0; row < cfg.GetChannelCount(); ++row) {
        const S &channel = *cfg.GetChannelRecordStatusByIndex(row);
        const int state = channel.GetRecordState();
        // Any state other than recording or stopped shows the unknown text.
        const QString stateText = state == S::Recording ? tr("K4523_BtnStartServer")
            : state == S::Stopped                       ? tr("K6556_OFF")
                                                        : tr("K3564_Unknown");
        const int stream = channel.GetStreamType();
        // Any stream type other than video or composite shows "--".
        const QString streamText = stream == S::VideoStream ? tr("K6460_VideoStreaming")
            : stream == S::CompositeStream                  ? tr("K6461_CompositeFlows")
                                                            : kRecordNotGiven;
        CZRResolutionInfo size;
        // The resolution is shown only when the main stream's resolution is read and marked valid;
        // otherwise the cell reads "--".
        const bool sized = channel.GetResolution(S::MainStream, &size) && size.GetResolutionIsValid();
        // The cells are listed in the order of the table's columns: 1-based channel number, state,
        // stream, frame rate, bit rate, resolution and redundancy.
        const QString cells[] = {
            QString::number(row + 1),
            stateText,
            streamText,
            recordCountText(channel.GetFrameRate()),
            recordCountText(channel.GetBitRate()),
            sized ? ResolutionLabel(size.GetWidth(), size.GetHeight()) : kRecordNotGiven,
            channel.GetRedundancy() ? tr("K6432_Yes") : tr("K8318_No"),
        };
        // The column count comes from the array, so a cell added above is also written; the table
        // takes ownership of each new item.
        for (int column = 0; column < int(sizeof(cells) / sizeof(cells[0])); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}
