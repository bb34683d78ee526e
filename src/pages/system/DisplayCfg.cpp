#include "pages/system/DisplayCfg.h"

#include "sdk/ZRCommands.h"
#include "shell/ResolutionLabel.h"
#include "ui_DisplayCfg.h"

#include <QHeaderView>

DisplayCfg::DisplayCfg(QWidget *parent)
    : CommonWidget(parent)
    , m_ui(new Ui::DisplayCfg)
{
    m_ui->setupUi(this);
    m_ui->tableOutputs->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

DisplayCfg::~DisplayCfg() = default;

void DisplayCfg::initData()
{
    if (!readObject(ZR_CMD_GET_DISPLAYCFG, m_display)) {
        showNote(m_ui->label_note, tr("K6168_OperationFailed"));
        return;
    }
    fill();
}

void DisplayCfg::on_btn_refresh_clicked()
{
    initData();
}

void DisplayCfg::fill()
{
    QTableWidget *table = m_ui->tableOutputs;
    table->setRowCount(m_display.GetOutputCount());
    for (int row = 0; row < m_display.GetOutputCount(); ++row) {
        const CZRDisplayCfg::Output output = m_display.GetOutput(row);
        table->setItem(row, 0, new QTableWidgetItem(output.name));
        table->setItem(row, 1, new QTableWidgetItem(ResolutionLabel(output.width, output.height)));
        table->setItem(row, 2, new QTableWidgetItem(output.enabled ? tr("K9104_Enabled") : tr("K6204_Disable")));
    }
}
