/*
 * Tests the wire message codecs. Round-trip tests check that decoding an encoded message gives it
 * back, for default messages, integer and double extremes, long ASCII and CJK strings, and full
 * card fields. A layout test pins chosen bytes of fixed packets, so a field moved in both encoder
 * and decoder is still caught.
 */
#include "wire/chat_coin_messages.h"
#include "wire/client_actions.h"
#include "wire/deal_messages.h"
#include "wire/entry_messages.h"
#include "wire/hand_result.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"
#include "wire/play_notice.h"
#include "wire/table_status_messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace quillon::wire {
namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
// The largest amount a double holds exactly.
constexpr double kLargestExact = 9007199254740992.0;

// Each message type needs a static `decode`, an `encode` and equality; the case index tells which
// entry failed.
template <typename Message> void ExpectRoundTrips(const std::vector<Message>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Message::decode(cases[i].encode()), cases[i]) << "case " << i;
}

// Bytes `from`..`to` of a packet as lower-case hex pairs, for pinning layouts.
std::string Hex(const Packet& packet, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i <= to; ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, i == to ? "%02x" : "%02x ", packet[i]);
        text += pair;
    }
    return text;
}

// Sets every card slot to the same code, to exercise the whole field.
CardField FullField(CardCode code) {
    CardField cards{};
    cards.fill(code);
    return cards;
}

TEST(WireRoundTrip, EntryMessages) {
    ExpectRoundTrips<LoginReply>({{},
                                  {LoginReply::kAccepted, 255, std::string(100, 'w')},
                                  {LoginReply::kRefused, 15, "www.quillon.example"}});
    UserInfo full;
    full.receiverSeat = 15;
    // Mixes ASCII and CJK text so that multi-byte characters survive the round trip.
    full.userName = std::string(16, 'n') + "名字名字名字名字";
    full.figure = std::string(16, 'f');
    full.userByte = 255;
    full.userTitle = "称号称号";
    full.userNumber1 = kLargestExact;
    full.userNumber2 = 1;
    full.coins = kLargestExact;
    full.userNumber3 = 255;
    full.levelTitle = "第四十级第四十级";
    full.userNumber4 = 256;
    full.userNumber5 = 65536;
    full.userNumber6 = 4294967296.0;
    full.userCount1 = kLowest;
    full.userCount2 = kHighest;
    full.userCount3 = -1;
    full.userCount4 = 1;
    full.accountKey = std::string(16, 'k');
    full.tag = "标签标签标签标签标签标签";
    full.ready = true;
    full.userText1 = std::string(8, 'a');
    full.userText2 = std::string(8, 'b');
    // Checks that a large double just below the exact limit is kept exactly.
    full.seatWord = kLargestExact - 1;
    full.pluginBar = 255;
    ExpectRoundTrips<UserInfo>({{}, full});
    ExpectRoundTrips<PlayerLeft>(
        {{}, {std::string(16, 'z'), false, true}, {"Ann", true, false}, {"张三", true, true}});
    ExpectRoundTrips<PlayerReady>({{}, {std::string(16, 'r'), true}, {"Bob", false}});
}

TEST(WireRoundTrip, DealAndAuction) {
    // The second deal fills only part of its card list, the third only two slots with extreme
    // values.
    ExpectRoundTrips<Deal>({{},
                            {8, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kHighest}, kLowest},
                            {15, 255, {kLowest, -1}, kHighest}});
    ExpectRoundTrips<BidStep>({{},
                               {1, 0, BidStep::kToBid, 0},
                               {8, BidStep::kBidMade, BidStep::kAnswered, 100},
                               {15, 255, 255, 255}});
    ExpectRoundTrips<BankerAndTrump>({{},
                                      {4, BankerAndTrump::kBankerNamed, 0, {1, 2, 3, 4, 5, 6}},
                                      {15, 255, 255, {kLowest, 0, 0, 0, 0, kHighest}}});
}

TEST(WireRoundTrip, PlayAndSettlement) {
    ExpectRoundTrips<PlayNotice>(
        {{},
         {2, 4, PlayNotice::kTrickComplete, 1, {0x0D0A0408}, 1, 35, 15},
         {15, 255, PlayNotice::kLastTrick, 255, FullField(kLowest), 255, 255, 255},
         {1, 8, PlayNotice::kNoTrickOpen, 33, FullField(kHighest), 0, 100, 0}});
    HandResult full;
    full.seat = 15;
    full.baseStake = kLowest;
    full.currency = HandResult::kCoins;
    full.cardCount = 255;
    full.cards = FullField(kHighest);
    full.result = HandResult::kLost;
    full.handScore = kLargestExact;
    full.finalScore = 1;
    full.level = 40;
    full.multiplier = 255;
    full.bottomCaptured = true;
    full.text = "庄家胜利庄家胜利庄家";
    HandResult plain;
    plain.baseStake = kHighest;
    plain.text = "Banker wins";
    ExpectRoundTrips<HandResult>({{}, full, plain});
}

