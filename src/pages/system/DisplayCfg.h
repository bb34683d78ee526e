#pragma once

#include "sdk/config/CZRDisplayCfg.h"
#include "shell/CommonWidget.h"

#include <memory>

namespace Ui {
class DisplayCfg;
}

// The device's video outputs, as it reports them: name, resolution, whether it is on.
class DisplayCfg final : public CommonWidget
{
    Q_OBJECT
public:
    explicit DisplayCfg(QWidget *parent = nullptr);
    ~DisplayCfg() override;

    void initData() override;

private slots:
    void on_btn_refresh_clicked();

private:
    void fill();

    std::unique_ptr<Ui::DisplayCfg> m_ui;
    CZRDisplayCfg m_display;
};
