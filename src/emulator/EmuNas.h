#pragma once

#include "emulator/EmuCommands.h"

// The emulated recorder's network disk slots (commands 91 and 92) and the mount test (0x5b0001).
// The profile's "nas" object gives the slot count ("slots"), the capacity bounds of a slot in GB
// ("minGB", "maxGB"), the slots in use ("used": slot, address, path, mountType, user, password,
// capacity) and the servers of the device's network ("servers": address, user, password); a test
// mounts only a server of that list with its own account.
namespace Emu {

QVector<CommandRow> nasRows();

} // namespace Emu
