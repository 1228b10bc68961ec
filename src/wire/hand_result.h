#pragma once

#include "wire/card_field.h"

#include <cstdint>
#include <string>

namespace quillon::wire {

// Type 9, one player's settlement of a hand; four arrive per hand.
struct HandResult {
    static constexpr std::uint8_t kCoins = 1;
    static constexpr std::uint8_t kWon = 1;
    static constexpr std::uint8_t kLost = 2;

    std::uint8_t seat = 0;
    std::int32_t baseStake = 0;
    // kCoins: the balances are coins, otherwise gold bars.
    std::uint8_t currency = 0;
    // The cards the player still held.
    std::uint8_t cardCount = 0;
    CardField cards{};
    std::uint8_t result = 0;
    double handScore = 0;
    double finalScore = 0;
    std::uint8_t level = 0;
    // 0: the stake did not grow.
    std::uint8_t multiplier = 0;
    bool bottomCaptured = false;
    // The winners' line, without the blanks around it.
    std::string text;

    static HandResult decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const HandResult&) const = default;
};

} // namespace quillon::wire
