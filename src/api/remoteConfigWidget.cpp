/*
 * Empty constructor and destructor for the signal-only client widget.
 */
#include "api/remoteConfigWidget.h"

remoteConfigWidget::remoteConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

remoteConfigWidget::~remoteConfigWidget() = default;
