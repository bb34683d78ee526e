#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class channelStatus;
}

// Every channel's connection state, stream sizes and alarms, as the recorder reports them.
class channelStatus final : public SettingsPage
{
    Q_OBJECT
public:
    explicit channelStatus(QWidget *parent = nullptr);
    ~channelStatus() override;

protected:
    void afterFill(const IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::channelStatus> m_ui;
};
