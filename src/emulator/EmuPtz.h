#pragma once

#include "emulator/EmuCommands.h"
#include "emulator/EmuScene.h"

namespace Emu {

// The PTZ side of the emulated device: the dome settings of the PTZ pages (clear, watch, caption
// display, smart tracking, the timed program of the web interface), each channel's motion and
// its presets (174, 125, 193; the profile's "ptz" object lists them as "presetList":
// [{"number", "name"}, ...] and the one the dome starts at as "atPreset").
namespace Ptz {

// The right every PTZ command needs.
constexpr int PtzRight = 19;

// Whether a channel's camera is a dome: the profile's "ptz"/"domes" list, else every channel of
// a camera and none of a recorder. Only a dome answers PTZ commands.
bool hasDome(const Profile &p, int channel);

// One PTZ action on a channel (command 0..5 moves the view: up, down, left, right, zoom out,
// zoom in; the others move nothing the picture shows). `stop` ends the movement that
// `command` started. Called under the emulator's lock.
void applyAction(Device &device, int channel, int command, int speed, bool stop, qint64 nowMs);
// Moves the channel's dome to preset `number` (the go-to-preset command); ZR_ERR_BAD_ARGUMENT
// when the dome holds no such preset. Any movement leaves the preset again.
int goToPreset(Device &device, int channel, int number, qint64 nowMs);
// The preset the dome stands at, 0 none; whether it holds preset `number`.
int presetAt(Device &device, int channel);
bool hasPreset(Device &device, int channel, int number);
// Where the channel's camera looks at `nowMs`, its running movement included.
SceneView viewAt(Device &device, int channel, qint64 nowMs);
// What the dome still holds of its stored PTZ data (presets, patrols, patterns, privacy blocks,
// limits, position tasks), in the order of the clear flags; for tests.
QVector<int> storedData(Device &device, int channel);

// The PTZ connection of each channel (commands 109 and 110). A profile describes it under
// "ptzLink": {"mask", "protocols": [names], "baudRates", "dataBits", "stopBits", "parity"} with
// "channels": [{"channel": n, ...}] for the channels that differ.
QVector<CommandRow> linkRows();

QVector<CommandRow> rows();

} // namespace Ptz
} // namespace Emu
