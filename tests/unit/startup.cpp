/*
 * Starts a test client with various launch command lines, process states and screens, then checks
 * whether it refuses to run, which dialogs and lobby messages it posts and what it connects to.
 * The command line is a list of $-separated fields; a TestClient built without one logs in as
 * user1 with password pw. Later tests tick the loop to drive the login duty and inspect the
 * written login packet, or vary the screen to check the layout scale, form size and location font.
 */
#include "lobby/lobby.h"
#include "net/connect_attempts.h"
#include "support/test_client.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// A line of spaces counts as no command line: one warning, termination and nothing posted to the
// lobby.
TEST(Startup, WithoutCommandLineRefusesToRun) {
    TestClient t("   ");
    t.start();
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, "本游戏需从游戏大厅中启动！");
    EXPECT_EQ(t.dialogs.shown[0].second, "警告");
    EXPECT_TRUE(t.terminated());
    EXPECT_TRUE(t.lobby.posted.empty());
}

// A second instance is refused before any connection attempt.
TEST(Startup, SecondInstanceRefusesToRun) {
    TestClient t;
    t.process.otherInstance = true;
    t.start();
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, "Quillon已经运行！");
    EXPECT_TRUE(t.terminated());
    EXPECT_TRUE(t.socket.connects.empty());
}

TEST(Startup, FullLineConnectsDirectlyAndRestoresTheLobby) {
    // Counting fields from 1, the host and port are fields 3 and 4, and field 11 is 0 here, so the
    // X in field 12 is ignored and the title stays the default.
    TestClient t("user1$$10.0.0.5$5000$Room 3$0$$0$$$0$X$$1$0$");
    t.start();
    EXPECT_FALSE(t.terminated());
    ASSERT_EQ(t.socket.connects.size(), 1U);
    EXPECT_EQ(t.socket.connects[0], std::make_pair(std::string("10.0.0.5"), std::uint16_t{5000}));
    EXPECT_EQ(t.client->launch.Prop_swicth, 1);
    EXPECT_EQ(t.client->launch.LobbyTitle, "Corvane") << "field 12 counts only for a custom lobby";
    EXPECT_EQ(t.lobby.posted, std::vector<std::uint32_t>{kLobbyRestore});
    EXPECT_TRUE(t.client->scene.mainForm.visible());
    EXPECT_EQ(t.client->scene.mainForm.Sysmsg[0].items(),
              std::vector<std::string>{"正在连接服务器..."});
}

TEST(Startup, LoginDutySendsTheLoginPacketAndTellsTheLobby) {
    TestClient t;
    t.start();
    t.lobby.posted.clear();
    // Three ticks write nothing and the fourth sends the login, so the login duty fires on the
    // fourth tick after start.
    t.tick(3);
    EXPECT_TRUE(t.socket.written.empty());
    t.tick();
    ASSERT_EQ(t.socket.writtenPackets().size(), 1U);
    const Packet login = t.socket.writtenPackets()[0];
    EXPECT_EQ(login[3], 18);
    EXPECT_EQ(login[14], 1);
    // The account is read as NUL-terminated text at offset 16 and the password at offset 32.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&login[16])), "user1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&login[32])), "pw");
    EXPECT_EQ(t.lobby.posted, (std::vector<std::uint32_t>{kLobbyStartTable, kLobbyConnected}));
    EXPECT_TRUE(t.client->net.LoginPending);
    // While LoginPending holds, eight more ticks must not resend the login.
    t.tick(8);
    EXPECT_EQ(t.socket.writtenPackets().size(), 1U) << "the login goes out once";
}

// With connections refused, twelve ticks post only the start-table notice and never write to the
// socket.
TEST(Startup, DirectConnectionThatNeverComesUpTellsTheLobbyOncePerAttempt) {
    TestClient t;
    t.socket.acceptConnections = false;
    t.start();
    t.lobby.posted.clear();
    t.tick(12);
    EXPECT_EQ(t.lobby.posted, std::vector<std::uint32_t>{kLobbyStartTable});
    EXPECT_TRUE(t.socket.written.empty());
}

