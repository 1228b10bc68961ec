#pragma once

#include "engine/table_context.h"

#include <string>
#include <unordered_map>

namespace quillon::server {

// Failed passwords for one key (an account or an address): after a few, each further attempt
// waits twice as long as the last, up to a ceiling. Keys that have been quiet for a while are
// forgotten, so the table stays as small as the current attack.
class LoginBackOff {
public:
    bool blocked(const std::string& key, Millis now) const;
    void failed(const std::string& key, Millis now);
    void succeeded(const std::string& key) { m_entries.erase(key); }

private:
    struct Entry {
        int failures = 0;
        Millis blockedUntil = 0;
        Millis lastFailure = 0;
    };
    void forgetQuiet(Millis now);

    std::unordered_map<std::string, Entry> m_entries;
    Millis m_lastSweep = 0;
};

// At most `limit` events per key in any window of `window`; for new accounts per address.
class RateLimit {
public:
    RateLimit(int limit, Millis window) : m_limit(limit), m_window(window) {}
    // Counts the event unless the key is over its limit.
    bool allow(const std::string& key, Millis now);

private:
    struct Entry {
        Millis windowStart = 0;
        int count = 0;
    };
    int m_limit;
    Millis m_window;
    std::unordered_map<std::string, Entry> m_entries;
    Millis m_lastSweep = 0;
};

} // namespace quillon::server
