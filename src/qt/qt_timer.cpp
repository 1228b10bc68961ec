#include "qt/qt_timer.h"

namespace quillon {

QtTimer::QtTimer(int intervalMs, std::function<void()> tick) : m_tick(std::move(tick)) {
    m_timer.setInterval(intervalMs);
    // A precise timer, because the core's clocked duties count ticks.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_tick(); });
}

void QtTimer::setInterval(int milliseconds) {
    // QTimer::setInterval restarts a running timer, which is what the window timer does too.
    m_timer.setInterval(milliseconds);
}

int QtTimer::interval() const {
    return m_timer.interval();
}

void QtTimer::setEnabled(bool enabled) {
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

bool QtTimer::enabled() const {
    return m_timer.isActive();
}

} // namespace quillon
