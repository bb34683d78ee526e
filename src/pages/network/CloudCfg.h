#pragma once

#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRDisplayCfg.h"
#include "shell/CommonWidget.h"

#include <QImage>

#include <memory>

namespace Ui {
class CloudCfg;
}

// The device's cloud binding: whether it is connected and bound, and a QR code of its serial
// number for the mobile app to bind it.
class CloudCfg final : public CommonWidget
{
    Q_OBJECT
public:
    explicit CloudCfg(QWidget *parent = nullptr);
    ~CloudCfg() override;

    void initData() override;

    // The QR code of a text (one dark module per pixel, quiet zone included), or a null image
    // when the text does not fit a code.
    static QImage qrCode(const QByteArray &text);

private slots:
    void on_btn_refresh_clicked();

private:
    std::unique_ptr<Ui::CloudCfg> m_ui;
    CZRCloudCfg m_cloud;
    CZRDeviceInfo m_info;
};
