#pragma once

#include "infra/CustomFrame.h"
#include "sdk/config/CZRHDDCfg.h"

#include <QVector>

#include <memory>

namespace Ui {
class DialogHddCfg;
}

// What the operator chose for one disk, kept until the page saves.
struct HddAttributeEntry
{
    enum Code { ReadOnly = 0, ReadWrite = 1, Redundant = 3, Backup = 4 };
    int code = ReadOnly;
    int id = 0;
    int group = 0;
    bool operator==(const HddAttributeEntry &o) const { return code == o.code && id == o.id && group == o.group; }
    bool operator!=(const HddAttributeEntry &o) const { return !(*this == o); }

    // The code a disk's attribute bits stand for.
    static int codeOf(uint32_t attr);
    // The disk's attribute bits with a code put into them.
    static uint32_t bitsFor(uint32_t attr, int code);
    // One entry for each present disk.
    static QVector<HddAttributeEntry> entriesOf(const CZRHDDCfg &cfg);
};

// Sets each present disk's attribute and group. It works on a copy of the page's entries:
// Apply keeps the shown disk's choice, Confirm keeps it and ends, Cancel drops every choice.
class DialogHddCfg final : public CustomFrame
{
    Q_OBJECT
public:
    DialogHddCfg(const CZRHDDCfg &cfg, const QVector<HddAttributeEntry> &entries, QWidget *parent = nullptr);
    ~DialogHddCfg() override;

    const QVector<HddAttributeEntry> &entries() const { return m_entries; }

private slots:
    void on_coBox_hddList_currentIndexChanged(int index);
    void on_pushButton_apply_clicked();
    void on_btn_confirm_clicked();
    void on_btn_cancel_clicked();

private:
    HddAttributeEntry *shownEntry();

    std::unique_ptr<Ui::DialogHddCfg> m_ui;
    CZRHDDCfg m_cfg;
    QVector<HddAttributeEntry> m_entries;
};
