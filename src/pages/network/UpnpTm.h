#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class UpnpTm;
}

// UPnP-TM: whether the device announces itself to UPnP-TM clients, and the name it gives them.
class UpnpTm final : public SettingsPage
{
    Q_OBJECT
public:
    explicit UpnpTm(QWidget *parent = nullptr);
    ~UpnpTm() override;

private:
    std::unique_ptr<Ui::UpnpTm> m_ui;
};
