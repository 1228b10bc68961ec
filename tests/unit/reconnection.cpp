/*
 * Tests how the client gets back to its table after losing the connection during a hand. It shows
 * frmReconnect and makes an attempt about every three seconds, up to 21 times. Each request
 * carries the last stamp, the account and the deal's token, and the client either resumes on an
 * accepted reply or gives up with a notice. The fixture logs in, then deals token 511 under stamp
 * 0x0403; lose refuses connections and drops the socket, and comeBack lets the next attempt
 * through. Keep-alives, a silent server and a SOCKS5 proxy are covered as well.
 */
#include "lobby/lobby.h"
#include "support/recording_prop_component.h"
#include "support/test_client.h"
#include "wire/deal_messages.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"
#include "wire/table_status_messages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {
namespace {

// The plug-in's table state, on at each deal and off when the stay ends.
constexpr std::int16_t kTableState = 2;

// A client at a table whose login was accepted and whose hand is dealt with a token.
class Reconnection : public testing::Test {
protected:
    void SetUp() override {
        t.start();
        t.tick(4);
        t.receive(ServerPacket(message::LoginReply, 1, 1, 0x0201));
        t.tick(2);
        deal(511);
        t.socket.written.clear();
    }
    void deal(std::int32_t token) {
        Packet deal = wire::Deal{.seat = 1, .cardCount = 0, .cards = {}, .token = token}.encode();
        // The request later echoes this stamp as 0x03, 0x04.
        Stamp(deal, 0x0403);
        t.receive(deal);
        t.tick(2);
    }
    // Drops the connection and lets the client notice it; connections stay refused.
    void lose() {
        // Connections are refused, so every attempt fails until comeBack allows them again.
        t.socket.acceptConnections = false;
        t.socket.dropByPeer();
        t.tick(2);
    }
    // Lets the next attempt connect and the server accept the reconnection.
    void comeBack() {
        t.socket.acceptConnections = true;
        // 3100 ms is enough to pass the first attempt's delay of about three seconds.
        t.loop.advance(3100);
        t.tick(4);
        t.receive(wire::ReconnectReply{.accepted = true}.encode());
        t.tick(2);
    }

    TestClient t;
};

TEST_F(Reconnection, FirstAttemptAboutThreeSecondsAfterTheLossCarriesStampAndToken) {
    lose();
    EXPECT_FALSE(t.client->net.TableLive);
    EXPECT_TRUE(t.client->scene.frmReconnect.loaded());
    const std::size_t before = t.socket.connects.size();
    // No attempt is made by 2900 ms; the first one comes before 3100 ms.
    t.loop.advance(2900);
    EXPECT_EQ(t.socket.connects.size(), before);
    t.loop.advance(200);
    EXPECT_EQ(t.socket.connects.size(), before + 1);
    EXPECT_EQ(t.client->scene.mainForm.Sysmsg[0].items(),
              std::vector<std::string>{"正在重新连接服务器..."});

    t.socket.acceptConnections = true;
    t.loop.advance(3000); // the next attempt connects
    t.tick(4);
    const auto sent = t.socket.writtenPackets();
    ASSERT_FALSE(sent.empty());
    const Packet& request = sent.back();
    EXPECT_EQ(request[3], message::Reconnect);
    EXPECT_EQ(request[260], 0x03);
    EXPECT_EQ(request[261], 0x04);
    // Token 511 is 0x1FF, which reads 255, 1, 0, 0 little-endian from byte 268 to the end.
    EXPECT_EQ((std::vector<std::uint8_t>(request.begin() + 268, request.end())),
              (std::vector<std::uint8_t>{255, 1, 0, 0}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&request[16])), "user1");
    EXPECT_EQ(request[14], 1);
    t.loop.advance(3000);
    EXPECT_FALSE(t.client->scene.frmReconnect.loaded()) << "connected: the window unloads";
}

TEST_F(Reconnection, TokenBytesGoBackAsTheDealCarriedThem) {
    // 16909060 is 0x01020304, so the request carries 4, 3, 2, 1, the same little-endian bytes the
    // deal carried.
    deal(16909060);
    lose();
    t.socket.acceptConnections = true;
    t.loop.advance(3100);
    t.tick(4);
    const Packet request = t.socket.writtenPackets().back();
    EXPECT_EQ((std::vector<std::uint8_t>(request.begin() + 268, request.end())),
              (std::vector<std::uint8_t>{4, 3, 2, 1}));
}

TEST_F(Reconnection, AcceptedReplyKeepsTheStampAndMakesTheTableLive) {
    lose();
    t.socket.acceptConnections = true;
    t.loop.advance(3100);
    t.tick(4);
    // The reply carries 0x7777, but the stamp keeps the deal's 0x03.
    t.receive(ServerPacket(message::ReconnectReply, 1, 1, 0x7777));
    t.tick(2);
    EXPECT_TRUE(t.client->net.TableLive);
    EXPECT_TRUE(t.client->net.Reconnected);
    EXPECT_EQ(t.client->net.ServerStamp[0], 0x03);
}

TEST_F(Reconnection, RefusedReplyEndsTheClientWithANotice) {
    t.receive(ServerPacket(message::ReconnectReply, 1, 0));
    t.tick(2);
    EXPECT_TRUE(t.terminated());
    EXPECT_EQ(t.client->scene.frmOtherExit.Label1.caption(), "重连服务器失败，退出后请重新入座！");
    EXPECT_TRUE(t.client->scene.frmOtherExit.visible());
}

