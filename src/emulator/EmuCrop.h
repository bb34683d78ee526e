#pragma once

#include "emulator/EmuCommands.h"

// The picture crop of an emulated recorder's analog channels (commands 115 and 116). The device
// holds one entry per analog channel; the profile may set them with "crop": a list of
// {"channel", "horizontal", "vertical"} (0..100, 50 by default). A read names one analog channel
// or -1 for all of them; a write carries the entry of the channel it names, or with -1 an entry
// for every analog channel. Other channels, values outside 0..100 and missing entries are
// refused. The channel's live picture moves with its values.
namespace Emu {

// The right the crop needs, as the tree's entry.
constexpr int CropRight = 20;

QVector<CommandRow> cropRows();

// How far the live picture of a channel moves, each -50..50 (0: where the input puts it).
struct CropShift
{
    int horizontal = 0;
    int vertical = 0;
};
CropShift cropShift(const Device &device, int channel);

} // namespace Emu
