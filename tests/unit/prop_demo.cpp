// The demo plug-in's component, driven the way the client drives it.
#include "demo_component.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using propdemo::DemoPropComponent;

// Starts the component with the code "QLPRP" and seats four players. The player at position 0 is
// "user1", the account passed to Initdll, and each position gets a distinct flag: 2, 4, 8 and 1.
class DemoComponent : public testing::Test {
protected:
    void SetUp() override {
        std::string account = "user1", password = "pw";
        int scale = 1, reserved = 0;
        ASSERT_TRUE(component.Initdll(account, password, "DLL", 0, "QLPRP", scale, reserved));
        seat(0, "user1", 2);
        seat(1, "Ann", 4);
        seat(2, "Bob", 8);
        seat(3, "Cid", 1);
    }
    // Only the name, the flag and the position vary; every other argument to SetUserinfo is fixed.
    void seat(std::int32_t position, std::string name, std::int32_t flag) {
        std::string positionName;
        std::int32_t byte = 1, tag = 0, figure = 0;
        component.SetUserinfo(name, positionName, flag, position, false, byte, tag, figure);
    }
    void receive(Packet packet) { component.Rec_MSG(packet); }
    struct Command {
        std::int32_t kind;
        std::string text;
        PropMessage message;
        std::vector<std::int32_t> first, second;
    };
    // Drains the queue: CheckSendBuff gives the count, then each GetSendBuff call takes one
    // command. The picture output is read and discarded.
    std::vector<Command> commands() {
        std::vector<Command> all;
        for (int n = component.CheckSendBuff(); n > 0; --n) {
            Command c{};
            std::string picture;
            component.GetSendBuff(picture, c.text, c.message, c.kind, c.first, c.second);
            all.push_back(c);
        }
        return all;
    }

    DemoPropComponent component;
};

// Initdll refuses any code other than the one the fixture uses; here "XXXXX" fails.
TEST_F(DemoComponent, RefusesAnotherCode) {
    DemoPropComponent other;
    std::string account = "user1", password;
    int scale = 1, reserved = 0;
    EXPECT_FALSE(other.Initdll(account, password, "DLL", 0, "XXXXX", scale, reserved));
}

// At both scales the component supplies GIF pictures and arrays of fixed length, but the label's x
// value differs: 512 at scale 1 and 400 at scale 2.
TEST_F(DemoComponent, ChestDataAtBothScales) {
    for (int scale : {1, 2}) {
        DemoPropComponent demo;
        std::string account = "user1", password;
        int reserved = 0;
        ASSERT_TRUE(demo.Initdll(account, password, "DLL", 0, "QLPRP", scale, reserved));
        std::string closed, open;
        std::vector<std::int32_t> places, sizes, opening, final, label;
        std::int32_t interval = 0, ticks = 0;
        ASSERT_TRUE(
            demo.GetBaoInfo(closed, open, places, sizes, opening, final, label, interval, ticks));
        EXPECT_EQ(closed.substr(0, 6), "GIF89a");
        EXPECT_EQ(open.substr(0, 6), "GIF89a");
        EXPECT_EQ(places.size(), 30U);
        EXPECT_EQ(sizes.size(), 4U);
        EXPECT_EQ(opening.size(), 8U);
        EXPECT_EQ(final.size(), 8U);
        EXPECT_EQ(label.size(), 2U);
        EXPECT_EQ(label[0], scale == 1 ? 512 : 400);
        EXPECT_GT(interval, 0);
        EXPECT_GT(ticks, 1);
    }
}

