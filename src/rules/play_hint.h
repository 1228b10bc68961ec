#pragma once

#include "rules/card_code.h"
#include "rules/hand_rules.h"
#include "rules/position_record.h"

namespace quillon {

// Returned when the hand is empty; no picture index takes this value.
inline constexpr int kNoHintCard = -1;

// The hint functions name the picture the caller should raise; the local hand is expected in
// display order.
int HintLead(const PositionRecord& hand);
int HintFollow(const PositionRecord& hand, const HandRules& rules, CardCode led);

} // namespace quillon
