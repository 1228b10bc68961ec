#pragma once

#include "rules/card_code.h"
#include "rules/seat.h"

#include <array>
#include <cstdint>

namespace quillon {

// One more than the highest played-card control index, so a position's list never overflows.
inline constexpr int kPlayedCardControls = 33;

// The card play of the hand as the play notices and the local plays leave it.
struct PlayState {
    // The cards of the trick in play order; 0 marks an empty entry.
    std::array<CardCode, kPositionCount> TrickCards{};
    std::int16_t TakenPointCards = 0;
    Position LastPlayer = kNoPosition;
    // Per position: how many played-card controls the current and the previous step use (the
    // control indexes themselves are in TableState's trick pictures), the next free control of
    // positions 1..3, and rank * 256 + suit of every card the position put on the table.
    std::array<std::int16_t, kPositionCount> currentCount{};
    std::array<std::int16_t, kPositionCount> previousCount{};
    std::array<std::int16_t, kPositionCount> nextControl{};
    std::array<std::array<int, kPlayedCardControls>, kPositionCount> playedCards{};
    std::int16_t finishMarks = 0;
    bool MustLead = false;
    bool PlayTurnOpen = false;
    // The turn clock belongs to the local player: its expiry plays automatically.
    bool localTurn = false;
    // Counts across hands until the player acts or comes back.
    std::int16_t consecutiveTimeouts = 0;
    std::array<bool, 6> operationHover{};

    // Everything of one hand's card play; the timeouts and hover flags stay.
    void ClearHand() {
        const PlayState kept = *this;
        *this = PlayState{};
        consecutiveTimeouts = kept.consecutiveTimeouts;
        operationHover = kept.operationHover;
    }
};

} // namespace quillon
