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
    RANGED(int, Lpr, lpr, 0, 0, 1)                                                                                     \
    FIELD(bool, Conflict, conflict, false)
// Exposure: mode, shutter (an index into the device's shutter list), anti-flicker, gain within
// the device's limits, compensation, the licence-plate setting (night 0, day 1) of the LPR mode;
// the conflict flag tells that the exposure settings rule out
// the wide dynamic range.
class CZRCameraExpCfg
{
    ZR_DECLARE_FIELDS(CZR_IMAGE_EXPOSURE_FIELDS)
public:
    enum Mode : int { Auto = 0, Manual = 1, LprMode = 4 };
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
    RANGED(int, Level, level, 50, 0, 100)                                                                              \
    FIELD(bool, UserArea, userArea, false)                                                                             \
    RANGED(int, AreaX, areaX, 0, 0, 8192)                                                                              \
    RANGED(int, AreaY, areaY, 0, 0, 8192)                                                                              \
    RANGED(int, AreaWidth, areaWidth, 0, 0, 8192)                                                                      \
    RANGED(int, AreaHeight, areaHeight, 0, 0, 8192)
// Back-light compensation: mode, level, and the part of the picture it measures: the device's
// default area, or one the operator drew (in a 8192 x 8192 picture space).
class CZRImageBacklight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageBacklight, CZR_IMAGE_BACKLIGHT_FIELDS)
public:
    static constexpr int Blc = 1;
    static constexpr int AreaSpace = 8192;
    // A drawn area lies inside the picture and is not empty; the default area has none.
    bool AreaValid() const
    {
        return !m_userArea
            || (m_areaX >= 0 && m_areaY >= 0 && m_areaWidth > 0 && m_areaHeight > 0
                && qint64(m_areaX) + m_areaWidth <= AreaSpace && qint64(m_areaY) + m_areaHeight <= AreaSpace);
    }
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
    FIELD(int, SensitivityMin, sensitivityMin, 1)                                                                      \
    FIELD(int, SensitivityMax, sensitivityMax, 100)                                                                    \
    RANGED(int, FilterTime, filterTime, 5, 1, 120)                                                                     \
    FIELD(int, FilterTimeMin, filterTimeMin, 1)                                                                        \
    FIELD(int, FilterTimeMax, filterTimeMax, 120)                                                                      \
    RANGED(int, FillLightType, fillLightType, 0, 0, 2)                                                                 \
    FIELD(int, FillLightTypeMask, fillLightTypeMask, 0)                                                                \
    RANGED(int, PreventExp, preventExp, 1, 0, 1)                                                                       \
    FIELD(int, PreventExpMask, preventExpMask, 0)                                                                      \
    RANGED(int, FillLightType2, fillLightType2, 0, 0, 2)                                                               \
    FIELD(int, FillLightType2Mask, fillLightType2Mask, 0)                                                              \
    RANGED(int, PreventExp2, preventExp2, 1, 0, 1)                                                                     \
    FIELD(int, PreventExp2Mask, preventExp2Mask, 0)                                                                    \
    RANGED(int, DayStart, dayStart, 21600, 0, 86399)                                                                   \
    RANGED(int, DayEnd, dayEnd, 64800, 0, 86399)
// Day/night switching; with it the fill light's operating mode (infrared, warm light, smart
// illumination), whether over-exposure by the fill light is prevented (on 0, off 1), the same two
// for a camera's second light, and the day period of the regular image mode in seconds of the day.
// The sensitivity and the filter time lie within the device's limits.
class CZRImageDayNight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageDayNight, CZR_IMAGE_DAYNIGHT_FIELDS)
public:
    enum FillLightTypes : int { InfraredType = 0, WarmType = 1, SmartType = 2 };
};

#define CZR_IMAGE_NR_FIELDS(FIELD, RANGED)                                                                             \
    RANGED(int, Level, level, 0, 0, 15)                                                                                \
    FIELD(int, LevelCount, levelCount, 4)                                                                              \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0)
// Noise reduction: the level is an index into the device's list of levels; where the device
// offers it, the reduction itself is off, automatic or by hand (it goes with the colour periods).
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
    RANGED(int, SmartIrLevel, smartIrLevel, 50, 0, 100)                                                                \
    RANGED(int, SmartIrNear, smartIrNear, 50, 0, 100)                                                                  \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0)                                                                                  \
    RANGED(int, HighBeam, highBeam, 50, 0, 100)                                                                        \
    RANGED(int, ShortBeam, shortBeam, 50, 0, 100)                                                                      \
    FIELD(int, BeamMin, beamMin, 0)                                                                                    \
    FIELD(int, BeamMax, beamMax, 100)                                                                                  \
    RANGED(int, Position, position, 0, 0, 1)                                                                           \
    FIELD(int, PositionMask, positionMask, 0)
