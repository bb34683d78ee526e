#pragma once

#include "infra/CustomFrame.h"
#include "sdk/config/CZRRaidCfg.h"

#include <memory>

namespace Ui {
class CreateRAID;
}

// Picks the type and the disks of a new array. Only free disks that a member mask can hold are
// offered; Confirm takes a selection that the type can be built from and closes with 1.
class CreateRAID final : public CustomFrame
{
    Q_OBJECT
public:
    explicit CreateRAID(const CZRRaidDisks &disks, QWidget *parent = nullptr);
    ~CreateRAID() override;

    int raidType() const { return m_type; }
    int diskMask() const { return m_mask; }

public slots:
    void InitUI();

private slots:
    void on_btn_ok_clicked();
    void on_btn_canncel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::CreateRAID> m_ui;
    CZRRaidDisks m_disks;
    int m_type = 0;
    int m_mask = 0;
};
