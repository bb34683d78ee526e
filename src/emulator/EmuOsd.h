#pragma once

#include "emulator/EmuCommands.h"
#include "emulator/EmuScene.h"

// What the emulated cameras write over their pictures: the channel name with the channel and
// time titles (commands 15 and 16) and the privacy masks (107 and 108). The profile's "osd"
// object may name channels (0-based) that differ from the rest:
//   "withoutTitles": channels whose camera writes no titles at all
//   "fixedName":     channels whose name the device does not let a client change
namespace Emu {

// The right that changes a channel's titles and masks.
constexpr int OsdRight = 14;

QVector<CommandRow> osdRows();
// The titles and masks of a channel as the device holds them, for its live picture.
SceneCaptions sceneCaptions(const Device &device, int channel);

} // namespace Emu
