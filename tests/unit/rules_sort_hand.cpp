/*
 * Checks SortHand, which reorders a position's cards into trump-first display order and sets each
 * slot's picture to its slot index. Fixed hands pin whole orders under announced and unannounced
 * trumps, and under hundred bids seen by the bidder and by a defender. Seeded random deals then
 * check four properties: the sort keeps exactly the same codes, a second sort changes nothing, no
 * trump follows a plain card, and SortStrength falls strictly along the result. FiveIsTrumpFor and
 * IsTrumpFor restate when the sort treats the five of diamonds as a trump, so the random checks
 * use the same trump test as the sort.
 */
#include "rules/sort_hand.h"
#include "rules/sort_strength.h"
#include "rules/trump.h"
#include "support/rules_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quillon {
namespace {

using test::Cards;
using test::CodesOf;
using test::HandOf;
using test::Names;

// Only the trump suit and the announcement are set; every hundred-bid field keeps its default.
HandRules Trump(std::uint16_t suit, bool announced) {
    HandRules rules;
    rules.TrumpSuit = suit;
    rules.TrumpAnnounced = announced;
    return rules;
}

// Builds an announced hundred-bid hand; the bidder seat decides whether the local view treats the
// five of diamonds as a trump.
HandRules HundredHand(std::uint16_t suit, Position bidder) {
    HandRules rules = Trump(suit, true);
    rules.HighestBid = kHundredBid;
    rules.HundredBid = true;
    rules.HundredBidder = bidder;
    return rules;
}

struct SortCase {
    const char* what;
    HandRules rules;
    const char* hand;
    const char* expected;
};

// The announcement alone changes the jack order: hearts announced gives JH before JS, while
// unannounced hearts keep JS before JH. Under a hundred bid, the bidder sees 5D first, but a
// defender files it among the diamonds, between 6D and 4D.
TEST(RulesSortHand, PutsRealHandsInTrumpOrder) {
    const SortCase cases[] = {
        {"no trump", Trump(kNoSuit, false), "3D 5D AS Big JH 2S JS 10H KC 4D 6D Small 2D",
         "5D Big Small JS JH 2S 2D AS 10H KC 6D 4D 3D"},
        {"hearts announced", Trump(kHearts, true), "AS JS JH 2S 2H KH 3H 5D Small QC 7D",
         "5D Small JH JS 2H 2S KH 3H AS QC 7D"},
        {"hearts not yet announced", Trump(kHearts, false), "AS JS JH 2S 2H KH 3H 5D Small QC 7D",
         "5D Small JS JH 2S 2H KH 3H AS QC 7D"},
        {"diamonds announced", Trump(kDiamonds, true), "AD 5D 3D JC JD 2D 2S AS KC Big",
         "5D Big JD JC 2D 2S AD 3D AS KC"},
        {"clubs announced", Trump(kClubs, true), "JD JC JS 2H 2C 9C AH 4D 10S",
         "JC JS JD 2C 2H 9C 10S AH 4D"},
        {"spades announced", Trump(kSpades, true), "3S KH 2D JH AS JS", "JS JH 2D AS 3S KH"},
        {"hundred hand seen by the bidder", HundredHand(kClubs, kLocalPosition),
         "4D 5D 3D AD Big 6D JC AC KS", "5D Big JC AC KS AD 6D 4D 3D"},
        {"hundred hand seen by a defender", HundredHand(kClubs, 2), "4D 5D 3D AD Big 6D JC AC KS",
         "Big JC AC KS AD 6D 5D 4D 3D"},
        {"hundred hand in diamonds seen by a defender", HundredHand(kDiamonds, 3),
         "4D AS JD 6D AD 5D", "JD AD 6D 5D 4D AS"},
        {"one card", Trump(kHearts, true), "7C", "7C"},
    };
    for (const auto& c : cases) {
        PositionRecord record = HandOf(Cards(c.hand));
        // Passing record.count sorts the whole hand.
        SortHand(record, c.rules, record.count);
        EXPECT_EQ(Names(CodesOf(record)), c.expected) << c.what;
        for (int slot = 0; slot < record.count; ++slot) {
            // After sorting, each picture equals its slot, whatever it was before.
            EXPECT_EQ(record.slots[slot].picture, slot) << c.what;
        }
    }
}

// The first number picks the position and the second the slot count. Position 1 with two slots
// swaps 3S AS into AS 3S, leaving its hearts and position 2 alone. A count of zero leaves position
// 2 unchanged.
TEST(RulesSortHand, TouchesOnlyTheFirstNSlotsOfTheChosenPosition) {
    PositionRecords records{};
    records[1] = HandOf(Cards("3S AS 3H AH"));
    records[2] = records[1];
    SortHand(records, HandRules{}, 1, 2);
    EXPECT_EQ(Names(CodesOf(records[1])), "AS 3S 3H AH");
    EXPECT_EQ(Names(CodesOf(records[2])), "3S AS 3H AH");

    SortHand(records, HandRules{}, 2, 0);
    EXPECT_EQ(Names(CodesOf(records[2])), "3S AS 3H AH");
}

// Whether SortHand treats the five of diamonds as a trump under these rules.
bool FiveIsTrumpFor(const HandRules& rules) {
    // The five is a trump unless a hundred bid exists and the local position did not make it.
    return !(rules.HundredBid && rules.HundredBidder != kLocalPosition);
}

bool IsTrumpFor(CardCode code, const HandRules& rules) {
    return FiveIsTrumpFor(rules) ? IsTrumpWithFive(code, rules.TrumpSuit)
                                 : IsTrumpWithoutFive(code, rules.TrumpSuit);
}

class RulesRandomDeals : public ::testing::Test {
protected:
    // Each random test runs this many seeded deals.
    static constexpr int kDeals = 400;

