#pragma once

#include "infra/FrameLessDialog.h"

class QLabel;
class QLineEdit;

// Asks for one name: a plate library's (add, rename) or a plate's. Confirm refuses an empty
// text and one longer than the device's 31 UTF-8 bytes, saying so in the dialog.
class LPDatabase final : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    LPDatabase(const QString &title, const QString &label, const QString &text = QString(), QWidget *parent = nullptr);
    ~LPDatabase() override;

    QString text() const;

public slots:
    void OnConfirm() override;

private:
    QLineEdit *m_edit;
    QLabel *m_tip;
};
