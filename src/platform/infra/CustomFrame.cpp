/*
 * Forwards its parent and window flags unchanged to INFRA::TitledDialog.
 */
#include "infra/CustomFrame.h"

CustomFrame::CustomFrame(QWidget *parent, Qt::WindowFlags flags)
    : INFRA::TitledDialog(parent, flags)
{
}

CustomFrame::~CustomFrame() = default;
