/*
 * Fills a table with one row for each channel of the recorder's channel-state record. setObject
 * gets 0 as the set command and no Save button is given, so the page only reads. afterFill hides
 * each alarm column whose bit is clear in the record's column mask. It then writes the channel
 * number, name, state text, main/sub stream text and alarm cells of every row.
 */
#include "pages/channel/channelStatus.h"

#include "pages/channel/ChannelStateText.h"
#include "sdk/ZRCommands.h"
#include "sdk/config/CZRChannelsState.h"
#include "ui_channelStatus.h"

#include <QHeaderView>

namespace {

// The table's column indexes, in the order the cells array below also follows.
enum StatusColumn { ChannelColumn, NameColumn, StateColumn, StreamsColumn, MotionColumn, ShelterColumn, LossColumn };

// The alarm columns and the bit of the recorder's column mask that shows each.
const std::pair<int, int> kAlarmColumns[] = {
    {MotionColumn, CZRChannelState::MotionAlarm},
    {ShelterColumn, CZRChannelState::ShelterAlarm},
    {LossColumn, CZRChannelState::LossAlarm},
};

} // namespace

channelStatus::channelStatus(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(std::make_unique<Ui::channelStatus>())
{
    m_ui->setupUi(this);
    m_ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    // Read only: the recorder reports, nothing is written.
    setObject<CZRChannelsState>(ZR_CMD_GET_CHANNELSTATE, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btnRefresh);
}

channelStatus::~channelStatus() = default;

void channelStatus::afterFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRChannelsState &>(object);
    QTableWidget *table = m_ui->tableWidget;
    // A column stays hidden while its bit is clear in GetColumnMask.
    for (const auto &column : kAlarmColumns)
        table->setColumnHidden(column.first, !(cfg.GetColumnMask() & column.second));
    // Rows past the new count are removed; the remaining ones get new items below.
    table->setRowCount(cfg.GetChannelCount());
    const QString occurs = tr("K6526_Occur");
    for (int row = 0; row < cfg.GetChannelCount(); ++row) {
        const CZRChannelState &state = *cfg.GetChannelState(row);
        const QString name = state.GetName();
        // The row number counts from 1, an empty name shows as "--", and the three alarm cells are
        // filled by the next loop.
        QString cells[] = {
            QString::number(row + 1),
            name.isEmpty() ? QStringLiteral("--") : name,
            channelStateText(&state),
            channelStreamText(state, CZRChannelState::MainStream) + QLatin1Char('/')
                + channelStreamText(state, CZRChannelState::SubStream),
            QString(),
            QString(),
            QString(),
        };
        for (const auto &column : kAlarmColumns)
            cells[column.first] = state.GetAlarms() & column.second ? occurs : QStringLiteral("--");
        // setItem replaces the item a cell held before, so a refresh leaves no stale text.
        for (int column = 0; column < int(sizeof(cells) / sizeof(cells[0])); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}
