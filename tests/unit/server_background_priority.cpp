#include "net/background_priority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <thread>

namespace quillon::server {
namespace {

TEST(ServerBackgroundPriority, LowersOnlyTheCallingThread) {
    const int before = ::getpriority(PRIO_PROCESS, 0);
    int inWorker = before;
    std::thread worker([&inWorker] {
        RunAtBackgroundPriority();
        RunAtBackgroundPriority(); // a pool thread calls it for every job
        inWorker = ::getpriority(PRIO_PROCESS, 0);
    });
    worker.join();
    // A test run already niced lower stays there: a thread may not raise its own priority.
    EXPECT_EQ(inWorker, std::max(before, kBackgroundNiceness));
    EXPECT_EQ(::getpriority(PRIO_PROCESS, 0), before) << "the event loop's thread keeps its own";
}

} // namespace
} // namespace quillon::server
