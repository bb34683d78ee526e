/*
 * A read-only page that lists the device's video outputs. The constructor registers the command
 * that fetches the display record, and afterFill rebuilds the table from each fetched record. Each
 * output gets one row with its name, resolution text and enabled state.
 */
#include "pages/system/DisplayCfg.h"

#include "sdk/ZRCommands.h"
#include "shell/ResolutionLabel.h"
#include "ui_DisplayCfg.h"

#include <QHeaderView>

DisplayCfg::DisplayCfg(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(new Ui::DisplayCfg)
{
    m_ui->setupUi(this);
    m_ui->tableOutputs->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Read only: the device reports its outputs, nothing is written.
    setObject<CZRDisplayCfg>(ZR_CMD_GET_DISPLAYCFG, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btn_refresh);
}

DisplayCfg::~DisplayCfg() = default;

void DisplayCfg::afterFill(const IZRConfig &object)
{
    const auto &display = static_cast<const CZRDisplayCfg &>(object);
    QTableWidget *table = m_ui->tableOutputs;
    // Setting the row count first fits the table to the report and drops rows left from an earlier
    // fill; setItem then replaces each cell's item.
    table->setRowCount(display.GetOutputCount());
    for (int row = 0; row < display.GetOutputCount(); ++row) {
        const CZRDisplayCfg::Output output = display.GetOutput(row);
        table->setItem(row, 0, new QTableWidgetItem(output.name));
        table->setItem(row, 1, new QTableWidgetItem(ResolutionLabel(output.width, output.height)));
        table->setItem(row, 2, new QTableWidgetItem(output.enabled ? tr("K9104_Enabled") : tr("K6204_Disable")));
    }
}
