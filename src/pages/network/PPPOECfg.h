#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class PPPOECfg;
}

// PPPoE dial-up: on or off and the account; the address the provider gave is shown, not edited.
class PPPOECfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit PPPOECfg(QWidget *parent = nullptr);
    ~PPPOECfg() override;

protected:
    void afterFill(const IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::PPPOECfg> m_ui;
};
