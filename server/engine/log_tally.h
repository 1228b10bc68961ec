#pragma once

#include "engine/table_context.h"

#include <functional>
#include <map>
#include <string>

namespace quillon::server {

// Events too frequent for a line each (connections coming and going, refusals): counted, and
// written as one line per kind at most every few seconds, so a flood of them cannot flood the
// log.
class LogTally {
public:
    void count(const std::string& event) { ++m_counts[event]; }
    // Writes the counts gathered since the last report once a period has passed.
    void report(Millis now, const std::function<void(const std::string&)>& log);
    // The latest moment the counts wait for; nullopt when there is nothing to write.
    std::optional<Millis> dueAt() const;

private:
    std::map<std::string, long long> m_counts;
    Millis m_lastReport = 0;
};

} // namespace quillon::server
