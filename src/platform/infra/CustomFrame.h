#pragma once

#include "infra/TitledDialog.h"

// The framed dialog most of the module's dialogs derive from: our title bar (the window title)
// with a close button that rejects. setCloseBtnVisible(false) leaves a dialog only its own ways
// out.
class CustomFrame : public INFRA::TitledDialog
{
    Q_OBJECT
public:
    explicit CustomFrame(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CustomFrame() override;
};
