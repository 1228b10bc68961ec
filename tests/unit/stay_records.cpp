/*
 * Settles 25 hands in a fixture and checks the Hero history window, its linked lists, the score
 * board and how leaving the table clears them. SetUp points the process folder at a fresh
 * temporary directory before the base SetUp starts the client, seats everyone and settles each
 * hand for every position; TearDown deletes that directory. row() sends pointer actions to a named
 * Hero list through the client input, with the clicked row and the list's scroll position.
 */
#include "actions/action_buttons.h"
#include "support/seated_table.h"

#include <filesystem>

namespace quillon::test {
namespace {

constexpr int kHands = 25;
constexpr int kEsc = 27;

// A stay of 25 settled hands: the local player wins hand n by n coins, the others lose 1 each.
class StayRecords : public SeatedTable {
protected:
    void SetUp() override {
        folder = std::filesystem::path(testing::TempDir()) / "stay_records";
        std::filesystem::create_directories(folder);
        t.process.folder = folder.string();
        SeatedTable::SetUp();
        seatEveryone();
        for (int hand = 1; hand <= kHands; ++hand) {
            settle(kLocalPosition, true, static_cast<std::uint64_t>(hand));
            for (Position p = 1; p < kPositionCount; ++p)
                settle(p, false, 1);
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    HeroForm& hero() { return t.client->scene.Hero; }
    ScoreForm& board() { return t.client->scene.score; }
    void row(const std::string& list, PointerAction action, int row, int topRow) {
        t.client->input.pointer(*t.client, "Hero", list,
                                {.action = action, .row = row, .topRow = topRow});
    }

    std::filesystem::path folder;
};

TEST_F(StayRecords, OneHeroRowPerHandWithTheTotals) {
    ASSERT_EQ(hero().Num.items().size(), static_cast<std::size_t>(kHands));
    // Hand numbers are right-aligned in a 12-character field.
    EXPECT_EQ(hero().Num.items()[6], "           7");
    EXPECT_EQ(hero().Num.items().back(), "          25");
    EXPECT_EQ(hero().Grade[0].items()[6], "7");
    EXPECT_EQ(hero().Grade[2].items()[6], "-1");
    // The local total is 1 + 2 + ... + 25 = 25 * 26 / 2 = 325; position 3 lost 1 a hand, giving
    // -25.
    EXPECT_EQ(hero().sunScore[0].caption(), std::to_string(kHands * (kHands + 1) / 2));
    EXPECT_EQ(hero().sunScore[3].caption(), "-25");
    EXPECT_EQ(hero().ID[1].caption(), "Ann");
}

TEST_F(StayRecords, HistoryShowsTheListScrolledToItsLastRows) {
    click("MainForm", "AnNiu(" + std::to_string(kHeroButton) + ")");
    EXPECT_TRUE(hero().visible());
    // The last of 25 rows is index 24, which becomes the top row of each list.
    EXPECT_EQ(hero().Num.topIndex(), kHands - 1);
    for (std::size_t p = 0; p < HeroForm::kPlayers; ++p)
        EXPECT_EQ(hero().Grade[p].topIndex(), kHands - 1);
    click("MainForm", "AnNiu(" + std::to_string(kHeroButton) + ")");
    EXPECT_FALSE(hero().visible());
}

TEST_F(StayRecords, ARowClickedInOneListIsSelectedInAll) {
    // Clicking row 6 while Grade(2) is scrolled to row 3 copies both the selection and the scroll
    // position to every other list.
    row("Grade(2)", PointerAction::Click, 6, 3);
    for (const Control* list :
         {&hero().Num, &hero().Grade[0], &hero().Grade[1], &hero().Grade[3]}) {
        EXPECT_EQ(list->selectedIndex(), 6) << list->name();
        EXPECT_EQ(list->topIndex(), 3) << list->name();
    }
}

TEST_F(StayRecords, DoubleClickShowsThatHandOnTheBoard) {
    ASSERT_EQ(board().State[0].items().back(), "总分：25金币") << "the board holds the last hand";
    // Row 6 is hand 7, so the board switches from the last hand's 25 coins to 7.
    row("Num", PointerAction::DoubleClick, 6, 0);
    EXPECT_TRUE(board().visible());
    EXPECT_EQ(board().State[0].items().back(), "总分：7金币");
    // The winner's and a loser's names get different colours.
    EXPECT_EQ(board().ID[0].foreColor(), 0x00FF00U);
    EXPECT_EQ(board().ID[1].foreColor(), 0xFF0000U);
}

TEST_F(StayRecords, LeavingStartsTheNextStayClean) {
    // Esc opens the exit dialog and its close button leaves the table; lists, totals and the hand
    // count are cleared and the start button goes back to picture 154.
    click("MainForm", "AnNiu(" + std::to_string(kHeroButton) + ")");
    t.client->input.key(*t.client, "MainForm", kEsc, 0);
    click("frmExit", "pbCloseMe");
    EXPECT_FALSE(hero().visible());
    EXPECT_FALSE(board().visible());
    EXPECT_TRUE(hero().Num.items().empty());
    EXPECT_TRUE(hero().Grade[0].items().empty());
    EXPECT_EQ(hero().sunScore[0].caption(), "");
    EXPECT_TRUE(board().State[0].items().empty());
    EXPECT_EQ(t.client->settlement.HandsPlayed, 0);
    EXPECT_EQ(form().AnNiu[kStartButton].picture(), 154) << "开始, not 继续";

    // The lobby starts the next stay; its first hand is row 1 again.
    t.client->OnLobbyCode(22);
    // Four ticks bring the login out, as in the startup tests, before the reply is delivered.
    t.tick(4);
    t.client->net.duties.Disconnect_Flag.disable();
    deliver(ServerPacket(message::LoginReply, kOwnSeat, 1));
    seatEveryone();
    settle(kLocalPosition, true, 5);
    for (Position p = 1; p < kPositionCount; ++p)
        settle(p, false, 1);
    // After the reset, numbering restarts, so the new stay's first hand is row 1 with a total of
    // 5.
    EXPECT_EQ(hero().Num.items(), std::vector<std::string>{"           1"});
    EXPECT_EQ(hero().sunScore[0].caption(), "5");
}

} // namespace
} // namespace quillon::test
