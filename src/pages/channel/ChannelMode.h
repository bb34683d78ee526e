#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class ChannelMode;
}

// How the recorder splits its capacity between analog and IP channels: the modes it offers, one
// checked. Another mode takes effect after the recorder restarts, so saving asks first.
class ChannelMode final : public SettingsPage
{
    Q_OBJECT
public:
    explicit ChannelMode(QWidget *parent = nullptr);
    ~ChannelMode() override;

protected:
    void beforeFill(const IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;

private slots:
    void on_tableWidgetLocal_cellClicked(int row, int column);

private:
    std::unique_ptr<Ui::ChannelMode> m_ui;
};
