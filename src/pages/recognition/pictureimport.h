#pragma once

#include "infra/FrameLessDialog.h"

#include <QStringList>

class QLabel;
class QPushButton;

// Chooses the picture files of an import (JPEG, PNG or BMP); Confirm needs at least one.
class pictureimport final : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    explicit pictureimport(QWidget *parent = nullptr);
    ~pictureimport() override;

    QStringList files() const { return m_files; }
    // Forgets an earlier choice (the dialog is reused).
    void clear();

public slots:
    void OnConfirm() override;

private slots:
    void OnPushButtonBrowseClicked();

private:
    void showCount();

    QLabel *m_information;
    QPushButton *m_confirm;
    QStringList m_files;
};
