#pragma once

#include "rules/card_code.h"

#include <cstdint>

namespace quillon {

// Jokers, twos, every jack, the trump suit and the five of diamonds.
bool IsTrumpWithFive(CardCode code, std::uint16_t trumpSuit);
// The same without the five of diamonds: in a hundred hand the five is a trump only for the
// player who bid a hundred.
bool IsTrumpWithoutFive(CardCode code, std::uint16_t trumpSuit);

} // namespace quillon
