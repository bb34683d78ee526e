#pragma once

#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "shell/SettingsPage.h"

#include <QHash>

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

    // A quota in MB as GB: "2" for whole GB, else two decimals ("1.46").
    static QString gbText(quint64 mb);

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
    // The device's capacity less every channel's quotas (negative when over-committed).
    qint64 freeMB() const;
    // Takes a quota typed in GB into the shown channel; a total above the device's capacity is
    // refused with a message and the quota becomes 0.
    void takeQuota(QLineEdit *edit, uint32_t CZRHDDChannelInfo::*quota);
    // True (the operator was told which field) when a typed quota is not a number of its range.
    bool refuseUnfinished();
    // The group every channel takes at Save while "all channels" is checked; 0 otherwise.
    int groupForAll() const;

    std::unique_ptr<Ui::HDDAdvanceCfg> m_ui;
    CZRHDDAdvancedCfg m_edit;
    // What each quota edit showed of the device's value: a text left as shown changes nothing.
    QHash<const QLineEdit *, QString> m_shownText;
};
