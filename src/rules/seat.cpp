/*
 * Maps server seat flags to screen positions relative to the local seat.
 */
#include "rules/seat.h"

#include "rules/card_code.h"

namespace quillon {

namespace {

constexpr std::uint8_t kSeatBits = 0x0F;
constexpr int kPositionMask = kPositionCount - 1;

} // namespace

SeatFlag SeatFlagFromPacketByte(std::uint8_t byte) {
    // Keeps only the low four bits, where the seat flag travels.
    return byte & kSeatBits;
}

// Seat 8 seen from seat 2, for example, gives (3 + 4 - 1) & 3 = 2.
Position PositionOf(SeatFlag seat, SeatFlag ownSeat) {
    return (Log2Floor(seat) + kPositionCount - Log2Floor(ownSeat)) & kPositionMask;
}

} // namespace quillon
