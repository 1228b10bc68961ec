#include "qt/qt_timer.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

#include <utility>

namespace quillon {

QtTimer::QtTimer(int intervalMs, std::function<void()> tick)
    : m_intervalMs(intervalMs), m_tick(std::move(tick)) {}

// A precise timer, because the core's clocked duties count ticks.
void QtTimer::start(int firstIntervalMs) {
    m_shortened = firstIntervalMs != m_intervalMs;
    m_timer.start(firstIntervalMs, Qt::PreciseTimer, this);
}

void QtTimer::setInterval(int milliseconds) {
    m_intervalMs = milliseconds;
    // A running timer starts its new interval now, which is what the window timer does too.
    if (m_timer.isActive())
        start(m_intervalMs);
}

int QtTimer::interval() const {
    return m_intervalMs;
}

void QtTimer::setEnabled(bool enabled) {
    m_enabled = enabled;
    // A tick that turns its own timer off and on again leaves it running: stopping and
    // starting it would change a system timer twice on every tick of the pump.
    if (m_ticking)
        return;
    stopDozing();
    if (enabled)
        start(m_intervalMs);
    else
        m_timer.stop();
}

bool QtTimer::enabled() const {
    return m_enabled;
}

void QtTimer::allowDozing(std::function<bool()> quiet, std::function<void(int)> skipped) {
    m_quiet = std::move(quiet);
    m_skipped = std::move(skipped);
}

void QtTimer::timerEvent(QTimerEvent* event) {
    // A timer turned off by its tick stays quiet through any wait nested in that tick.
    if (event->timerId() != m_timer.timerId() || !m_enabled)
        return;
    if (m_shortened)
        start(m_intervalMs);
    const bool outer = std::exchange(m_ticking, true);
    m_tick();
    m_ticking = outer;
    if (m_ticking)
        return;
    if (!m_enabled)
        m_timer.stop();
    else if (m_quiet && m_intervalMs > 0 && m_quiet())
        doze();
}

// Whatever can end the quiet runs in some handler of the event loop, so the loop's going back
// to sleep is the moment to look again.
void QtTimer::doze() {
    m_timer.stop();
    m_lastTick = std::chrono::steady_clock::now();
    m_wakeCheck = connect(QAbstractEventDispatcher::instance(),
                          &QAbstractEventDispatcher::aboutToBlock, this, &QtTimer::wakeUnlessQuiet);
}

void QtTimer::stopDozing() {
    disconnect(m_wakeCheck);
}

void QtTimer::wakeUnlessQuiet() {
    if (m_quiet())
        return;
    stopDozing();
    const auto asleep = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - m_lastTick)
                            .count();
    const int skipped = static_cast<int>(asleep / m_intervalMs);
    if (skipped > 0)
        m_skipped(skipped);
    start(m_intervalMs - static_cast<int>(asleep % m_intervalMs));
}

} // namespace quillon
