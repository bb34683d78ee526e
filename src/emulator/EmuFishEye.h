#pragma once

#include "emulator/EmuCommands.h"

// The fish-eye cameras of an emulated device (command 172, a CZRFishEye that takes the device
// FishEyeAnswerMs on its clock to gather) and the change of one camera's mount and display mode
// (command 173, a CZRFishEyeSingle addressed by its channel). The profile's "fisheyeCameras"
// array lists them: {"channel", "address", "mount", "display", "angle", "restart", "masks":
// [desktop, ceiling, wall]}. A write is refused for an unknown channel, a mount outside 0..2
// and a display mode the mount does not offer; a change to a camera that needs a restart
// restarts the device once stored.
namespace Emu {

constexpr int FishEyeAnswerMs = 300;
// The right a change needs (the channel's picture settings).
constexpr int FishEyeRight = 24;

QVector<CommandRow> fishEyeRows();

} // namespace Emu
