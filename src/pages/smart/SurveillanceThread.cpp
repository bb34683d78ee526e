/*
 * Runs a polling loop on its own thread that reads one channel's sound level from the device,
 * keeps it in a fixed-size ring and emits the ring oldest first, and draws that curve with a
 * threshold line in a widget. startPolling takes a snapshot of the handle from the source
 * callback. Each poll compares the source's current handle with that snapshot and ends the loop
 * when they differ or the snapshot is zero. The mutex guards the channel, handle and ring that the
 * caller's thread and the poller share, and the wait condition lets stopPolling cut short the rest
 * between polls. The widget only ever receives copies of the samples.
 */
#include "pages/smart/SurveillanceThread.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRSmartAudio.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

SurveillanceThread::SurveillanceThread(HandleSource handle, QObject *parent)
    : QThread(parent), m_source(std::move(handle))
{
    // Reserving RingSize up front lets append grow the ring to its full size without reallocating.
    m_ring.reserve(RingSize);
}

SurveillanceThread::~SurveillanceThread()
{
    stopPolling();
}

void SurveillanceThread::setChannel(int channel)
{
    QMutexLocker lock(&m_mutex);
    if (channel != m_channel) {
        m_channel = channel;
        m_ring.clear(); // another channel's curve starts afresh
        // The next sample lands at index 0 of the emptied ring, so the ring fills in order again.
        m_pos = 0;
    }
}

int SurveillanceThread::channel() const
{
    QMutexLocker lock(&m_mutex);
    return m_channel;
}

void SurveillanceThread::startPolling()
{
    // A thread that is still running but has m_run cleared is ending by itself, so that case falls
    // through to wait instead of returning.
    if (isRunning() && m_run)
        return;
    wait(); // a run that stopped by itself ends first
    {
        QMutexLocker lock(&m_mutex);
        // Every later poll compares the source's handle against this snapshot.
        m_handle = m_source();
    }
    // m_run must be set before start, or run's loop condition would fail at once.
    m_run = true;
    start();
}

void SurveillanceThread::stopPolling()
{
    {
        QMutexLocker lock(&m_mutex);
        // Clearing the flag and waking under the mutex means run either sees false before it waits
        // or is woken out of the wait, so the wake cannot fall between its check and its wait.
        m_run = false;
        m_wake.wakeAll();
    }
    // wait returns at once when the thread is not running, so the destructor may call this after
    // polling has ended.
    wait();
}

int SurveillanceThread::restAfter(qint64 tookMs, int periodMs)
{
    // Example: a 1000 ms period and a poll that took 300 ms give 700; a poll that took 1200 ms
    // gives 0; a negative tookMs is capped at the period.
    return int(qBound<qint64>(0, periodMs - tookMs, periodMs));
}

bool SurveillanceThread::pollOnce()
{
    int channel = 0;
    ZRHandle handle = 0;
    {
        QMutexLocker lock(&m_mutex);
        channel = m_channel;
        handle = m_handle;
    }
    // A zero handle, or a source that now returns another handle, ends the loop: run sees m_run
    // false once this poll returns.
    if (!handle || m_source() != handle) {
        m_run = false;
        return false;
    }
    // One object carries the channel in and the level back out.
    CZRSmartAudioSurveillance level(channel);
    if (ZRDeviceIoControl(handle, ZR_CMD_GET_SMART_AUDIO_LEVEL, &level, &level, TimeoutMs) != ZR_OK)
        return false;
    QVector<int> copy;
    {
        QMutexLocker lock(&m_mutex);
        if (channel != m_channel)
            return false; // the channel changed meanwhile: the sample is not its
        // Until the ring holds RingSize samples it grows by append; after that the oldest sample,
        // at m_pos, is overwritten.
        if (m_ring.size() < RingSize)
            m_ring.append(level.GetLevel());
        else
            m_ring[m_pos] = level.GetLevel();
        // With RingSize 82, the 82nd sample moves m_pos from 81 back to 0.
        m_pos = (m_pos + 1) % RingSize;
        // The copy is taken inside the lock and emitted outside it, so a directly connected
        // receiver never runs with the mutex held.
        copy = samplesLocked();
    }
    emit data_refresh(copy);
    return true;
}

QVector<int> SurveillanceThread::samples() const
{
    QMutexLocker lock(&m_mutex);
    return samplesLocked();
}

QVector<int> SurveillanceThread::samplesLocked() const
{
    // While the ring is filling, index 0 is the oldest sample, so it is returned as it is.
    if (m_ring.size() < RingSize)
        return m_ring;
    // Once full, m_pos points at the oldest sample: with m_pos 5 the result is elements 5..81
    // followed by 0..4.
    return m_ring.mid(m_pos) + m_ring.mid(0, m_pos);
}

void SurveillanceThread::run()
{
    while (m_run) {
        QElapsedTimer took;
        took.start();
        pollOnce();
        // The lock is held from the check to the wait, which releases it while sleeping, so a stop
        // in between is not missed.
        QMutexLocker lock(&m_mutex);
        if (!m_run)
            break;
        // The wait ends after the rest of the period or early when stopPolling wakes it, and the
        // loop then checks m_run again.
        m_wake.wait(&m_mutex, ulong(restAfter(took.elapsed(), m_period)));
    }
}

SurveillanceWidget::SurveillanceWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 100);
}

void SurveillanceWidget::setThreshold(int value, int min, int max)
{
    m_min = min;
    // max never falls below min, so a reversed range collapses to the single value min.
    m_max = std::max(min, max);
    m_threshold = qBound(m_min, value, m_max);
    update();
}

void SurveillanceWidget::refresh_widget(const QVector<int> &samples)
{
    // Only the first RingSize samples are kept, matching the horizontal step used in paintEvent.
    m_samples = samples.mid(0, SurveillanceThread::RingSize);
    update();
}

void SurveillanceWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    // A span of at least 1 avoids dividing by zero when min equals max.
    const double span = std::max(1, m_max - m_min);
    // Values are clamped into [m_min, m_max] and mapped linearly, m_min to the bottom and m_max to
    // the top: with range 0..100 and an area 92 px high, 50 sits 46 px above the bottom.
    const auto yOf = [&](int v) { return area.bottom() - (qBound(m_min, v, m_max) - m_min) / span * area.height(); };
    p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(area.left(), area.top() + area.height() * i / 4),
                   QPointF(area.right(), area.top() + area.height() * i / 4));
    if (m_samples.size() > 1) {
        // The step spreads RingSize points over the width, so a ring that is still filling starts
        // at the left and stops short of the right edge.
        const double step = area.width() / (SurveillanceThread::RingSize - 1);
        QPainterPath curve;
        for (int i = 0; i < m_samples.size(); ++i) {
            const QPointF at(area.left() + i * step, yOf(m_samples[i]));
            if (i == 0)
                curve.moveTo(at);
            else
                curve.lineTo(at);
        }
        p.setPen(QPen(QColor(28, 110, 194), 2));
        p.drawPath(curve);
    }
    // The threshold line is drawn last so it lies over the curve.
    p.setPen(QPen(QColor(220, 60, 60), 1));
    const double y = yOf(m_threshold);
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
}
