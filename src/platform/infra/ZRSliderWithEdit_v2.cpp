/*
 * The bound slider with tracking off: value changes on handle release.
 */
#include "infra/ZRSliderWithEdit_v2.h"

ZRSliderWithEdit_v2::ZRSliderWithEdit_v2(QWidget *parent)
    : ZRSliderWithEdit(parent)
{
    setTracking(false);
}

ZRSliderWithEdit_v2::~ZRSliderWithEdit_v2() = default;
