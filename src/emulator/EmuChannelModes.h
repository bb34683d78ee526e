#pragma once

#include "emulator/EmuCommands.h"

// The emulated recorder's auxiliary outputs (function ability 31, commands 129 and 130), its
// device mode (ability 75, 138 and 139), the channel modes of its analog channels (ability 25,
// 81 and 82) and its smart channels (ability 168: smart analysis 161 and 162, face detection 186
// and 187, human body detection 188 and 189). Another device mode or input resolution restarts the
// device at once; changed smart channels restart it after the human body record, the last of
// the set the page writes. A profile describes them under:
//   "auxOutputs": {"selected": type, "outputs": [{"type", "name", "configurable", "interval",
//                  "channels": [allowed channel, ...], "chosen": [channel, ...]}, ...]}
//   "deviceMode": {"mode", "mask"}
//   "channelModes": {"offered": [resolution type, ...], "ipInPlace": bool, "resolution",
//                    "channels": [{"channel", "offered": [...], "resolution", "protocol"}, ...],
//                    "protocols": [[type, "name"], ...], "protocol"}
//   "smartChannels": {"smart"|"face"|"human": {"maxAnalog", "channels": [channel, ...]}}
// A device without the ability refuses the commands.
namespace Emu {

QVector<CommandRow> channelModeRows();

// Whether the device's smart analysis record (161) holds a smart channel: false on a device
// without smart channels (ability 168).
bool isSmartAnalysisChannel(Device &device, int channel);
bool hasSmartChannels(const Profile &profile);

} // namespace Emu
