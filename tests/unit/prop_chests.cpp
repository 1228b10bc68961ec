/*
 * Drives the chest phase of settlement through the PropTable fixture. The recording component is
 * given per-position score types and amounts, and settleWithProps starts the sequence. The tests
 * then read back the chest images, the prompt label, the sequence state and the settlement panel.
 * The local player clicks a chest, or the countdown picks one from a scripted random draw; the
 * chests of other earners are always picked by a draw. After the opening ticks the panel appears
 * and the result label counts up. Later tests cover short component arrays, a running banner, the
 * cap on how long a plugin can delay the result, plugin shutdown and the next deal.
 */
#include "props/chest_sequence.h"
#include "support/prop_table.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using Types = std::vector<std::string>;

// Score types: label and extra lines per position, two entries each.
Types ChestFor(std::initializer_list<Position> earners) {
    // Eight entries, two for each of four positions. Positions missing from earners keep empty
    // strings, and with every entry empty no chest phase runs (see the first test).
    Types types(8);
    for (Position p : earners) {
        // Even index 2p holds the label line; for example, position 2 writes index 4.
        types[static_cast<std::size_t>(2 * p)] = "宝箱奖励";
        // Odd index 2p+1 holds the extra lines, separated by '|'.
        types[static_cast<std::size_t>(2 * p + 1)] = "获得双倍卡|获得护身符";
    }
    return types;
}

class ChestSequence : public PropTable {
protected:
    // Reads the live sequence state from the client, so each call sees the latest click or
    // countdown.
    const ChestSequenceState& sequence() { return t.client->props.sequence; }
    bool panelShown() { return t.client->scene.score.visible(); }
    // Indices of the visible chest images, in ascending order, out of all MainForm::kChestPlaces;
    // an empty result means no chest is on the table.
    std::vector<std::size_t> shownChests() {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < MainForm::kChestPlaces; ++i)
            if (form().ImgProp[i].visible())
                shown.push_back(i);
        return shown;
    }
    // The opening phase runs its ticks (100 ms each here) and ends.
    void openingRuns() { t.tick(20); }
};

// With all types empty there is no chest phase: the panel opens at once, showNext records a single
// false and the hand is still counted once.
TEST_F(ChestSequence, NoChestEarnedOpensThePanelAtOnce) {
    seatWithPlugin();
    component->scoreTypes = ChestFor({});
    settleWithProps();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(shownChests().empty());
    EXPECT_EQ(component->showNext, std::vector<bool>{false});
    EXPECT_EQ(t.client->settlement.HandsPlayed, 1);
}

// Positions 0 and 2 earn chests, and the local player is position 0, so five enabled chests are
// laid out 120 apart from 220; chest 4, for example, sits at 220 + 480 = 700. The count in the
// prompt starts at 5.
TEST_F(ChestSequence, TheLocalPlayerChoosesAmongFiveChests) {
    seatWithPlugin();
    component->scoreTypes = ChestFor({0, 2});
    component->scoreAmounts = {500, 0, 200, 0};
    settleWithProps();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(shownChests(), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(form().ImgProp[i].enabled());
        EXPECT_EQ(form().ImgProp[i].left(), 220 + 120 * static_cast<int>(i));
        EXPECT_EQ(form().ImgProp[i].width(), 60);
    }
    EXPECT_EQ(form().LbProp.caption(), "请选择一个宝箱打开\n5");
    EXPECT_EQ(form().LbProp.foreColor(), 0xFF0000U);

    // The click stores the chosen index in the local entry of Prop_BaoChs and hides the other four
    // chests.
    click("MainForm", "ImgProp(3)");
    EXPECT_EQ(sequence().Prop_BaoChs[0], 3);
    EXPECT_EQ(shownChests(), std::vector<std::size_t>{3});
    // The chest has reached its owner's opening place and shows the open picture, full size.
    const Control& chest = form().ImgProp[3];
    EXPECT_EQ(std::make_pair(chest.left(), chest.top()), std::make_pair(470, 420));
    EXPECT_EQ(chest.picture(), sequence().openPicture);
    EXPECT_EQ(chest.width(), 80);
    // Opening starts the gif entry for 1 as running; it is switched off when the opening ends.
    EXPECT_EQ(component->gifs.front(), std::make_pair(1, true));

    // Once per sequence: another click opens nothing more.
    click("MainForm", "ImgProp(3)");
    EXPECT_EQ(sequence().Prop_BaoChs[0], 3);

    // After the opening ticks the chest moves on from its opening place (470, 420) to its final
    // place (600, 520), and only then is the panel shown.
    openingRuns();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(component->gifs.back(), std::make_pair(1, false));
    EXPECT_EQ(std::make_pair(chest.left(), chest.top()), std::make_pair(600, 520));
    EXPECT_EQ(component->showNext, std::vector<bool>{false});
    EXPECT_EQ(t.client->settlement.HandsPlayed, 1);
}

