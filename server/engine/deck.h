#pragma once

#include "engine/seats.h"
#include "rules/card_code.h"

#include <array>
#include <random>

namespace quillon::server {

using Deck = std::array<CardCode, kDeckCards>;

// The pack in identifier order: suits 1, 2, 4, 8 with ranks three to two, then both jokers.
Deck OrderedDeck();
Deck ShuffledDeck(std::mt19937_64& rng);

} // namespace quillon::server
