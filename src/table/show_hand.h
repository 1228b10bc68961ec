#pragma once

#include "rules/seat.h"

namespace quillon {

class Client;

// Sorts the first `count` slots of the position's record and draws them: the local hand in
// its current places, the other positions revealed as a row at their play spot.
void ShowHand(Client& client, Position position, int count);

} // namespace quillon
