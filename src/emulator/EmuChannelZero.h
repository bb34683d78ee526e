#pragma once

#include "emulator/EmuCommands.h"

// The emulated recorder's zero channel (function ability 94): its record (commands 150 and 151)
// and the restore of its factory settings (163). A profile describes it under "channelZero":
// {"enabled", "frameRate", "frameRates": [lowest, highest], "bitRate", "bitRates": [[value,
// "name"], ...]}; a device without the ability refuses all three commands.
namespace Emu {

QVector<CommandRow> channelZeroRows();

} // namespace Emu
