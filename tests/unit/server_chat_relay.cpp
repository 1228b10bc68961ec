/*
 * Checks ChatRelay, which takes a chat packet from a seat and either returns a delivery (a packet
 * plus the seats to send it to) or drops it. Public lines reach every occupied seat, and private
 * lines reach only the speaker and the one target. The relay builds its own outgoing line from the
 * sender's seat, so a forged speaker flag, overlong text and stray voice or phrase fields do not
 * pass through. Each connection has a burst allowance that refills over time. botSmallTalk lets
 * bot seats say stock phrases on some hands.
 */
#include "engine/chat_relay.h"

#include "chat/phrases.h"
#include "platform/codepage.h"
#include "wire/chat_coin_messages.h"

#include <gtest/gtest.h>

namespace quillon::server {
namespace {

// Every one of the four seats is occupied.
constexpr std::array<bool, 4> kFull = {true, true, true, true};
constexpr ConnId kConn = 7;

// Speaker and target are seat flags, one bit per seat, so seat 1 is 2 and seat 3 is 8; a target of
// 0 makes the line public.
wire::ChatLine Line(std::uint8_t speaker, std::uint8_t target = 0,
                    std::string text = "甲说道： 好") {
    return {.speaker = speaker, .target = target, .text = std::move(text)};
}

// From seat 1, target 8 reaches seats 1 and 3. Target 3 names two seats and target 2 is the
// speaker itself, so both are dropped. A public line sent with another seat's flag still goes out
// from seat 1.
TEST(ServerChatRelay, PublicLinesReachEverySeatedPlayerAndPrivateOnesOnlyTwo) {
    const struct {
        const char* name;
        int seat;
        wire::ChatLine line;
        std::array<bool, 4> seated;
        std::vector<int> seats;
    } cases[] = {
        {"public", 1, Line(2), kFull, {0, 1, 2, 3}},
        {"public at a half-empty table", 0, Line(1), {true, false, true, false}, {0, 2}},
        {"private", 1, Line(2, 8), kFull, {1, 3}},
        {"private to an empty seat", 1, Line(2, 8), {true, true, true, false}, {}},
        {"private to oneself", 1, Line(2, 2), kFull, {}},
        {"private to no seat", 1, Line(2, 3), kFull, {}},
        {"a seat flag not its own", 1, Line(4), kFull, {0, 1, 2, 3}},
        {"an empty line", 1, Line(2, 0, ""), kFull, {}},
        {"a phrase that does not exist",
         1,
         {.speaker = 2, .phraseList = 1, .phrase = 11, .text = "x"},
         kFull,
         {}},
        {"a phrase",
         1,
         {.speaker = 2, .phraseList = 2, .phrase = 10, .text = "x"},
         kFull,
         {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        // A fresh relay for each case keeps one case's rate limit from affecting the next.
        ChatRelay relay(1);
        const auto delivery = relay.relay(c.seat, kConn, c.line.encode(), 0, c.seated);
        EXPECT_EQ(delivery ? delivery->seats : std::vector<int>{}, c.seats) << c.name;
    }
}

// The speaker 0x12 sent from seat 1 comes out as seat 1's flag, 2. The 150-character text is cut
// to 100 characters, and the voice and phrase fields come out as zero.
TEST(ServerChatRelay, TheRelayedLineIsTheServersOwn) {
    ChatRelay relay(1);
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "字";
    wire::ChatLine sent = Line(0x12, 0, text);
    sent.voiceLetter = '/';
    sent.voiceNumber = 9;
    sent.phrase = 4;
    const auto delivery = relay.relay(1, kConn, sent.encode(), 0, kFull);
    ASSERT_TRUE(delivery);
    const wire::ChatLine out = wire::ChatLine::decode(delivery->packet);
    EXPECT_EQ(out.speaker, 2);
    EXPECT_EQ(codepage::CharacterCount(out.text), 100U);
    EXPECT_EQ(out.voiceLetter, 0);
    EXPECT_EQ(out.voiceNumber, 0);
    EXPECT_EQ(out.phrase, 0);
}

TEST(ServerChatRelay, FastTalkersAreSlowedPerConnection) {
    ChatRelay relay(1);
    const Packet line = Line(2).encode();
    int passed = 0;
    // All ten lines arrive at time 0, so only the burst allowance passes.
    for (int i = 0; i < 10; ++i)
        passed += relay.relay(1, kConn, line, 0, kFull).has_value();
    EXPECT_EQ(passed, ChatRelay::kBurst);
    // Another connection has its own allowance.
    EXPECT_TRUE(relay.relay(0, kConn + 1, Line(1).encode(), 0, kFull));
    // Just under one refill interval later the connection is still refused; two intervals later it
    // may speak again.
    EXPECT_FALSE(relay.relay(1, kConn, line, ChatRelay::kRefillMs - 1, kFull));
    EXPECT_TRUE(relay.relay(1, kConn, line, 2 * ChatRelay::kRefillMs, kFull));
}

// Over 40 hands the bots speak sometimes but not always. No line comes from seat 0's flag, 1. Each
// line is the bot's name, a fixed separator and the stock phrase. With no bots seated nothing is
// said.
TEST(ServerChatRelay, BotsSayStockPhrasesNowAndThen) {
    ChatRelay relay(3);
    const std::array<std::string, 4> names = {"人", "机一", "机二", "机三"};
    const std::array<bool, 4> bots = {false, true, true, true};
    int said = 0;
    for (int hand = 0; hand < 40; ++hand) {
        const auto delivery = relay.botSmallTalk(names, bots);
        if (!delivery)
            continue;
        ++said;
        const wire::ChatLine line = wire::ChatLine::decode(delivery->packet);
        ASSERT_NE(line.speaker, 1);
        const std::string phrase = PhraseText(line.phraseList, line.phrase);
        ASSERT_FALSE(phrase.empty());
        // Maps the bot speaker flags 2, 4 and 8 back to seats 1, 2 and 3.
        const std::size_t seat = line.speaker == 2 ? 1 : line.speaker == 4 ? 2 : 3;
        EXPECT_EQ(line.text, names[seat] + "说道： " + phrase);
    }
    EXPECT_GT(said, 5);
    EXPECT_LT(said, 35);
    EXPECT_FALSE(relay.botSmallTalk(names, {false, false, false, false}));
}

} // namespace
} // namespace quillon::server
