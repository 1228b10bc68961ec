#pragma once

#include "protocol/packet.h"

#include <cstddef>
#include <cstdint>

namespace quillon {

class Client;

// Shows another player's play from a play notice and keeps the trick records.
void ShowPlayedCards(Client& client, const Packet& packet);

namespace play_notice {

// Fields of the play notice (type 6).
constexpr std::size_t kPlayer = 6;
constexpr std::size_t kNext = 11;
constexpr std::size_t kTrickState = 15;
constexpr std::size_t kCardCount = 17;
constexpr std::size_t kCards = 20;
constexpr std::size_t kCardStride = 4;
constexpr std::size_t kDefendersGain = 152;
constexpr std::size_t kDefenderPoints = 153;
constexpr std::size_t kTurnSeconds = 154;

// Values of the trick state byte.
constexpr std::uint8_t kTrickGoesOn = 0;
constexpr std::uint8_t kTrickComplete = 1;
constexpr std::uint8_t kNoTrickOpen = 9;
constexpr std::uint8_t kLastTrick = 10;

} // namespace play_notice
} // namespace quillon
