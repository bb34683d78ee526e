#pragma once

#include "infra/ZRSliderWithEdit.h"

// The slider with edit that reports a new value only once the operator lets go of the handle
// (the edit still follows the drag), for settings that the device should not get on every step.
class ZRSliderWithEdit_v2 : public ZRSliderWithEdit
{
    Q_OBJECT
public:
    explicit ZRSliderWithEdit_v2(QWidget *parent = nullptr);
    ~ZRSliderWithEdit_v2() override;
};
