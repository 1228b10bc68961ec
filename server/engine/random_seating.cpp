#include "engine/random_seating.h"

#include <algorithm>
#include <numeric>

namespace quillon::server {

std::array<int, kSeats> DrawNewSeats(std::mt19937_64& rng) {
    std::array<int, kSeats> seats{};
    std::iota(seats.begin(), seats.end(), 0);
    // Drawing again until nobody stays is fair among such changes; three draws in eight qualify.
    const auto someoneStays = [&seats] {
        for (int seat = 0; seat < kSeats; ++seat)
            if (seats[static_cast<std::size_t>(seat)] == seat)
                return true;
        return false;
    };
    do {
        std::shuffle(seats.begin(), seats.end(), rng);
    } while (someoneStays());
    return seats;
}

} // namespace quillon::server
