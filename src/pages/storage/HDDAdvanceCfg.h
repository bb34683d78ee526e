#pragma once

#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "shell/SettingsPage.h"

#include <memory>

class QLineEdit;

namespace Ui {
class HDDAdvanceCfg;
}

// The storage mode: channels record to disk groups, or each channel gets a record and picture
// quota (in GB here, in MB on the device) or a quota in days. Another mode restarts the device.
class HDDAdvanceCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit HDDAdvanceCfg(QWidget *parent = nullptr);
    ~HDDAdvanceCfg() override;

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;
    bool hasPendingEdits() const override;

private slots:
    void on_cb_mode_currentIndexChanged(int index);
    void on_cb_diskpack_currentIndexChanged(int index);
    void on_cb_channel_currentIndexChanged(int index);
    void on_cb_channel_2_currentIndexChanged(int index);
    void on_cb_all_clicked(bool checked);
    void on_lineEdit_rec_editingFinished();
    void on_lineEdit_pic_editingFinished();
    void on_lineEdit_rec_2_editingFinished();

private:
    int shownMode() const;
    void showQuotas();
    void showFree();
    // Takes a quota typed in GB into the shown channel; a total above the device's capacity is
    // refused with a message and the quota becomes 0.
    void takeQuota(QLineEdit *edit, uint32_t CZRHDDChannelInfo::*quota);

    std::unique_ptr<Ui::HDDAdvanceCfg> m_ui;
    CZRHDDAdvancedCfg m_edit;
};
