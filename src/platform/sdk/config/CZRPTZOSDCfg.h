#pragma once

#include "sdk/config/ZRFields.h"

// The dome's own captions: how the lens zoom factor, the azimuth and the title of a called
// preset are shown. Each choice is a display option 0..4 (0 off, 1 on, 2..4 shown for a while);
// the record says which options each caption supports and whether the dome has an azimuth.
#define CZR_PTZOSD_FIELDS(FIELD, RANGED)                                                                               \
    RANGED(int, ZoomDisplay, zoomDisplay, 1, 0, 4)                                                                     \
    RANGED(int, AzimuthDisplay, azimuthDisplay, 0, 0, 4)                                                               \
    RANGED(int, PresetTitleDisplay, presetTitleDisplay, 1, 0, 4)                                                       \
    FIELD(unsigned, ZoomSupport, zoomSupport, 0x1F)                                                                    \
    FIELD(unsigned, AzimuthSupport, azimuthSupport, 0x3)                                                               \
    FIELD(unsigned, PresetTitleSupport, presetTitleSupport, 0x1F)                                                      \
    FIELD(bool, AzimuthPresent, azimuthPresent, true)

class CZRPTZOSDCfg final : public ZRConfigValue<CZRPTZOSDCfg, ZR_CFG_PTZ_OSD>
{
public:
    static constexpr int OptionCount = 5;

    ZR_DECLARE_PLAIN_VALUE(CZRPTZOSDCfg, CZR_PTZOSD_FIELDS)

    bool Get_zoom_support_time(int n) const { return supports(m_zoomSupport, n); }
    bool Get_azimuth_support_time(int n) const { return supports(m_azimuthSupport, n); }
    bool Get_presetTitle_support_time(int n) const { return supports(m_presetTitleSupport, n); }

private:
    static bool supports(unsigned mask, int n) { return n >= 0 && n < OptionCount && (mask >> n) & 1u; }
};
