#include "emulator/EmuScene.h"

#include <QGuiApplication>
#include <QPainter>
#include <QDateTime>

namespace Emu {

QImage renderScene(int channel, qint64 nowMs)
{
    constexpr int W = 640, H = 360;
    QImage img(W, H, QImage::Format_RGB32);
    const int hue = (channel * 47) % 360;
    img.fill(QColor::fromHsv(hue, 60, 70));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Three shapes at different speeds, each channel with its own phase.
    const qint64 t = nowMs + channel * 997;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 40));
    p.drawEllipse(QRect(int(t / 8 % (W + 80)) - 80, H / 4, 60, 60));
    p.setBrush(QColor(60, 160, 230));
    p.drawRect(QRect(W - int(t / 12 % (W + 100)), H / 2, 100, 50));
    p.setBrush(QColor(220, 80, 80));
    p.drawEllipse(QRect(W / 2 - 30, int(t / 10 % (H + 60)) - 60, 50, 50));

    // Text needs the font database, which exists only with a GUI application.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(22);
        p.setFont(f);
        p.drawText(QRect(10, 8, W - 20, 30), Qt::AlignLeft,
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        p.drawText(QRect(10, 8, W - 20, 30), Qt::AlignRight, QStringLiteral("CH %1").arg(channel + 1));
    }
    return img;
}

} // namespace Emu
