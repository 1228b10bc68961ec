#pragma once

#include "wire/hand_result.h"

#include <array>
#include <string>

namespace quillon {

class Client;

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 40;

// "第一级".."第四十级"; empty outside 1..40.
std::string LevelName(int level);
// A whole amount as the panel writes it.
std::string Amount(double value);

// The head of every column: the coins at the deal, the base stake and the prop lines, padded
// so the columns stay level. Returns each position's prop adjustment, which it takes over.
std::array<double, 4> AddColumnHeads(Client& client, std::int32_t baseStake);
// One player's settlement: the hand's figures, scores, totals, coins, level and balance.
void AddPlayerColumn(Client& client, const wire::HandResult& message, const std::string& text,
                     double propAdjustment);

} // namespace quillon
