#pragma once

#include "rules/seat.h"

namespace quillon {

class Client;

// Marks the position that has just played its last card with the next of the three finishing
// marks (first, second, third out); a fourth finisher gets none.
void GiveFinishMark(Client& client, Position position);

} // namespace quillon
