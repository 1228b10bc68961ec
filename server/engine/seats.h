/*
 * Seat constants and seat arithmetic: four hands of twelve cards plus a six-card bottom make a
 * 54-card deck. Each seat is one bit of a flag byte (seat 3 is 8), and turns run 0 to 3, then back
 * to 0.
 */
#pragma once

#include <cstdint>
#include <optional>

namespace quillon::server {

inline constexpr int kSeats = 4;
inline constexpr int kHandCards = 12;
inline constexpr int kBottomCards = 6;
inline constexpr int kDeckCards = kSeats * kHandCards + kBottomCards;

inline std::uint8_t FlagOfSeat(int seat) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(seat));
}
inline int NextSeat(int seat) {
    return (seat + 1) % kSeats;
}
// The banker sits alone; the other three defend together.
inline bool SameSide(int first, int second, int banker) {
    return (first == banker) == (second == banker);
}

} // namespace quillon::server
