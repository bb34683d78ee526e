#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QtGlobal>

namespace Emu {

// Where a channel's camera looks: pan in degrees (0..360, wrapping), tilt in degrees (0 level,
// 90 straight down) and the zoom factor (1 wide).
struct SceneView
{
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
};

// What the camera writes over its picture; boxes in fractions of the picture (0..1 each way).
struct SceneCaptions
{
    bool time = true;
    QRectF timeBox{0.02, 0.03, 0.18, 0.05};
    bool name = true;
    QString nameText;
    QRectF nameBox{0.80, 0.92, 0.18, 0.05};
    QVector<QRectF> masks; // covered in black
};

// A moving test picture for a channel's live stream (640x360): a few shapes crossing the frame at
// positions given by `nowMs` (the emulator's clock), the wall clock and the channel number (1-based).
// The picture follows `view`: panning moves the scene sideways (a full turn shows it all),
// tilting moves it up and down, zooming enlarges its middle; the masks and the titles stay.
QImage renderScene(int channel, qint64 nowMs, const SceneView &view = SceneView(),
                   const SceneCaptions &captions = SceneCaptions());

} // namespace Emu
