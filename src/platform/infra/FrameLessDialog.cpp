/*
 * Gives dialogs one cancel path: the close button and an unmodified Escape both call the virtual
 * OnCancel, which a derived class may override, and SetDefaultButton keeps a single default
 * button.
 */
#include "infra/FrameLessDialog.h"

#include <QKeyEvent>
#include <QPushButton>

namespace INFRA {

FrameLessDialog::FrameLessDialog(QWidget *parent, Qt::WindowFlags flags)
    : TitledDialog(parent, flags)
{
}

FrameLessDialog::~FrameLessDialog() = default;

void FrameLessDialog::SetDefaultButton(QPushButton *button)
{
    // Unmark the previous default first so two buttons never both claim Enter; a button that was
    // deleted reads null here.
    if (m_default)
        m_default->setDefault(false);
    m_default = button;
    if (button) {
        button->setAutoDefault(true);
        button->setDefault(true);
    }
}

QPushButton *FrameLessDialog::DefaultButton() const
{
    return m_default;
}

void FrameLessDialog::OnConfirm()
{
    accept();
}

void FrameLessDialog::OnCancel()
{
    reject();
}

void FrameLessDialog::onCloseButton()
{
    OnCancel();
}

void FrameLessDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnCancel();
        return;
    }
    TitledDialog::keyPressEvent(event);
}

} // namespace INFRA
