#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon::settlement_message {

// Fields of the settlement message (type 9), one per player.
constexpr std::size_t kBaseStake = 8; // 4 bytes, most significant first
constexpr std::size_t kCurrency = 15;
constexpr std::size_t kCardCount = 16;
constexpr std::size_t kCards = 20;
constexpr std::size_t kCardStride = 4;
constexpr std::size_t kResult = 154;
constexpr std::size_t kHandScore = 155;  // 8 bytes, least significant first
constexpr std::size_t kFinalScore = 163; // 8 bytes, least significant first
constexpr std::size_t kLevel = 171;
constexpr std::size_t kMultiplier = 173;
constexpr std::size_t kBottomCaptured = 174;
constexpr std::size_t kText = 182;
constexpr std::size_t kTextBytes = 20;

constexpr std::uint8_t kCoins = 1;
constexpr std::uint8_t kWon = 1;
constexpr std::uint8_t kLost = 2;

} // namespace quillon::settlement_message
