#pragma once

#include <cstdint>

namespace quillon {

// A duty of the pump that runs every `period` ticks while enabled.
struct CountedDuty {
    int period = 1;
    bool enabled = false;
    int counter = 0;

    void enable() {
        enabled = true;
        counter = 0;
    }
    void disable() { enabled = false; }
    // Whether the duty runs this tick. The counter returns to 0 whenever it reaches the
    // period, enabled or not, before the duty body runs (which may set it again).
    bool due() {
        if (counter < period)
            return false;
        counter = 0;
        return enabled;
    }
};

// A duty that runs once per second of wall-clock time while enabled.
struct ClockedDuty {
    static constexpr std::int64_t kPeriodMs = 1000;
    bool enabled = false;
    std::int64_t lastRunMs = 0;

    void enable(std::int64_t nowMs) {
        enabled = true;
        lastRunMs = nowMs;
    }
    void disable() { enabled = false; }
    bool due(std::int64_t nowMs) {
        if (!enabled || nowMs - lastRunMs < kPeriodMs)
            return false;
        lastRunMs = nowMs;
        return true;
    }
};

} // namespace quillon
