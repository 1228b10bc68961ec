#pragma once

#include "engine/seats.h"

#include <array>
#include <cstdint>

namespace quillon::server {

struct SeatSettlement {
    bool won = false;
    std::int64_t score = 0; // unsigned amount won or lost
    std::int64_t coinsAfter = 0;
};

struct Settlement {
    bool bankerWins = false;
    int multiplier = 1;
    int defenderPoints = 0;
    bool bottomCaptured = false;
    std::array<SeatSettlement, kSeats> seats{};
};

// Bid N: the banker wins when the defenders end with at most 100 - N points. Each defender
// wins or loses stake x bid steps x multiplier; the banker three times that, so the table sums
// to zero before balances are clamped at 0.
Settlement Settle(int banker, int bid, int defenderPoints, bool bottomCaptured,
                  std::int64_t baseStake, const std::array<std::int64_t, kSeats>& coinsBefore);

} // namespace quillon::server
