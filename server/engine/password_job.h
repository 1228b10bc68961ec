#pragma once

#include <cstdint>
#include <string>

namespace quillon::server {

// A password to check against a stored hash, or to hash for a new account when there is none.
// It runs away from the event loop; its outcome comes back to the engine by its id.
struct PasswordJob {
    std::uint64_t id = 0;
    std::string password;
    std::string storedHash;
    int iterations = 0;
};

struct PasswordOutcome {
    std::uint64_t id = 0;
    bool matches = false;
    std::string newHash; // for a new account
};

// Does the work of a job; thread-safe.
PasswordOutcome RunPasswordJob(const PasswordJob& job);

} // namespace quillon::server
