/*
 * Checks TrickWinnerIndex, which returns the trick index of the winning card from the trump suit
 * and, optionally, the trick index of the hundred bidder. WinnerBySort independently recomputes
 * the winner by putting the trick through SortHand and taking the first sorted card that may win.
 * The random test then requires both answers to agree across seeded tricks. IsLegalFollow is
 * checked last, with the hand as a plain list of codes and an explicit leading flag.
 */
#include "rules/sort_hand.h"
#include "rules/trick_winner.h"
#include "rules/trump.h"
#include "support/rules_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quillon {
namespace {

using test::Card;
using test::Cards;

using Trick = std::array<CardCode, kTrickCards>;

// Copies the first kTrickCards codes, so the names must supply at least that many cards.
Trick TrickOf(const char* names) {
    const auto codes = Cards(names);
    Trick trick{};
    std::copy_n(codes.begin(), kTrickCards, trick.begin());
    return trick;
}

// An empty bidder means no hundred bid, and the five is then a trump. Given a bidder index, only
// that seat's five is a trump. For example, in 4D 5D 3D KS with clubs trump and bidder 3, the five
// is a plain diamond that still outranks 4D and 3D, so index 1 wins.
TEST(RulesTrickWinner, RealTricks) {
    struct Case {
        const char* what;
        const char* trick;
        std::uint16_t trump;
        std::optional<int> bidder;
        int winner;
    };
    const Case cases[] = {
        {"led suit beats other plain suits", "9H KS AH 3H", kClubs, {}, 2},
        {"off-suit aces lose", "3S AH AD AC", kNoSuit, {}, 0},
        {"lowest trump beats the led suit", "9H AH 3C KH", kClubs, {}, 2},
        {"higher trump wins", "3C JD 2S Big", kClubs, {}, 3},
        {"trump suit's jack beats other jacks", "JS JC JH 2C", kClubs, {}, 1},
        {"spade jack beats heart jack", "JH JD JS 2C", kClubs, {}, 2},
        {"jack beats two", "2C JD 3C AC", kClubs, {}, 1},
        {"two is a trump without a trump suit", "7S AS KH 2D", kNoSuit, {}, 3},
        {"trump lead stands against plain cards", "JH AS AH AD", kClubs, {}, 0},
        {"five beats the big joker", "Big 5D JC 2C", kClubs, {}, 1},
        {"bidder's five beats the big joker", "Big 5D 3C 4C", kClubs, 1, 1},
        {"defender's five is a plain diamond", "4D 5D 3D KS", kClubs, 3, 1},
        {"defender's five loses to a trump", "4D 5D 3C KS", kClubs, 3, 2},
        {"defender's five ranks below the six", "4D 5D 6D KS", kDiamonds, 3, 2},
        {"defender's five is a diamond trump", "4S 5D 3S AS", kDiamonds, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrickWinnerIndex(TrickOf(c.trick), c.trump, c.bidder), c.winner) << c.what;
    }
}

// The winner as the client's sort sees it: the first card of the sorted trick that may win.
int WinnerBySort(const Trick& trick, std::uint16_t trump, std::optional<int> bidder) {
    // The five counts as a trump when there is no hundred bid or when the bidder played it.
    const auto fiveIsTrump = [&](int index) { return !bidder || *bidder == index; };
    const auto isTrump = [&](int index) {
        return fiveIsTrump(index) ? IsTrumpWithFive(trick[index], trump)
                                  : IsTrumpWithoutFive(trick[index], trump);
    };
    // Finds whether the trick holds any trump and where the five of diamonds lies, if present.
    int fiveIndex = -1;
    bool anyTrump = false;
    for (int index = 0; index < kTrickCards; ++index) {
        anyTrump = anyTrump || isTrump(index);
        if (IsFiveOfDiamonds(trick[index])) {
            fiveIndex = index;
        }
    }
    HandRules rules;
    rules.TrumpSuit = trump;
    rules.TrumpAnnounced = true;
    // HundredBid is set only when a defender played the five, so that the sort files it as a plain
    // diamond; otherwise the default rules rank it as a trump.
    rules.HundredBid = fiveIndex >= 0 && !fiveIsTrump(fiveIndex);
    // Any position but the local one makes the sort treat the five as a plain diamond.
    rules.HundredBidder = 1;
    // Turned into a hand so that SortHand places the strongest card first.
    PositionRecord record = test::HandOf({trick.begin(), trick.end()});
    SortHand(record, rules, record.count);

    // Walks the sorted order and maps each code back to its trick index, which works because the
    // trick's codes are distinct. The first trump wins if any trump was played; otherwise it is
    // the first non-trump card of the led suit.
    for (int slot = 0; slot < record.count; ++slot) {
        const int index = static_cast<int>(
            std::find(trick.begin(), trick.end(), record.slots[slot].code) - trick.begin());
        const bool followsLed = SuitOf(trick[index]) == SuitOf(trick[0]) && !isTrump(index);
        if (anyTrump ? isTrump(index) : followsLed) {
            return index;
        }
    }
    return -1;
}

TEST(RulesTrickWinner, AgreesWithTheSortOnRandomTricks) {
    constexpr int kTricks = 500;
    constexpr std::uint16_t kTrumps[] = {kNoSuit, kDiamonds, kClubs, kHearts, kSpades};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> trumpPick(0, std::size(kTrumps) - 1);
    // A draw of -1 stands for no hundred bid; any other draw is the bidder's trick index.
    std::uniform_int_distribution<int> bidderPick(-1, kTrickCards - 1);
    auto pack = test::FullPack();
    for (int round = 0; round < kTricks; ++round) {
        // The trick is the first cards of a freshly shuffled full pack, so its codes are distinct,
        // as WinnerBySort's search needs.
        std::shuffle(pack.begin(), pack.end(), random);
        Trick trick{};
        std::copy_n(pack.begin(), kTrickCards, trick.begin());
        const std::uint16_t trump = kTrumps[trumpPick(random)];
        const int bidderIndex = bidderPick(random);
        const std::optional<int> bidder =
            bidderIndex < 0 ? std::nullopt : std::optional<int>(bidderIndex);
        EXPECT_EQ(TrickWinnerIndex(trick, trump, bidder), WinnerBySort(trick, trump, bidder))
            << test::Names({trick.begin(), trick.end()}) << " trump " << trump;
    }
}

// A card not held is illegal even when leading, and any held card may be led. Against a 9D lead
// with 5D KS QH, KS is legal when the five is no diamond. Once seat 1 holds a hundred bid, the
// local five counts as a diamond and must be played.
TEST(RulesIsLegalFollow, ChecksFromThePlayersSide) {
    struct Case {
        const char* what;
        bool bidsHundred;
        bool leading;
        const char* card;
        bool legal;
    };
    const Case cases[] = {
        {"card not held", false, true, "AH", false},
        {"lead anything held", false, true, "KS", true},
        {"five is no diamond", false, false, "KS", true},
        {"defender's five is a diamond", true, false, "KS", false},
        {"defender follows with the five", true, false, "5D", true},
    };
    const auto hand = Cards("5D KS QH");
    for (const auto& c : cases) {
        HandRules rules;
        rules.TrumpSuit = kClubs;
        rules.HundredBid = c.bidsHundred;
        // kNoPosition marks that no one holds a hundred bid.
        rules.HundredBidder = c.bidsHundred ? 1 : kNoPosition;
        EXPECT_EQ(IsLegalFollow(hand, Card(c.card), Card("9D"), rules, c.leading), c.legal)
            << c.what;
    }
}

} // namespace
} // namespace quillon
