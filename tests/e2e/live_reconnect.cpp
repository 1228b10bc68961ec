// The core comes before Qt, whose `slots` keyword would clash with the position records.
#include "e2e/live_table.h"

#include "e2e/cutting_relay.h"

namespace quillon::e2e {
namespace {

constexpr int kHandTimeoutMs = 240000;

// The connection to the server drops in the middle of a hand; the client reconnects by
// itself with its token and finishes the hand in its own seat.
TEST_F(LiveTable, ReconnectsMidHandAndFinishesInItsSeat) {
    // Bots wait a little so that the seat's turn does not come round while it is away.
    startServer({"--turn-time", "3", "--bot-delay", "1500"}, false);
    CuttingRelay relay(port);
    Client& c = startClient("tester", relay.port());
    ASSERT_TRUE(runUntil([&] { return c.ownSeat() != 0; })) << serverLog.toStdString();
    const SeatFlag seat = c.ownSeat();
    c.input.pointer(c, "MainForm", "AnNiu(2)", PointerEvent{.action = PointerAction::Click});
    // Cut right after the client's own play, once a few tricks have gone.
    ASSERT_TRUE(runUntil(
        [&] {
            const int held = c.custom[kLocalPosition].count;
            return c.net.HandInProgress && held > 0 && held <= 9 && !c.rules.MyTurn;
        },
        kHandTimeoutMs))
        << serverLog.toStdString();
    relay.cut();
    ASSERT_TRUE(runUntil([&] { return c.net.Reconnected; }, 30000)) << serverLog.toStdString();
    EXPECT_EQ(relay.connections(), 2);
    EXPECT_EQ(c.ownSeat(), seat);
    EXPECT_TRUE(serverLog.contains("reconnect")) << serverLog.toStdString();
    ASSERT_TRUE(runUntil([&] { return c.settlement.HandsPlayed == 1; }, kHandTimeoutMs))
        << serverLog.toStdString();
    EXPECT_EQ(c.ownSeat(), seat);
    EXPECT_FALSE(c.terminated());
}

} // namespace
} // namespace quillon::e2e
