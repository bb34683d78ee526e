#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class MulticatCfg;
}

// Multicast streaming: on or off, the group address (224.0.0.0 to 239.255.255.255) and the port.
class MulticatCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit MulticatCfg(QWidget *parent = nullptr);
    ~MulticatCfg() override;

protected:
    bool collectExtra(IZRConfig &cfg) override;
    void writeFailed(int code) override;

private:
    std::unique_ptr<Ui::MulticatCfg> m_ui;
};
