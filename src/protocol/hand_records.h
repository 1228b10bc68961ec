#pragma once

namespace quillon {

class Client;

// Forgets the cards of the last hand before the next one: counts, picture links, the trick
// tables, the hand-in-progress mark and the count of player descriptions.
void ClearHandRecords(Client& client);

} // namespace quillon
