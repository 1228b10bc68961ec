#pragma once

#include "rules/card_code.h"

#include <cstdint>

namespace quillon {

// The same without the five of diamonds: in a hundred hand the five is a trump only for the
// player who bid a hundred.
constexpr bool IsTrumpWithoutFive(CardCode code, std::uint16_t trumpSuit) {
    const int rank = RankOf(code);
    return rank > kAce || rank == kJack || SuitOf(code) == trumpSuit;
}

// Jokers, twos, every jack, the trump suit and the five of diamonds.
constexpr bool IsTrumpWithFive(CardCode code, std::uint16_t trumpSuit) {
    return IsTrumpWithoutFive(code, trumpSuit) || IsFiveOfDiamonds(code);
}

} // namespace quillon
