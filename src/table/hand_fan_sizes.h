#pragma once

#include <array>
#include <cstdint>

namespace quillon {

// The design size of the card-back fan showing n hidden cards is entry n - 1.
struct FanSize {
    std::int16_t height = 0;
    std::int16_t width = 0;
};
using HandFanSizes = std::array<FanSize, 20>;

inline constexpr HandFanSizes kHandFanSizes = {
    {{103, 78},  {108, 95},  {112, 114}, {117, 131}, {118, 146}, {122, 160}, {125, 171},
     {129, 181}, {131, 188}, {133, 193}, {135, 196}, {136, 202}, {139, 206}, {141, 206},
     {144, 210}, {146, 211}, {148, 211}, {150, 210}, {152, 207}, {152, 207}}};

} // namespace quillon
