/*
 * Tests how the client takes in the four hand-result messages that end a hand. Each Result is
 * encoded as a wire::HandResult and dispatched into a TableFixture client whose bid, defender
 * points, coins and coin captions are preset. The tests then read the score panel's lists, the
 * per-position counters and the scene captions. The panel fills and opens only on the fourth
 * message, its continue countdown sends a ready message, and a running prop plug-in holds that
 * fourth message until the next tick. LevelName's table of level names is checked last.
 */
#include "protocol/dispatcher.h"
#include "records/score_panel.h"
#include "support/recording_prop_component.h"
#include "support/table_fixture.h"
#include "table/table_reset.h"
#include "wire/hand_result.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillon::test {
namespace {

// With the own seat at flag 1, the flags 1, 2, 4 and 8 used below land at positions 0 to 3, which
// the column and users indexes follow: users[0] is the banker, users[1] a defender.
constexpr SeatFlag kOwnSeat = 1;

// One seat's hand result; level 3 shows as "第三级" and multiplier 0 adds no multiplier line.
struct Result {
    SeatFlag seat;
    std::uint8_t outcome; // 1 won, 2 lost
    std::uint64_t handScore;
    std::uint64_t finalScore;
    std::uint8_t level = 3;
    std::uint8_t multiplier = 0;
};

// Base stake is always 10 coins, shown as "房间底金：10金币"; the scores go on the wire as doubles.
Packet SettlementMessage(const Result& r) {
    wire::HandResult result;
    result.seat = r.seat;
    result.baseStake = 10;
    result.currency = wire::HandResult::kCoins;
    result.result = r.outcome;
    result.handScore = static_cast<double>(r.handScore);
    result.finalScore = static_cast<double>(r.finalScore);
    result.level = r.level;
    result.multiplier = r.multiplier;
    result.text = "Banker wins";
    return result.encode();
}

struct Table : TableFixture {
    // Every position starts at 100 coins with the caption "100金币", which opens each column as
    // "初始：100金币".
    Table(int bid, int defenderPoints) : TableFixture(kOwnSeat) {
        client().rules.HighestBid = static_cast<std::int16_t>(bid);
        client().table.DefenderPoints = static_cast<std::int16_t>(defenderPoints);
        for (std::size_t p = 0; p < kPositionCount; ++p) {
            client().users[p].Coins = 100;
            client().settlement.DealCoinCaptions[p] = "100金币";
        }
    }
    // Messages are dispatched in the order given; only the fourth one fills and opens the panel.
    void settle(const std::vector<Result>& results) {
        for (const Result& r : results)
            DispatchPacket(client(), SettlementMessage(r));
    }
    // The panel keeps its lists in State; the tests read 0 to 3 as the per-position columns and 4
    // and 5 as the short total lists.
    const std::vector<std::string>& column(std::size_t list) {
        return client().scene.score.State[list].items();
    }
    bool has(std::size_t list, const std::string& line) {
        const auto& items = column(list);
        return std::find(items.begin(), items.end(), line) != items.end();
    }
};

// The banker in seat 1 (position 0) wins 30, each defender loses 10.
std::vector<Result> BankerWins() {
    return {{1, 1, 30, 30}, {2, 2, 10, 10}, {4, 2, 10, 10}, {8, 2, 10, 10}};
}

TEST(Settlement, BaseLineFromTheBid) {
    struct Case {
        int bid;
        const char* line;
    };
    // The three cases all fit (bid − 50) / 5: 55 gives 1, 75 gives 5 and 100 gives 10.
    for (const Case c : {Case{55, "底：1"}, Case{100, "底：10"}, Case{75, "底：5"}}) {
        Table table(c.bid, 10);
        table.settle(BankerWins());
        // Both the base line and the bid line appear in every position's column, not only the
        // banker's.
        for (std::size_t p = 0; p < kPositionCount; ++p) {
            EXPECT_TRUE(table.has(p, c.line)) << c.bid;
            EXPECT_TRUE(table.has(p, "庄家叫分：" + std::to_string(c.bid)));
        }
    }
}

TEST(Settlement, WinnerColumnInOrder) {
    Table table(55, 10);
    table.settle(BankerWins());
    // The banker's full column, blank lines and dividers included, in the order the panel writes
    // it.
    const std::vector<std::string> expected = {"初始：100金币",
                                               "",
                                               "房间底金：10金币",
                                               "庄家叫分：55",
                                               "",
                                               "底：1",
                                               "",
                                               "-----------",
                                               "闲家得分：10",
                                               "",
                                               "-----------",
                                               "-----------",
                                               "总分：30金币",
                                               "-----------",
                                               "",
                                               "Banker wins",
                                               "",
                                               "总分：30金币"};
    EXPECT_EQ(table.column(0), expected);
    EXPECT_EQ(table.column(4), std::vector<std::string>{"最终分：30金币"});
    EXPECT_EQ(table.column(1).back(), "总分：- 10金币");
    EXPECT_EQ(table.column(5), std::vector<std::string>{"总分：- 10金币"});
    Client& client = table.client();
    // Coins move by the hand's totals: 100 + 30 = 130 for the banker, 100 − 10 = 90 for a
    // defender.
    EXPECT_EQ(client.users[0].Coins, 130);
    EXPECT_EQ(client.users[1].Coins, 90);
    // After one hand, UserCount3 has gone up for the winner and UserCount4 for the loser.
    EXPECT_EQ(client.users[0].UserCount3, 1);
    EXPECT_EQ(client.users[1].UserCount4, 1);
    EXPECT_EQ(client.settlement.runningTotals[0], 30);
    EXPECT_EQ(client.settlement.runningTotals[1], -10);
    // The hero lists show the signed total with no currency, unlike the panel's "- 10金币".
    EXPECT_EQ(client.scene.Hero.Grade[1].items(), std::vector<std::string>{"-10"});
    EXPECT_EQ(client.scene.Hero.sunScore[1].caption(), "-10");
    EXPECT_EQ(client.scene.mainForm.Cash[0].caption(), "130金币");
    EXPECT_EQ(client.scene.mainForm.Level[0].caption(), "第三级");
    EXPECT_EQ(client.settlement.HandsPlayed, 1);
    // The hands-played count is shown right-aligned, padded with leading spaces.
    EXPECT_EQ(client.scene.Hero.Num.items(), std::vector<std::string>{"           1"});
    EXPECT_TRUE(client.settlement.wonHands[0][1]);
}

TEST(Settlement, ShutoutBottomAndMultiplier) {
    // Bid 60 with the defenders on 0 points gives "大光", and with multiplier 2 also "番数：2", but
    // never "抠底".
    Table table(60, 0);
    auto results = BankerWins();
    for (Result& r : results)
        r.multiplier = 2;
    table.settle(results);
    EXPECT_TRUE(table.has(2, "大光"));
    EXPECT_TRUE(table.has(2, "番数：2"));
    EXPECT_FALSE(table.has(2, "抠底"));
}

TEST(Settlement, LosingZeroScore) {
    Table table(55, 10);
    table.settle({{1, 1, 0, 0}, {2, 2, 0, 0}, {4, 2, 0, 0}, {8, 2, 0, 0}});
    // A zero total puts a space where a loss puts "- ", so both read as "总分：" followed by the sign
    // slot.
    EXPECT_TRUE(table.has(1, "总分： 0金币"));
    EXPECT_EQ(table.column(1).back(), "总分： 0金币");
    EXPECT_EQ(table.column(5), std::vector<std::string>{"总分： 0金币"});
    EXPECT_EQ(table.client().scene.Hero.Grade[1].items(), std::vector<std::string>{"0"});
}

TEST(Settlement, PanelOpensOnlyWithTheFourthMessage) {
    Table table(55, 10);
    const auto results = BankerWins();
    // Three of the four messages leave the panel hidden, its columns empty and the continue clock
    // off.
    table.settle({results[0], results[1], results[2]});
    Client& client = table.client();
    EXPECT_FALSE(client.scene.score.visible());
    EXPECT_TRUE(table.column(0).empty());
    EXPECT_FALSE(client.net.duties.ContinueClock.enabled);
    table.settle({results[3]});
    EXPECT_TRUE(client.scene.score.visible());
    EXPECT_TRUE(client.net.duties.ContinueClock.enabled);
    // The 15-second turn time matches the "15秒" system line.
    EXPECT_EQ(client.table.TurnTime, 15);
    EXPECT_EQ(client.scene.mainForm.Sysmsg[0].items().back(), "请点击【继续】按钮继续游戏！");
    EXPECT_EQ(client.scene.mainForm.Sysmsg[1].items().back(), "游戏将在15秒内开始");
    EXPECT_EQ(client.scene.mainForm.AnNiu[2].picture(), 156) << "the button the line asks for";
}

TEST(Settlement, ContinueCountdownSendsTheReadyMessage) {
    Table table(55, 10);
    table.settle(BankerWins());
    // Cleared so that only packets written after the panel opened are counted.
    table.t.socket.written.clear();
    // Runs the fixture clock past the end of the continue countdown, as the ready packet checked
    // below shows.
    table.t.tick(20 * 17);
    int ready = 0;
    // A ready packet is message type ReadyOrLeave in byte 3, 1 in byte 15 and the own seat flag in
    // byte 6.
    for (const Packet& packet : table.t.socket.writtenPackets())
        if (packet[3] == message::ReadyOrLeave && packet[15] == 1 && packet[6] == kOwnSeat)
            ++ready;
    // Exactly one ready is sent: the countdown fires once and then turns its clock off.
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(table.client().net.duties.ContinueClock.enabled);
}

TEST(HandResult, PluginHoldsTheFourthMessage) {
    Table table(55, 10);
    Client& client = table.client();
    // A running prop plug-in makes the client hold the fourth message instead of opening the
    // panel.
    client.props.component = std::make_shared<RecordingPropComponent>();
    client.props.Prop_GameDllState = PropState::Running;
    table.settle(BankerWins());
    EXPECT_TRUE(client.settlement.settlementHeld);
    // The three earlier messages are collected; the held fourth is not yet counted.
    EXPECT_EQ(client.settlement.collectedCount, 3);
    EXPECT_EQ(client.settlement.shutdownMarker, PluginShutdownMarker::SettlementHeld);
    EXPECT_TRUE(client.net.HoldPlayerLeft);
    // No prop scores were announced: the pump releases it to the panel on its next tick.
    table.t.tick(1);
    EXPECT_FALSE(client.settlement.settlementHeld);
    EXPECT_EQ(client.settlement.HandsPlayed, 1);
    // The first message of the next hand goes straight to the panel.
    table.settle({BankerWins()[0]});
    // The collected count starts again from 1, so the released hand left nothing behind.
    EXPECT_EQ(client.settlement.collectedCount, 1);
}

TEST(LevelName, Table) {
    struct Case {
        int level;
        const char* name;
    };
    // Names exist for levels 1 to 40 only; 0 and 41 both give an empty string.
    for (const Case c :
         {Case{1, "第一级"}, Case{10, "第十级"}, Case{11, "第十一级"}, Case{20, "第二十级"},
          Case{37, "第三十七级"}, Case{40, "第四十级"}, Case{0, ""}, Case{41, ""}})
        EXPECT_EQ(LevelName(c.level), c.name) << c.level;
}

} // namespace
} // namespace quillon::test
