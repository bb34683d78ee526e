#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class snmpCfg;
}

// SNMP agent: v1/v2 with their communities and trap target, v3 with its security names, level,
// algorithms and passwords, and the agent's port.
class snmpCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit snmpCfg(QWidget *parent = nullptr);
    ~snmpCfg() override;

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;

private:
    // Enables what the checked versions and the chosen security level use.
    void showVersions();

private:
    std::unique_ptr<Ui::snmpCfg> m_ui;
};
