#pragma once

#include "infra/CustomFrame.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRNasCfg.h"

#include <memory>

namespace Ui {
class NasInfoDlg;
}

// Edits one network disk slot on a copy: the server's address, the share's path, how it is
// mounted, the space it may use and the account. Test mounts the slot as the fields show it,
// under the wait dialog; Save puts the fields into the copy and closes with result 1. Nothing is
// written to the device here: the page sends its list with its own Save.
class NasInfoDlg final : public CustomFrame
{
    Q_OBJECT
public:
    NasInfoDlg(ZRHandle handle, const CZRNasInfo &slot, QWidget *parent = nullptr);
    ~NasInfoDlg() override;

    // The slot as the operator saved it.
    const CZRNasInfo &slot() const { return m_slot; }

private slots:
    void on_btnSave_clicked();
    void on_btnTest_clicked();
    void on_btnCancel_clicked();

private:
    // The fields over the slot; false (the operator told why) when one cannot be taken.
    bool readFields(CZRNasInfo *slot);
    // The capacity bounds of the slot; a device that reports an empty range allows its minimum.
    int minCapacity() const { return m_slot.GetMinCapacity(); }
    int maxCapacity() const { return qMax(m_slot.GetMinCapacity(), m_slot.GetMaxCapacity()); }

    std::unique_ptr<Ui::NasInfoDlg> m_ui;
    ZRHandle m_handle;
    CZRNasInfo m_slot;
};
