#pragma once

#include "emulator/EmuCommands.h"

// The emulated device's encoding: each channel's streams with the encoder abilities behind them
// (commands 103 and 104), the channels' online state (90) and the sound source of analog
// channels (web interface). Abilities differ by kind of channel and by channel number, so that
// copying between channels has something to adapt. A profile may list offline IP channels under
// "encoding": {"offline": [channels]}.
namespace Emu {

QVector<CommandRow> encodingRows();

} // namespace Emu
