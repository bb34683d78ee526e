#pragma once

#include "pages/channel/FishEyeThread.h"
#include "shell/CommonWidget.h"

#include <memory>

class QModelIndex;

namespace Ui {
class FishEye;
}

// The fish-eye cameras of the device with their mount and display mode, one row each. The
// device is slow to gather the table, so a worker reads it; a Refresh while it reads is
// ignored. A double-click edits the camera in FishEyeCfgDialog. The page stops and waits for
// the worker before it goes.
class FishEye final : public CommonWidget
{
    Q_OBJECT
public:
    explicit FishEye(QWidget *parent = nullptr);
    ~FishEye() override;

    void initData() override;
    // Whether the worker is still reading the table.
    bool isReading() const;

    void on_fisheye_data(FishEyeTable table);
    void on_call_dialog_to_set(const QModelIndex &index);
    void on_refresh();
    void on_get_data_finish();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setHeader();
    void fillTable();

    std::unique_ptr<Ui::FishEye> m_ui;
    FishEyeTable m_table; // the last table read; the page's alone
    bool m_received = false;
    std::unique_ptr<FishEyeThread> m_thread;
};
