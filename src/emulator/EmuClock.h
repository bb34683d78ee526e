#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <atomic>

namespace Emu {

// The time long device jobs advance on: real time by default (the demo); tests switch to a
// manual clock and move it with advance(). Command latencies always take real time, because
// time-outs are measured on the caller's wall clock.
class Clock
{
public:
    Clock() { m_real.start(); }

    qint64 nowMs() const { return m_manual ? m_manualNow.load() : m_real.elapsed(); }
    void setManual(bool manual)
    {
        m_manualNow = m_real.elapsed();
        m_manual = manual;
    }
    bool isManual() const { return m_manual; }
    void advance(qint64 ms) { m_manualNow += ms > 0 ? ms : 0; }

private:
    QElapsedTimer m_real;
    std::atomic<bool> m_manual{false};
    std::atomic<qint64> m_manualNow{0};
};

// A device job that runs for a fixed time on the Clock (format, upgrade, rebuild, modelling).
// It can be scripted to fail once it reaches a given percentage.
struct Job
{
    qint64 startMs = 0;
    qint64 durationMs = 0;
    int failAtPercent = -1; // -1: never fails

    int progress(qint64 nowMs) const // 0..100
    {
        if (durationMs <= 0)
            return 100;
        const qint64 p = (nowMs - startMs) * 100 / durationMs;
        return int(qBound<qint64>(0, p, 100));
    }
    bool failed(qint64 nowMs) const { return failAtPercent >= 0 && progress(nowMs) >= failAtPercent; }
    bool finished(qint64 nowMs) const { return progress(nowMs) >= 100 || failed(nowMs); }
};

} // namespace Emu
