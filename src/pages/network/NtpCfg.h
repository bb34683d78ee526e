#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class NtpCfg;
}

// Time synchronisation: on or off, the server (one of the device's list, or a typed custom host;
// a device with a single server shows just its host), port and update interval.
class NtpCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit NtpCfg(QWidget *parent = nullptr);
    ~NtpCfg() override;

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    void setEditing(bool enabled) override;

private slots:
    void on_comboBox_Host_currentIndexChanged(int index);
    void on_pushButton_Default_clicked();

private:
    std::unique_ptr<Ui::NtpCfg> m_ui;
};
