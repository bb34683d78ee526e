#pragma once

#include "sdk/config/CZRDisplayCfg.h"
#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class DisplayCfg;
}

// The device's video outputs, as it reports them: name, resolution, whether it is on.
class DisplayCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit DisplayCfg(QWidget *parent = nullptr);
    ~DisplayCfg() override;

protected:
    void afterFill(const IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::DisplayCfg> m_ui;
};
