#include "emulator/EmuScene.h"

#include <QGuiApplication>
#include <QPainter>
#include <QDateTime>
#include <QFontMetricsF>

#include <cmath>

namespace Emu {

namespace {

constexpr int SceneW = 640, SceneH = 360;
// A full turn of the camera spans four pictures; tilting down to 90 degrees one picture.
constexpr int WorldW = 4 * SceneW;
constexpr int Horizon = SceneH * 3 / 5;

bool sceneHasFonts()
{
    // Text needs the font database, which exists only with a GUI application.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// The still part of the world, drawn once per turn offset: ground, buildings and compass marks
// that show where the camera points.
void drawSceneWorld(QPainter &p, int channel, int hue, bool text)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((hue + 20) % 360, 70, 45));
    p.drawRect(QRect(0, Horizon, WorldW, 2 * SceneH));
    static const char *const marks[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (int k = 0; k < 8; ++k) {
        const int x = k * WorldW / 8;
        const int height = 60 + ((k * 37 + channel * 13) % 5) * 25;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((hue + 40 * k) % 360, 90, 120));
        p.drawRect(QRect(x + 120, Horizon - height, 110, height));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRect(x + 2, Horizon - 100, 6, 100));
        if (text) {
            p.setPen(Qt::white);
            p.drawText(QRect(x - 40, Horizon - 130, 90, 26), Qt::AlignCenter, QString::fromLatin1(marks[k]));
        }
    }
    // Marks on the ground every 10 degrees, denser below: tilting shows them move.
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    for (int deg = 0; deg < 360; deg += 10)
        p.drawLine(deg * WorldW / 360, Horizon + 20, deg * WorldW / 360, Horizon + 40);
    for (int row = 1; row < 8; ++row)
        p.drawLine(0, Horizon + row * 60, WorldW, Horizon + row * 60);
}

// The moving part: three shapes crossing the picture the camera shows at rest.
void drawSceneTraffic(QPainter &p, int channel, qint64 nowMs)
{
    const qint64 t = nowMs + channel * 997;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 40));
    p.drawEllipse(QRect(int(t / 8 % (SceneW + 80)) - 80, SceneH / 4, 60, 60));
    p.setBrush(QColor(60, 160, 230));
    p.drawRect(QRect(SceneW - int(t / 12 % (SceneW + 100)), SceneH / 2, 100, 50));
    p.setBrush(QColor(220, 80, 80));
    p.drawEllipse(QRect(SceneW / 2 - 30, int(t / 10 % (SceneH + 60)) - 60, 50, 50));
}

// A title fills its box: the font shrinks until the text fits the box's width.
void drawTitle(QPainter &p, const QRectF &box, const QString &text)
{
    if (box.isEmpty())
        return;
    QFont f = p.font();
    int size = qMax(6, int(box.height() * 0.8));
    f.setPixelSize(size);
    while (size > 6 && QFontMetricsF(f).horizontalAdvance(text) > box.width()) {
        f.setPixelSize(--size);
    }
    p.setFont(f);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

QImage renderScene(int channel, qint64 nowMs, const SceneView &view, const SceneCaptions &captions)
{
    QImage img(SceneW, SceneH, QImage::Format_RGB32);
    const int hue = (channel * 47) % 360;
    img.fill(QColor::fromHsv(hue, 60, 70));
    const bool text = sceneHasFonts();

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    {
        // The camera: the view's centre in world coordinates, enlarged about the picture's centre.
        const double zoom = std::isfinite(view.zoom) ? qBound(1.0, view.zoom, 64.0) : 1.0;
        const double pan = std::isfinite(view.pan) ? std::fmod(std::fmod(view.pan, 360.0) + 360.0, 360.0) : 0.0;
        const double tilt = std::isfinite(view.tilt) ? qBound(0.0, view.tilt, 90.0) : 0.0;
        const double centreX = SceneW / 2.0 + pan * WorldW / 360.0;
        const double centreY = SceneH / 2.0 + tilt * SceneH / 90.0;
        p.save();
        p.translate(SceneW / 2.0, SceneH / 2.0);
        p.scale(zoom, zoom);
        p.translate(-centreX, -centreY);
        // The world wraps: a turn past north shows north-west again.
        for (int turn = -1; turn <= 1; ++turn) {
            p.save();
            p.translate(turn * WorldW, 0);
            drawSceneWorld(p, channel, hue, text);
            drawSceneTraffic(p, channel, nowMs);
            p.restore();
        }
        p.restore();
    }

    const QRectF picture(0, 0, SceneW, SceneH);
    const auto onPicture = [&picture](const QRectF &fraction) {
        return QRectF(fraction.x() * SceneW, fraction.y() * SceneH, fraction.width() * SceneW,
                      fraction.height() * SceneH).normalized() & picture;
    };
    for (const QRectF &mask : captions.masks)
        p.fillRect(onPicture(mask), Qt::black);
    if (text) {
        p.setPen(Qt::white);
        if (captions.time)
            drawTitle(p, onPicture(captions.timeBox), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (captions.name)
            drawTitle(p, onPicture(captions.nameBox),
                      captions.nameText.isNull() ? QStringLiteral("CH %1").arg(channel + 1) : captions.nameText);
        if (view.zoom > 1.05) {
            QFont f = p.font();
            f.setPixelSize(22);
            p.setFont(f);
            p.drawText(QRect(10, SceneH - 38, SceneW - 20, 30), Qt::AlignLeft,
                       QStringLiteral("x%1").arg(view.zoom, 0, 'f', 1));
        }
    }
    return img;
}

} // namespace Emu
