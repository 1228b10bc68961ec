/*
 * Tests how the client reacts to a table status message that arrives while four players sit
 * between hands and the seat-change web panel is up. A parameterised test runs each status with
 * the next-hand wait armed or not and the local player seated or watching. It then checks the
 * shuffle wait, the panel, any dialog that ends the watching, and either the last line of the
 * first system message list or the torn-down table. `expectTableLost` holds the state shared by
 * the coin-lack cases and the two server-notice tests.
 */
#include "support/seated_table.h"
#include "wire/client_actions.h"
#include "wire/table_status_messages.h"

#include <cctype>
#include <ostream>

namespace quillon::test {
namespace {

using wire::TableStatus;

// Status values that, in the cases below, hide the shuffle wait and the web panel and leave the
// seated line alone.
constexpr std::uint8_t kWaitingOver = 1;
constexpr std::uint8_t kWaitingOverToo = 2;
// Other statuses outside the named ones (the case with 7) behave like this one in the cases below.
constexpr std::uint8_t kLacking = TableStatus::kLackOfCoins;
// The seat of the local player at a `SeatedTable`.
constexpr std::uint8_t kLocalSeat = 1;
// Shown in the exit form when only the seats field names the local player; `kLackChangeRoom` is
// shown when `mayChangeRoom` names it as well.
constexpr const char* kLackAllowance = "您的金币不够，请领取低保或充值后继续游戏！";
constexpr const char* kLackChangeRoom = "您的金币不够，请更换房间或充值后继续游戏！";

// Four players seated between hands, the waiting page up.
class TableStatusMessages : public SeatedTable {
protected:
    // The panel is made visible first so each case can tell whether the status hid it.
    void SetUp() override {
        SeatedTable::SetUp();
        seatEveryone();
        form().WebBrowser2.setVisible(true);
    }
    // The other three seats are empty and the client holds no connection.
    void expectTableLost() {
        // Positions 1 up to `kPositionCount` are checked and position 0 is left out; reconnection
        // must also be disabled so the lost table stays lost.
        EXPECT_TRUE(t.socket.isClosed());
        for (Position p = 1; p < kPositionCount; ++p) {
            EXPECT_TRUE(t.client->custom[static_cast<std::size_t>(p)].name.empty()) << p;
            EXPECT_EQ(form().Tou[static_cast<std::size_t>(p)].picture(), Control::kNoPicture) << p;
        }
        EXPECT_EQ(t.client->seating.SeatedCount, 0);
        EXPECT_EQ(t.client->net.ReceiveRing.fill(), 0);
        EXPECT_FALSE(t.client->net.HandInProgress);
        EXPECT_FALSE(t.client->table.TableResetDone);
        EXPECT_FALSE(t.client->net.duties.ContinueClock.enabled);
        EXPECT_FALSE(t.client->net.g_bCanRecon);
        EXPECT_TRUE(t.client->scene.frmOtherExit.visible());
        EXPECT_TRUE(t.client->scene.frmOtherExit.topmost());
    }
};

// One delivered status with the flags set before it and the expected outcome; `armed` goes to
// `NextHandWaitArmed` and `spectator` to `OldFormatLine`.
struct StatusCase {
    const char* what;
    TableStatus status;
    bool armed;
    bool spectator;
    bool waitShown;
    bool webPanelVisible;
    // What `Sysmsg`(0) ends with; nullptr: the line of the seated table stays.
    const char* line;
    // The notice of a lack of the local player's coins; nullptr: the table goes on.
    const char* notice;
    // True when the client terminates after showing exactly one dialog.
    bool ended;
};

// gtest prints a parameter with this overload in failure messages, so only the label appears
// there.
void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.what;
}

class EachTableStatus : public TableStatusMessages,
                        public testing::WithParamInterface<StatusCase> {};

TEST_P(EachTableStatus, AsTheTableStands) {
    const StatusCase& c = GetParam();
    // Captured before delivery, so cases with a null `line` can check that the last line did not
    // change.
    const std::string seatedLine = form().Sysmsg[0].items().back();
    t.client->seating.NextHandWaitArmed = c.armed;
    t.client->OldFormatLine = c.spectator;
    // Called before delivery so that the later call in the coin-lack branch sees only messages
    // caused by the status.
    sent(message::ReadyOrLeave);

    deliver(c.status.encode());

    EXPECT_EQ(t.client->shuffle.ShuffleShown, c.waitShown);
    EXPECT_EQ(form().WebBrowser2.visible(), c.webPanelVisible);
    EXPECT_EQ(t.terminated(), c.ended);
    // Only the watching case where another player lacks coins ends the table; every other case
    // must show no dialog at all.
    EXPECT_EQ(t.dialogs.shown.size(), c.ended ? 1U : 0U);
    if (c.ended)
        EXPECT_EQ(t.dialogs.shown[0].first, "有用户退出，旁观结束！");
    // A non-null notice means the local player lacks coins, so the whole lost-table state is
    // expected.
    if (c.notice) {
        EXPECT_EQ(t.client->scene.frmOtherExit.Label1.caption(), c.notice);
        EXPECT_TRUE(t.client->scene.score.visible());
        expectTableLost();
        // The socket closes before any ready-or-leave reply, so none is sent.
        EXPECT_TRUE(sent(message::ReadyOrLeave).empty()) << "the socket was closed first";
    } else {
        EXPECT_TRUE(t.socket.isConnected());
        EXPECT_FALSE(t.client->scene.frmOtherExit.visible());
        EXPECT_EQ(t.client->seating.SeatedCount, 4);
        ASSERT_FALSE(form().Sysmsg[0].items().empty());
        // A null `line` means the status must append nothing, so the last line is still the one
        // captured before delivery.
        EXPECT_EQ(form().Sysmsg[0].items().back(), c.line ? c.line : seatedLine);
    }
}

// Across the waiting cases the panel always stays visible, and the shuffle shows only when the
// wait is armed and the player is seated. For 0b1010 two seat bits are set, yet only the last line
// is compared, and it names Cid.
INSTANTIATE_TEST_SUITE_P(Statuses, EachTableStatus,
                         testing::Values(StatusCase{"waiting, armed",
                                                    {0, 0, true, TableStatus::kWaitingForHand},
                                                    true,
                                                    false,
                                                    true,
                                                    true,
                                                    nullptr,
                                                    nullptr,
                                                    false},
                                         StatusCase{"waiting, not armed",
                                                    {0, 0, true, TableStatus::kWaitingForHand},
                                                    false,
                                                    false,
                                                    false,
                                                    true,
                                                    nullptr,
                                                    nullptr,
                                                    false},
                                         StatusCase{"waiting, watching",
                                                    {0, 0, true, TableStatus::kWaitingForHand},
                                                    true,
                                                    true,
                                                    false,
                                                    true,
                                                    nullptr,
                                                    nullptr,
                                                    false},
                                         StatusCase{"waiting over",
                                                    {0, 0, false, kWaitingOver},
                                                    true,
                                                    false,
                                                    false,
                                                    false,
                                                    nullptr,
                                                    nullptr,
                                                    false},
                                         StatusCase{"waiting over, watching",
                                                    {0, 0, false, kWaitingOver},
                                                    true,
                                                    true,
                                                    false,
                                                    false,
                                                    nullptr,
                                                    nullptr,
                                                    false},
                                         StatusCase{"waiting over too, watching",
                                                    {0, 0, false, kWaitingOverToo},
                                                    true,
                                                    true,
                                                    false,
                                                    false,
                                                    nullptr,
                                                    nullptr,
                                                    false},
                                         StatusCase{"two others lack coins",
                                                    {0b1010, 0, false, kLacking},
                                                    true,
                                                    false,
                                                    false,
                                                    false,
                                                    "玩家Cid金币不够，退出游戏！",
                                                    nullptr,
                                                    false},
                                         StatusCase{"another lacks coins, status above three",
                                                    {0b0100, 0, false, 7},
                                                    true,
                                                    false,
                                                    false,
                                                    false,
                                                    "玩家Bob金币不够，退出游戏！",
                                                    nullptr,
                                                    false},
                                         StatusCase{"another lacks coins, watching",
                                                    {0b0100, 0, false, kLacking},
                                                    true,
                                                    true,
                                                    false,
                                                    false,
                                                    "玩家Bob金币不够，退出游戏！",
                                                    nullptr,
                                                    true},
                                         StatusCase{"the local player lacks coins",
                                                    {kLocalSeat, 0, false, kLacking},
                                                    true,
                                                    false,
                                                    false,
                                                    false,
                                                    nullptr,
                                                    kLackAllowance,
                                                    false},
                                         StatusCase{
                                             "the local player lacks coins and may change room",
                                             {kLocalSeat, kLocalSeat, false, kLacking},
                                             true,
                                             false,
                                             false,
                                             false,
                                             nullptr,
                                             kLackChangeRoom,
                                             false}),
                         [](const testing::TestParamInfo<StatusCase>& info) {
                             // gtest test names may hold only letters and digits, so spaces and
                             // commas are dropped: "waiting, armed" becomes "waitingarmed".
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// A server notice during a hand sends exactly one leave message before the socket closes. It also
// shows the notice text, shows the Hero list, sets `LeaveAfterHand` and keeps the client running.
TEST_F(TableStatusMessages, AServerNoticeLeavesTheTableWithItsText) {
    deal();
    sent(message::ReadyOrLeave);
    deliver(wire::ServerNotice{.text = "服务器维护，请稍后再来"}.encode());
    const auto leaving = sent(message::ReadyOrLeave);
    ASSERT_EQ(leaving.size(), 1U) << "the leave notice goes out before the socket closes";
    EXPECT_EQ(wire::ReadyOrLeave::decode(leaving[0]).choice, wire::ReadyOrLeave::kLeaving);
    EXPECT_EQ(t.client->scene.frmOtherExit.Label1.caption(), "服务器维护，请稍后再来");
    EXPECT_TRUE(t.client->scene.Hero.visible());
    EXPECT_TRUE(t.client->seating.LeaveAfterHand);
    expectTableLost();
    EXPECT_FALSE(t.terminated());
}

// With `AwayNoPopups` set, the table is lost as usual, but the Hero list stays hidden.
TEST_F(TableStatusMessages, AwayAServerNoticeKeepsTheHeroListHidden) {
    t.client->away.AwayNoPopups = true;
    deliver(wire::ServerNotice{.text = "再见"}.encode());
    EXPECT_FALSE(t.client->scene.Hero.visible());
    EXPECT_EQ(t.client->scene.frmOtherExit.Label1.caption(), "再见");
    expectTableLost();
}

} // namespace
} // namespace quillon::test
