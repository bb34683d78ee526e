#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class DdnsCfg;
}

// Dynamic DNS: the provider and the account the device registers its domain name with, and the
// registration test. The test tries the account as typed; the device reports its state once a
// second until it ends, or the page gives up.
class DdnsCfg final : public SettingsPage
{
    Q_OBJECT
public:
    static constexpr int TestIntervalMs = 1000;
    // Polls after which a test still running counts as failed.
    static constexpr int MaxTestTicks = 60;

    explicit DdnsCfg(QWidget *parent = nullptr);
    ~DdnsCfg() override;

    // The running test's timer, 0 when none runs (tests fire it rather than wait).
    int testTimerId() const { return m_testTimer; }

public slots:
    void on_btn_ddnstest_clicked();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void pollTest();
    void endTest(const QString &text);

    std::unique_ptr<Ui::DdnsCfg> m_ui;
    int m_testTimer = 0;
    int m_ticks = 0;
};
