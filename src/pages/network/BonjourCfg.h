#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class BonjourCfg;
}

// Bonjour: whether the device announces its services on the local network, and its server name,
// which may not be empty.
class BonjourCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit BonjourCfg(QWidget *parent = nullptr);
    ~BonjourCfg() override;

protected:
    bool collectExtra(IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::BonjourCfg> m_ui;
};
