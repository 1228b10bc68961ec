/*
 * Classifies a card as trump: any rank above the ace, every jack, the trump suit, and, in the
 * with-five variant, the five of diamonds.
 */
#include "rules/trump.h"

namespace quillon {

bool IsTrumpWithoutFive(CardCode code, std::uint16_t trumpSuit) {
    const int rank = RankOf(code);
    return rank > kAce || rank == kJack || SuitOf(code) == trumpSuit;
}

bool IsTrumpWithFive(CardCode code, std::uint16_t trumpSuit) {
    return IsTrumpWithoutFive(code, trumpSuit) || IsFiveOfDiamonds(code);
}

} // namespace quillon
