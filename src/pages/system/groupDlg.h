#pragma once

#include "infra/CustomFrame.h"
#include "sdk/config/CZRUserAccount.h"

#include <memory>

class QTableWidgetItem;

namespace Ui {
class groupDlg;
}

// Adds a group or changes one: name, memo and the rights it allows (every right the device
// names). A right that a user of the group holds cannot be taken from the group. Save closes
// with 1 once the checks passed, Cancel with 0.
class groupDlg final : public CustomFrame
{
    Q_OBJECT
public:
    enum class Mode { Add, Modify };
    // The device keeps at most this many groups.
    static constexpr int MaxGroups = 21;

    groupDlg(Mode mode, const CZRUserAccount &account, const CZRGroupInfo &group, QWidget *parent = nullptr);
    ~groupDlg() override;

    const CZRGroupInfo &group() const { return m_group; }

private slots:
    void on_checkBoxAll_clicked(bool checked);
    void on_btnSave_clicked();
    void on_btnCancel_clicked();
    void on_tableWidgetPri_itemClicked(QTableWidgetItem *item);

private:
    bool heldByUser(int right) const;
    // A row's check changed, by the mouse or the keyboard.
    void rightChanged(QTableWidgetItem *item);
    void refuse(const QString &text);

    std::unique_ptr<Ui::groupDlg> m_ui;
    Mode m_mode;
    const CZRUserAccount &m_account;
    CZRGroupInfo m_group;
};
