#pragma once

#include "infra/FrameLessDialog.h"

class QLabel;
class QLineEdit;

// The name of a face library, for a new library or a rename. Confirm refuses an empty name, a
// name with a space and one longer than the device's 31 UTF-8 bytes, saying so in the dialog.
// The threshold row is kept hidden; its number goes to the device with a new library.
class FaceDatabaseConfig final : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    explicit FaceDatabaseConfig(const QString &title, const QString &name = QString(), QWidget *parent = nullptr);
    ~FaceDatabaseConfig() override;

    QString name() const;
    // The hidden threshold field's number, 0 when empty.
    int threshold() const;

public slots:
    void OnConfirm() override;

private:
    QLineEdit *m_name;
    QLineEdit *m_threshold;
    QLabel *m_tip;
};
