/*
 * Checks that RunAtIdlePriority lowers only the thread that calls it, and that calling it twice
 * stays harmless.
 */
#include "net/idle_priority.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>

#include <thread>

namespace quillon::server {
namespace {

bool RunsAtIdlePriority() {
    // Either the SCHED_IDLE policy or a nice value of 19 counts as lowered.
    return ::sched_getscheduler(0) == SCHED_IDLE || ::getpriority(PRIO_PROCESS, 0) == 19;
}

TEST(ServerIdlePriority, LowersOnlyTheCallingThread) {
    ASSERT_FALSE(RunsAtIdlePriority());
    bool lowered = false;
    std::thread worker([&lowered] {
        RunAtIdlePriority();
        RunAtIdlePriority(); // a pool thread calls it for every job
        lowered = RunsAtIdlePriority();
    });
    worker.join();
    EXPECT_TRUE(lowered);
    EXPECT_FALSE(RunsAtIdlePriority()) << "the event loop's thread keeps its priority";
}

} // namespace
} // namespace quillon::server
