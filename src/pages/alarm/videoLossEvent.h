#pragma once

#include "pages/alarm/AlarmEventPage.h"

// Video loss alarm of each channel: the common alarm page with nothing added.
class videoLossEvent final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit videoLossEvent(QWidget *parent = nullptr) : AlarmEventPage(ZR_ALARM_VIDEO_LOSS, parent) {}
};
