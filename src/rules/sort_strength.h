#pragma once

#include "rules/card_code.h"

#include <cstdint>

namespace quillon {

// A number that orders cards the way SortHand does once trump is announced: higher means
// earlier in the hand. `fiveIsTrump` is false for the five of diamonds of a hundred hand held
// by anyone but the bidder; it then ranks as a plain diamond.
int SortStrength(CardCode code, std::uint16_t trumpSuit, bool fiveIsTrump);

} // namespace quillon
