#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class ZeroChannelCodeCfg;
}

// The recorder's zero channel: one extra stream carrying a composite of its channel views. The
// page switches it on or off, chooses its frame rate within the device's range and its bit rate
// among the offered ones, and restores its factory settings.
class ZeroChannelCodeCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit ZeroChannelCodeCfg(QWidget *parent = nullptr);
    ~ZeroChannelCodeCfg() override;

public slots:
    // Sends the device's restore of the zero channel, reports the result and reads the page
    // again.
    void restoreDefaults();

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool editable(const IZRConfig &cfg) const override;
    bool collectExtra(IZRConfig &cfg) override;
    int writeExtra(const IZRConfig &cfg) override;
    void writeFailed(int code) override;
    QString failureText(int code) const override;

private:
    std::unique_ptr<Ui::ZeroChannelCodeCfg> m_ui;
};
