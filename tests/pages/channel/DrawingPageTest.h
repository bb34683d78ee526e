#pragma once

#include "emulator/Emulator.h"
#include "infra/DrawGraph.h"
#include "sdk/config/CZROSDWidget.h"
#include "infra/VideoDisplayPanel.h"
#include "infra/VideoGrid.h"
#include "shell/CommonWidget.h"
#include "support/PageFixture.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSignalSpy>
#include <QtGlobal>

#include <memory>

// Each test starts on a fresh recorder, with no page.
template<class P> void restartOnRecorder(std::unique_ptr<PageFixture> &device, std::unique_ptr<P> &page)
{
    page.reset();
    device.reset();
    Emu::Emulator::instance().resetAll();
    device = std::make_unique<PageFixture>();
    if (!device->open(QStringLiteral("nvr")))
        qFatal("cannot open the recorder");
}

// Loads the page on the named device, opening that device first when the fixture holds another.
template<class P> void loadOn(const QString &name, std::unique_ptr<PageFixture> &device, std::unique_ptr<P> &page)
{
    page.reset();
    if (name != device->key()) {
        device.reset();
        device = std::make_unique<PageFixture>();
        if (!device->open(name))
            qFatal("cannot open %s", qPrintable(name));
    }
    page = device->template load<P>();
}

// Where a point of the device's picture coordinates lies on the overlay, in pixels: what the
// operator aims at with the mouse.
inline QPoint pictureToPixel(const INFRA::DrawGraph *overlay, int x, int y)
{
    return QPoint(qRound(qreal(x) * overlay->width() / ZRPictureSpace::Width),
                  qRound(qreal(y) * overlay->height() / ZRPictureSpace::Height));
}

// How far apart two picture coordinates may be after the mouse: one overlay pixel, rounded.
inline int pixelSlack(const INFRA::DrawGraph *overlay)
{
    return ZRPictureSpace::Width / overlay->width() + 2;
}

// The next frame the page's live picture shows (played as the container starts it), or a
// null image when none comes.
inline QImage nextPreviewFrame(CommonWidget &page, int channel)
{
    INFRA::VideoGrid *grid = page.previewPanel() ? page.previewPanel()->GetIndexGrid(0) : nullptr;
    if (!grid)
        return QImage();
    if (!grid->IsPlaying())
        emit page.notePreview(channel, true);
    QSignalSpy frames(grid, &INFRA::VideoGrid::frameArrived);
    if (!frames.wait(3000))
        return QImage();
    return grid->CurrentFrame();
}

// The colour the picture shows at a point of the picture coordinates.
inline QColor pictureColour(const QImage &frame, int x, int y)
{
    return frame.pixelColor(x * frame.width() / ZRPictureSpace::Width, y * frame.height() / ZRPictureSpace::Height);
}
