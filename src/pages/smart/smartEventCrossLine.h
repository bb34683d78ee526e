#pragma once

#include "pages/smart/smartEventRulePage.h"

// Line crossing: per channel up to the device's number of warning lines, each drawn on the live
// picture with the direction a target must cross it in and its own sensitivity; the target
// filters, the schedule, the linkage and copy to channels of the same kind.
class smartEventCrossLine final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventCrossLine(QWidget *parent = nullptr);
};