TEST_F(DemoComponent, ScoresArriveByPositionWithTheirScoreTypes) {
    std::vector<std::string> lines, types;
    std::vector<double> amounts;
    // Before any scores arrive there is nothing to report, so the call returns 0.
    EXPECT_EQ(component.GetScoreInfo(lines, amounts, types), 0);
    wire::PropScores scores;
    // Seat 2 (flag 4) is position 1; the local seat (flag 2) is seat 1.
    scores.seats[2] = {.chest = true, .amount = 120, .label = "宝箱奖励", .extra = "获得双倍卡"};
    scores.seats[1] = {.chest = false, .amount = -5, .label = "", .extra = ""};
    receive(scores.encode());
    ASSERT_EQ(component.GetScoreInfo(lines, amounts, types), 1);
    // Amounts are indexed by position: the local player's −5 lands at 0, and position 1 (Ann) gets
    // 120. Positions without a score get 0.
    EXPECT_EQ(amounts, (std::vector<double>{-5, 120, 0, 0}));
    // Types come two per position, so position 1's label and extra line sit at indices 2 and 3.
    EXPECT_EQ(types[2], "宝箱奖励");
    EXPECT_EQ(types[3], "获得双倍卡");
    EXPECT_EQ(types[0], "");
    // Each line ends in a number, and the chest's extra line is joined to the amount line with
    // '|'.
    EXPECT_EQ(lines[1], "道具：+120金币16766720|获得双倍卡04251903");
    EXPECT_EQ(lines[0], "道具：-5金币16728128");
    // Once per hand.
    EXPECT_EQ(component.GetScoreInfo(lines, amounts, types), 0);
}

TEST_F(DemoComponent, KeysAndTheBankBecomeCommands) {
    // Stock for the local seat produces a chat line followed by a four-value banner.
    receive(wire::PropStock{.seat = 2, .doubleCards = 1, .amulets = 0}.encode());
    auto shown = commands();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].kind, 0);
    EXPECT_EQ(shown[0].text, "仓库：双倍卡×1，护身符×0");
    EXPECT_EQ(shown[1].kind, 1);
    EXPECT_EQ(shown[1].first.size(), 4U);

    // With one double card in stock, key 113 queues a kind-2 packet; byte 3 of that packet holds
    // the message type, PropCommand.
    component.SetKeyDown(113);
    auto sent = commands();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].kind, 2);
    EXPECT_EQ(sent[0].message[3], message::PropCommand);
    EXPECT_EQ(wire::PropUsed::decode(sent[0].message).itemCode, wire::kDoubleCard);
    // None left: it says so instead of asking the server.
    component.SetKeyDown(113);
    EXPECT_EQ(commands()[0].kind, 0);
    component.SetKeyDown(114);
    EXPECT_EQ(commands()[0].text, "你没有护身符了");

    // Key 116 expands into three commands: an avatar click on "1" and two key presses, "18" and
    // "67".
    component.SetKeyDown(116);
    auto chat = commands();
    ASSERT_EQ(chat.size(), 3U);
    EXPECT_EQ(std::make_pair(chat[0].kind, chat[0].text), std::make_pair(3, std::string("1")));
    EXPECT_EQ(std::make_pair(chat[1].kind, chat[1].text), std::make_pair(4, std::string("18")));
    EXPECT_EQ(std::make_pair(chat[2].kind, chat[2].text), std::make_pair(4, std::string("67")));
    component.SetKeyDown(117);
    EXPECT_EQ(commands()[0].kind, 5);

    // Opening the bank queues two commands; setting the same state again queues nothing.
    component.setbankstate(0);
    EXPECT_TRUE(component.bankOpen());
    EXPECT_EQ(commands().size(), 2U);
    component.setbankstate(0);
    EXPECT_TRUE(commands().empty());
    component.setbankstate(2);
    EXPECT_FALSE(component.bankOpen());
}

TEST_F(DemoComponent, ItemsUsedAtTheTableAreAnnounced) {
    // The seat field matches the players' flags: 8 is Bob and 2 is the local player. Seat 3
    // matches no flag, so nothing is queued.
    receive(wire::PropUsed{.seat = 8, .itemCode = wire::kAmulet}.encode());
    auto said = commands();
    ASSERT_EQ(said.size(), 2U);
    EXPECT_EQ(said[0].text, "Bob使用了护身符");
    receive(wire::PropUsed{.seat = 2, .itemCode = wire::kDoubleCard}.encode());
    EXPECT_EQ(commands()[0].text, "你使用了双倍卡");
    receive(wire::PropUsed{.seat = 3, .itemCode = wire::kDoubleCard}.encode());
    EXPECT_TRUE(commands().empty());
}

TEST_F(DemoComponent, SoundStateIsKept) {
    // State kind 1 keeps the sound flag, and each call overwrites the previous value.
    component.rec_state(1, false, 0);
    EXPECT_FALSE(component.soundOn());
    component.rec_state(1, true, 0);
    EXPECT_TRUE(component.soundOn());
}

} // namespace
} // namespace quillon::test
