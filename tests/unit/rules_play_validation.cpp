/*
 * Checks the play legality rules. CanFollowWith decides whether a held card may answer a led card,
 * IsSingleCard accepts a one-card selection and records it as the play, and CheckPlay combines the
 * selection count with the follow check to give a PlayCheck. RulesFor builds announced clubs-trump
 * rules marked as following, adding hundred-bid state for every bid other than Ordinary. The rules
 * are passed mutably: a legal answer to a hundred bidder's five-of-diamonds lead clears
 * HundredFiveLed, so most checks start from freshly built rules. Card codes carry two extra bytes,
 * but matching compares rank and suit only.
 */
#include "rules/play_validation.h"
#include "support/rules_cards.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using test::Card;
using test::Cards;
using test::HandOf;

// HundredByOther and HundredFiveLedByOther place the hundred bid at seat 2; HundredByMe places it
// at the local position.
enum class Bid { Ordinary, HundredByMe, HundredByOther, HundredFiveLedByOther };

HandRules RulesFor(Bid bid, std::uint16_t trump = kClubs) {
    HandRules rules;
    rules.TrumpSuit = trump;
    rules.TrumpAnnounced = true;
    rules.Following = true;
    // An Ordinary bid leaves HighestBid and every hundred-bid field at the HandRules defaults.
    if (bid != Bid::Ordinary) {
        rules.HighestBid = kHundredBid;
        rules.HundredBid = true;
        // Seat 2 stands for any seat other than the local one.
        rules.HundredBidder = bid == Bid::HundredByMe ? kLocalPosition : 2;
        // Only set for HundredFiveLedByOther, meaning the bidder has just led the five, which then
        // demands trumps.
        rules.HundredFiveLed = bid == Bid::HundredFiveLedByOther;
    }
    return rules;
}

// The legal and illegal fields are space-separated card names; an empty string leaves that side
// with nothing to check.
struct FollowCase {
    const char* what;
    Bid bid;
    const char* hand;
    const char* led;
    const char* legal;
    const char* illegal;
};

// Trump is clubs throughout.
constexpr FollowCase kFollowCases[] = {
    {"must follow suit", Bid::Ordinary, "AD 7D KS", "9D", "AD 7D", "KS"},
    {"five is no diamond", Bid::Ordinary, "5D 7D KS", "9D", "7D", "5D KS"},
    {"only diamond is the five", Bid::Ordinary, "5D KS QH", "9D", "5D KS QH", ""},
    {"jack of the led suit is a trump", Bid::Ordinary, "JS KH 4H", "9S", "JS KH 4H", ""},
    {"two of the led suit is a trump", Bid::Ordinary, "2S AS KH", "9S", "AS", "2S KH"},
    {"trump led, only the five", Bid::Ordinary, "5D KS QH", "AC", "5D", "KS QH"},
    {"jack led asks for trumps", Bid::Ordinary, "3C KH 9H", "JH", "3C", "KH 9H"},
    {"joker led asks for trumps", Bid::Ordinary, "2H KH", "Small", "2H", "KH"},
    {"five led asks for trumps", Bid::Ordinary, "Big 7D", "5D", "Big", "7D"},
    {"defender's five is a diamond", Bid::HundredByOther, "5D KS", "9D", "5D", "KS"},
    {"defender's five is no trump", Bid::HundredByOther, "5D KS", "AC", "5D KS", ""},
    {"bidder's five is a trump", Bid::HundredByMe, "5D KS", "AC", "5D", "KS"},
    {"bidder's five is no diamond", Bid::HundredByMe, "5D 8D KS", "9D", "8D", "5D KS"},
    {"bidder led the five", Bid::HundredFiveLedByOther, "3C JD 7D KS", "5D", "3C JD", "7D KS"},
    {"bidder led the five, no trump", Bid::HundredFiveLedByOther, "7D KS", "5D", "7D KS", ""},
    {"nothing of the led suit", Bid::Ordinary, "AS KH", "9D", "AS KH", ""},
};

// Every listed card is checked against the same hand and led card. For example, with 9D led and 5D
// 7D KS held under ordinary rules, the five counts as a trump and not a diamond, so 7D is the only
// card that follows; 5D and KS both revoke.
TEST(RulesCanFollowWith, RealHands) {
    for (const auto& c : kFollowCases) {
        const PositionRecord hand = HandOf(Cards(c.hand));
        for (const CardCode card : Cards(c.legal)) {
            // Rebuilt for each card because CanFollowWith may clear HundredFiveLed; shared rules
            // would let one legal answer change the verdict on the next card.
            HandRules rules = RulesFor(c.bid);
            EXPECT_TRUE(CanFollowWith(hand, card, Card(c.led), rules))
                << c.what << ": " << test::NameOf(card);
        }
        for (const CardCode card : Cards(c.illegal)) {
            HandRules rules = RulesFor(c.bid);
            EXPECT_FALSE(CanFollowWith(hand, card, Card(c.led), rules))
                << c.what << ": " << test::NameOf(card);
        }
    }
}

