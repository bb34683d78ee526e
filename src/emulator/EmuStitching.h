#pragma once

#include "emulator/EmuCommands.h"

// The stitching distance of each channel of an emulated device, through the web interface
// (CZRImageStitching per channel). The profile's "stitching" object lists, per channel from the
// first, the channels that stitch: {"distance", "minimum", "maximum"}; any other channel, and
// every channel of a device without the object, answers that it does not stitch and refuses a
// distance. A distance outside the channel's range is refused.
namespace Emu {

// The right a change needs (the channel's picture settings).
constexpr int StitchingRight = 24;

QVector<CommandRow> stitchingRows();

} // namespace Emu
