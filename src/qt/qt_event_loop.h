/*
 * Declares the Qt event loop; m_clock is started at construction, so monotonicMs counts
 * milliseconds from then and its readings start near zero.
 */
#pragma once

#include "platform/event_loop.h"

#include <QElapsedTimer>

namespace quillon {

class QtEventLoop : public EventLoop {
public:
    QtEventLoop();

    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) override;
    std::int64_t monotonicMs() override;
    int secondsOfDay() override;
    void wait(int milliseconds) override;
    void sleep(int milliseconds) override;
    double random() override;

private:
    QElapsedTimer m_clock;
};

} // namespace quillon
