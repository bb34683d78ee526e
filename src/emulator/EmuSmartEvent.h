#pragma once

#include "emulator/EmuCommands.h"

// The smart analytics events of an emulated device. The profile's "smartEvent" object describes
// them: "rules" (rules per event), "directions" (per rule, the crossing directions allowed as a
// bit mask, 7 by default), "ability" (the ability byte: bit 0 pedestrian filter, bit 1 vehicle
// filter, bit 3 at least one filter required), "filterChannels" (how many channels may filter
// targets at once), "recordMax", "snapMax", "interval" [min, max] and "noAnalytics" (channels
// without analytics). Which analog channels carry analytics is the device's smart analysis
// record (161, see EmuChannelModes.h). A device without the object has no smart events.
namespace Emu {

// The right the smart event commands need.
constexpr int SmartEventRight = 26;

QVector<CommandRow> smartEventRows();

} // namespace Emu
