#pragma once

#include "emulator/EmuCommands.h"

namespace Emu {

// Factory defaults of the video outputs and the cloud binding, from the profile's "outputs"
// and "cloud" fields.
IZRConfig *defaultDisplay(const Profile &profile, int index);
IZRConfig *defaultCloud(const Profile &profile, int index);
// Their command rows.
QVector<CommandRow> outputRows();

} // namespace Emu
