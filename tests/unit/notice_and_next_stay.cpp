#include "lobby/lobby.h"
#include "support/test_client.h"
#include "wire/message_type.h"
#include "wire/table_status_messages.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// A server notice ends the stay; the lobby starts the next one at any moment around it. The
// notice takes seconds (its sleeps, the leave wait), and whenever the lobby's code comes the
// client ends up connected, logged in again and with no stale notice that could leave the new
// table.
class NoticeAndNextStay : public testing::TestWithParam<int> {};

TEST_P(NoticeAndNextStay, EitherOrderLeavesAWorkingStay) {
    const int lobbyAfterMs = GetParam();
    TestClient t;
    t.start();
    t.tick(4);
    t.receive(ServerPacket(message::LoginReply, 1, 1));
    t.tick(2);
    ASSERT_TRUE(t.client->net.TableLive);
    t.socket.written.clear();
    const std::size_t connects = t.socket.connects.size();

    std::unique_ptr<Timer> lobbyCode;
    lobbyCode = t.loop.createTimer(std::max(lobbyAfterMs, 1), [&] {
        lobbyCode->setEnabled(false);
        t.lobby.send(kLobbyStartTable);
    });
    const Packet notice = wire::ServerNotice{.text = "服务器维护"}.encode();
    if (lobbyAfterMs < 0) {
        // The notice is in, not yet dispatched, when the lobby starts the next stay.
        t.socket.deliver(notice);
        t.lobby.send(kLobbyStartTable);
    } else {
        lobbyCode->setEnabled(true);
        t.receive(notice);
    }
    t.loop.advance(std::max(lobbyAfterMs, 0) + 6000);

    EXPECT_FALSE(t.terminated());
    EXPECT_EQ(t.socket.connects.size(), connects + 1);
    EXPECT_TRUE(t.socket.isConnected()) << "the new connection is not cut by the notice";
    const auto packets = t.socket.writtenPackets();
    EXPECT_TRUE(std::any_of(packets.begin(), packets.end(), [](const Packet& p) {
        return p[3] == message::Login;
    })) << "the next stay logs in";
    if (lobbyAfterMs >= 0)
        EXPECT_FALSE(t.client->scene.frmOtherExit.loaded())
            << "the notice of the old stay is gone with it";
}

// Negative: the lobby's code while the notice waits in the ring; the others during the notice's
// first sleep, its leave wait, its second sleep, and after it.
INSTANTIATE_TEST_SUITE_P(LobbyDelays, NoticeAndNextStay,
                         testing::Values(-1, 500, 1000, 1500, 2200, 2350, 3000, 4000, 5000));

} // namespace
} // namespace quillon::test
