#pragma once

#include <QStringList>

namespace Emu {

// Names of the device profiles built into the emulator ("nvr", "ipc", ...).
QStringList builtInProfiles();

} // namespace Emu
