#pragma once

#include "emulator/EmuCommands.h"

// The emulated device's wireless links and its patrol. The profile's "network" object may list
// the networks in reach ("wifiNetworks": [{"ssid", "auth", "strength", "password"}]); without
// one the device sees four networks of every security kind.
namespace Emu {

QVector<CommandRow> wirelessRows();

} // namespace Emu
