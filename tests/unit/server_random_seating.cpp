#include "engine/random_seating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quillon::server {
namespace {

// Which players sit around one player, in order: the seating as that player sees it.
std::array<int, kSeats> Around(const std::array<int, kSeats>& seatOf, int player) {
    std::array<int, kSeats> who{};
    for (int other = 0; other < kSeats; ++other)
        who[static_cast<std::size_t>((seatOf[static_cast<std::size_t>(other)] -
                                      seatOf[static_cast<std::size_t>(player)] + kSeats) %
                                     kSeats)] = other;
    return who;
}

TEST(RandomSeating, EverybodyMovesAndTheOrderRoundTheTableChanges) {
    std::mt19937_64 rng(11);
    const std::array<int, kSeats> unchanged = {0, 1, 2, 3};
    std::set<std::array<int, kSeats>> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        const std::array<int, kSeats> seats = DrawNewSeats(rng);
        std::array<int, kSeats> sorted = seats;
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted, unchanged) << "one player per seat";
        for (int player = 0; player < kSeats; ++player) {
            EXPECT_NE(seats[static_cast<std::size_t>(player)], player);
            EXPECT_NE(Around(seats, player), Around(unchanged, player))
                << "player " << player << " sees the same table";
        }
        drawn.insert(seats);
    }
    // Every qualifying change comes up: the nine where everybody moves, less three turns.
    EXPECT_EQ(drawn.size(), 6U);
}

} // namespace
} // namespace quillon::server
