#pragma once

#include "emulator/EmuDevice.h"

namespace Emu {

// Factory defaults of the video outputs and the cloud binding, from the profile's "outputs"
// and "cloud" fields.
IZRConfig *defaultDisplay(const Profile &profile, int index);
IZRConfig *defaultCloud(const Profile &profile, int index);

} // namespace Emu
