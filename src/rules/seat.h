#pragma once

#include <cstdint>

namespace quillon {

// A seat at the server's table: 1, 2, 4 or 8.
using SeatFlag = std::uint8_t;
// A place on screen, 0..3 clockwise from the local player at 0.
using Position = int;

inline constexpr Position kLocalPosition = 0;
inline constexpr Position kNoPosition = -1;
inline constexpr int kPositionCount = 4;

SeatFlag SeatFlagFromPacketByte(std::uint8_t byte);
Position PositionOf(SeatFlag seat, SeatFlag ownSeat);

} // namespace quillon
