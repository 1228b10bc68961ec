#pragma once

#include "platform/event_loop.h"

#include <deque>
#include <vector>

namespace quillon::test {

// Virtual time: timers fire only when a test advances the clock, in the order they fall due,
// and a nested wait advances the same clock. A whole hand runs in milliseconds.
class VirtualEventLoop : public EventLoop {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) override;
    std::int64_t monotonicMs() override { return m_now; }
    int secondsOfDay() override { return secondsOfDayValue; }
    void wait(int milliseconds) override { advance(milliseconds); }
    void sleep(int milliseconds) override { m_now += milliseconds; }
    double random() override;

    // Runs every timer that falls due within the next `milliseconds`.
    void advance(std::int64_t milliseconds);
    std::int64_t now() const { return m_now; }

    std::deque<double> scriptedRandom;
    int secondsOfDayValue = 12 * 3600;
    std::vector<int> waits;

private:
    class VirtualTimer;
    friend class VirtualTimer;

    std::int64_t m_now = 0;
    std::uint64_t m_nextId = 0;
    std::vector<VirtualTimer*> m_timers;
};

} // namespace quillon::test
