/*
 * Runs timers on a simulated millisecond clock. Each timer registers itself with the loop for as
 * long as it exists. advance fires due timers one at a time, earliest first, until none falls due
 * by the target. Random values come from a script and are 0.0 once it runs out.
 */
#include "support/virtual_event_loop.h"

#include <algorithm>

namespace quillon::test {

class VirtualEventLoop::VirtualTimer : public Timer {
public:
    VirtualTimer(VirtualEventLoop& loop, int interval, std::function<void()> tick)
        : loop(loop), intervalMs(interval), tick(std::move(tick)), id(loop.m_nextId++) {
        loop.m_timers.push_back(this);
    }
    // Unregistering on destruction keeps advance from calling a timer that no longer exists.
    ~VirtualTimer() override { std::erase(loop.m_timers, this); }

    void setInterval(int milliseconds) override {
        intervalMs = milliseconds;
        // The due time is reset even while the timer is disabled; enabling it sets the due time
        // again.
        due = loop.m_now + intervalMs;
    }
    int interval() const override { return intervalMs; }
    void setEnabled(bool enable) override {
        // At least 1 ms, so an interval of 0 cannot fire twice at the same instant and stall
        // advance.
        if (enable)
            due = loop.m_now + std::max(intervalMs, 1);
        isEnabled = enable;
    }
    bool enabled() const override { return isEnabled; }

    VirtualEventLoop& loop;
    int intervalMs;
    std::function<void()> tick;
    std::uint64_t id;
    bool isEnabled = false;
    std::int64_t due = 0;
};

std::unique_ptr<Timer> VirtualEventLoop::createTimer(int intervalMs, std::function<void()> tick) {
    return std::make_unique<VirtualTimer>(*this, intervalMs, std::move(tick));
}

double VirtualEventLoop::random() {
    if (scriptedRandom.empty())
        return 0.0;
    const double value = scriptedRandom.front();
    scriptedRandom.pop_front();
    return value;
}

void VirtualEventLoop::advance(std::int64_t milliseconds) {
    const std::int64_t target = m_now + milliseconds;
    // The scan restarts after every tick, because a tick may enable, disable, create or destroy
    // timers, or move the clock itself through a nested wait.
    for (;;) {
        VirtualTimer* next = nullptr;
        for (VirtualTimer* timer : m_timers) {
            if (!timer->isEnabled || timer->due > target)
                continue;
            if (!next || timer->due < next->due ||
                (timer->due == next->due && timer->id < next->id))
                next = timer;
        }
        if (!next)
            break;
        // The clock never runs backwards, even when a nested wait has already carried it past this
        // timer's due time.
        m_now = std::max(m_now, next->due);
        // Rescheduled before the tick, so a tick that changes the interval or disables the timer
        // has the last word. With interval 50 enabled at 0, advance(120) fires at 50 and 100,
        // leaves the clock at 120 and sets the next due time to 150.
        next->due = m_now + std::max(next->intervalMs, 1);
        next->tick();
    }
    m_now = std::max(m_now, target);
}

} // namespace quillon::test
