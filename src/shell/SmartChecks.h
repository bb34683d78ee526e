#pragma once

#include "sdk/ZRTypes.h"

#include <QString>

class CommonWidget;
class QWidget;

// Before a page switches a smart feature on: asks the device which other feature it conflicts
// with and lets the operator decide. Returns 0 to go on, -3 when the operator cancelled, -1 when
// there is no web handle or the device cannot tell. needsRestart tells whether the switch
// restarts the device. withPlanTips also names motion detection in the message.
int SmartExclusionCheck(QWidget *parent, ZRHandle webHandle, const QString &featureText, int channel,
                        int featureIndex, bool *needsRestart, bool withPlanTips = false);

// The two smart-rejection checks: TargetFilter (mode 1 pedestrian, 2 vehicle filter) and
// SmartEvent (mode 0 the event itself). A negative mode checks nothing. Returns 1 when the page
// may go on, 0 when the device rejects the feature (the operator has been told why).
enum class SmartRejectVariant { TargetFilter, SmartEvent };
// *answered (when given) tells whether the device could be asked at all: a recorder whose flags
// cannot be read lets the page go on, and a page that must not may stop on it.
int SmartRejectCheck(CommonWidget *page, int mode, int channel,
                     SmartRejectVariant variant = SmartRejectVariant::TargetFilter, bool *answered = nullptr);
