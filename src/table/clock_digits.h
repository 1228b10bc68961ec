#pragma once

#include <cstdint>

namespace quillon {

class Client;

inline constexpr std::uint32_t kClockGreen = 0x00FF00;
inline constexpr std::uint32_t kClockRed = 0xFF0000;
inline constexpr std::uint32_t kClockBlack = 0x000000;
// Below this many seconds the digits turn red and the turn clock warns.
inline constexpr int kWarningSeconds = 6;

// The clock picture `Time_Img` and its digits `Number`, shown wherever the clock was placed.
// Shows `seconds` in `colour` and brings the digits, then the picture, to the front.
void ShowClock(Client& client, int seconds, std::uint32_t colour);
// One second less: the digits turn red for the last seconds.
void TickClock(Client& client, int seconds);
void HideClock(Client& client);

} // namespace quillon
