#pragma once

#include <array>
#include <string>

namespace quillon {

// What the hand record file keeps of each position's player: refreshed whenever a player's
// details arrive.
struct SeatRecord {
    std::string name;
    // The avatar picture number as text.
    std::string PicIndex;
};
using SeatRecords = std::array<SeatRecord, 4>;

} // namespace quillon
