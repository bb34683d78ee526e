#pragma once

#include "infra/TitledDialog.h"

#include <QPointer>

namespace INFRA {

// A framed window around one main widget, shown with show() or exec().
class FramelessForm : public TitledDialog
{
    Q_OBJECT
public:
    explicit FramelessForm(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FramelessForm() override;

    // Takes ownership; a previous main widget is deleted.
    void SetMainWidget(QWidget *widget);
    QWidget *GetMainWidget() const;
    void SetTitle(const QString &title);

private:
    QPointer<QWidget> m_main;
};

} // namespace INFRA
