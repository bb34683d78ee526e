#pragma once

#include "pages/alarm/CopySkips.h"
#include "sdk/config/CZRLightDeterCfg.h"
#include "shell/ChannelPage.h"

#include <memory>
#include <optional>

namespace Ui {
class lightdeter;
}

// White-light deterrence of each channel's camera: whether its white light reacts to intruders,
// steady or flickering, following the target or not, for how long, and in which weekly periods.
// A channel whose camera has no white light shows its settings but cannot change them.
class lightdeter final : public ChannelPage
{
    Q_OBJECT
public:
    explicit lightdeter(QWidget *parent = nullptr);
    ~lightdeter() override;

    // The record as last read or saved; null before the first successful read.
    const CZRLightDeterCfg *lightCfg() const { return zrconfig_cast<CZRLightDeterCfg>(object()); }

public slots:
    void on_btn_period_clicked();

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool editable(const IZRConfig &cfg) const override;
    bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const override;
    void writeFailed(int code) override;
    bool hasPendingEdits() const override { return m_schedule.has_value(); }

private:
    std::unique_ptr<Ui::lightdeter> m_ui;
    // The schedule as the operator confirmed it in the dialog, until it is saved or reloaded.
    std::optional<CZRAlarmScheduleCfg> m_schedule;
    // What the last copy left out on some channels.
    mutable CopySkips m_copySkips;
};
