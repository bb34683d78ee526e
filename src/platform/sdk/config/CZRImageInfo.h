#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// The picture settings of one image mode and half of the day, in the groups the device takes
// one at a time. Every option list has a mask: item i is offered when bit i is set. The masks,
// the shutter list and the ranges' limits are the device's; the rest the operator sets.

// A group of plain fields with its equality.
#define ZR_DECLARE_IMAGE_GROUP(Class, LIST)                                                                            \
    ZR_DECLARE_FIELDS(LIST)                                                                                            \
    bool operator==(const Class &o) const { return SameFields(o); }                                                    \
    bool operator!=(const Class &o) const { return !SameFields(o); }

#define CZR_IMAGE_COLOUR_FIELDS(FIELD, RANGED)                                                                         \
    RANGED(int, Brightness, brightness, 50, 0, 100)                                                                    \
    RANGED(int, Contrast, contrast, 50, 0, 100)                                                                        \
    RANGED(int, Saturation, saturation, 50, 0, 100)                                                                    \
    RANGED(int, Hue, hue, 50, 0, 100)                                                                                  \
    RANGED(int, Sharpness, sharpness, 50, 0, 100)
class CZRImageColour
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageColour, CZR_IMAGE_COLOUR_FIELDS)
};

#define CZR_IMAGE_EXPOSURE_FIELDS(FIELD, RANGED)                                                                       \
    RANGED(int, Mode, mode, 0, 0, 4)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0x3)                                                                                \
    RANGED(int, ExpTimeIndex, expTimeIndex, 0, 0, 31)                                                                  \
    RANGED(int, AntiFlicker, antiFlicker, 0, 0, 2)                                                                     \
    FIELD(int, AntiFlickerMask, antiFlickerMask, 0x7)                                                                  \
    RANGED(int, Gain, gain, 50, 0, 100)                                                                                \
    FIELD(int, GainMin, gainMin, 0)                                                                                    \
    FIELD(int, GainMax, gainMax, 100)                                                                                  \
    RANGED(int, Compensation, compensation, 50, 1, 100)                                                                \
    FIELD(bool, Conflict, conflict, false)
// Exposure: mode, shutter (an index into the device's shutter list), anti-flicker, gain within
// the device's limits, compensation; the conflict flag tells that the exposure settings rule out
// the wide dynamic range.
class CZRCameraExpCfg
{
    ZR_DECLARE_FIELDS(CZR_IMAGE_EXPOSURE_FIELDS)
public:
    enum Mode : int { Auto = 0, Manual = 1 };
    // The shutter times the device offers, as the denominators of 1/n s.
    int GetExpTimeCount() const { return m_expTimes.size(); }
    int GetExpTime(int i) const { return i >= 0 && i < m_expTimes.size() ? m_expTimes[i] : 0; }
    void SetExpTimes(const QVector<int> &times) { m_expTimes = times; }
    bool operator==(const CZRCameraExpCfg &o) const { return SameFields(o) && m_expTimes == o.m_expTimes; }
    bool operator!=(const CZRCameraExpCfg &o) const { return !(*this == o); }

private:
    QVector<int> m_expTimes;
};

#define CZR_IMAGE_IRIS_FIELDS(FIELD, RANGED)                                                                           \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0x7)                                                                                \
    RANGED(int, Level, level, 50, 0, 100)                                                                              \
    FIELD(int, LevelMin, levelMin, 0)                                                                                  \
    FIELD(int, LevelMax, levelMax, 100)
class CZRImageIris
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageIris, CZR_IMAGE_IRIS_FIELDS)
public:
    static constexpr int Fixed = 2;
};

#define CZR_IMAGE_BACKLIGHT_FIELDS(FIELD, RANGED)                                                                      \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0x7)                                                                                \
    RANGED(int, Level, level, 50, 0, 100)
class CZRImageBacklight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageBacklight, CZR_IMAGE_BACKLIGHT_FIELDS)
};

#define CZR_IMAGE_WDR_FIELDS(FIELD, RANGED)                                                                            \
    RANGED(int, Mode, mode, 0, 0, 5)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0x21)                                                                               \
    RANGED(int, UpperLimit, upperLimit, 50, 1, 100)                                                                    \
    FIELD(bool, Warning, warning, false)                                                                               \
    FIELD(int, WarningMode, warningMode, 0)
// Wide dynamic range; with the warning flag set and warning mode 1 the device asks before the
// full WDR mode is switched on.
class CZRImageWdr
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageWdr, CZR_IMAGE_WDR_FIELDS)
public:
    static constexpr int FullWdr = 5;
};

