#pragma once

#include <QImage>
#include <QtGlobal>

namespace Emu {

// A moving test picture for a channel's live stream (640x360): a few shapes crossing the frame at
// positions given by `nowMs` (the emulator's clock), the wall clock and the channel number (1-based).
QImage renderScene(int channel, qint64 nowMs);

} // namespace Emu