// The reconnection rewrites the login as its request; the next stay must log in again.
TEST_F(Reconnection, TheNextStayAfterAReconnectionLogsIn) {
    lose();
    comeBack();
    ASSERT_TRUE(t.client->net.Reconnected);
    // Going idle in the lobby and then starting a table begins a new stay.
    t.lobby.send(kLobbyIdle);
    t.socket.written.clear();
    t.lobby.send(kLobbyStartTable);
    t.tick(4);
    const auto sent = t.socket.writtenPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][packet_offset::kType], message::Login);
    EXPECT_EQ(wire::Login::decode(sent[0]), (wire::Login{.account = "user1", .password = "pw"}));
}

TEST_F(Reconnection, GivesUpAfterTwentyOneAttempts) {
    auto plugin = std::make_shared<RecordingPropComponent>();
    t.client->props.component = plugin;
    lose();
    const std::size_t before = t.socket.connects.size();
    // Twenty-two periods of 3000 ms plus 100 ms still yield only 21 connects, after which the
    // give-up notice appears.
    t.loop.advance(3000LL * 22 + 100);
    EXPECT_EQ(t.socket.connects.size(), before + 21);
    EXPECT_EQ(t.client->scene.frmOtherExit.Label1.caption(), "网络已断开,请退出大厅重新登陆游戏");
    EXPECT_TRUE(t.client->scene.frmOtherExit.visible());
    EXPECT_TRUE(t.client->scene.frmOtherExit.topmost());
    EXPECT_EQ(t.client->scene.mainForm.windowState(), WindowState::Minimised);
    EXPECT_FALSE(t.terminated());
    EXPECT_FALSE(t.client->scene.frmReconnect.loaded());
    // At the give-up, the plug-in is told exactly once that kTableState is off.
    EXPECT_EQ(
        std::count(plugin->states.begin(), plugin->states.end(), std::pair{kTableState, false}), 1)
        << "the plug-in hears that the stay ended";
    t.loop.advance(30000);
    EXPECT_EQ(t.socket.connects.size(), before + 21);
}

TEST_F(Reconnection, LossOutsideAHandMakesNoAttempt) {
    t.receive(ServerPacket(message::HandResult));
    t.tick(2);
    // HandInProgress is cleared after the HandResult so that the loss falls outside a hand.
    t.client->net.HandInProgress = false;
    lose();
    const std::size_t before = t.socket.connects.size();
    t.loop.advance(10000);
    EXPECT_EQ(t.socket.connects.size(), before);
}

TEST_F(Reconnection, KeepAliveEveryFiveSecondsWithTheOwnSeat) {
    t.client->custom[0].seat = 4;
    // The own seat, 4, is written into byte 6 of each keep-alive; 10050 ms allows two of them.
    t.receive(ServerPacket(message::LoginReply, 4, 1));
    t.tick(2);
    t.socket.written.clear();
    t.loop.advance(10050);
    const auto sent = t.socket.writtenPackets();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0][3], message::KeepAlive);
    EXPECT_EQ(sent[0][6], 4);
}

TEST_F(Reconnection, SilentServerDuringAHandClearsTheTable) {
    t.client->net.duties.Disconnect_Flag.disable();
    // Just under 500000 ms of silence does not clear the table yet; 100 ms more does, and the
    // lobby is then posted to.
    t.loop.advance(100LL * 4999);
    EXPECT_FALSE(t.client->scene.mainForm.Sysmsg[0].items().empty());
    EXPECT_NE(t.client->scene.mainForm.Sysmsg[0].items()[0], "已经与服务器断开连接，请重新入座！");
    // Keep-alives are queued meanwhile, but nothing arrives.
    t.loop.advance(100);
    EXPECT_EQ(t.client->scene.mainForm.windowState(), WindowState::Minimised);
    EXPECT_FALSE(t.client->net.HandInProgress);
    EXPECT_EQ(t.lobby.posted.back(), 61728U);
}

// A client at a table through a SOCKS5 proxy that the test plays, in a hand with a token.
class ProxiedReconnection : public testing::Test {
protected:
    void SetUp() override {
        t.start();
        t.socket.deliver(std::vector<std::uint8_t>{5, 0});
        t.socket.deliver(std::vector<std::uint8_t>{5, 0, 0, 1, 127, 0, 0, 1, 0x13, 0x88});
        t.receive(ServerPacket(message::LoginReply, 1, 1));
        t.tick(2);
        t.receive(wire::Deal{.seat = 1, .cardCount = 0, .cards = {}, .token = 7}.encode());
        t.tick(2);
        ASSERT_TRUE(t.client->net.HandInProgress);
    }

    TestClient t{"user1$pw$127.0.0.1$5000$Room 3$5$127.0.0.1$1080$$$0$$$1$0$"};
};

// Each attempt through a proxy that never answers runs into the proxy limit; the outage is
// reported once, by the give-up notice.
TEST_F(ProxiedReconnection, ADeadProxyStaysQuietUntilTheGiveUp) {
    t.socket.acceptConnections = false;
    t.socket.dropByPeer();
    const std::size_t before = t.socket.connects.size();
    // Over thirty minutes there are still exactly 21 connects and no dialogs.
    t.loop.advance(30LL * 60 * 1000);
    EXPECT_EQ(t.socket.connects.size(), before + 21) << "one connection per attempt, none nested";
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(t.client->scene.frmOtherExit.Label1.caption(), "网络已断开,请退出大厅重新登陆游戏");
    EXPECT_TRUE(t.client->scene.frmOtherExit.visible());
}

} // namespace
} // namespace quillon::test
