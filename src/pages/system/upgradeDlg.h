#pragma once

#include "infra/CustomFrame.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRSystemMaintain.h"

#include <memory>

namespace Ui {
class upgradeDlg;
}

// The local upgrade under way: sends the firmware file, shows the device's progress (sending to
// 50 %, writing to 100 %) and ends the exchange exactly once, whatever happens. It cannot be
// closed by hand while the device writes.
class upgradeDlg final : public CustomFrame
{
    Q_OBJECT
public:
    upgradeDlg(const QByteArray &devicePath, ZRHandle handle, const CZRSystemMaintain &maintain,
               QWidget *parent = nullptr);
    ~upgradeDlg() override;

    // Starts the upgrade and runs the dialog; Accepted when the device took the firmware.
    int exec() override;
    // The percentage a report of (done, total) shows.
    static int progressOf(int done, int total);
    int progress() const;

signals:
    void ValueChanged(int done, int total);
    void callReboot();

public slots:
    void receiveValueChanged(int step, int total);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static void onProgress(void *user, int total, int done);
    void endExchange();
    void fail();

    std::unique_ptr<Ui::upgradeDlg> m_ui;
    ZRHandle m_handle;
    CZRSystemMaintain m_maintain;
    bool m_started = false;
    bool m_finished = false;
};
