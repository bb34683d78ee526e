#pragma once

#include "infra/TitledDialog.h"

#include <QPointer>

class QPushButton;

namespace INFRA {

// Modal dialog whose confirm and cancel paths a derived class overrides. The close button and
// Escape take the cancel path; Enter presses the default button.
class FrameLessDialog : public TitledDialog
{
    Q_OBJECT
public:
    explicit FrameLessDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FrameLessDialog() override;

    void SetDefaultButton(QPushButton *button);
    QPushButton *DefaultButton() const;

public slots:
    // Defaults: accept and reject.
    virtual void OnConfirm();
    virtual void OnCancel();

protected:
    void onCloseButton() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QPushButton> m_default;
};

} // namespace INFRA
