#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class MobileNetCfg;
}

// The mobile data link: on or off, the kind of network, the access point, dial number and account
// it dials with, and the state and address the device reports.
class MobileNetCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit MobileNetCfg(QWidget *parent = nullptr);
    ~MobileNetCfg() override;

protected:
    void afterFill(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;

private slots:
    void on_ComboBox_Type_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::MobileNetCfg> m_ui;
};
