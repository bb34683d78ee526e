#pragma once

#include "emulator/EmuCommands.h"

// The network settings of the emulated device, as the profile's "network" object describes them:
// the TCP/IP settings with the device's checks, the IP conflict test against the other hosts of
// its network ("hosts"), the restart, and the UPnP-TM and Bonjour services ("upnpTmName",
// "bonjourName"; the model name by default).
namespace Emu {

// The right the network settings need.
constexpr int NetworkRight = 17;

QVector<CommandRow> networkRows();

} // namespace Emu
