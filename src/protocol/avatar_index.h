#pragma once

#include <string>

namespace quillon {

// Coin brackets choose the ready-mark picture and the avatar of an unusual figure code.
int CoinBracket(double coins);

// The avatar picture 0..19 of a figure code such as "m3", "w12": men 0..9, women 10..19.
int AvatarIndex(const std::string& figure, int coinBracket);

} // namespace quillon