// The infrared fill light: smart IR off, by hand at a far and a near level, or automatic; on
// cameras with separate beams, the fill-light mode with the high and short beam levels within
// the device's limits; the side the light sits on (left 0, right 1) where the camera can turn it.
class CZRImageFillLight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageFillLight, CZR_IMAGE_FILLLIGHT_FIELDS)
};

#define CZR_IMAGE_WARMLIGHT_FIELDS(FIELD, RANGED)                                                                      \
    RANGED(int, Mode, mode, 0, 0, 3)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0)                                                                                  \
    RANGED(int, HighBeam, highBeam, 50, 0, 100)                                                                        \
    RANGED(int, ShortBeam, shortBeam, 50, 0, 100)                                                                      \
    RANGED(int, LowBeam, lowBeam, 50, 0, 100)                                                                          \
    FIELD(int, LowBeamMin, lowBeamMin, 0)                                                                              \
    FIELD(int, LowBeamMax, lowBeamMax, 100)                                                                            \
    RANGED(int, Position, position, 0, 0, 1)                                                                           \
    FIELD(int, PositionMask, positionMask, 0)                                                                          \
    RANGED(int, Delay, delay, 5, 0, 100)
// The warm (white) fill light: off, by hand with its beam levels (the low beam within the
// device's limits), smart illumination, or by the
// illumination timetable; the side the light sits on (left 0, right 1) where the camera can turn
// it; and the illuminator delay in seconds, which the device takes with its own command.
class CZRImageWarmLight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageWarmLight, CZR_IMAGE_WARMLIGHT_FIELDS)
public:
    enum Modes : int { Off = 0, ByHand = 1, Smart = 2, Timetable = 3 };
};

#define CZR_IMAGE_SMARTLIGHT_FIELDS(FIELD, RANGED)                                                                     \
    RANGED(int, Mode, mode, 0, 0, 2)                                                                                   \
    FIELD(int, ModeMask, modeMask, 0)                                                                                  \
    RANGED(int, Level, level, 50, 0, 100)                                                                              \
    FIELD(int, LevelMin, levelMin, 0)                                                                                  \
    FIELD(int, LevelMax, levelMax, 100)
// Smart light: off, by hand at a level within the device's limits, or automatic.
class CZRImageSmartLight
{
    ZR_DECLARE_IMAGE_GROUP(CZRImageSmartLight, CZR_IMAGE_SMARTLIGHT_FIELDS)
};

// Colours by time of day: two periods of the day, each with its own colour values; the
// section chosen tells which of them the operator edits.
class CZRCameraColorCfg
{
public:
    static constexpr int SectionCount = 2;
    static constexpr ZRRange TimeRange{0, 86399};

    int GetColorSection() const { return m_section; }
    void SetColorSection(int section) { m_section = qBound(0, section, SectionCount - 1); }
    // A section's colours and period (seconds of the day); out-of-range sections give the first.
    CZRImageColour &GetEffect(int section) { return m_sections[index(section)].effect; }
    const CZRImageColour &GetEffect(int section) const { return m_sections[index(section)].effect; }
    int GetStart(int section) const { return m_sections[index(section)].start; }
    int GetEnd(int section) const { return m_sections[index(section)].end; }
    void SetPeriod(int section, int start, int end)
    {
        m_sections[index(section)].start = start;
        m_sections[index(section)].end = end;
    }
    // The section whose period holds a second of the day (periods may run past midnight), or -1.
    int SectionAt(int second) const;

    // Every colour in range, every period within the day and not empty.
    bool IsValid() const;
    bool operator==(const CZRCameraColorCfg &o) const;
    bool operator!=(const CZRCameraColorCfg &o) const { return !(*this == o); }
    void AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const;

private:
    struct Section
    {
        int start = 0;
        int end = 0;
        CZRImageColour effect;
    };
    static int index(int section) { return section >= 0 && section < SectionCount ? section : 0; }
    int m_section = 0;
    Section m_sections[SectionCount] = {{21600, 64800, {}}, {64800, 21600, {}}};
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
    // Capability bits of the record: the colours follow two periods of the day.
    static constexpr int ColourSections = 1 << 30;

    int capability = 0;
    CZRImageColour colour;
    CZRCameraColorCfg colourSections;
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
    CZRImageWarmLight warmLight;
    CZRImageSmartLight smartLight;
    CZRImageInput input;

    bool HasColourSections() const { return (capability & ColourSections) != 0; }

    bool operator==(const CZRImageInfo &o) const;
    bool operator!=(const CZRImageInfo &o) const { return !(*this == o); }
    // Every group's values within their ranges and every option chosen among the offered ones.
    bool IsValid() const;
    void AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const;
};