    // Deals a random count of cards from 0 to kHandSlots inclusive, so empty and full hands both
    // occur. Each card's extra bytes are rewritten at random, so the sort must not depend on them.
    PositionRecord Deal() {
        auto pack = test::FullPack();
        std::shuffle(pack.begin(), pack.end(), random_);
        std::uniform_int_distribution<int> size(0, kHandSlots);
        std::uniform_int_distribution<int> byte(0, 0xFF);
        pack.resize(static_cast<std::size_t>(size(random_)));
        for (CardCode& code : pack) {
            code =
                MakeCardCode(SuitOf(code), RankOf(code), static_cast<std::uint8_t>(byte(random_)),
                             static_cast<std::uint8_t>(byte(random_)));
        }
        return HandOf(pack);
    }

    // The trump can be no suit, and only a real suit can be announced. HundredBid and its bidder
    // are drawn independently, so the local position sometimes holds the bid. HighestBid keeps its
    // default.
    HandRules Rules() {
        constexpr std::uint16_t kTrumps[] = {kNoSuit, kDiamonds, kClubs, kHearts, kSpades};
        std::uniform_int_distribution<int> trump(0, std::size(kTrumps) - 1);
        std::uniform_int_distribution<int> position(0, kPositionCount - 1);
        std::bernoulli_distribution coin;
        HandRules rules;
        rules.TrumpSuit = kTrumps[trump(random_)];
        rules.TrumpAnnounced = rules.TrumpSuit != kNoSuit && coin(random_);
        rules.HundredBid = coin(random_);
        rules.HundredBidder = position(random_);
        return rules;
    }

    // A fixed seed deals the same hands on every run, so a failure repeats.
    std::mt19937 random_{20240613};
};

TEST_F(RulesRandomDeals, SortIsAnIdempotentPermutationWithTrumpsFirst) {
    for (int deal = 0; deal < kDeals; ++deal) {
        const PositionRecord dealt = Deal();
        const HandRules rules = Rules();
        PositionRecord record = dealt;
        SortHand(record, rules, record.count);

        // Comparing both code lists after sorting them shows that nothing was lost, duplicated or
        // altered, extra bytes included.
        auto before = CodesOf(dealt);
        auto after = CodesOf(record);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(after, before) << "deal " << deal;

        // Sorting an already sorted hand must leave it as it is.
        PositionRecord again = record;
        SortHand(again, rules, again.count);
        ASSERT_EQ(CodesOf(again), CodesOf(record)) << "deal " << deal;

        const auto sorted = CodesOf(record);
        // Every card from the first non-trump onward must be a non-trump.
        const auto firstPlain = std::find_if(
            sorted.begin(), sorted.end(), [&](CardCode code) { return !IsTrumpFor(code, rules); });
        ASSERT_TRUE(std::none_of(firstPlain, sorted.end(),
                                 [&](CardCode code) { return IsTrumpFor(code, rules); }))
            << "deal " << deal << ": " << Names(sorted);
    }
}

TEST_F(RulesRandomDeals, SortStrengthFallsAlongTheSortedHand) {
    for (int deal = 0; deal < kDeals; ++deal) {
        HandRules rules = Rules();
        // SortStrength takes no announcement flag, so the announcement is forced on to compare
        // like with like; unannounced trumps order their jacks differently.
        rules.TrumpAnnounced = true;
        PositionRecord record = Deal();
        SortHand(record, rules, record.count);
        const auto sorted = CodesOf(record);
        for (std::size_t slot = 1; slot < sorted.size(); ++slot) {
            // Strictly greater means no two cards of one pack may tie in strength.
            ASSERT_GT(SortStrength(sorted[slot - 1], rules.TrumpSuit, FiveIsTrumpFor(rules)),
                      SortStrength(sorted[slot], rules.TrumpSuit, FiveIsTrumpFor(rules)))
                << "deal " << deal << ": " << Names(sorted);
        }
    }
}

} // namespace
} // namespace quillon
