#pragma once

#include "emulator/EmuCommands.h"

#include <QImage>

// The image settings of the emulated cameras (commands 105 and 106 and the group commands) and
// their fill-light timetable of the web interface. The profile may name:
//   "imageAbility": the channels' ability word (0x40 period dialog, 0x800 weekly timetable,
//                   0x8000 image modes); by default 0x8800 on a camera (type 101), else 0x8040
//   "videoStandard": 50 or 60 (Hz), 50 by default
namespace Emu {

QVector<CommandRow> imageRows();
// Turns an image record into what a broken camera may send (the hostile answer to command 105).
void hostileImageCfg(IZRConfig &out);

// How the stored settings of a channel change its live picture.
struct PictureLook
{
    int brightness = 50;
    int contrast = 50;
    int saturation = 50;
    bool flip = false;   // upside down
    bool mirror = false; // left to right
    int shiftX = 0;      // the analog input's crop, -50..50 each (0: where the input puts it)
    int shiftY = 0;
    bool neutral() const
    {
        return brightness == 50 && contrast == 50 && saturation == 50 && !flip && !mirror && shiftX == 0 && shiftY == 0;
    }
};

// The look of a channel from what the device holds (neutral when it holds nothing yet).
PictureLook pictureLook(const Device &device, int channel);
// Applies a look to a rendered frame.
QImage applyPictureLook(const QImage &frame, const PictureLook &look);

} // namespace Emu
