#pragma once

#include "infra/CustomFrame.h"
#include "sdk/ZRTypes.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace Ui {
class DialogWithProgressBar;
}

// A worker that reports a percentage through sig_progress_percent, which its owner receives
// queued on its own thread. Between its steps it pauses for the poll interval; wakeUp() ends the
// current pause (or the next one, if none runs), requestStop() ends the work.
class Progress_Thread : public QThread
{
    Q_OBJECT
public:
    explicit Progress_Thread(QObject *parent = nullptr);
    ~Progress_Thread() override;

    void requestStop();
    bool stopRequested() const { return m_stop.load(); }
    void wakeUp();

    // The pause between two polls; 3 s unless set. A new worker takes the default.
    void setPollInterval(int ms) { m_intervalMs.store(ms); }
    int pollInterval() const { return m_intervalMs.load(); }
    static void setDefaultPollInterval(int ms);
    static int defaultPollInterval();

signals:
    void sig_progress_percent(int percent);

protected:
    // Waits one poll interval; false when asked to stop.
    bool pause();

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_intervalMs;
    QMutex m_lock;
    QWaitCondition m_wake;
    int m_wakes = 0;
};

// Polls the disk list after a format until the device answers: 0 first, then 0, 10, ... 80 for
// the failed reads and 100 when a read succeeds, or -10 after ten failed reads.
class Format_Progress_Thread final : public Progress_Thread
{
    Q_OBJECT
public:
    // readCode: the command that reads the disk list on this device type; 0 where there is none
    // (the first poll then counts as an answer).
    Format_Progress_Thread(ZRHandle handle, int readCode, QObject *parent = nullptr);

    static constexpr int ReadTimeoutMs = 5000;

protected:
    void run() override;

private:
    bool readDisks();

    ZRHandle m_handle;
    int m_readCode;
};

// The wait after a format: a bar fed by the worker's reports, ending with the device's answer
// (0) or a failure (-1). It has no title and cannot be closed by hand.
class DialogWithProgressBar final : public CustomFrame
{
    Q_OBJECT
public:
    DialogWithProgressBar(ZRHandle handle, int readCode, QWidget *parent = nullptr);
    ~DialogWithProgressBar() override;

    int progress() const;
    // Ends the worker's current pause, so that it polls now.
    void pollNow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onProgress(int percent);

private:
    std::unique_ptr<Ui::DialogWithProgressBar> m_ui;
    Format_Progress_Thread *m_thread = nullptr;
    bool m_ended = false;
};
