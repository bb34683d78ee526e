#pragma once

#include "shell/SettingsPage.h"

#include <memory>

class QIntValidator;

namespace Ui {
class OnlineUserCfg;
}

// The clients logged in to the device; the operator can disconnect one, or block one for a
// number of seconds.
class OnlineUserCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit OnlineUserCfg(QWidget *parent = nullptr);
    ~OnlineUserCfg() override;

protected:
    void afterFill(const IZRConfig &cfg) override;

private slots:
    void on_btn_disconnect_clicked();
    void on_btn_mask_clicked();

private:
    void act(int action);
    void showTimeRange();

    std::unique_ptr<Ui::OnlineUserCfg> m_ui;
    QIntValidator *m_timeValidator = nullptr;
};