#define CZR_IMAGE_WB_FIELDS(FIELD, RANGED)                                                                             \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0x7)                                                                                \
    RANGED(int, Red, red, 50, 0, 100)                                                                                  \
    RANGED(int, Blue, blue, 50, 0, 100)
class CZRImageWhiteBalance
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageWhiteBalance, CZR_IMAGE_WB_FIELDS)
};

#define CZR_IMAGE_DAYNIGHT_FIELDS(FIELD, RANGED)                                                                       \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0x7)                                                                                \
    RANGED(int, Switching, switching, 0, 0, 2)                                                                         \
    FIELD(int, SwitchingMask, switchingMask, 0x7)                                                                      \
    RANGED(int, Sensitivity, sensitivity, 50, 1, 100)                                                                  \
    RANGED(int, FilterTime, filterTime, 5, 1, 120)
class CZRImageDayNight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageDayNight, CZR_IMAGE_DAYNIGHT_FIELDS)
};

#define CZR_IMAGE_NR_FIELDS(FIELD, RANGED)                                                                             \
    RANGED(int, Level, level, 0, 0, 15)                                                                                \
    FIELD(int, LevelCount, levelCount, 4)
// Noise reduction: the level is an index into the device's list of levels.
class CZRCameraNrCfg
{
    ZR_DECLARE_IMAGE_GROUP(CZRCameraNrCfg, CZR_IMAGE_NR_FIELDS)
public:
    int GetNRLevelCount() const { return qBound(0, m_levelCount, LevelRange.max + 1); }
    // The level shown for index i, counted from 1.
    int GetNRLevel(int i) const { return i + 1; }
};

#define CZR_IMAGE_DEFOG_FIELDS(FIELD, RANGED)                                                                          \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0x7)                                                                                \
    RANGED(int, Level, level, 50, 1, 100)
class CZRImageDefog
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageDefog, CZR_IMAGE_DEFOG_FIELDS)
};

#define CZR_IMAGE_VIDEO_FIELDS(FIELD, RANGED)                                                                          \
    RANGED(int, Mirror, mirror, 0, 0, 3)                                                                               \
    FIELD(int, MirrorMask, mirrorMask, 0xF)                                                                            \
    RANGED(int, Rotate, rotate, 0, 0, 3)                                                                               \
    FIELD(int, RotateMask, rotateMask, 0x1)
// Video adjustment: mirror 1 flips the picture upside down, 2 mirrors it left to right, 3 does
// both (turns it round its centre).
class CZRImageVideo
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageVideo, CZR_IMAGE_VIDEO_FIELDS)
public:
    enum Mirror : int { NoMirror = 0, UpDown = 1, LeftRight = 2, Centre = 3 };
};

#define CZR_IMAGE_FILLLIGHT_FIELDS(FIELD, RANGED)                                                                      \
    RANGED(int, SmartIr, smartIr, 0, 0, 2)                                                                             \
    FIELD(int, SmartIrMask, smartIrMask, 0x7)                                                                          \
    RANGED(int, SmartIrLevel, smartIrLevel, 50, 0, 100)
// The infrared fill light: off, by hand at a level, or automatic.
class CZRImageFillLight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageFillLight, CZR_IMAGE_FILLLIGHT_FIELDS)
};

#define CZR_IMAGE_INPUT_FIELDS(FIELD, RANGED)                                                                          \
    RANGED(int, InputMode, inputMode, 0, 0, 2)                                                                         \
    FIELD(int, InputMask, inputMask, 0x7)                                                                              \
    RANGED(int, Eis, eis, 0, 0, 1)                                                                                     \
    FIELD(int, EisMask, eisMask, 0x3)
// Video input mode (off, 25/30 or 50/60 frames) and electronic stabilisation (off, on).
class CZRImageInput
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageInput, CZR_IMAGE_INPUT_FIELDS)
};

class CZRImageInfo
{
public:
    CZRImageColour colour;
    CZRCameraExpCfg exposure;
    CZRImageIris iris;
    CZRImageBacklight backlight;
    CZRImageWdr wdr;
    CZRImageWhiteBalance whiteBalance;
    CZRImageDayNight dayNight;
    CZRCameraNrCfg noise;
    CZRImageDefog defog;
    CZRImageVideo video;
    CZRImageFillLight fillLight;
    CZRImageInput input;

    bool operator==(const CZRImageInfo &o) const;
    bool operator!=(const CZRImageInfo &o) const { return !(*this == o); }
    // Every group's values within their ranges and every option chosen among the offered ones.
    bool IsValid() const;
    void AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const;
};
