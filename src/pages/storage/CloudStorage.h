#pragma once

#include "sdk/config/CZRCloudStorageCfg.h"
#include "shell/ChannelPage.h"

#include <memory>

class QTimer;

namespace Ui {
class CloudStorage;
}

// Cloud storage: the device binds to one of the cloud types it offers (Bind opens
// StorageCloudBind, Remove asks first), and each channel chooses what it uploads there, into
// which directory and in files of which length. The binding state of the chosen type is read
// again every two seconds while the page is shown. Save writes the channel's upload settings,
// then the bind record as the device holds it at that moment; copy carries the enable flag and
// the upload choices to other channels in one write.
class CloudStorage final : public ChannelPage
{
    Q_OBJECT
public:
    explicit CloudStorage(QWidget *parent = nullptr);
    ~CloudStorage() override;

    // The binding as last read.
    const CZRCloudBindInfo &bindInfo() const { return m_bind; }

public slots:
    // Reads the binding again and shows it for the chosen type (the page's timer runs it).
    void refreshBindState();

private slots:
    void on_cb_picture_clicked(bool checked);
    void on_cb_record_clicked(bool checked);
    void on_btn_operator_clicked();
    void on_cb_cloudType_currentIndexChanged(int index);
    void on_btn_copy_clicked();

protected:
    bool loadExtra() override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    int writeExtra(const IZRConfig &cfg) override;
    void writeFailed(int code) override;
    QString failureText(int code) const override;
    void setEditing(bool enabled) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    const CZRCloudType *shownType() const;
    void showBindState();
    void updateGroupChecks();
    void removeBinding();
    void bindShownType();

    std::unique_ptr<Ui::CloudStorage> m_ui;
    QTimer *m_stateTimer = nullptr;
    CZRCloudBindInfo m_bind;
    bool m_bindKnown = false;
    bool m_reading = false;
    // Which part of the last save failed: the upload settings or the bind record.
    bool m_bindWriteFailed = false;
};
