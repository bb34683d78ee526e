#pragma once

#include "emulator/EmuCommands.h"

// The audio encodings (commands 111 and 112) and the regions of interest (113 and 114) of each
// channel of an emulated device.
//
// The profile's "audioCoding" object lists the channels' encodings, the same on every channel:
//   "encodes": [{"name", "lineIn", "micIn", "capability", "input", "volume", "noiseReduction"}]
//   "current": the encoding in use
// Without it a channel has one encoding with line and microphone input and every capability.
// A write names an encoding of the list, an input that encoding has and volumes of 0..100; what
// an encoding's capability word does not offer (input 0x1, volume 0x2, noise reduction 0x4) and
// the list itself stay as the device holds them.
//
// The profile's "roi" object gives the areas per stream and the channels with a third stream:
//   "areas": [main, sub, third] (0..8 each; 4, 2 and 2 by default)
//   "thirdStreamChannels": channels (0-based) that have a third stream (none by default)
// A write keeps the counts and the third stream as the device has them; each area's level is
// 0..5, its name at most 64 bytes of UTF-8, and its rectangle lies inside the picture. An area
// that is switched on must have one.
namespace Emu {

// The right that changes a channel's audio and regions of interest, as its encoding.
constexpr int AudioRoiRight = 14;

QVector<CommandRow> audioRoiRows();

} // namespace Emu