TEST(WireRoundTrip, TableChatAndCoins) {
    ExpectRoundTrips<TableStatus>(
        {{}, {15, 255, true, 255}, {3, 1, false, TableStatus::kLackOfCoins}});
    ExpectRoundTrips<ServerNotice>({{}, {std::string(200, 'x')}, {"服务器维护，请稍后再来"}});
    ExpectRoundTrips<ReconnectReply>({{}, {true}});
    ExpectRoundTrips<ChatLine>({{},
                                {15, 1, 10, 8, 'a', 255, "Ann说道： 你好", kLowest},
                                {2, 0, 0, 0, 0, 0, std::string(200, 'c'), kPluginChatMarkFull}});
    ExpectRoundTrips<CoinsDelta>({{},
                                  {true, true, kLargestExact, {}},
                                  {false, false, 500, std::string(17, 'k')},
                                  {false, true, 1, "钥匙"}});
}

TEST(WireRoundTrip, WhatTheClientSends) {
    ExpectRoundTrips<BuryAction>(
        {{}, {8, 4, {1, 2, 3, 4, 5, 53}}, {15, 255, std::vector<std::uint8_t>(252, 255)}});
    // 252 card bytes is the longest card list these cases use.
    ExpectRoundTrips<PlayAction>({{}, {2, {53}}, {15, std::vector<std::uint8_t>(252, 1)}});
    ExpectRoundTrips<ReadyOrLeave>({{}, {4, ReadyOrLeave::kReady}, {15, 255}});
    ExpectRoundTrips<KeepAlive>({{}, {15}});
    ExpectRoundTrips<PropCommand>({{}, {1035}, {65535}});
    // A 16-character name and a 228-byte password of 0xFF bytes are the longest login here.
    const Login longest{std::string(16, 'a'), std::string(228, '\xFF')};
    ExpectRoundTrips<Login>({{}, {"user1", "pw"}, longest});
    ExpectRoundTrips<Reconnect>({{}, {{"user1", "pw"}, 511}, {longest, kLowest}});
}

// A shifted field fails here even when every codec still agrees with itself.
TEST(WireLayout, FixedPacketsKeepTheirBytes) {
    const Packet notice =
        PlayNotice{2, 4, PlayNotice::kTrickComplete, 1, {0x2A000D08}, 1, 35, 15}.encode();
    EXPECT_EQ(Hex(notice, 0, 23),
              "00 00 00 06 00 00 02 00 00 00 00 04 00 00 00 01 00 01 00 00 08 0d 00 2a");
    EXPECT_EQ(Hex(notice, 150, 155), "00 00 01 23 0f 00");

    const Packet deal = Deal{1, 12, {0x01020304}, 0x04030201}.encode();
    // The one card 0x01020304 shows at bytes 16..19 as "04 03 02 01", and the last field
    // 0x04030201 ends the packet at bytes 268..271.
    EXPECT_EQ(Hex(deal, 0, 19), "00 00 00 01 00 00 01 00 0c 00 00 00 00 00 00 00 04 03 02 01");
    EXPECT_EQ(Hex(deal, 266, 271), "00 00 01 02 03 04");

    HandResult result;
    result.seat = 4;
    result.baseStake = 10;
    result.currency = HandResult::kCoins;
    result.result = HandResult::kWon;
    result.handScore = 300;
    result.finalScore = 65536;
    result.level = 3;
    result.multiplier = 2;
    result.bottomCaptured = true;
    result.text = "AB";
    const Packet settlement = result.encode();
    EXPECT_EQ(Hex(settlement, 0, 16), "00 00 00 09 00 00 04 00 00 00 00 0a 00 00 00 01 00");
    EXPECT_EQ(Hex(settlement, 154, 175),
              "01 2c 01 00 00 00 00 00 00 00 00 01 00 00 00 00 00 03 00 02 01 00");
    // The text "AB" is written as its two bytes followed by a zero byte.
    EXPECT_EQ(Hex(settlement, 182, 184), "41 42 00");

    const Packet login = Reconnect{{"ab", "pw"}, 511}.encode();
    EXPECT_EQ(Hex(login, 0, 17), "00 00 00 1c 00 00 00 00 00 00 00 00 00 00 01 00 61 62");
    EXPECT_EQ(Hex(login, 32, 34), "70 77 00");
    // 511 is 0x1FF, so bytes 268..271 read "ff 01 00 00".
    EXPECT_EQ(Hex(login, 268, 271), "ff 01 00 00");

    const Packet info =
        UserInfo{.receiverSeat = 1, .userName = "Ann", .coins = 1000, .ready = true, .seatWord = 4}
            .encode();
    EXPECT_EQ(Hex(info, 16, 19), "41 6e 6e 00");
    // 1000 coins is 0x3E8, written as "e8 03 00 00" at byte 96.
    EXPECT_EQ(Hex(info, 96, 99), "e8 03 00 00");
    EXPECT_EQ(Hex(info, 208, 208), "01");
    EXPECT_EQ(Hex(info, 226, 227), "04 00");
}

} // namespace
} // namespace quillon::wire
