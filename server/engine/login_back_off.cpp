/*
 * Login failures per key wait longer and longer, and event counts per key live in fixed windows.
 * Neither uses a timer: each drops its stale keys in passing, at most once per period, during its
 * ordinary calls.
 */
#include "engine/login_back_off.h"

#include <algorithm>

namespace quillon::server {

namespace {

// A person mistyping gets a few tries free; a guesser soon waits a minute per try.
constexpr int kFreeFailures = 3;
constexpr Millis kFirstWait = 1000;
constexpr Millis kLongestWait = 60000;
constexpr int kLongestShift = 6;
constexpr Millis kForgetAfter = 15 * 60 * 1000;
constexpr Millis kSweepEvery = 60 * 1000;

} // namespace

bool LoginBackOff::blocked(const std::string& key, Millis now) const {
    const auto found = m_entries.find(key);
    return found != m_entries.end() && now < found->second.blockedUntil;
}

void LoginBackOff::failed(const std::string& key, Millis now) {
    forgetQuiet(now);
    Entry& entry = m_entries[key];
    ++entry.failures;
    entry.lastFailure = now;
    // Worked waits: the third failure gives shift 0 and 1 s, the fourth 2 s, the fifth 4 s. The
    // ninth gives shift 6 and 64 s, which is capped to 60 s. Capping the shift at 6 also keeps
    // later failures from shifting further.
    if (entry.failures >= kFreeFailures) {
        const int shift = std::min(entry.failures - kFreeFailures, kLongestShift);
        entry.blockedUntil = now + std::min(kFirstWait << shift, kLongestWait);
    }
}

void LoginBackOff::forgetQuiet(Millis now) {
    if (now - m_lastSweep < kSweepEvery) {
        return;
    }
    m_lastSweep = now;
    std::erase_if(m_entries, [now](const auto& entry) {
        return now - entry.second.lastFailure > kForgetAfter;
    });
}

bool RateLimit::allow(const std::string& key, Millis now) {
    if (now - m_lastSweep >= m_window) {
        m_lastSweep = now;
        std::erase_if(m_entries, [this, now](const auto& entry) {
            return now - entry.second.windowStart >= m_window;
        });
    }
    Entry& entry = m_entries[key];
    // A fresh entry (count 0) or an expired window restarts the window at now, so each window is
    // measured from its first event rather than from fixed boundaries.
    if (entry.count == 0 || now - entry.windowStart >= m_window) {
        entry.windowStart = now;
        entry.count = 0;
    }
    if (entry.count >= m_limit) {
        return false;
    }
    ++entry.count;
    return true;
}

} // namespace quillon::server
