/*
 * Shows a recorder's network disk slots and keeps the operator's edits in m_slots, a working copy
 * that starts as the loaded record. A double click edits one slot in NasInfoDlg and updates only
 * m_slots. Save hands m_slots to SettingsPage through collectExtra, and hasPendingEdits compares
 * it with the loaded record. Delete takes another path: it sends the loaded list with the chosen
 * slots emptied, reloads, then lays the edits of the remaining slots back over the reload.
 */
#include "pages/storage/NasCfg.h"

#include "infra/MessageBox.h"
#include "pages/storage/NasInfoDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_NasCfg.h"

#include <QHeaderView>

#include <algorithm>

namespace {

// The column order matches the header labels and the cells built in showRow.
enum Column { ColDiskNo, ColType, ColServer, ColPath, ColSpace, ColumnCount };
constexpr int kDeleteTimeoutMs = 5000;
// The longest dotted address.
constexpr int kAddressLength = 15;

} // namespace

NasCfg::NasCfg(QWidget *parent) : SettingsPage(parent), m_ui(std::make_unique<Ui::NasCfg>())
{
    m_ui->setupUi(this);
    QTableWidget *table = m_ui->twNasInfo;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels(
        {tr("K3711_DiskNo"), tr("K2211_HvType"), tr("K4786_ServerIP"), tr("K6485_Filepath"), tr("K6490_Space(GB)")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be chosen, so Delete empties them all in one command.
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();

    setObject<CZRNasCfg>(ZR_CMD_GET_NASCFG, ZR_CMD_SET_NASCFG);
    setPageWidgets(m_ui->labelNote, m_ui->btnSave, m_ui->btnRefresh);
}

NasCfg::~NasCfg() = default;

void NasCfg::afterFill(const IZRConfig &cfg)
{
    // The working copy restarts from each load, dropping unsaved edits.
    m_slots = static_cast<const CZRNasCfg &>(cfg);
    fillTable();
}

void NasCfg::fillTable()
{
    QTableWidget *table = m_ui->twNasInfo;
    table->clearContents();
    table->setRowCount(m_slots.GetNasCount());
    for (int row = 0; row < m_slots.GetNasCount(); ++row)
        showRow(row);
}

void NasCfg::showRow(int row)
{
    const CZRNasInfo &slot = *m_slots.GetNas(row);
    // A slot not in use shows only its disk number and type; server, path and capacity stay blank.
    const bool used = slot.GetEnabled();
    // Device texts are shown within the fields they come from.
    const QStringList cells{QString::number(slot.GetDiskNo()), QStringLiteral("NAS"),
                            used ? slot.GetServerAddr().left(kAddressLength) : QString(),
                            used ? fitUtf8(slot.GetFilePath(), CZRNasInfo::MaxPathBytes) : QString(),
                            used ? QString::number(slot.GetCapacity()) : QString()};
    for (int col = 0; col < ColumnCount; ++col)
        m_ui->twNasInfo->setItem(row, col, new QTableWidgetItem(cells.at(col)));
}

QVector<int> NasCfg::selectedRows() const
{
    QVector<int> rows;
    for (const QModelIndex &index : m_ui->twNasInfo->selectionModel()->selectedRows())
        rows << index.row();
    // Sorting gives the rows top to bottom whatever order they were selected in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void NasCfg::on_twNasInfo_itemDoubleClicked(QTableWidgetItem *item)
{
    const CZRNasInfo *slot = item && object() ? m_slots.GetNas(item->row()) : nullptr;
    // Editing is refused while Save is disabled or when no record is loaded.
    if (!slot || !m_ui->btnSave->isEnabled())
        return;
    NasInfoDlg dialog(deviceHandle(), *slot, this);
    // Only a result of 1, which NasInfoDlg gives on Save, takes the edit.
    if (dialog.exec() != 1)
        return;
    m_slots.GetNas(item->row())->Copy(dialog.slot());
    showRow(item->row());
    updateModified();
}

void NasCfg::on_btnDelete_clicked()
{
    const QVector<int> rows = selectedRows();
    if (rows.isEmpty() || !object()) {
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6533_SelectNASTip."));
        return;
    }
    if (INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6534_DeleteNASDisksTip"),
                                   INFRA::MessageBox::Ok | INFRA::MessageBox::Cancel)
        != INFRA::MessageBox::Ok)
        return;
    // The device's list with the chosen slots emptied; edits of other slots wait for Save.
    CZRNasCfg sent = loaded<CZRNasCfg>();
    QVector<int> deleted;
    for (int row : rows) {
        const int diskNo = m_slots.GetNas(row)->GetDiskNo();
        // Slots are matched by disk number, not by row; a number missing from the loaded list is
        // neither emptied nor counted as deleted.
        if (CZRNasInfo *slot = sent.FindNas(diskNo)) {
            slot->Empty();
            deleted << diskNo;
        }
    }
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_NASCFG, &sent, nullptr, kDeleteTimeoutMs) != ZR_OK) {
        showNote(m_ui->labelNote, tr("K6404_OperationFail"));
        return;
    }
    // Both copies are taken before initData, whose afterFill overwrites m_slots.
    const CZRNasCfg pending = m_slots;
    const CZRNasCfg before = loaded<CZRNasCfg>();
    initData();
    // Skipped when the reload left no record.
    if (object()) {
        // What the operator edited in the slots that stay still waits for Save.
        for (int i = 0; i < pending.GetNasCount(); ++i) {
            const CZRNasInfo &edited = *pending.GetNas(i);
            const CZRNasInfo *was = before.FindNas(edited.GetDiskNo());
            CZRNasInfo *shown = m_slots.FindNas(edited.GetDiskNo());
            // A slot's edit is restored only if the slot still exists, differs from what the
            // device had before, and was not just deleted.
            if (was && shown && *was != edited && !deleted.contains(edited.GetDiskNo()))
                shown->Copy(edited);
        }
        fillTable();
        updateModified();
    }
    showNote(m_ui->labelNote, tr("K6403_OperationSuccess"));
}

bool NasCfg::collectExtra(IZRConfig &cfg)
{
    // The whole list is sent, including slots the operator did not touch.
    static_cast<CZRNasCfg &>(cfg) = m_slots;
    return true;
}

bool NasCfg::hasPendingEdits() const
{
    return object() && m_slots != loaded<CZRNasCfg>();
}

void NasCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    // Delete follows the page's editing state.
    m_ui->btnDelete->setEnabled(enabled);
}
