#pragma once

#include "rules/card_code.h"
#include "rules/hand_rules.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quillon {

inline constexpr int kTrickCards = 4;

// For the game server. `trick` is in play order, index 0 the leader; `hundredBidder` is the
// index within the trick of the player who bid a hundred, if anyone did.
int TrickWinnerIndex(std::span<const CardCode, kTrickCards> trick, std::uint16_t trumpSuit,
                     std::optional<int> hundredBidder);

// For the game server: the same check the client makes, with `rules` seen from the player
// who plays (HundredBidder 0 when that player bid a hundred). A card not in the hand is never
// legal.
bool IsLegalFollow(std::span<const CardCode> hand, CardCode card, CardCode led, HandRules& rules,
                   bool leading);

} // namespace quillon
