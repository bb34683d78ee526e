/*
 * Hosts one main widget in a margin-free vertical layout so the widget fills the dialog; replacing
 * the widget deletes the old one.
 */
#include "infra/FramelessForm.h"

#include <QVBoxLayout>

namespace INFRA {

FramelessForm::FramelessForm(QWidget *parent, Qt::WindowFlags flags)
    : TitledDialog(parent, flags)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

FramelessForm::~FramelessForm() = default;

void FramelessForm::SetMainWidget(QWidget *widget)
{
    // Setting the current widget again must not delete it; passing null just removes the old one.
    if (m_main == widget)
        return;
    delete m_main;
    m_main = widget;
    if (widget)
        layout()->addWidget(widget);
}

QWidget *FramelessForm::GetMainWidget() const
{
    return m_main;
}

void FramelessForm::SetTitle(const QString &title)
{
    setWindowTitle(title);
}

} // namespace INFRA
