#pragma once

#include "emulator/EmuCommands.h"

// The demanding function each channel of an emulated device runs, through the web interface
// (CZRSmartChoice per channel). The profile's "smartChoice" object offers it: "default" and, per
// channel from the first, "channels", each {"mask", "choice"}; a device without it does not
// support the record. A choice the channel does not offer is refused; another choice is stored
// and the device restarts.
namespace Emu {

// The right a switch needs.
constexpr int SmartChoiceRight = 24;

QVector<CommandRow> smartChoiceRows();

} // namespace Emu
