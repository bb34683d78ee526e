#pragma once

#include "emulator/EmuCommands.h"

// The emulated device's recording: the record mode of every channel (commands 95 and 96) and each
// channel's recording settings (99 and 100, which also carry that channel's mode). What the
// device offers comes from the profile's "record" object ("ability", "maxPreRecord", "guards",
// "eventStream", "copy", "anrChannels"), with defaults for recorders and cameras.
namespace Emu {

QVector<CommandRow> recordRows();

} // namespace Emu
