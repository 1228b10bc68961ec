#pragma once

#include "rules/card_code.h"
#include "rules/position_record.h"

#include <vector>

namespace quillon::test {

// Puts `codes` into the first slots of a position record, slot j shown by image j, and sets
// the count; the record's anchors stay. Out of line so that tests which also include Qt, whose
// `slots` keyword clashes with the record's member, need not name the member.
void DealHand(PositionRecord& record, const std::vector<CardCode>& codes);

} // namespace quillon::test