TEST_F(ChestSequence, TheCountdownOpensAChestForAPlayerWhoDoesNotClick) {
    seatWithPlugin();
    component->scoreTypes = ChestFor({0});
    component->scoreAmounts = {300};
    settleWithProps();
    countdownTo(2);
    EXPECT_EQ(form().LbProp.caption(), "请选择一个宝箱打开\n2");
    EXPECT_EQ(sequence().Prop_BaoChs[0], kNoChest);
    t.loop.scriptedRandom = {0.6};
    countdownTo(0);
    EXPECT_EQ(sequence().Prop_BaoChs[0], 2);
    EXPECT_TRUE(sequence().localChosen);
    openingRuns();
    EXPECT_TRUE(panelShown());
}

// A draw in [0, 1) times four, rounded half to even: the end chests have half the chance.
TEST_F(ChestSequence, TheRandomChestFollowsTheDraw) {
    // The boundaries fall on exact halves: 0.125 × 4 = 0.5 goes to 0, 1.5 goes to 2, 2.5 goes to 2
    // and 3.5 goes to 4. So chests 0 and 4 each cover an eighth of [0, 1) and the middle three a
    // quarter each.
    struct Draw {
        double random;
        int chest;
    };
    const Draw draws[] = {{0.0, 0},   {0.125, 0}, {0.13, 1}, {0.37, 1},  {0.375, 2},
                          {0.625, 2}, {0.63, 3},  {0.87, 3}, {0.875, 4}, {0.999, 4}};
    seatWithPlugin();
    // Only position 1 earns a chest, so the local player just watches and the draw alone sets the
    // choice.
    component->scoreTypes = ChestFor({1});
    for (const Draw& draw : draws) {
        SCOPED_TRACE(draw.random);
        t.loop.scriptedRandom = {draw.random};
        settleWithProps();
        EXPECT_EQ(sequence().Prop_BaoChs[1], draw.chest);
        // Six seconds cover the five-step countdown and the opening. Clicking Image1 on the score
        // form closes the panel so the next round can settle again.
        seconds(6);
        EXPECT_TRUE(panelShown());
        click("score", "Image1");
    }
}

// Two remote earners each get a group of five chests, ten in all, none clickable. Draw 0.0 gives
// chest 0 of group 0. Draw 0.999 gives 3.996, which rounds to 4 in group 1, that is 5 + 4 = 9.
TEST_F(ChestSequence, APlayerWithoutAChestWatchsTheOthersOpen) {
    seatWithPlugin();
    component->scoreTypes = ChestFor({1, 3});
    component->scoreAmounts = {0, 400, 0, 150};
    t.loop.scriptedRandom = {0.0, 0.999};
    settleWithProps();
    // Position 1 takes group 0, position 3 group 1; nobody may click them.
    EXPECT_EQ(sequence().Prop_BaoChs[1], 0);
    EXPECT_EQ(sequence().Prop_BaoChs[3], 9);
    EXPECT_EQ(shownChests().size(), 10U);
    EXPECT_FALSE(form().ImgProp[0].enabled());
    EXPECT_EQ(form().LbProp.caption(), "请等待其他玩家打开宝箱\n5");
    // Clicking a disabled chest leaves the local entry unset.
    click("MainForm", "ImgProp(2)");
    EXPECT_EQ(sequence().Prop_BaoChs[0], kNoChest);

    // At 3 only the prompt text changes. At 2 the eight unchosen chests hide and the two chosen
    // ones move to their opening places.
    countdownTo(3);
    EXPECT_EQ(form().LbProp.caption(), "请等待玩家打开宝箱\n3");
    EXPECT_EQ(shownChests().size(), 10U);
    countdownTo(2);
    EXPECT_EQ(shownChests(), (std::vector<std::size_t>{0, 9}));
    EXPECT_EQ(form().ImgProp[0].left(), 820);
    EXPECT_EQ(form().ImgProp[9].left(), 120);
    openingRuns();
    EXPECT_TRUE(panelShown());
    // After the opening, chest 9 moves on from 120 to its final place at 60.
    EXPECT_EQ(form().ImgProp[9].left(), 60);
}

