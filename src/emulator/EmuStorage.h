#pragma once

#include "emulator/EmuCommands.h"

// The emulated device's disks: the disk list and general storage settings, formatting on the
// device clock (the disk list cannot be read while a format runs), adding and removing disks.
namespace Emu {

// The right the disk commands that change something need.
constexpr int StorageRight = 4;
// How long a format takes when the profile does not say ("formatMs").
constexpr int DefaultFormatMs = 9000;

QVector<CommandRow> storageRows();

} // namespace Emu
