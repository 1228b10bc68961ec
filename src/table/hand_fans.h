#pragma once

#include "rules/seat.h"

namespace quillon {

class Client;

// Sets the card-back fan of side position `position` (1..3) to `count` hidden cards; a count
// of 0 hides it.
void ShowHandFan(Client& client, Position position, int count);
// At the deal every side position holds twelve cards.
void ShowDealtFans(Client& client);

} // namespace quillon
