#include "engine/random_seating.h"

#include <algorithm>
#include <numeric>

namespace quillon::server {

namespace {

bool SomebodyStays(const std::array<int, kSeats>& seats) {
    for (int seat = 0; seat < kSeats; ++seat)
        if (seats[static_cast<std::size_t>(seat)] == seat)
            return true;
    return false;
}

// Everybody moving round by the same number of seats keeps each one's neighbours.
bool TurnedRound(const std::array<int, kSeats>& seats) {
    for (int seat = 1; seat < kSeats; ++seat)
        if (seats[static_cast<std::size_t>(seat)] !=
            NextSeat(seats[static_cast<std::size_t>(seat - 1)]))
            return false;
    return true;
}

} // namespace

std::array<int, kSeats> DrawNewSeats(std::mt19937_64& rng) {
    std::array<int, kSeats> seats{};
    std::iota(seats.begin(), seats.end(), 0);
    // Drawing again until the draw qualifies is fair among such changes; one draw in four does.
    do {
        std::shuffle(seats.begin(), seats.end(), rng);
    } while (SomebodyStays(seats) || TurnedRound(seats));
    return seats;
}

} // namespace quillon::server
