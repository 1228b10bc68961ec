/*
 * Checks the play hints: HintFollow suggests a held card to answer a led card, and HintLead
 * suggests one to lead. Both return a picture number rather than a slot. DisplayedHand numbers
 * pictures backwards from the last slot, and CardWithPicture maps the returned picture back to a
 * card name, so a hint that confused slot and picture fails. The follow cases vary the bid, the
 * banker and the trick winner, because these decide whether the five of diamonds acts as a trump
 * or as a plain diamond. An empty hand must yield kNoHintCard from both functions.
 */
#include "rules/play_hint.h"
#include "support/rules_cards.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using test::Card;
using test::Cards;

// Two seats other than the local one, used as banker or trick winner; the bidder cases pass
// kLocalPosition instead.
constexpr Position kOpponent = 1;
constexpr Position kPartner = 2;

// Pictures are numbered from the far end so a slot number is never mistaken for a picture.
PositionRecord DisplayedHand(const char* names) {
    // For a three-card hand, slot 0 gets picture kHandSlots - 1, slot 1 gets kHandSlots - 2 and
    // slot 2 gets kHandSlots - 3.
    PositionRecord hand = test::HandOf(Cards(names));
    for (int slot = 0; slot < hand.count; ++slot) {
        hand.slots[slot].picture = static_cast<std::int16_t>(kHandSlots - 1 - slot);
    }
    return hand;
}

std::string CardWithPicture(const PositionRecord& hand, int picture) {
    for (int slot = 0; slot < hand.count; ++slot) {
        if (hand.slots[slot].picture == picture) {
            return test::NameOf(hand.slots[slot].code);
        }
    }
    // Returned when no slot carries the picture, so a wrong hint shows up as a string mismatch
    // rather than an out-of-range read.
    return "none";
}

// HundredBid is set only when the bid equals kHundredBid, and the same seat becomes both the
// hundred bidder and the banker.
HandRules Rules(std::int16_t bid, Position banker, Position trickWinner = kOpponent) {
    HandRules rules;
    rules.TrumpSuit = kClubs;
    rules.TrumpAnnounced = true;
    rules.HighestBid = bid;
    rules.HundredBid = bid == kHundredBid;
    rules.HundredBidder = banker;
    rules.Banker = banker;
    rules.TrickWinner = trickWinner;
    return rules;
}

TEST(RulesHintFollow, RealHands) {
    struct Case {
        const char* what;
        HandRules rules;
        const char* hand;
        const char* led;
        const char* hinted;
    };
    // An 80 bid leaves the five of diamonds a trump for everyone; the other two rules make the
    // local hand a hundred-bid defender or the hundred bidder.
    const HandRules ordinary = Rules(80, kOpponent);
    const HandRules defender = Rules(kHundredBid, kPartner);
    const HandRules bidder = Rules(kHundredBid, kLocalPosition);
    // Trump is clubs throughout; hands are in display order.
    const Case cases[] = {
        {"nothing of the led suit", ordinary, "JS AC 9C AH 3H", "9D", "3H"},
        {"jack of the led suit is skipped", ordinary, "JS AS 7S KH", "9S", "AS"},
        {"two of the led suit is skipped", ordinary, "2S KS 7S", "9S", "KS"},
        {"trump led, strongest trump", ordinary, "5D Big JC 2S AC 7H", "3C", "5D"},
        {"jack led counts as trump", ordinary, "2H AC 7H", "JH", "2H"},
        {"trump led, no trump", ordinary, "AS 7H", "JH", "7H"},
        {"diamonds led skip the five", ordinary, "5D AS KD 4D", "9D", "KD"},
        {"defender's five is a diamond", defender, "AS 5D 4D", "9D", "5D"},
        {"defender's five is no trump", defender, "AS 5D 3D", "AC", "3D"},
        {"bidder's five is a trump", bidder, "5D Big", "3C", "5D"},
        {"bidder's five is no diamond", bidder, "5D KD", "9D", "KD"},
        {"banker's five leads trumps", Rules(kHundredBid, kPartner, kPartner), "AS 3C 8D", "5D",
         "3C"},
        {"defender's five leads diamonds", Rules(kHundredBid, kPartner, kOpponent), "AS 3C 8D",
         "5D", "8D"},
        {"one card against diamonds", ordinary, "7H", "9D", "7H"},
        {"one card against trumps", ordinary, "7H", "AC", "7H"},
    };
    // The two "five leads" cases hold the same hand against the same led five and differ only in
    // the trick winner: with the banker (here the partner) winning the lead, 3C is hinted; with
    // the opponent winning it, 8D is hinted.
    for (const auto& c : cases) {
        const PositionRecord hand = DisplayedHand(c.hand);
        // c.what labels a failing case; a hint that names no picture prints as "none".
        EXPECT_EQ(CardWithPicture(hand, HintFollow(hand, c.rules, Card(c.led))), c.hinted)
            << c.what;
    }
}

// With "Big AS 3D", the last card in display order, 3D, is the suggested lead.
TEST(RulesHintLead, OffersTheLastCard) {
    const PositionRecord hand = DisplayedHand("Big AS 3D");
    EXPECT_EQ(CardWithPicture(hand, HintLead(hand)), "3D");
}

// A default-constructed record holds no cards, and neither hint invents one, even when there is a
// led card to answer.
TEST(RulesHint, EmptyHandHasNoCard) {
    const PositionRecord empty;
    EXPECT_EQ(HintLead(empty), kNoHintCard);
    EXPECT_EQ(HintFollow(empty, Rules(80, kOpponent), Card("9D")), kNoHintCard);
}

} // namespace
} // namespace quillon
