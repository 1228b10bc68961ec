/*
 * Picks the card picture to raise as a hint. On a lead it is the last card of the display-ordered
 * hand. On a follow it is the first card, in hand order, that answers the led card, falling back
 * to the lead hint when none does.
 */
#include "rules/play_hint.h"

namespace quillon {

namespace {

// A led five counts as trump in a hundred hand only when the trick's winner is the banker; rank >=
// kTwo takes in both jokers.
bool IsTrumpLead(CardCode led, const HandRules& rules) {
    const int rank = RankOf(led);
    return SuitOf(led) == rules.TrumpSuit || rank == kJack || rank >= kTwo ||
           (IsFiveOfDiamonds(led) &&
            (rules.HighestBid != kHundredBid || rules.TrickWinner == rules.Banker));
}

// Seen from the local player, the five is a trump in a hundred hand only when the local player is
// the banker.
bool IsHintedTrump(CardCode code, const HandRules& rules) {
    const int rank = RankOf(code);
    return SuitOf(code) == rules.TrumpSuit || rank == kJack || rank == kTwo ||
           rank == kSmallJoker || rank == kBigJoker ||
           (IsFiveOfDiamonds(code) &&
            (rules.HighestBid != kHundredBid || rules.Banker == kLocalPosition));
}

// A defender in a hundred hand holds the five as a plain diamond.
bool IsHintedSuitCard(CardCode code, std::uint16_t ledSuit, const HandRules& rules) {
    const int rank = RankOf(code);
    if (SuitOf(code) != ledSuit || rank == kJack || rank >= kTwo) {
        return false;
    }
    const bool fiveIsPlain = rules.HighestBid == kHundredBid && rules.Banker != kLocalPosition;
    return !IsFiveOfDiamonds(code) || fiveIsPlain;
}

} // namespace

int HintLead(const PositionRecord& hand) {
    // The last used slot is the hint; an empty hand gives kNoHintCard.
    return hand.count > 0 ? hand.slots[hand.count - 1].picture : kNoHintCard;
}

int HintFollow(const PositionRecord& hand, const HandRules& rules, CardCode led) {
    const bool trumpLead = IsTrumpLead(led, rules);
    for (int slot = 0; slot < hand.count; ++slot) {
        const CardCode code = hand.slots[slot].code;
        if (trumpLead ? IsHintedTrump(code, rules) : IsHintedSuitCard(code, SuitOf(led), rules)) {
            return hand.slots[slot].picture;
        }
    }
    return HintLead(hand);
}

} // namespace quillon
