#pragma once

#include "pages/alarm/AlarmEventPage.h"

// Video occlusion (tampering) alarm of each channel: the common alarm page with its sensitivity.
class videoOcclusion final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit videoOcclusion(QWidget *parent = nullptr) : AlarmEventPage(ZR_ALARM_OCCLUSION, parent) {}
};