TEST_F(ChestSequence, TheResultsCountUpThenShowEveryLine) {
    seatWithPlugin();
    // Position 0 has a chest with one extra line; position 3 has a plain label and a negative
    // amount.
    Types types = ChestFor({0});
    types[1] = "获得双倍卡";
    types[6] = "奖励";
    component->scoreTypes = types;
    component->scoreAmounts = {400, 0, 0, -100};
    settleWithProps();
    click("MainForm", "ImgProp(0)");
    // a = 8 columns, n = 4 (" 400"), s = 10, L = 3 lines: 30 each.
    const Control& label = form().LbProp;
    // The 16 columns are 14 px each, so the label is 224 wide, and centring it on x = 512 gives
    // left 512 − 112 = 400.
    EXPECT_EQ(label.width(), 14 * (12 + 4));
    EXPECT_EQ(label.height(), 90);
    EXPECT_EQ(label.left(), 512 - 14 * 16 / 2);
    EXPECT_EQ(label.top(), 180);
    EXPECT_TRUE(label.centred());
    EXPECT_EQ(label.foreColor(), 0xFFFF00U);

    // The amounts count up together and are right-aligned in four columns: both show 0 at 100 ms,
    // a quarter at 200 ms (400 → 100, −100 → −25), and the full values by 400 ms, when the extra
    // line is added as well.
    t.loop.advance(100);
    EXPECT_EQ(label.caption(), "宝箱奖励   0金币\n奖励   0金币");
    t.loop.advance(100);
    EXPECT_EQ(label.caption(), "宝箱奖励 100金币\n奖励 -25金币");
    t.loop.advance(200);
    const std::string final = "宝箱奖励 400金币\n获得双倍卡\n奖励-100金币";
    EXPECT_EQ(label.caption(), final);
    EXPECT_TRUE(panelShown());
    // The finished lines are also appended to the chat history, one entry per line.
    const auto& history = t.client->scene.Talk.Text1.items();
    ASSERT_GE(history.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(history.end() - 3, history.end()),
              (std::vector<std::string>{"宝箱奖励 400金币", "获得双倍卡", "奖励-100金币"}));
}

// Each scoreLines entry holds one position's prop lines, separated by '|'. Each line is an item
// text followed by an eight-character colour suffix, which is stripped before the text is shown.
TEST_F(ChestSequence, PropLinesReachTheSettlementPanel) {
    seatWithPlugin();
    component->scoreTypes = ChestFor({});
    component->scoreLines = {"双倍卡生效00255000|护身符00000255", "", "护身符0000FFFF", ""};
    component->scoreAmounts = {60, 0, 0, 0};
    settleWithProps();
    const ScoreForm& board = t.client->scene.score;
    const auto& own = board.State[0].items();
    // The own column State[0] receives both items, and its colour ends up as 255, the suffix of
    // its last line.
    EXPECT_NE(std::find(own.begin(), own.end(), "双倍卡生效"), own.end());
    EXPECT_NE(std::find(own.begin(), own.end(), "护身符"), own.end());
    EXPECT_EQ(board.State[0].foreColor(), 255U);
    // A colour that is no number is ignored, the line is still added.
    const auto& second = board.State[2].items();
    EXPECT_NE(std::find(second.begin(), second.end(), "护身符"), second.end());
    // The local player won 30 and the prop adds 60.
    EXPECT_EQ(board.State[4].items().back(), "最终分：90金币");
    // Columns stay level: every column has as many prop lines as the longest.
    EXPECT_EQ(board.State[1].items().size(), board.State[3].items().size());
}

