/*
 * Checks the avatar and coin-bracket helpers, and how the client handles seating messages through
 * the SeatedTable fixture. The fixture tests deliver server packets (login replies, user info,
 * ready marks and departures) and then inspect client state and form widgets: seat panels,
 * captions, pictures, window state, lobby posts, dialogs and whether the client ends. Order
 * matters in several tests. seatEveryone and deal prepare the table before the message under test,
 * and one test queues details just before the continue clock expires to show they are still read
 * after the table reset.
 */
#include "lobby/lobby.h"
#include "protocol/avatar_index.h"
#include "support/seated_table.h"

#include <algorithm>
#include <cstring>

namespace quillon::test {
namespace {

struct AvatarCase {
    const char* figure;
    int coinBracket;
    int avatar;
};

// Cases include figures without digits, with letters after the first character, with long numbers
// and with numbers out of range; each must still give a fixed index.
TEST(AvatarIndex, FollowsTheFigureCode) {
    const AvatarCase cases[] = {
        {"m3", 0, 2},    {"w3", 0, 12},  {"m12", 0, 0},    {"m10", 0, 9},
        {"m25", 0, 0},   {"w25", 0, 10}, {"m1", 2, 0},     {"m0", 0, 0},
        {"mxyz1", 1, 1}, {"w", 2, 12},   {"w1234", 1, 11},
    };
    for (const AvatarCase& c : cases)
        EXPECT_EQ(AvatarIndex(c.figure, c.coinBracket), c.avatar) << c.figure;
}

// Each boundary is checked on both sides: 19999 gives 0, 20000 gives 1, 59999 gives 1 and 60000
// gives 2.
TEST(CoinBracket, ChangesAtTwentyAndSixtyThousand) {
    const std::pair<double, int> cases[] = {{0, 0}, {19999, 0}, {20000, 1}, {59999, 1}, {60000, 2}};
    for (const auto& [coins, bracket] : cases)
        EXPECT_EQ(CoinBracket(coins), bracket) << coins;
}

using Seating = SeatedTable;

// The fixture's login leaves the table live, two away retries, the next-hand wait armed and a
// single welcome line in Sysmsg[1].
TEST_F(Seating, LoginReplyKeepsTheTurnTimesAndWelcomes) {
    EXPECT_TRUE(t.client->net.TableLive);
    EXPECT_EQ(t.client->seating.AwayRetries, 2);
    EXPECT_TRUE(t.client->seating.NextHandWaitArmed);
    ASSERT_EQ(form().Sysmsg[1].items().size(), 1U);
    EXPECT_EQ(form().Sysmsg[1].items()[0].rfind("欢迎进入", 0), 0U);
    const std::pair<int, int> turnTimes[] = {{15, 22}, {13, 20}, {0, 0}};
    for (const auto& [turn, timedOut] : turnTimes) {
        Packet reply = ServerPacket(message::LoginReply, kOwnSeat, 1);
        // Byte 11 of the login reply carries the turn time; 15 gives a timed-out turn time of 22,
        // 13 gives 20 and 0 gives 0.
        reply[11] = static_cast<std::uint8_t>(turn);
        deliver(reply);
        EXPECT_EQ(t.client->seating.TimedOutTurnTime, timedOut) << turn;
    }
}

// The fifth UserInfo argument shows as a visible ready mark. The head picture is 240 plus an
// avatar index. The seated count reaches 2, and the score panel takes the same name.
TEST_F(Seating, UserInfoFillsTheSeatPanel) {
    deliver(UserInfo(0, "user1", "m1", 10));
    deliver(UserInfo(2, "Bob", "w3", 20000, true));
    EXPECT_EQ(t.client->ownSeat(), kOwnSeat);
    EXPECT_EQ(t.client->custom[2].name, "Bob");
    EXPECT_EQ(t.client->custom[2].seat, SeatOf(2));
    EXPECT_EQ(form().Nid[2].caption(), "[] Bob");
    EXPECT_EQ(form().Cash[2].caption(), "20000金币");
    EXPECT_EQ(form().Tou[2].picture(), 240 + 12);
    EXPECT_TRUE(form().OK[2].visible());
    EXPECT_EQ(t.client->seating.SeatedCount, 2);
    EXPECT_EQ(t.client->scene.score.ID[2].caption(), "Bob");
}

// Balances at and above the 32-bit signed limit must be shown digit for digit.
TEST_F(Seating, CoinBalancesShowInFull) {
    const std::pair<double, const char*> cases[] = {{2147483647, "2147483647金币"},
                                                    {2147483648, "2147483648金币"},
                                                    {5000000000, "5000000000金币"}};
    for (const auto& [coins, caption] : cases) {
        deliver(UserInfo(1, "Ann", "m1", coins));
        EXPECT_EQ(form().Cash[1].caption(), caption);
    }
}

// The continue clock resets the table for the next hand; what the server already sent for
// that hand is still to be read.
TEST_F(Seating, DetailsArrivingAsTheContinueClockExpiresAreKept) {
    seatEveryone();
    t.client->table.TurnTime = 0;
    t.client->table.TableResetDone = false;
    // Starting the clock kPeriodMs - 50 ms in the past makes it fire on the very next tick, while
    // the user info is already waiting on the socket.
    constexpr std::int64_t kDueAtTheNextTick = ClockedDuty::kPeriodMs - 50;
    t.client->net.duties.ContinueClock.enable(t.loop.now() - kDueAtTheNextTick);
    t.socket.deliver(UserInfo(2, "Dan", "m1", 500));
    t.tick();
    ASSERT_FALSE(t.client->net.duties.ContinueClock.enabled) << "the clock expired first";
    ASSERT_TRUE(t.client->table.TableResetDone);
    // Further ticks let the queued details be read into the freshly reset table.
    t.tick(3);
    EXPECT_EQ(t.client->custom[2].name, "Dan");
    EXPECT_EQ(form().Cash[2].caption(), "500金币");
}

// The ready mark picture is 280 plus the coin bracket: 19999 gives 280, 20000 gives 281 and 60000
// gives 282.
TEST_F(Seating, ReadyMarkFollowsTheCoinBracket) {
    const std::pair<double, int> cases[] = {{19999, 280}, {20000, 281}, {60000, 282}};
    for (const auto& [coins, picture] : cases) {
        deliver(UserInfo(1, "Ann", "m1", coins));
        EXPECT_EQ(form().OK[1].picture(), picture) << coins;
    }
}

// Seating the fourth player before any deal restores a minimised window, clears AwayNoPopups,
// resets the table and announces the start in Sysmsg[0].
TEST_F(Seating, FourthPlayerBeforeTheFirstDealBringsTheTableUp) {
    form().setWindowState(WindowState::Minimised);
    t.client->away.AwayNoPopups = true;
    seatEveryone();
    EXPECT_EQ(form().windowState(), WindowState::Normal);
    EXPECT_FALSE(t.client->away.AwayNoPopups) << "the restored table opens its dialogs again";
    // Once by the restore itself, once more by the seating.
    EXPECT_EQ(std::count(t.lobby.posted.begin(), t.lobby.posted.end(), kLobbyMinimise), 2);
    EXPECT_TRUE(t.client->table.TableResetDone);
    EXPECT_EQ(form().Sysmsg[0].items().back(), "游戏将在15秒内开始");
}

TEST_F(Seating, FourthPlayerAfterADealLeavesTheWindowAlone) {
    seatEveryone();
    deal();
    t.lobby.posted.clear();
    // Dropping the count to three lets the next user info count as the fourth player again, but
    // this time after a deal.
    t.client->seating.SeatedCount = 3;
    form().setWindowState(WindowState::Minimised);
    deliver(UserInfo(3, "Dan", "m1", 1000));
    EXPECT_EQ(form().windowState(), WindowState::Minimised);
    EXPECT_EQ(std::count(t.lobby.posted.begin(), t.lobby.posted.end(), kLobbyMinimise), 0);
}

TEST_F(Seating, ThreeReadyPlayersAfterAHandLeaveTheStartButtonOnContinue) {
    // Hands played 0 and 1 give different start-button pictures, and the button stays disabled in
    // both.
    for (const auto& [handsPlayed, picture] : {std::pair{0, 154}, std::pair{1, 156}}) {
        seatEveryone();
        deal();
        t.client->settlement.HandsPlayed = handsPlayed;
        for (const int p : {1, 2, 3})
            deliver(UserInfo(p, "P" + std::to_string(p), "m1", 1000, true));
        EXPECT_EQ(form().AnNiu[2].picture(), picture) << handsPlayed;
        EXPECT_FALSE(form().AnNiu[2].enabled());
    }
}

TEST_F(Seating, PlayerReadyShowsTheMarkOfANamedPlayer) {
    seatEveryone();
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form().OK[p].setVisible(false);
    Packet ready = ServerPacket(message::PlayerReady, SeatOf(1), 1);
    // The player's name starts at byte 16; only the seat holding that name gets its ready mark
    // back.
    std::memcpy(ready.data() + 16, "Ann", 3);
    deliver(ready);
    EXPECT_TRUE(form().OK[1].visible());
    EXPECT_FALSE(form().OK[2].visible());
}

TEST_F(Seating, PlayerLeftInAnAntiCheatRoomMatchesTheDisguisedName) {
    seatEveryone();
    Packet left = ServerPacket(message::PlayerLeft, SeatOf(1));
    // Byte 8 set to 1 marks the anti-cheat room, where the name sent differs from the stored one;
    // seat 1 is still cleared, and the leaving line uses the stored name.
    left[8] = 1;
    std::memcpy(left.data() + 16, "Bnn", 3);
    deliver(left);
    EXPECT_TRUE(t.client->custom[1].name.empty());
    EXPECT_TRUE(form().Nid[1].caption().empty());
    EXPECT_EQ(t.client->seating.SeatedCount, 3);
    EXPECT_EQ(form().Sysmsg[0].items().back(), "Ann退出了游戏 12:0:0");
    EXPECT_FALSE(t.terminated());
    EXPECT_TRUE(t.client->net.duties.ContinueClock.enabled);
    // The departure restarts the continue clock with a turn time of 15 and does not end the
    // client.
    EXPECT_EQ(t.client->table.TurnTime, 15);
}

// A departure carrying the local user's own name ends the client.
TEST_F(Seating, PlayerLeftWithTheLocalNameEndsTheClient) {
    seatEveryone();
    Packet left = ServerPacket(message::PlayerLeft, kOwnSeat);
    std::memcpy(left.data() + 16, "user1", 5);
    deliver(left);
    EXPECT_TRUE(t.terminated());
}

TEST_F(Seating, ASpectatorStopsWatchingWhenAPlayerLeaves) {
    seatEveryone();
    // With OldFormatLine set, a departure shows a dialog, stops the continue clock and ends the
    // client instead of waiting for a replacement.
    t.client->OldFormatLine = true;
    Packet left = ServerPacket(message::PlayerLeft, SeatOf(3));
    std::memcpy(left.data() + 16, "Cid", 3);
    deliver(left);
    ASSERT_EQ(t.dialogs.shown.size(), 1U);
    EXPECT_EQ(t.dialogs.shown[0].first, "有用户退出，旁观结束！");
    EXPECT_FALSE(t.client->net.duties.ContinueClock.enabled);
    EXPECT_TRUE(t.terminated());
}

} // namespace
} // namespace quillon::test
