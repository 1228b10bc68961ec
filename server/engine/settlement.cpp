/*
 * Turns the bid, the defenders' points and the balances before the hand into each seat's win or
 * loss, amount and new balance.
 */
#include "engine/settlement.h"

#include <algorithm>

namespace quillon::server {

namespace {

constexpr int kTotalPoints = 100;
constexpr int kBidFloor = 50;
constexpr int kBidStep = 5;
// Beating the target by this much doubles the stake, as does a clean sweep.
constexpr int kLandslide = 30;

} // namespace

Settlement Settle(int banker, int bid, int defenderPoints, bool bottomCaptured,
                  std::int64_t baseStake, const std::array<std::int64_t, kSeats>& coinsBefore) {
    Settlement result;
    const int target = kTotalPoints - bid;
    result.bankerWins = defenderPoints <= target;
    result.defenderPoints = defenderPoints;
    result.bottomCaptured = bottomCaptured;
    // Zero defender points counts as a sweep for the banker. A defenders' landslide needs at least
    // 30 points over the target: with bid 80 the target is 20, so 50 points qualify.
    const bool landslide =
        defenderPoints == 0 || (!result.bankerWins && defenderPoints - target >= kLandslide);
    result.multiplier = landslide ? 2 : 1;
    // Example: bid 70, stake 10, no landslide gives unit = 10 x (20 / 5) x 1 = 40, so each
    // defender moves 40 and the banker 120. A bid of 50 gives a unit of 0, and integer division
    // drops any part of a step.
    const std::int64_t unit = baseStake * ((bid - kBidFloor) / kBidStep) * result.multiplier;
    for (int seat = 0; seat < kSeats; ++seat) {
        SeatSettlement& entry = result.seats[static_cast<std::size_t>(seat)];
        const bool isBanker = seat == banker;
        entry.won = isBanker == result.bankerWins;
        entry.score = isBanker ? 3 * unit : unit;
        const std::int64_t before = coinsBefore[static_cast<std::size_t>(seat)];
        entry.coinsAfter =
            entry.won ? before + entry.score : std::max<std::int64_t>(0, before - entry.score);
    }
    return result;
}

} // namespace quillon::server
