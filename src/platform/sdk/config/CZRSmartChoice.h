#pragma once

#include "sdk/config/ZRFields.h"

// Which one of the demanding functions a camera channel runs (it can run only one of them at a
// time), and which of them it offers: choice v is offered when bit v of the mask is set. Another
// choice takes effect after the device restarts.
#define CZR_SMARTCHOICE_FIELDS(FIELD, RANGED)                                                                          \
    RANGED(int, Choice, choice, 1, 1, 6)                                                                               \
    FIELD(int, Mask, mask, 0)

class CZRSmartChoice final : public ZRConfigValue<CZRSmartChoice, ZR_CFG_SMART_CHOICE>
{
public:
    enum Choice : int { Face = 1, HumanBody = 2, Storage = 3, Rotation = 4, Intelligent = 5, Wdr = 6 };

    ZR_DECLARE_PLAIN_VALUE(CZRSmartChoice, CZR_SMARTCHOICE_FIELDS)

    // Whether the channel offers choice v.
    bool IsOffered(int v) const { return ChoiceRange.contains(v) && (unsigned(m_mask) >> v) & 1u; }
};
