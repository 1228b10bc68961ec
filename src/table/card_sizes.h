#pragma once

namespace quillon {

// Design sizes of card images: the local hand is larger than every other card on the table.
inline constexpr int kLocalCardWidth = 90;
inline constexpr int kLocalCardHeight = 120;
inline constexpr int kOtherCardWidth = 80;
inline constexpr int kOtherCardHeight = 108;
// The previous trick sits this far left of each play spot's centre-line.
inline constexpr int kPreviousTrickOffset = 45;

} // namespace quillon
