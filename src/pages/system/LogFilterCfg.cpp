/*
 * A dialog that edits whether the device's log overwrites itself and which categories it records.
 * The eight category boxes map to consecutive categories starting at ZR_LOG_SYSTEM. The all box
 * follows them through showAllState and sets them all when clicked. OK sends an edited copy to the
 * device and keeps the copy only when the device answers ZR_OK.
 */
#include "pages/system/LogFilterCfg.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_LogFilterCfg.h"

LogFilterCfg::LogFilterCfg(const CZRLogCfg &settings, ZRHandle device, QWidget *parent)
    : CustomFrame(parent)
    , m_ui(std::make_unique<Ui::LogFilterCfg>())
    , m_settings(settings)
    , m_device(device)
{
    m_ui->setupUi(this);
    // In the order of the categories.
    m_kinds = {m_ui->CheckBox_System, m_ui->CheckBox_Config,  m_ui->CheckBox_Storage,  m_ui->CheckBox_Alarm,
               m_ui->CheckBox_Record, m_ui->CheckBox_Account, m_ui->CheckBox_LogClear, m_ui->CheckBox_Playback};
    m_ui->CheckBox_LogCover->setChecked(settings.GetCover());
    for (int i = 0; i < m_kinds.size(); ++i) {
        m_kinds[i]->setChecked(settings.Records(ZR_LOG_SYSTEM + i));
        // Only clicks update the all box; the setChecked calls made by the all box do not emit
        // clicked, and they give every box the same state anyway.
        connect(m_kinds[i], &QCheckBox::clicked, this, &LogFilterCfg::showAllState);
    }
    showAllState();
}

LogFilterCfg::~LogFilterCfg() = default;

void LogFilterCfg::showAllState()
{
    bool all = true;
    for (const QCheckBox *box : m_kinds)
        all = all && box->isChecked();
    m_ui->CheckBox_AllType->setChecked(all);
}

void LogFilterCfg::on_CheckBox_AllType_clicked(bool checked)
{
    for (QCheckBox *box : m_kinds)
        box->setChecked(checked);
}

void LogFilterCfg::on_pushButton_OK_clicked()
{
    CZRLogCfg chosen = m_settings;
    chosen.SetCover(m_ui->CheckBox_LogCover->isChecked());
    for (int i = 0; i < m_kinds.size(); ++i)
        chosen.SetRecords(ZR_LOG_SYSTEM + i, m_kinds[i]->isChecked());
    if (ZRDeviceIoControl(m_device, ZR_CMD_SET_LOGCFG, &chosen, nullptr, 5000) != ZR_OK) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K0645_SaveFailed"));
        return;
    }
    // m_settings changes only after the device accepts, so after a refused write settings() still
    // returns the old values.
    m_settings = chosen;
    accept();
}

void LogFilterCfg::on_pushButton_Cancel_clicked()
{
    reject();
}
