#pragma once

#include "rules/card_code.h"
#include "rules/seat.h"

#include <array>
#include <cstdint>
#include <string>

namespace quillon {

inline constexpr int kHandSlots = 33;

struct CardSlot {
    CardCode code = 0;
    // Index into the position's picture array; stays with the code except when sorting.
    std::int16_t picture = 0;
};

struct PositionRecord {
    std::string name;
    SeatFlag seat = 0;
    std::int16_t PlaySpotX = 0;
    std::int16_t PlaySpotY = 0;
    std::int16_t HandSpotX = 0;
    std::int16_t HandSpotY = 0;
    std::array<CardSlot, kHandSlots> slots{};
    std::int16_t count = 0;
};

// Indexed by Position.
using PositionRecords = std::array<PositionRecord, kPositionCount>;

// Zero until the server has assigned the local player a seat.
SeatFlag OwnSeat(const PositionRecords& records);

bool HandHoldsPicture(const PositionRecord& record, int pictureIndex);

} // namespace quillon
