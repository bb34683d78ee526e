#pragma once

#include "sdk/config/ZRFields.h"

// How far from a multi-sensor camera its pictures are joined into one panorama without seams.
// The device says whether the channel stitches at all and which distances it allows; the range
// below holds until it does.
#define CZR_IMAGESTITCHING_FIELDS(FIELD, RANGED)                                                                       \
    FIELD(bool, Supported, supported, false)                                                                           \
    RANGED(int, Distance, distance, 10, 1, 200)                                                                        \
    FIELD(int, Minimum, minimum, 1)                                                                                    \
    FIELD(int, Maximum, maximum, 200)

class CZRImageStitching final : public ZRConfigValue<CZRImageStitching, ZR_CFG_IMAGE_STITCHING>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRImageStitching, CZR_IMAGESTITCHING_FIELDS)

    // The distances the channel allows, as the device reports them.
    ZRRange AllowedDistances() const { return {m_minimum, m_maximum}; }
};
