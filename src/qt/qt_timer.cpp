#include "qt/qt_timer.h"

#include <utility>

namespace quillon {

QtTimer::QtTimer(int intervalMs, std::function<void()> tick) : m_tick(std::move(tick)) {
    m_timer.setInterval(intervalMs);
    // A precise timer, because the core's clocked duties count ticks.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { onTimeout(); });
}

void QtTimer::setInterval(int milliseconds) {
    // QTimer::setInterval restarts a running timer, which is what the window timer does too.
    m_timer.setInterval(milliseconds);
}

int QtTimer::interval() const {
    return m_timer.interval();
}

void QtTimer::setEnabled(bool enabled) {
    m_enabled = enabled;
    // A tick that turns its own timer off and on again leaves it running: stopping and
    // starting it would change a system timer twice on every tick of the pump.
    if (m_ticking)
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

bool QtTimer::enabled() const {
    return m_enabled;
}

void QtTimer::onTimeout() {
    // A timer turned off by its tick stays quiet through any wait nested in that tick.
    if (!m_enabled)
        return;
    const bool outer = std::exchange(m_ticking, true);
    m_tick();
    m_ticking = outer;
    if (!m_ticking && !m_enabled)
        m_timer.stop();
}

} // namespace quillon
