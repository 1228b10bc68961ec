#pragma once

#include "wire/card_field.h"

#include <cstdint>

namespace quillon::wire {

// Type 6: a player's cards, the next player and the points the defenders have won.
struct PlayNotice {
    // Values of the trick state.
    static constexpr std::uint8_t kTrickGoesOn = 0;
    static constexpr std::uint8_t kTrickComplete = 1;
    static constexpr std::uint8_t kNoTrickOpen = 9;
    static constexpr std::uint8_t kLastTrick = 10;

    std::uint8_t player = 0;
    std::uint8_t next = 0;
    std::uint8_t trickState = 0;
    // How many cards the player put down; the table may show fewer.
    std::uint8_t cardCount = 0;
    CardField cards{};
    // 1: the defenders took the trick's points.
    std::uint8_t defendersGain = 0;
    std::uint8_t defenderPoints = 0;
    std::uint8_t turnSeconds = 0;

    bool trickEnds() const { return trickState == kTrickComplete || trickState == kLastTrick; }
    static PlayNotice decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PlayNotice&) const = default;
};

} // namespace quillon::wire
