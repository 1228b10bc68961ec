#pragma once

#include "engine/seats.h"

#include <array>
#include <random>

namespace quillon::server {

// Where each player sits after a random seat change: entry i is the new seat of the player of
// seat i. Everybody moves, and not all by the same number of seats, so every player finds
// somebody new beside or across from them.
std::array<int, kSeats> DrawNewSeats(std::mt19937_64& rng);

} // namespace quillon::server
