#pragma once

#include "sdk/config/CZRServerCfg.h"
#include "shell/SettingsPage.h"

#include <memory>

class ChannelDaySchedule;
class QTimer;

namespace Ui {
class EmailCfg;
}

// E-mail notification: the SMTP account and message, per channel and weekday the spans in which
// mail goes out, and the mail test. The test sends the record as last loaded or saved; the device
// then reports the test's state once a second until it ends, or the page gives up.
class EmailCfg final : public SettingsPage
{
    Q_OBJECT
public:
    static constexpr int TestIntervalMs = 1000;
    // Ticks after which a test the device still reports as running (or does not answer) counts
    // as failed.
    static constexpr int MaxTestTicks = 60;

    explicit EmailCfg(QWidget *parent = nullptr);
    ~EmailCfg() override;

    // The test's timer (tests fire onTimerOut themselves rather than wait).
    QTimer *testTimer() const { return m_timer; }

public slots:
    void on_pushButton_EmailTest_clicked();
    void onTimerOut();

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;

private:
    void endTest(const QString &text);

    std::unique_ptr<Ui::EmailCfg> m_ui;
    ChannelDaySchedule *m_schedule;
    QTimer *m_timer;
    int m_ticks = 0;
    // The spans as edited, all channels; saved with the page.
    CZREmailCfg m_draft;
    bool m_draftLoaded = false;
};
