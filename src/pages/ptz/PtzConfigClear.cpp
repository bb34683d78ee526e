/*
 * Sends one clear request for the stored PTZ data of a dome channel. on_refreshData reads the
 * dome's clear ability and enables each box by its flag. The select-all box and the single boxes
 * keep each other in step. on_saveData asks for confirmation and then sends a request with one
 * flag per box. A box's position in m_boxes is the flag number used both for the ability and for
 * the request.
 */
#include "pages/ptz/PtzConfigClear.h"

#include "pages/ptz/PtzChannels.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRPTZCfgClear.h"
#include "ui_PtzConfigClear.h"

#include <QSignalBlocker>

#include <algorithm>

PtzConfigClear::PtzConfigClear(QWidget *parent)
    : CommonWidget(parent), m_ui(std::make_unique<Ui::PtzConfigClear>())
{
    m_ui->setupUi(this);
    // The order is the flag order: index 0 goes to CanClear(0) and set_clear_config(0, ...), and
    // so on up to 6.
    m_boxes = {m_ui->checkBox_clearAllPreSet,       m_ui->checkBox_clearAllTour,    m_ui->checkBox_clearPatternScans,
               m_ui->checkBox_clearAllPrivacyBlock, m_ui->checkBox_limitSetting,    m_ui->checkBox_clearPositionTasks,
               m_ui->checkBox_clearAllLookout};
    placeButtonRow(m_ui->labelNote, m_ui->pushButton_refresh, m_ui->pushButton_save);
    connect(m_ui->pushButton_refresh, &QAbstractButton::clicked, this, &PtzConfigClear::on_refreshData);
    connect(m_ui->pushButton_save, &QAbstractButton::clicked, this, &PtzConfigClear::on_saveData);
    // clicked fires only on a user click, so setting select-all in code does not loop back here.
    // toggled on the boxes also fires for changes made in code, which keeps select-all right after
    // a refresh or a save.
    connect(m_ui->checkBox_selectAll, &QAbstractButton::clicked, this, &PtzConfigClear::on_set_checkBox_select_all);
    for (QCheckBox *box : qAsConst(m_boxes))
        connect(box, &QAbstractButton::toggled, this, &PtzConfigClear::on_choose_clear_all);
}

PtzConfigClear::~PtzConfigClear() = default;

void PtzConfigClear::initData()
{
    on_refreshData();
}

void PtzConfigClear::setControlsEnabled(bool enabled)
{
    // findChildren also searches nested containers; Refresh and the note stay usable so the user
    // can retry after a failed read.
    for (QWidget *w : findChildren<QWidget *>())
        if (w != m_ui->pushButton_refresh && w != m_ui->labelNote)
            w->setEnabled(enabled);
}

void PtzConfigClear::on_refreshData()
{
    if (!deviceHandle())
        return;
    CZRPTZCfgClearAbility ability;
    if (!readObject(ZR_CMD_GET_PTZ_CLEAR_ABILITY, ability)) {
        setControlsEnabled(false);
        showNote(m_ui->labelNote, tr("K9111_LoadFailed"));
        return;
    }
    // Everything is enabled first and the loop below then disables the boxes the dome does not
    // allow, so this order matters.
    setControlsEnabled(true);
    showNote(m_ui->labelNote, QString());
    PtzChannels::fill(m_ui->comboBox_channel, session().channelCount());
    for (int flag = 0; flag < m_boxes.size(); ++flag) {
        m_boxes[flag]->setChecked(false);
        m_boxes[flag]->setEnabled(ability.CanClear(flag));
    }
    m_ui->checkBox_selectAll->setChecked(false);
    const bool anyAllowed = std::any_of(m_boxes.cbegin(), m_boxes.cend(), [](QCheckBox *b) { return b->isEnabled(); });
    m_ui->checkBox_selectAll->setEnabled(anyAllowed);
    m_ui->pushButton_save->setEnabled(m_ui->comboBox_channel->count() > 0);
}

void PtzConfigClear::on_set_checkBox_select_all(bool checked)
{
    // Only what the dome allows: a disabled box stays cleared.
    for (QCheckBox *box : qAsConst(m_boxes))
        if (box->isEnabled())
            box->setChecked(checked);
}

void PtzConfigClear::on_choose_clear_all(bool)
{
    bool all = false;
    for (QCheckBox *box : qAsConst(m_boxes)) {
        if (!box->isEnabled())
            continue;
        // Only enabled boxes count. With boxes 0 and 1 checked and 2 unchecked, all goes true,
        // true, false and the loop stops; with no enabled box it stays false.
        all = box->isChecked();
        if (!all)
            break;
    }
    const QSignalBlocker block(m_ui->checkBox_selectAll);
    m_ui->checkBox_selectAll->setChecked(all);
}

void PtzConfigClear::on_saveData()
{
    bool ok = false;
    // With no current item the data is invalid and ok stays false.
    const int channel = m_ui->comboBox_channel->currentData().toInt(&ok);
    if (!deviceHandle() || !ok) {
        showNote(m_ui->labelNote, saveFailedText());
        return;
    }
    // What is cleared cannot be had back.
    if (!askToConfirm(tr("K9119_ClearPtzDataTip")))
        return;
    CZRPTZCfgClear request(channel);
    // A disabled box is sent as false even when it is checked.
    for (int flag = 0; flag < m_boxes.size(); ++flag)
        request.set_clear_config(flag, m_boxes[flag]->isEnabled() && m_boxes[flag]->isChecked());
    // The request goes as the output argument of the command.
    const bool done = ZRDeviceIoControl(deviceHandle(), ZR_CMD_PTZ_CLEAR, nullptr, &request, 5000) == ZR_OK;
    showNote(m_ui->labelNote, done ? saveSucceededText() : saveFailedText());
    if (!done)
        return;
    // What was cleared is gone: nothing waits to be cleared again.
    for (QCheckBox *box : qAsConst(m_boxes))
        box->setChecked(false);
}
