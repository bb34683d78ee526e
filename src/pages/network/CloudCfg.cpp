/*
 * Shows the device's cloud state, read only. The cloud object gives the connection and binding
 * labels. A second read in loadExtra fetches the device info, whose serial is shown and drawn as a
 * QR code scaled into its label.
 */
#include "pages/network/CloudCfg.h"

#include "sdk/ZRCommands.h"
#include "ui_CloudCfg.h"

#include <QPixmap>

#include <qrencode.h>

namespace {
// Blank modules added on each side of the code.
constexpr int kQuietZone = 2;
}

CloudCfg::CloudCfg(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(new Ui::CloudCfg)
{
    m_ui->setupUi(this);
    // Read only: the binding is made from the mobile app.
    setObject<CZRCloudCfg>(ZR_CMD_GET_CLOUDCFG, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btn_refresh);
}

CloudCfg::~CloudCfg() = default;

bool CloudCfg::loadExtra()
{
    return readObject(ZR_CMD_GET_DEVICEINFO, m_info);
}

void CloudCfg::afterFill(const IZRConfig &object)
{
    const auto &cloud = static_cast<const CZRCloudCfg &>(object);
    // The device counts as connected only when the cloud is both enabled and online.
    m_ui->label_statusValue->setText(cloud.IsEnabled() && cloud.IsOnline() ? tr("K6217_Connected")
                                                                           : tr("K6303_NotConnected"));
    m_ui->label_bindValue->setText(cloud.IsBound() ? tr("K9101_CloudBound") : tr("K9102_CloudUnbound"));
    const QString serial = m_info.GetSerial();
    m_ui->label_serialValue->setText(serial);
    const QImage code = qrCode(serial.toUtf8());
    // An empty serial, or one the encoder refuses, leaves the label with an empty pixmap.
    m_ui->label_qrCode->setPixmap(code.isNull() ? QPixmap()
                                                : QPixmap::fromImage(code.scaled(m_ui->label_qrCode->size(),
                                                                                 Qt::KeepAspectRatio)));
}

QImage CloudCfg::qrCode(const QByteArray &text)
{
    if (text.isEmpty())
        return QImage();
    // Version 1 at the lowest correction level; the library grows the version when the text
    // needs it.
    QRcode *code = QRcode_encodeString(text.constData(), 1, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code)
        return QImage();
    // A code 21 modules wide gives a 25-pixel image, with the modules at pixels 2 to 22.
    const int side = code->width + 2 * kQuietZone;
    QImage image(side, side, QImage::Format_Mono);
    image.fill(0); // colour 0 is white after setColor below
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + kQuietZone, y + kQuietZone, 1);
    QRcode_free(code);
    return image;
}
