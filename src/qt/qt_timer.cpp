#include "qt/qt_timer.h"

#include <QTimerEvent>

#include <utility>

namespace quillon {

QtTimer::QtTimer(int intervalMs, std::function<void()> tick)
    : m_intervalMs(intervalMs), m_tick(std::move(tick)) {}

// A precise timer, because the core's clocked duties count ticks.
void QtTimer::start() {
    m_timer.start(m_intervalMs, Qt::PreciseTimer, this);
}

void QtTimer::setInterval(int milliseconds) {
    m_intervalMs = milliseconds;
    // A running timer starts its new interval now, which is what the window timer does too.
    if (m_timer.isActive())
        start();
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
    if (enabled)
        start();
    else
        m_timer.stop();
}

bool QtTimer::enabled() const {
    return m_enabled;
}

void QtTimer::timerEvent(QTimerEvent* event) {
    // A timer turned off by its tick stays quiet through any wait nested in that tick.
    if (event->timerId() != m_timer.timerId() || !m_enabled)
        return;
    const bool outer = std::exchange(m_ticking, true);
    m_tick();
    m_ticking = outer;
    if (!m_ticking && !m_enabled)
        m_timer.stop();
}

} // namespace quillon
