/*
 * Tests the card rule helpers. They cover the byte fields of CardCode, picture indexes, points,
 * both trump tests, seat-to-position counting, position records and HandRules::Reset. The test
 * support turns names like "KS", "10H" and "Big" into card codes.
 */
#include "rules/card_code.h"
#include "rules/hand_rules.h"
#include "rules/position_record.h"
#include "rules/seat.h"
#include "rules/trump.h"
#include "support/rules_cards.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quillon {
namespace {

using test::Card;

TEST(RulesCardCode, Log2FloorCountsHalvings) {
    // Log2Floor maps both 0 and 1 to 0; 0xFFFF gives 15.
    const std::pair<std::uint16_t, int> cases[] = {{0, 0}, {1, 0}, {2, 1},  {3, 1},
                                                   {4, 2}, {8, 3}, {15, 3}, {0xFFFF, 15}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Log2Floor(value), expected) << value;
    }
}

TEST(RulesCardCode, FieldsComeFromTheirBytes) {
    const CardCode code = MakeCardCode(kHearts, kAce, 0xAB, 0xCD);
    // The last two arguments fill the top bytes, 0xCD above 0xAB, and CardIdOf reads the top byte.
    EXPECT_EQ(static_cast<std::uint32_t>(code), 0xCDAB0E04u);
    EXPECT_EQ(SuitOf(code), kHearts);
    EXPECT_EQ(RankOf(code), kAce);
    EXPECT_EQ(CardIdOf(code), 0xCD);
}

TEST(RulesCardCode, SameCardIgnoresTheUpperHalf) {
    // Same suit and rank with different upper bytes still count as the same card.
    EXPECT_TRUE(IsSameCard(MakeCardCode(kSpades, kKing, 1, 2), MakeCardCode(kSpades, kKing, 3, 4)));
    EXPECT_FALSE(IsSameCard(Card("KS"), Card("KH")));
    EXPECT_FALSE(IsSameCard(Card("KS"), Card("QS")));
}

TEST(RulesCardCode, PictureIndexOfEachSuitAndJoker) {
    // Each suit takes 13 indexes starting at 3 within a row of 16: diamonds 3-15, clubs 19-31,
    // hearts 35-47, spades 51-63, with the jokers at 16 and 17.
    const std::pair<const char*, int> cases[] = {
        {"3D", 3},  {"2D", 15}, {"Small", 16}, {"Big", 17}, {"3C", 19},
        {"2C", 31}, {"3H", 35}, {"2H", 47},    {"3S", 51},  {"2S", 63},
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(PictureIndexOf(Card(name)), index) << name;
        EXPECT_TRUE(IsCardPictureIndex(index)) << name;
    }
}

TEST(RulesCardCode, IndexesThatAreNoCard) {
    for (const int index : {-1, 0, 2, 32, 34, 48, 50, 64, 66, 96, 98, 112, 114, 128, 1000}) {
        EXPECT_FALSE(IsCardPictureIndex(index)) << index;
    }
    // Rows 1 and 5 keep their first columns.
    for (const int index : {18, 80, 82, 127}) {
        EXPECT_TRUE(IsCardPictureIndex(index)) << index;
    }
}

TEST(RulesCardCode, PointsAddUpToAHundredInThePack) {
    const auto pack = test::FullPack();
    // Each suit's 5, 10 and K give 5 + 10 + 10 = 25, and four suits give 100.
    const int total = std::accumulate(
        pack.begin(), pack.end(), 0, [](int sum, CardCode code) { return sum + CardPoints(code); });
    EXPECT_EQ(total, 100);
    EXPECT_EQ(CardPoints(Card("5S")), 5);
    EXPECT_EQ(CardPoints(Card("10H")), 10);
    EXPECT_EQ(CardPoints(Card("KD")), 10);
    EXPECT_EQ(CardPoints(Card("QD")), 0);
    EXPECT_EQ(CardPoints(Card("Big")), 0);
}

TEST(RulesTrump, BothFormsAgainstATable) {
    struct Case {
        const char* card;
        std::uint16_t trump;
        bool withFive;
        bool withoutFive;
    };
    // A five counts as trump under any suit only in the with-five form; jokers, jacks and twos
    // count as trump in both forms, and under kNoSuit the 5H is not trump.
    const Case cases[] = {
        {"5D", kSpades, true, false},  {"5D", kDiamonds, true, true}, {"6D", kSpades, false, false},
        {"6D", kDiamonds, true, true}, {"JC", kHearts, true, true},   {"2C", kHearts, true, true},
        {"Big", kNoSuit, true, true},  {"Small", kClubs, true, true}, {"AH", kHearts, true, true},
        {"AS", kHearts, false, false}, {"5H", kNoSuit, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsTrumpWithFive(Card(c.card), c.trump), c.withFive) << c.card << " " << c.trump;
        EXPECT_EQ(IsTrumpWithoutFive(Card(c.card), c.trump), c.withoutFive)
            << c.card << " " << c.trump;
    }
}

TEST(RulesSeat, PositionIsCountedClockwiseFromOwnSeat) {
    struct Case {
        SeatFlag seat;
        SeatFlag own;
        Position expected;
    };
    // Seat flags go 1, 2, 4, 8 clockwise, so from seat 4 the order is 4, 8, 1, 2, and seat 2 ends
    // up at position 3.
    const Case cases[] = {
        {1, 1, 0},
        {2, 1, 1},
        {4, 1, 2},
        {8, 1, 3},
        {8, 8, 0},
        {1, 8, 1},
        {4, 8, 3},
        {2, 4, 3},
        // Before a seat is assigned own seat is 0, which counts as seat 1.
        {4, 0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionOf(c.seat, c.own), c.expected)
            << int{c.seat} << " seen from " << int{c.own};
    }
    EXPECT_EQ(SeatFlagFromPacketByte(0xA4), 4);
}

TEST(RulesPositionRecord, HoldsOnlyPicturesOfOccupiedSlots) {
    PositionRecord record = test::HandOf(test::Cards("AS KS"));
    // Slot 2 lies beyond the two held cards, so its picture 7 is not counted; with count 0,
    // nothing is held.
    record.slots[2].picture = 7;
    EXPECT_TRUE(HandHoldsPicture(record, 1));
    EXPECT_FALSE(HandHoldsPicture(record, 7));
    record.count = 0;
    EXPECT_FALSE(HandHoldsPicture(record, 0));

    PositionRecords records{};
    // OwnSeat reads the kLocalPosition record, which is 0 until a seat is set.
    EXPECT_EQ(OwnSeat(records), 0);
    records[kLocalPosition].seat = 4;
    EXPECT_EQ(OwnSeat(records), 4);
}

TEST(RulesHandRules, ResetReturnsToIdle) {
    HandRules rules;
    rules.TrumpSuit = kHearts;
    rules.HundredBid = true;
    rules.HundredBidder = 2;
    rules.Following = true;
    rules.BurialPhase = true;
    rules.Reset();
    EXPECT_EQ(rules.TrumpSuit, kNoSuit);
    EXPECT_FALSE(rules.HundredBid);
    EXPECT_EQ(rules.HundredBidder, kNoPosition);
    EXPECT_FALSE(rules.Following);
    EXPECT_FALSE(rules.BurialPhase);
}

} // namespace
} // namespace quillon
