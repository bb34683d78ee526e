#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class IPv6cfg;
}

// IPv6: automatic (DHCP) or a typed address, prefix length and gateway; the DNS servers.
class IPv6cfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit IPv6cfg(QWidget *parent = nullptr);
    ~IPv6cfg() override;

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;

private slots:
    void setCheckableByDHCP(int state);

private:
    std::unique_ptr<Ui::IPv6cfg> m_ui;
};
