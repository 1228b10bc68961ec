#pragma once

#include "protocol/packet.h"
#include "rules/seat.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

inline constexpr int kSettlementMessages = 4;
inline constexpr int kMarkedHands = 200;

// The plug-in shutdown marker.
enum class PluginShutdownMarker : std::int16_t {
    None = 0,
    SettlementHeld = 1,
    SettlementPassed = 2
};

// The four settlement messages of a hand and what the score panel keeps across hands.
struct SettlementState {
    std::array<Packet, kSettlementMessages> collected{};
    int collectedCount = 0;

    // The fourth message kept back while the prop plug-in shows its end of hand.
    std::int16_t PluginResultCount = 0;
    Packet HeldSettlement{};
    bool settlementHeld = false;
    PluginShutdownMarker shutdownMarker = PluginShutdownMarker::None;
    // Set by the table status when the plug-in is to close once the hand is settled.
    bool shutdownDeferred = false;

    // Captured at the deal: each position's coin caption as the hand began.
    std::array<std::string, kPositionCount> DealCoinCaptions;
    // Prop lines ("text" + 8-digit colour, joined by '|') and prop adjustment of the hand.
    std::array<std::string, kPositionCount> propLines;
    std::array<double, kPositionCount> propAdjustment{};

    // For the hero list: each position's total and which of the first hands it won.
    std::array<double, kPositionCount> runningTotals{};
    std::array<std::array<bool, kMarkedHands + 1>, kPositionCount> wonHands{};
    int HandsPlayed = 0;
};

} // namespace quillon
