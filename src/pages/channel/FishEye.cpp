/*
 * Shows the device's fish-eye cameras in a three-column table and lets a double-click edit one of
 * them. on_refresh starts FishEyeThread, whose two signals come back queued: on_fisheye_data takes
 * over the table, and on_get_data_finish uses m_received to judge whether the read delivered one.
 * m_table keeps the last good table, so a failed read leaves the rows as they were. fillTable
 * rebuilds every row from m_table, including after a language change.
 */
#include "pages/channel/FishEye.h"

#include "pages/channel/FishEyeCfgDialog.h"
#include "sdk/config/CZRFishEye.h"
#include "shell/FieldBinding.h"
#include "ui_FishEye.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

// ColumnCount sizes both the table and the per-row text array in fillTable.
enum Column { AddressColumn, MountColumn, ModeColumn, ColumnCount };

} // namespace

FishEye::FishEye(QWidget *parent)
    : CommonWidget(parent), m_ui(std::make_unique<Ui::FishEye>()), m_thread(std::make_unique<FishEyeThread>())
{
    m_ui->setupUi(this);
    m_ui->tableWidget->setColumnCount(ColumnCount);
    m_ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    m_ui->tableWidget->verticalHeader()->setVisible(false);
    setHeader();
    placeButtonRow(m_ui->labelNote, m_ui->btnRefresh, nullptr);
    connect(m_ui->btnRefresh, &QPushButton::clicked, this, &FishEye::on_refresh);
    connect(m_ui->tableWidget, &QTableWidget::doubleClicked, this, &FishEye::on_call_dialog_to_set);
    // These connections are queued, so the worker's signals run their slots in the GUI thread,
    // where the table widget may be touched.
    connect(m_thread.get(), &FishEyeThread::to_fisheye_data, this, &FishEye::on_fisheye_data, Qt::QueuedConnection);
    connect(m_thread.get(), &FishEyeThread::to_get_data_finish, this, &FishEye::on_get_data_finish, Qt::QueuedConnection);
}

FishEye::~FishEye()
{
    // The worker may still be reading: it is told to stop and waited for, and whatever it had
    // posted goes with the page.
    m_thread->disconnect(this);
    m_thread->requestInterruption();
    m_thread->wait();
}

void FishEye::initData()
{
    on_refresh();
}

bool FishEye::isReading() const
{
    return m_thread->isRunning();
}

void FishEye::setHeader()
{
    m_ui->tableWidget->setHorizontalHeaderLabels({tr("K4552_HvIP"), tr("K6732_Mount"), tr("K6734_Mode")});
}

void FishEye::on_refresh()
{
    if (!deviceHandle() || m_thread->isRunning())
        return; // one read at a time: the running one answers
    setHeader();
    // Cleared for each run so that on_get_data_finish can tell a run that delivered a table from
    // one that failed.
    m_received = false;
    m_thread->setDeviceHandle(deviceHandle());
    m_thread->start();
    showNote(m_ui->labelNote, tr("K9168_ReadingCameras"));
}

void FishEye::on_fisheye_data(FishEyeTable table)
{
    // A null table carries nothing, so m_received stays false and the finish counts as a failed
    // read.
    if (!table)
        return;
    m_table = std::move(table);
    m_received = true;
    fillTable();
}

void FishEye::on_get_data_finish()
{
    if (!m_received) {
        // The table stays as it was; only Refresh is left to do.
        holdActions(m_ui->btnRefresh);
        showNote(m_ui->labelNote, tr("K9111_LoadFailed"));
        return;
    }
    releaseActions();
    const QString shown = m_ui->labelNote->text();
    // Only the reading and load-failed notes are cleared, so a save note shown in the meantime
    // stays.
    if (shown == tr("K9111_LoadFailed") || shown == tr("K9168_ReadingCameras"))
        showNote(m_ui->labelNote, QString());
}

void FishEye::fillTable()
{
    QTableWidget *table = m_ui->tableWidget;
    // The count is clamped to 0..MaxCameras: a reported count of -1 gives no rows, and a count
    // above the maximum is cut down to it.
    const int count = qBound(0, m_table->GetCount(), int(CZRFishEye::MaxCameras));
    table->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const CZRFishEyeSingle *camera = m_table->Get(row);
        // The address is fitted to MaxAddressBytes, and the mount and mode texts are empty for
        // values the dialog does not know.
        const QString texts[ColumnCount] = {fitUtf8(camera->GetAddress(), CZRFishEyeSingle::MaxAddressBytes),
                                            FishEyeCfgDialog::mountText(camera->GetMountMode()),
                                            FishEyeCfgDialog::displayText(camera->GetDisplayMode())};
        for (int column = 0; column < ColumnCount; ++column)
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    table->resizeColumnToContents(AddressColumn);
}

void FishEye::on_call_dialog_to_set(const QModelIndex &index)
{
    const CZRFishEyeSingle *camera = m_table && index.isValid() ? m_table->Get(index.row()) : nullptr;
    if (!camera || !deviceHandle())
        return;
    FishEyeCfgDialog dialog(*camera, deviceHandle(), this);
    switch (dialog.exec()) {
    case FishEyeCfgDialog::SaveFailed:
        showNote(m_ui->labelNote, saveFailedText());
        break;
    case FishEyeCfgDialog::Saved:
        // on_refresh shows the reading note, which the success note then replaces; that note is
        // neither the reading text nor the load-failed text, so the finish leaves it standing.
        on_refresh(); // the table shows what the device now holds
        showNote(m_ui->labelNote, saveSucceededText());
        break;
    case FishEyeCfgDialog::SavedRestarting:
        // The device restarts with the new mode: nothing to read until it is up again.
        showNote(m_ui->labelNote, saveSucceededText());
        emit noteReboot();
        break;
    default:
        break; // cancelled: nothing was sent
    }
}

void FishEye::changeEvent(QEvent *event)
{
    // The header labels and cell texts are set in code, so both are set again, the cells from the
    // kept table.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setHeader();
        if (m_table)
            fillTable();
    }
    CommonWidget::changeEvent(event);
}
