#pragma once

#include "infra/CustomFrame.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRNasCfg.h"

#include <QTimer>

// The wait while the recorder mounts a network disk slot once as a test: shown modally, it sends
// the test a second after it appears and closes with the device's answer.
class testDlg final : public CustomFrame
{
    Q_OBJECT
public:
    static constexpr int DelayMs = 1000;
    static constexpr int TestTimeoutMs = 5000;

    testDlg(ZRHandle handle, const CZRNasInfo &slot, QWidget *parent = nullptr);
    ~testDlg() override;

    // The device's answer (0: the server took the slot's account); ZR_ERR_TIMEOUT until it answered.
    int testResult() const { return m_result; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void runTest();

    ZRHandle m_handle;
    CZRNasInfo m_slot;
    QTimer m_delay;
    int m_result;
    bool m_started = false;
};