// The held king of hearts carries extra bytes 1, 2 and the played one carries 3, 4, yet it still
// counts as the held card.
TEST(RulesCanFollowWith, MatchesByRankAndSuitOnly) {
    HandRules rules = RulesFor(Bid::Ordinary);
    const PositionRecord hand = HandOf({MakeCardCode(kHearts, kKing, 1, 2)});
    EXPECT_TRUE(CanFollowWith(hand, MakeCardCode(kHearts, kKing, 3, 4), Card("9H"), rules));
}

// With no trump suit, a zero code in the hand never counts as held, even when that same zero is
// played, while the small joker is a legal answer to a big joker lead.
TEST(RulesCanFollowWith, ZeroCodeNeverMatches) {
    HandRules rules = RulesFor(Bid::Ordinary, kNoSuit);
    const PositionRecord hand = HandOf({0, Card("Small")});
    EXPECT_FALSE(CanFollowWith(hand, 0, Card("Big"), rules));
    EXPECT_TRUE(CanFollowWith(hand, Card("Small"), Card("Big"), rules));
}

// Holding 3C, KS is refused and the five-lead state survives; the legal 3C both passes and clears
// it.
TEST(RulesCanFollowWith, LegalAnswerEndsTheHundredFiveLead) {
    const PositionRecord hand = HandOf(Cards("3C KS"));
    HandRules rules = RulesFor(Bid::HundredFiveLedByOther);
    EXPECT_FALSE(CanFollowWith(hand, Card("KS"), Card("5D"), rules));
    EXPECT_TRUE(rules.HundredFiveLed);
    EXPECT_TRUE(CanFollowWith(hand, Card("3C"), Card("5D"), rules));
    EXPECT_FALSE(rules.HundredFiveLed);
}

// On success the play vector is replaced by exactly the one selected card, extra bytes included;
// two cards or none are refused.
TEST(RulesIsSingleCard, RecordsTheOnlyCardOfThePlay) {
    std::vector<CardCode> play{Card("AS"), Card("KS")};
    const CardCode card = MakeCardCode(kHearts, kTen, 0x12, 0x34);
    EXPECT_TRUE(IsSingleCard(std::vector{card}, play));
    EXPECT_EQ(play, std::vector{card});
    EXPECT_FALSE(IsSingleCard(Cards("AS KS"), play));
    EXPECT_FALSE(IsSingleCard({}, play));
}

// Follow and lead differ only for a one-card selection: with 9D led and AD 7D KS held, KS is a
// revoke when following but a legal lead.
TEST(RulesCheckPlay, SelectionLeadAndFollow) {
    struct Case {
        const char* what;
        const char* selected;
        bool following;
        PlayCheck expected;
    };
    const Case cases[] = {
        {"nothing raised", "", true, PlayCheck::NothingSelected},
        {"two cards raised", "AD 7D", true, PlayCheck::Illegal},
        {"two cards raised when leading", "AD 7D", false, PlayCheck::Illegal},
        {"follows suit", "7D", true, PlayCheck::Legal},
        {"revokes", "KS", true, PlayCheck::Illegal},
        {"leads anything", "KS", false, PlayCheck::Legal},
    };
    const PositionRecord hand = HandOf(Cards("AD 7D KS"));
    for (const auto& c : cases) {
        // Fresh rules for each case, with LedCard and Following set before CheckPlay reads them.
        HandRules rules = RulesFor(Bid::Ordinary);
        rules.LedCard = Card("9D");
        rules.Following = c.following;
        std::vector<CardCode> play;
        EXPECT_EQ(CheckPlay(Cards(c.selected), hand, rules, play), c.expected) << c.what;
    }
}

// Even with Following false, CheckPlay still runs the five-lead check against LedCard: KS is
// accepted but leaves HundredFiveLed set, while 3C also clears it.
TEST(RulesCheckPlay, LeadingStillAppliesTheFollowCheck) {
    const PositionRecord hand = HandOf(Cards("3C KS"));
    HandRules rules = RulesFor(Bid::HundredFiveLedByOther);
    rules.Following = false;
    rules.LedCard = Card("5D");
    std::vector<CardCode> play;
    EXPECT_EQ(CheckPlay(Cards("KS"), hand, rules, play), PlayCheck::Legal);
    EXPECT_TRUE(rules.HundredFiveLed);
    EXPECT_EQ(CheckPlay(Cards("3C"), hand, rules, play), PlayCheck::Legal);
    EXPECT_FALSE(rules.HundredFiveLed);
}

} // namespace
} // namespace quillon
