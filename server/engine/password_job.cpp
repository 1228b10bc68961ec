/*
 * A job with no stored hash hashes the password for a new account and reports a match; any other
 * job verifies the password against its stored hash.
 */
#include "engine/password_job.h"

#include "engine/password_hash.h"

namespace quillon::server {

PasswordOutcome RunPasswordJob(const PasswordJob& job) {
    PasswordOutcome outcome;
    outcome.id = job.id;
    if (job.storedHash.empty()) {
        outcome.newHash = HashPassword(job.password, job.iterations);
        outcome.matches = true;
    } else {
        outcome.matches = VerifyPassword(job.password, job.storedHash);
    }
    return outcome;
}

} // namespace quillon::server
