/*
 * Counts stand for events too frequent to log one by one; report writes one line per kind at most
 * every ten seconds, and dueAt tells the caller when that will next be.
 */
#include "engine/log_tally.h"

namespace quillon::server {

namespace {

constexpr Millis kReportPeriod = 10000;

} // namespace

void LogTally::report(Millis now, const std::function<void(const std::string&)>& log) {
    // An empty tally leaves m_lastReport untouched, so the first event after a quiet spell can be
    // written at the very next call.
    if (m_counts.empty() || now - m_lastReport < kReportPeriod) {
        return;
    }
    m_lastReport = now;
    for (const auto& [event, count] : m_counts) {
        log(std::to_string(count) + " x " + event);
    }
    m_counts.clear();
}

std::optional<Millis> LogTally::dueAt() const {
    if (m_counts.empty()) {
        return std::nullopt;
    }
    return m_lastReport + kReportPeriod;
}

} // namespace quillon::server
