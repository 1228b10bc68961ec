/*
 * Implements the platform event loop on Qt: timers, a monotonic clock started when the loop is
 * built, the time of day, waits, sleeps and random numbers.
 */
#include "qt/qt_event_loop.h"

#include "qt/qt_timer.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QThread>
#include <QTime>
#include <QTimer>

namespace quillon {

QtEventLoop::QtEventLoop() {
    m_clock.start();
}

std::unique_ptr<Timer> QtEventLoop::createTimer(int intervalMs, std::function<void()> tick) {
    return std::make_unique<QtTimer>(intervalMs, std::move(tick));
}

std::int64_t QtEventLoop::monotonicMs() {
    return m_clock.elapsed();
}

int QtEventLoop::secondsOfDay() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

void QtEventLoop::wait(int milliseconds) {
    // Unlike sleep, wait keeps events flowing: it runs a nested loop until a precise single-shot
    // timer quits it, so other timers and painting carry on meanwhile.
    QEventLoop nested;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &nested, &QEventLoop::quit);
    nested.exec();
}

void QtEventLoop::sleep(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

double QtEventLoop::random() {
    return QRandomGenerator::global()->generateDouble();
}

} // namespace quillon
