#pragma once

#include <string>

namespace propdemo {

inline constexpr int kChestWidth = 64;
inline constexpr int kChestHeight = 54;

// The chests as GIF bytes, drawn here so the plug-in needs no files beside it.
std::string ClosedChestGif();
std::string OpenChestGif();

} // namespace propdemo
