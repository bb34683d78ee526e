#pragma once

#include "emulator/EmuCommands.h"

// The licence-plate libraries of the emulated device, reached through the web interface. The
// profile's "licencePlates" object gives the libraries at delivery ("libraries": name, plates),
// how many libraries the device holds ("maxLibraries") and how many plates in all
// ("capacity"). A device without it answers none of the calls.
//
// The device checks what it is given: a library name of 1 to 31 UTF-8 bytes, unique; a plate
// field that ends within its 32 bytes and holds UTF-8. Empty fields and plates the library
// already holds add nothing; a batch that would not fit is refused whole (-6, as a full list).
namespace Emu {

QVector<CommandRow> licencePlateRows();

constexpr int DefaultPlateCapacity = 100000;
constexpr int DefaultPlateLibraries = 16;

} // namespace Emu
