/*
 * Starts the real server and one default client, then checks the client reaches a live table
 * without terminating.
 */
#include "e2e/live_table.h"

namespace quillon::e2e {
namespace {

TEST_F(LiveTable, LogsInToTheRealServer) {
    startServer();
    Client& c = startClient();
    // On timeout the server's log is printed with the failure.
    ASSERT_TRUE(runUntil([&] { return c.net.TableLive; })) << serverLog.toStdString();
    EXPECT_TRUE(c.net.g_bCanRecon);
    EXPECT_FALSE(c.terminated());
}

} // namespace
} // namespace quillon::e2e
