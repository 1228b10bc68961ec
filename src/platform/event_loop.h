#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace quillon {

// A window timer: stopped when created, ticks every interval while enabled.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    // Enabling restarts the countdown to the next tick; disabling stops it.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    // Lets the timer skip its ticks while `quiet` says a tick would only count. It wakes, in
    // step with the ticks it skipped, once anything else has happened and `quiet` says no;
    // `skipped` learns how many it let go by. A timer that cannot tell when something happens
    // keeps ticking.
    virtual void allowDozing([[maybe_unused]] std::function<bool()> quiet,
                             [[maybe_unused]] std::function<void(int)> skipped) {}
};

// Time, waits and randomness: everything the core does with the clock goes through here, so
// tests can run a whole hand in virtual time.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) = 0;
    // Milliseconds of a monotonic clock.
    virtual std::int64_t monotonicMs() = 0;
    // Seconds since local midnight.
    virtual int secondsOfDay() = 0;
    // Keeps processing events (timers, socket data, lobby codes) for the given time.
    virtual void wait(int milliseconds) = 0;
    // Blocks without processing events.
    virtual void sleep(int milliseconds) = 0;
    // A number in [0, 1).
    virtual double random() = 0;
};

} // namespace quillon
