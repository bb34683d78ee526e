#pragma once

#include "shell/SettingsPage.h"

#include <memory>

class QModelIndex;
class QStandardItemModel;
class CZRWifiCfg;

namespace Ui {
class WIFI;
}

// The wireless link: on or off, the networks in reach (searched again on demand, under the busy
// indicator), the network to join and its password, and automatic or fixed addresses.
class WIFI final : public SettingsPage
{
    Q_OBJECT
public:
    // Scanning for networks takes the device long.
    static constexpr int ScanTimeoutMs = 20000;

    explicit WIFI(QWidget *parent = nullptr);
    ~WIFI() override;

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    int writeExtra(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;

private slots:
    void on_PushButton_Search_clicked();
    void on_TableView_WIFI_clicked(const QModelIndex &index);

private:
    void showNetworks(const CZRWifiCfg &cfg);
    void showEnabling();
    void searched(int result);

    std::unique_ptr<Ui::WIFI> m_ui;
    QStandardItemModel *m_networks;
    std::shared_ptr<CZRWifiCfg> m_scan; // filled by the search's worker
    bool m_joinSaved = false;           // a save asked the device to join a network
};
