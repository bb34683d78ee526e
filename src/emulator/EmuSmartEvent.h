#pragma once

#include "emulator/EmuCommands.h"

// The smart analytics events of an emulated device. The profile's "smartEvent" object describes
// them: "rules" (rules per event), "directions" (per rule, the crossing directions allowed as a
// bit mask, 7 by default), "ability" (the ability byte: bit 0 pedestrian filter, bit 1 vehicle
// filter, bit 3 at least one filter required), "filterChannels" (how many channels may filter
// targets at once), "recordMax", "snapMax", "interval" [min, max], "noAnalytics" (channels
// without analytics), "lights" (bit 0 smart fill light, bit 1 warning light, bit 2 whistle),
// "audioFiles" (what the whistle can play), "flicker" (the warning light's stored frequency),
// "presets" and "autoTrack" (the event belongs to a dome preset, can track), "sensitivity" [min,
// max] and "kinds": the kinds besides line crossing the device offers, by name ("intrusion",
// "areaIn", "areaOut", "areaMove", "areaLeft", "areaLose", "wander", "gathering", "parking",
// "defocus", "sceneChange"), each with its own settings over the shared ones ("rules",
// "sensitivity", "threshold" and "percent" as [min, max]). Which analog channels carry analytics is the device's smart analysis
// record (161, see EmuChannelModes.h). A device without the object has no smart events.
namespace Emu {

// The right the smart event commands need.
constexpr int SmartEventRight = 26;

QVector<CommandRow> smartEventRows();

} // namespace Emu
