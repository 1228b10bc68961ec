#pragma once

#include <span>

namespace quillon {

class Client;

// Shows the local player's played cards, given as `cardImage0` members in play order, as a row
// of table-sized cards at the local play spot, and records the picture as the local card of
// the current trick.
void ShowLocalPlayedCards(Client& client, std::span<const int> imageIndices);

} // namespace quillon
