#pragma once

#include "rules/seat.h"

namespace quillon {

class Client;

inline constexpr int kClockWidth = 81;
inline constexpr int kClockHeight = 38;
inline constexpr int kClockDigitsSize = 24;

// Moves the turn clock `Time_Img` and its digits `Number` beside the position whose turn it is
// and brings the clock to the front.
void PlaceClock(Client& client, Position position);

} // namespace quillon
