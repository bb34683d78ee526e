#pragma once

#include "sdk/ZRTypes.h"

#include <QMutex>
#include <QThread>
#include <QVector>
#include <QWaitCondition>
#include <QWidget>

#include <atomic>
#include <functional>

// Polls the sound level of one channel (command 158) about once a second and keeps the last
// samples in a ring. The device handle comes from the page each poll: when it is no longer the
// one the polling started with (a new session, or none), the thread stops. The channel may
// change while it runs. Each new sample goes out with a copy of the samples, oldest first.
class SurveillanceThread final : public QThread
{
    Q_OBJECT
public:
    static constexpr int RingSize = 82;
    static constexpr int PeriodMs = 1000;
    static constexpr int TimeoutMs = 1000;
    using HandleSource = std::function<ZRHandle()>;

    explicit SurveillanceThread(HandleSource handle, QObject *parent = nullptr);
    ~SurveillanceThread() override;

    void setChannel(int channel);
    int channel() const;
    // Time between the starts of two polls (tests shorten it).
    void setPeriod(int ms) { m_period = ms; }
    // Starts polling with the page's handle of now, unless it polls already.
    void startPolling();
    // Stops polling and waits for the thread to end.
    void stopPolling();
    bool polling() const { return m_run.load(); }

    // One poll: the level read into the ring and sent. False (the ring unchanged) when the read
    // failed or the handle changed.
    bool pollOnce();
    // What the ring holds, oldest first; never more than RingSize samples.
    QVector<int> samples() const;

    // How long to wait before the next poll when the last one took `tookMs`: never negative.
    static int restAfter(qint64 tookMs, int periodMs);

signals:
    void data_refresh(const QVector<int> &samples);

protected:
    void run() override;

private:
    QVector<int> samplesLocked() const;

    HandleSource m_source;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::atomic<bool> m_run{false};
    ZRHandle m_handle = 0; // the handle the polling started with
    int m_channel = 0;
    QVector<int> m_ring;
    int m_pos = 0; // where the next sample goes
    int m_period = PeriodMs;
};

// The sound level curve over the last samples, with the threshold as a horizontal line. Both
// are drawn within the threshold's range.
class SurveillanceWidget final : public QWidget
{
    Q_OBJECT
public:
    explicit SurveillanceWidget(QWidget *parent = nullptr);

    void setThreshold(int value, int min, int max);
    int thresholdShown() const { return m_threshold; }
    const QVector<int> &samplesShown() const { return m_samples; }
    QSize sizeHint() const override { return QSize(328, 120); }

public slots:
    void refresh_widget(const QVector<int> &samples);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<int> m_samples;
    int m_threshold = 0, m_min = 0, m_max = 100;
};