TEST(Startup, ConnectionThatComesUpOutlivesTheDeadline) {
    TestClient t;
    t.start();
    t.tick(4);
    t.receive(ServerPacket(message::LoginReply, 1, 1));
    // Once a login reply has arrived, even twice the reply deadline passes with no termination,
    // reconnect or dialog.
    t.loop.advance(2 * kLoginReplyDeadlineMs);
    EXPECT_FALSE(t.terminated());
    EXPECT_EQ(t.socket.connects.size(), 1U);
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(Startup, FailureAfterTheLobbyTitleRestoresTheLobby) {
    // early has field 8 empty and fails before the title is known; late has field 8 set, a custom
    // title in field 12 and fails on "bad" in field 15, so only late posts the restore.
    TestClient early("user1$$10.0.0.5$5000$Room 3$0$$$$$0$$$1$0$");
    early.start();
    EXPECT_TRUE(early.terminated());
    EXPECT_TRUE(early.lobby.posted.empty()) << "field 8 fails before the lobby title is known";
    ASSERT_EQ(early.dialogs.shown.size(), 1U) << "a launch that cannot go on says why";
    EXPECT_EQ(early.dialogs.shown[0].second, "警告");

    TestClient late("u$p$h$1$l$0$$0$$$1$Corvane$$1$bad$");
    late.start();
    EXPECT_TRUE(late.terminated());
    EXPECT_EQ(late.lobby.posted, std::vector<std::uint32_t>{kLobbyRestore});
    EXPECT_EQ(late.dialogs.shown.size(), 1U);
}

// Accounts are measured in the code page sent to the server: eight Han characters reach the
// 16-byte limit, a ninth is too long, and the emoji cannot be encoded. Either failure shows its
// dialog, hands the lobby back and connects nothing.
TEST(Startup, AccountsInTheCodePage) {
    struct Case {
        const char* account;
        const char* message; // nullptr: the client goes on to connect
    };
    for (const Case c :
         {Case{"玩家甲", nullptr}, Case{"八个汉字八个汉字", nullptr},
          Case{"九个汉字九个汉字九",
               "账号名太长：最多16个字节（8个汉字），无法进入游戏，请在大厅中换一个账号！"},
          Case{"a😀",
               "账号或密码中有无法发送给服务器的字符，无法进入游戏，请在大厅中修改后重试！"}}) {
        TestClient t(std::string(c.account) + "$pw$h$1$l$0$$0$$$0$$$0$0$");
        t.start();
        EXPECT_EQ(t.terminated(), c.message != nullptr) << c.account;
        if (c.message == nullptr)
            continue;
        ASSERT_EQ(t.dialogs.shown.size(), 1U) << c.account;
        EXPECT_EQ(t.dialogs.shown[0].first, c.message);
        EXPECT_EQ(t.lobby.posted, std::vector<std::uint32_t>{kLobbyRestore})
            << "the lobby is handed back";
        EXPECT_TRUE(t.socket.connects.empty());
    }
}

// An unreachable lobby ends the client without any dialog.
TEST(Startup, MissingLobbyEndsTheClientSilently) {
    TestClient t;
    t.lobby.reachable = false;
    t.start();
    EXPECT_TRUE(t.terminated());
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(Startup, CustomLobbyUsesItsTitleAndCaption) {
    // Field 11 set to 1 marks a custom lobby; its title in field 12 matches the lobby's, and field
    // 13 becomes the main form caption.
    TestClient t("u$p$h$1$l$0$$0$$$1$My Lobby$My Table$0$0$");
    t.lobby.lobbyTitle = "My Lobby";
    t.start();
    EXPECT_FALSE(t.terminated());
    EXPECT_EQ(t.client->scene.mainForm.caption(), "My Table");
}

TEST(Startup, LocationFontFollowsScaleAndLength) {
    struct Case {
        int screenWidth;
        const char* location;
        int font;
    };
    // Text longer than ten characters gets a smaller font: 11 characters give 7 at width 1280 and
    // 8 at 800, 10 characters give 9, and short text at 800 gives 10.
    for (const Case c : {Case{1280, "12345678901", 7}, Case{1280, "1234567890", 9},
                         Case{800, "12345678901", 8}, Case{800, "short", 10}}) {
        TestClient t(std::string("u$p$h$1$") + c.location + "$0$$0$$$0$$$0$0$");
        t.screen.screenWidth = c.screenWidth;
        t.start();
        EXPECT_EQ(t.client->scene.mainForm.Location.fontSize(), c.font) << c.location;
        EXPECT_EQ(t.client->scene.mainForm.Location.caption(), c.location);
    }
}

TEST(Startup, WindowSizeAndScaleFollowTheScreen) {
    struct Case {
        int width, height;
        float scale;
        int formWidth, formHeight;
    };
    // Falling below 1024 in width or 768 in height gives 0.78125, which is 800/1024; larger
    // screens keep scale 1, the form is capped at 1040 by 796 and Pic1 stays 1024 wide.
    for (const Case c : {Case{1024, 768, 1.0F, 1024, 768}, Case{1023, 768, 0.78125F, 1023, 768},
                         Case{1024, 767, 0.78125F, 1024, 767}, Case{800, 600, 0.78125F, 800, 600},
                         Case{1920, 1080, 1.0F, 1040, 796}}) {
        TestClient t;
        t.screen.screenWidth = c.width;
        t.screen.screenHeight = c.height;
        t.start();
        const MainForm& form = t.client->scene.mainForm;
        EXPECT_EQ(t.client->table.LayoutScaleX, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(form.width(), c.formWidth);
        EXPECT_EQ(form.height(), c.formHeight);
        if (c.width > 1024)
            EXPECT_EQ(form.Pic1.width(), 1024);
    }
}

// Field 6 holds 3 here; the client keeps running but starts no connection.
TEST(Startup, UnknownProxyTypeStartsNoConnection) {
    TestClient t("u$p$h$1$l$3$$0$$$0$$$0$0$");
    t.start();
    EXPECT_FALSE(t.terminated());
    EXPECT_TRUE(t.socket.connects.empty());
}

} // namespace
} // namespace quillon::test
