/*
 * Settles who takes a finished trick and whether a played card is allowed, for the game server.
 * TrickWinnerIndex first scores every card once into a Contender, then walks the trick from the
 * leader, keeping the best card so far. IsLegalFollow checks that the hand holds the card before
 * it applies the follow rules.
 */
#include "rules/trick_winner.h"

#include "rules/play_validation.h"
#include "rules/sort_strength.h"
#include "rules/trump.h"

#include <algorithm>
#include <array>

namespace quillon {

namespace {

struct Contender {
    bool trump = false;
    bool eligible = false;
    int strength = 0;
};

// A card that is not eligible never wins, and any trump beats any non-trump. Between two trumps,
// or two cards of the led suit, the higher strength wins; on equal strength the earlier card keeps
// the trick, because the test is strict.
bool BeatsSoFar(const Contender& card, const Contender& best) {
    if (!card.eligible) {
        return false;
    }
    if (card.trump != best.trump) {
        return card.trump;
    }
    return card.strength > best.strength;
}

} // namespace

int TrickWinnerIndex(std::span<const CardCode, kTrickCards> trick, std::uint16_t trumpSuit,
                     std::optional<int> hundredBidder) {
    const std::uint16_t ledSuit = SuitOf(trick[0]);
    std::array<Contender, kTrickCards> contenders{};
    for (int index = 0; index < kTrickCards; ++index) {
        // With no hundred bidder the five of diamonds is trump for every seat; with one, it is
        // trump only at the bidder's index.
        const bool fiveIsTrump = !hundredBidder || *hundredBidder == index;
        const CardCode code = trick[index];
        Contender& contender = contenders[index];
        contender.trump =
            fiveIsTrump ? IsTrumpWithFive(code, trumpSuit) : IsTrumpWithoutFive(code, trumpSuit);
        // A plain card of the led suit can only matter after a plain lead: a trump lead
        // outranks it anyway.
        contender.eligible = contender.trump || SuitOf(code) == ledSuit;
        contender.strength = SortStrength(code, trumpSuit, fiveIsTrump);
    }
    // The leader starts as the winner: its suit is the led suit by definition, so it is always
    // eligible.
    int winner = 0;
    for (int index = 1; index < kTrickCards; ++index) {
        if (BeatsSoFar(contenders[index], contenders[winner])) {
            winner = index;
        }
    }
    return winner;
}

bool IsLegalFollow(std::span<const CardCode> hand, CardCode card, CardCode led, HandRules& rules,
                   bool leading) {
    const bool held = std::any_of(hand.begin(), hand.end(),
                                  [card](CardCode code) { return IsSameCard(code, card); });
    if (!held) {
        return false;
    }
    return CanFollowWith(hand, card, led, rules) || leading;
}

} // namespace quillon
