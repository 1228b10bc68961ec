#pragma once

#include "engine/card_play.h"

#include <array>
#include <optional>
#include <span>

namespace quillon::server {

// Decisions for a seat without a person: simple, always legal, and greedy about points.
// A bid; nullopt passes. `minimum` is the lowest bid the auction allows.
std::optional<int> BotBid(std::span<const CardCode> hand, int minimum);
std::uint16_t BotTrump(std::span<const CardCode> hand);
std::array<std::uint8_t, kBottomCards> BotBurial(std::span<const CardCode> hand,
                                                 std::uint16_t trump);
CardCode BotPlay(const CardPlay& play);

} // namespace quillon::server
