#pragma once

#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRLightDeterCfg.h"
#include "shell/CommonWidget.h"

#include <memory>

namespace Ui {
class lightdeter;
}

// White-light deterrence of each channel's camera: whether its white light reacts to intruders,
// steady or flickering, following the target or not, for how long, and in which weekly periods.
// A channel whose camera has no white light shows its settings but cannot change them.
class lightdeter final : public CommonWidget
{
    Q_OBJECT
public:
    explicit lightdeter(QWidget *parent = nullptr);
    ~lightdeter() override;

    void initData() override;

    int currentChannel() const { return m_channel; }
    // The record as last read or saved; null before the first successful read.
    const CZRLightDeterCfg *lightCfg() const { return m_cfg.get(); }

public slots:
    void on_btn_refresh_clicked();
    void on_btn_period_clicked();
    void on_btn_save_clicked();
    void on_cb_channels_currentIndexChanged(int index);
    void on_btn_copy_clicked();

private:
    bool loadDevice();
    int channelTotal() const;
    void setEditable(bool editable);
    // The record with the form's values over the one held.
    CZRLightDeterCfg edited() const;

    std::unique_ptr<Ui::lightdeter> m_ui;
    std::unique_ptr<CZRLightDeterCfg> m_cfg;
    CZRDeviceInfo m_deviceInfo;
    bool m_deviceLoaded = false;
    int m_channel = 0;
};
