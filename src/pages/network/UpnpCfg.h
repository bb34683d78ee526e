#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class UpnpCfg;
}

// UPnP port mapping (NAT on devices that call it so): on or off and the outside port of each service.
class UpnpCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit UpnpCfg(QWidget *parent = nullptr);
    ~UpnpCfg() override;

protected:
    QString failureText(int code) const override;

private:
    std::unique_ptr<Ui::UpnpCfg> m_ui;
};
