#pragma once

#include "rules/hand_rules.h"
#include "rules/position_record.h"

namespace quillon {

// Puts slots 0..n-1 into display order, strongest trump first. Only the card codes move; each
// slot keeps its picture index.
void SortHand(PositionRecord& record, const HandRules& rules, int n);
void SortHand(PositionRecords& records, const HandRules& rules, Position position, int n);

} // namespace quillon
