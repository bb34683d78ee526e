#pragma once

#include "emulator/EmuCommands.h"

// The emulated device's snapshot settings per channel (commands 97 and 98). The profile's
// "snapshot" object may give the resolution types a channel offers ("resolutions", types below
// 32), the stored type ("resolution"), the quality levels ("qualities") and the channels whose
// sensor stores the wide type 47 ("wideChannels"); every channel offers JPEG and the modes below,
// whose time units differ.
namespace Emu {

QVector<CommandRow> snapRows();

} // namespace Emu
