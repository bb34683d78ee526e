#pragma once

#include "shell/SettingsPage.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace Ui {
class timeCfg;
}

// The device clock: its time zone, its date and time (running on screen), following the
// computer's clock on its own, and setting it to the computer's clock at once.
class timeCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit timeCfg(QWidget *parent = nullptr);
    ~timeCfg() override;

    // Where "sync with the computer" takes the computer's local date and time from; the result
    // carries its time zone (Qt::TimeZone) or is local time. The default reads the system clock.
    using ComputerClock = std::function<QDateTime()>;
    void setComputerClock(ComputerClock clock);

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override { return m_timeEdited; }
    void timerEvent(QTimerEvent *event) override;

private slots:
    void on_btnSyncPCTime_clicked();

private:
    void zoneChanged(int oldRow, int newRow);
    QDateTime shownDateTime() const;
    void showDateTime(const QDateTime &dt);

    std::unique_ptr<Ui::timeCfg> m_ui;
    ComputerClock m_computerClock;
    int m_clockTimer = -1;
    int m_zoneRow = -1;        // the zone row the shown time belongs to
    bool m_pageSetsTime = false; // the page, not the operator, is changing the edits
    bool m_timeEdited = false;
};
