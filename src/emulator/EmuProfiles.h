#pragma once

#include <QStringList>

namespace Emu {

// Names of the device profiles built into the emulator ("nvr", "ipc", ...).
QStringList builtInProfiles();

// The web-interface ability flags 0..9 of a built-in device, as a client that knows the device
// puts them into the login record (10 bytes, 1 = supported). Empty for an unknown name.
QByteArray webAbilityFlags(const QString &profile);

} // namespace Emu
