#pragma once

#include "engine/seats.h"

#include <array>
#include <random>

namespace quillon::server {

// Where each player sits after a random seat change: entry i is the new seat of the player of
// seat i. Nobody keeps their seat, so a change is always one the players can see.
std::array<int, kSeats> DrawNewSeats(std::mt19937_64& rng);

} // namespace quillon::server
