#pragma once

#include "emulator/EmuCommands.h"

// The network services of the emulated device: UPnP-TM and Bonjour, as the profile's
// "network" object describes them ("upnpTmName", "bonjourName"; the model name by default).
namespace Emu {

// The right the network settings need.
constexpr int NetworkRight = 17;

QVector<CommandRow> networkRows();

} // namespace Emu
