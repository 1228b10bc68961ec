// The core comes before Qt, whose `slots` keyword would clash with the position records.
#include "e2e/live_table.h"

#include "e2e/cutting_relay.h"
#include "e2e/microsocks.h"
#include "lobby/lobby.h"

namespace quillon::e2e {
namespace {

// The link between the proxy and the server drops in the middle of a hand: the client
// reconnects through the proxy, finishes the hand in its seat, and after the lobby takes it
// back, the next stay logs in through the proxy again.
TEST_F(LiveTable, ReconnectsThroughTheProxyAndTheNextStayLogsIn) {
    // Bots wait long enough that the hand cannot end while the client is away.
    startServer({"--turn-time", "3", "--bot-delay", "300"}, false);
    CuttingRelay relay(port);
    Microsocks proxy;
    const std::string problem = proxy.start();
    ASSERT_TRUE(problem.empty()) << problem;
    Client& c = startClientWithLine("tester$secret$127.0.0.1$" + std::to_string(relay.port()) +
                                    "$Room 1$5$127.0.0.1$" + std::to_string(proxy.port()) + "$" +
                                    Microsocks::kUser + "$" + Microsocks::kPassword + "$0$$$0$0$");
    // Away, the countdowns of the auction, the trump and the burial run one second.
    c.away.away = true;
    c.away.AwayNoPopups = true;
    ASSERT_TRUE(runUntil([&] { return c.ownSeat() != 0; })) << serverLog.toStdString();
    const SeatFlag seat = c.ownSeat();
    c.input.pointer(c, "MainForm", "AnNiu(2)", PointerEvent{.action = PointerAction::Click});
    ASSERT_TRUE(playUntil([&] {
        const int held = c.custom[kLocalPosition].count;
        return c.net.HandInProgress && held > 0 && held <= 9 && !c.rules.MyTurn;
    })) << serverLog.toStdString();

    relay.cut();
    ASSERT_TRUE(runUntil([&] { return c.net.Reconnected; })) << serverLog.toStdString();
    EXPECT_EQ(relay.connections(), 2);
    ASSERT_TRUE(playUntil([&] { return c.settlement.HandsPlayed == 1; }))
        << serverLog.toStdString();
    EXPECT_EQ(c.ownSeat(), seat);

    lobby.send(kLobbyIdle);
    ASSERT_EQ(c.ownSeat(), 0);
    lobby.send(kLobbyStartTable);
    ASSERT_TRUE(runUntil([&] { return c.ownSeat() != 0 && !c.net.LoginPending; }))
        << serverLog.toStdString();
    EXPECT_EQ(serverLog.count("tester logged in"), 2) << serverLog.toStdString();
    EXPECT_EQ(relay.connections(), 3);
    EXPECT_FALSE(c.terminated());
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
} // namespace quillon::e2e
