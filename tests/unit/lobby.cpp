/*
 * Tests how the client answers codes the lobby sends. For each code and table moment it checks
 * which codes are posted back and whether the client leaves the table. It also covers reconnecting
 * for the next stay, codes arriving before startup has handed over, a blank lobby title, and a
 * lobby that is gone at a disconnect. A leave counts only when the last written packet is a
 * ReadyOrLeave with byte 15 at 0. It must also minimise the main window, close the socket, hide
 * the point cards and send the plug-in state 2 as off.
 */
#include "lobby/lobby.h"
#include "support/recording_prop_component.h"
#include "support/test_client.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {
namespace {

// Chooses which of the two net flags is set before the code arrives; BetweenHands clears both.
enum class TableMoment { LoginPending, HandInProgress, BetweenHands };

struct LobbyCase {
    std::uint32_t code;
    TableMoment moment;
    std::vector<std::uint32_t> answers;
    bool leaves;
};

// Gives names such as "Code771_BetweenHands"; kMoments follows the enum's order.
std::string CaseName(const LobbyCase& c) {
    constexpr const char* kMoments[] = {"LoginPending", "HandInProgress", "BetweenHands"};
    return "Code" + std::to_string(c.code) + "_" + kMoments[static_cast<int>(c.moment)];
}

class LobbyCodes : public testing::TestWithParam<LobbyCase> {};

// tick(4) lets startup finish before the flags are forced. Clearing the posted codes and written
// packets, installing a recording plug-in and showing a point card first means every later change
// comes from the one code.
TEST_P(LobbyCodes, AnswerAndLeaveAsTheTableStands) {
    const LobbyCase& c = GetParam();
    TestClient t;
    t.start();
    t.tick(4);
    t.client->net.LoginPending = c.moment == TableMoment::LoginPending;
    t.client->net.HandInProgress = c.moment == TableMoment::HandInProgress;
    auto plugin = std::make_shared<RecordingPropComponent>();
    t.client->props.component = plugin;
    t.client->scene.mainForm.img_DeFen[0].setVisible(true);
    t.lobby.posted.clear();
    t.socket.written.clear();

    t.lobby.send(c.code);

    std::vector<std::uint32_t> answers = t.lobby.posted;
    // kLobbyRestore postings are removed before comparing, so each case lists only the other
    // answers.
    std::erase(answers, kLobbyRestore);
    EXPECT_EQ(answers, c.answers);
    const auto sent = t.socket.writtenPackets();
    const bool leaveSent =
        !sent.empty() && sent.back()[3] == message::ReadyOrLeave && sent.back()[15] == 0;
    EXPECT_EQ(leaveSent, c.leaves);
    EXPECT_EQ(t.client->scene.mainForm.windowState() == WindowState::Minimised, c.leaves);
    if (c.leaves)
        EXPECT_FALSE(t.socket.isConnected());
    // Leaving ends the stay: the point cards go and the plug-in's table state goes off.
    EXPECT_EQ(t.client->scene.mainForm.img_DeFen[0].visible(), !c.leaves);
    const bool pluginHeard =
        std::find(plugin->states.begin(), plugin->states.end(),
                  std::pair<std::int16_t, bool>{2, false}) != plugin->states.end();
    EXPECT_EQ(pluginHeard, c.leaves);
}

// Code 1125 answers 1125 during a hand and 1024 between hands, and stays. Code 771 answers 1126
// while a login is pending and 1125 in a hand, and only between hands does it answer 1024 and
// leave. Code 1024 leaves in both moments without answering, and 4242 does nothing.
INSTANTIATE_TEST_SUITE_P(
    Codes, LobbyCodes,
    testing::Values(LobbyCase{1125, TableMoment::HandInProgress, {1125}, false},
                    LobbyCase{1125, TableMoment::BetweenHands, {1024}, false},
                    LobbyCase{771, TableMoment::LoginPending, {1126}, false},
                    LobbyCase{771, TableMoment::HandInProgress, {1125}, false},
                    LobbyCase{771, TableMoment::BetweenHands, {1024}, true},
                    LobbyCase{1024, TableMoment::BetweenHands, {}, true},
                    LobbyCase{1024, TableMoment::HandInProgress, {}, true},
                    LobbyCase{4242, TableMoment::BetweenHands, {}, false}),
    [](const auto& info) { return CaseName(info.param); });

// After leaving on 1024, code 22 makes a second connection. After more ticks it has sent a single
// login packet, and AnNiu[2] is enabled with picture 154.
TEST(Lobby, NextStayReconnectsWithTheSameParameters) {
    TestClient t;
    t.start();
    t.tick(4);
    t.lobby.send(1024);
    ASSERT_FALSE(t.socket.isConnected());
    t.socket.written.clear();
    t.lobby.send(22);
    EXPECT_EQ(t.socket.connects.size(), 2U);
    t.tick(4);
    ASSERT_EQ(t.socket.writtenPackets().size(), 1U);
    EXPECT_EQ(t.socket.writtenPackets()[0][3], message::Login);
    EXPECT_TRUE(t.client->scene.mainForm.AnNiu[2].enabled());
    EXPECT_EQ(t.client->scene.mainForm.AnNiu[2].picture(), 154);
}

// With an empty launch line, code 1024 posts nothing.
TEST(Lobby, CodesAreIgnoredBeforeStartupHandsOver) {
    TestClient t("");
    t.start();
    t.lobby.send(1024);
    EXPECT_TRUE(t.lobby.posted.empty());
}

// Field 12 is three blanks. The client still starts without terminating, and MinimizeLobby returns
// true without posting anything.
TEST(Lobby, BlankTitleNeverTerminates) {
    TestClient t("u$p$h$1$l$0$$0$$$1$   $$0$0$");
    t.start();
    EXPECT_FALSE(t.terminated());
    EXPECT_TRUE(MinimizeLobby(*t.client));
    EXPECT_TRUE(t.lobby.posted.empty());
}

// When the peer drops the socket while the lobby cannot be reached, exactly one dialog with the
// expected text is shown and the client terminates.
TEST(Lobby, LostLobbyAtADisconnectEndsTheClientWithANotice) {
    TestClient t;
    t.start();
    t.tick(4);
    t.lobby.reachable = false;
    t.socket.dropByPeer();
    t.tick(2);
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, "没有找到Corvane！");
    EXPECT_TRUE(t.terminated());
}

} // namespace
} // namespace quillon::test
