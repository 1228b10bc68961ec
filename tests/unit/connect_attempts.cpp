/*
 * Simulates a game server that fails a direct connection in three ways, then checks how the client
 * reports and retries. It expects one dialog and one status line within a deadline, later connects
 * at least a second apart, one start-table post to the lobby for each connect, and no exit of its
 * own. Recovery tests let the server come up, start a second stay after a live table, or send the
 * lobby idle to stop the retries. Time moves only through the fake loop, so deadlines and back-off
 * are counted in its milliseconds.
 */
#include "net/connect_attempts.h"
#include "lobby/lobby.h"
#include "support/test_client.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {
namespace {

// How the game server fails a direct connection.
enum class DeadServer { NothingListens, NeverAccepts, NeverAnswersTheLogin };

struct DeadServerCase {
    DeadServer server;
    const char* message;
    const char* status;
    // When the player is told, at the latest.
    int toldWithinMs;
};

class ConnectAttempts : public testing::TestWithParam<DeadServerCase> {};

// The player is told once, within the deadline; the client keeps trying with growing waits,
// tells the lobby once per attempt, and never ends or gives the table up by itself.
TEST_P(ConnectAttempts, DeadServerIsReportedOnceThenRetriedWithBackOff) {
    const DeadServerCase& c = GetParam();
    TestClient t;
    // refuseConnections makes connects fail at once, acceptConnections lets them succeed with no
    // login reply, and with neither the connect is left hanging.
    t.socket.refuseConnections = c.server == DeadServer::NothingListens;
    t.socket.acceptConnections = c.server == DeadServer::NeverAnswersTheLogin;
    t.start();
    t.loop.advance(c.toldWithinMs);
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, c.message);
    EXPECT_EQ(t.client->scene.mainForm.Sysmsg[0].items(), std::vector<std::string>{c.status});

    std::vector<std::int64_t> attemptTimes;
    std::size_t seen = t.socket.connects.size();
    // Two minutes of loop time in 50 ms steps; each rise in the connect count records the time of
    // a new attempt.
    for (int ms = 0; ms < 120000; ms += 50) {
        t.loop.advance(50);
        if (t.socket.connects.size() > seen) {
            attemptTimes.push_back(t.loop.monotonicMs());
            seen = t.socket.connects.size();
        }
    }
    EXPECT_FALSE(t.terminated());
    EXPECT_EQ(t.dialogs.shown.size(), 1U) << "told once";
    ASSERT_GE(attemptTimes.size(), 4U) << "it keeps trying";
    for (std::size_t i = 1; i < attemptTimes.size(); ++i)
        EXPECT_GE(attemptTimes[i] - attemptTimes[i - 1], 1000) << "no attempt storm";
    EXPECT_EQ(std::count(t.lobby.posted.begin(), t.lobby.posted.end(), kLobbyStartTable),
              static_cast<std::ptrdiff_t>(t.socket.connects.size()))
        << "code 22 once per attempt";
}

INSTANTIATE_TEST_SUITE_P(
    DeadServers, ConnectAttempts,
    testing::Values(
        DeadServerCase{DeadServer::NothingListens, kConnectFailedText, kConnectFailedStatus, 4000},
        DeadServerCase{DeadServer::NeverAccepts, kConnectFailedText, kConnectFailedStatus, 15000},
        DeadServerCase{DeadServer::NeverAnswersTheLogin, kLoginUnansweredText,
                       kLoginUnansweredStatus, kLoginReplyDeadlineMs + 200}));

TEST(ConnectAttemptsRecovery, ServerThatComesUpLaterSeatsThePlayer) {
    TestClient t;
    t.socket.refuseConnections = true;
    t.start();
    t.loop.advance(10000);
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    t.socket.refuseConnections = false;
    // After the longest back-off another attempt must have come due, so the connect succeeds and
    // the only packet written is the login.
    t.loop.advance(kLongestBackOffMs + 500);
    ASSERT_TRUE(t.socket.isConnected());
    ASSERT_EQ(t.socket.writtenPackets().size(), 1U) << "the login";
    t.receive(ServerPacket(message::LoginReply, 1, 1));
    t.tick(2);
    EXPECT_TRUE(t.client->net.TableLive);
    const std::size_t connects = t.socket.connects.size();
    // Three login deadlines pass with no new connect, so a live table ends the retry loop.
    t.loop.advance(3 * kLoginReplyDeadlineMs);
    EXPECT_EQ(t.socket.connects.size(), connects) << "no attempt once the table is live";
}

TEST(ConnectAttemptsRecovery, TheNextStayAfterALiveTableIsLookedAfterToo) {
    TestClient t;
    t.start();
    t.tick(4);
    t.receive(ServerPacket(message::LoginReply, 1, 1));
    t.tick(2);
    ASSERT_TRUE(t.client->net.TableLive);
    // Idle then start-table opens a second stay; its failure is the first one reported in this
    // test, so one dialog is expected.
    t.lobby.send(kLobbyIdle);
    t.socket.refuseConnections = true;
    t.lobby.send(kLobbyStartTable);
    t.loop.advance(4000);
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, kConnectFailedText);
    t.socket.refuseConnections = false;
    t.loop.advance(kLongestBackOffMs + 500);
    const auto packets = t.socket.writtenPackets();
    EXPECT_EQ(std::count_if(packets.begin(), packets.end(),
                            [](const Packet& p) { return p[3] == message::Login; }),
              2)
        << "the first login, then the next stay's";
}

TEST(ConnectAttemptsRecovery, LeavingStopsTheRetries) {
    TestClient t;
    t.socket.refuseConnections = true;
    t.start();
    t.loop.advance(5000);
    // Idle from the lobby during the retries lets a full minute of loop time pass without another
    // connect.
    t.lobby.send(kLobbyIdle);
    const std::size_t connects = t.socket.connects.size();
    t.loop.advance(60000);
    EXPECT_EQ(t.socket.connects.size(), connects);
}

} // namespace
} // namespace quillon::test
