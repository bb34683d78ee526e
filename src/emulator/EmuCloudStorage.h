#pragma once

#include "emulator/EmuCommands.h"

// The emulated device's cloud storage: the offered services and each channel's upload settings
// (93, 94, 0x5e0003), the binding (0x5d0001, 0x5e0001, 0x5e0004) and binding a service
// (0x5e0002, followed with 0x5d0002) as a job on the device clock. The profile's "cloudStorage"
// object gives the services ("types": type, name, objectStorage, authUrl), the authorisation code
// the service accepts ("authCode"), the access keys of the object-storage account ("keys": keyId,
// secret), how long binding takes ("bindMs"), the binding at start ("bound": type, account) and
// the space and network states ("spaceFull", "networkFault").
namespace Emu {

QVector<CommandRow> cloudStorageRows();

} // namespace Emu
