#include "protocol/handlers.h"

namespace quillon {

// Type 19: a chat line said at the table.
void OnChatLine(Client&, const Packet&) {}

// Type 91: the local player's coins change.
void OnOwnCoinsDelta(Client&, const Packet&) {}

// Type 92: another player's coins change.
void OnCoinsDelta(Client&, const Packet&) {}

} // namespace quillon
