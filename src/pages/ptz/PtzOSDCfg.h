#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class PtzOSDCfg;
}

// The dome's captions: how it shows the lens zoom factor, the azimuth (on domes that have one)
// and the title of a called preset. Each combo offers only the options the dome supports.
class PtzOSDCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit PtzOSDCfg(QWidget *parent = nullptr);
    ~PtzOSDCfg() override;

protected:
    void beforeFill(const IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::PtzOSDCfg> m_ui;
};
