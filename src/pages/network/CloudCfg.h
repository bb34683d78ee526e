#pragma once

#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRDisplayCfg.h"
#include "shell/SettingsPage.h"

#include <QImage>

#include <memory>

namespace Ui {
class CloudCfg;
}

// The device's cloud binding: whether it is connected and bound, and a QR code of its serial
// number for the mobile app to bind it.
class CloudCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit CloudCfg(QWidget *parent = nullptr);
    ~CloudCfg() override;

    // The QR code of a text (one dark module per pixel, quiet zone included), or a null image
    // when the text does not fit a code.
    static QImage qrCode(const QByteArray &text);

protected:
    bool loadExtra() override;
    void afterFill(const IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::CloudCfg> m_ui;
    CZRDeviceInfo m_info;
};