TEST_F(ChestSequence, ShortArraysFromTheComponentCountAsNothing) {
    seatWithPlugin();
    // Every array is shorter than the four positions it should cover, so none of them is used: no
    // chests, and the panel opens at once.
    component->scoreTypes = {"", ""};
    component->scoreAmounts = {};
    component->scoreLines = {"x"};
    settleWithProps();
    EXPECT_TRUE(panelShown());
}

TEST_F(ChestSequence, ShortChestDataKeepsTheChestsAtTheOrigin) {
    // The chest data is set before seatWithPlugin, so it is in place when the plugin starts. Chest
    // 0 takes the only x value, 10; chests with no place data stay at 0. With openingTicks at 0
    // the opening still finishes within two ticks.
    component->chests.places = {10, 20};
    component->chests.sizes = {};
    component->chests.labelPlace = {};
    component->chests.openingTicks = 0;
    seatWithPlugin();
    component->scoreTypes = ChestFor({0});
    settleWithProps();
    EXPECT_EQ(form().ImgProp[0].left(), 10);
    EXPECT_EQ(form().ImgProp[4].left(), 0);
    click("MainForm", "ImgProp(4)");
    t.tick(2);
    EXPECT_TRUE(panelShown());
}

TEST_F(ChestSequence, ABannerGivesWayToTheChests) {
    seatWithPlugin();
    // A kind-1 banner with its own lifetime is already running when settlement begins.
    component->commands.push_back(
        {.kind = 1, .text = "道具", .first = {100, 30, 10, 10}, .second = {100, 30}});
    component->scoreTypes = ChestFor({0});
    settleWithProps();
    // The banner's lifetime no longer runs, so it cannot hide the prompt between two counts.
    EXPECT_FALSE(t.client->TimerProp->enabled());
    EXPECT_EQ(form().LbProp.caption(), "请选择一个宝箱打开\n5");
    seconds(3);
    EXPECT_TRUE(form().LbProp.visible());
}

TEST_F(ChestSequence, APluginCannotHoldTheResultForEver) {
    // The plugin asks for an opening of a million ticks of a million ms each; even so the panel
    // appears between 99 and 101 seconds after the click.
    component->chests.openingInterval = 1000000;
    component->chests.openingTicks = 1000000;
    seatWithPlugin();
    component->scoreTypes = ChestFor({0});
    settleWithProps();
    click("MainForm", "ImgProp(0)");
    seconds(99);
    EXPECT_FALSE(panelShown());
    seconds(2);
    EXPECT_TRUE(panelShown());
}

TEST_F(ChestSequence, ShuttingThePluginDownKeepsTheHandsResult) {
    seatWithPlugin();
    component->scoreTypes = ChestFor({0});
    settleWithProps();
    // Shutting the plugin down mid-sequence still shows the panel, removes the chests and the
    // label, and drops the open picture from scene.supplied.
    ShutDownPropPlugin(*t.client);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(shownChests().empty());
    EXPECT_FALSE(form().LbProp.visible());
    EXPECT_EQ(t.client->scene.supplied.find(sequence().openPicture), nullptr);
}

TEST_F(ChestSequence, TheNextDealClearsThePropDisplay) {
    seatWithPlugin();
    component->scoreTypes = ChestFor({0});
    settleWithProps();
    click("MainForm", "ImgProp(1)");
    openingRuns();
    // The next deal clears the chest and label left over from the previous hand.
    deal();
    EXPECT_TRUE(shownChests().empty());
    EXPECT_FALSE(form().LbProp.visible());
}

} // namespace
} // namespace quillon::test
