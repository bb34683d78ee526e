#pragma once

#include "sdk/config/CZRNasCfg.h"
#include "shell/SettingsPage.h"

#include <memory>

class QTableWidgetItem;

namespace Ui {
class NasCfg;
}

// The recorder's network disk slots: one row per slot with its server and share; a double click
// edits a slot in NasInfoDlg (kept on the page until Save sends the list), Delete empties the
// selected slots on the device at once, after a question.
class NasCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit NasCfg(QWidget *parent = nullptr);
    ~NasCfg() override;

    // The slots as the page shows them, with the operator's unsaved edits.
    const CZRNasCfg &shownSlots() const { return m_slots; }

private slots:
    void on_btnDelete_clicked();
    void on_twNasInfo_itemDoubleClicked(QTableWidgetItem *item);

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;

private:
    void fillTable();
    void showRow(int row);
    QVector<int> selectedRows() const;

    std::unique_ptr<Ui::NasCfg> m_ui;
    CZRNasCfg m_slots;
};
