#pragma once

#include "infra/CustomFrame.h"

#include <memory>

namespace Ui {
class UpgradeNote;
}

// Asks the operator to confirm a cloud upgrade, showing the offered version and its release
// date. Confirm closes with result 1, cancel rejects.
class UpgradeNote final : public CustomFrame
{
    Q_OBJECT
public:
    explicit UpgradeNote(QWidget *parent = nullptr);
    ~UpgradeNote() override;

    void setVersion(const QString &version, const QString &releaseDate);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::UpgradeNote> m_ui;
};
