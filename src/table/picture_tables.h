#pragma once

#include <array>
#include <cstddef>

namespace quillon {

struct TableState;

inline constexpr std::size_t kCardPictureEntries = 64;
inline constexpr std::size_t kHandFanEntries = 20;
inline constexpr std::size_t kSidePositions = 3;

// Picture numbers the table refers to, built once the layout scale is known so that the two
// picture sizes are chosen in one place.
struct PictureTables {
    std::array<int, kCardPictureEntries> cards{};
    std::array<int, 20> actionButtons{};
    // One table per side position (positions 1..3).
    std::array<std::array<int, kHandFanEntries>, kSidePositions> handFans{};
    std::array<int, 8> dialogButtons{};
    std::array<int, 13> playButtons{};
    std::array<int, 8> bidButtons{};
    std::array<int, 15> bubbles{};
    std::array<int, 20> avatars{};
    std::array<int, 4> readyMarks{};
    std::array<int, 3> finishingMarks{};
};

// The picture number of an entry of the action button table at the table's scale.
int ActionButtonPicture(const TableState& table, int entry);

// Fills every picture table for the table's scale.
void BuildPictureTables(TableState& table);

} // namespace quillon
