/*
 * Shows the recorder's channel modes as table rows, each a check cell followed by four count
 * columns. ModeRowField binds the single checked row to the record's current mode. beforeFill
 * rebuilds the rows from each record before its value is shown. A cell click checks that row and
 * marks the page modified. confirmSave lets a save of the same mode go through silently, asks
 * before any other mode, and reports through *restarts that the recorder will restart.
 */
#include "pages/channel/ChannelMode.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRChnModeCfg.h"
#include "ui_ChannelMode.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// The chosen mode as the one checked row of the mode table.
class ModeRowField final : public BoundField
{
public:
    ModeRowField(QTableWidget *table, FieldAccess access) : BoundField(table, std::move(access)), m_table(table) {}

    // An invalid value clears every check.
    void show(const QVariant &value) override { check(value.isValid() ? value.toInt() : -1); }
    bool read(QVariant *value) const override
    {
        // The first checked row is the value; false when none is checked, for example right after
        // the rows are rebuilt.
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (m_table->item(row, 0) && m_table->item(row, 0)->checkState() == Qt::Checked) {
                *value = row;
                return true;
            }
        return false;
    }
    QVariant another(const QVariant &current) const override
    {
        const int rows = m_table->rowCount();
        // With fewer than two rows there is no other mode, so an invalid value is returned.
        if (rows < 2)
            return QVariant();
        const int at = current.toInt();
        // The next row, wrapping past the last: with 3 rows, 2 gives 0 and 0 gives 1; an
        // out-of-range current gives 0.
        return at >= 0 && at < rows ? (at + 1) % rows : 0;
    }
    QString describe(const QVariant &value) const override
    {
        const int row = value.toInt();
        // A row without its local or IP count cell falls back to the raw value as text.
        if (row < 0 || row >= m_table->rowCount() || !m_table->item(row, 1) || !m_table->item(row, 2))
            return value.toString();
        // Columns 1 and 2 hold the local and IP channel counts, so a mode reads like "4+8".
        return m_table->item(row, 1)->text() + QLatin1Char('+') + m_table->item(row, 2)->text();
    }
    // Checks one row (none for -1) and clears the others.
    void check(int chosen)
    {
        // Rows without a check item are skipped.
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (QTableWidgetItem *item = m_table->item(row, 0))
                item->setCheckState(row == chosen ? Qt::Checked : Qt::Unchecked);
    }

private:
    QTableWidget *m_table;
};

} // namespace

ChannelMode::ChannelMode(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(std::make_unique<Ui::ChannelMode>())
{
    m_ui->setupUi(this);
    QHeaderView *header = m_ui->tableWidgetLocal->horizontalHeader();
    // Columns size to their contents and the last one takes the remaining width.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    using M = CZRChnModeCfg;
    setObject<M>(ZR_CMD_GET_CHNMODE, ZR_CMD_SET_CHNMODE);
    // This field is the one later found through fieldOf for the table, which is why the click
    // handler can cast it to ModeRowField.
    addField(std::make_unique<ModeRowField>(m_ui->tableWidgetLocal, fieldAccess(&M::GetCurMode, &M::SetCurMode)));
    setPageWidgets(m_ui->label_note, m_ui->btn_save, m_ui->btn_refresh);
}

ChannelMode::~ChannelMode() = default;

void ChannelMode::beforeFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRChnModeCfg &>(object);
    QTableWidget *table = m_ui->tableWidgetLocal;
    // Blocking the table's signals keeps the item rebuild from emitting item-change signals.
    const QSignalBlocker block(table);
    // The row count follows the record, so rows from an earlier record beyond the new count are
    // dropped.
    table->setRowCount(cfg.GetModeCount());
    for (int row = 0; row < cfg.GetModeCount(); ++row) {
        const CZRChnMode &mode = *cfg.GetMode(row);
        // The check follows a click anywhere in the row, never the check box alone.
        auto *choice = new QTableWidgetItem;
        // Enabled only, not user-checkable, so the box itself does not toggle;
        // on_tableWidgetLocal_cellClicked sets the check.
        choice->setFlags(Qt::ItemIsEnabled);
        choice->setCheckState(Qt::Unchecked);
        table->setItem(row, 0, choice);
        // Order fixes columns 1–4; describe relies on local in column 1 and IP in column 2.
        const int counts[] = {mode.localChannels, mode.ipChannels, mode.previewCapacity, mode.playbackChannels};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(QString::number(counts[column]));
            item->setFlags(Qt::ItemIsEnabled);
            table->setItem(row, column + 1, item);
        }
    }
}

void ChannelMode::on_tableWidgetLocal_cellClicked(int row, int)
{
    // Clicks on a disabled table change nothing.
    if (!m_ui->tableWidgetLocal->isEnabled())
        return;
    // The cast holds because the constructor registered a ModeRowField for this table.
    if (auto *field = static_cast<ModeRowField *>(fieldOf(m_ui->tableWidgetLocal)))
        field->check(row);
    // Lets the base page compare the new check with the loaded mode.
    updateModified();
}

bool ChannelMode::confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts)
{
    const int before = static_cast<const CZRChnModeCfg &>(loaded).GetCurMode();
    const int after = static_cast<const CZRChnModeCfg &>(edited).GetCurMode();
    if (before == after)
        return true; // the same mode again: the recorder stays up
    // Declining cancels the save; accepting reports the restart to the caller.
    if (!askYesNo(tr("K6790_SettingRestartTip")))
        return false;
    *restarts = true;
    return true;
}
